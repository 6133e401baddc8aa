// The tournament page's model and display: opening and the data sets it asks, polling at 10 or
// 25 s, the player's registrations, the clean-up before the next tournament, the games answer's
// state, times, buy-in, game and speed, and the level, next-level, break, stack and memo texts.
#include "tests/tournaments/TournamentPageFixture.h"

#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "platform/device/RecordingBrowserOpener.h"
#include "platform/ui/Text.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;

// Expected wording is looked up in the same language table as the page's, so the assertions follow
// the texts rather than fixed English.
std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

// Set-up stops at a connected lobby with its balance and leaves the page closed, because the first
// test has to open it while disconnected. Each other test opens the page itself before it delivers
// answers.
class TournamentPageTest : public TournamentPageFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        answerBalance(250000, 0);
    }
};

TEST_F(TournamentPageTest, OpeningAsksTheRegistrationsTicketsAndFiveDataSetsAndNothingWhileDisconnected)
{
    bridge->isConnected = false;
    openPage();
    // Without a connection the page still takes its game number, but it sends nothing and its
    // status stays blank.
    EXPECT_TRUE(sent.types().empty());
    EXPECT_EQ(page()->gameNumber, kGame);
    EXPECT_EQ(page()->statusValueTransform->text(), "");

    // The page has to be hidden before it can be opened afresh. The record of sent messages is
    // cleared too, so that types[0] and types[1] below belong to this second opening.
    leavePage();
    bridge->isConnected = true;
    sent.clear();
    openPage(kGame, "SitGo");
    EXPECT_TRUE(spinning());
    const std::vector<std::string> types = sent.types();
    // Stops the test here if too little was sent, since the next two lines index into the list.
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], "RegisteredGames");
    EXPECT_EQ(types[1], "OwnedTickets");
    EXPECT_EQ(dataSetClasses(), (std::vector<std::string>{"games", "ranks", "tables", "game-details", "prizes"}));
    const Json games = sent.sentOf("DataSet").front().payload;
    // A data set's key is its class, the word "tournament", the tournament type and the number.
    // The "SitGo" given to openPage appears in it as "sit-and-go".
    EXPECT_EQ(games["classes"].dump(), R"(["games","tournament","sit-and-go","1"])");
    // Opening asks for fresh data; the poll in the next test asks for the same sets with the cache
    // allowed.
    EXPECT_FALSE(games["useCache"].asBool());

    // The first games answer asks the levels and breaks once; the spinner stays until the
    // details and prizes have come too.
    sent.clear();
    answerGame(sitAndGo(kGame));
    EXPECT_EQ(dataSetClasses(), (std::vector<std::string>{"levels", "breaks"}));
    answerGame(sitAndGo(kGame));
    // The record was not cleared between the two answers, so a count still at 2 shows that the
    // second games answer asked for nothing more.
    EXPECT_EQ(dataSetClasses().size(), 2u);
    EXPECT_TRUE(spinning());
    answerDetails(R"({"startChip": 150000})");
    deliver(dataSet(R"(["prizes", "tournament", "sit-and-go", "1"])", Json::object()));
    EXPECT_FALSE(spinning());
}

TEST_F(TournamentPageTest, TheTablesAnswerArmsTheNextPollAtTenOrTwentyFiveSeconds)
{
    // The extra JSON is laid over a scheduled tournament; isLong tells whether the 25 s delay is
    // expected instead of 10 s.
    struct Case {
        const char* extra;
        bool isLong;
    };
    // The long delay needs both a free tournament and at least 1000 players: 999 is one short and
    // 1000 is enough. Free means a buy-in and fee of 0, or the "FreeFirstBuy" group. The last case
    // keeps the fixture's own buy-in, so even 5000 players leave it at the short delay.
    const Case cases[] = {
        {R"({"registeredPlayers": 999, "buyInMethods": {"buyIn": 0, "buyInFee": 0, "methods": []}})", false},
        {R"({"registeredPlayers": 1000, "buyInMethods": {"buyIn": 0, "buyInFee": 0, "methods": []}})", true},
        {R"({"registeredPlayers": 1000, "displayGroup": ["FreeFirstBuy"]})", true},
        {R"({"registeredPlayers": 5000})", false},
    };
    openPage();
    for (const Case& each : cases) {
        answerGame(with(scheduled(kGame), each.extra));
        EXPECT_EQ(page()->isPollingTimeDelayCondition(), each.isLong) << each.extra;
    }
    Json noMethods = scheduled(kGame, R"({"registeredPlayers": 5000})");
    // A record with no buyInMethods at all does not count as free: a missing buy-in is not read as
    // a buy-in of 0.
    noMethods.remove("buyInMethods");
    answerGame(noMethods);
    EXPECT_FALSE(page()->isPollingTimeDelayCondition());

    // A free tournament of 1000 players: nothing at 10 s, the poll (with the cache) at 25 s.
    answerGame(with(scheduled(kGame), cases[1].extra));
    sent.clear();
    // The games answer above settles how long the delay is, but it is the tables answer that
    // starts the wait, so the two have to arrive in this order.
    deliver(dataSet(R"(["tables", "tournament", "scheduled", "1"])", Json::object()));
    // 11 s is past the short delay, so silence here rules it out. Another 15 s makes 26 s, just
    // past the long one.
    runner.advance(11);
    EXPECT_TRUE(sent.sentOf("DataSet").empty());
    runner.advance(15);
    // A poll repeats the five sets of the opening; levels and breaks are not asked again.
    EXPECT_EQ(dataSetClasses(), (std::vector<std::string>{"games", "ranks", "tables", "game-details", "prizes"}));
    EXPECT_TRUE(sent.sentOf("DataSet")[1].payload["useCache"].asBool());

    // Hidden, the page polls no more.
    deliver(dataSet(R"(["tables", "tournament", "scheduled", "1"])", Json::object()));
    // The page is left with a poll already armed by the tables answer, so hiding has to cancel a
    // pending timer. The 30 s that follow outlast either delay.
    leavePage();
    sent.clear();
    runner.advance(30);
    EXPECT_TRUE(sent.sentOf("DataSet").empty());
}

TEST_F(TournamentPageTest, TheRegisteredListsSetThePlayersStateAndCountTheEntries)
{
    openPage();
    answerGame(scheduled(kGame, R"({"state": "Announced"})"));
    // The shown game is number 1, so the first list's entry sets the flags while the others only
    // bear on the counts. They mix groups, and entries with and without entryIndexes, to show
    // which of them add to a count.
    page()->OnRegisteredTournamentGames(
        {Json::parse(R"({"gameNumber": 1, "gameState": "Announced", "unjoiningAllowed": true, "displayGroup": []})")},
        {Json::parse(R"({"gameNumber": 3, "gameState": "Announced", "displayGroup": ["Pooled"], "entryIndexes": [0, 1]})")},
        {Json::parse(R"({"gameNumber": 4, "gameState": "Running", "displayGroup": [], "entryIndexes": [0, 1, 2]})"),
            Json::parse(R"({"gameNumber": 5, "gameState": "Running", "displayGroup": ["Lottery"]})")},
        {Json::parse(R"({"gameNumber": 6, "gameState": "Running", "displayGroup": []})")});
    EXPECT_TRUE(page()->isRegistered);
    EXPECT_TRUE(page()->unJoinAllowed);
    // The shown game is still only announced, so there is no seat to take yet.
    EXPECT_FALSE(page()->isTakeMySeat);
    // The pooled game holds two entries, yet the registered count stays at 1.
    EXPECT_EQ(page()->registeredCnt, 1);
    // Three of the games passed in are running but the count is 4, because it goes by entries
    // rather than by games.
    EXPECT_EQ(page()->runningCnt, 4);

    // Running in the shown game: the seat, unless the player already has a final rank.
    page()->isRanked = true;
    page()->OnRegisteredTournamentGames({}, {}, {Json::parse(R"({"gameNumber": 1, "gameState": "Running", "displayGroup": []})")}, {});
    EXPECT_FALSE(page()->isTakeMySeat);
    // The registered lists are empty in this call, so the flag from the call before has to fall:
    // each call replaces the player's state instead of adding to it.
    EXPECT_FALSE(page()->isRegistered);
    page()->isRanked = false;
    page()->OnRegisteredTournamentGames({}, {}, {Json::parse(R"({"gameNumber": 1, "gameState": "Running", "displayGroup": []})")}, {});
    EXPECT_TRUE(page()->isTakeMySeat);
}

TEST_F(TournamentPageTest, HidingCleansUpSoTheNextTournamentShowsNothingOfTheLast)
{
    openPage();
    // Several kinds and a bounty are switched on at once, so that whatever the clean-up forgets
    // would show up in the next tournament.
    answerGame(scheduled(kGame, R"({"displayGroup": ["MultiDay", "CashBack", "FreeBuy", "Staking", "TimeBased",
        "Private", "SyncBreak"], "bounty": 500})"));
    answerLevels(10);
    ASSERT_EQ(page()->levelDataSet.size(), 10u);
    // A 300 s break leaves behind both a flag and a running timer; the last lines of the test come
    // back to the timer.
    page()->breakTimeTimer(300);
    page()->setDisplayNextLevel(Json::parse(R"({"smallBlind": 100, "bigBlind": 200})"), "125");
    page()->reEnterInfo.set("maxCount", "5");
    deliver(dataSet(R"(["ranks", "tournament", "scheduled", "1"])", Json::parse(R"({"1": {"name": "x", "chip": 5}})")));
    // These assertions prove that the page really held the state. Without them the checks after
    // hiding could pass on a page that was never filled.
    ASSERT_TRUE(page()->isMultiday && page()->isCashBack && page()->isFreeBuy && page()->isStaking);
    ASSERT_TRUE(page()->isBreakTime);
    ASSERT_FALSE(page()->displayBreakTime.empty());

    leavePage();
    EXPECT_FALSE(page()->_isActive);
    // A game number of 0 stands for no tournament.
    EXPECT_EQ(page()->gameNumber, 0);
    EXPECT_TRUE(page()->gameDataSet.isEmpty());
    EXPECT_FALSE(page()->isBreakTime);
    EXPECT_EQ(page()->nextLevelSeconds(), 0);
    EXPECT_TRUE(page()->levelDataSet.empty());
    EXPECT_EQ(page()->rankDataSetOrigin.size(), 0u);
    // The re-entry record goes back to its starting values rather than to an empty object:
    // maxCount from "5" to the text "0", and the period flag to true.
    EXPECT_EQ(page()->reEnterInfo["maxCount"].asString(), "0");
    EXPECT_TRUE(page()->reEnterInfo["isReEnterPeriod"].asBool());

    // Tournament 2, a plain one: none of the first one's kinds, texts or timers.
    openPage(2);
    answerGame(scheduled(2));
    EXPECT_FALSE(page()->isMultiday || page()->isCashBack || page()->isFreeBuy || page()->isStaking || page()->isLiveEvent
        || page()->isTimeBased || page()->isPrivateZephra);
    EXPECT_TRUE(page()->displayBreakTime.empty());
    EXPECT_EQ(page()->breakTimeValueTransform->text(), "");
    EXPECT_FALSE(shown(page()->bountyGroupTransform));
    EXPECT_EQ(page()->titleTransform->text(), "Tournament 2");
    // 301 s outlast the first tournament's 300 s break, so a timer left over from it would have
    // run its whole course by now.
    runner.advance(301);
    EXPECT_FALSE(page()->isBreakTime);
}

TEST_F(TournamentPageTest, TheGamesAnswerShowsStateTimesBuyInGameAndSpeed)
{
    openPage();
    // Both helpers read the page when they are called, so each use sees the latest answer.
    const auto status = [&] { return page()->statusValueTransform->text(); };
    // displayState is worked out by the page and stored beside the answered state; the two can
    // differ, as "Announced" and "Registering" do just below.
    const auto stateOf = [&] { return page()->gameDataSet["displayState"].asString(); };

    // A full announced tournament registers, in green.
    answerGame(scheduled(kGame, R"({"state": "Announced", "registrationState": "Closed", "registeredPlayers": 500,
        "startTime": "2026-01-01T02:00:00Z"})"));
    EXPECT_EQ(stateOf(), "Registering");
    // A search with rfind from position 0 is a starts-with test. What stands inside the bracket is
    // left open.
    EXPECT_EQ(status().rfind(tournamentText("Registering") + " (", 0), 0u) << status();
    EXPECT_EQ(page()->buyInValueTransform->text(), "$100+$9");
    EXPECT_EQ(page()->gameValueTransform->text(), LanguageText::websiteView2("global-common", "Holdem") + " "
            + LanguageText::websiteView2("global-common", "No Limit"));
    EXPECT_FALSE(page()->isNotFreeRoll);

    // A multi-day tournament without an upper tournament shows as announced and closes.
    answerGame(scheduled(kGame, R"({"state": "Announced", "displayGroup": ["MultiDay"]})"));
    EXPECT_EQ(stateOf(), "Announced");
    // The page writes its own wording over the registration state in the stored record, so later
    // readers of gameDataSet see this text.
    EXPECT_EQ(page()->gameDataSet["registrationState"].asString(), "Registering Closed");

    // Late registration counts the levels left from the tournament's own level.
    answerDetails(R"({"lateRegistrableLevel": [1, 7]})");
    answerGame(scheduled(kGame, R"({"level": 6})"));
    // The range [1, 7] ends with level 7 and the current level counts, so level 6 leaves 7 - 6 + 1
    // = 2. The details are answered first because the status is built when the games answer
    // arrives.
    EXPECT_EQ(status(), tournamentText("LateReg") + " (" + TextReplace::replaceAll(tournamentText("n-level-remaining"), "%1", "2") + ")");
    answerGame(scheduled(kGame, R"({"level": 7})"));
    // With one level left (7 - 7 + 1) a separate text without a number is used.
    EXPECT_EQ(status(), tournamentText("LateReg") + " (" + tournamentText("last-level-remaining") + ")");

    // Speeds.
    answerGame(scheduled(kGame, R"({"betSpeedType": "Super Turbo"})"));
    // The answered speed "Super Turbo" is shown under the "Hyper" label.
    EXPECT_EQ(page()->speedValueTransform->text(), *LanguageText::findWebsiteView1("tournament", "Hyper"));
    answerGame(scheduled(kGame, R"({"betSpeedType": "Hyper"})"));
    // The label's name is not itself a known speed, so an answer of "Hyper" falls back to
    // "Normal".
    EXPECT_EQ(page()->speedValueTransform->text(), LanguageText::websiteView2("global-common", "Normal"));

    // Another game's element under this key, and the upper tournament's answer, change nothing.
    const std::string before = page()->titleTransform->text();
    Json other = scheduled(9);
    Json elements = Json::object();
    // The element is filed under key 1 but its record carries number 9. The title staying the same
    // shows that the record's own number is compared, not just the key.
    elements.set("1", other);
    deliver(dataSet(R"(["games", "tournament", "scheduled", "1"])", elements));
    EXPECT_EQ(page()->titleTransform->text(), before);
    // With the upper tournament's number set, an answer for game 9 is kept in upperTournamentInfo
    // instead of being shown on the page.
    page()->upperTournamentNumber = 9;
    deliver(dataSet(R"(["games", "tournament", "sit-and-go", "9"])", keyed(other)));
    EXPECT_EQ(page()->titleTransform->text(), before);
    // The record was built as a scheduled tournament, so the type stored here comes from the data
    // set's key.
    EXPECT_EQ(page()->upperTournamentInfo["tournamentType"].asString(), "sit-and-go");
}

TEST_F(TournamentPageTest, LevelNextLevelAndBreakTexts)
{
    openPage();
    answerDetails(R"({"lateRegistrableLevel": [1, 6]})");
    answerGame(scheduled(kGame));
    answerLevels(20);
    answerGame(scheduled(kGame, R"({"level": 3})"));
    // Blinds and ante come from the levels answer for the level named in the games answer. Level 3
    // has no ante and says so in words; level 4 below shows its amount.
    EXPECT_EQ(page()->levelValueTransform->text(), "LEVEL 3: 3/6 (" + LanguageText::websiteView2("global-common", "NO-ANTE") + ")");
    // Late registration runs to level 6 and the current level counts: 6 - 3 + 1 = 4.
    EXPECT_EQ(page()->gameDataSet["displayRunningTime"].asString(),
        TextReplace::replaceAll(tournamentText("n-level-remaining"), "%1", "4"));
    answerGame(scheduled(kGame, R"({"level": 4})"));
    EXPECT_EQ(page()->levelValueTransform->text(), "LEVEL 4: 4/8 (" + LanguageText::websiteView2("global-common", "Ante") + " 1)");
    answerGame(scheduled(kGame, R"({"level": 7})"));
    // Level 7 is already past the end at 6, and the last-level text still stands.
    EXPECT_EQ(page()->gameDataSet["displayRunningTime"].asString(), tournamentText("last-level-remaining"));

    // The next-level countdown: 125 s is three minutes; seven ticks later under one; it stays at 1 s.
    page()->setDisplayNextLevel(Json::parse(R"({"smallBlind": 150000, "bigBlind": 300000, "ante": 30000})"), "125");
    // Minutes are rounded up, 125 / 60 giving 3. Chip amounts arrive in hundredths, so 150000
    // reads 1,500.
    EXPECT_EQ(page()->NextLevelText->text(), "Next level in 3 min: 1,500/3,000 ante 300");
    // The countdown moves in steps of 10 s: seven steps in 70.5 s give 125 - 70 = 55. The extra
    // half second keeps the check clear of the moment of a tick.
    runner.advance(70.5);
    EXPECT_EQ(page()->nextLevelSeconds(), 55);
    EXPECT_EQ(page()->NextLevelText->text(), "Next level in under 1 min: 1,500/3,000 ante 300");
    // Ten more steps would carry 55 below zero; the countdown is held at 1 instead.
    runner.advance(100);
    EXPECT_EQ(page()->nextLevelSeconds(), 1);
    // "Inf" means there is no next level to wait for, so the line is hidden. The two ticks that
    // follow must not bring it back.
    page()->setDisplayNextLevel(Json::object(), "Inf");
    EXPECT_FALSE(shown(page()->NextLevelText->node()));
    runner.advance(20.5);
    EXPECT_FALSE(shown(page()->NextLevelText->node()));

    // At minute 57 a scheduled tournament's clock holds; from minute 0 it counts again from 1 s.
    page()->setDisplayNextLevel(Json::parse(R"({"smallBlind": 100, "bigBlind": 200})"), "300");
    // The base value is a full UTC hour in milliseconds, so adding 57 times 60000 puts the wall
    // clock at minute 57.
    wallClock->setNowUtcMillis(1767225600000 + 57 * 60000);
    runner.advance(10.5);
    // A tick while the clock holds sets the countdown to 0 instead of 290, the value an ordinary
    // tick would give.
    EXPECT_EQ(page()->nextLevelSeconds(), 0);
    wallClock->setNowUtcMillis(1767225600000 + 60 * 60000);
    runner.advance(10);
    EXPECT_EQ(page()->nextLevelSeconds(), 1);

    // While on a break the countdown does not move.
    page()->setDisplayNextLevel(Json::parse(R"({"smallBlind": 100, "bigBlind": 200})"), "300");
    page()->breakTimeTimer(60);
    // Three ticks fall inside the 60 s break; without the check for a break, 300 would have become
    // 270.
    runner.advance(30.5);
    EXPECT_EQ(page()->nextLevelSeconds(), 300);

    // The synchronised break at minutes 50, 54 and 56 of a running tournament.
    const struct {
        // The synchronised break starts at minute 55. Minute 50 leaves 5, minute 54 leaves 1 and
        // takes the singular text, and minute 56 has just missed it and waits for the next hour's:
        // 60 + 55 - 56 = 59.
        int minute;
        const char* key;
        const char* minutes;
    } breaks[] = {{50, "next-break-text", "5"}, {54, "next-break-one-text", "1"}, {56, "next-break-text", "59"}};
    answerGame(scheduled(kGame, R"({"displayGroup": ["SyncBreak"]})"));
    for (const auto& each : breaks) {
        wallClock->setNowUtcMillis(1767225600000 + each.minute * 60000);
        page()->setDisplaySynkBreak();
        EXPECT_EQ(page()->NextBreakText->text(), TextReplace::replaceAll(tournamentText(each.key), "%1", each.minutes));
    }
}

TEST_F(TournamentPageTest, StacksInChipsOrBigBlindsAndTheMemoWithItsLinks)
{
    openPage();
    answerGame(scheduled(kGame));
    answerLevels(10);
    const struct {
        // Averages are in hundredths and exact halves go to the even number: 123.45 gives 123,
        // 123.5 gives 124 and 122.5 gives 122.
        int64_t average;
        const char* shown;
    } averages[] = {{12345, "123"}, {12350, "124"}, {12250, "122"}};
    for (const auto& each : averages) {
        answerDetails(R"({"averageStack": )" + std::to_string(each.average) + R"(, "largestStack": 300000, "startChip": 150000})");
        EXPECT_EQ(page()->averageStackValueTransform->text(), each.shown);
    }
    EXPECT_EQ(page()->largestStackValueTransform->text(), "3,000");

    // Big blinds at level 4 (big blind 800 hundredths): 3000 is 3.75 big blinds; 1600 is 2.
    state->preference = Json::parse(R"({"general": {"game-options": {"amount-in-x-bb": true}}})");
    answerDetails(R"({"largestStack": 1600})");
    // The preference was changed with the page open; the next details answer already follows it.
    EXPECT_EQ(page()->largestStackValueTransform->text(), "2BB");
    // With the big-blind switch on, the stack is divided by the big blind: 3000 / 200 = 15. A "No
    // Betting" tournament has no stack text, as the next line shows.
    EXPECT_EQ(LobbyperController::formatChipValue(3000, "No Limit", true, 200), "15BB");
    EXPECT_EQ(LobbyperController::formatChipValue(3000, "No Betting", false, 200), "");

    // The memo: the start line, then the anchor's label as a link to its address.
    answerDetails(R"({"startChip": 150000, "memo": {"text": "Read the <a href=\"https://example.org/rules\">Rules</a> first."}})");
    const std::string memo = page()->gameDetailSet["displayMemo"].asString();
    EXPECT_NE(memo.find("Read the <link=\"https://example.org/rules\"><color=#00B3ED><u>Rules</u></color></link> first."),
        std::string::npos)
        << memo;
    // The memo has to begin with the start line, set off from the answered text by two breaks. %1
    // takes the 150000 starting chips as 1,500.
    EXPECT_EQ(memo.rfind(TextReplace::replaceAll(TextReplace::replaceAll(tournamentText("starting-chip-with-blind-level-not-lr"),
                                                     "%1", "1,500"), "%2", "10")
                  + "<br><br>",
                  0),
        0u)
        << memo;

    // A "No Betting" tournament has no start line.
    answerGame(scheduled(kGame, R"({"betLimitType": "No Betting"})"));
    answerDetails(R"({"startChip": 150000, "averageStack": 5000})");
    // This answer has no memo of its own, so without a start line the whole text is empty. The
    // average stack is blank as well, although a value was answered.
    EXPECT_EQ(page()->gameDetailSet["displayMemo"].asString(), "");
    EXPECT_EQ(page()->averageStackValueTransform->text(), "");
}

TEST_F(TournamentPageTest, DescriptionLinksOpenOnlyWebAddresses)
{
    openPage();
    // The component is put straight on the page's node, since opening a link does not need the
    // panel to be shown.
    auto* panel = page()->node()->addComponent<TournamentMoreInfoPanelController>();
    EXPECT_FALSE(panel->openLink("javascript:alert(1)"));
    EXPECT_FALSE(panel->openLink("file:///etc/passwd"));
    EXPECT_TRUE(panel->openLink("https://example.org/rules"));
    // The recorder holds this one address, so the two refused ones never reached the browser.
    EXPECT_EQ(browser->openedUrls(), std::vector<std::string>{"https://example.org/rules"});
}

} // namespace
} // namespace testtournaments
