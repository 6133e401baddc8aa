// The dealer button of one table view: it jumps beside the seat that holds the button and pulses
// twice after the bomb-pot dealer round.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>

class PlayView;

class DealerChip : public engine::Component {
public:
    static constexpr std::string_view kName = "DealerChip";
    static constexpr std::string_view kSprite = "Table/DealerButton";
    static constexpr std::string_view kJackpotSprite = "Table/DealerButtonJackpot";
    static constexpr engine::Vec2 kSize{0.36F, 0.36F};
    static constexpr float kJackpotScale = 0.7F;

    engine::Vec2 target;
    std::string JackpotUiDealerChipSprite = std::string(kJackpotSprite);
    bool isFirstSet = true;
    bool isScalingAnimationRunning = false;
    uint8_t scalingIndex = 0;
    float scalingGap = 0.7F;
    float targetToScaleUp = 1.4F;
    float targetToScaleDown = 1.0F;
    int32_t channel = -1;

    // Builds the button, hidden, under the seat container's node.
    static DealerChip* build(engine::Node* parent);

    int32_t getId() const;
    void onChannel(int32_t slot);
    // Places and shows the button at a server seat; a seat that does not exist changes nothing.
    void setDealer(int32_t seatNumber);
    void setJackpotUiDealerChip();
    void setDealerHidden(bool isHidden);
    bool isShown() const;
    void onFinishedFrameAnimation() { isScalingAnimationRunning = true; }
    void stopDealerChipScalingAnimation();
    void stopTimersAndAnimations() { stopDealerChipScalingAnimation(); }

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isScalingAnimationRunning || scalingIndex != 0; }

private:
    PlayView* playView() const;
};
