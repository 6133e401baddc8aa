// The bet slider of a table's action pad: the amount range, the chosen value, drags, the
// pot-fraction buttons, the key pad and the value bubble.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

class PotButton;
class TypedAmount;
class padViewController;

namespace engine {
class Node;
class Slider;
} // namespace engine

// The slider's node holds the track "Track" (a vertical engine::Slider whose normalised value
// is the handle's position, 0 at the bottom), the pot buttons under "PotButtons", the value line
// "KeyPad/Value" with its key-pad button "KeyPad" and the value bubble "SliderBox".
class sliderController : public engine::Component {
public:
    static constexpr float delayTimeForScrollBox = 0.5F;
    // The pot buttons' keys, top to bottom, and their labels' "padbutton_new" keys.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kPotButtons{{
        {"cap", "cap"},
        {"allin", "slider_allin"},
        {"pot", "pot"},
        {"threeQuartersPot", "three-quarters-pot"},
        {"halfpot", "half-pot"},
        {"oneQuartersPot", "one-quarters-pot"},
        {"min", "min"},
    }};

    int64_t valueOfHalfPot = 0;
    int64_t valueOfPot = 0;
    int64_t valueOfThreeQuartersPot = 0;
    int64_t valueOfOneQuartersPot = 0;
    int64_t valueOfMin = 0;
    int64_t minValue = 0;
    int64_t maxValue = 0;
    int64_t _maxRangeValue = 0;
    int64_t _value = 0;
    std::string btnType;
    bool isSliderDrag = false;
    int32_t channel = -1;

    static sliderController* build(engine::Node* pad, engine::Vec2 size, engine::Vec2 position);

    int32_t getId() const;
    void onChannel(int32_t slot);

    void setSlider(const std::string& flag);
    void SetRange(int64_t min, int64_t maxRange, int64_t max);
    void setPotInfo(const std::string& type, int64_t value);
    void setPotButtonsToRevertColor();
    // Shows the value (whole chips where the table counts them) and hands it to the pad.
    void UpdateValue();
    void SetLocalizableString();
    bool isActive() const;
    void stopTimersAndAnimations() {}

    void SetPotAmount(const std::string& type);
    void PotBtnClicked(const std::string& type);
    PotButton* potButton(std::string_view type) const;

    // The handle's position y (0 bottom, 1 top) during a drag.
    void OnScrollValueChanged(double y);
    void OnBeginDragEventTriggerForSlider();
    void OnEndDdragEventTriggerForSlider();
    void OnKeyPadBtnClicked();
    // The key pad's confirmed number, in money or in big blinds as the table shows amounts.
    void onKeyPadConfirmed(const TypedAmount& number);
    // Moves the value by whole steps (a big blind each), as the arrow keys and the wheel do.
    void nudge(int32_t steps);
    // Sets the handle from the value.
    void UpdateScroll();
    int64_t ValidateValue(double value) const;

    // Shown while the player drags, and half a second after.
    bool isBubbleShown() const;
    std::string valueText() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    padViewController* padView() const;
    engine::Slider* track() const;
    bool isWholeChipTable() const;
    int64_t toWholeChips(int64_t value) const;
    std::string displayText(int64_t value) const;
    void showBubble(bool isShown);

    bool m_isSettingHandle = false;
};
