// Tests of the one-shot completion and the join: each runs once, called or dropped.
#include "platform/signal/Completion.h"

#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Completion;
using engine::Join;
using Ending = Completion::Ending;

// A completion that records how it ended.
Completion recording(std::vector<Ending>& endings)
{
    // Writes to the test's vector by reference, so the vector must outlive the completion and
    // whatever it is moved into. One entry is added for each run, which makes a double run show up
    // as a second entry.
    return [&endings](Ending ending) { endings.push_back(ending); };
}

TEST(CompletionTest, ACallRunsItOnceAndLeavesNothingToDrop)
{
    std::vector<Ending> endings;
    {
        // The inner block destroys the spent completion before the final check, so a run at
        // destruction would add a Dropped entry after the Called one.
        Completion done = recording(endings);
        EXPECT_TRUE(done.isPending());
        std::move(done)();
        EXPECT_FALSE(done.isPending()); // NOLINT(bugprone-use-after-move): a spent one is empty.
        std::move(done)(); // NOLINT(bugprone-use-after-move): a second call does nothing.
    }
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Called}));
}

TEST(CompletionTest, EveryWayOfLosingItDropsItOnce)
{
    struct Case {
        const char* name;
        // A row must have finished with the completion by the time it returns, because the endings
        // are compared straight afterwards.
        std::function<void(Completion&&)> lose;
    };
    const std::vector<Case> cases = {
        {"destroyed", [](Completion&& done) { Completion gone = std::move(done); }},
        {"replaced", [](Completion&& done) {
             Completion kept = std::move(done);
             // Assigning over a pending completion is what ends the old one. The replacement's own
             // action records nothing, so the single Dropped entry can only come from the
             // completion it replaced.
             kept = Completion([] {});
         }},
        {"held by a dropped shared callback", [](Completion&& done) {
             std::function<void(int)> callback = std::move(done).share<int>();
             // Both function objects share one completion. Two of them are destroyed here, yet
             // only one Dropped may be recorded.
             std::function<void(int)> copy = callback;
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<Ending> endings;
        row.lose(recording(endings));
        EXPECT_EQ(endings, (std::vector<Ending> {Ending::Dropped}));
    }
}

TEST(CompletionTest, AMovedCompletionRunsOnlyFromWhereItWentAndAPlainActionRunsEitherWay)
{
    int runs = 0;
    Completion first = [&runs] { ++runs; };
    Completion second = std::move(first);
    std::move(first)(); // NOLINT(bugprone-use-after-move): moved from, so empty.
    EXPECT_EQ(runs, 0);
    std::move(second)();
    EXPECT_EQ(runs, 1);
    {
        // An action without an Ending parameter cannot tell a call from a drop and runs for both,
        // so the end of this block takes runs from 1 to 2.
        Completion dropped = [&runs] { ++runs; };
    }
    EXPECT_EQ(runs, 2);
    // A completion made without an action is not pending, and calling it must be harmless.
    Completion empty;
    EXPECT_FALSE(empty.isPending());
    std::move(empty)();
}

TEST(CompletionTest, TheFirstCallOfASharedCallbackRunsItAndTheOthersDoNothing)
{
    std::vector<Ending> endings;
    std::function<void(int)> callback = recording(endings).share<int>();
    std::function<void(int)> copy = callback;
    copy(3);
    callback(4);
    // Releasing both copies takes the shared completion away before the check, so a drop after the
    // call would be seen. The first call, through the copy, has already spent it for both.
    callback = nullptr;
    copy = nullptr;
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Called}));
}

TEST(CompletionTest, AnActionThatCallsBackIntoItsOwnerRunsOnce)
{
    int runs = 0;
    std::optional<Completion> owner;
    // The action calls the very completion that is running it. That completion must therefore
    // count as spent before its action starts, or the inner call would run the action again
    // without end.
    owner.emplace([&runs, &owner] {
        ++runs;
        std::move(*owner)();
    });
    std::move(*owner)();
    // Destroying the owner is a third occasion to run the action, after the outer and the nested
    // call; runs must still be 1.
    owner.reset();
    EXPECT_EQ(runs, 1);
}

TEST(CompletionTest, AFailingCallReachesTheCallerAndWhatTheActionHeldIsDroppedOnce)
{
    std::vector<Ending> endings;
    Completion inner = recording(endings);
    // The outer action becomes the holder of the inner completion and never calls it, so the inner
    // one can only end by being dropped.
    Completion outer = [inner = std::move(inner)]() mutable {
        throw std::runtime_error("animation failed");
    };
    EXPECT_THROW(std::move(outer)(), std::runtime_error);
    // The outer completion is still in scope here, so the entry shows that the action and its
    // captures went when the call threw, not later at the end of the test.
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Dropped}));
}

TEST(CompletionTest, AFailingDropIsLoggedAndGoesNoFurther)
{
    engine::log::LogCapture capture;
    {
        // Throws only when dropped, which happens in the destructor at the end of the block. An
        // exception leaving a destructor would normally terminate the program, so it has to be
        // caught and logged.
        Completion done = [](Ending ending) {
            if (ending == Ending::Dropped) {
                throw std::runtime_error("view gone");
            }
        };
    }
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "view gone"));
}

// ---- Join ----

TEST(JoinTest, TheJoinedCompletionRunsOnceWhenTheLastPartEnds)
{
    std::vector<Ending> endings;
    std::vector<Completion> parts;
    {
        // The parts are stored outside this block and outlive the join, so the joined completion
        // has to wait for them after the join has gone.
        Join join(recording(endings));
        for (int seat = 0; seat < 3; ++seat) {
            parts.push_back(join.part());
        }
    }
    // The parts end in the order 1, 0, 2, so the ending depends on how many are still open and not
    // on which was handed out last.
    std::move(parts[1])();
    std::move(parts[0])();
    EXPECT_TRUE(endings.empty());
    std::move(parts[2])();
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Called}));
    // Destroys the three spent parts, which must not count as ending a second time.
    parts.clear();
    EXPECT_EQ(endings.size(), 1U);
}

TEST(JoinTest, PartsThatEndWhileTheyAreHandedOutDoNotEndItEarly)
{
    std::vector<Ending> endings;
    {
        Join join(recording(endings));
        // No part is open after this call, but the join still exists and could hand out more. The
        // joined completion therefore waits until the join is destroyed too.
        std::move(join.part())();
        EXPECT_TRUE(endings.empty());
        Completion later = join.part();
        std::move(later)();
        EXPECT_TRUE(endings.empty());
    }
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Called}));
}

TEST(JoinTest, WithoutPartsItEndsWithTheJoin)
{
    std::vector<Ending> endings;
    {
        Join join(recording(endings));
    }
    // With no parts nothing was dropped, so the ending is Called.
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Called}));
}

TEST(JoinTest, ADroppedPartDropsTheJoinedCompletionOnceTheOthersHaveEnded)
{
    std::vector<Ending> endings;
    Completion called;
    {
        Join join(recording(endings));
        called = join.part();
        // Never called, so it ends as dropped when the block closes, while the other part stays
        // open outside.
        Completion dropped = join.part();
    }
    EXPECT_TRUE(endings.empty());
    std::move(called)();
    // The part that ended last was called, but one earlier drop is enough to make the whole ending
    // Dropped.
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Dropped}));
}

TEST(JoinTest, AJoinOfJoinsEndsWithItsLastInnerPart)
{
    std::vector<Ending> endings;
    std::vector<Completion> seats;
    {
        Join hand(recording(endings));
        for (int board = 0; board < 2; ++board) {
            // The inner join completes a part of the outer one, so the outer join ends only after
            // both inner joins have. Each inner join goes at the end of its pass and leaves its
            // two parts open in seats.
            Join deal(hand.part());
            seats.push_back(deal.part());
            seats.push_back(deal.part());
        }
    }
    // Seats 0 and 1 finish the first inner join, 2 and 3 the second. The check before each call
    // shows that nothing ends until the fourth.
    for (Completion& seat : seats) {
        EXPECT_TRUE(endings.empty());
        std::move(seat)();
    }
    EXPECT_EQ(endings, (std::vector<Ending> {Ending::Called}));
}

} // namespace
