// The frame loop.
#include "platform/engine/Engine.h"

#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace engine {

// Drives one frame through its stages and keeps the lists those stages work on: hooks, wake
// sources, components and components waiting to start. frame() sets the time first, so that hooks,
// timers, routines and updates work with the same delta. Callbacks may change the lists while a
// stage walks them, so the walks use snapshots or blanked slots. Between frames, planWake()
// gathers the reasons to run the next one.
Engine* Engine::s_current = nullptr;

Engine::Engine(std::shared_ptr<WallClock> wallClock)
    : m_wallClock(wallClock ? std::move(wallClock) : std::make_shared<SystemWallClock>())
    , m_services(std::make_unique<Services>(*this))
    , m_routines(m_time)
    , m_timers(m_time)
    , m_scenes(*this)
{
    // Engines can nest: the newer one takes over current() and its destructor hands it back to the
    // one before.
    m_previous = s_current;
    s_current = this;
}

Engine::~Engine()
{
    // Scenes go first, while the services and routines their nodes may use still exist.
    m_scenes.destroyAll();
    m_routines.stopEverything();
    m_services.reset();
    if (s_current == this) {
        s_current = m_previous;
    }
}

Engine* Engine::current()
{
    return s_current;
}

void Engine::setWallClock(std::shared_ptr<WallClock> wallClock)
{
    if (wallClock) {
        m_wallClock = std::move(wallClock);
    }
}

void Engine::requestQuit()
{
    if (!m_quitRequested) {
        log::info("application: quit requested");
    }
    m_quitRequested = true;
}

void Engine::frame(int64_t deltaMicros)
{
    m_time.beginFrame(deltaMicros);
    // The wall clock gets the delta that m_time holds after beginFrame, not the raw argument.
    m_wallClock->engineAdvanced(m_time.deltaMicros());
    double deltaTime = m_time.deltaTime();
    runHooks(FrameStage::Input, deltaTime);
    for (int round = 0; round < kMaxNetworkRounds; ++round) {
        // Cleared before each round, so the stage ends after the first round in which no hook
        // reports progress. A quiet frame therefore runs one round, a busy one at most 16.
        m_networkProgress = false;
        runHooks(FrameStage::Network, deltaTime);
        if (!m_networkProgress) {
            break;
        }
    }
    m_timers.fireDue();
    m_routines.step();
    runComponentUpdates(deltaTime);
    runHooks(FrameStage::Animation, deltaTime);
    if (AudioMixer* mixer = m_services->find<AudioMixer>()) {
        mixer->advance(deltaTime);
    }
    m_scenes.endOfFrame();
}

uint64_t Engine::addStageHook(FrameStage stage, StageHook hook)
{
    // Hooks and wake sources draw from one counter that starts at 1, so an id is never 0 and never
    // shared between the two lists.
    uint64_t id = ++m_lastHookId;
    m_hooks.push_back({id, stage, std::move(hook)});
    return id;
}

void Engine::removeStageHook(uint64_t id)
{
    std::erase_if(m_hooks, [id](const Hook& hook) { return hook.id == id; });
}

uint64_t Engine::addWakeSource(WakeSource source)
{
    uint64_t id = ++m_lastHookId;
    m_wakeSources.emplace_back(id, std::move(source));
    return id;
}

void Engine::removeWakeSource(uint64_t id)
{
    std::erase_if(m_wakeSources, [id](const auto& entry) { return entry.first == id; });
}

void Engine::planWake(WakePlan& plan) const
{
    // Unregistered components leave nulls in the start queue, and those must not cause a wake-up.
    if (m_scenes.isLoadPending() || std::any_of(m_startQueue.begin(), m_startQueue.end(), [](const Component* c) { return c != nullptr; })) {
        plan.now();
    }
    for (const Component* component : m_components) {
        // One such component is enough to need the next frame, so the search stops at the first.
        if (component != nullptr && component->m_wantsUpdate && component->m_started && component->isActiveAndEnabled() && component->updateNeedsFrames()) {
            plan.nextFrame();
            break;
        }
    }
    m_routines.planWake(plan);
    if (const std::optional<int64_t> due = m_timers.nextDueMicros()) {
        plan.at(*due);
    }
    for (const auto& [id, source] : m_wakeSources) {
        source(plan);
    }
}

void Engine::runHooks(FrameStage stage, double deltaTime)
{
    // Hooks may add or remove hooks while they run. The copy keeps the iteration valid, and a hook
    // added now first runs the next time its stage does.
    auto snapshot = m_hooks;
    for (const auto& hook : snapshot) {
        if (hook.stage != stage) {
            continue;
        }
        // A hook removed by an earlier one in this pass is still in the copy, so the live list
        // decides whether it runs.
        bool stillRegistered = std::any_of(m_hooks.begin(), m_hooks.end(), [&](const Hook& h) { return h.id == hook.id; });
        if (stillRegistered) {
            hook.hook(deltaTime);
        }
    }
}

void Engine::registerComponent(Component* component)
{
    component->m_registryIndex = m_components.size();
    m_components.push_back(component);
}

void Engine::unregisterComponent(Component* component)
{
    // Each component knows its place, so a table that drops many components does not search the
    // list for each one.
    const std::size_t index = component->m_registryIndex;
    // The slot is blanked, not erased, so that an update loop in progress keeps its indices.
    // runComponentUpdates() compacts the list later.
    if (index < m_components.size() && m_components[index] == component) {
        m_components[index] = nullptr;
        m_componentsDirty = true;
    }
    if (component->m_startQueued) {
        std::replace(m_startQueue.begin(), m_startQueue.end(), component, static_cast<Component*>(nullptr));
        component->m_startQueued = false;
    }
}

void Engine::queueStart(Component* component)
{
    if (!component->m_startQueued) {
        component->m_startQueued = true;
        m_startQueue.push_back(component);
    }
}

void Engine::runComponentUpdates(double deltaTime)
{
    // Components enabled during this stage start in the next frame.
    auto starting = std::move(m_startQueue);
    m_startQueue.clear();
    for (Component* component : starting) {
        if (component != nullptr) {
            component->m_startQueued = false;
            component->runStart();
        }
    }
    // The count is taken after the starts and before the updates, so a component registered by an
    // update waits for the next frame.
    std::size_t count = m_components.size();
    for (std::size_t index = 0; index < count && index < m_components.size(); ++index) {
        Component* component = m_components[index];
        if (component != nullptr) {
            component->runUpdate(deltaTime);
        }
    }
    if (m_componentsDirty) {
        std::erase(m_components, nullptr);
        for (std::size_t index = 0; index < m_components.size(); ++index) {
            // Compacting shifts components: in {A, null, C}, C moves from 2 to 1. Its stored index
            // must follow, or unregisterComponent() would look in the wrong slot.
            m_components[index]->m_registryIndex = index;
        }
        m_componentsDirty = false;
    }
}

} // namespace engine
