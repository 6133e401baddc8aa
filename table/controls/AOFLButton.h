// One button of the all-in-or-fold box of a table's action pad.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class padViewController;

namespace engine {
class Node;
} // namespace engine

// The button's node carries the pressable frame (engine::Button) and, as children, the label
// "Label" and the tick mark "Check". In PRE_ACTION mode a press ticks the button for later; in
// ACTION mode it acts now.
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

    int32_t getId() const;
    void onChannel(int32_t slot);
    padViewController* padView() const;

    void onClickBtn() { runAction(); }
    // A press in the button's mode.
    void runAction();
    // The flag the button sends, and the amount unless it is -1.
    void setButton(const std::string& type, int64_t chip);

    const std::string& BtnType() const { return btnType; }
    void BtnType(std::string type) { btnType = std::move(type); }
    ACTION_MODE ActionMode() const { return actionMode; }
    void ActionMode(ACTION_MODE mode) { actionMode = mode; }
    BTN_MODE BtnMode() const { return btnMode; }
    void BtnMode(BTN_MODE mode) { btnMode = mode; }

    // A text becomes the label.
    void setText(const std::string& text);
    std::string getText() const;
    bool getChecked() const;
    void setChecked(bool isChecked);

protected:
    void awake() override;
};
