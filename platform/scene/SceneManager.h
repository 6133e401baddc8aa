// Scenes by name with builders; loads take effect at the end of the frame.
#pragma once

#include "platform/signal/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Node;
class Component;

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    bool hasScene(std::string_view name) const;
    // Asks for a scene load at the end of this frame; an unknown name is refused and logged.
    bool loadScene(std::string name);
    bool isLoadPending() const { return !m_pendingScene.empty(); }
    const std::string& activeSceneName() const { return m_activeScene; }
    Signal<const std::string&> sceneLoaded;

    // A new root node of the active scene.
    Node* createRoot(std::string name);
    std::vector<Node*> roots() const;
    Node* findRoot(std::string_view name, bool includeInactive = true) const;
    // Finds by path from the roots ("Canvas/Popup/Ok").
    Node* find(std::string_view path, bool includeInactive = false) const;

    // End of frame: deferred destroys, then a pending scene load.
    void endOfFrame();
    // Destroys every node, survivors too (engine shutdown).
    void destroyAll();

    // Used by Node.
    void queueDestroy(Node* node);
    void queueComponentDestroy(Component* component);
    void forgetComponent(Component* component);
    std::unique_ptr<Node> detachRoot(Node* node);
    void adoptRoot(std::unique_ptr<Node> node, int index);
    int rootIndex(const Node* node) const;

private:
    void runComponentDestroys();
    void runDestroys();
    void switchScene(const std::string& name);

    Engine& m_engine;
    std::map<std::string, Builder, std::less<>> m_builders;
    std::vector<std::unique_ptr<Node>> m_roots;
    std::vector<Node*> m_destroyQueue;
    std::vector<Component*> m_componentQueue;
    std::string m_activeScene;
    std::string m_pendingScene;
};

} // namespace engine
