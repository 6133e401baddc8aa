// One pot-fraction shortcut of the bet slider (minimum, quarter, half, three quarters, pot,
// all-in, cap).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
} // namespace engine

class sliderController;

// The button's node carries the frame (engine::Button and its picture) and the label "Label".
class PotButton : public engine::Component {
public:
    static constexpr float kTintResetSeconds = 0.5F;

    std::string btnType;
    bool isEnabled = true;

    static PotButton* build(engine::Node* parent, std::string_view btnType, engine::Vec2 size, engine::Vec2 position);

    void onClickBtn();
    void setEnabled(bool enabled);
    bool getEnabled() const { return isEnabled; }
    // The picture's tint back to white; the pressed look is a darker tint.
    void SetDefaultColor();
    void SetRevertColor();
    void setLabel(const std::string& text);
    bool isPressedTint() const;

protected:
    void awake() override;

private:
    sliderController* sliderLayer() const;
};
