// The animator: events once per pass in order, loop wraps, sprites, clip ends, triggers and speed.
#include "platform/animation/Animator.h"
#include "platform/animation/SpriteTarget.h"
#include "platform/scene/Component.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::Node;

// Receives the animator's named messages on the same node, as a controller would.
class Receiver : public engine::Component {
public:
    // The journal belongs to the test, so it outlives a destroyed node.
    explicit Receiver(std::vector<std::string>& journal)
        : calls(journal)
    {
    }
    // A reference, so the vector has to live longer than this component.
    std::vector<std::string>& calls;

    // Writes a string argument as "c(x)" and an int as "b(7)"; any other type, or no argument,
    // leaves the bare name. A char literal is not a std::string inside std::any, which is why the
    // clips below wrap their text explicitly.
    void listen(const std::string& name)
    {
        // The name is captured by value, because the handler is called long after this function
        // has returned. The pointer form of any_cast gives null on another type instead of
        // throwing.
        onMessage(name, [this, name](const std::any& argument) {
            std::string text = name;
            if (const auto* value = std::any_cast<std::string>(&argument)) {
                text += "(" + *value + ")";
            } else if (const auto* number = std::any_cast<int>(&argument)) {
                text += "(" + std::to_string(*number) + ")";
            }
            calls.push_back(text);
        });
    }
};

// The animator finds this component on its own node, without a setter. Each call is kept, so a
// sprite that is set twice shows up as a second entry.
class SpriteHolder : public engine::Component, public engine::ISpriteTarget {
public:
    std::vector<std::string> shown;
    void setSprite(std::string name) override { shown.push_back(std::move(name)); }
};

// All tests share one node with a receiver, an animator and four clips: "spin" and "idle" loop,
// "shuffle" and "deal" run once. Named messages end up in calls in the order they arrive, so
// comparing that list checks order and count together.
class AnimatorTest : public testsupport::EngineFixture {
protected:
    AnimatorTest()
    {
        receiver = dealer->addComponent<Receiver>(calls);
        animator = dealer->addComponent<Animator>();
        for (std::string name : {"a", "b", "c", "shuffled", "dealt"}) {
            receiver->listen(name);
        }
        receiver->listen(std::string(Animator::kClipEndMessage));
        // The events are added out of order on purpose; they must fire by time. "c" lies on the
        // very end of the pass, the moment at which the next pass fires "a" again.
        AnimationClip spin{"spin", 1.0, true};
        spin.addEvent(1.0, "c", std::string("x")).addEvent(0.0, "a").addEvent(0.5, "b", 7);
        animator->addClip(spin);
        // The event and the second sprite share the time 0.25, halfway through the clip.
        AnimationClip shuffle{"shuffle", 0.5, false};
        shuffle.addEvent(0.25, "shuffled").addSprite(0, "shuffle0").addSprite(0.25, "shuffle1");
        animator->addClip(shuffle);
        AnimationClip idle{"idle", 2.0, true};
        idle.addSprite(0, "idle0").addSprite(1.0, "idle1");
        animator->addClip(idle);
        AnimationClip deal{"deal", 0.4, false};
        deal.addEvent(0.2, "dealt", 2);
        animator->addClip(deal);
    }

    std::vector<std::string> calls;
    // Member initialisers run before the constructor's body, so the node exists when the
    // components are added to it.
    Node* dealer = root->createChild("Dealer");
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, LargeStepFiresEveryEventOncePerPassInOrder)
{
    std::vector<std::string> signalled;
    // The signals are recorded beside the messages, to show that both routes report the same
    // events in the same order.
    animator->onEvent.connect([&](const AnimationEvent& event) { signalled.push_back(event.name); });
    animator->onClipEnd.connect([&](const std::string& clip) { signalled.push_back("end:" + clip); });
    animator->play("spin");

    // The step is in microseconds: 2.25 s in one frame. That is two full passes and a quarter of
    // the third, which has reached "a" at 0 but not "b" at 0.5.
    engine.frame(2'250'000);
    const std::vector<std::string> twoAndAQuarter{
        "a", "b(7)", "c(x)", "onClipEnd(spin)", "a", "b(7)", "c(x)", "onClipEnd(spin)", "a"};
    EXPECT_EQ(calls, twoAndAQuarter);
    EXPECT_EQ(signalled, (std::vector<std::string>{"a", "b", "c", "end:spin", "a", "b", "c", "end:spin", "a"}));
    // For a looping clip the whole passes count too: 2.25 s over a length of 1 s.
    EXPECT_DOUBLE_EQ(animator->normalizedTime(), 2.25);

    // Small steps up to the next wrap fire nothing twice.
    runner.advance(0.25);
    EXPECT_EQ(calls.size(), twoAndAQuarter.size() + 1);
    EXPECT_EQ(calls.back(), "b(7)");
    // From 2.5 s to 3.0 s three more entries follow: "c", the clip end and the "a" of the next
    // pass.
    runner.advance(0.5);
    EXPECT_EQ(calls.size(), twoAndAQuarter.size() + 4);
    EXPECT_EQ(calls.back(), "a"); // the wrap: end of the third pass, then the fourth begins
}

TEST_F(AnimatorTest, EventFiresAtItsExactTime)
{
    animator->play("spin");
    // One microsecond before 0.5, so the next step lands on the event's time exactly. The time has
    // to be reached, not passed.
    runner.advance(0.499999);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    runner.advance(0.000001);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b(7)"}));
}

TEST_F(AnimatorTest, OneShotClipReportsItsEndOnceAndHoldsItsLastFrame)
{
    auto* sprites = dealer->addComponent<SpriteHolder>();
    animator->play("shuffle");
    // The sprite at time 0 is shown by play() itself, before any frame runs.
    EXPECT_EQ(sprites->shown, (std::vector<std::string>{"shuffle0"}));
    runner.advance(0.499999);
    EXPECT_EQ(calls, (std::vector<std::string>{"shuffled"}));
    EXPECT_FALSE(animator->hasEnded());
    runner.advance(0.000001);
    // Three more seconds add neither a second end message nor another sprite, and the normalised
    // time stays at exactly 1.
    runner.advance(3.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"shuffled", "onClipEnd(shuffle)"}));
    EXPECT_EQ(sprites->shown, (std::vector<std::string>{"shuffle0", "shuffle1"}));
    EXPECT_TRUE(animator->hasEnded());
    EXPECT_EQ(animator->normalizedTime(), 1.0);
}

TEST_F(AnimatorTest, EndTransitionCarriesTheRestOfTheStepIntoTheNextClip)
{
    std::vector<std::string> frames;
    // A setter function receives the sprites here, so the node needs no sprite component.
    animator->setSpriteSetter([&](const std::string& sprite) { frames.push_back(sprite); });
    animator->addEndTransition("shuffle", "idle");
    animator->play("shuffle");
    engine.frame(1'600'000); // 0.5 s of shuffle, then 1.1 s of idle
    EXPECT_EQ(animator->currentClip(), "idle");
    // 1.1 s of a clip 2 s long. The second "idle" sprite at 1.0 s is therefore already due within
    // the same frame.
    EXPECT_NEAR(animator->normalizedTime(), 0.55, 1e-9);
    EXPECT_EQ(frames, (std::vector<std::string>{"shuffle0", "shuffle1", "idle0", "idle1"}));
}

TEST_F(AnimatorTest, TriggersSwitchClipsThroughTheirTransitions)
{
    // The default clip becomes current at once, without a frame.
    animator->setDefaultClip("idle");
    animator->addTransition("idle", "deal", "deal");
    // This transition may be taken from whichever clip is playing, while the one above needs
    // "idle".
    animator->addTransition(std::string(Animator::kAnyState), "shuffle", "shuffle");
    animator->addEndTransition("deal", "idle");
    EXPECT_EQ(animator->currentClip(), "idle");

    runner.advance(0.5);
    animator->setTrigger("deal");
    EXPECT_EQ(animator->currentClip(), "idle"); // taken in the animation stage
    runner.frame();
    EXPECT_EQ(animator->currentClip(), "deal");
    // Taking the transition uses the trigger up; otherwise "deal" would start again each time the
    // animator came back to "idle".
    EXPECT_FALSE(animator->isTriggerSet("deal"));
    EXPECT_DOUBLE_EQ(animator->normalizedTime(), 0.0);

    // No transition leaves "deal" on this trigger: it waits, and is taken as soon as the end
    // transition has brought the animator back to "idle".
    animator->setTrigger("deal");
    runner.advance(0.399999);
    EXPECT_EQ(animator->currentClip(), "deal");
    EXPECT_TRUE(animator->isTriggerSet("deal"));
    // The end at 0.4 s leads to "idle", and the waiting trigger leads straight back to "deal" in
    // the same step. The clip name looks unchanged, so the cleared trigger is the proof that it
    // was left and entered again.
    runner.advance(0.000001);
    EXPECT_EQ(calls, (std::vector<std::string>{"dealt(2)", "onClipEnd(deal)"}));
    EXPECT_EQ(animator->currentClip(), "deal");
    EXPECT_FALSE(animator->isTriggerSet("deal"));

    animator->setTrigger("shuffle");
    runner.frame();
    EXPECT_EQ(animator->currentClip(), "shuffle");
}

TEST_F(AnimatorTest, SpeedScalesTimeAndUnknownClipsAreRefused)
{
    animator->setSpeed(2.0);
    animator->play("spin");
    // At double speed the event at 0.5 s of the clip is due after 0.25 s of real time.
    runner.advance(0.249999);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    runner.advance(0.000001);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b(7)"}));

    // A refused name returns false and leaves the current clip playing.
    EXPECT_FALSE(animator->play("missing"));
    EXPECT_EQ(animator->currentClip(), "spin");
}

TEST_F(AnimatorTest, ReceiverThatPlaysAnotherClipEndsTheOldClipsStep)
{
    // Takes the place of the journal's handler for "b", which is why "b(7)" is missing from the
    // lists below.
    receiver->onMessage("b", [&](const std::any&) { animator->play("deal"); });
    animator->play("spin");
    // The handler switches clips at 0.5 s of a step of 3 s. The remaining 2.5 s are dropped: had
    // they been given to "deal", its event at 0.2 s would already be in the list.
    engine.frame(3'000'000);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(animator->currentClip(), "deal");
    // "deal" needs its full 0.4 s from here, so it had not moved during the long step.
    runner.advance(0.4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "dealt(2)", "onClipEnd(deal)"}));
}

TEST_F(AnimatorTest, DisabledOrDestroyedAnimatorStopsAdvancing)
{
    animator->play("spin");
    // play() alone has not fired the event at time 0; that is left to the first advance, which
    // can't come while the component is disabled.
    animator->setEnabled(false);
    runner.advance(2.0);
    EXPECT_TRUE(calls.empty());
    animator->setEnabled(true);
    runner.frame();
    // Only "a" is reported: the two seconds spent disabled are not caught up.
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    dealer->destroy();
    runner.advance(2.0);
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
