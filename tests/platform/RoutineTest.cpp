// Routines: waits, nesting, and stopping with their node or component.
#include "platform/routines/PromiseAwait.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;
using engine::WaitUntil;
using testsupport::EngineFixture;

// Checks when coroutine members of a component run, by the strings they append to steps and by
// what their handles report. Calling a member only creates the routine; startRoutine runs it up to
// its first unmet wait before returning. From there the fixture's runner moves time and frames
// forward, so a test sees exactly which step each call released.
class Probe : public engine::Component {
public:
    std::vector<std::string> steps;

    Routine timed(double seconds)
    {
        steps.push_back("begin");
        co_await WaitSeconds(seconds);
        steps.push_back("end");
    }

    Routine inner()
    {
        steps.push_back("inner-begin");
        co_await NextFrame();
        steps.push_back("inner-end");
    }

    Routine outer()
    {
        steps.push_back("outer-begin");
        // The inner body starts within this same call, and outer goes on in the very frame in
        // which inner finishes, with no extra frame between.
        co_await inner();
        steps.push_back("outer-end");
    }

    // The promise is taken by value, yet a test settles its own copy after the routine has
    // suspended, so copies must share one state.
    Routine awaiting(engine::Promise<int> request)
    {
        steps.push_back("asked");
        const engine::Settled<int> answer = co_await request;
        steps.push_back(answer ? "value " + std::to_string(answer.value()) : "error " + answer.error().message);
    }
};

class RoutineTest : public EngineFixture {
protected:
    // This initializer runs right after the base constructor, so root must already exist by then.
    Probe* probe = root->addComponent<Probe>();
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesAtExactTime)
{
    auto handle = probe->startRoutine(probe->timed(2.0));
    EXPECT_EQ(probe->steps, std::vector<std::string>{"begin"});
    EXPECT_TRUE(handle.isRunning());
    runner.advance(1.99);
    EXPECT_EQ(probe->steps.size(), 1U);
    // 1.99 + 0.01 lands on the due time of 2.0 itself, which must already count as reached.
    runner.advance(0.01);
    EXPECT_EQ(probe->steps.back(), "end");
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, NestedRoutineRunsInline)
{
    probe->startRoutine(probe->outer());
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    runner.frame();
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame)
{
    bool ready = false;
    int checks = 0;
    // The closure holds the captures that the coroutine reads after each wait, so it needs a name
    // that outlives the routine; a temporary lambda would leave them dangling.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
        probe->steps.push_back("ready");
    };
    probe->startRoutine(routine());
    // Checks made during the start are subtracted, so only the three frames count.
    int afterStart = checks;
    runner.frames(3);
    EXPECT_EQ(checks - afterStart, 3);
    ready = true;
    runner.frame();
    EXPECT_EQ(probe->steps, std::vector<std::string>{"ready"});
}

TEST_F(RoutineTest, StopIsIdempotentAndEndsTheRoutine)
{
    auto handle = probe->startRoutine(probe->timed(1.0));
    handle.stop();
    handle.stop();
    runner.advance(2);
    EXPECT_EQ(probe->steps, std::vector<std::string>{"begin"});
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, DeactivatingTheNodeStopsItsRoutines)
{
    auto handle = probe->startRoutine(probe->timed(1.0));
    root->setActive(false);
    EXPECT_FALSE(handle.isRunning());
    root->setActive(true);
    // Two seconds pass the 1.0 wait, so "end" would appear if reactivating the node revived the
    // routine.
    runner.advance(2);
    EXPECT_EQ(probe->steps, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutines)
{
    auto handle = probe->startRoutine(probe->outer());
    root->destroy();
    runner.frame();
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(engine.routines().runningCount(), 0U);
}

TEST_F(RoutineTest, RoutineMayStopItselfWhileRunning)
{
    engine::RoutineHandle handle;
    int after = 0;
    auto routine = [&]() -> Routine {
        // startRoutine runs the body to this wait before handle is assigned; without it, stop
        // would act on a still empty handle.
        co_await NextFrame();
        handle.stop();
        co_await NextFrame();
        ++after;
    };
    handle = probe->startRoutine(routine());
    runner.frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, InactiveNodeStartsNoRoutine)
{
    root->setActive(false);
    auto handle = probe->startRoutine(probe->timed(1.0));
    EXPECT_FALSE(handle.isRunning());
    // Not even "begin" was recorded, so the body never started.
    EXPECT_TRUE(probe->steps.empty());
}

TEST_F(RoutineTest, AnAwaitedPromiseResumesTheRoutineInTheFrameLoopWithItsValueOrError)
{
    engine::Promise<int> resolved;
    engine::Promise<int> rejected;
    probe->startRoutine(probe->awaiting(resolved));
    probe->startRoutine(probe->awaiting(rejected));
    resolved.resolve(7);
    rejected.reject(engine::Error("http", "503"));
    // Settling runs no routine: the frame loop resumes them.
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"asked", "asked"}));
    runner.frame();
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"asked", "asked", "value 7", "error 503"}));

    // A promise settled before it is awaited goes on at once.
    probe->steps.clear();
    probe->startRoutine(probe->awaiting(engine::Promise<int>::resolved(3)));
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"asked", "value 3"}));
}

TEST_F(RoutineTest, ARoutineAwaitingAPromiseStopsWithItsComponent)
{
    engine::Promise<int> pending;
    auto handle = probe->startRoutine(probe->awaiting(pending));
    probe->node()->destroyComponent(probe);
    runner.frame();
    EXPECT_FALSE(handle.isRunning());
    // The late answer reaches nothing.
    pending.resolve(1);
    // A resume would happen in this frame and write to the steps of a destroyed probe.
    runner.frame();
}

} // namespace
