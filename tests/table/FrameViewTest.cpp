// The frame animations of a table view: one start per frame for each animation, the events of the
// animated objects, their sounds, the bomb-pot logo and dealer round, the splash-pot hand and the
// stop of all.
#include "TableFixture.h"
#include "tests/session/TableSceneFixture.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/scene/Node.h"
#include "table/controls/tableView.h"
#include "table/scene/FrameView.h"
#include "table/seats/PlayView.h"

namespace {

// Seats that record the bomb-pot dealer rounds and end them when told.
class RoundSeats : public PlayView {
public:
    std::vector<int32_t> rounds;
    // Held until a test calls it, so the test decides when the dealer round is over.
    std::function<void()> pendingEnd;
    void startDealerRoundForBombPot(int32_t dealerSeat, std::function<void()> onEnd) override
    {
        // No round is run here: the seat is noted and the end callback is stored. A second call
        // would replace the stored callback, so a test that needs the first one must call it
        // before asking again.
        rounds.push_back(dealerSeat);
        pendingEnd = std::move(onEnd);
    }
};

class FrameViewTest : public sessiontest::TableSceneFixture {
protected:
    FrameViewTest()
    {
        bindSlot0(80);
        frames = view(0)->frameView();
        // The recorder is added as a component of the view's own node, which is how a bomb-pot
        // request made through the frame view gets to it.
        seats = view(0)->node()->addComponent<RoundSeats>();
        model(0)->dealerSeat = 5;
    }

    // Looks at direct children only and compares the whole name, so a second object made by a
    // repeated request shows up as a count of 2.
    int childrenNamed(std::string_view name) const
    {
        int count = 0;
        for (const engine::Node* child : frames->node()->children()) {
            count += child->name() == name ? 1 : 0;
        }
        return count;
    }

    // A missing logo and a hidden one both give false, so a false result alone does not prove that
    // the logo exists.
    bool isBombPotLogoShown() const
    {
        const engine::Node* logo = view(0)->tableView()->node()->find(tableView::kBombPotLogo, engine::Lookup::IncludeInactive);
        return logo != nullptr && logo->activeSelf();
    }

    // Both pointers are set in the constructor and belong to the scene's nodes, not to the
    // fixture.
    FrameView* frames = nullptr;
    RoundSeats* seats = nullptr;
};

TEST_F(FrameViewTest, TwoRequestsInOneFrameStartTheAnimationOnce)
{
    frames->setAtmItmAnimation();
    // No frame has run since the first request, so this one meets the raised isAtmItmAni mark and
    // must not add a second object.
    frames->setAtmItmAnimation();
    EXPECT_EQ(childrenNamed(FrameView::kAtmItmObject), 1);
    EXPECT_TRUE(frames->isAtmItmAni);
    runner.frame();
    EXPECT_FALSE(frames->isAtmItmAni);
    engine::Animator* animator = FrameView::animatorOf(frames->atmItmObject());
    // The trigger is already used up after one frame, while the "Run" clip is checked only after a
    // second one.
    EXPECT_FALSE(animator->isTriggerSet(FrameView::kAtmItmTrigger));
    runner.frame();
    EXPECT_EQ(animator->currentClip(), "Run");

    // The end of the animation takes the object away; the next request makes it again.
    runner.advance(4);
    EXPECT_EQ(frames->atmItmObject(), nullptr);
    // This variant is read back through the same atmItmObject(), so both requests share one
    // object.
    frames->setAtmItmAnimationForFleetorSatellite();
    EXPECT_NE(frames->atmItmObject(), nullptr);
}

TEST_F(FrameViewTest, TheBombPotRunsTheDealerRoundAndThenTheCallbackOnce)
{
    int called = 0;
    frames->setBombPotAnimation([&called] { ++called; });
    // The two callbacks add different amounts: a total of 1 shows that only the first was kept,
    // while 100 or 101 would show that the second request of the frame got through.
    frames->setBombPotAnimation([&called] { called += 100; });
    runner.advance(2);
    ASSERT_EQ(seats->rounds, std::vector<int32_t>{5});
    EXPECT_EQ(called, 0);
    // The test ends the round by hand. Until then the callback must not have run, even though the
    // animation is already 2 s old.
    seats->pendingEnd();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(isBombPotLogoShown());
    // 2 s and 0.3 s make 2.3 s since the request. The logo is still hidden at 2 s and shown by 2.3
    // s, so its wait ends between the two.
    runner.advance(0.3);
    EXPECT_TRUE(isBombPotLogoShown());
    runner.advance(2);
    EXPECT_EQ(frames->bombPotObject(), nullptr);
}

TEST_F(FrameViewTest, ARepeatedBombPotRestartsTheLogoWait)
{
    frames->setBombPotAnimation({});
    runner.advance(2);
    // The dealer round without a kept callback calls nothing at its end.
    seats->pendingEnd();
    // This request comes 2 s after the first, so it is not dropped as a repeat within one frame.
    // The first wait would have shown the logo within 0.3 s from here; that it is still hidden 1 s
    // later proves the wait began anew, and 1 + 1.3 = 2.3 s after this request it is shown.
    frames->setBombPotAnimation({});
    EXPECT_EQ(childrenNamed(FrameView::kBombPotObject), 1);
    runner.advance(1);
    EXPECT_FALSE(isBombPotLogoShown());
    runner.advance(1.3);
    EXPECT_TRUE(isBombPotLogoShown());
}

TEST_F(FrameViewTest, TheSplashPotHandFliesFortyTwoStepsAndANewOneReplacesIt)
{
    frames->runSplashPotHandAnimation();
    runner.frames(5);
    // The position is copied, because the hand it is read from is replaced by the next request.
    const engine::Vec2 risen = frames->splashPotHandInstance()->transform().localPosition;
    // The new hand takes its first step at once.
    frames->runSplashPotHandAnimation();
    EXPECT_EQ(frames->splashPotHandAniIdx, 1);
    runner.frame();
    // Counted after a frame, when the replaced hand must be gone and only the new one is left.
    EXPECT_EQ(childrenNamed(FrameView::kSplashPotHandObject), 1);
    EXPECT_NE(frames->splashPotHandInstance()->transform().localPosition.y, risen.y);

    // The index was 1 after the request and 2 after the next frame, so 39 more frames bring it to
    // 41. The frame after that is the forty-second step, which removes the hand and puts the index
    // back to 0.
    runner.frames(39);
    EXPECT_EQ(frames->splashPotHandAniIdx, 41);
    ASSERT_NE(frames->splashPotHandInstance(), nullptr);
    runner.frame();
    EXPECT_EQ(frames->splashPotHandInstance(), nullptr);
    EXPECT_EQ(frames->splashPotHandAniIdx, 0);
}

TEST_F(FrameViewTest, LeavingTheTableStopsEveryAnimation)
{
    frames->setAtmItmAnimation();
    frames->setBombPotAnimation({});
    frames->runSplashPotHandAnimation();
    view(0)->stopTimersAndAnimations();
    // No frame ran between the requests and the stop. Three seconds are longer than the 2.3 s
    // within which a live bomb pot shows its logo, so a wait that survived the stop would be seen
    // below.
    runner.advance(3);
    EXPECT_EQ(frames->atmItmObject(), nullptr);
    EXPECT_EQ(frames->bombPotObject(), nullptr);
    EXPECT_EQ(frames->splashPotHandInstance(), nullptr);
    EXPECT_FALSE(isBombPotLogoShown());
    EXPECT_TRUE(seats->rounds.empty());
}

// Two tables, slot 0 on screen, with the frame animations' clips loadable.
class FrameSoundTest : public testtable::TableFixture {
protected:
    // Named because the sound test must wait out this clip before the one-second gap begins.
    static constexpr double kAtmItm1Length = 1.5;

    FrameSoundTest()
    {
        engine.services().audioClips().setClip("Audio/Default/AtmItm1", kAtmItm1Length);
        engine.services().audioClips().setClip("Audio/Default/AtmItm2", 1.5);
        engine.services().audioClips().setClip("Audio/Default/Animation_Bombpot", 2.5);
    }

    void SetUp() override
    {
        openTables(2);
        runner.frame();
    }

    FrameView* frames(int32_t slot) const { return view(slot)->frameView(); }
    static lib_sound& sound() { return *lib_sound::sound; }
};

TEST_F(FrameSoundTest, TheAtmItmSoundsPlayOneSecondApartOnlyOnTheShownTable)
{
    // The hidden table goes first: once slot 0 has started the sound, a wrong start by slot 1
    // could no longer be told apart.
    frames(1)->AnimationCompleteHandler("AtmItmSound");
    EXPECT_FALSE(sound().isSoundPlaying(inc_mode::SOUND_ATMITMANIMATION1));
    frames(0)->AnimationCompleteHandler("AtmItmSound");
    EXPECT_TRUE(sound().isSoundPlaying(inc_mode::SOUND_ATMITMANIMATION1));
    // The second sound is due 1 s after the end of the first, at 1.5 + 1 = 2.5 s. The checks stand
    // on both sides of it, at 2.4 s and 2.6 s.
    runner.advance(kAtmItm1Length + 0.9);
    EXPECT_FALSE(sound().isSoundPlaying(inc_mode::SOUND_ATMITMANIMATION2));
    runner.advance(0.2);
    EXPECT_TRUE(sound().isSoundPlaying(inc_mode::SOUND_ATMITMANIMATION2));
}

TEST_F(FrameSoundTest, TheBombPotSoundStartsPartWayInOnlyWhenItsObjectIsMade)
{
    frames(0)->setBombPotAnimation({});
    EXPECT_TRUE(sound().isSoundPlaying(inc_mode::SOUND_BOMB_POT));
    // Read before any frame runs, so the position is still the one the sound was started at.
    EXPECT_NEAR(sound().getSoundTime(inc_mode::SOUND_BOMB_POT), FrameView::kBombPotSoundPosition, 1e-6);
    runner.frame();
    // Stopped by hand, so that a sound heard after the next request could only have been started
    // by that request.
    sound().stopSound(inc_mode::SOUND_BOMB_POT);
    // The object of the first request is still there: the next one reuses it without a sound.
    ASSERT_NE(frames(0)->bombPotObject(), nullptr);
    frames(0)->setBombPotAnimation({});
    EXPECT_FALSE(sound().isSoundPlaying(inc_mode::SOUND_BOMB_POT));
}

} // namespace
