// The frame animations of one table view.
#include "table/scene/FrameView.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "popups/CommonUi.h"
#include "table/controls/tableView.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// The clips of the animated objects: their events fall where the announcement's pictures need
// them, and the last one ends the animation.
constexpr double kAtmItmLength = 3.0;
// Event times are seconds from the start of the run clip, so this sound falls 0.2 s into a clip of
// 3.0 s.
constexpr double kAtmItmSoundAt = 0.2;
constexpr double kBombPotLength = 3.6;
// The dealer round starts a third of the way in, which leaves 2.4 s of the clip before the event
// that removes the object.
constexpr double kBombPotDealerAt = 1.2;

// The idle clip has no length and is the default, so a new object rests until its trigger moves it
// to the run clip.
constexpr std::string_view kIdleClip = "Idle";
constexpr std::string_view kRunClip = "Run";
constexpr engine::Vec2 kSplashPotHandStart{-2.5F, -5.0F};
constexpr float kSplashPotHandScaleDivisor = 1.5F;
constexpr engine::Vec2 kSplashPotHandSize{1.0F, 1.0F};

// Destroys an animated object; it loses its name at once, so an object made again in the same
// frame is not taken for the one that goes at the end of the frame.
void destroyObject(engine::Node* object)
{
    object->setName("");
    object->destroy();
}

} // namespace

void FrameView::awake()
{
    TableSlot::listen(*this, channel);
}

int32_t FrameView::getId() const
{
    return TableSlot::of(*this, channel);
}

// The two set methods only raise a flag and ask for updates; the trigger is pulled here, on the
// next update. Both flags are handled before updates are switched off, so two animations requested
// in the same frame both start. A flag is cleared even when its object is gone.
void FrameView::update(double /*deltaTime*/)
{
    if (isAtmItmAni) {
        if (engine::Animator* animator = animatorOf(atmItmObject())) {
            animator->setTrigger(std::string(kAtmItmTrigger));
        }
        isAtmItmAni = false;
    }
    if (isBombPotAni) {
        if (engine::Animator* animator = animatorOf(bombPotObject())) {
            animator->setTrigger(std::string(kBombPotTrigger));
        }
        isBombPotAni = false;
    }
    setWantsUpdate(false);
}

engine::Node* FrameView::atmItmObject() const
{
    // Inactive objects must be found too: the end event switches the object off and then looks it
    // up again to destroy it. A search of active nodes only would leave it behind. The bomb-pot
    // lookup needs this for the same reason.
    return node()->find(kAtmItmObject, engine::Lookup::IncludeInactive);
}

engine::Node* FrameView::bombPotObject() const
{
    return node()->find(kBombPotObject, engine::Lookup::IncludeInactive);
}

engine::Node* FrameView::splashPotHandInstance() const
{
    return node()->find(kSplashPotHandObject, engine::Lookup::IncludeInactive);
}

engine::Animator* FrameView::animatorOf(engine::Node* object)
{
    return object != nullptr ? object->getComponent<engine::Animator>() : nullptr;
}

// The name serves both as the node's name, by which the lookups find it, and as its sprite. Events
// are pairs of a time in the run clip and a name that AnimationCompleteHandler must know.
engine::Node* FrameView::makeAnimatedObject(std::string_view name, std::string_view trigger, double length,
    std::initializer_list<std::pair<double, std::string_view>> events)
{
    engine::Node* object = node()->createChild(std::string(name));
    object->transform().size = node()->transform().size;
    object->transform().localPosition = {};
    auto* picture = object->addComponent<engine::Image>();
    picture->setSprite(std::string(name));
    // The picture is as large as this node, so it must not catch the touches meant for the table
    // under it.
    picture->setRaycastTarget(false);
    auto* animator = object->addComponent<engine::Animator>();
    animator->addClip(engine::AnimationClip(std::string(kIdleClip), 0, false));
    engine::AnimationClip run(std::string(kRunClip), length, false);
    for (const auto& [time, event] : events) {
        run.addEvent(time, std::string(event));
    }
    animator->addClip(std::move(run));
    animator->setDefaultClip(std::string(kIdleClip));
    // Starting from any state lets the trigger work whichever clip is current, so an object that
    // already exists can be used again.
    animator->addTransition(std::string(engine::Animator::kAnyState), std::string(trigger), std::string(kRunClip));
    // The relay: the object's events reach this component while it exists.
    animator->onEvent.connect([weak = weakRef(this)](const engine::AnimationEvent& event) {
        if (FrameView* frames = weak.get()) {
            frames->AnimationCompleteHandler(event.name);
        }
    });
    return object;
}

void FrameView::playFor(int32_t mode) const
{
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(getId(), mode);
    }
}

// ---- AtmItm ----

void FrameView::setAtmItmAnimation()
{
    // The flag is up only from the request to the next update, so this drops a second request made
    // in between, not one made while the clip plays.
    if (isAtmItmAni) {
        return;
    }
    engine::Node* object = atmItmObject();
    if (object != nullptr) {
        object->transform().localPosition = {};
    } else {
        // The second event sits at the very end of the clip and is what destroys the object.
        object = makeAnimatedObject(kAtmItmObject, kAtmItmTrigger, kAtmItmLength,
            {{kAtmItmSoundAt, "AtmItmSound"}, {kAtmItmLength, "StopAtmItm"}});
    }
    object->setActive(true);
    isAtmItmAni = true;
    setWantsUpdate(true);
}

void FrameView::playAtmItm2Sound()
{
    playFor(inc_mode::SOUND_ATMITMANIMATION2);
}

void FrameView::stopAtmItmAnimation()
{
    if (engine::Node* object = atmItmObject()) {
        // Clears a trigger that is still waiting, so a stop that comes before the next update also
        // cancels the start.
        isAtmItmAni = false;
        destroyObject(object);
    }
}

engine::Routine FrameView::runAtmItm2Sound(double seconds)
{
    co_await engine::WaitSeconds(seconds);
    playAtmItm2Sound();
}

// ---- Bomb pot ----

void FrameView::setBombPotAnimation(std::function<void()> callback)
{
    // A request dropped here loses its callback as well; the one from the first request stays in
    // place.
    if (isBombPotAni) {
        return;
    }
    // Kept until the dealer round of this animation has finished. A request that reuses a running
    // object replaces it.
    m_setBombPotAnimationCallback = std::move(callback);
    if (engine::Node* object = bombPotObject()) {
        object->transform().localPosition = {};
        object->setActive(true);
        isBombPotAni = true;
    } else {
        // The sound is started only together with a new object; reusing the existing one leaves
        // the sound alone.
        object = makeAnimatedObject(kBombPotObject, kBombPotTrigger, kBombPotLength,
            {{kBombPotDealerAt, "StartBombPotDealerAni"}, {kBombPotLength, "BombPotOut"}});
        object->setActive(true);
        isBombPotAni = true;
        // Starting a sound rewinds it, so the position is set once it plays.
        playFor(inc_mode::SOUND_BOMB_POT);
        if (lib_sound::sound != nullptr) {
            lib_sound::sound->setSoundTime(inc_mode::SOUND_BOMB_POT, kBombPotSoundPosition);
        }
    }
    setWantsUpdate(true);
    showBombPotLogo();
}

void FrameView::showBombPotLogo()
{
    // Restarts the wait, so repeated requests end in one showing of the logo and not several.
    m_showBombpotLogoCoroutine.stop();
    m_showBombpotLogoCoroutine = startRoutine(runBombPotLogo());
}

engine::Routine FrameView::runBombPotLogo()
{
    co_await engine::WaitSeconds(TIMEOUT_BOMBPOTLOGO);
    // The view is looked up after the wait, because the table may have changed in the meantime.
    const GameView* view = CommonUi::tableViewOf(node());
    if (::tableView* felt = view != nullptr ? view->tableView() : nullptr) {
        felt->showBombPotLogo(true);
    }
}

void FrameView::stopBomtPotAnimation()
{
    if (engine::Node* object = bombPotObject()) {
        isBombPotAni = false;
        destroyObject(object);
    }
    // The logo wait ends even when there is no object. The "BombPotOut" event comes through here
    // too, so a logo still waiting 3.6 s into the clip is not shown.
    m_showBombpotLogoCoroutine.stop();
}

// ---- Splash-pot hand ----

void FrameView::runSplashPotHandAnimation()
{
    // Removes an earlier hand and its routine first, so that one hand moves at a time and the step
    // counter has one user.
    clearSplashPotHandAnimationObj();
    engine::Node* hand = node()->createChild(std::string(kSplashPotHandObject));
    hand->transform().size = kSplashPotHandSize;
    const engine::Vec2 scale = node()->transform().scale;
    hand->transform().scale = {scale.x / kSplashPotHandScaleDivisor, scale.y / kSplashPotHandScaleDivisor};
    // The start is a point of the root's space; this node's children are placed from its origin.
    const engine::Vec2 origin = node()->worldPosition();
    // With this node at (1, 2) the local start is (-2.5 - 1, -5 - 2), that is (-3.5, -7).
    hand->transform().localPosition = {kSplashPotHandStart.x - origin.x, kSplashPotHandStart.y - origin.y};
    auto* picture = hand->addComponent<engine::Image>();
    picture->setSprite("splash_pot_hand");
    picture->setRaycastTarget(false);
    // Must be 0 before the routine starts, since the counter decides both the direction and the
    // end.
    splashPotHandAniIdx = 0;
    m_splashPotHandCoroutine = startRoutine(runSplashPotHand());
}

engine::Routine FrameView::runSplashPotHand()
{
    while (true) {
        // Looked up on each pass, because the hand may have been destroyed during the wait; a
        // pointer kept across it could dangle.
        engine::Node* hand = splashPotHandInstance();
        if (hand == nullptr) {
            co_return;
        }
        const float frameTime = static_cast<float>(engine().time().deltaTime());
        // The hand moves out up to and including the turning step, then runs with all signs
        // reversed to come back.
        const bool isRising = splashPotHandAniIdx <= kSplashPotHandTurn;
        engine::RectTransform& place = hand->transform();
        // A frame time of 0.02 s turns the hand by 1.2 degrees, up or down.
        place.rotation += frameTime * (isRising ? 60.0F : -60.0F);
        const float radians = place.rotation * std::numbers::pi_v<float> / 180.0F;
        // The hand's own axes after the turn, so the path bends with the rotation. At 0 degrees up
        // is (0, 1) and right is (1, 0), and a rising step of 0.02 s moves the hand by (0.06,
        // 0.12).
        const engine::Vec2 up{-std::sin(radians), std::cos(radians)};
        const engine::Vec2 right{std::cos(radians), std::sin(radians)};
        const float sign = isRising ? 1.0F : -1.0F;
        place.localPosition.x += sign * frameTime * (6 * up.x + 3 * right.x);
        place.localPosition.y += sign * frameTime * (6 * up.y + 3 * right.y);
        ++splashPotHandAniIdx;
        if (splashPotHandAniIdx >= kSplashPotHandSteps) {
            // This destroys the hand and stops this routine's own handle, so neither the hand nor
            // its transform may be used afterwards.
            clearSplashPotHandAnimationObj();
            co_return;
        }
        co_await engine::WaitSeconds(kSplashPotHandStepSeconds);
    }
}

void FrameView::clearSplashPotHandAnimationObj()
{
    // The routine is stopped even when no hand is found.
    m_splashPotHandCoroutine.stop();
    if (engine::Node* hand = splashPotHandInstance()) {
        splashPotHandAniIdx = 0;
        destroyObject(hand);
    }
}

// ---- Events and stop ----

void FrameView::AnimationCompleteHandler(std::string_view eventName)
{
    // The names must match those given to makeAnimatedObject letter for letter; another name is
    // ignored.
    if (eventName == "StopAtmItm") {
        if (engine::Node* object = atmItmObject()) {
            // A destroyed object stays until the end of the frame, so it is hidden first.
            object->setActive(false);
        }
        stopAtmItmAnimation();
    } else if (eventName == "AtmItmSound") {
        playFor(inc_mode::SOUND_ATMITMANIMATION1);
        const double length = lib_sound::sound != nullptr ? lib_sound::sound->getSoundLength(inc_mode::SOUND_ATMITMANIMATION1) : 0;
        m_atmItm2Sound.stop();
        // The second sound starts one second after the first one ends: a first sound of 2.5 s
        // gives a wait of 3.5 s. Stopping the earlier wait first keeps the second sound from being
        // played twice.
        m_atmItm2Sound = startRoutine(runAtmItm2Sound(length + 1));
    } else if (eventName == "StartBombPotDealerAni") {
        const GameView* view = CommonUi::tableViewOf(node());
        PlayView* seats = view != nullptr ? view->playerView() : nullptr;
        const gameModel* model = view != nullptr ? view->model() : nullptr;
        if (seats != nullptr && model != nullptr) {
            // The dealer round may outlast this component, hence the weak reference. The stored
            // callback runs only from here, so it does not run when the seats or the model are
            // missing.
            seats->startDealerRoundForBombPot(model->dealerSeat, [weak = weakRef(this)] {
                FrameView* frames = weak.get();
                if (frames != nullptr && frames->m_setBombPotAnimationCallback) {
                    frames->m_setBombPotAnimationCallback();
                }
            });
        }
    } else if (eventName == "BombPotOut") {
        if (engine::Node* object = bombPotObject()) {
            object->setActive(false);
        }
        stopBomtPotAnimation();
    }
}

void FrameView::stopTimersAndAnimations()
{
    stopAtmItmAnimation();
    stopBomtPotAnimation();
    clearSplashPotHandAnimationObj();
    // stopAtmItmAnimation leaves this wait running, so without this line the second sound could
    // still play after everything else has stopped.
    m_atmItm2Sound.stop();
}
