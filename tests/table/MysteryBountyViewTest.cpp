// The mystery-bounty announcement at a seated table: each form holds the table's queue and lets it
// go exactly once (also with no prizes, no seated player, a stop or a stuck set), the publish lays
// out its boxes in two columns, the lowest seated seat's fire ends the long form, knock-outs run
// per seat and restart at a busy one, and the pad's box opens the prize list only once the
// announcement is over.
#include "SeatedTableFixture.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiMysteryBountyTableInfoPopup.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationReceiver.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyAniBountyPublishController.h"
#include "table/seats/MysteryBountyAniIntroCoinController.h"
#include "table/seats/MysteryBountyAwardCoinController.h"
#include "table/seats/MysteryBountyFireController.h"
#include "table/seats/MysteryBountyKoVillainController.h"
#include "table/seats/MysteryBountyView.h"
#include "table/seats/inc_position.h"

#include <gtest/gtest.h>

#include <string>

namespace testtable {
namespace {

using engine::Json;
using Publish = MysteryBountyAniBountyPublishController;

// Row i has 4 + i entries and a bounty of 100000 - 1000 * i, so every row differs and a test can
// tell which one it reads: row 3 holds 7 entries and shows "$970". A count of 0 gives an empty
// array, which stands for a tournament with no prizes.
Json prizesOf(int count)
{
    Json prizes = Json::array();
    for (int i = 0; i < count; ++i) {
        Json prize = Json::object();
        prize.set("entries", 4 + i);
        prize.set("remainedEntries", 4 + i);
        prize.set("bounty", 100000 - i * 1000);
        prize.set("displayBounty", "$" + std::to_string(1000 - i * 10));
        prizes.push(prize);
    }
    return prizes;
}

class MysteryBountyViewTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines after it already reach into the
        // table at index 0.
        SeatedTableFixture::SetUp();
        // Seats 2, 3 (the player's) and 5.
        sendTableState(0, 3);
        tournament()->isMysteryBounty = true;
        tournament()->bountyPool = 250000;
        // Three prizes are the default. A test that needs another number replaces this list before
        // it starts an announcement.
        tournament()->randomBountyDistribution = prizesOf(3);
        combination = CtrUIAniCombination::ctrUIAniCombination;
        // A fatal failure in SetUp keeps the test body from running, so the tests use mystery()
        // without checking it again.
        ASSERT_NE(mystery(), nullptr);
    }

    tournamentModel* tournament() const { return tournamentOf(0); }
    MysteryBountyView* mystery() const { return view(0)->animationView()->mysteryBountyView(); }
    Publish* publish() const { return mystery()->publishController(); }
    // Gives null until a fire has been started at that seat, because the component is looked up on
    // the seat's node and not created here. Callers test for null before they read the fire
    // itself.
    MysteryBountyFireController* fireAt(int32_t seat) const
    {
        return seats()->player(seat)->node()->getComponent<MysteryBountyFireController>();
    }
    // The hold is the tournament's packetLock flag. While it is set, a hand start stays in the
    // delay queue.
    bool isHeld() const { return tournament()->packetLock; }
    // A hand start that waits in the queue while the table is held.
    void queueHandStart(int64_t hand) { sendHandStart(hand); }
    bool isHandStartWaiting() const { return view(0)->delayQueue.hasWaiting("HandStart"); }

    CtrUIAniCombination* combination = nullptr;
};

// The box index counts from 1 and the place within a column from 0. The first column takes half
// the boxes, rounded up: of 7 boxes it takes 4, so box 4 is the last there at place 3, box 5 opens
// the second column at place 0 and box 7 ends at place 2.
TEST_F(MysteryBountyViewTest, PrizeBoxesFillTwoColumnsTheFirstTakingTheOddOne)
{
    struct Case {
        int count;
        int idx;
        int line;
        int place;
    };
    for (const Case& c : {Case{1, 1, 1, 0}, Case{2, 1, 1, 0}, Case{2, 2, 2, 0}, Case{7, 4, 1, 3}, Case{7, 5, 2, 0},
             Case{7, 7, 2, 2}, Case{20, 10, 1, 9}, Case{20, 11, 2, 0}, Case{20, 20, 2, 9}}) {
        SCOPED_TRACE(std::to_string(c.count) + " boxes, box " + std::to_string(c.idx));
        EXPECT_EQ(Publish::getLineWithIdx_(c.idx, c.count), std::make_pair(c.line, c.place));
        // The column number starts at 1 and the table of origins at 0, hence the subtraction. From
        // its origin a column runs downwards by 0.34 a place, so box 4 of 7 lies 3 * 0.34 = 1.02
        // below it.
        const engine::Vec2 origin = inc_position::POS_MYSTERY_BOUNTY_PRIZE[static_cast<std::size_t>(c.line - 1)];
        const engine::Vec2 at = Publish::getBountyPrizePos_(c.idx, c.count);
        EXPECT_FLOAT_EQ(at.x, origin.x);
        EXPECT_FLOAT_EQ(at.y, origin.y - 0.34F * static_cast<float>(c.place));
    }
}

TEST_F(MysteryBountyViewTest, ThePublishShowsItsBoxesOneByOneHoldsAndBouncesAwayCallingBackOnce)
{
    int calls = 0;
    // 25 prizes are more than the publish shows. It cuts the list at 20, which the maxCnt check
    // and the twentieth box confirm.
    publish()->runAnimation(prizesOf(25), false, [&calls] { ++calls; });
    // A second start while the title starts does not restart it.
    publish()->runTitleAnimation(false);
    EXPECT_EQ(publish()->maxCnt, 20);
    EXPECT_TRUE(publish()->node()->activeSelf());
    // Stopping at the very frame of the first box gives the times below a fixed start, whatever
    // the title took before it.
    ASSERT_TRUE(runner.advanceUntil([this] { return !publish()->prizeBoxList().empty(); }, 1));
    EXPECT_EQ(publish()->prizeBoxList().size(), 1U);
    // Boxes 2 to 20 need 19 gaps after the first. The extra 0.05 s absorbs the rounding to whole
    // frames.
    runner.advance(19 * Publish::kBoxGapSeconds + 0.05);
    ASSERT_EQ(publish()->prizeBoxList().size(), 20U);
    EXPECT_EQ(publish()->prizeBoxList()[19]->name(), "Bounty Prize Box_20");
    // A box's labels wait a second, then fade in over half a second.
    const auto* last = publish()->prizeBoxList()[19]->getComponent<MysteryBountyPrizeBoxController>();
    EXPECT_FALSE(last->areLabelsShown());
    // The last box is about 0.05 s old here. After 1.2 s more it is 1.25 s old, which is 0.25 s
    // into a fade of 0.5 s, so the alpha is near one half and the bounds below leave room for
    // frame steps.
    runner.advance(1.2);
    EXPECT_TRUE(last->areLabelsShown());
    EXPECT_GT(last->labelAlpha(), 0.2F);
    EXPECT_LT(last->labelAlpha(), 0.6F);
    // The hold runs from the title's end, 5 s, then the bounce takes about 0.3 s.
    runner.advance(Publish::kTitleSeconds + Publish::kHoldSeconds - 3.7);
    EXPECT_EQ(calls, 0);
    runner.advance(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(publish()->node()->activeSelf());
    // The bounce works on the node's scale. It has to be back at 1 when the node is switched off,
    // or the next publish would begin with a scaled node.
    EXPECT_FLOAT_EQ(publish()->node()->transform().scale.x, 1);
    // Longer than the 5 s hold, so a second hold left running by the repeated title start would
    // show up as a second call.
    runner.advance(6);
    EXPECT_EQ(calls, 1);
}

TEST_F(MysteryBountyViewTest, AnEmptyListPublishesNothingAndASnapshotShowsEveryBoxStill)
{
    // With no prizes the publish adds no child and drops the callback without calling it. A caller
    // that waits for the callback therefore needs its own way out when the list is empty.
    publish()->runAnimation(Json::array(), false, [] { FAIL() << "an empty publish never calls back"; });
    EXPECT_EQ(publish()->GetChildCount(), 0);
    // The second argument asks for the still form: the boxes and their labels are there at once,
    // which is why no time passes before the checks. The empty callback is allowed.
    publish()->runAnimation(prizesOf(7), true, {});
    ASSERT_EQ(publish()->prizeBoxList().size(), 7U);
    const auto* box = publish()->prizeBoxList()[3]->getComponent<MysteryBountyPrizeBoxController>();
    EXPECT_TRUE(box->areLabelsShown());
    EXPECT_FLOAT_EQ(box->labelAlpha(), 1);
    const auto* entries = box->node()->find(MysteryBountyPrizeBoxController::kEntries)->getComponent<engine::Text>();
    // Box index 3 comes from row 3 of prizesOf, with 4 + 3 = 7 entries.
    EXPECT_EQ(entries->text(), "7x");
    // Ten seconds exceed the hold of the animated form. The still form has no such end and stays
    // on screen.
    runner.advance(10);
    EXPECT_TRUE(publish()->node()->activeSelf());
}

TEST_F(MysteryBountyViewTest, TheShortFormHoldsTheQueueUntilThePublishHasBouncedAway)
{
    combination->startShortMysteryBountyAnimation(0);
    ASSERT_TRUE(isHeld());
    // Sent after the lock is taken, so the packet has to wait. It serves as the probe for when the
    // queue really runs again.
    queueHandStart(1);
    // Title and hold are over at this point but the bounce of about 0.3 s is not, so the table
    // must still be held. The next 0.5 s cover the bounce.
    runner.advance(Publish::kTitleSeconds + Publish::kHoldSeconds);
    EXPECT_TRUE(isHandStartWaiting());
    runner.advance(0.5);
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(isHandStartWaiting());
    EXPECT_EQ(publish()->GetChildCount(), 0);
    EXPECT_FALSE(mystery()->isAnnouncing());
}

TEST_F(MysteryBountyViewTest, TheLongFormHoldsTheQueueUntilTheLowestSeatedSeatsFireEnds)
{
    combination->startMysteryBountyAnimation(0);
    ASSERT_TRUE(isHeld());
    queueHandStart(1);
    const MysteryBountyAniIntroCoinController* coin = mystery()->introCoinController();
    ASSERT_NE(coin->introCoinObject(), nullptr);
    EXPECT_TRUE(pad()->mysteryBountyBoxBtn()->activeSelf());
    // The pad's box stays shut while the intro coin exists.
    mystery()->onMysteryBountyBoxPressed();
    auto* info = CommonUi::ofChannel<CommonUiMysteryBountyTableInfoPopup>(0);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isOpenedSnapshotPopup());

    // The wait ends on the frame in which seat 2's fire appears, so the 2.2 s and 0.1 s below
    // count from the fire's start and not from the announcement's. Seat 2 is the lowest of the
    // seated 2, 3 and 5.
    ASSERT_TRUE(runner.advanceUntil([this] { return fireAt(2) != nullptr && fireAt(2)->instantiatedFire() != nullptr; }, 20));
    EXPECT_TRUE(pad()->isMysteryBoxGlowing());
    EXPECT_EQ(coin->introCoinObject(), nullptr);
    // One award coin for each of the three seated players. The empty seat 0 does not even get a
    // fire controller.
    EXPECT_EQ(mystery()->awardCoinController()->instantiatedPlayerAwardCoin().size(), 3U);
    ASSERT_NE(fireAt(5), nullptr);
    EXPECT_EQ(fireAt(0), nullptr);
    // Another seat's fire going early ends nothing.
    fireAt(5)->clearObjectsNotParentClearCall();
    // The fire's end must fall between 2.2 s and 2.3 s after its start. The narrow window shows
    // that the release comes from this end and not from some later timer.
    runner.advance(2.2);
    EXPECT_TRUE(isHeld());
    EXPECT_TRUE(isHandStartWaiting());
    runner.advance(0.1);
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(isHandStartWaiting());
    EXPECT_EQ(fireAt(2)->instantiatedFire(), nullptr);
    EXPECT_FALSE(mystery()->awardCoinController()->isAnimationPlaying());
    // The same press that was ignored during the intro coin now opens the list, so the earlier
    // refusal came from the running announcement and not from the box.
    mystery()->onMysteryBountyBoxPressed();
    EXPECT_TRUE(info->isOpenedSnapshotPopup());
}

// Each case takes away a link of the normal chain: without prizes the publish does not call back,
// and without seated players there is no fire whose end could release the table. The cases share
// one table, so a lock or coin left over from one would disturb the next.
TEST_F(MysteryBountyViewTest, ASetThatCannotEndByItselfStillLetsTheTableGoOnce)
{
    struct Case {
        const char* what;
        bool isShort;
        int prizes;
        bool isSeated;
    };
    for (const Case& c : {Case{"short, no prizes", true, 0, true}, Case{"long, no prizes", false, 0, true},
             Case{"long, nobody seated", false, 3, false}}) {
        SCOPED_TRACE(c.what);
        tournament()->randomBountyDistribution = prizesOf(c.prizes);
        // Occupancy is switched in the seat's model directly, with no seat record sent. It is set
        // in each case, so no case depends on the one before.
        for (int32_t seat : {2, 3, 5}) {
            seats()->player(seat)->model_isSeat = c.isSeated;
        }
        c.isShort ? combination->startShortMysteryBountyAnimation(0) : combination->startMysteryBountyAnimation(0);
        // The lock is taken even when there is nothing to show, so the release has to be a real
        // step and cannot be skipped together with the animation.
        ASSERT_TRUE(isHeld());
        runner.advance(12);
        EXPECT_FALSE(isHeld());
        EXPECT_FALSE(mystery()->isAnnouncing());
        EXPECT_EQ(mystery()->introCoinController()->introCoinObject(), nullptr);
    }
}

TEST_F(MysteryBountyViewTest, AStuckLongFormIsEndedByItsWatchdog)
{
    combination->startMysteryBountyAnimation(0);
    ASSERT_TRUE(runner.advanceUntil([this] { return fireAt(2) != nullptr && fireAt(2)->instantiatedFire() != nullptr; }, 20));
    // The ending fire is gone before its end.
    fireAt(2)->clearObjectsNotParentClearCall();
    // The ordinary end of the long form hangs on seat 2's fire, which is gone. Ten seconds later
    // the table is still held, so what frees it below is the watchdog. Advancing by its full
    // length is enough whenever before this point it was armed.
    runner.advance(10);
    EXPECT_TRUE(isHeld());
    runner.advance(MysteryBountyView::kWatchdogSeconds);
    EXPECT_FALSE(isHeld());
}

TEST_F(MysteryBountyViewTest, AStopDuringTheAnnouncementClearsItAndFreesTheTable)
{
    // The three moments fall at different depths of the long form, and the table is held at each
    // of them. Every round starts a new announcement on the same table, so a stop must also leave
    // it fit to start again.
    for (const double after : {0.5, 5.0, 11.0}) {
        SCOPED_TRACE(after);
        combination->startMysteryBountyAnimation(0);
        runner.advance(after);
        ASSERT_TRUE(isHeld());
        view(0)->stopTimersAndAnimations();
        // One frame passes before the checks, so the clean-up may finish on the frame after the
        // stop.
        runner.frame();
        EXPECT_FALSE(isHeld());
        EXPECT_EQ(mystery()->introCoinController()->introCoinObject(), nullptr);
        EXPECT_EQ(publish()->GetChildCount(), 0);
        EXPECT_FALSE(mystery()->awardCoinController()->isAnimationPlaying());
        // Nothing of the stopped set comes back later.
        runner.advance(MysteryBountyView::kWatchdogSeconds + 1);
        EXPECT_FALSE(isHeld());
    }
}

TEST_F(MysteryBountyViewTest, KnockOutsRunPerSeatAndOneAtABusySeatRestarts)
{
    mystery()->runMysteryBountyKoVillainAnimation("$12.50", 2);
    mystery()->runMysteryBountyKoVillainAnimation("$7", 5);
    EXPECT_TRUE(mystery()->isRunningBountyKoVillainAnimation());
    // The knock-outs are kept by seat number, so the slot answers whether that seat is busy. An
    // empty slot reads as null.
    engine::Node* atTwo = mystery()->mysteryBountyKoVillains[2];
    ASSERT_NE(atTwo, nullptr);
    EXPECT_EQ(atTwo->transform().localPosition.x, seats()->player(2)->node()->transform().localPosition.x);
    runner.advance(2);
    // These pointers belong to the first run at seat 2. After the restart below they are no longer
    // read through: atTwo serves only as an address to compare.
    auto* first = atTwo->getComponent<MysteryBountyKoVillainController>();
    EXPECT_GT(first->currentFrameForPlayerSprites, 18);
    ASSERT_NE(first->playerKoVillainPrizeBoxObject(), nullptr);

    // A knock-out at a busy seat replaces the node and does not queue behind it. The new
    // controller begins at frame 0 with the new amount, while seat 5 keeps its own run.
    mystery()->runMysteryBountyKoVillainAnimation("$30", 2);
    engine::Node* again = mystery()->mysteryBountyKoVillains[2];
    ASSERT_NE(again, atTwo);
    auto* second = again->getComponent<MysteryBountyKoVillainController>();
    EXPECT_EQ(second->currentFrameForPlayerSprites, 0);
    EXPECT_EQ(second->displayBounty, "$30");
    EXPECT_NE(mystery()->mysteryBountyKoVillains[5], nullptr);
    // The new run needs the same two seconds as the first before its prize box exists and its
    // label can be read.
    runner.advance(2);
    const engine::Node* label = second->playerKoVillainPrizeBoxObject()->find(MysteryBountyKoVillainPrizeBoxController::kPrize);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "$30");

    // Both end on their own: hold, bounce, sparkle, then the slot empties.
    runner.advance(10);
    EXPECT_FALSE(mystery()->isRunningBountyKoVillainAnimation());
    EXPECT_EQ(mystery()->mysteryBountyKoVillains[2], nullptr);
}

TEST_F(MysteryBountyViewTest, AnimationEventsReachTheirOwners)
{
    // A bare node stands in for an animated object. Messages sent to it reach the relay component,
    // which passes them on through weak references, so the relay does not keep the views alive.
    engine::Node* object = root->createChild("Animated");
    auto* relay = object->addComponent<AnimationReceiver>();
    relay->animationView = view(0)->animationView()->weakRef(view(0)->animationView());
    relay->mysteryBountyPublic = publish()->weakRef(publish());
    // The test goes round runAnimation here, so the prize list, its count and the active node have
    // to be prepared by hand before the event that starts the boxes.
    publish()->bountyPrizes = prizesOf(2);
    publish()->maxCnt = 2;
    publish()->node()->setActive(true);
    object->sendMessage(AnimationReceiver::kOnAniMysteryBounty, std::string(AnimationReceiver::kStartBountyPrizeBoxAni));
    runner.advance(0.2);
    EXPECT_EQ(publish()->prizeBoxList().size(), 2U);
    // The end of the title starts the hold. At 4.9 s nothing bounces yet, and at 5.05 s the bounce
    // is running.
    object->sendMessage(AnimationReceiver::kOnAniComplete, std::string(AnimationReceiver::kBountySafeTitleAni));
    runner.advance(Publish::kHoldSeconds - 0.1);
    EXPECT_FALSE(publish()->isBounceAni);
    runner.advance(0.15);
    EXPECT_TRUE(publish()->isBounceAni);
    // Unknown types go nowhere.
    object->sendMessage(AnimationReceiver::kOnAniComplete, std::string("Unknown"));

    // A flash clip's end reaches the board as the small flash it handles.
    BoardCardLayer* board = view(0)->boardCardLayer();
    board->setCardArry(Json::parse(R"(["Qs", "Jh", "2c", "9d", "4s"])"), Json(), true, nullptr);
    board->StartAllInSmallFlashAnimation(4);
    // The flag must be set before the event goes out, or the check after it would pass without the
    // relay doing anything.
    ASSERT_TRUE(board->isSmallFlashAni);
    relay->boardCardLayer = board->weakRef(board);
    object->sendMessage(AnimationReceiver::kOnAniFlash, std::string("complete"));
    EXPECT_FALSE(board->isSmallFlashAni);
}

} // namespace
} // namespace testtable
