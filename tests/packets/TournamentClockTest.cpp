// The tournament clock at a table: the banner of each clock state, level-ups with their notice,
// breaks across a multi-day night, hand-for-hand play and suspensions.
#include "packets/GamesApiTournament.h"

#include "core/LanguageText.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLevelUpPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "session/RegisteredGamesController.h"
#include "session/TableTurn.h"
#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

// Sends tournament clock packets to seated tables and checks the banner, the level-up notice, the
// table's label, and the flags kept on the game and tournament models. Most tests go through
// send(), which delivers a packet and runs one frame, so the banner and the queue can be read
// right after it. State builds up within a test, so the order of the packets is part of what is
// checked. An empty delay queue after a packet means the table has its turn back, also when the
// packet showed nothing. The last test uses two open tables to show that flags and routines stay
// with their own slot.
std::string message(std::string_view key)
{
    return CommonUiSystemWidePopup::MigrateMsg(LanguageText::findCommonMessage(key).value_or(std::string(key)));
}

class TournamentClockTest : public testtable::SeatedTableFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it makes the table whose category and mode are set
        // next.
        SeatedTableFixture::SetUp();
        table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
        table()->mode = std::string(inc_mode::REAL);
    }

    CommonUiSystemWidePopup* banner() const { return CommonUi::ofChannel<CommonUiSystemWidePopup>(0); }
    // The banner shows the text of that key (the "%1" of a timed one filled in), or nothing for "".
    std::string shown() const
    {
        // A closed banner may still hold its last text, so whether it is open is asked before any
        // text is read.
        if (!banner()->isOpened()) {
            return "";
        }
        // A banner with time left keeps its text in a different field from an untimed one.
        return banner()->alertTime > 0 ? banner()->alertMessageForTime : banner()->alertMsg;
    }
    void send(const std::string& type, const std::string& payload = "{}")
    {
        deliver(type, kChannel, Json::parse(payload));
        runner.frame();
    }
    std::string feltText(std::string_view path) const
    {
        const engine::Node* part = felt()->node()->find(path, engine::Lookup::IncludeInactive);
        const auto* text = part != nullptr ? part->getComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
};

TEST_F(TournamentClockTest, EachClockStateShowsItsBanner)
{
    // The expected result of one packet; seconds is 0 for a banner that shows no countdown.
    struct Step {
        const char* type;
        const char* payload;
        const char* key; // "" for a hidden banner
        int32_t seconds;
    };
    // The steps run on one table without a reset, so a row with an empty key closes the banner of
    // an earlier row: BreakTime with 300 opens it and BreakTime with 0 hides it. A time in the
    // packet does not always become a countdown: RoundupWaiting with 30 shows a banner with time
    // 0, while the HandForHand row sends 0 and gets 8 seconds.
    const Step steps[] = {
        {"BreakTimeReady", "{}", "GT-breakready", 0},
        {"BreakTime", R"({"remainedTime": 300})", "GT-tournament-resume-game-time", 300},
        {"BreakTime", R"({"remainedTime": 0})", "", 0},
        {"EventBreakTimeReady", "{}", "GT-breakready", 0},
        {"EventBreakTime", R"({"eventType": "Tobrin", "remainedTime": 120})", "GT-tournament-resume-tobrin-time", 120},
        {"EventBreakTime", R"({"eventType": "Tobrin", "remainedTime": 0})", "", 0},
        {"HandForHandReady", "{}", "GT-entering-hand-for-hand", 8},
        {"HandForHandWaiting", R"({"remainedTime": "Inf"})", "GT-during-hand-for-hand", 0},
        {"HandForHand", R"({"remainedTime": 0})", "GT-over-hand-for-hand", 8},
        {"TimeBasedFinishReady", "{}", "GC-time-based-finish-ready", 0},
        {"TimeBasedFinish", "{}", "", 0},
        {"RoundupWaiting", R"({"remainedTime": 30})", "GC-round-wait", 0},
        {"RoundupWaiting", R"({"remainedTime": 0})", "", 0},
        {"ManagementSuspendGame", "{}", "GT-tournament-management-suspend-games", 0},
        {"ResumeGameReady", R"({"remainedTime": 60})", "GT-tournament-resume-game-time", 60},
        {"AddonTimeReady", "{}", "GT-notice-addon-ready", 0},
        {"Addon", R"({"remainedTime": 45})", "GT-notice-addon-ing", 45},
        {"Addon", "{}", "", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.type) + " " + step.payload);
        send(step.type, step.payload);
        // Checked for each step, since a clock packet that kept its turn would hold up all that
        // follows in the queue.
        EXPECT_TRUE(view(0)->delayQueue.empty());
        EXPECT_EQ(shown(), std::string(step.key).empty() ? "" : message(step.key));
        if (banner()->isOpened()) {
            // Compared with a tolerance because send() has already run a frame of the countdown.
            EXPECT_NEAR(banner()->alertTime, step.seconds, 0.1);
        }
    }
}

TEST_F(TournamentClockTest, BreaksFollowTheFlagsOfTheTableTheyComeTo)
{
    send("BreakTimeReady");
    EXPECT_TRUE(tournamentOf(0)->isBreakTimeReady);
    // The break ends the ready state and starts the night in one packet: one flag goes down and
    // two go up.
    send("BreakTime", R"({"remainedTime": 600, "isMultiDay": true})");
    EXPECT_FALSE(tournamentOf(0)->isBreakTimeReady);
    EXPECT_TRUE(tournamentOf(0)->isMultiDaySuspendGame);
    EXPECT_TRUE(tournamentOf(0)->isBreakTime);
    // During the night the break notices and another multi-day break change nothing.
    send("BreakTimeReady");
    send("EventBreakTime", R"({"eventType": "Tobrin", "remainedTime": 50})");
    send("BreakTime", R"({"remainedTime": 30, "isMultiDay": true})");
    EXPECT_EQ(shown(), message("GT-tournament-resume-game-time"));
    // Still close to 600, so neither the 50 of the event break nor the 30 of the second multi-day
    // break replaced the running time. The tolerance of 1 covers the frames run by the sends.
    EXPECT_NEAR(banner()->alertTime, 600, 1);
    // A break that says it is not a multi-day one ends the night.
    send("BreakTime", R"({"remainedTime": 0, "isMultiDay": false})");
    EXPECT_FALSE(tournamentOf(0)->isMultiDaySuspendGame);
    EXPECT_FALSE(tournamentOf(0)->isBreakTime);
    EXPECT_EQ(shown(), "");
}

TEST_F(TournamentClockTest, ALevelUpAnnouncesTheChangeExceptAtTheFirstLevel)
{
    auto* notice = CommonUi::ofChannel<CommonUiLevelUpPopup>(0);
    ASSERT_NE(notice, nullptr);
    table()->levelArray = Json::parse(R"([{"smallBlind": 1000, "bigBlind": 2000}, {"smallBlind": 2500, "bigBlind": 5000}])");
    send("LevelUp", R"({"level": 1, "smallBlind": 1000, "bigBlind": 2000})");
    EXPECT_EQ(table()->level, 1);
    // The level and blinds were taken over, but the first level leaves the notice empty.
    EXPECT_TRUE(notice->levelUpMsg.empty());

    // Limits replace the blind notice; the ante is appended, and a level without one clears it.
    send("LevelUp", R"({"level": 2, "smallBlind": 2500, "bigBlind": 5000, "minStakes": 5000, "maxStakes": 10000,
        "ante": 500})");
    EXPECT_EQ(table()->sblindAmount, 2500);
    EXPECT_EQ(table()->maxStakes, 10000);
    EXPECT_EQ(table()->anteAmount, 500);
    // Amounts are in cents: the limits 5000 and 10000 read as $50 and $100. The small blind of
    // 2500 would read as $25, and its absence below shows that the limits took the place of the
    // blinds.
    EXPECT_NE(notice->levelUpMsg.find("$50"), std::string::npos);
    EXPECT_NE(notice->levelUpMsg.find("$100"), std::string::npos);
    EXPECT_NE(notice->levelUpMsg.find("$5"), std::string::npos);
    EXPECT_EQ(notice->levelUpMsg.find("$25"), std::string::npos);
    // This level has no ante and lies beyond the two entries of levelArray; the 500 of the level
    // before must not stay on the table.
    send("LevelUp", R"({"level": 3, "smallBlind": 5000, "bigBlind": 10000})");
    EXPECT_EQ(table()->anteAmount, 0);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(TournamentClockTest, TheLastRebuyLevelIsAnnouncedToPlayersOnly)
{
    // The limit equals the level sent below, which makes it the last one that allows a rebuy.
    tournamentOf(0)->rebuyAllowedLevel = 4;
    table()->isObserved = true;
    send("LevelUp", R"({"level": 4})");
    EXPECT_TRUE(popupOf(0)->getHidden());
    table()->isObserved = false;
    // The same packet again, now for a player: the box opens although the table is already at
    // level 4, so a repeated level does not suppress it.
    send("LevelUp", R"({"level": 4})");
    EXPECT_FALSE(popupOf(0)->getHidden());
    EXPECT_EQ(popupOf(0)->shownMessage(),
        LanguageText::findCommonMessage("GT-notice-last-level-for-rebuy").value_or("GT-notice-last-level-for-rebuy"));
}

TEST_F(TournamentClockTest, AnOpenEndedLevelShowsNoTimeToTheNextOne)
{
    // 90 seconds are stored as they are, while the label gives the time in minutes; the tests look
    // for "min" to tell whether a time is shown.
    send("LevelUpReady", R"({"remainedTime": 90, "nextLevel": 5, "smallBlind": 2500, "bigBlind": 5000})");
    EXPECT_EQ(table()->nextLevelRemainedTime, 90);
    EXPECT_EQ(table()->nextLevelBigBlind, 5000);
    EXPECT_NE(feltText(tableView::kNextLevel).find("min"), std::string::npos);

    send("LevelUpReady", R"({"remainedTime": "Inf", "nextLevel": 6})");
    // The text "Inf" takes the place of a number and becomes a fixed marker value, so code that
    // reads this field must check for the marker before treating it as seconds.
    EXPECT_EQ(table()->nextLevelRemainedTime, gameModel::kOpenEndedSeconds);
    EXPECT_EQ(feltText(tableView::kNextLevel).find("min"), std::string::npos);
    // The schedule does not count an open end down.
    runner.advance(20.1);
    // After more than 20 seconds the marker is unchanged. Counting it down would turn an open end
    // into an ordinary time.
    EXPECT_EQ(table()->nextLevelRemainedTime, gameModel::kOpenEndedSeconds);

    // Without a time the level's own length is shown later.
    send("LevelUpReady", R"({"nextLevel": 7})");
    EXPECT_NE(feltText(tableView::kNextLevel).find("min"), std::string::npos);
}

TEST_F(TournamentClockTest, HandForHandNoticesStayAwayFromACompletedGame)
{
    // The completion must come first. The same two hand-for-hand packets do show banners in the
    // test of the clock states, and here they are dropped yet still give the turn back.
    send("GameCompletion");
    send("HandForHandWaiting", R"({"remainedTime": "Inf"})");
    send("HandForHand", R"({"remainedTime": 0})");
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(TournamentClockTest, ASuspensionLastsUntilTheResume)
{
    send("ManagementSuspendGame");
    EXPECT_TRUE(tournamentOf(0)->isManagementSuspendGame);
    // The flag falls as soon as the resume is announced, not when its 60 seconds have run out.
    send("ResumeGameReady", R"({"remainedTime": 60})");
    EXPECT_FALSE(tournamentOf(0)->isManagementSuspendGame);
}

} // namespace

namespace {

TEST_F(TournamentClockTest, ASnapshotsLevelSetsTheLevelWithoutItsNotice)
{
    auto* notice = CommonUi::ofChannel<CommonUiLevelUpPopup>(0);
    table()->levelArray = Json::parse(R"([{"smallBlind": 1000, "bigBlind": 2000}, {}, {}, {"smallBlind": 3000, "bigBlind": 6000}])");
    // Called directly with an unfinished turn instead of through the queue. Level 3 is not the
    // first level, so the empty notice below comes from this way of calling and not from the
    // first-level exception.
    GamesApiTournament::gamesApiTournament->receiveMessage_LevelUp(
        TableTurn::unfinished(0, "LevelUp"), Json::parse(R"({"level": 3, "smallBlind": 3000, "bigBlind": 6000})"));
    EXPECT_EQ(table()->level, 3);
    EXPECT_EQ(table()->bblindAmount, 6000);
    EXPECT_TRUE(notice->levelUpMsg.empty());
}

// Two tournament tables side by side.
class TwoTournamentTablesTest : public testtable::TableFixture {
protected:
    void SetUp() override
    {
        // The tables have to be open before the loop, which writes to the model of each slot.
        openTables(2);
        for (int32_t slot = 0; slot < 2; ++slot) {
            model(slot)->category = std::string(inc_mode::CATEGORY_SITNGO);
        }
    }
};

TEST_F(TwoTournamentTablesTest, EachTableKeepsItsOwnBreakFlagAndReplayRoutine)
{
    // Channels follow the slots from 40 on: 40 reaches slot 0 and 41 reaches slot 1, as the 40 +
    // slot below spells out.
    deliver("BreakTimeReady", 40);
    runner.frame();
    EXPECT_TRUE(tournamentOf(0)->isBreakTimeReady);
    EXPECT_FALSE(tournamentOf(1)->isBreakTimeReady);

    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    ASSERT_NE(tracker, nullptr);
    // Each table is taken through the whole sequence before the next one starts, because both use
    // the one tracker. The confirmation packet comes first, then the registered count, and the
    // routine is expected to run two frames later.
    for (int32_t slot = 0; slot < 2; ++slot) {
        tournamentOf(slot)->myRank = "2nd";
        deliver("RequestReplayConfirmation", 40 + slot, Json::parse(R"({"timeout": 20, "timestamp": 5})"));
        tracker->CallbackRegisteredCount(1);
        runner.frames(2);
        // An ASSERT, so the checks at the end start from two running routines and a stopped one
        // can only be the result of the stop call.
        ASSERT_TRUE(tournamentOf(slot)->replayBalanceRoutine.isRunning());
    }
    // Leaving one table stops its own balance routine only.
    GamesApiTournament::gamesApiTournament->stopRunRequestBalanceForRequestReplyCoroutine(1);
    EXPECT_TRUE(tournamentOf(0)->replayBalanceRoutine.isRunning());
    EXPECT_FALSE(tournamentOf(1)->replayBalanceRoutine.isRunning());
}

} // namespace
