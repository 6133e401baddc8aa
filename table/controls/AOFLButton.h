// One button of the all-in-or-fold box of a table's action pad.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
} // namespace engine

// FIXME: the buttons' presses and their actions are not built yet; a button keeps its mode, its
// tick and its label ("Label"), with its tick mark as the child "Check".
class AOFLButton : public engine::Component {
public:
    enum class ACTION_MODE : int32_t { NONE = -1, PRE_ACTION = 0, ACTION = 1 };
    enum class BTN_MODE : int32_t { NONE = -1, CASH_OUT = 0, FOLD = 1, ALL_IN = 2 };

    int32_t channel = -1;
    std::string btnType;
    int64_t amount = 0;
    ACTION_MODE actionMode = ACTION_MODE::PRE_ACTION;
    BTN_MODE btnMode = BTN_MODE::NONE;

    static AOFLButton* build(engine::Node* parent, std::string_view name, BTN_MODE mode, engine::Vec2 position);

    // A text becomes the label.
    void setText(const std::string& text);
    std::string getText() const;
    bool getChecked() const;
    void setChecked(bool isChecked);
};
