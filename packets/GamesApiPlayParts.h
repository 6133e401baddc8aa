// What the hand packets' handlers share: the table parts they drive (its models, view, seats,
// board, pad, felt and controllers), a table's parts by slot and the card lists of a packet.
#pragma once

#include "core/lib_pokerrule.h"
#include "platform/json/Json.h"
#include "session/PreferenceDocument.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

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

// Hold'em and the Omaha games: the games whose hole cards may be sorted and whose rounds pause
// for an all-in at big-bet limits.
inline bool isCommunityGame(const std::string& game)
{
    return lib_pokerrule::isHoldem(game) || lib_pokerrule::isOmaha(game) || lib_pokerrule::isOmahaHiLo(game)
        || lib_pokerrule::is5CardOmaha(game) || lib_pokerrule::is5CardOmahaHiLo(game);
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
