// Component lifecycle bookkeeping, routines, delayed calls and message receivers.
#include "platform/scene/Component.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"

namespace engine {

namespace {

// Counts up before use, so the first id is 1 and no id comes back during the run. Routines and
// timers are filed under this id, not under the component's address, so a later component at the
// same address inherits nothing.
uint64_t s_lastComponentId = 0;

} // namespace

Component::Component()
    : m_id(++s_lastComponentId)
    , m_alive(std::make_shared<bool>(true))
{
}

Component::~Component()
{
    // Covers a component deleted without runDestroy. After runDestroy the list is already empty
    // and this does nothing.
    releaseInstanceFields();
}

void Component::releaseInstanceFields()
{
    for (const InstanceField& entry : m_instanceFields) {
        entry.clearIfThis(entry.field, entry.self);
    }
    m_instanceFields.clear();
}

// Reached through the node, so the component must be attached. A constructor runs before
// Node::attach sets m_node and cannot call this.
Engine& Component::engine() const
{
    return m_node->engine();
}

void Component::setEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    // Stored even while the node is inactive; enterActive reads it when the node next becomes
    // active.
    m_enabled = enabled;
    if (m_destroyed || m_node == nullptr || !m_node->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        enterActive();
    } else if (m_enabledCalled) {
        m_enabledCalled = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const
{
    return !m_destroyed && m_enabled && m_node != nullptr && m_node->activeInHierarchy();
}

void Component::enterActive()
{
    if (m_destroyed) {
        return;
    }
    if (!m_awoken) {
        // Set before the hook, so an awake that switches its node off and on does not run a second
        // time. A disabled component is awoken too, as m_enabled is only tested below.
        m_awoken = true;
        awake();
    }
    // Tested afresh because awake may have disabled the component or deactivated its node.
    if (m_enabled && !m_enabledCalled && !m_destroyed && m_node->activeInHierarchy()) {
        m_enabledCalled = true;
        onEnable();
        if (!m_started) {
            engine().queueStart(this);
        }
    }
}

void Component::leaveActive()
{
    if (m_enabledCalled) {
        m_enabledCalled = false;
        onDisable();
    }
}

void Component::runStart()
{
    // A component disabled between queueing and this call stays unstarted; the next enterActive
    // that enables it queues it again.
    if (m_started || !isActiveAndEnabled()) {
        return;
    }
    m_started = true;
    start();
}

void Component::runUpdate(double deltaTime)
{
    if (m_wantsUpdate && m_started && isActiveAndEnabled()) {
        update(deltaTime);
    }
}

void Component::runDestroy()
{
    if (m_destroyed) {
        return;
    }
    Engine& owner = engine();
    // A hook may have queued this component while its whole node was being torn down. Dropping the
    // entry keeps runComponentDestroys from using it after the node has freed it.
    owner.scenes().forgetComponent(this);
    // Goes before the two stops below, so a routine or delayed call begun in onDisable is ended as
    // well.
    leaveActive();
    stopAllRoutines();
    cancelAllInvokes();
    // From here on startRoutine and invoke refuse, so onDestroy cannot leave work behind.
    m_destroyed = true;
    if (m_awoken) {
        onDestroy();
    }
    releaseInstanceFields();
    // Weak references read null from here on; during onDestroy they still resolve.
    m_alive.reset();
    m_handlers.clear();
    owner.unregisterComponent(this);
}

void Component::keepRootAcrossSceneLoads()
{
    Node* root = m_node;
    while (root != nullptr && root->parent() != nullptr) {
        root = root->parent();
    }
    if (root != nullptr) {
        root->setSurvivesSceneLoad(true);
    }
}

void Component::setWantsUpdate(bool wants)
{
    m_wantsUpdate = wants;
}

RoutineHandle Component::startRoutine(Routine routine)
{
    // Only the node's state counts: a disabled component on an active node may start routines.
    if (m_destroyed || m_node == nullptr || !m_node->activeInHierarchy()) {
        log::warn("routine not started: its node is inactive or its component destroyed");
        return {};
    }
    return engine().routines().start(std::move(routine), m_id);
}

void Component::stopAllRoutines()
{
    if (m_node != nullptr) {
        engine().routines().stopAll(m_id);
    }
}

void Component::invoke(std::string key, double delaySeconds, std::function<void()> callback)
{
    if (m_destroyed) {
        return;
    }
    engine().timers().schedule(m_id, std::move(key), delaySeconds, std::move(callback));
}

void Component::invokeRepeating(std::string key, double firstDelaySeconds, double intervalSeconds,
    std::function<void()> callback, RepeatOptions options)
{
    if (m_destroyed) {
        return;
    }
    engine().timers().scheduleRepeating(m_id, std::move(key), firstDelaySeconds, intervalSeconds,
        std::move(callback), options);
}

void Component::cancelInvoke(std::string_view key)
{
    if (m_node != nullptr) {
        engine().timers().cancel(m_id, key);
    }
}

void Component::cancelAllInvokes()
{
    if (m_node != nullptr) {
        engine().timers().cancelAll(m_id);
    }
}

bool Component::isInvoking(std::string_view key) const
{
    return m_node != nullptr && engine().timers().isPending(m_id, key);
}

void Component::onMessage(std::string name, MessageHandler handler)
{
    // A second handler for the same name replaces the first.
    m_handlers[std::move(name)] = std::move(handler);
}

bool Component::hasMessageReceiver(std::string_view name) const
{
    return m_handlers.find(std::string(name)) != m_handlers.end();
}

bool Component::receiveMessage(std::string_view name, const std::any& argument)
{
    auto found = m_handlers.find(std::string(name));
    if (found == m_handlers.end()) {
        return false;
    }
    // Called through a copy, because the handler may register a new one under its own name, which
    // would destroy the function while it runs.
    auto handler = found->second;
    handler(argument);
    return true;
}

Node* Component::findChildNode(std::string_view path) const
{
    return m_node != nullptr ? m_node->find(path, Lookup::IncludeInactive) : nullptr;
}

void Component::logMissingChild(std::string_view path) const
{
    log::warn("lookup: no such child \"" + std::string(path) + "\" under \"" + (m_node ? m_node->path() : "") + "\"");
}

} // namespace engine
