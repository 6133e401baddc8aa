// The intro coin of the long mystery-bounty announcement.
#include "table/seats/MysteryBountyAniIntroCoinController.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "table/controls/padViewController.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/WorldPlacement.h"
#include "table/scene/gameModel.h"
#include "table/seats/AnimationReceiver.h"
#include "table/seats/AnimationView.h"

#include <algorithm>
#include <string>

namespace {

// Shows the intro coin, plays its clip and later flies it to the pad's mystery-bounty box.
// runIntroCoinAnimation prepares the coin and raises isIntroCoinAni, and the next update starts
// clip and sounds. moveIntroCoinFrame waits in a routine, which fixes the target and raises
// isMoveIntroCoin; update then steps the flight until the coin is destroyed. Both stages share
// m_coin, so a flight needs a coin made earlier.
constexpr engine::Color kCoinColour = engine::Color::fromBytes(0xF2, 0xB7, 0x2E);
constexpr std::string_view kCoinClip = "IntroCoin";
constexpr double kClipSeconds = 1.2;
constexpr float kSmallestGrowingScale = 0.3F;
constexpr double kShrinkFromSeconds = 0.8;
constexpr float kShrinkPerSecond = 2;

// Does nothing when there is no sound player.
void play(int32_t slot, int32_t sound)
{
    if (lib_sound* player = lib_sound::sound) {
        player->playSound(slot, sound);
    }
}

GameView* tableOf(const MysteryBountyAniIntroCoinController& coin)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(coin.getId()) : nullptr;
}

padViewController* padOf(const MysteryBountyAniIntroCoinController& coin)
{
    GameView* view = tableOf(coin);
    return view != nullptr ? view->padView() : nullptr;
}

} // namespace

void MysteryBountyAniIntroCoinController::awake()
{
    TableSlot::listen(*this, channel);
    setWantsUpdate(true);
}

int32_t MysteryBountyAniIntroCoinController::getId() const
{
    return TableSlot::of(*this, channel);
}

void MysteryBountyAniIntroCoinController::runIntroCoinAnimation()
{
    // A start is already waiting for the next update.
    if (isIntroCoinAni) {
        return;
    }
    // A coin that is still there is reused with its Animator and relay; one is built on the first
    // run and after a flight or a clear has removed it.
    if (m_coin == nullptr) {
        engine::Image* image = engine::UiBuilder::panel(node(), std::string(kCoinName), kCoinSize, kCoinPosition,
            kCoinColour, std::string(kCoinSprite));
        image->setRaycastTarget(false);
        m_coin = image->node();
        auto* animator = m_coin->addComponent<engine::Animator>();
        animator->addClip(engine::AnimationClip("Idle", 0, false));
        animator->setDefaultClip("Idle");
        animator->addClip(engine::AnimationClip(std::string(kCoinClip), kClipSeconds, false));
        animator->addTransition(std::string(engine::Animator::kAnyState), std::string(kTrigger), std::string(kCoinClip));
        auto* relay = m_coin->addComponent<AnimationReceiver>();
        // The AnimationView is looked for on the parent of this node. Without it the relay's
        // animationView stays unset.
        if (engine::Node* layer = node()->parent()) {
            if (auto* animations = layer->getComponent<AnimationView>()) {
                relay->animationView = animations->weakRef(animations);
            }
        }
    }
    // A reused coin may have been stopped in mid-flight, moved and shrunk, so its place and size
    // are set on every run.
    m_coin->transform().localPosition = kCoinPosition;
    m_coin->transform().scale = {kCoinScale, kCoinScale};
    m_coin->setActive(true);
    if (padViewController* pad = padOf(*this)) {
        pad->showMysteryBountyBox(true);
    }
    isIntroCoinAni = true;
}

void MysteryBountyAniIntroCoinController::startClip()
{
    // Cleared first, so one request starts the clip and its sounds once. The sounds and the music
    // flag do not depend on the coin being there.
    isIntroCoinAni = false;
    const int32_t slot = getId();
    play(slot, inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND);
    GameView* view = tableOf(*this);
    if (gameModel* model = view != nullptr ? view->model() : nullptr) {
        model->isMysteryBountyMusicOn = true;
    }
    if (auto* animator = m_coin != nullptr ? m_coin->getComponent<engine::Animator>() : nullptr) {
        animator->setTrigger(std::string(kTrigger));
    }
    play(slot, inc_mode::SOUND_MYSTERY_BOUNTY_INTRO_COIN);
}

void MysteryBountyAniIntroCoinController::moveIntroCoinFrame()
{
    play(getId(), inc_mode::SOUND_MYSTERY_BOUNTY_BOX);
    // The box sound plays at once, but a repeated call restarts the delay, so one flight is
    // waiting at most.
    moveIntroCoinFrameObj.stop();
    moveIntroCoinFrameObj = startRoutine(flightAfterDelay());
}

engine::Routine MysteryBountyAniIntroCoinController::flightAfterDelay()
{
    co_await engine::WaitSeconds(kFlightDelaySeconds);
    const padViewController* pad = padOf(*this);
    const engine::Node* box = pad != nullptr ? pad->mysteryBountyBoxBtn() : nullptr;
    // The target is read after the wait and stays fixed for the flight, so a box that moves later
    // is not followed. Without a box the coin heads for this node.
    targetMoveIntroCoinPosition = box != nullptr ? box->worldPosition() : node()->worldPosition();
    timePassed = 0;
    // Without a coin no flight starts.
    isMoveIntroCoin = m_coin != nullptr;
}

void MysteryBountyAniIntroCoinController::update(double deltaTime)
{
    if (isIntroCoinAni) {
        startClip();
    }
    if (isMoveIntroCoin) {
        stepFlight(deltaTime);
    }
}

void MysteryBountyAniIntroCoinController::stepFlight(double deltaTime)
{
    if (m_coin == nullptr) {
        isMoveIntroCoin = false;
        return;
    }
    // Checked before moving, so the coin is removed on the frame after the time has reached 1.5 s.
    if (timePassed >= introCoinAniDuration) {
        // The coin has arrived: it goes at the end of the frame and is not touched again.
        isMoveIntroCoin = false;
        m_coin->destroy();
        m_coin = nullptr;
        return;
    }
    engine::Vec2& scale = m_coin->transform().scale;
    // The scale falls from 0.7 by the time passed: 0.6 at 0.1 s, and 0.3 from 0.4 s on. After 0.8
    // s it drops by 2 per second, so the coin is hidden at about 0.95 s, while the flight still
    // runs on to 1.5 s.
    if (scale.x >= kSmallestGrowingScale && timePassed <= kShrinkFromSeconds) {
        const float next = std::max(kCoinScale - static_cast<float>(timePassed), kSmallestGrowingScale);
        scale = {next, next};
    } else if (timePassed > kShrinkFromSeconds) {
        const float next = scale.x - kShrinkPerSecond * static_cast<float>(deltaTime);
        scale = {next, next};
        if (next < 0) {
            m_coin->setActive(false);
        }
    }
    const float t = std::clamp(static_cast<float>(timePassed / introCoinAniDuration), 0.0F, 1.0F);
    const engine::Vec2 from = m_coin->worldPosition();
    // The share t applies to the way still left, not to the whole way, so the coin speeds up
    // sharply: at 0.3 s a frame covers 0.2 of the rest, at 0.75 s half of it. The path therefore
    // depends on the frame rate.
    WorldPlacement::setWorldPosition(m_coin, from + (targetMoveIntroCoinPosition - from) * t);
    timePassed += deltaTime;
}

// Leaves the coin where it is, at its current size.
void MysteryBountyAniIntroCoinController::stopAllAnimations()
{
    isIntroCoinAni = false;
    isMoveIntroCoin = false;
    moveIntroCoinFrameObj.stop();
}

void MysteryBountyAniIntroCoinController::clearObjectsNotParentClearCall()
{
    // The routine and flags stop before the coin goes, so no later step starts on it.
    stopAllAnimations();
    if (m_coin != nullptr) {
        m_coin->destroy();
        m_coin = nullptr;
    }
    moveIntroCoinFrameObj = {};
}
