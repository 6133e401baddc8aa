// The table view's focus hand-over of table sounds and its slot message, and the models' starting
// records, per-hand resets and the waiting-list poll.
#include "TableFixture.h"

#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/audio/AudioClips.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "table/controls/padViewController.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/RecordingDataSet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testtable {
namespace {

constexpr int32_t kSuspense = inc_mode::SOUND_ALL_IN_SUSPENSE;
constexpr int32_t kBountyMusic = inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND;

class GameViewTest : public TableFixture {
protected:
    GameViewTest()
    {
        // Has to be done before a test opens its tables, since dataSet() casts the current data
        // set to this recording type and uses the result without a check.
        sceneOptions.replace<GamesApiDataSet, testsupport::RecordingDataSet>();
        // The suspense loop lasts 6 s. The positions expected in the tests below are remainders of
        // that length, so changing one means changing the other.
        engine.services().audioClips().setClip("Audio/Default/suspense", 6.0);
        engine.services().audioClips().setClip("Audio/Default/Mb_Bg", 30.0);
    }

    lib_sound& sound() const { return *lib_sound::sound; }
    testsupport::RecordingDataSet& dataSet() const
    {
        return *dynamic_cast<testsupport::RecordingDataSet*>(GamesApiDataSet::gamesApiDataSet);
    }
    // Counts every matching entry since the recording began, by its exact text, for example
    // "waitlist 1". The entries carry the slot and not the table, so a table that takes over a
    // slot continues the count of the one before it.
    long waitListRequests(int32_t slot) const
    {
        const auto& requests = dataSet().requests;
        return std::count(requests.begin(), requests.end(), "waitlist " + std::to_string(slot));
    }
};

TEST_F(GameViewTest, TheSuspenseLoopPositionFollowsTheTimeItStarted)
{
    // An empty startedSecondsAgo stands for a table that has no time stamp.
    struct Row {
        std::optional<double> startedSecondsAgo;
        double position;
    };
    // A fixed time in milliseconds, so the results do not depend on when the test runs.
    const double now = 1767225600000.0;
    // The position is the time since the start, less whole loops of 6 s and rounded to hundredths:
    // 14.5 s is two loops and 2.5 s, 6 s is back at 0, 3.456 becomes 3.46 and 0.004 becomes 0. No
    // time stamp, or one that lies 2 s in the future, gives 0.
    for (const Row row : {Row{std::nullopt, 0}, Row{14.5, 2.5}, Row{6, 0}, Row{3.456, 3.46}, Row{0.004, 0},
             Row{-2, 0}}) {
        SCOPED_TRACE(row.startedSecondsAgo.value_or(-1));
        // The rows are in seconds and suspensePosition takes milliseconds, hence the factor of
        // 1000. A row without a time must stay an empty optional and not turn into a start at 0.
        const std::optional<double> started
            = row.startedSecondsAgo ? std::optional<double>(now - *row.startedSecondsAgo * 1000) : std::nullopt;
        EXPECT_DOUBLE_EQ(GameView::suspensePosition(started, now), row.position);
    }
}

TEST_F(GameViewTest, ATableThatRegainsTheFocusResumesItsOwnSuspenseInStep)
{
    openTables(2);
    gameModel* second = model(1);
    second->isAllInSuspenseMusicOn = true;
    // 14500 ms ago is two whole loops of 6 s and 2.5 s, the position expected after the focus.
    second->allInSuspenseTimestamp = static_cast<double>(wallClock->nowUtcMillis()) - 14500;
    // Deliberately a wrong position: reading 2.5 later can then only come from the focus moving
    // the loop.
    sound().setSoundTime(kSuspense, 4.2);
    // The channel is set directly and not through changeChannel, so OnFocus is tested alone,
    // without the blur of the other table.
    tessary()->gameChannel = 1;
    view(1)->OnFocus();
    // Silent for 20 ms, then at the position a loop started 14.5 s ago stands.
    EXPECT_FLOAT_EQ(sound().getVolume(kSuspense), 0);
    runner.advance(0.03);
    // The tolerance leaves room for the little that the loop plays on after it is moved.
    EXPECT_NEAR(sound().getSoundTime(kSuspense), 2.5, 0.02);
    EXPECT_FLOAT_EQ(sound().getVolume(kSuspense), 1);
    EXPECT_TRUE(sound().isSoundPlaying(kSuspense));
}

TEST_F(GameViewTest, AFocusChangeHandsTheSuspenseOverBetweenTables)
{
    openTables(2);
    // Only the arriving table is marked as having suspense. The music of the left one is started
    // directly on the sound object, so a restart after the change can come only from slot 1.
    model(1)->isAllInSuspenseMusicOn = true;
    sound().playSound(0, kSuspense);
    ctrUI()->changeChannel(1);
    // At 0.46 s the first playing still runs, with its position above 0.4. At 0.52 s the change is
    // complete, and a position below 0.05 tells a fresh start from music that simply went on.
    runner.advance(0.46);
    ASSERT_TRUE(sound().isSoundPlaying(kSuspense));
    ASSERT_GT(sound().getSoundTime(kSuspense), 0.4);
    runner.advance(0.06);
    ASSERT_EQ(tessary()->gameChannel, 1);
    // The left table's fade stopped the music; the arriving table, without a time stamp, started
    // it again from the loop's start.
    EXPECT_TRUE(sound().isSoundPlaying(kSuspense));
    EXPECT_LT(sound().getSoundTime(kSuspense), 0.05);
}

TEST_F(GameViewTest, BlurringATableWithoutSuspenseOnlyMutesItsBountyMusic)
{
    openTables(2);
    model(0)->isMysteryBountyMusicOn = true;
    // An unusual volume serves as a marker: had the blur faded the suspense, 0.8 would not be
    // found again below.
    sound().setVolume(kSuspense, 0.8F);
    view(0)->OnBlur();
    runner.advance(0.1);
    // The bounty music is muted and not stopped, so the focus that follows only has to lift the
    // mute.
    EXPECT_TRUE(sound().sourceOf(kBountyMusic)->isMuted());
    EXPECT_FLOAT_EQ(sound().getVolume(kSuspense), 0.8F);
    EXPECT_FALSE(sound().isSoundPlaying(kSuspense));
    EXPECT_FALSE(view(0)->padView()->node()->activeSelf());
    EXPECT_FALSE(view(0)->commonUiRootPanel()->activeSelf());

    // Its focus unmutes it again and shows the pad and the popups.
    view(0)->OnFocus();
    EXPECT_FALSE(sound().sourceOf(kBountyMusic)->isMuted());
    EXPECT_TRUE(view(0)->padView()->node()->activeSelf());
    EXPECT_TRUE(view(0)->commonUiRootPanel()->activeSelf());
}

TEST_F(GameViewTest, BlurringStopsAPlayingSuspenseAfterItFadedOut)
{
    openTables(1);
    sound().playSound(0, kSuspense);
    view(0)->OnBlur();
    // The volume drops to 0 at once, but the sound plays on for a moment; the stop follows within
    // the next 0.03 s. A check made straight after OnBlur would therefore still find it playing.
    EXPECT_FLOAT_EQ(sound().getVolume(kSuspense), 0);
    EXPECT_TRUE(sound().isSoundPlaying(kSuspense));
    runner.advance(0.03);
    EXPECT_FALSE(sound().isSoundPlaying(kSuspense));
}

TEST_F(GameViewTest, TheSlotMessageReachesOnlyTheViewsOwnParts)
{
    openTables(2);
    view(1)->broadcastOnChannel(1);
    // The popup root of a table that is not focused hides.
    EXPECT_FALSE(view(1)->commonUiRootPanel()->activeSelf());
    EXPECT_TRUE(view(0)->commonUiRootPanel()->activeSelf());
}

TEST_F(GameViewTest, StoppingATablesTimersEndsItsPopupsCountdowns)
{
    openTables(1);
    CommonUiPopup* box = popupOf(0);
    auto* notice = CommonUi::ofChannel<CommonUiSystemWidePopup>(0);
    ASSERT_NE(notice, nullptr);
    box->openPopUpWithTwoButtons("Wait?", inc_mode::TWO_WAIT_LIST, {}, {}, 30);
    notice->SetAlertMsg(true, "Break for %1", 20, "", nullptr);
    // Long enough for both countdowns to have moved. The two asserts below make sure of it, since
    // a countdown that never ran would also look stopped.
    runner.advance(2.05);
    const int32_t boxLeft = box->timeout;
    ASSERT_LT(boxLeft, 30);
    ASSERT_LT(notice->alertTime, 20);
    view(0)->stopTimersAndAnimations();
    runner.advance(3);
    // The two popups end differently: the box keeps the seconds it had left, while the notice's
    // time goes to 0.
    EXPECT_EQ(box->timeout, boxLeft);
    // The notice's countdown is over; its text stays.
    EXPECT_DOUBLE_EQ(notice->alertTime, 0);
}

TEST_F(GameViewTest, ANewModelStartsWithItsRecords)
{
    openTables(1);
    const gameModel* fresh = model(0);
    EXPECT_EQ(fresh->cashStatistics.size(), 5U);
    for (const auto& [name, value] : fresh->cashStatistics) {
        EXPECT_EQ(value, 0) << name;
    }
    EXPECT_EQ(fresh->donModel["status"].asString(), "NotYet");
    EXPECT_EQ(fresh->donModel["risk"]["value"].asInt(), 0);
    // The text of the record is compared, so the order of its keys counts as well as their values.
    EXPECT_EQ(fresh->timebankTrigger.dump(), R"({"reqSelection":false,"sendTimeout":false})");
    EXPECT_EQ(fresh->round, "NoRound");
    EXPECT_TRUE(fresh->isWaitFor);
    EXPECT_EQ(fresh->betSpeedType, "Normal");
    EXPECT_EQ(tournamentOf(0)->maxBuyInMultipleForRebuy, 1);
    EXPECT_EQ(tournamentOf(0)->dealMakingRejectedBy, -1);
}

// The view remembers what it found of its node's components, and must forget it as soon as a
// component is destroyed or a part moves out of the view.
TEST_F(GameViewTest, TheModelsAndTheSpinnerFollowTheirComponents)
{
    openTables(1);
    GameView* table = view(0);
    gameModel* first = table->model();
    ASSERT_NE(first, nullptr);
    // Asked a second time on purpose, so that the remembered answer is tested as well as the first
    // search.
    ASSERT_EQ(table->model(), first);
    // The node now carries two models. The first one goes on being the answer while it lives, and
    // the second takes over only when the first is destroyed.
    gameModel* second = table->node()->addComponent<gameModel>();
    EXPECT_EQ(table->model(), first);
    table->node()->destroyComponent(first);
    // A frame is run after each destruction before the view is asked again.
    runner.frame();
    EXPECT_EQ(table->model(), second);
    table->node()->destroyComponent(second);
    runner.frame();
    EXPECT_EQ(table->model(), nullptr);

    tournamentModel* tournament = table->tournament();
    ASSERT_NE(tournament, nullptr);
    table->node()->destroyComponent(tournament);
    runner.frame();
    EXPECT_EQ(table->tournament(), nullptr);

    CommonUiLoading* spinner = table->loadingSpinner();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(table->loadingSpinner(), spinner);
    engine::Node* outside = engine.scenes().createRoot("Elsewhere");
    engine::Node* home = spinner->node()->parent();
    spinner->node()->setParent(outside);
    // No frame runs between the move and this check, so the view has to drop the spinner as soon
    // as it leaves, and has to find it again just as promptly when it comes back.
    EXPECT_EQ(table->loadingSpinner(), nullptr);
    spinner->node()->setParent(home);
    EXPECT_EQ(table->loadingSpinner(), spinner);
    spinner->node()->destroy();
    runner.frame();
    EXPECT_EQ(table->loadingSpinner(), nullptr);
}

TEST_F(GameViewTest, TheBarsGameLabelFollowsTheGameAndItsLimit)
{
    struct Row {
        const char* gameType;
        const char* limit;
        const char* label;
    };
    // The same limit can read differently from game to game: "no betting" gives SUR for holdem and
    // FLO for omaha. A game without a label of its own, such as badugi, gives an empty text.
    const Row rows[] = {
        {"holdem", "no", "NLH"}, {"holdem", "no betting", "SUR"}, {"holdem", "pot", "PLH"}, {"holdem", "fixed", "FLH"},
        {"omaha", "pot", "PLO"}, {"omaha h/l", "no", "NLO"}, {"omaha", "no betting", "FLO"}, {"5card omaha", "pot", "PLO5"},
        {"5card omaha", "fixed", "NLO5"}, {"7stud", "pot", "STUD"}, {"badugi", "no", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(gameModel::multitableSlotNameOf(row.gameType, row.limit), row.label) << row.gameType << " " << row.limit;
    }
}

TEST_F(GameViewTest, EachHandStartResetsTheHandState)
{
    openTables(1);
    gameModel* table = model(0);
    tournamentModel* tournament = tournamentOf(0);
    // The second pass dirties a state that has already been reset once, so a reset that works only
    // the first time fails here.
    for (int hand = 0; hand < 2; ++hand) {
        SCOPED_TRACE(hand);
        // A hand that did not finish.
        table->potArray.fill(300);
        table->totalPot = 900;
        table->deadPot = 50;
        table->assignedAntePots = {10, 20};
        table->winner = {1};
        table->runItMoreWinner = {2};
        table->handEquites[0] = engine::Json::object();
        table->seatsEquites[3] = engine::Json::object();
        table->currentSelection = "Call";
        table->lastChips = engine::Json::array();
        table->timebankTrigger.set("reqSelection", true);
        table->timebankTrigger.set("sendTimeout", true);
        table->isPossibleClickRabbitCard = true;
        // The wait of 4 s cannot run out, because the test lets no time pass; only the reset can
        // end it. The lambda captures nothing, and it must stay so: the lambda object is gone
        // after this statement while the coroutine lives on.
        table->rabbitCardClickTimerObj = table->startRoutine([]() -> engine::Routine { co_await engine::WaitSeconds(4); }());
        tournament->bountyLoser = {4};
        tournament->bountyWinner = {5};
        tournament->discardedAnimationFinishedCount = 3;
        tournament->dealMakingWaiting = true;
        // The handle is copied before the reset, so the check below asks about the old routine
        // itself, whatever the member holds by then.
        const engine::RoutineHandle rabbit = table->rabbitCardClickTimerObj;

        table->initModel();
        tournament->initModel();
        // The pots are set to zero in place, unlike the lists below, which are emptied.
        EXPECT_TRUE(std::all_of(table->potArray.begin(), table->potArray.end(), [](int32_t pot) { return pot == 0; }));
        EXPECT_EQ(table->totalPot, 0);
        EXPECT_EQ(table->deadPot, 0);
        EXPECT_TRUE(table->assignedAntePots.empty());
        EXPECT_TRUE(table->winner.empty());
        EXPECT_TRUE(table->runItMoreWinner.empty());
        EXPECT_TRUE(table->handEquites.empty());
        EXPECT_TRUE(table->seatsEquites.empty());
        EXPECT_TRUE(table->currentSelection.empty());
        EXPECT_TRUE(table->lastChips.isEmpty());
        EXPECT_EQ(table->timebankTrigger.dump(), R"({"reqSelection":false,"sendTimeout":false})");
        EXPECT_FALSE(table->isPossibleClickRabbitCard);
        EXPECT_FALSE(rabbit.isRunning());
        EXPECT_TRUE(tournament->bountyLoser.empty());
        EXPECT_TRUE(tournament->bountyWinner.empty());
        EXPECT_EQ(tournament->discardedAnimationFinishedCount, 0);
        EXPECT_FALSE(tournament->dealMakingWaiting);
    }
}

TEST_F(GameViewTest, ASecondWaitListScheduleLeavesOnePollEveryFiveSeconds)
{
    openTables(2);
    model(1)->scheduleWithDelayForWaitList();
    model(1)->scheduleWithDelayForWaitList();
    // Each schedule asks at once; then one poll every 5 s.
    EXPECT_EQ(waitListRequests(1), 2);
    // At 4.9 s nothing new has been asked, and at 5.1 s the count goes from 2 to 3. Had the first
    // schedule survived the second, it would have gone to 4.
    runner.advance(4.9);
    EXPECT_EQ(waitListRequests(1), 2);
    runner.advance(0.2);
    EXPECT_EQ(waitListRequests(1), 3);
    runner.advance(5);
    EXPECT_EQ(waitListRequests(1), 4);
    model(1)->unscheduleForWaitList();
    // Ten seconds would have held two more polls, so an unchanged count shows that the schedule is
    // over.
    runner.advance(10);
    EXPECT_EQ(waitListRequests(1), 4);
}

TEST_F(GameViewTest, TheWaitsOfALeftTableNeverReachTheTableThatTakesItsSlot)
{
    openTables(3);
    model(2)->scheduleWithDelayForWaitList();
    model(2)->waitingMessageTimer(2);
    ASSERT_TRUE(model(2)->isWaitingMessageTimerRunning);
    ctrUI()->leaveChannel(2, true);
    // The new table has to get the number just freed. Otherwise the checks below would look at a
    // slot the old table never had, and would prove nothing.
    ASSERT_EQ(scene.connect->addNewChannel(500, 5, -1, false, -1, "Cash"), 2);
    // Taken after the new table is in place, because the requests of both tables are recorded
    // under the same slot number.
    const long asked = waitListRequests(2);
    // Six seconds are longer than both old waits, the 5 s poll and the 3 s message, so either
    // would have struck by now if it had outlived its table.
    runner.advance(6);
    EXPECT_EQ(waitListRequests(2), asked);
    EXPECT_FALSE(model(2)->isWaitingMessageTimerRunning);
}

TEST_F(GameViewTest, TheWaitingMessageTimerRunsThreeSecondsAndCanBeCleared)
{
    openTables(1);
    gameModel* table = model(0);
    table->waitingMessageTimer(0);
    // The timer lasts 3 s: the mark is still up at 2.9 s and down at 3.1 s.
    runner.advance(2.9);
    EXPECT_TRUE(table->isWaitingMessageTimerRunning);
    runner.advance(0.2);
    EXPECT_FALSE(table->isWaitingMessageTimerRunning);
    table->waitingMessageTimer(0);
    table->clearWaitingMessageTimer();
    EXPECT_FALSE(table->isWaitingMessageTimerRunning);
    // Clearing has to end the routine as well as lower the mark. A routine left running could
    // lower the mark of a later message too early.
    EXPECT_FALSE(table->waitingMessageTimerCoroutine.isRunning());
}

} // namespace
} // namespace testtable
