// Keyed delayed and repeated calls on the controlled clock.
#include "platform/scene/Component.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace {

using testsupport::EngineFixture;

// It adds nothing to Component and serves as an owner for timers.
class Probe : public engine::Component {};

class TimerQueueTest : public EngineFixture {
protected:
    // The initialiser runs once the base class is constructed, so root has to exist by then and
    // not be created in SetUp.
    Probe* probe = root->addComponent<Probe>();
};

TEST_F(TimerQueueTest, DelayFiresAtItsTimeAndNotAFrameEarly)
{
    int calls = 0;
    probe->invoke("timeout", 10.0, [&] { ++calls; });
    runner.advance(9.99);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(probe->isInvoking("timeout"));
    runner.advance(0.01);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(engine.time().time(), 10.0);
    EXPECT_FALSE(probe->isInvoking("timeout"));
    runner.advance(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerQueueTest, SameKeyReplacesAndCancelOfUnknownKeyIsHarmless)
{
    std::vector<int> fired;
    probe->invoke("k", 1.0, [&] { fired.push_back(1); });
    probe->invoke("k", 2.0, [&] { fired.push_back(2); });
    probe->cancelInvoke("unknown");
    // At 1.5 the replaced call would already have fired, so an empty list proves it is gone.
    runner.advance(1.5);
    EXPECT_TRUE(fired.empty());
    runner.advance(0.5);
    EXPECT_EQ(fired, std::vector<int>{2});
}

TEST_F(TimerQueueTest, RepeatCountIsTheNumberOfCalls)
{
    std::vector<double> times;
    probe->invokeRepeating("r", 1.0, 0.5, [&] { times.push_back(engine.time().time()); }, {.count = 3});
    runner.advance(5);
    ASSERT_EQ(times.size(), 3U);
    // A due time between two frames is served by a later frame, so the times are compared with a
    // margin. The count includes the first call: 1.0, 1.5 and 2.0.
    EXPECT_NEAR(times[0], 1.0, 0.02);
    EXPECT_NEAR(times[1], 1.5, 0.02);
    EXPECT_NEAR(times[2], 2.0, 0.02);
    EXPECT_FALSE(probe->isInvoking("r"));
}

TEST_F(TimerQueueTest, RunNowCallsAtOnceThenEveryInterval)
{
    int calls = 0;
    // With runNow the first delay of 99 plays no part: one call comes at once, then calls at 1, 2
    // and 3 seconds make four.
    probe->invokeRepeating("poll", 99, 1.0, [&] { ++calls; }, {.runNow = true});
    EXPECT_EQ(calls, 1);
    runner.advance(3.0);
    EXPECT_EQ(calls, 4);
}

TEST_F(TimerQueueTest, CallbackMayReArmItsOwnKey)
{
    int calls = 0;
    // The function captures itself by reference, so it must outlive its last call; it is a local
    // of the test, which outlasts the advance below.
    std::function<void()> arm = [&] {
        ++calls;
        if (calls < 3) {
            probe->invoke("again", 1.0, arm);
        }
    };
    probe->invoke("again", 1.0, arm);
    runner.advance(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimerQueueTest, CallsEndWhenTheComponentIsDestroyed)
{
    int calls = 0;
    probe->invokeRepeating("r", 0.1, 0.1, [&] { ++calls; });
    // The first call is due after 0.1 s, so it is still pending when its owner goes.
    root->destroy();
    runner.frame();
    runner.advance(1);
    EXPECT_EQ(calls, 0);
    // The queue must drop the entry itself, not just skip its callback.
    EXPECT_EQ(engine.timers().pendingCount(), 0U);
}

} // namespace
