// A component on a node: lifecycle hooks, routines, keyed delayed calls and message receivers.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/routines/TimerQueue.h"
#include "platform/scene/Node.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class Node;

// A reference to a component that reads null once the component is destroyed; continuations of
// promises and callbacks hold these instead of raw pointers.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object, std::weak_ptr<bool> alive)
        : m_object(object)
        , m_alive(std::move(alive))
    {
    }
    T* get() const { return m_alive.expired() ? nullptr : m_object; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<bool> m_alive;
};

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* node() const { return m_node; }
    Engine& engine() const;
    uint64_t componentId() const { return m_id; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return m_destroyed; }

    // Routines stop when the node is deactivated or the component destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    // Keyed delayed and repeated calls; they end when the component is destroyed.
    void invoke(std::string key, double delaySeconds, std::function<void()> callback);
    void invokeRepeating(std::string key, double firstDelaySeconds, double intervalSeconds,
        std::function<void()> callback, RepeatOptions options = {});
    void cancelInvoke(std::string_view key);
    void cancelAllInvokes();
    bool isInvoking(std::string_view key) const;

    // Receivers of named messages broadcast to the node or its ancestors.
    using MessageHandler = std::function<void(const std::any&)>;
    void onMessage(std::string name, MessageHandler handler);
    bool receiveMessage(std::string_view name, const std::any& argument);
    bool hasMessageReceiver(std::string_view name) const;

    template <class T>
    WeakRef<T> weakRef(T* self)
    {
        return WeakRef<T>(self, std::weak_ptr<bool>(m_alive));
    }

    // Looks up a child node's component by path; logs and returns null when it is missing.
    template <class T>
    T* child(std::string_view path) const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(double /*deltaTime*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Per-frame updates are asked for explicitly. Such a component keeps the frame loop running
    // at the frame rate while updateNeedsFrames() says so.
    void setWantsUpdate(bool wants);
    // An update that only reacts to what comes with a frame that runs for another reason (input,
    // which wakes the loop itself), or that has nothing to do in the component's present state,
    // says false, and then runs only in the frames that run anyway.
    virtual bool updateNeedsFrames() const { return true; }
    // Marks the root node above this component to survive scene loads (a manager that lives for
    // the whole run).
    void keepRootAcrossSceneLoads();
    // Stores this component in a static field of its class, through which the rest of the code
    // reaches it (`keepInstanceIn(socketManager)` in awake), and clears the field when the
    // component is destroyed, if the field still points to it then.
    template <class T>
    void keepInstanceIn(T*& field);

private:
    friend class Node;
    friend class Engine;
    friend class SceneManager;

    void logMissingChild(std::string_view path) const;
    void releaseInstanceFields();

    // A static field that holds this component, and how to clear it.
    struct InstanceField {
        void* field;
        // This component as the field's type holds it.
        void* self;
        void (*clearIfThis)(void* field, void* self);
    };
    Node* findChildNode(std::string_view path) const;

    // Lifecycle bookkeeping lives outside the overridable hooks.
    void enterActive();
    void leaveActive();
    void runStart();
    void runUpdate(double deltaTime);
    void runDestroy();

    Node* m_node = nullptr;
    uint64_t m_id;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;
    bool m_wantsUpdate = false;
    // The engine's bookkeeping: the place in its component list, and whether it waits to start.
    std::size_t m_registryIndex = 0;
    bool m_startQueued = false;
    bool m_destroyed = false;
    std::shared_ptr<bool> m_alive;
    std::unordered_map<std::string, MessageHandler> m_handlers;
    std::vector<InstanceField> m_instanceFields;
};

template <class T>
void Component::keepInstanceIn(T*& field)
{
    static_assert(std::is_base_of_v<Component, T>);
    T* self = static_cast<T*>(this);
    field = self;
    m_instanceFields.push_back({&field, self, [](void* stored, void* instance) {
        T*& held = *static_cast<T**>(stored);
        if (static_cast<void*>(held) == instance) {
            held = nullptr;
        }
    }});
}

template <class T>
T* Component::child(std::string_view path) const
{
    Node* found = findChildNode(path);
    T* component = nullptr;
    if (found != nullptr) {
        component = found->template getComponent<T>();
    }
    if (component == nullptr) {
        logMissingChild(path);
    }
    return component;
}

} // namespace engine
