// The felt: the jackpot multiplier reveal with the table's packet lock (live, from a snapshot,
// stopped, hidden, and a late release), the prizes it flickers through, the blind level with its
// schedule on the controlled clock, the screen-ratio layout and the payout block.
#include "tests/session/TableSceneFixture.h"

#include "core/inc_mode.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/TablePacketLock.h"
#include "table/controls/tableView.h"

namespace {

using engine::Json;
using sessiontest::Behaviour;
using Types = std::vector<std::string>;

// Runs the felt of a jackpot table in slot 0 through its prize reveal, its blind level and its
// pictures on a controlled clock. A live reveal takes the table's packet lock, packets queue up
// behind it, and its end, a stop or hiding the felt gives the lock back so that the queue goes on.
// The HandStart handler is set to hold the queue, so a resume handles HandStart and leaves
// HoleCards waiting. A lock freed twice would let HoleCards through, which is why the tests
// compare the handled types with HandStart alone.
class tableViewTest : public sessiontest::TableSceneFixture {
protected:
    static constexpr int32_t kServerChannel = 40;

    tableViewTest()
    {
        bindSlot0(kServerChannel);
        state->langGameView.set("status", Json::parse(R"({"level": "%1 , Blinds %2", "current": "Hand", "last": "Last hand",
            "winnertakes": "Winner takes all", "split3way": "Split three ways"})"));
        state->langGameView.set("common", Json::parse(R"({"min": "min", "hour": "h"})"));
        model(0)->mode = "real";
        tournamentOf(0)->isJackpot = true;
        tournamentOf(0)->rebuyIn = 100;
        // Times the buy-in of 100 these make prizes of 200, 300, 500 and 1000 in cents. The won
        // prize of 500 is therefore index 2 and is shown as $5.
        tournamentOf(0)->multiplier = {2, 3, 5, 10};
        tournamentOf(0)->jackpotPrize = 500;
        // The amounts per place are cents as well: "70000" is shown as $700, and a place with "0"
        // is left out.
        tournamentOf(0)->jackpotDealPrize = {Json::parse(R"({"1": "70000", "2": "20000", "3": "0"})")};
        // Holding the turn after the first packet is what makes a second, unwanted resume visible
        // in the log.
        log.behaviour["HandStart"] = Behaviour::Hold;
        // A fixed seed makes the prizes that flicker past the same on each run.
        felt()->random().seed(7);
    }

    // The reveal starts, then a hand's packets arrive behind it.
    void startRevealWithAHandWaiting()
    {
        // The reveal has to start first, so that a live one already has the lock when the two
        // packets arrive.
        felt()->startJackpotFrame();
        deliver("HandStart", kServerChannel);
        deliver("HoleCards", kServerChannel);
    }

    Types handled() const
    {
        Types types = log.types();
        // The log's first entry was made before the test's own packets and is dropped. The log
        // must hold at least that one entry, since erasing from an empty list is undefined.
        types.erase(types.begin());
        return types;
    }

    std::string textOf(std::string_view path) const
    {
        const engine::Node* part = felt()->node()->find(path, engine::Lookup::IncludeInactive);
        const auto* text = part != nullptr ? part->getComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }

    bool isShown(std::string_view path) const
    {
        const engine::Node* part = felt()->node()->find(path, engine::Lookup::IncludeInactive);
        // The whole chain of parents counts: a part that is active itself but sits in a hidden
        // group is not shown, nor is one that cannot be found.
        return part != nullptr && part->activeInHierarchy();
    }

    // The view is looked up at each call, so no pointer to it is kept by the fixture.
    tableView* felt() const { return view(0)->tableView(); }
};

TEST_F(tableViewTest, ALiveRevealHoldsThePacketsUntilItStopsOnTheWonPrize)
{
    // A waiting entrance makes the reveal a live one that plays its steps; without it the result
    // is shown at once and no lock is held.
    tournamentOf(0)->entranceWaiting = true;
    startRevealWithAHandWaiting();
    EXPECT_TRUE(tournamentOf(0)->packetLock);
    EXPECT_TRUE(felt()->isJackpotFrameRunning());
    EXPECT_EQ(felt()->jackpotMoney(), (std::vector<int64_t>{200, 300, 500, 1000}));
    EXPECT_EQ(felt()->jackpotWonIndex(), 2);
    runner.advance(3);
    // Three seconds in, the steps are still running, so neither packet has been handled and the
    // payout block is still empty.
    EXPECT_TRUE(handled().empty());
    EXPECT_TRUE(isShown(tableView::kJackpotTable));
    EXPECT_EQ(felt()->jackpotPayoutCount(), 0);

    // The 49 steps take about 5.8 s (a little more, each step ending on a frame); the frame then
    // shows the prize won, the payout block fills, and the queue takes its turn once.
    runner.advance(4);
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_FALSE(felt()->isJackpotFrameRunning());
    EXPECT_EQ(textOf(tableView::kPrizePool), "$5");
    EXPECT_EQ(felt()->jackpotPayoutCount(), 1);
    EXPECT_EQ(textOf(tableView::kPayoutType), "Winner takes all");
    EXPECT_EQ(textOf(tableView::kPayoutPrizePool), "$5");
    EXPECT_EQ(handled(), Types{"HandStart"});
    // Ten more seconds would give a second end of the reveal time to show itself as a handled
    // HoleCards.
    runner.advance(10);
    EXPECT_EQ(handled(), Types{"HandStart"});
}

TEST_F(tableViewTest, ARevealFromASnapshotShowsTheResultAtOnceAndResumesOnce)
{
    // The entrance flag is left unset here, so the call finishes the reveal before it returns.
    felt()->startJackpotFrame();
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_FALSE(felt()->isJackpotFrameRunning());
    EXPECT_EQ(textOf(tableView::kPrizePool), "$5");
    EXPECT_EQ(felt()->jackpotPayoutCount(), 1);
    deliver("HandStart", kServerChannel);
    deliver("HoleCards", kServerChannel);
    // With no lock in the way HandStart is handled on arrival, and its handler then holds back
    // HoleCards.
    EXPECT_EQ(handled(), Types{"HandStart"});
    // Stopping the felt afterwards, as a reset does, resumes nothing more.
    felt()->stopTimersAndAnimations();
    // Both ways of stopping are called on a reveal that has already ended; neither may free the
    // queue again or fill the payout a second time.
    felt()->stopJeckpotFrame();
    runner.frames(3);
    EXPECT_EQ(handled(), Types{"HandStart"});
    EXPECT_EQ(felt()->jackpotPayoutCount(), 1);
}

TEST_F(tableViewTest, AStoppedRevealFreesTheTableOnceWithoutItsPayout)
{
    tournamentOf(0)->entranceWaiting = true;
    startRevealWithAHandWaiting();
    runner.advance(1);
    felt()->stopTimersAndAnimations();
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    // A stop gives back the lock but does not count as a result, so the payout stays empty.
    EXPECT_EQ(felt()->jackpotPayoutCount(), 0);
    // The queue goes on in the next frame, once, and the stopped steps never end the reveal again.
    runner.frames(2);
    EXPECT_EQ(handled(), Types{"HandStart"});
    felt()->stopTimersAndAnimations();
    felt()->stopJeckpotFrame();
    // Eight seconds is longer than the whole reveal of about 5.8 s, so a step that had survived
    // the stop would have reached the end by now.
    runner.advance(8);
    EXPECT_EQ(handled(), Types{"HandStart"});
    EXPECT_EQ(felt()->jackpotPayoutCount(), 0);
}

TEST_F(tableViewTest, ARevealOnAHiddenFeltStillEndsAndFreesTheTable)
{
    tournamentOf(0)->entranceWaiting = true;
    startRevealWithAHandWaiting();
    // Hiding the felt ends its steps, which never report back.
    felt()->node()->setActive(false);
    runner.frames(2);
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_EQ(handled(), Types{"HandStart"});
}

TEST_F(tableViewTest, ALateReleaseFreesNoLockTakenSinceAndNoTableThatWent)
{
    TablePacketLock first = TablePacketLock::take(0);
    // The first lock is turned into a callback that releases it when called. Moving it out leaves
    // the callback as the holder of that release.
    engine::Completion late = std::move(first).completion();
    TablePacketLock second = TablePacketLock::take(0);
    deliver("HandStart", kServerChannel);
    // The late call belongs to the first lock while the second is the current one, so it must
    // leave the table locked and HandStart waiting.
    std::move(late)();
    EXPECT_TRUE(tournamentOf(0)->packetLock);
    EXPECT_TRUE(handled().empty());
    second.release();
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_EQ(handled(), Types{"HandStart"});
    // Releasing the same lock twice has to do nothing the second time; another turn of the queue
    // would handle HoleCards.
    second.release();
    EXPECT_EQ(handled(), Types{"HandStart"});

    // A lock of a table that was left since frees nothing when it comes back late: not the lock
    // of the reveal at the table opened in its place.
    TablePacketLock gone = TablePacketLock::take(0);
    // Stopping the felt clears the table's lock although the object "gone" still exists, so its
    // later release has nothing of its own left to free.
    felt()->stopTimersAndAnimations();
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    TablePacketLock next = TablePacketLock::take(0);
    gone.release();
    EXPECT_TRUE(tournamentOf(0)->packetLock);
    EXPECT_TRUE(next.isHeld());
}

TEST_F(tableViewTest, PrizesAreCappedAtAHundredMillionAndOneMultiplierNeverRedraws)
{
    tournamentOf(0)->rebuyIn = 4'000'200;
    tournamentOf(0)->multiplier = {20, 25};
    tournamentOf(0)->jackpotPrize = 100'005'000;
    felt()->startJackpotFrame();
    // 4,000,200 * 20 = 80,004,000 stays as it is, while 4,000,200 * 25 = 100,005,000 is cut to
    // 100,000,000.
    EXPECT_EQ(felt()->jackpotMoney(), (std::vector<int64_t>{80'004'000, 100'000'000}));

    tournamentOf(0)->rebuyIn = 100;
    // With a single multiplier there is no different prize to flicker to, so the text has to read
    // $3 at each of the ten samples.
    tournamentOf(0)->multiplier = {3};
    tournamentOf(0)->jackpotPrize = 300;
    tournamentOf(0)->entranceWaiting = true;
    felt()->startJackpotFrame();
    for (int step = 0; step < 10; ++step) {
        runner.advance(0.1);
        EXPECT_EQ(textOf(tableView::kPrizePool), "$3");
    }
}

TEST_F(tableViewTest, AnEmptyMultiplierListStartsNoReveal)
{
    tournamentOf(0)->multiplier.clear();
    felt()->startJackpotFrame();
    // With nothing to draw there are no steps that could give a lock back later, so none may be
    // taken. The payout group is shown all the same, but it is not filled.
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_TRUE(isShown(tableView::kPayoutGroup));
    EXPECT_EQ(felt()->jackpotPayoutCount(), 0);
}

TEST_F(tableViewTest, ALargeMultiplierListsThePlacesAndADealShowsItsOwnPrizes)
{
    // 1000 over the buy-in of 100 is the multiplier 10, which splits the prize over places instead
    // of paying the winner alone.
    tournamentOf(0)->jackpotPrize = 1000;
    // An empty callback is accepted, so a caller that needs no notice can pass one.
    felt()->setJackpotPayout({});
    EXPECT_FALSE(isShown(tableView::kPayoutType));
    EXPECT_EQ(textOf(tableView::kPayoutFirst), "1st - $700");
    EXPECT_EQ(textOf(tableView::kPayoutSecond), "2nd - $200");
    // The third place has "0" in the packaged prizes, so its line is hidden rather than shown as
    // $0.
    EXPECT_FALSE(isShown(tableView::kPayoutThird));

    tournamentOf(0)->jackpotDealMaking = true;
    tournamentOf(0)->isDealMakingAccomplished = true;
    // The deal's amounts are added behind the ordinary ones. The third place reading $200 shows
    // that the new entry is used, since the first has 0 there.
    tournamentOf(0)->jackpotDealPrize.push_back(Json::parse(R"({"1": "50000", "2": "30000", "3": "20000"})"));
    bool isCalled = false;
    felt()->setJackpotPayout([&isCalled] { isCalled = true; });
    // The callback runs before setJackpotPayout returns; no frame is stepped in between.
    EXPECT_TRUE(isCalled);
    EXPECT_TRUE(isShown(tableView::kPayoutDeal));
    EXPECT_FALSE(isShown(tableView::kPayoutNoDeal));
    EXPECT_EQ(textOf(tableView::kPayoutThird), "3rd - $200");
}

TEST_F(tableViewTest, TheLevelCountsDownEveryTenSecondsButShowsAtLeastAMinute)
{
    model(0)->levelArray = Json::parse(R"([{"smallBlind": 1000, "bigBlind": 2000}, {"smallBlind": 2500, "bigBlind": 5000, "ante": 500}])");
    // The level is an index from 0, so 1 reads the second entry: 2500 / 5000 with ante 500, shown
    // as $25 / $50, $5.
    model(0)->level = 1;
    model(0)->nextLevelRemainedTime = 130;
    felt()->setLevel();
    EXPECT_EQ(model(0)->levelUp, "$25 / $50, $5");
    felt()->setLevelWithLevelReady();
    // Minutes are rounded up: 130 s shows 3min, 120 s shows 2min and 30 s shows 1min.
    EXPECT_EQ(textOf(tableView::kNextLevel), "3min , Blinds $25 / $50, $5");
    // The extra 0.05 s carries the clock just past the ten-second tick, so the result does not
    // hang on rounding at the boundary.
    runner.advance(10.05);
    EXPECT_EQ(model(0)->nextLevelRemainedTime, 120);
    EXPECT_EQ(textOf(tableView::kNextLevel), "2min , Blinds $25 / $50, $5");
    runner.advance(90);
    EXPECT_EQ(model(0)->nextLevelRemainedTime, 30);
    EXPECT_EQ(textOf(tableView::kNextLevel), "1min , Blinds $25 / $50, $5");
    runner.advance(60);
    // Three ticks use up the 30 s left and the remaining time stops at 0 instead of going
    // negative. The text keeps its minimum of one minute.
    EXPECT_EQ(model(0)->nextLevelRemainedTime, 0);
    EXPECT_EQ(textOf(tableView::kNextLevel), "1min , Blinds $25 / $50, $5");

    // A level past the list's end reads the last one; a suspension drops the time.
    model(0)->level = 9;
    tournamentOf(0)->isManagementSuspendGame = true;
    felt()->setLevel();
    felt()->setLevelBySchedule();
    // The time falls out of the pattern and the rest stays as it is, which leaves the blank in
    // front of "Blinds".
    EXPECT_EQ(textOf(tableView::kNextLevel), " Blinds $25 / $50, $5");
    // Stopped with the felt, the schedule counts no more.
    felt()->stopTimersAndAnimations();
    // The time is set afresh after the stop, so a tick still running would show as a value below
    // 100.
    model(0)->nextLevelRemainedTime = 100;
    runner.advance(30);
    EXPECT_EQ(model(0)->nextLevelRemainedTime, 100);
}

TEST_F(tableViewTest, AnUnsetCountdownStartsAtTheLevelsIntervalOrThreeMinutes)
{
    model(0)->levelUp = "$1 / $2";
    for (const auto& [interval, shown] : {std::pair{300, "5min , Blinds $1 / $2"}, std::pair{0, "3min , Blinds $1 / $2"}}) {
        // -1 stands for a countdown not yet set, unlike 0, which is one that has run out. An
        // interval of 300 s then gives 5min, and an interval of 0 falls back to three minutes.
        model(0)->nextLevelRemainedTime = -1;
        model(0)->levelInterval = interval;
        felt()->setLevelBySchedule();
        EXPECT_EQ(textOf(tableView::kNextLevel), shown) << interval;
    }
}

TEST_F(tableViewTest, TheLogosAndPicturesFollowTheTablesKind)
{
    tournamentOf(0)->isJackpot = false;
    // The two dictionaries name different types on purpose: the felt has a picture for NHL alone
    // and the table for NHL_PKO alone.
    felt()->krellisBGHighSprite = {{"NHL", "krellis/felt_nhl"}};
    felt()->krellisTableHighSprite = {{"NHL_PKO", "krellis/table_nhl_pko"}};
    struct Case {
        std::string_view category;
        bool isKrellis;
        bool isPko;
        bool logo;
        bool rushLogo;
        bool krellisLogo;
    };
    // The order of the rows matters for the pictures checked after the loop. The third row sets
    // the felt by NHL; the fourth, a knock-out, sets the table by NHL_PKO and finds no felt
    // picture, so the earlier one stays. The knock-out also goes back to the ordinary logo.
    for (const Case& row : {Case{inc_mode::CATEGORY_CASH, false, false, true, false, false},
             Case{inc_mode::CATEGORY_RUSH, false, false, false, true, false},
             Case{inc_mode::CATEGORY_SCHEDULED, true, false, false, false, true},
             Case{inc_mode::CATEGORY_SCHEDULED, true, true, true, false, false}}) {
        SCOPED_TRACE(std::string(row.category) + (row.isPko ? " knock-out" : ""));
        model(0)->category = std::string(row.category);
        model(0)->gameType = "holdem";
        model(0)->limitType = "no";
        tournamentOf(0)->isKrellis = row.isKrellis;
        tournamentOf(0)->isMultiDay = row.isKrellis;
        tournamentOf(0)->isPKO = row.isPko;
        felt()->setBgImg();
        EXPECT_EQ(isShown(tableView::kLogo), row.logo);
        EXPECT_EQ(isShown(tableView::kRushLogo), row.rushLogo);
        EXPECT_EQ(isShown(tableView::kKrellisHighStakesLogo), row.krellisLogo);
    }
    // Each picture changes only where its dictionary names one for the type.
    EXPECT_EQ(felt()->node()->find(tableView::kTableBg)->getComponent<engine::Image>()->sprite(), "krellis/felt_nhl");
    EXPECT_EQ(felt()->node()->getComponent<engine::Image>()->sprite(), "krellis/table_nhl_pko");
}

TEST_F(tableViewTest, AFastFoldPoolWaitsForItsTableOnALineOfItsOwnBelowTheTitle)
{
    tournamentOf(0)->isJackpot = false;
    state->langCommonMessage.set("GC-waiting-for-fleetor", "Waiting for more players to join the pool.");
    model(0)->category = std::string(inc_mode::CATEGORY_RUSH);
    model(0)->tableTitle = "Fleetor Pool";
    model(0)->gameType = "holdem";
    model(0)->limitType = "no";
    // Table number 0 means that the pool has not given the player a table yet, and together with
    // the category it decides whether the waiting line is shown.
    model(0)->tableNumber = 0;
    // The pool's data: its title, and the waiting line beside it.
    felt()->setStatus();
    const std::string title = textOf(tableView::kTitleLine1);
    EXPECT_NE(title.find("Fleetor Pool"), std::string::npos) << title;
    EXPECT_TRUE(felt()->isWaitingForTable());
    EXPECT_TRUE(isShown(tableView::kWaitingForTable));
    EXPECT_EQ(textOf(tableView::kWaitingForTable), "Waiting for more players to join the pool.");
    // The table's state names the table: the wait ends and the title stays the pool's.
    model(0)->tableNumber = 31;
    felt()->setStatus();
    EXPECT_FALSE(felt()->isWaitingForTable());
    EXPECT_EQ(textOf(tableView::kTitleLine1), title);
    // A cash table never waits so.
    model(0)->category = std::string(inc_mode::CATEGORY_CASH);
    model(0)->tableNumber = 0;
    felt()->setStatus();
    EXPECT_FALSE(felt()->isWaitingForTable());
}

TEST_F(tableViewTest, TheScreenRatioPicksTheStatusPlaceAndTheLogoScale)
{
    struct Case {
        float ratio;
        bool isTall;
        float scale;
    };
    // The limits themselves belong to the outer ranges: 1.5 still has the scale 0.8 and 2.45
    // already counts as tall with 0.68, while 2.0 between them has 0.65.
    for (const Case& row : {Case{1.3F, false, 0.8F}, Case{1.5F, false, 0.8F}, Case{2.0F, false, 0.65F},
             Case{2.45F, true, 0.68F}, Case{2.6F, true, 0.68F}}) {
        const tableView::RatioLayout layout = tableView::ratioLayout(row.ratio, 2.45F, 1.5F);
        // The status place is compared with that of a clearly tall and a clearly lower screen, so
        // the test checks which place is picked and not its exact height.
        const tableView::RatioLayout tall = tableView::ratioLayout(3.0F, 2.45F, 1.5F);
        const tableView::RatioLayout low = tableView::ratioLayout(2.0F, 2.45F, 1.5F);
        EXPECT_FLOAT_EQ(layout.statusY, row.isTall ? tall.statusY : low.statusY) << row.ratio;
        EXPECT_FLOAT_EQ(layout.bgScale, row.scale) << row.ratio;
    }
}

} // namespace
