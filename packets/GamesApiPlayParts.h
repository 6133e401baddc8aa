// What the hand packets' handlers share: a table's parts by slot and the card lists of a packet.
#pragma once

#include "platform/json/Json.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace handpacket {

inline GameView* viewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

inline gameModel* modelOf(int32_t slot)
{
    GameView* view = viewOf(slot);
    return view != nullptr ? view->model() : nullptr;
}

inline std::vector<std::string> textsOf(const engine::Json& list)
{
    std::vector<std::string> texts;
    for (const engine::Json& item : list.items()) {
        texts.push_back(item.asString());
    }
    return texts;
}

inline engine::Json jsonOf(const std::vector<std::string>& texts)
{
    engine::Json list = engine::Json::array();
    for (const std::string& text : texts) {
        list.push(text);
    }
    return list;
}

} // namespace handpacket
