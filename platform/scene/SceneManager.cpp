// Scene registry, root nodes, deferred destroys and scene loads.
#include "platform/scene/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : m_engine(engine)
{
}

SceneManager::~SceneManager()
{
    // The destroy hooks run here and use the engine's routines and timers, which must still exist
    // at this point.
    destroyAll();
}

void SceneManager::registerScene(std::string name, Builder builder)
{
    // Registering a name again replaces its builder.
    m_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const
{
    return m_builders.find(name) != m_builders.end();
}

// Only records the request; endOfFrame makes the switch. Asking for A and then B in one frame
// loads B alone, and an unknown name leaves an earlier request in place.
bool SceneManager::loadScene(std::string name)
{
    if (!hasScene(name)) {
        log::error("scene: unknown scene \"" + name + "\"");
        return false;
    }
    m_pendingScene = std::move(name);
    return true;
}

Node* SceneManager::createRoot(std::string name)
{
    auto node = std::make_unique<Node>(m_engine, std::move(name));
    Node* raw = node.get();
    m_roots.push_back(std::move(node));
    return raw;
}

std::vector<Node*> SceneManager::roots() const
{
    std::vector<Node*> result;
    result.reserve(m_roots.size());
    for (const auto& root : m_roots) {
        result.push_back(root.get());
    }
    return result;
}

Node* SceneManager::findRoot(std::string_view name, bool includeInactive) const
{
    for (const auto& root : m_roots) {
        if (root->name() == name && !root->isDestroyPending() && (includeInactive || root->activeInHierarchy())) {
            return root.get();
        }
    }
    return nullptr;
}

// The first part names a root and the rest is looked up below it: "Hud/Panel/Ok" finds the root
// Hud, then "Panel/Ok" under it. Only the first matching root is searched.
Node* SceneManager::find(std::string_view path, bool includeInactive) const
{
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    Node* root = findRoot(first, includeInactive);
    if (root == nullptr || slash == std::string_view::npos) {
        return root;
    }
    return root->find(path.substr(slash + 1), includeInactive ? Lookup::IncludeInactive : Lookup::ActiveOnly);
}

void SceneManager::queueDestroy(Node* node)
{
    // The flag keeps a node from being queued twice. It also stops hooks from queueing a
    // descendant of a subtree in teardown, which would leave a pointer to a freed node in the
    // queue.
    if (node->m_destroyPending) {
        return;
    }
    // The node stays in the tree, with its components running, until runDestroys; path lookups
    // pass over it from now on.
    node->m_destroyPending = true;
    m_destroyQueue.push_back(node);
}

void SceneManager::queueComponentDestroy(Component* component)
{
    // Components carry no pending flag, so duplicates are found by searching the queue.
    if (std::find(m_componentQueue.begin(), m_componentQueue.end(), component) == m_componentQueue.end()) {
        m_componentQueue.push_back(component);
    }
}

void SceneManager::forgetComponent(Component* component)
{
    std::erase(m_componentQueue, component);
}

// Passes ownership to the caller, or null if the node is not a root. The node's active state is
// left alone.
std::unique_ptr<Node> SceneManager::detachRoot(Node* node)
{
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](const auto& root) { return root.get() == node; });
    if (it == m_roots.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    m_roots.erase(it);
    return owned;
}

void SceneManager::adoptRoot(std::unique_ptr<Node> node, int index)
{
    if (index < 0 || index > static_cast<int>(m_roots.size())) {
        m_roots.push_back(std::move(node));
    } else {
        m_roots.insert(m_roots.begin() + index, std::move(node));
    }
}

int SceneManager::rootIndex(const Node* node) const
{
    for (std::size_t index = 0; index < m_roots.size(); ++index) {
        if (m_roots[index].get() == node) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void SceneManager::runDestroys()
{
    while (!m_destroyQueue.empty()) {
        // Takes the batch out first, so nodes that hooks queue during teardown collect in the
        // emptied member and are handled by the next round.
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        // A node whose ancestor is also queued goes with that ancestor.
        const std::unordered_set<const Node*> queued(queue.begin(), queue.end());
        // Collected in full before any teardown, as the walk reads parents that teardown frees. If
        // A and its child B are both queued, only A is listed; B is torn down and freed with it.
        std::vector<Node*> tops;
        for (Node* node : queue) {
            bool ancestorQueued = false;
            for (Node* up = node->parent(); up != nullptr; up = up->parent()) {
                if (queued.count(up) != 0) {
                    ancestorQueued = true;
                    break;
                }
            }
            if (!ancestorQueued) {
                tops.push_back(node);
            }
        }
        for (Node* node : tops) {
            node->tearDown();
            if (node->parent() != nullptr) {
                // The returned owner is discarded, which frees the node and its subtree.
                node->parent()->detachChild(node);
            } else {
                detachRoot(node);
            }
        }
    }
}

void SceneManager::runComponentDestroys()
{
    while (!m_componentQueue.empty()) {
        // Takes the component queued last first. Removing it before its hooks run leaves the queue
        // free to grow meanwhile, and the loop picks up what they add.
        Component* component = m_componentQueue.back();
        m_componentQueue.pop_back();
        // Read beforehand, since eraseComponent frees the component.
        Node* owner = component->node();
        component->runDestroy();
        owner->eraseComponent(component);
    }
}

void SceneManager::endOfFrame()
{
    runComponentDestroys();
    runDestroys();
    // A scene whose builder asks for the next one at once (the update scene going on to the
    // lobby) gives way to it in the same frame; a bound keeps a builder that asks for itself from
    // holding the frame.
    for (int load = 0; load < kChainedLoadsPerFrame && !m_pendingScene.empty(); ++load) {
        // Emptied before the switch, so a name found here afterwards is a new request from the
        // builder or a hook. One beyond the bound waits for the next endOfFrame.
        std::string name = std::exchange(m_pendingScene, {});
        switchScene(name);
    }
}

void SceneManager::switchScene(const std::string& name)
{
    for (Node* root : roots()) {
        if (!root->survivesSceneLoad()) {
            queueDestroy(root);
        }
    }
    // The old roots are gone before the builder runs, so their onDestroy hooks come before the new
    // scene's awake hooks.
    runDestroys();
    // Set ahead of the builder, so the new name already holds while its components awake.
    m_activeScene = name;
    auto found = m_builders.find(name);
    if (found != m_builders.end()) {
        // Runs a copy, because the builder may register its own scene name again and so replace
        // the stored function while it executes.
        auto builder = found->second;
        builder(m_engine);
    }
    // What the builder's components destroyed while the scene was built (a second copy of a
    // one-per-run object) goes now, before any of it starts or updates.
    runComponentDestroys();
    runDestroys();
    // Comes last, so listeners find the tree built and the queued destroys carried out.
    sceneLoaded.emit(m_activeScene);
}

// Unlike switchScene, this takes the roots marked to survive scene loads as well.
void SceneManager::destroyAll()
{
    for (Node* root : roots()) {
        queueDestroy(root);
    }
    runDestroys();
    // Drops the roots that hooks created during the teardown, which were not in the list queued
    // above.
    m_roots.clear();
}

} // namespace engine
