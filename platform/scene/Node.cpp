// The scene tree's nodes.
#include "platform/scene/Node.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Node::Node(Engine& engine, std::string name)
    : m_engine(&engine)
    , m_name(std::move(name))
{
}

Node::~Node() = default;

void Node::setActive(bool active)
{
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    bool parentActive = m_parent == nullptr || m_parent->m_activeInHierarchy;
    refreshActiveInHierarchy(parentActive);
}

// Recomputes the effective state and passes it down. It stops at a node whose state does not
// change, since the nodes below depend on nothing else from above. Switching a parent off and on
// therefore leaves a child alone whose own flag is off.
void Node::refreshActiveInHierarchy(bool parentActive)
{
    bool nowActive = parentActive && m_activeSelf && !m_destroyPending;
    if (nowActive == m_activeInHierarchy) {
        return;
    }
    // Stored before the hooks run, because enterActive and isActiveAndEnabled read it.
    m_activeInHierarchy = nowActive;
    // Hooks may add components or children; walk by index over what is there.
    for (std::size_t index = 0; index < m_components.size(); ++index) {
        Component* component = m_components[index].get();
        if (nowActive) {
            component->enterActive();
        } else {
            component->leaveActive();
            // Needed besides leaveActive, which does nothing for a disabled component that may
            // still have routines running. Delayed calls are not touched and go on while the node
            // is inactive.
            component->stopAllRoutines();
        }
    }
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        m_children[index]->refreshActiveInHierarchy(nowActive);
    }
}

Node* Node::child(std::size_t index) const
{
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

std::vector<Node*> Node::children() const
{
    std::vector<Node*> result;
    result.reserve(m_children.size());
    for (const auto& child : m_children) {
        result.push_back(child.get());
    }
    return result;
}

Node* Node::createChild(std::string name)
{
    auto node = std::make_unique<Node>(*m_engine, std::move(name));
    Node* raw = node.get();
    insertChild(std::move(node), -1);
    return raw;
}

// Takes ownership. With three children, index 3 inserts at the end, and -1 or 4 append as well.
void Node::insertChild(std::unique_ptr<Node> child, int index)
{
    child->m_parent = this;
    Node* raw = child.get();
    if (index < 0 || index > static_cast<int>(m_children.size())) {
        m_children.push_back(std::move(child));
    } else {
        m_children.insert(m_children.begin() + index, std::move(child));
    }
    // Runs hooks only if the new parent changes the child's effective state, so a move between two
    // active parents disables and enables nothing.
    raw->refreshActiveInHierarchy(m_activeInHierarchy);
}

// Hands ownership to the caller, or null if the node is not a child here. Dropping the result
// frees the subtree without running its destroy hooks, so tearDown has to come first. The active
// state stays as it was until the node is inserted again.
std::unique_ptr<Node> Node::detachChild(Node* child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& entry) { return entry.get() == child; });
    if (it == m_children.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    return owned;
}

void Node::setParent(Node* parent, int index)
{
    if (parent == m_parent && index < 0) {
        return;
    }
    // Starts at the new parent itself, so moving a node under itself is refused too.
    for (Node* up = parent; up != nullptr; up = up->m_parent) {
        if (up == this) {
            return; // a node cannot move under its own descendant
        }
    }
    // The node leaves its old list before the index is applied. Among A, B, C, moving A to index 2
    // of the same parent first leaves B, C and then gives B, C, A.
    std::unique_ptr<Node> self = m_parent != nullptr ? m_parent->detachChild(this) : m_engine->scenes().detachRoot(this);
    if (!self) {
        return;
    }
    if (parent != nullptr) {
        parent->insertChild(std::move(self), index);
    } else {
        m_engine->scenes().adoptRoot(std::move(self), index);
        // Done here because adoptRoot only places the node in the list.
        refreshActiveInHierarchy(true);
    }
}

int Node::siblingIndex() const
{
    if (m_parent == nullptr) {
        return m_engine->scenes().rootIndex(this);
    }
    for (std::size_t index = 0; index < m_parent->m_children.size(); ++index) {
        if (m_parent->m_children[index].get() == this) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void Node::setSiblingIndex(int index)
{
    if (m_parent == nullptr) {
        auto self = m_engine->scenes().detachRoot(this);
        if (self) {
            // adoptRoot appends on a negative index, so it is raised to 0 to mean the first place,
            // as it does for children.
            m_engine->scenes().adoptRoot(std::move(self), std::max(0, index));
        }
        return;
    }
    auto& siblings = m_parent->m_children;
    int current = siblingIndex();
    if (current < 0) {
        return;
    }
    // The target is the final position, counted after removal: in A, B, C, D, moving A to 2 gives
    // B, C, A, D. The upper bound, size - 1, is exactly the end of the shortened list, so the
    // insert below stays in range.
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::setAsLastSibling()
{
    int count = m_parent != nullptr ? static_cast<int>(m_parent->m_children.size())
                                    : static_cast<int>(m_engine->scenes().roots().size());
    setSiblingIndex(count - 1);
}

// Walks one level per path part and takes the first matching child without going back. If two
// children are named Panel and only the second holds Ok, "Panel/Ok" finds nothing. With ActiveOnly
// each node on the way must be active, but this starting node is not tested.
Node* Node::find(std::string_view path, Lookup lookup) const
{
    const Node* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty parts, so "/Panel//Ok" finds the same node as "Panel/Ok".
        if (part.empty()) {
            continue;
        }
        const Node* next = nullptr;
        for (const auto& child : current->m_children) {
            if (child->m_name == part && !child->m_destroyPending
                && (lookup == Lookup::IncludeInactive || child->m_activeInHierarchy)) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Node*>(current);
}

// A child's own name is compared first, then its whole subtree, then the next sibling. A skipped
// child hides everything below it.
Node* Node::findDescendant(std::string_view name, Lookup lookup) const
{
    for (const auto& child : m_children) {
        if (child->m_destroyPending || (lookup == Lookup::ActiveOnly && !child->m_activeInHierarchy)) {
            continue;
        }
        if (child->m_name == name) {
            return child.get();
        }
        if (Node* found = child->findDescendant(name, lookup)) {
            return found;
        }
    }
    return nullptr;
}

std::string Node::path() const
{
    // Begins with the root's name, the form SceneManager::find takes, while Node::find expects a
    // path relative to the node.
    return m_parent != nullptr ? m_parent->path() + "/" + m_name : m_name;
}

namespace {

// The point of a child's space in the space of the node whose transform this is.
Vec2 toParentSpace(const RectTransform& transform, Vec2 point)
{
    float radians = transform.rotation * std::numbers::pi_v<float> / 180.0F;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // Scale comes first, then rotation, then the offset. With scale 2, rotation 90 and position
    // (5, 5), the point (10, 0) becomes (20, 0), then about (0, 20), then (5, 25).
    Vec2 scaled{point.x * transform.scale.x, point.y * transform.scale.y};
    return Vec2{scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine} + transform.localPosition;
}

} // namespace

Vec2 Node::worldPosition() const
{
    // The local position is already in the parent's space, so the walk starts at the parent. It
    // takes in the root's own transform.
    Vec2 position = m_transform.localPosition;
    for (const Node* up = m_parent; up != nullptr; up = up->m_parent) {
        position = toParentSpace(up->m_transform, position);
    }
    return position;
}

Vec2 Node::pointToRoot(Vec2 pointInNode) const
{
    Vec2 position = pointInNode;
    // Starts at this node, unlike worldPosition, because the point lies in its own space. The
    // point (0, 0) gives the same result as worldPosition.
    for (const Node* up = this; up != nullptr; up = up->m_parent) {
        position = toParentSpace(up->m_transform, position);
    }
    return position;
}

void Node::attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // Set before registration and hooks, as the component reaches the engine through its node.
    raw->m_node = this;
    m_components.push_back(std::move(component));
    // A remembered null for this type would otherwise hide the new component from getComponent.
    m_typedLookups.clear();
    m_engine->registerComponent(raw);
    // On an active node awake and onEnable run before addComponent returns. On an inactive one
    // awake waits for the first activation.
    if (m_activeInHierarchy) {
        raw->enterActive();
    }
}

void Node::destroy()
{
    m_engine->scenes().queueDestroy(this);
}

void Node::destroyComponent(Component* component)
{
    if (component != nullptr && component->node() == this) {
        m_engine->scenes().queueComponentDestroy(component);
    }
}

// Frees the component, so its runDestroy must have run before. The remembered lookups are emptied
// because they may point to it.
void Node::eraseComponent(Component* component)
{
    std::erase_if(m_components, [&](const auto& entry) { return entry.get() == component; });
    m_typedLookups.clear();
}

void Node::tearDown()
{
    // The whole subtree is marked first, so a hook that destroys a descendant queues nothing.
    markDestroyPending();
    runTearDownHooks();
}

void Node::markDestroyPending()
{
    m_destroyPending = true;
    for (const auto& child : m_children) {
        child->markDestroyPending();
    }
}

// Runs a node's own components before its children's and frees nothing; SceneManager drops the
// subtree afterwards.
void Node::runTearDownHooks()
{
    bool wasActive = m_activeInHierarchy;
    // Cleared before the hooks, so a component here cannot start a routine from onDisable.
    m_activeInHierarchy = false;
    for (std::size_t index = 0; index < m_components.size(); ++index) {
        Component* component = m_components[index].get();
        if (wasActive) {
            component->leaveActive();
        }
        component->runDestroy();
    }
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        m_children[index]->runTearDownHooks();
    }
}

int Node::broadcastMessage(std::string_view message, const std::any& argument)
{
    if (!m_activeInHierarchy) {
        return 0;
    }
    int delivered = sendMessage(message, argument);
    // Iterates over a copied list, since a handler may add or move children. A child added to this
    // node by one of these handlers is not reached in this pass, though one added during the
    // sendMessage above is.
    for (Node* child : children()) {
        delivered += child->broadcastMessage(message, argument);
    }
    return delivered;
}

// Does not look at the active state, so a direct call reaches an inactive node and its disabled
// components too.
int Node::sendMessage(std::string_view message, const std::any& argument)
{
    int delivered = 0;
    for (std::size_t index = 0; index < m_components.size(); ++index) {
        Component* component = m_components[index].get();
        if (!component->isDestroyed() && component->receiveMessage(message, argument)) {
            ++delivered;
        }
    }
    return delivered;
}

} // namespace engine
