// Tweens: eases, exact landing times, delays, sequences, loops, kills and destroyed targets.
#include "platform/animation/Animator.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/scene/Component.h"
#include "platform/tween/Alpha.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::KillMode;
using engine::LoopType;
using engine::Node;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec2;

// A stand-in for a canvas group: the fade tween only needs the alpha interface.
class FakeGroup : public engine::Component, public engine::IAlpha {
public:
    float alpha() const override { return m_alpha; }
    void setAlpha(float alpha) override { m_alpha = alpha; }

private:
    // Starting fully opaque gives the fade a known start: halfway from 1 to 0.2 is 0.6.
    float m_alpha = 1;
};

// ---- Eases ----------------------------------------------------------------------------------

constexpr Ease kAllEases[] = {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::CubicIn,
    Ease::CubicOut, Ease::CubicInOut, Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::ExpoIn, Ease::ExpoOut,
    Ease::ExpoInOut, Ease::BackIn, Ease::BackOut, Ease::BackInOut};

// The ends are compared exactly and not within a margin, because a tween can land on its precise
// end value only if the curve returns precisely 1 there. Inputs outside 0 to 1 give the nearer
// end, even for the back curves.
TEST(TweenEaseTest, EveryEaseIsPinnedAtBothEndsAndClampsOutside)
{
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(engine::applyEase(ease, 0.0), 0.0);
        EXPECT_EQ(engine::applyEase(ease, 1.0), 1.0);
        EXPECT_EQ(engine::applyEase(ease, -0.5), 0.0);
        EXPECT_EQ(engine::applyEase(ease, 1.5), 1.0);
    }
}

TEST(TweenEaseTest, MonotonicEasesNeverGoBackAndStayInRange)
{
    for (Ease ease : kAllEases) {
        // The back curves leave the range on purpose, so neither check below can hold for them.
        if (ease == Ease::BackIn || ease == Ease::BackOut || ease == Ease::BackInOut) {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(ease));
        // Starting at 0 makes the first comparison also reject a negative value.
        double previous = 0;
        for (int step = 1; step <= 1000; ++step) {
            double value = engine::applyEase(ease, step / 1000.0);
            EXPECT_GE(value, previous);
            EXPECT_LE(value, 1.0);
            previous = value;
        }
    }
}

// The expected values follow from the powers: QuadIn is t squared, so 0.5 gives 0.25, and QuadOut
// mirrors it as 1 - 0.25 = 0.75. QuadInOut squeezes the curve into each half, so 0.25 gives 2 *
// 0.0625 = 0.125.
TEST(TweenEaseTest, KnownPointsOfTheCurves)
{
    struct Row {
        Ease ease;
        double t;
        double expected;
    };
    const Row rows[] = {
        {Ease::Linear, 0.25, 0.25},
        {Ease::QuadIn, 0.5, 0.25},
        {Ease::QuadOut, 0.5, 0.75},
        {Ease::QuadInOut, 0.25, 0.125},
        {Ease::QuadInOut, 0.5, 0.5},
        {Ease::CubicIn, 0.5, 0.125},
        {Ease::CubicOut, 0.5, 0.875},
        {Ease::CubicInOut, 0.5, 0.5},
        {Ease::SineInOut, 0.5, 0.5},
        {Ease::ExpoInOut, 0.5, 0.5},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(engine::applyEase(row.ease, row.t), row.expected, 1e-12) << static_cast<int>(row.ease);
    }
    // The back curves overshoot on their way.
    EXPECT_LT(engine::applyEase(Ease::BackIn, 0.2), 0.0);
    EXPECT_GT(engine::applyEase(Ease::BackOut, 0.8), 1.0);
}

// ---- Single tweens --------------------------------------------------------------------------

class TweenTest : public testsupport::EngineFixture {
protected:
    // GoogleTest builds a new fixture object for every test, so the chip starts untouched and the
    // journal empty.
    Node* chip = root->createChild("Chip");
    std::vector<std::string> journal;

    // The clock is read in whole microseconds, which lets the tests compare exact times as text.
    int64_t now() const { return engine.time().timeMicros(); }
    // Records a label with the engine time in microseconds.
    std::function<void()> note(std::string label)
    {
        // The label is copied into the function, which may run long after note() has returned. The
        // time is read when the function is called, not when it is made, so an entry such as
        // "gap@1250000" shows when the callback ran.
        return [this, label] { journal.push_back(label + "@" + std::to_string(now())); };
    }
};

TEST_F(TweenTest, MoveLandsExactlyOnItsEndAtTheDeadline)
{
    int completions = 0;
    TweenHandle move = Tween::moveTo(chip, {100, 50}, 1.0).onComplete([&] { ++completions; });

    runner.advance(0.5);
    EXPECT_NEAR(chip->transform().localPosition.x, 50, 1e-3);
    EXPECT_NEAR(chip->transform().localPosition.y, 25, 1e-3);

    // This stops one microsecond short of the deadline, where the tween must still be playing and
    // off its end.
    runner.advance(0.499999);
    EXPECT_NE(chip->transform().localPosition, (Vec2{100, 50}));
    EXPECT_TRUE(move.isPlaying());
    EXPECT_EQ(completions, 0);

    runner.advance(0.000001);
    // An exact comparison: the last step has to set the end value itself, not a rounded
    // interpolation.
    EXPECT_EQ(chip->transform().localPosition, (Vec2{100, 50}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.isActive());

    runner.advance(1.0);
    // Killing a tween that has already finished does nothing, so onComplete is not called a second
    // time.
    move.kill(KillMode::Complete);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EveryNodePropertyLandsOnItsEndWithItsEase)
{
    Node* scaled = root->createChild("Scaled");
    Node* turned = root->createChild("Turned");
    Node* faded = root->createChild("Faded");
    auto* group = faded->addComponent<FakeGroup>();
    // moveBy adds its offset to the position it starts from, so the end is (10 + 5, 10 - 10) =
    // (15, 0).
    chip->transform().localPosition = {10, 10};

    Tween::moveBy(chip, {5, -10}, 0.4).setEase(Ease::QuadOut);
    Tween::scaleTo(scaled, 3.0F, 0.4).setEase(Ease::CubicIn);
    Tween::rotateTo(turned, 90, 0.4).setEase(Ease::SineInOut);
    Tween::fadeTo(faded, 0.2F, 0.4).setEase(Ease::QuadInOut);

    // Half the duration feeds 0.5 to each ease: QuadOut gives 0.75, CubicIn 0.125, and the two
    // in-out curves 0.5. The scale is thus 1 + 2 * 0.125 = 1.25.
    runner.advance(0.2);
    EXPECT_NEAR(chip->transform().localPosition.x, 10 + 5 * 0.75, 1e-4);
    EXPECT_NEAR(scaled->transform().scale.x, 1 + 2 * 0.125, 1e-4);
    EXPECT_NEAR(turned->transform().rotation, 45, 1e-3);
    EXPECT_NEAR(group->alpha(), 0.6F, 1e-4);

    runner.advance(0.2);
    EXPECT_EQ(chip->transform().localPosition, (Vec2{15, 0}));
    EXPECT_EQ(scaled->transform().scale, (Vec2{3, 3}));
    EXPECT_EQ(turned->transform().rotation, 90);
    EXPECT_EQ(group->alpha(), 0.2F);
}

TEST_F(TweenTest, GenericPropertyAndValueTweensReachTheirSetters)
{
    float level = 2;
    std::vector<int> counts;
    // The getter supplies the start, 2, and the setter receives the values on the way to 4, so the
    // half-way value is 3.
    Tween::property<float>(chip, [&] { return level; }, [&](float value) { level = value; }, 4.0F, 0.5);
    // This tween has explicit ends and no node. With whole numbers the values may repeat from
    // frame to frame, but they must not go back.
    Tween::value(0, 100, 0.5, [&](int value) { counts.push_back(value); });

    runner.advance(0.25);
    EXPECT_NEAR(level, 3, 1e-4);
    runner.advance(0.25);
    EXPECT_EQ(level, 4);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back(), 100);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
}

// With nothing to fade, the tween still keeps its time, so whatever waits for onComplete is run at
// 0.5 s and not at once or not at all.
TEST_F(TweenTest, FadeWithoutAnAlphaComponentWaitsOutItsDurationAndCompletes)
{
    engine::log::LogCapture log;
    bool done = false;
    Tween::fadeTo(chip, 0, 0.5).onComplete([&] { done = true; });
    // The warning is there as soon as fadeTo returns, before a frame has run.
    EXPECT_TRUE(log.contains(engine::log::Level::Warn, "alpha"));
    runner.advance(0.499999);
    EXPECT_FALSE(done);
    runner.advance(0.000001);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds)
{
    Tween::moveTo(chip, {10, 0}, 1.0).setDelay(0.5);
    runner.advance(0.25);
    // The node is moved during the delay. The tween must start from 6, which puts the half-way
    // point at (6 + 10) / 2 = 8; a start read at creation would have put it at 5.
    chip->transform().localPosition = {6, 0};
    runner.advance(0.25);
    EXPECT_EQ(chip->transform().localPosition.x, 6); // the delay has just ended: no progress yet
    runner.advance(0.5);
    EXPECT_NEAR(chip->transform().localPosition.x, 8, 1e-4);
    runner.advance(0.5);
    EXPECT_EQ(chip->transform().localPosition.x, 10);
}

TEST_F(TweenTest, TweenStartedDuringAFrameIsTimedFromThatFrame)
{
    // A timer at 0.5 s starts a 1 s tween: it ends at 1.5 s, not a frame early.
    TweenHandle move;
    // The callback assigns the outer handle and runs inside a frame, at 0.5 s. The new tween must
    // count from that frame's time, so it ends at 1500000 microseconds.
    engine.timers().schedule(engine::Engine::kNoOwner, "start", 0.5,
        [&] { move = Tween::moveTo(chip, {30, 0}, 1.0).onComplete(note("done")); });
    runner.advance(0.5);
    runner.advance(0.999999);
    EXPECT_TRUE(journal.empty());
    EXPECT_LT(chip->transform().localPosition.x, 30);
    runner.advance(0.000001);
    EXPECT_EQ(journal, (std::vector<std::string>{"done@1500000"}));
}

// The two paused seconds do not count towards the duration. After play() the remaining half second
// is needed in full, which the stop one microsecond earlier checks.
TEST_F(TweenTest, PauseHoldsTheValueAndPlayGoesOn)
{
    TweenHandle move = Tween::moveTo(chip, {10, 0}, 1.0);
    runner.advance(0.5);
    move.pause();
    EXPECT_FALSE(move.isPlaying());
    // A paused tween is active but not playing; the two queries are not opposites of finished.
    EXPECT_TRUE(move.isActive());
    runner.advance(2.0);
    EXPECT_NEAR(chip->transform().localPosition.x, 5, 1e-4);
    move.play();
    runner.advance(0.499999);
    EXPECT_LT(chip->transform().localPosition.x, 10);
    runner.advance(0.000001);
    EXPECT_EQ(chip->transform().localPosition.x, 10);
}

TEST_F(TweenTest, ZeroLengthTweensAndEmptySequencesCompleteInTheirFirstStep)
{
    int completions = 0;
    Tween::moveTo(chip, {3, 4}, 0).onComplete([&] { ++completions; });
    Tween::sequence().onComplete([&] { ++completions; });
    // Endless loops of no length could never use up any time, so this tween has to complete in its
    // first step instead of looping on.
    Tween::value(0.0F, 1.0F, 0, [](float) {}).setLoops(-1).onComplete([&] { ++completions; });
    // Left running on purpose: the engine going away with a live tween must stay clean.
    Tween::rotateTo(chip, 360, 1.0).setLoops(-1);
    runner.frame();
    EXPECT_EQ(chip->transform().localPosition, (Vec2{3, 4}));
    EXPECT_EQ(completions, 3);
    // More frames must not bring the three callbacks back.
    runner.frames(3);
    EXPECT_EQ(completions, 3);
}

// ---- Kill -----------------------------------------------------------------------------------

TEST_F(TweenTest, KillEitherLeavesTheValueOrCompletesOnce)
{
    struct Row {
        KillMode mode;
        float expectedX;
        int expectedCompletions;
    };
    // Quiet leaves the node half-way at 5 and calls nothing; Complete moves it to 10 and calls
    // onComplete once.
    const Row rows[] = {{KillMode::Quiet, 5, 0}, {KillMode::Complete, 10, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        // The two rows share the chip, and the tween starts from wherever the node is, so the
        // position is reset first.
        chip->transform().localPosition = {0, 0};
        int completions = 0;
        int updates = 0;
        TweenHandle move = Tween::moveTo(chip, {10, 0}, 1.0).onComplete([&] { ++completions; }).onUpdate([&] {
            ++updates;
        });
        runner.advance(0.5);
        move.kill(row.mode);
        move.kill(KillMode::Complete); // a second kill changes nothing
        // The count is taken after both kills, so an update made by the kill itself does not
        // matter, only one made in the second that follows.
        int updatesAtKill = updates;
        runner.advance(1.0);
        EXPECT_NEAR(chip->transform().localPosition.x, row.expectedX, 1e-4);
        EXPECT_EQ(completions, row.expectedCompletions);
        EXPECT_EQ(updates, updatesAtKill);
        EXPECT_FALSE(move.isActive());
    }
}

TEST_F(TweenTest, KillFromInsideItsOwnUpdateStopsAtThatValue)
{
    int completions = 0;
    // The handle is declared before the tween because the update callback captures it by
    // reference. The assignment is done before the runner plays the first frame, so the callback
    // finds a valid handle.
    TweenHandle move;
    move = Tween::moveTo(chip, {10, 0}, 1.0).onComplete([&] { ++completions; }).onUpdate([&] {
        if (chip->transform().localPosition.x >= 5) {
            move.kill(KillMode::Quiet);
        }
    });
    runner.advance(2.0);
    // A frame of a sixtieth of a second moves the node by about 0.17. The margin of 0.1 is smaller
    // than that, so a kill that took effect one frame late would be noticed.
    EXPECT_NEAR(chip->transform().localPosition.x, 5, 0.1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.isActive());
}

// An endless tween has no last loop to jump to, so Complete uses the loop being played. At 2.5 s
// that is the third, which runs forwards, and its end is 10.
TEST_F(TweenTest, KillCompleteOfAnEndlessYoyoLandsOnTheEndOfItsCurrentLoop)
{
    TweenHandle move = Tween::moveTo(chip, {10, 0}, 1.0).setLoops(-1, LoopType::Yoyo);
    runner.advance(2.5); // third loop, forwards again
    EXPECT_NEAR(chip->transform().localPosition.x, 5, 1e-4);
    move.kill(KillMode::Complete);
    EXPECT_EQ(chip->transform().localPosition.x, 10);
}

TEST_F(TweenTest, KillTweensOfANodeLeavesOtherNodesAlone)
{
    Node* other = root->createChild("Other");
    Tween::moveTo(chip, {10, 0}, 1.0);
    Tween::rotateTo(chip, 90, 1.0);
    // A value tween has no target node; setLink ties it to the chip, so it is counted among the
    // chip's tweens.
    Tween::value(0.0F, 1.0F, 1.0, [](float) {}).setLink(chip);
    Tween::moveTo(other, {10, 0}, 1.0);
    runner.advance(0.5);
    // The return value is the number of tweens killed: the move, the rotation and the linked
    // value.
    EXPECT_EQ(Tween::killTweensOf(chip, KillMode::Complete), 3);
    EXPECT_EQ(chip->transform().rotation, 90);
    EXPECT_FALSE(engine.services().tweens().isTweening(chip));
    EXPECT_TRUE(engine.services().tweens().isTweening(other));
    runner.advance(0.5);
    EXPECT_EQ(other->transform().localPosition.x, 10);
}

// ---- Destroyed targets ----------------------------------------------------------------------

TEST_F(TweenTest, DestroyedTargetFinishesQuietly)
{
    // Three ways of losing a node are covered: the target itself is destroyed, the target's parent
    // is destroyed, and the node a value tween is linked to is destroyed.
    Node* holder = root->createChild("Holder");
    Node* card = holder->createChild("Card");
    int completions = 0;
    int updatesAfter = 0;
    bool destroyed = false;
    TweenHandle own = Tween::moveTo(chip, {10, 0}, 1.0).onComplete([&] { ++completions; });
    TweenHandle child = Tween::scaleTo(card, 2.0F, 1.0).onComplete([&] { ++completions; });
    // The setter counts just those calls that come after the flag is set, so the normal updates of
    // the first half second do not disturb the check.
    TweenHandle linked = Tween::value(0.0F, 1.0F, 1.0, [&](float) { updatesAfter += destroyed ? 1 : 0; })
                             .setLink(chip)
                             .onComplete([&] { ++completions; });
    runner.advance(0.5);

    chip->destroy();
    holder->destroy(); // the card goes with its parent
    destroyed = true;
    runner.frame(); // nodes are freed at the end of this frame
    runner.advance(2.0);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updatesAfter, 0);
    EXPECT_FALSE(own.isActive());
    EXPECT_FALSE(child.isActive());
    EXPECT_FALSE(linked.isActive());
    own.kill(KillMode::Complete); // the handle outlives the node safely
    // The manager must have let go of the tweens, not merely stopped updating them.
    EXPECT_EQ(engine.services().tweens().activeCount(), 0u);
}

// The chip goes away 0.25 s into its tween, but the sequence still waits out the rest of that half
// second. The second move therefore keeps its place from 0.5 to 1.0, and the callback runs at
// 1000000 microseconds.
TEST_F(TweenTest, SequenceGoesOnWhenOneOfItsTargetsIsDestroyed)
{
    Node* other = root->createChild("Other");
    auto sequence = Tween::sequence();
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5))
        .append(Tween::moveTo(other, {20, 0}, 0.5))
        .appendCallback(note("end"));
    runner.advance(0.25);
    chip->destroy();
    runner.advance(0.75);
    EXPECT_EQ(other->transform().localPosition.x, 20);
    EXPECT_EQ(journal, (std::vector<std::string>{"end@1000000"}));
}

// ---- Sequences ------------------------------------------------------------------------------

TEST_F(TweenTest, SequenceOfTwoHalvesEndsAtExactlyOneSecond)
{
    bool done = false;
    auto sequence = Tween::sequence();
    // The second move starts from where the first one ended, (10, 0), so x stands still while y
    // goes from 0 to 10.
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5)).append(Tween::moveTo(chip, {10, 10}, 0.5));
    sequence.onComplete([&] { done = true; });
    // The length is known before anything has played.
    EXPECT_DOUBLE_EQ(sequence.duration(), 1.0);

    runner.advance(0.999999);
    EXPECT_FALSE(done);
    EXPECT_LT(chip->transform().localPosition.y, 10);
    runner.advance(0.000001);
    EXPECT_TRUE(done);
    EXPECT_EQ(chip->transform().localPosition, (Vec2{10, 10}));
}

TEST_F(TweenTest, SequenceCarriesTheRestOfAFrameIntoTheNextTween)
{
    // Frames of 0.3 s: the first tween ends 0.2 s into the second frame, the rest goes on.
    engine::TestRunner coarse(engine, 0.3);
    auto sequence = Tween::sequence();
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5)).append(Tween::moveTo(chip, {10, 10}, 0.5));
    // The frames end at 0.3, 0.6 and 0.9 s. If the rest of the second frame were lost, the second
    // tween would be just 0.3 s in and y would be 6 instead of 8.
    coarse.frames(3);
    EXPECT_EQ(chip->transform().localPosition.x, 10);
    EXPECT_NEAR(chip->transform().localPosition.y, 8, 1e-4); // 0.4 s into the second tween
}

TEST_F(TweenTest, JoinIntervalAndCallbackPlaceElementsOnTheTimeline)
{
    Node* other = root->createChild("Other");
    auto sequence = Tween::sequence();
    // The timeline is: "start" at 0, the first move from 0 to 0.5, the joined rotation from 0 to
    // 1.0, the interval from 1.0 to 1.25, "gap" at 1.25 and the last move up to 1.75. What follows
    // a join waits for the longer of the joined tweens, here the rotation.
    sequence.appendCallback(note("start"))
        .append(Tween::moveTo(chip, {10, 0}, 0.5))
        .join(Tween::rotateTo(other, 90, 1.0))
        .appendInterval(0.25)
        .appendCallback(note("gap"))
        .append(Tween::moveTo(chip, {0, 0}, 0.5));
    sequence.onComplete(note("done"));
    EXPECT_DOUBLE_EQ(sequence.duration(), 1.75);

    runner.advance(0.5);
    EXPECT_EQ(chip->transform().localPosition.x, 10);
    EXPECT_NEAR(other->transform().rotation, 45, 1e-3);
    runner.advance(0.749999);
    // A callback at time 0 runs in the first frame, when the clock already reads 16667
    // microseconds. "gap" is still one microsecond away.
    EXPECT_EQ(journal, (std::vector<std::string>{"start@16667"}));
    runner.advance(0.000001);
    runner.advance(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@16667", "gap@1250000", "done@1750000"}));
    EXPECT_EQ(chip->transform().localPosition.x, 0);
}

TEST_F(TweenTest, OneHugeStepRunsTheWholeSequenceInOrder)
{
    float seen = 0;
    auto sequence = Tween::sequence();
    // A child keeps its own onComplete inside a sequence, and it comes before the callback
    // appended after it.
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5).onComplete(note("first")))
        .appendCallback(note("middle"))
        .append(Tween::value(1.0F, 2.0F, 0.5, [&](float value) { seen = value; }).setEase(Ease::BackInOut))
        .append(Tween::moveTo(chip, {10, 10}, 0.5).setEase(Ease::ExpoIn));
    int completions = 0;
    sequence.onComplete([&] { ++completions; });
    // One frame of ten seconds covers the whole 1.5 s timeline. The clock does not stop on the
    // way, so both entries carry the frame's time, and their order in the journal is what shows
    // the order of the timeline.
    engine.frame(10'000'000);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@10000000", "middle@10000000"}));
    // BackInOut overshoots on its way, yet the last value set must be exactly the end.
    EXPECT_EQ(seen, 2.0F);
    EXPECT_EQ(chip->transform().localPosition, (Vec2{10, 10}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequenceRefusesChildrenThatAlreadyRun)
{
    engine::log::LogCapture log;
    TweenHandle running = Tween::moveTo(chip, {10, 0}, 1.0);
    // After this frame the tween is under way by itself and can no longer be placed on a timeline.
    runner.frame();
    auto sequence = Tween::sequence();
    // The refused tween adds no length to the sequence. It is not stopped either: it goes on alone
    // and reaches 10.
    sequence.append(running);
    EXPECT_DOUBLE_EQ(sequence.duration(), 0.0);
    EXPECT_TRUE(log.contains(engine::log::Level::Warn, "fresh"));
    runner.advance(1.0);
    EXPECT_EQ(chip->transform().localPosition.x, 10);
}

TEST_F(TweenTest, KillCompleteOfASequenceRunsItsRemainingCallbacksOnce)
{
    auto sequence = Tween::sequence();
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5)).appendCallback(note("cb")).append(Tween::moveTo(chip, {10, 10}, 0.5));
    sequence.onComplete(note("done"));
    runner.advance(0.25);
    // The kill plays out the rest of the timeline on the spot. "cb" comes before "done", both
    // stamped 250000, the time of the kill and not the times planned for them.
    sequence.kill(KillMode::Complete);
    EXPECT_EQ(journal, (std::vector<std::string>{"cb@250000", "done@250000"}));
    EXPECT_EQ(chip->transform().localPosition, (Vec2{10, 10}));
    runner.advance(1.0);
    // The remaining second must not run the callbacks again.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TweenTest, CallbackThatKillsItsSequenceQuietlyStopsItThere)
{
    TweenHandle handle;
    auto sequence = Tween::sequence();
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5))
        .appendCallback([&] { handle.kill(KillMode::Quiet); })
        .append(Tween::moveTo(chip, {10, 10}, 0.5))
        .appendCallback(note("late"));
    // The callback captured the handle by reference, so assigning it now is early enough: nothing
    // plays before the frame below.
    handle = sequence;
    // The step is long enough for the whole sequence. The kill at 0.5 s has to stop it in the
    // middle of the step, so y stays 0 and "late" is not called.
    engine.frame(2'000'000);
    EXPECT_EQ(chip->transform().localPosition, (Vec2{10, 0}));
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(handle.isActive());
}

// ---- Loops ----------------------------------------------------------------------------------

TEST_F(TweenTest, RestartAndYoyoLoopsFollowTheirPasses)
{
    // The time in each row is counted from the start. Restart at 1.25 s is a quarter into the
    // second pass, so x is 2.5. Yoyo at 1.25 s is a quarter of the way back, so x is 7.5. Two yoyo
    // passes end at the start value, three at the end value.
    struct Row {
        LoopType type;
        int loops;
        double at;
        float expectedX;
    };
    const Row rows[] = {
        {LoopType::Restart, 3, 0.25, 2.5F},
        {LoopType::Restart, 3, 1.25, 2.5F},
        {LoopType::Restart, 3, 3.0, 10},
        {LoopType::Yoyo, 2, 0.75, 7.5F},
        {LoopType::Yoyo, 2, 1.25, 7.5F},
        {LoopType::Yoyo, 2, 2.0, 0},
        {LoopType::Yoyo, 3, 5.0, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        // A new node per row starts at 0 and is not touched by the other rows' tweens.
        Node* node = root->createChild("Looped");
        int completions = 0;
        Tween::moveTo(node, {10, 0}, 1.0).setLoops(row.loops, row.type).onComplete([&] { ++completions; });
        runner.advance(row.at);
        EXPECT_NEAR(node->transform().localPosition.x, row.expectedX, 1e-4);
        // Ten more seconds finish whatever loops remain. onComplete belongs to the whole tween and
        // not to a pass, so it has run once.
        runner.advance(10);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, LoopingSequenceFiresItsCallbacksOncePerPass)
{
    struct Row {
        LoopType type;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {LoopType::Restart, {"a", "b", "a", "b", "done"}},
        // Backwards the callbacks come in reverse, and one at a turning point fires once.
        {LoopType::Yoyo, {"a", "b", "b", "a", "done"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        std::vector<std::string> calls;
        // The rows share the chip, and the first one leaves it at 10.
        chip->transform().localPosition = {0, 0};
        auto sequence = Tween::sequence();
        sequence.appendCallback([&] { calls.push_back("a"); })
            .append(Tween::moveTo(chip, {10, 0}, 0.5))
            .appendInterval(0.25)
            .appendCallback([&] { calls.push_back("b"); });
        sequence.setLoops(2, row.type).onComplete([&] { calls.push_back("done"); });
        // One pass lasts 0.5 + 0.25 = 0.75 s, so 0.6 s falls in the interval, with the move
        // finished and "b" still to come. The next frame then crosses the turn and the whole
        // second pass in one step.
        engine.frame(600'000);
        EXPECT_EQ(chip->transform().localPosition.x, 10);
        engine.frame(10'000'000);
        EXPECT_EQ(calls, row.expected);
        // Restart finishes on the end of a forward pass, Yoyo back where it began.
        EXPECT_EQ(chip->transform().localPosition.x, row.type == LoopType::Restart ? 10 : 0);
    }
}

TEST_F(TweenTest, RestartedSequenceReplaysFromItsStartValues)
{
    auto sequence = Tween::sequence();
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5)).append(Tween::moveTo(chip, {10, 10}, 0.5));
    sequence.setLoops(2, LoopType::Restart);
    runner.advance(1.25); // a quarter into the second pass
    EXPECT_NEAR(chip->transform().localPosition.x, 5, 1e-4);
    // The first pass left y at 10. Finding it at 0 shows that a new pass puts back the start
    // values instead of going on from where the last pass stopped.
    EXPECT_EQ(chip->transform().localPosition.y, 0);
    runner.advance(0.75);
    EXPECT_EQ(chip->transform().localPosition, (Vec2{10, 10}));
}

TEST_F(TweenTest, YoyoSequencePlaysItsTimelineBackwards)
{
    auto sequence = Tween::sequence();
    sequence.append(Tween::moveTo(chip, {10, 0}, 0.5)).append(Tween::moveTo(chip, {20, 0}, 0.5));
    sequence.setLoops(2, LoopType::Yoyo);
    // The steps add up to 0.25, 0.75, 1.25, 1.75 and 2.0 s. The turn comes at 1.0, so the second
    // pair mirrors the first: 5, 15, then 15, 5, and finally 0.
    const std::pair<double, float> checkpoints[] = {{0.25, 5}, {0.5, 15}, {0.5, 15}, {0.5, 5}, {0.25, 0}};
    for (const auto& [step, expectedX] : checkpoints) {
        runner.advance(step);
        EXPECT_NEAR(chip->transform().localPosition.x, expectedX, 1e-4) << engine.time().time();
    }
    EXPECT_FALSE(sequence.isActive());
}

} // namespace

namespace {

using WidgetTweenTest = testsupport::EngineFixture;

TEST_F(WidgetTweenTest, FadeDrivesACanvasGroupAndAnAnimatorDrivesAnImage)
{
    auto* group = root->addComponent<engine::CanvasGroup>();
    // The fade is given the node, not the group, and finds the component on it. Here that is the
    // real CanvasGroup instead of the fake one above.
    engine::Tween::fadeTo(root, 0.0F, 1.0);
    runner.advance(1.0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0F);

    engine::Node* icon = root->createChild("Icon");
    // The image and the animator sit on the same node, which is how the animator's frames reach
    // the image.
    auto* image = icon->addComponent<engine::Image>();
    auto* animator = icon->addComponent<engine::Animator>();
    engine::AnimationClip clip;
    clip.name = "spin";
    clip.length = 0.5;
    // The first sprite shows from 0 and the second from 0.25 until the clip's end at 0.5, so 0.3 s
    // falls in the second.
    clip.addSprite(0.0, "frame-0").addSprite(0.25, "frame-1");
    // The clip is added before play(), which refers to it by its name.
    animator->addClip(clip);
    animator->play("spin");
    runner.advance(0.3);
    EXPECT_EQ(image->sprite(), "frame-1");
}

} // namespace
