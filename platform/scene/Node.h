// A node of the scene tree: name, active flags, parent, ordered children, transform, components.
#pragma once

#include "platform/scene/RectTransform.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;

enum class Lookup { ActiveOnly, IncludeInactive };

class Node {
public:
    Node(Engine& engine, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Engine& engine() const { return *m_engine; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    Node* parent() const { return m_parent; }
    std::size_t childCount() const { return m_children.size(); }
    Node* child(std::size_t index) const;
    std::vector<Node*> children() const;

    Node* createChild(std::string name);
    // Moves this node under `parent` at `index` (-1 appends); null makes it a root of its scene.
    void setParent(Node* parent, int index = -1);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // Looks up a descendant by path ("Panel/Buttons/Ok"); "" is this node.
    Node* find(std::string_view path, Lookup lookup = Lookup::ActiveOnly) const;
    // Depth-first search of all descendants for the first with that name.
    Node* findDescendant(std::string_view name, Lookup lookup = Lookup::ActiveOnly) const;
    std::string path() const;

    RectTransform& transform() { return m_transform; }
    const RectTransform& transform() const { return m_transform; }
    // Position in the root's space (rotation and scale of ancestors applied).
    Vec2 worldPosition() const;
    // A point of this node's own rectangle space (its pivot at the origin) in the root's space:
    // the node's own scale and rotation and then its ancestors' are applied.
    Vec2 pointToRoot(Vec2 pointInNode) const;

    template <class T, class... Args>
    T* addComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }

    // The first component of that type (or derived from it). Each answer is remembered until a
    // component is added or removed, so a controller that asks for a sibling in every packet or
    // frame does not cast its way through the list each time.
    template <class T>
    T* getComponent() const
    {
        const std::type_info* type = &typeid(T);
        for (const TypedLookup& lookup : m_typedLookups) {
            if (lookup.type == type) {
                return static_cast<T*>(lookup.found);
            }
        }
        T* found = nullptr;
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found = typed;
                break;
            }
        }
        m_typedLookups.push_back(TypedLookup{type, const_cast<std::remove_const_t<T>*>(found)});
        return found;
    }

    template <class T>
    T* getComponentInChildren(Lookup lookup = Lookup::ActiveOnly) const
    {
        if (lookup == Lookup::ActiveOnly && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = getComponent<T>()) {
            return own;
        }
        for (const auto& child : m_children) {
            if (T* found = child->getComponentInChildren<T>(lookup)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(Lookup lookup = Lookup::ActiveOnly) const
    {
        std::vector<T*> found;
        collectComponents<T>(found, lookup);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Deferred to the end of the frame, so a handler may destroy a node it is still using.
    void destroy();
    bool isDestroyPending() const { return m_destroyPending; }
    // Removes one component at the end of the frame.
    void destroyComponent(Component* component);

    // Delivers a named message to every receiver on this node and its active descendants.
    int broadcastMessage(std::string_view message, const std::any& argument = {});
    // Delivers a named message to the receivers on this node only.
    int sendMessage(std::string_view message, const std::any& argument = {});

    // Marks a root node to survive scene loads.
    void setSurvivesSceneLoad(bool survives) { m_survivesSceneLoad = survives; }
    bool survivesSceneLoad() const { return m_survivesSceneLoad; }

private:
    friend class SceneManager;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy(bool parentActive);
    std::unique_ptr<Node> detachChild(Node* child);
    void insertChild(std::unique_ptr<Node> child, int index);
    // Runs disable and destroy hooks of the whole subtree, then clears it.
    void tearDown();
    void markDestroyPending();
    void runTearDownHooks();
    void eraseComponent(Component* component);

    template <class T>
    void collectComponents(std::vector<T*>& found, Lookup lookup) const
    {
        if (lookup == Lookup::ActiveOnly && !m_activeInHierarchy) {
            return;
        }
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        for (const auto& child : m_children) {
            child->collectComponents<T>(found, lookup);
        }
    }

    Engine* m_engine;
    std::string m_name;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyPending = false;
    bool m_survivesSceneLoad = false;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    // Answers of getComponent by requested type (the component as that type, or null); emptied
    // whenever m_components changes.
    struct TypedLookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<TypedLookup> m_typedLookups;
    std::vector<std::unique_ptr<Component>> m_components;
    RectTransform m_transform;
};

} // namespace engine
