// The combined table animations: the impacts on a board card with their vibrations, the
// mystery-bounty animations hold the table's queue until their set ends, the splash-pot hand
// starts on the frame and the board, and slot -1 changes nothing.
#include "tests/session/TableSceneFixture.h"

#include "core/EffectManager.h"
#include "core/Vibration.h"
#include "platform/device/RecordingVibrator.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/FrameView.h"

namespace {

using engine::Json;
using sessiontest::Behaviour;
using Types = std::vector<std::string>;

// Drives the combined animations of the table in slot 0 and checks what they leave on the board,
// on the frame and in the packet queue. A mystery-bounty animation sets packetLock, which keeps
// delivered packets waiting until the animation ends or is finished by hand; the log then shows
// which packets were handled and in what order. Impacts are checked through the board's running
// state and the recorded vibrations.
class CtrUIAniCombinationTest : public sessiontest::TableSceneFixture {
protected:
    static constexpr int32_t kServerChannel = 90;

    CtrUIAniCombinationTest()
    {
        bindSlot0(kServerChannel);
        tournamentOf(0)->bountyPool = 250000;
        tournamentOf(0)->randomBountyDistribution = Json::parse(R"([{"bounty": 100000, "displayBounty": "$1,000"}, {"bounty": 5000, "displayBounty": "$50"}])");
        // The base fixture's constructor has run by now, so the shared instance is taken from a
        // scene that already exists.
        combination = CtrUIAniCombination::ctrUIAniCombination;
    }

    Types handled() const
    {
        // Leaves out the first logged packet, which is there before a test delivers its own. The
        // log must hold at least one entry, since erasing from an empty vector is undefined; after
        // clearing the log, read log.types() directly.
        Types types = log.types();
        types.erase(types.begin());
        return types;
    }

    CtrUIAniCombination* combination = nullptr;
};

TEST_F(CtrUIAniCombinationTest, AnImpactStartsOnItsBoardCardAndShakesTheDeviceByItsSize)
{
    using AnimationType = inc_mode::AnimationType;
    // Vibration keeps static state, so it is reset before and after the test to keep requests from
    // leaking between tests.
    Vibration::reset();
    // The recording vibrator replaces the device's one until the end of the test and keeps the
    // requests for the checks below.
    engine::ScopedService<engine::Vibrator, engine::RecordingVibrator> vibrator{engine.services()};
    engine.scenes().createRoot("Effects")->addComponent<EffectManager>();
    runner.frame();
    BoardCardLayer* board = view(0)->boardCardLayer();
    board->setCardArry(Json::parse(R"(["Qs", "Jh", "2c", "9d", "4s"])"), Json(), true, nullptr);

    combination->startBigImpactAnimation(0, 4);
    EXPECT_TRUE(board->isRunningAni(AnimationType::BigImpact));
    const engine::Node* flash = board->node()->find(BoardCardLayer::kFlash);
    ASSERT_NE(flash, nullptr);
    // The flash has to stand over board card 4, the fifth one, which shows that the index passed
    // in picks the place.
    EXPECT_NEAR(flash->worldPosition().x, board->boardCard(4)->worldPosition().x, 1e-4);
    combination->startSmallImpactAnimation(0, 4);
    EXPECT_TRUE(board->isRunningAni(AnimationType::SmallImpact));
    // The requests are read after a frame, in the order of the starts: 200 milliseconds for the
    // big impact, then 100 for the small one.
    runner.frame();
    ASSERT_EQ(vibrator->requests().size(), 2U);
    EXPECT_EQ(vibrator->requests()[0].milliseconds, 200);
    EXPECT_EQ(vibrator->requests()[1].milliseconds, 100);

    combination->stopBigImpactAnimation(0);
    combination->stopSmallImpactAnimation(0);
    EXPECT_FALSE(board->isRunningAni(AnimationType::BigImpact));
    EXPECT_FALSE(board->isRunningAni(AnimationType::SmallImpact));
    Vibration::reset();
}

TEST_F(CtrUIAniCombinationTest, AMysteryBountyAnimationHoldsTheQueueUntilItsSetEnds)
{
    for (const bool isShort : {false, true}) {
        // Both forms run on the same fixture, so the second pass must not see the packets logged
        // by the first.
        log.handled.clear();
        isShort ? combination->startShortMysteryBountyAnimation(0) : combination->startMysteryBountyAnimation(0);
        EXPECT_TRUE(tournamentOf(0)->packetLock) << isShort;
        // A held hand start keeps its turn after being handled, so the packet behind it waits
        // until someone passes the turn on.
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("HoleCards", kServerChannel);
        runner.advance(5);
        // Five seconds in, the animation still holds the lock and neither packet has been handled.
        // By 20 seconds it has let go.
        EXPECT_TRUE(log.types().empty()) << isShort;
        // The set ends (no seat is taken here, so the long form ends after its publish) and hands
        // the queue one turn, which the hand start keeps.
        runner.advance(15);
        EXPECT_FALSE(tournamentOf(0)->packetLock) << isShort;
        EXPECT_EQ(log.types(), Types{"HandStart"}) << isShort;
        // Passes on the turn the hand start was keeping. That lets HoleCards through and leaves no
        // packet waiting for the second pass.
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(log.types(), (Types{"HandStart", "HoleCards"})) << isShort;
    }
}

TEST_F(CtrUIAniCombinationTest, FinishingReleasesTheLockAndTakesTheNextPacketAtOnce)
{
    combination->startShortMysteryBountyAnimation(0);
    ASSERT_TRUE(tournamentOf(0)->packetLock);
    deliver("HoleCards", kServerChannel);
    EXPECT_EQ(handled(), Types{});
    // No time is advanced around this call, so the release and the handling of the waiting packet
    // both happen inside it rather than on a later frame.
    combination->finishMysteryBountyAnimation(0);
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_EQ(handled(), Types{"HoleCards"});
}

TEST_F(CtrUIAniCombinationTest, TheSplashPotHandFliesOverTheFrameAndItsClearRemovesIt)
{
    combination->startSplashPotHandAnimation(0);
    EXPECT_NE(view(0)->frameView()->splashPotHandInstance(), nullptr);
    combination->clearSplashPotHandAnimation(0);
    // The clear takes effect at once, without waiting for a frame or for the flight to end.
    EXPECT_EQ(view(0)->frameView()->splashPotHandInstance(), nullptr);
}

TEST_F(CtrUIAniCombinationTest, SlotMinusOneChangesNothing)
{
    // Minus one stands for no slot. The starts, the clear and the finish must all return before
    // using it as an index.
    combination->startMysteryBountyAnimation(-1);
    combination->startShortMysteryBountyAnimation(-1);
    combination->startSplashPotHandAnimation(-1);
    combination->clearMysteryBountyAnimation(-1);
    combination->finishMysteryBountyAnimation(-1);
    combination->startBigImpactAnimation(-1, 4);
    combination->startSmallImpactAnimation(-1, 4);
    // A frame runs before the checks, so that work put off to the next frame would show up as
    // well.
    runner.frame();
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_EQ(view(0)->frameView()->splashPotHandInstance(), nullptr);
}

} // namespace
