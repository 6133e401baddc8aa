// The event system: queued delivery in the input stage, queued taps, the back key and swipes.
#include "platform/engine/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/EngineFixture.h"

#include <optional>
#include <vector>

namespace engine {
namespace {

// Records, in its update, what the event system reports for the frame.
class FrameProbe : public Component {
public:
    // Asks for updates, on which the probe depends to record one entry per frame in each list.
    FrameProbe() { setWantsUpdate(true); }
    std::vector<bool> backSeen;
    std::vector<bool> touchSeen;

protected:
    void update(double) override
    {
        // The fixture has already fetched the event system through events() in its constructor,
        // and findEvents() returns that same object.
        EventSystem* events = engine().services().findEvents();
        backSeen.push_back(events->backPressedThisFrame());
        touchSeen.push_back(events->touchBeganThisFrame());
    }
};

// Gives each test the engine's event system and one subscription that collects the reported swipes
// in order. The list grows until a test clears it.
class UiEventSystemTest : public testsupport::EngineFixture {
protected:
    UiEventSystemTest()
        : events(engine.services().events())
    {
        events.onSwipe.connect([this](SwipeDirection direction) { swipes.push_back(direction); });
    }

    // A touch from `from` to `to`, released exactly `seconds` of engine time after the press.
    void swipe(Vec2 from, Vec2 to, double seconds)
    {
        // Touch calls only queue input, so the first frame delivers the press and the second the
        // release. That second frame is `seconds` long, which makes the measured duration exact
        // and lets a test sit right on the time limit.
        events.touchBegan(from);
        runner.frame();
        events.touchEnded(to);
        engine.frame(Time::toMicros(seconds));
    }

    EventSystem& events;
    std::vector<SwipeDirection> swipes;
};

TEST_F(UiEventSystemTest, ATouchKeepsWhereItBeganAndWhetherOnAnInterfaceElement)
{
    // The second argument marks the touch as being on an interface element; the later press at {1,
    // 2} leaves it out and reads as false.
    events.touchBegan({10, 20}, true);
    // Press and move arrive in the same frame in the order queued, so the start stays at {10, 20}
    // while the current position becomes {30, 40}.
    events.touchMoved({30, 40});
    runner.frame();
    EXPECT_TRUE(events.isTouchOverInterface());
    EXPECT_EQ(events.touchStartPosition(), (Vec2{10, 20}));
    EXPECT_EQ(events.touchPosition(), (Vec2{30, 40}));
    // A release and a new press share one frame here. Both flags are then set, and the start
    // position and interface state belong to the newer press.
    events.touchEnded({50, 60});
    events.touchBegan({1, 2});
    runner.frame();
    EXPECT_TRUE(events.touchBeganThisFrame());
    EXPECT_TRUE(events.touchEndedThisFrame());
    EXPECT_FALSE(events.isTouchOverInterface());
    EXPECT_EQ(events.touchStartPosition(), (Vec2{1, 2}));
}

TEST_F(UiEventSystemTest, QueuedInputArrivesInTheNextInputStage)
{
    auto* probe = root->addComponent<FrameProbe>();
    // One frame without input gives the probe its leading false entry.
    runner.frame();
    std::vector<Vec2> began;
    int backs = 0;
    events.onTouchBegan.connect([&](Vec2 position) { began.push_back(position); });
    events.onBack.connect([&] { ++backs; });

    events.touchBegan({3, 4});
    events.pressBack();
    EXPECT_TRUE(began.empty());
    EXPECT_EQ(backs, 0);
    // The first of these frames delivers the input and the second shows that the flags have been
    // cleared without a second delivery.
    runner.frame();
    runner.frame();
    EXPECT_EQ(began, (std::vector<Vec2>{{3, 4}}));
    EXPECT_EQ(backs, 1);
    // No release was sent, so the touch is still held although its began flag lasted one frame.
    EXPECT_TRUE(events.isTouching());
    // Components updating in the delivery frame see the flags, and only in that frame.
    EXPECT_EQ(probe->backSeen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(probe->touchSeen, (std::vector<bool>{false, true, false}));
}

// Covers three lifetimes: a node that survives, one destroyed between queueing and the next frame,
// and one destroyed during the frame in which its tap is queued.
TEST_F(UiEventSystemTest, QueuedTapReachesItsNodeOnlyWhileTheNodeExists)
{
    Node* kept = root->createChild("Kept");
    Node* pending = root->createChild("Pending");
    Node* gone = root->createChild("Gone");
    int keptClicks = 0;
    int otherClicks = 0;
    kept->addComponent<Button>()->onClick.connect([&] { ++keptClicks; });
    pending->addComponent<Button>()->onClick.connect([&] { ++otherClicks; });
    gone->addComponent<Button>()->onClick.connect([&] { ++otherClicks; });
    // The tap is queued on a child without a button of its own, so the click must also find its
    // way up to the parent's button.
    Node* keptLabel = kept->createChild("Label");

    // Queued after this frame's input: the node is destroyed at the end of the frame, before
    // the tap is delivered.
    uint64_t hook = engine.addStageHook(FrameStage::Animation, [&](double) {
        events.queuePress(gone);
        gone->destroy();
    });
    events.queuePress(keptLabel);
    events.queuePress(pending);
    pending->destroy();
    EXPECT_EQ(keptClicks, 0);
    runner.frame();
    // The hook uses `gone`, which no longer exists after the first frame, so it must be removed
    // before another frame runs.
    engine.removeStageHook(hook);
    // This frame would deliver the tap queued in the Animation stage; its node is gone, so no
    // click follows.
    runner.frame();
    EXPECT_EQ(keptClicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(UiEventSystemTest, SwipeNeedsDistanceAMainAxisAndTime)
{
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 to;
        double seconds;
        std::optional<SwipeDirection> expected;
    };
    const Case cases[] = {
        {"right", {100, 100}, {141, 100}, 0.2, SwipeDirection::Right},
        {"exactly the threshold", {100, 100}, {140, 100}, 0.2, std::nullopt},
        {"left, slightly slanted", {100, 100}, {59, 120}, 0.2, SwipeDirection::Left},
        {"up", {100, 100}, {100, 141}, 0.2, SwipeDirection::Up},
        {"down", {100, 100}, {105, 40}, 0.2, SwipeDirection::Down},
        {"diagonal", {100, 100}, {150, 150}, 0.2, std::nullopt},
        {"short on both axes", {100, 100}, {130, 135}, 0.2, std::nullopt},
        {"exactly the time limit", {0, 0}, {200, 0}, 1.0, SwipeDirection::Right},
        {"just past the time limit", {0, 0}, {200, 0}, 1.000001, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The subscription outlives each row, so an earlier swipe would otherwise count for this
        // one.
        swipes.clear();
        swipe(row.from, row.to, row.seconds);
        if (row.expected) {
            EXPECT_EQ(swipes, (std::vector<SwipeDirection>{*row.expected}));
        } else {
            EXPECT_TRUE(swipes.empty());
        }
    }
}

TEST_F(UiEventSystemTest, SwipeSettingsAndTheLastSwipe)
{
    // A distance of 90 passes the default threshold of 40, so it is the new setting that refuses
    // it.
    events.setSwipeThreshold(100);
    swipe({0, 0}, {90, 0}, 0.1);
    EXPECT_TRUE(swipes.empty());

    // Zero lifts the time limit, which is why a swipe lasting 30 seconds still counts.
    events.setSwipeMaxDuration(0);
    swipe({10, 20}, {10, -200}, 30);
    ASSERT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::Down}));
    ASSERT_TRUE(events.lastSwipe().has_value());
    EXPECT_EQ(events.lastSwipe()->start, (Vec2{10, 20}));
    EXPECT_EQ(events.lastSwipe()->end, (Vec2{10, -200}));
    EXPECT_DOUBLE_EQ(events.lastSwipe()->duration, 30);

    // A release without its press reports the release but no swipe; moves are passed on.
    std::vector<Vec2> ended;
    events.onTouchEnded.connect([&](Vec2 position) { ended.push_back(position); });
    // This point lies 490 to the right of the last start, beyond the threshold and with no time
    // limit, so a start left over from the finished touch would show up as a second swipe.
    events.touchEnded({500, 0});
    runner.frame();
    EXPECT_EQ(ended.size(), 1U);
    EXPECT_EQ(swipes.size(), 1U);
}

TEST_F(UiEventSystemTest, OneEventSystemPerEngineSurvivingSceneLoads)
{
    engine.scenes().registerScene("Next", [](Engine&) {});
    engine.scenes().loadScene("Next");
    runner.frame();
    // Compares addresses, since the reference held by the fixture must stay valid across a scene
    // load.
    EXPECT_EQ(&engine.services().events(), &events);
    EXPECT_EQ(engine.services().findEvents(), &events);
    // The handler connected before the load must still be called.
    swipe({0, 0}, {0, 100}, 0.1);
    EXPECT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::Up}));
}

} // namespace
} // namespace engine
