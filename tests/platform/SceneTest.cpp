// Nodes, component lifecycle, deferred destroy, scene loads and broadcast messages.
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <any>
#include <string>
#include <vector>

namespace {

using engine::Lookup;
using engine::Node;
using testsupport::EngineFixture;

// Drives a scene graph through hand-stepped frames and checks which component hooks run, in which
// order and when. Recorder components write "label:hook" lines through g_journal, and the
// SceneTest fixture points that at its own journal for the length of one test. A typical test
// builds nodes under the fixture's root, changes or destroys them, calls runner.frame() and then
// reads the journal or looks nodes up again. Destruction and scene loads are requested first and
// carried out within a frame, so the checks before and after runner.frame() differ on purpose.
std::vector<std::string>* g_journal = nullptr;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label = "c")
        : m_label(std::move(label))
    {
        // The tests compare update counts, so every recorder asks for updates from its
        // construction on.
        setWantsUpdate(true);
    }
    // Updates are counted here and not journaled, so journal.back() still names the last lifecycle
    // hook however many frames have run.
    int updates = 0;

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(double) override { ++updates; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const std::string& what)
    {
        // Outside a test's lifetime the pointer is null and the hook goes unrecorded, which lets
        // recorders outlive the journal.
        if (g_journal != nullptr) {
            g_journal->push_back(m_label + ":" + what);
        }
    }
    std::string m_label;
};

// A controller that keeps itself in its class's static field, and notes in its destroy hook
// whether the field still held it there.
class Keeper : public engine::Component {
public:
    static Keeper* keeper;
    static bool heldInDestroy;

protected:
    // Registers the static field itself, not its current value: the field is filled here and
    // cleared again after the destroy hook.
    void awake() override { keepInstanceIn(keeper); }
    // Each dying Keeper overwrites the flag, so it tells only about the last one destroyed.
    void onDestroy() override { heldInDestroy = keeper == this; }
};
Keeper* Keeper::keeper = nullptr;
bool Keeper::heldInDestroy = false;

class SceneTest : public EngineFixture {
protected:
    SceneTest() { g_journal = &journal; }
    // This body runs before the journal member and the base fixture are torn down. Hooks that fire
    // while the fixture ends its engine then find null instead of a dead vector.
    ~SceneTest() override { g_journal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(SceneTest, LifecycleRunsInOrder)
{
    auto* recorder = root->addComponent<Recorder>();
    // Awake and enable run inside addComponent, without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable"}));
    runner.frame();
    // Start waits for the first frame and is followed by one update in that same frame.
    EXPECT_EQ(journal.back(), "c:start");
    EXPECT_EQ(recorder->updates, 1);
    root->setActive(false);
    runner.frame();
    EXPECT_EQ(recorder->updates, 1);
    root->destroy();
    // The node was already inactive, so destroy() adds no line of its own yet; the destroy hook
    // follows in the next frame.
    EXPECT_EQ(journal.back(), "c:disable");
    runner.frame();
    EXPECT_EQ(journal.back(), "c:destroy");
}

TEST_F(SceneTest, AKeptInstanceIsClearedWithItsComponentUnlessANewerOneTookTheField)
{
    Node* first = root->createChild("First");
    first->addComponent<Keeper>();
    EXPECT_EQ(Keeper::keeper, first->getComponent<Keeper>());
    Node* second = root->createChild("Second");
    auto* newer = second->addComponent<Keeper>();
    EXPECT_EQ(Keeper::keeper, newer);
    first->destroy();
    runner.frame();
    // The field points at the newer component by now, so the end of the older one must leave it
    // alone.
    EXPECT_EQ(Keeper::keeper, newer);
    second->destroy();
    runner.frame();
    // The destroy hook still finds it; the field is cleared after.
    EXPECT_TRUE(Keeper::heldInDestroy);
    EXPECT_EQ(Keeper::keeper, nullptr);
    // On an inactive node the field is set when the component awakes.
    Node* hidden = root->createChild("Hidden");
    hidden->setActive(false);
    hidden->addComponent<Keeper>();
    EXPECT_EQ(Keeper::keeper, nullptr);
    hidden->setActive(true);
    EXPECT_EQ(Keeper::keeper, hidden->getComponent<Keeper>());
    hidden->destroy();
    runner.frame();
    EXPECT_EQ(Keeper::keeper, nullptr);
}

TEST_F(SceneTest, ComponentOnInactiveNodeAwakesWhenActivated)
{
    Node* hidden = root->createChild("Hidden");
    hidden->setActive(false);
    hidden->addComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    hidden->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable"}));
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrame)
{
    Node* child = root->createChild("Child");
    child->addComponent<Recorder>();
    child->destroy();
    // Still there (but no longer found) until the frame ends.
    EXPECT_EQ(root->childCount(), 1U);
    // Even the lookup that includes inactive nodes skips a node marked for destruction, while
    // childCount() above still counts it.
    EXPECT_EQ(root->find("Child", Lookup::IncludeInactive), nullptr);
    runner.frame();
    EXPECT_EQ(root->childCount(), 0U);
    EXPECT_EQ(journal.back(), "c:destroy");
}

TEST_F(SceneTest, DestroyInsideAHookOfADyingParentIsSafe)
{
    class KillsChild : public engine::Component {
    protected:
        void onDestroy() override
        {
            // The guard is needed because find gives null once the child has itself been marked
            // for destruction. When the child is found, this asks for a destroy in the middle of
            // its parent's own destruction.
            if (Node* child = node()->find("Child", Lookup::IncludeInactive)) {
                child->destroy();
            }
        }
    };
    root->addComponent<KillsChild>();
    root->createChild("Child")->addComponent<Recorder>();
    root->destroy();
    runner.frame();
    EXPECT_TRUE(engine.scenes().roots().empty());
    // Only the child carries a Recorder, so this line proves that its destroy hook ran although
    // two sides were ending it.
    EXPECT_EQ(journal.back(), "c:destroy");
}

TEST_F(SceneTest, LookupByPathAndIncludingInactive)
{
    Node* panel = root->createChild("Panel");
    Node* ok = panel->createChild("Buttons")->createChild("Ok");
    // Switching off the panel hides everything below it from a plain find, but leaves the own flag
    // of each descendant as it was. That is why Ok ends up with activeSelf() true and
    // activeInHierarchy() false.
    panel->setActive(false);
    EXPECT_EQ(root->find("Panel/Buttons/Ok"), nullptr);
    EXPECT_EQ(root->find("Panel/Buttons/Ok", Lookup::IncludeInactive), ok);
    EXPECT_EQ(root->findDescendant("Ok", Lookup::IncludeInactive), ok);
    // A path given to the scene manager starts with the root's name, whereas a path given to a
    // node starts at its children.
    EXPECT_EQ(engine.scenes().find("Root/Panel/Buttons/Ok", true), ok);
    EXPECT_EQ(ok->path(), "Root/Panel/Buttons/Ok");
    EXPECT_FALSE(ok->activeInHierarchy());
    EXPECT_TRUE(ok->activeSelf());
}

TEST_F(SceneTest, SiblingOrderAndReparenting)
{
    Node* a = root->createChild("A");
    Node* b = root->createChild("B");
    Node* c = root->createChild("C");
    // The order goes from A, B, C to C, A, B, which puts A at index 1; moving A last then gives C,
    // B, A.
    c->setAsFirstSibling();
    EXPECT_EQ(root->child(0), c);
    EXPECT_EQ(a->siblingIndex(), 1);
    a->setAsLastSibling();
    EXPECT_EQ(root->child(2), a);
    b->setParent(a);
    EXPECT_EQ(b->parent(), a);
    // B has left the root's list for A's, so C and A remain.
    EXPECT_EQ(root->childCount(), 2U);
    // A node never moves under its own descendant.
    a->setParent(b);
    EXPECT_EQ(a->parent(), root);
}

TEST_F(SceneTest, SceneLoadKeepsSurvivorsAndRunsTheBuilder)
{
    Node* keeper = engine.scenes().createRoot("Keeper");
    keeper->setSurvivesSceneLoad(true);
    keeper->addComponent<Recorder>("keeper");
    root->addComponent<Recorder>("old");
    engine.scenes().registerScene("GameScene", [](engine::Engine& owner) {
        owner.scenes().createRoot("Table")->addComponent<Recorder>("new");
    });
    std::string loaded;
    engine.scenes().sceneLoaded.connect([&](const std::string& name) { loaded = name; });
    EXPECT_TRUE(engine.scenes().loadScene("GameScene"));
    // An unknown name is refused at once and does not displace the GameScene request made just
    // before it.
    EXPECT_FALSE(engine.scenes().loadScene("NoSuchScene"));
    EXPECT_EQ(engine.scenes().activeSceneName(), "");
    // loadScene only queues the request; the old root is destroyed, the builder runs and
    // sceneLoaded fires within this frame.
    runner.frame();
    EXPECT_EQ(loaded, "GameScene");
    EXPECT_EQ(engine.scenes().activeSceneName(), "GameScene");
    EXPECT_NE(engine.scenes().findRoot("Keeper"), nullptr);
    EXPECT_NE(engine.scenes().findRoot("Table"), nullptr);
    EXPECT_EQ(engine.scenes().findRoot("Root"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "old:destroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "keeper:destroy"), journal.end());
}

TEST_F(SceneTest, ALoadAskedByABuilderHappensInTheSameFrameWithinItsBound)
{
    // The launch scene goes straight on to the lobby, as the update scene does.
    std::vector<std::string> loaded;
    engine.scenes().sceneLoaded.connect([&](const std::string& name) { loaded.push_back(name); });
    engine.scenes().registerScene("Launch", [](engine::Engine& owner) { owner.scenes().loadScene("Lobby"); });
    engine.scenes().registerScene("Lobby", [](engine::Engine& owner) { owner.scenes().createRoot("LobbyRoot"); });
    engine.scenes().loadScene("Launch");
    runner.frame();
    // A load requested by a builder is picked up in the same frame, and each scene is announced in
    // turn. Both count towards the frame's bound, so kChainedLoadsPerFrame has to be at least 2
    // for this to hold.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Launch", "Lobby"}));
    EXPECT_NE(engine.scenes().findRoot("LobbyRoot"), nullptr);

    // A builder that asks for itself does not hold the frame: the rest waits for the next one.
    loaded.clear();
    engine.scenes().registerScene("Loop", [](engine::Engine& owner) { owner.scenes().loadScene("Loop"); });
    engine.scenes().loadScene("Loop");
    runner.frame();
    EXPECT_EQ(loaded.size(), static_cast<std::size_t>(engine::SceneManager::kChainedLoadsPerFrame));
    runner.frame();
    // The request left over from the first frame starts the next chain, so a second full batch of
    // loads is added.
    EXPECT_EQ(loaded.size(), static_cast<std::size_t>(2 * engine::SceneManager::kChainedLoadsPerFrame));
}

TEST_F(SceneTest, BroadcastReachesActiveDescendantsOnly)
{
    class Receiver : public engine::Component {
    public:
        int received = 0;
        std::string argument;

    protected:
        void awake() override
        {
            onMessage("ConnectedServer", [this](const std::any& value) {
                ++received;
                // A message sent without an argument arrives as an empty any, on which any_cast
                // would throw.
                if (value.has_value()) {
                    argument = std::any_cast<std::string>(value);
                }
            });
        }
    };
    auto* top = root->addComponent<Receiver>();
    auto* deep = root->createChild("A")->createChild("B")->addComponent<Receiver>();
    Node* hidden = root->createChild("Hidden");
    auto* inactive = hidden->addComponent<Receiver>();
    // Switched off only after its receiver woke and registered, so the zero below comes from
    // inactivity and not from a missing registration.
    hidden->setActive(false);
    root->addComponent<Recorder>(); // registered no receiver

    // The argument is wrapped in std::string because the receiver casts to exactly that type; a
    // bare literal would be held as a char pointer and make the cast throw. The result counts the
    // receivers called, here top and deep.
    EXPECT_EQ(root->broadcastMessage("ConnectedServer", std::string("ok")), 2);
    EXPECT_EQ(top->received, 1);
    EXPECT_EQ(deep->received, 1);
    EXPECT_EQ(deep->argument, "ok");
    EXPECT_EQ(inactive->received, 0);
    EXPECT_EQ(root->broadcastMessage("Unknown"), 0);
    // sendMessage asks the node alone: A has no receiver, and the one on B below it is not
    // reached.
    EXPECT_EQ(root->find("A")->sendMessage("ConnectedServer"), 0);
}

TEST_F(SceneTest, WeakRefReadsNullAfterDestroy)
{
    auto* recorder = root->addComponent<Recorder>();
    auto weak = recorder->weakRef(recorder);
    EXPECT_EQ(weak.get(), recorder);
    root->destroy();
    runner.frame();
    // The raw pointer must not be used after this frame; the weak reference is the one that can
    // still be asked.
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(SceneTest, TypedChildLookupReturnsNullWhenMissing)
{
    auto* recorder = root->addComponent<Recorder>();
    root->createChild("Panel")->addComponent<Recorder>("panel");
    EXPECT_NE(recorder->child<Recorder>("Panel"), nullptr);
    // The calling component's own node has a Recorder, yet a missing child gives null and not that
    // one.
    EXPECT_EQ(recorder->child<Recorder>("Missing"), nullptr);
}

class LabelledRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

TEST_F(SceneTest, ComponentLookupsFollowComponentsAddedAndRemovedAfterThem)
{
    Node* node = root->createChild("Table");
    // Asked before anything is there, so a remembered miss would show up in the lookups that
    // follow.
    EXPECT_EQ(node->getComponent<Recorder>(), nullptr);
    auto* derived = node->addComponent<LabelledRecorder>("derived");
    // An answer given before a component came is not kept once it is there.
    EXPECT_EQ(node->getComponent<Recorder>(), derived);
    EXPECT_EQ(node->getComponent<LabelledRecorder>(), derived);
    auto* plain = node->addComponent<Recorder>("plain");
    // Both components match the base type, and the one added first wins.
    EXPECT_EQ(node->getComponent<Recorder>(), derived);
    const Node* reader = node;
    EXPECT_EQ(reader->getComponent<const Recorder>(), derived);

    node->destroyComponent(derived);
    runner.frame();
    // Once the derived component is gone, the base lookup moves on to the next match.
    EXPECT_EQ(node->getComponent<Recorder>(), plain);
    EXPECT_EQ(node->getComponent<LabelledRecorder>(), nullptr);
}

TEST_F(SceneTest, WorldPositionAppliesParentTransforms)
{
    Node* child = root->createChild("Child");
    root->transform().localPosition = {10, 0};
    root->transform().scale = {2, 2};
    root->transform().rotation = 90;
    child->transform().localPosition = {1, 0};
    // The child's (1, 0) is scaled by the parent to (2, 0), turned by 90 degrees to (0, 2) and
    // shifted by (10, 0), giving (10, 2).
    auto position = child->worldPosition();
    EXPECT_NEAR(position.x, 10, 1e-4);
    EXPECT_NEAR(position.y, 2, 1e-4);

    // A point of the child's own space takes the child's scale too.
    child->transform().scale = {0.5F, 0.5F};
    // The child's scale turns (-4, -2) into (-2, -1), and its position makes that (-1, -1). The
    // parent then scales to (-2, -2), rotates to (2, -2) and shifts to (12, -2).
    engine::Vec2 corner = child->pointToRoot({-4, -2});
    EXPECT_NEAR(corner.x, 10 + 2, 1e-4);
    EXPECT_NEAR(corner.y, -2, 1e-4);
    EXPECT_NEAR(child->pointToRoot({}).x, position.x, 1e-4);
}

// Destroys its own node as soon as it wakes, as a second copy of a one-per-run object does.
class SelfRemover : public engine::Component {
protected:
    // This runs inside addComponent, while the builder still holds the node. Deferred destruction
    // keeps that pointer usable for the lines that follow.
    void awake() override { node()->destroy(); }
};

TEST_F(SceneTest, ANodeDestroyedWhileItsSceneIsBuiltIsGoneBeforeAnythingOfItStarts)
{
    // Filled when the builder runs during the frame, not when the scene is registered, so it stays
    // null until then.
    Recorder* staying = nullptr;
    engine.scenes().registerScene("Built", [&staying](engine::Engine& owner) {
        Node* copy = owner.scenes().createRoot("Copy");
        copy->addComponent<SelfRemover>();
        copy->addComponent<Recorder>("copy");
        copy->createChild("Part")->addComponent<Recorder>("part");
        staying = owner.scenes().createRoot("Kept")->addComponent<Recorder>("kept");
    });
    engine.scenes().loadScene("Built");
    runner.frame();
    // The load ran at the end of that frame; the copy is gone before the next one.
    EXPECT_EQ(engine.scenes().findRoot("Copy"), nullptr);
    // Parts added after the destroy request still awake and enable, but the journal has no start
    // for them. The copy's own components end before those of its child, and each gets disable
    // before destroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"copy:awake", "copy:enable", "part:awake", "part:enable",
                           "kept:awake", "kept:enable", "copy:disable", "copy:destroy", "part:disable",
                           "part:destroy"}));
    journal.clear();
    runner.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"kept:start"}));
    EXPECT_EQ(staying->updates, 1);
}

} // namespace
