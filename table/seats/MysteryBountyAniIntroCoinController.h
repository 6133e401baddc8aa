// The coin that opens the long mystery-bounty announcement and, after the prize publish, flies into
// the action pad's mystery-bounty box.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string_view>

// Lives on the mystery-bounty view's node; the coin is a child node made on demand. The coin goes
// at the end of a frame (a node destroyed by the flight is never touched again).
class MysteryBountyAniIntroCoinController : public engine::Component {
public:
    static constexpr std::string_view kCoinName = "introCoin";
    static constexpr std::string_view kCoinSprite = "MysteryBountyIntroCoin";
    static constexpr std::string_view kTrigger = "IntroCoin_Run";
    static constexpr engine::Vec2 kCoinPosition{0, 0.6F};
    static constexpr engine::Vec2 kCoinSize{1.4F, 1.4F};
    static constexpr float kCoinScale = 0.7F;
    static constexpr double kFlightDelaySeconds = 0.2;
    static constexpr double introCoinAniDuration = 1.5;

    int32_t channel = -1;
    bool isIntroCoinAni = false;
    bool isMoveIntroCoin = false;
    engine::Vec2 targetMoveIntroCoinPosition{};
    double timePassed = 0;

    int32_t getId() const;
    void runIntroCoinAnimation();
    // The flight to the pad's box, 0.2 s after the request.
    void moveIntroCoinFrame();
    void stopAllAnimations();
    void clearObjectsNotParentClearCall();
    engine::Node* introCoinObject() const { return m_coin; }

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isIntroCoinAni || isMoveIntroCoin; }

private:
    engine::Routine flightAfterDelay();
    void startClip();
    void stepFlight(double deltaTime);

    engine::Node* m_coin = nullptr;
    engine::RoutineHandle moveIntroCoinFrameObj;
};
