// The flame behind a seated player's avatar.
#include "table/seats/MysteryBountyFireController.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/seats/PlayerArea.h"

#include <string>

namespace {

// Plays a flame behind a seat's avatar and, on the first seat, closes the whole announcement when
// it ends. Starting it clears any earlier fire, builds the image and runs two routines side by
// side: one swaps sprites, the other keeps time and raises the expanding and shrinking flags. The
// update method turns those flags into scale changes. They share the fire node pointer, which is
// null while no fire exists.
constexpr engine::Color kFireColour = engine::Color::fromBytes(0xFF, 0x7A, 0x1A).withAlpha(0.8F);

} // namespace

void MysteryBountyFireController::startFireAnimation(int32_t slot, int32_t /*participant*/, bool isFirstSeat)
{
    clearObjectsNotParentClearCall();
    const engine::Node* avatar = node()->find(PlayerArea::kAvatarBox, engine::Lookup::IncludeInactive);
    engine::Image* image = engine::UiBuilder::panel(node(), std::string(kFireName), kFireSize,
        avatar != nullptr ? avatar->transform().localPosition : engine::Vec2{}, kFireColour, std::string(kFireSprite) + "0");
    image->setRaycastTarget(false);
    m_fire = image->node();
    // Behind the avatar.
    m_fire->setAsFirstSibling();
    m_fire->transform().scale = {kStartScale, kStartScale};
    fireRoutine = startRoutine(fireFrames());
    fireScalingRoutine = startRoutine(fireScaling(slot, isFirstSeat));
}

// Ten frames of 0.2 s last about 2 s. The node is checked on each pass because destroyFire can
// null it during a wait.
engine::Routine MysteryBountyFireController::fireFrames()
{
    for (int32_t frame = 0; frame < kFireFrames; ++frame) {
        if (auto* image = m_fire != nullptr ? m_fire->getComponent<engine::Image>() : nullptr) {
            image->setSprite(std::string(kFireSprite) + std::to_string(frame));
        }
        co_await engine::WaitSeconds(kFireFrameSeconds);
    }
}

// With steps of 0.05 s, growth starts at once, shrinking at step 32 (about 1.6 s), and the loop
// ends after 45 steps (about 2.25 s).
engine::Routine MysteryBountyFireController::fireScaling(int32_t slot, bool isFirstSeat)
{
    for (int32_t step = 0; step < kEndStep; ++step) {
        if (step == 0) {
            isExpanding = true;
        } else if (step == kShrinkFromStep) {
            isShrinking = true;
        }
        co_await engine::WaitSeconds(kScaleStepSeconds);
    }
    // Drops the routine's own handle first, so that a clear reached from the calls below does not
    // stop the routine that is still running them.
    fireScalingRoutine = {};
    if (isFirstSeat) {
        // The clear that follows removes this fire too; it goes at the end of the frame.
        if (CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination) {
            combination->finishMysteryBountyAnimation(slot);
            combination->clearMysteryBountyAnimation(slot);
        }
    }
}

void MysteryBountyFireController::update(double deltaTime)
{
    if (m_fire == nullptr) {
        isExpanding = false;
        isShrinking = false;
        return;
    }
    engine::Vec2& scale = m_fire->transform().scale;
    const auto step = static_cast<float>(deltaTime);
    if (isExpanding) {
        const float next = scale.y + kGrowPerSecond * step;
        // Clamps the overshoot: 0.34 with a 0.016 s frame gives 0.372, which is stored as 0.35.
        scale = next >= kFullScale ? engine::Vec2{kFullScale, kFullScale} : engine::Vec2{next, next};
        isExpanding = next < kFullScale;
    }
    if (isShrinking) {
        const float next = scale.y - kShrinkPerSecond * step;
        scale = {next, next};
        // The shrunken flame is only made transparent here; its node stays until destroyFire runs.
        if (next < kStartScale) {
            isShrinking = false;
            if (auto* image = m_fire->getComponent<engine::Image>()) {
                image->setAlpha(0);
            }
        }
    }
}

void MysteryBountyFireController::stopAllAnimations()
{
    fireRoutine.stop();
    fireScalingRoutine.stop();
    fireRoutine = {};
    fireScalingRoutine = {};
    isExpanding = false;
    isShrinking = false;
}

void MysteryBountyFireController::destroyFire()
{
    if (m_fire != nullptr) {
        m_fire->destroy();
        m_fire = nullptr;
    }
}

void MysteryBountyFireController::clearObjectsNotParentClearCall()
{
    stopAllAnimations();
    destroyFire();
}
