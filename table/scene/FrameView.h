// The frame animations of one table view, drawn over the table's frame: the money-reached
// (AtmItm) animation of fast-fold satellites, the bomb-pot announcement with its dealer round and
// felt logo, and the flying hand of a splash pot.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class Animator;
class Node;
} // namespace engine

// A request sets its flag and shows its object; the next frame fires the animation's trigger and
// clears the flag, so a second request in the same frame does nothing. The animated objects are
// made on first use and reused; their end events destroy them.
class FrameView : public engine::Component {
public:
    static constexpr std::string_view SORTING_LAYER_NAME_FRAME_VIEW = "FrameView";
    static constexpr double TIMEOUT_BOMBPOTLOGO = 2.2;
    // Where the bomb-pot sound starts.
    static constexpr double kBombPotSoundPosition = 2.3;
    static constexpr uint8_t kSplashPotHandSteps = 42;
    static constexpr uint8_t kSplashPotHandTurn = 20;
    static constexpr double kSplashPotHandStepSeconds = 0.006;

    // The names of the animated objects and their triggers.
    static constexpr std::string_view kAtmItmObject = "atmItm";
    static constexpr std::string_view kBombPotObject = "bombPot";
    static constexpr std::string_view kSplashPotHandObject = "splashPotHand";
    static constexpr std::string_view kAtmItmTrigger = "AtmItm_Run";
    static constexpr std::string_view kBombPotTrigger = "BombPot_Run";

    int32_t channel = -1;
    bool isAtmItmAni = false;
    bool isBombPotAni = false;
    uint8_t splashPotHandAniIdx = 0;

    // The slot: `channel`, else the slot of the table view the frames sit in.
    int32_t getId() const;

    void setAtmItmAnimation();
    void setAtmItmAnimationForFleetorSatellite() { setAtmItmAnimation(); }
    void playAtmItm2Sound();
    void stopAtmItmAnimation();
    // The callback runs when the seats' bomb-pot dealer round has ended.
    void setBombPotAnimation(std::function<void()> callback);
    // Shows the bomb-pot logo on the felt 2.2 s from now, replacing a wait still running.
    void showBombPotLogo();
    void stopBomtPotAnimation();
    void runSplashPotHandAnimation();
    void clearSplashPotHandAnimationObj();
    void stopTimersAndAnimations();
    // The events of the animated objects: "StopAtmItm", "AtmItmSound", "StartBombPotDealerAni"
    // and "BombPotOut"; other names do nothing.
    void AnimationCompleteHandler(std::string_view eventName);

    // The animated objects; null while they do not exist.
    engine::Node* atmItmObject() const;
    engine::Node* bombPotObject() const;
    engine::Node* splashPotHandInstance() const;
    // The object's animation controller.
    static engine::Animator* animatorOf(engine::Node* object);

protected:
    void awake() override;
    void update(double deltaTime) override;

private:
    engine::Node* makeAnimatedObject(std::string_view name, std::string_view trigger, double length,
        std::initializer_list<std::pair<double, std::string_view>> events);
    engine::Routine runBombPotLogo();
    engine::Routine runSplashPotHand();
    engine::Routine runAtmItm2Sound(double seconds);
    void playFor(int32_t mode) const;

    std::function<void()> m_setBombPotAnimationCallback;
    engine::RoutineHandle m_showBombpotLogoCoroutine;
    engine::RoutineHandle m_splashPotHandCoroutine;
    engine::RoutineHandle m_atmItm2Sound;
};
