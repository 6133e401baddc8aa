// The frame loop.
#include "platform/engine/Engine.h"

#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace engine {

Engine* Engine::s_current = nullptr;

Engine::Engine(std::shared_ptr<WallClock> wallClock)
    : m_wallClock(wallClock ? std::move(wallClock) : std::make_shared<SystemWallClock>())
    , m_services(std::make_unique<Services>(*this))
    , m_routines(m_time)
    , m_timers(m_time)
    , m_scenes(*this)
{
    m_previous = s_current;
    s_current = this;
}

Engine::~Engine()
{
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
    m_wallClock->engineAdvanced(m_time.deltaMicros());
    double deltaTime = m_time.deltaTime();
    runHooks(FrameStage::Input, deltaTime);
    runHooks(FrameStage::Network, deltaTime);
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
    uint64_t id = ++m_lastHookId;
    m_hooks.push_back({id, stage, std::move(hook)});
    return id;
}

void Engine::removeStageHook(uint64_t id)
{
    std::erase_if(m_hooks, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::runHooks(FrameStage stage, double deltaTime)
{
    auto snapshot = m_hooks;
    for (const auto& hook : snapshot) {
        if (hook.stage != stage) {
            continue;
        }
        bool stillRegistered = std::any_of(m_hooks.begin(), m_hooks.end(), [&](const Hook& h) { return h.id == hook.id; });
        if (stillRegistered) {
            hook.hook(deltaTime);
        }
    }
}

void Engine::registerComponent(Component* component)
{
    m_components.push_back(component);
}

void Engine::unregisterComponent(Component* component)
{
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it != m_components.end()) {
        *it = nullptr;
        m_componentsDirty = true;
    }
    std::replace(m_startQueue.begin(), m_startQueue.end(), component, static_cast<Component*>(nullptr));
}

void Engine::queueStart(Component* component)
{
    if (std::find(m_startQueue.begin(), m_startQueue.end(), component) == m_startQueue.end()) {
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
            component->runStart();
        }
    }
    std::size_t count = m_components.size();
    for (std::size_t index = 0; index < count && index < m_components.size(); ++index) {
        Component* component = m_components[index];
        if (component != nullptr) {
            component->runUpdate(deltaTime);
        }
    }
    if (m_componentsDirty) {
        std::erase(m_components, nullptr);
        m_componentsDirty = false;
    }
}

} // namespace engine
