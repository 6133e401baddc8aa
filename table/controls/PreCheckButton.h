// A check box of a table's action pad: a pre-action chosen while others act, the custom
// wait-for-big-blind box and the sit-out book's toggles.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>

class padViewController;

namespace engine {
class Node;
} // namespace engine

// The box's node carries the pressable frame (engine::Button) and, as children, the square
// "Square" with its check mark "Square/Check" and the label "Label".
class PreCheckButton : public engine::Component {
public:
    // The "padbutton_new" key of a kind's label; empty for any other kind.
    static std::string_view labelKey(std::string_view btnType);

    std::string btnType;
    bool isChecked = false;
    int32_t tmpPotValue = 0;
    int32_t channel = -1;
    // The amount the last set-up gave the box; the label does not show it.
    int64_t chip = 0;

    static PreCheckButton* build(engine::Node* parent, std::string_view name, std::string_view btnType,
        engine::Vec2 size, engine::Vec2 position);

    int32_t getId() const;
    void onChannel(int32_t slot);

    // Ticks or unticks the box; the check mark shows exactly while ticked.
    void setButtonChecked(bool isCheck);
    // Stores the amount and writes the label.
    void setButton(int64_t amount);
    // "WaitForBigBlind" sends the wait; other flags do nothing.
    void ActionForBtn(const std::string& flag, int64_t amount);
    void startBlindAction();
    // A press: at most one pre-action box is ticked, the two sit-out toggles exclude each other.
    void onClickBtn();
    void stopTimersAndAnimations() {}

    // Pressable or not; a box that is not pressable ignores presses.
    void setInteractable(bool isInteractable);
    bool isInteractable() const;
    std::string labelText() const;

protected:
    void awake() override;

private:
    void _SetString();
    padViewController* pad() const;
};
