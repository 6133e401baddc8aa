// The engine: owns time, scenes, routines and timers, and runs one frame in a fixed order.
#pragma once

#include "platform/routines/RoutineScheduler.h"
#include "platform/routines/TimerQueue.h"
#include "platform/engine/Services.h"
#include "platform/engine/WakePlan.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Component;

// The stages of a frame that other facilities hook into.
enum class FrameStage {
    Input,     // platform events and input
    Network,   // polled network completions
    Animation, // tweens, animators, audio time
};

class Engine {
public:
    explicit Engine(std::shared_ptr<WallClock> wallClock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine constructed last that is still alive.
    static Engine* current();

    const Time& time() const { return m_time; }
    WallClock& wallClock() const { return *m_wallClock; }
    void setWallClock(std::shared_ptr<WallClock> wallClock);
    SceneManager& scenes() { return m_scenes; }
    const SceneManager& scenes() const { return m_scenes; }
    RoutineScheduler& routines() { return m_routines; }
    TimerQueue& timers() { return m_timers; }
    // The services this engine runs with (HTTP, web views, device, audio, sprites, ...).
    Services& services() const { return *m_services; }

    // A phone application ends when it asks to; here the runner's stop condition reads the
    // request and the executable then runs its quitting steps.
    void requestQuit();
    bool isQuitRequested() const { return m_quitRequested; }
    // Withdraws the request, for a run that goes on (a test that asks to quit several times).
    void clearQuitRequest() { m_quitRequested = false; }
    // Whether the application has the input focus; another application taking the screen (the
    // system installer, a browser) removes it. The desktop keeps it for the whole run.
    bool hasFocus() const { return m_hasFocus; }
    void setFocus(bool focused) { m_hasFocus = focused; }

    // One frame: input, network, timers and routines, component updates, animation, end of frame.
    void frame(int64_t deltaMicros);

    using StageHook = std::function<void(double deltaTime)>;
    uint64_t addStageHook(FrameStage stage, StageHook hook);
    void removeStageHook(uint64_t id);

    // A network hook that moved something along (ran a completion, read or wrote a message)
    // says so, and the network stage runs its hooks again, up to kMaxNetworkRounds times: an
    // exchange between parts of this process (the local network on loopback) needs no frame per
    // step.
    void reportNetworkProgress() { m_networkProgress = true; }
    static constexpr int kMaxNetworkRounds = 16;

    // After a frame, the reasons to run the next one, for a runner that sleeps in between: a
    // pending scene load or components still to start (at once), components that update every
    // frame (the next frame), waiting routines and timers, and every registered wake source.
    void planWake(WakePlan& plan) const;
    using WakeSource = std::function<void(WakePlan& plan)>;
    uint64_t addWakeSource(WakeSource source);
    void removeWakeSource(uint64_t id);

    // Owner id for timers and routines that belong to no component.
    static constexpr uint64_t kNoOwner = 0;

private:
    friend class Component;
    friend class Node;

    void registerComponent(Component* component);
    void unregisterComponent(Component* component);
    void queueStart(Component* component);
    void runHooks(FrameStage stage, double deltaTime);
    void runComponentUpdates(double deltaTime);

    static Engine* s_current;
    Engine* m_previous = nullptr;

    Time m_time;
    std::shared_ptr<WallClock> m_wallClock;
    // Emptied in the destructor after the scenes, while frame hooks and timers still stand.
    std::unique_ptr<Services> m_services;
    RoutineScheduler m_routines;
    TimerQueue m_timers;
    std::vector<Component*> m_components;
    std::vector<Component*> m_startQueue;
    bool m_componentsDirty = false;
    struct Hook {
        uint64_t id;
        FrameStage stage;
        StageHook hook;
    };
    std::vector<Hook> m_hooks;
    uint64_t m_lastHookId = 0;
    std::vector<std::pair<uint64_t, WakeSource>> m_wakeSources;
    bool m_networkProgress = false;
    bool m_quitRequested = false;
    bool m_hasFocus = true;
    // Declared last so nodes are destroyed while the rest of the engine still stands.
    SceneManager m_scenes;
};

} // namespace engine
