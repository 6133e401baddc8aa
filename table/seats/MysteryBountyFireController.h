// The flame behind a seated player's avatar during the long mystery-bounty announcement.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string_view>

// Lives on a seat's node; the fire is a child node. The first seat's fire ends the announcement
// 2.25 s after it starts.
class MysteryBountyFireController : public engine::Component {
public:
    static constexpr std::string_view kFireName = "MysteryBountyFire";
    static constexpr std::string_view kFireSprite = "MysteryBountyFire_";
    static constexpr int32_t kFireFrames = 10;
    static constexpr double kFireFrameSeconds = 0.2;
    static constexpr double kScaleStepSeconds = 0.05;
    static constexpr int32_t kShrinkFromStep = 32;
    static constexpr int32_t kEndStep = 45;
    static constexpr float kStartScale = 0.22F;
    static constexpr float kFullScale = 0.35F;
    static constexpr float kGrowPerSecond = 2;
    static constexpr float kShrinkPerSecond = 3;
    static constexpr engine::Vec2 kFireSize{2.6F, 2.6F};

    int32_t channel = -1;
    bool isExpanding = false;
    bool isShrinking = false;

    // `participant` is the seat's server seat number; the first seat ends the announcement.
    void startFireAnimation(int32_t slot, int32_t participant, bool isFirstSeat);
    void stopAllAnimations();
    void destroyFire();
    void destroyAllObjects() { destroyFire(); }
    void clearObjectsNotParentClearCall();
    engine::Node* instantiatedFire() const { return m_fire; }

protected:
    void awake() override { setWantsUpdate(true); }
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isExpanding || isShrinking; }

private:
    engine::Routine fireFrames();
    engine::Routine fireScaling(int32_t slot, bool isFirstSeat);

    engine::Node* m_fire = nullptr;
    engine::RoutineHandle fireRoutine;
    engine::RoutineHandle fireScalingRoutine;
};
