// The overlay over a rabbit card on the board: it jumps until the card is opened, then plays its
// opening.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

class BoardCardLayer;

namespace engine {
class Animator;
class Node;
} // namespace engine

// The overlay's node holds the jumping animation "JumpingRabbitCardAnimation" and the opening
// animation "OpenRabbitCardAnimation", each a picture with an animator; the opening's end reaches
// the board through the animation relay on the opening object.
class RabbitCard : public engine::Component {
public:
    static constexpr std::string_view kJumping = "JumpingRabbitCardAnimation";
    static constexpr std::string_view kOpening = "OpenRabbitCardAnimation";
    static constexpr std::string_view kOpenTrigger = "OpenRabbitCard";
    static constexpr double kOpeningSeconds = 0.6;

    // The overlay template under the board, hidden.
    static RabbitCard* makeRabbitCard(engine::Node* board, const std::string& name);

    int32_t getId() const;
    void onChannel(int32_t _channel);
    void InitCard();
    void startJumpingRabbitCardAnimation();
    void startOpenRabbitCardAnimation(bool isUnfinished);
    void ResetOpenRabbitCardAni();

    // While set, the jumping animation shows every frame; nothing in the client sets it.
    bool isJumpingRabbitCardAnimation = false;
    bool isOpenRabbitCardAnimation = false;
    int32_t channel = -1;

    engine::Node* jumpingRabbitCardAnimation() const;
    engine::Node* openRabbitCardAnimation() const;

protected:
    void awake() override;
    void start() override;
    void update(double deltaTime) override;
    // Frames only while the update has an animation still to show or to trigger.
    bool updateNeedsFrames() const override;

private:
    engine::Animator* openRabbitCardAnimator() const;

    bool m_isOpenTriggered = false;
};
