// The registered-games tracker in the lobby: sorting an answer into lists, the counts, the
// table-limit warning, the poll, the count and fetch requests, and the log-out withdrawal.
#include "tests/lobby/LobbyFixture.h"

#include "core/LanguageText.h"
#include "lobby/CashGamesController.h"
#include "lobby/HeaderController.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "session/RegisteredGamesController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using engine::Json;
using GameList = RegisteredGamesController::GameList;

// 2026-01-01T00:00:00Z.
constexpr int64_t kNow = 1767225600000;
// The external id under which running "Zone" entries of sit-and-go games are added to the totals.
// Under the fixture's usual id they are put in their list but not counted.
constexpr const char* kNextPhaseAccount = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";

// Enters the lobby and drives its tracker by handing it packets directly, then reads the public
// lists, counts and promises. Time moves only through the runner, and outgoing requests are looked
// up in the recorded packets, so each test controls both the order of answers and the seconds
// between them.
class RegisteredGamesControllerTest : public testlobby::LobbyFixture {
protected:
    void SetUp() override
    {
        // The wall clock is cut loose from the engine and stays at kNow. Advancing the runner for
        // a poll or a time-out therefore does not shift the distance to a start time.
        wallClock->setFollowsEngine(false);
        wallClock->setNowUtcMillis(kNow);
        enterLobby();
        // The static pointer is read only after the lobby has been entered, since the tracker
        // belongs to that scene. A fatal assertion here keeps the test body from running with a
        // null pointer.
        tracker = RegisteredGamesController::rgames;
        ASSERT_NE(tracker, nullptr);
        box = CommonUi::frontPopup(engine);
        ASSERT_NE(box, nullptr);
    }

    // Takes the text of a whole JSON array, brackets included, and pastes it into the packet. The
    // handler is called directly, so the answer has been worked through when this returns, with no
    // frame in between.
    void answer(const std::string& elements)
    {
        tracker->onSocketMessage(Json::parse(R"({"header":{"type":"RegisteredGames"},"payload":{"elements":)" + elements + "}}"));
    }

    // Counts since the last sent.clear(). Entering the lobby leaves none behind, so a test can
    // start from zero.
    size_t asked() const { return sent.sentOf("RegisteredGames").size(); }

    // Every list of the tracker by name.
    std::map<std::string, const GameList*> lists() const
    {
        // The pointers lead to the tracker's own lists, so the map shows their present content. A
        // list added to the tracker needs an entry here, or games landing in it would look as if
        // they were in no list.
        return {{"sng", &tracker->registeredSngGames}, {"scheduled", &tracker->registeredScheduledGames},
            {"scheduledAll", &tracker->registeredScheduledGamesWithoutTimeLimit},
            {"sngRunning", &tracker->registeredSngRunningGames},
            {"scheduledRunning", &tracker->registeredScheduledRunningGames},
            {"satellite", &tracker->registeredFleetorSatelliteGames}, {"rankedSng", &tracker->rankedSngGames},
            {"rankedScheduled", &tracker->rankedScheduledGames}, {"pooled", &tracker->registeredPooledGames},
            {"pooledRunning", &tracker->registeredPooledRunningGames}, {"fleetor", &tracker->registeredFleetorGames},
            {"cash", &tracker->registeredCashGames}, {"waitCash", &tracker->registeredWaitCashGames}};
    }

    // The names of the lists that hold one entry each, the others being empty.
    std::vector<std::string> filledLists() const
    {
        std::vector<std::string> names;
        // The map iterates by name, so the result is in alphabetical order whatever order the
        // entries above have.
        for (const auto& [name, list] : lists()) {
            if (!list->empty()) {
                names.push_back(name);
            }
        }
        return names;
    }

    RegisteredGamesController* tracker = nullptr;
    CommonUiPopup* box = nullptr;
};

// Every row is sent as an answer of its own and replaces what the row before it left, so the rows
// do not add up and can be reordered freely.
TEST_F(RegisteredGamesControllerTest, EachEntryLandsInTheListOfTheFirstRuleItMatches)
{
    struct Case {
        const char* entry;
        std::vector<std::string> lists;
    };
    // An empty entryIndexes and a missing one mean different things. A running sit-and-go with []
    // is ranked, while without the member it is in no list. A cash entry with waitingRank is a
    // waiting list only with [], and without the member it is dropped. The display group is
    // weighed too: "Lottery" keeps a running game with [] out of the ranked list.
    const Case cases[] = {
        {R"({"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1],"displayGroup":["Pooled"]})",
            {"pooled"}},
        {R"({"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1],"displayGroup":["Lottery"]})",
            {"pooled"}},
        {R"({"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1]})", {"sng"}},
        // Not withdrawable, or no entries: no list.
        {R"({"playType":"SitGo","gameState":"Announced","entryIndexes":[1]})", {}},
        {R"({"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[]})", {}},
        {R"({"playType":"SitGo","gameState":"Running","entryIndexes":[1],"displayGroup":["Lottery"]})", {"pooledRunning"}},
        {R"({"playType":"SitGo","gameState":"Running","entryIndexes":[]})", {"rankedSng"}},
        {R"({"playType":"SitGo","gameState":"Running","entryIndexes":[],"displayGroup":["Lottery"]})", {}},
        {R"({"playType":"SitGo","gameState":"Running","entryIndexes":[2],"displayGroup":["Zone"]})", {"satellite"}},
        {R"({"playType":"SitGo","gameState":"Running","entryIndexes":[2],"displayGroup":["Pooled"]})", {}},
        {R"({"playType":"SitGo","gameState":"Running","entryIndexes":[2]})", {"sngRunning"}},
        {R"({"playType":"SitGo","gameState":"Running"})", {}},
        {R"({"playType":"Scheduled","gameState":"Announced","entranceFrom":3})", {"scheduled", "scheduledAll"}},
        {R"({"playType":"Scheduled","gameState":"Registering"})", {"scheduledAll"}},
        {R"({"playType":"Scheduled","entranceFrom":3,"displayGroup":["MultiDay"]})", {"scheduledAll"}},
        {R"({"playType":"Scheduled","gameState":"Running","entryIndexes":[1]})", {"scheduledRunning"}},
        {R"({"playType":"Scheduled","gameState":"Running","entryIndexes":[]})", {"rankedScheduled"}},
        {R"({"playType":"Cash","entryIndexes":[1,2]})", {"fleetor"}},
        {R"({"playType":"Cash","tableNumber":4})", {"cash"}},
        {R"({"playType":"Cash","tableNumber":4,"entryIndexes":[],"waitingRank":2})", {"waitCash"}},
        {R"({"playType":"Cash","tableNumber":4,"waitingRank":2})", {}},
        // No play type, or a late registration's own entry: left out.
        {R"({"gameState":"Running","entryIndexes":[1]})", {}},
        {R"({"playType":"SitGo","gameState":"Running","entryIndexes":[1],"elements":[{"lateRegisterableExpiryTime":"x"}]})", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.entry);
        answer(std::string("[") + row.entry + "]");
        std::vector<std::string> expected = row.lists;
        // The names come back in alphabetical order, so the expected ones are sorted the same way
        // and a row may list them in any order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filledLists(), expected);
    }
}

TEST_F(RegisteredGamesControllerTest, TheCountsAddListSizesAndEntries)
{
    // The tournament adds its two entries and the cash table adds one. Both are being played, so
    // the held and the running total are each 3.
    answer(R"([{"playType":"SitGo","gameState":"Running","entryIndexes":[1,2],"displayGroup":["Lottery"],"gameNumber":70},
        {"playType":"Cash","gameNumber":5,"tableNumber":3}])");
    EXPECT_EQ(tracker->totalRegisteredAndRunningCnt, 3);
    EXPECT_EQ(tracker->totalRunningCnt, 3);
    // Only the tournament entry's game number is recorded.
    EXPECT_EQ(tracker->registeredGameNumbers, std::vector<std::string>{"70"});
    // The key is the game number as text, although the packet carries it as a number.
    EXPECT_EQ(tracker->registeredGamePlayType["70"].asString(), "SitGo");

    // Registrations count as held but not as running; waiting lists and ranked games not at all.
    answer(R"([{"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1,2]},
        {"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1,2,3],"displayGroup":["Pooled"]},
        {"playType":"Scheduled","gameState":"Announced","entranceFrom":1},
        {"playType":"Cash","entryIndexes":[4,5]},
        {"playType":"Cash","tableNumber":4,"entryIndexes":[],"waitingRank":1},
        {"playType":"SitGo","gameState":"Running","entryIndexes":[]}])");
    // In the order of the packet: the plain sit-and-go counts once in spite of its two entries,
    // the pooled one by its three entries, the scheduled one once, and the cash game by its two
    // entries, which makes 7.
    EXPECT_EQ(tracker->totalRegisteredAndRunningCnt, 1 + 3 + 1 + 2);
    // Only the two entries of the cash game are being played.
    EXPECT_EQ(tracker->totalRunningCnt, 2);
}

TEST_F(RegisteredGamesControllerTest, AFastFoldSatelliteCountsOnlyForANextPhaseAccount)
{
    // The same text is sent twice, with only the account's id changed in between. The id is
    // consulted while an answer is handled, so the totals stay at 0 until the second answer
    // arrives and then show the two entries.
    const std::string satellite = R"([{"playType":"SitGo","gameState":"Running","entryIndexes":[1,2],"displayGroup":["Zone"]}])";
    answer(satellite);
    EXPECT_EQ(tracker->totalRegisteredAndRunningCnt, 0);
    EXPECT_EQ(tracker->totalRunningCnt, 0);
    state->externalId = kNextPhaseAccount;
    answer(satellite);
    EXPECT_EQ(tracker->totalRegisteredAndRunningCnt, 2);
    EXPECT_EQ(tracker->totalRunningCnt, 2);
}

TEST_F(RegisteredGamesControllerTest, AScheduledRegistrationIsAboutToStartWithinTheHour)
{
    struct Case {
        const char* startTime;
        bool startsSoon;
    };
    // The clock stands at midnight, so 01:00 is exactly one hour away and still inside, while
    // 01:01 is outside. There is no lower bound: a start four hours in the past counts as well.
    const Case cases[] = {
        {"2026-01-01T00:59:00Z", true},
        {"2026-01-01T01:00:00Z", true},
        {"2026-01-01T01:01:00Z", false},
        {"2025-12-31T20:00:00Z", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.startTime);
        answer(std::string(R"([{"playType":"Scheduled","gameState":"Announced","entranceFrom":2,"startTime":")")
            + row.startTime + R"("}])");
        EXPECT_EQ(tracker->registeredScheduledGames.size(), row.startsSoon ? 1U : 0U);
        // The second list ignores the start time, so it holds the game in every row, including the
        // one the first list turns away.
        EXPECT_EQ(tracker->registeredScheduledGamesWithoutTimeLimit.size(), 1U);
    }
    // The server's clock decides: a minute ahead, a start in 61 minutes is within the hour.
    state->diffServerTime = 60000;
    // The difference is in milliseconds and is added to the local clock: 00:00 plus 60000 gives
    // 00:01, from which 01:01 is exactly 60 minutes off. The same start was refused in the rows
    // above.
    answer(R"([{"playType":"Scheduled","gameState":"Announced","entranceFrom":2,"startTime":"2026-01-01T01:01:00Z"}])");
    EXPECT_EQ(tracker->registeredScheduledGames.size(), 1U);
}

TEST_F(RegisteredGamesControllerTest, AnAnswerWithoutElementsChangesNothing)
{
    // One cash table is put in place first, so that an answer wrongly taken as empty would show up
    // as a lost entry.
    answer(R"([{"playType":"Cash","tableNumber":3}])");
    // A waiting count is the second witness, as an answer that is accepted would resolve it.
    engine::Promise<int32_t> count = tracker->GetRegisteredCount();
    // The three packets have no payload, a payload without elements, and an array in place of the
    // payload object.
    for (const char* packet : {R"({"header":{"type":"RegisteredGames"}})",
             R"({"header":{"type":"RegisteredGames"},"payload":{}})",
             R"({"header":{"type":"RegisteredGames"},"payload":[1]})"}) {
        SCOPED_TRACE(packet);
        tracker->onSocketMessage(Json::parse(packet));
        EXPECT_EQ(tracker->registeredCashGames.size(), 1U);
        EXPECT_TRUE(count.isPending());
    }
    // With this flag set even a well-formed answer is ignored. Otherwise the empty list sent next
    // would clear the cash table and resolve the count.
    tracker->isFullSet = true;
    answer("[]");
    EXPECT_EQ(tracker->registeredCashGames.size(), 1U);
    EXPECT_TRUE(count.isPending());
}

TEST_F(RegisteredGamesControllerTest, JoinAndUnjoinAnswersAskTheListAgain)
{
    tracker->onSocketMessage(Json::parse(R"({"header":{"type":"JoinResult"},"payload":{}})"));
    EXPECT_EQ(asked(), 1U);
    tracker->onSocketMessage(Json::parse(R"({"header":{"type":"UnjoinResult"},"payload":{}})"));
    EXPECT_EQ(asked(), 2U);
    // Another packet type sends nothing, so the number of requests stays where it was.
    tracker->onSocketMessage(Json::parse(R"({"header":{"type":"GameList"},"payload":{}})"));
    EXPECT_EQ(asked(), 2U);
    EXPECT_EQ(sent.sentOf("RegisteredGames")[0].payload.dump(), "{}");
}

// The lobby's screens hear each answer: the cash list its tables while it is shown, the header
// every running game.
TEST_F(RegisteredGamesControllerTest, EachAnswerReachesTheLobbyScreens)
{
    // The cash list takes over its tables only while it is the view on show, so this has to come
    // before the answer.
    lobby->setActiveView(LobbyMenu::CashGames);
    answer(R"([{"playType":"Cash","gameNumber":2,"tableNumber":1},
        {"playType":"Cash","gameNumber":6,"tableNumber":4,"entryIndexes":[],"waitingRank":2},
        {"playType":"SitGo","gameState":"Running","entryIndexes":[1],"gameNumber":9}])");
    const auto* cash = lobby->cashGamesView->getComponent<CashGamesController>();
    ASSERT_EQ(cash->registeredCashGames.size(), 1U);
    EXPECT_EQ(cash->registeredCashGames[0]["gameNumber"].asInt(), 2);
    ASSERT_EQ(cash->registeredWaitCashGames.size(), 1U);
    EXPECT_EQ(cash->registeredWaitCashGames[0]["gameNumber"].asInt(), 6);
    std::vector<int64_t> running;
    for (const Json& game : header()->registeredRunningGames) {
        running.push_back(game["gameNumber"].asInt());
    }
    // Game 6 is only waited for, so the header leaves it out, though the cash list keeps it among
    // its waiting games.
    EXPECT_EQ(running, (std::vector<int64_t>{2, 9}));
}

// ---- The table-limit warning ----

TEST_F(RegisteredGamesControllerTest, FiveRunningGamesAfterLoginShowTheLogOutBoxOnce)
{
    // The warning is examined only when the home view is the target, so without this line no box
    // would open.
    state->targetIntroView = LobbyMenu::Intro;
    const std::string five = R"([{"playType":"Cash","tableNumber":1},{"playType":"Cash","tableNumber":2},
        {"playType":"Cash","tableNumber":3},{"playType":"Cash","tableNumber":4},{"playType":"Cash","tableNumber":5}])";
    answer(five);
    EXPECT_EQ(box->openCount(), 1);
    EXPECT_EQ(box->shownType(), 9);
    EXPECT_EQ(box->shownMessage(), LanguageText::commonMessage("ML-mobile-limit-tables-alert-login"));
    // The flag records that the first answer has been examined. It stays set, which is why the
    // same five tables sent again leave the open count at 1.
    EXPECT_TRUE(tracker->isGetFirstItems);
    answer(five);
    EXPECT_EQ(box->openCount(), 1);
}

TEST_F(RegisteredGamesControllerTest, FiveHeldGamesOfferTheMyTournamentsView)
{
    state->targetIntroView = LobbyMenu::Intro;
    // One table is being played and four registrations are held, so only the held total reaches
    // five and a box of another type opens than for five running games. The registrations have no
    // entranceFrom and are therefore only in the list without the time limit, yet they count.
    answer(R"([{"playType":"Cash","tableNumber":1},{"playType":"Scheduled","gameState":"Announced"},
        {"playType":"Scheduled","gameState":"Announced"},{"playType":"Scheduled","gameState":"Announced"},
        {"playType":"Scheduled","gameState":"Announced"}])");
    ASSERT_EQ(box->openCount(), 1);
    EXPECT_EQ(box->shownType(), 99);
    // Pressing the button is what changes the view; the box alone only offers it.
    box->OnClickOneButton();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::MyTournaments);
}

TEST_F(RegisteredGamesControllerTest, TheWarningWaitsForTheFirstAnswerOnTheHomeView)
{
    // Four games are within the limit; the first answer is examined all the same.
    state->targetIntroView = LobbyMenu::Intro;
    answer(R"([{"playType":"Cash","tableNumber":1},{"playType":"Cash","tableNumber":2},
        {"playType":"Cash","tableNumber":3},{"playType":"Cash","tableNumber":4}])");
    // Shows that the limit starts at five, since four running tables open nothing.
    EXPECT_EQ(box->openCount(), 0);
    EXPECT_TRUE(tracker->isGetFirstItems);

    // Away from the home view the first answer is not examined.
    tracker->OnInitRegisteredTournamentData();
    // The reset before this line cleared the flag, so the next answer counts as a first one again.
    // Its five tables would open the box on the home view.
    state->targetIntroView = LobbyMenu::CashGames;
    answer(R"([{"playType":"Cash","tableNumber":1},{"playType":"Cash","tableNumber":2},
        {"playType":"Cash","tableNumber":3},{"playType":"Cash","tableNumber":4},{"playType":"Cash","tableNumber":5}])");
    EXPECT_EQ(box->openCount(), 0);
    // The flag stays clear, so an answer that arrives elsewhere does not use up the one
    // examination.
    EXPECT_FALSE(tracker->isGetFirstItems);
}

// ---- The poll ----

TEST_F(RegisteredGamesControllerTest, EachAnswerAsksAgainTenSecondsLaterWhileConnected)
{
    // The poll is armed only while the bridge is connected, so the flag has to be set before the
    // answers come in.
    bridge->isConnected = true;
    answer("[]");
    answer("[]");
    // Stopping a tenth of a second short of the interval and then going a tenth past it brackets
    // the moment of the request without depending on the exact frame.
    runner.advance(RegisteredGamesController::kPollSeconds - 0.1);
    EXPECT_EQ(asked(), 0U);
    runner.advance(0.2);
    // A second answer replaced the first poll.
    EXPECT_EQ(asked(), 1U);
    // The request just sent gets no answer here, and thirty seconds bring no other. The poll is
    // not a repeating timer: each answer arms the next request.
    runner.advance(30);
    EXPECT_EQ(asked(), 1U);

    // An answer received while disconnected arms nothing, so the number of requests stays at 1.
    bridge->isConnected = false;
    answer("[]");
    runner.advance(30);
    EXPECT_EQ(asked(), 1U);
}

TEST_F(RegisteredGamesControllerTest, TheConnectedLobbyAsksAtOnce)
{
    bridge->isConnected = true;
    // The message is sent from the bridge's own node, and the runner is not advanced afterwards,
    // so the request must go out during the broadcast and not at the first poll.
    bridge->node()->broadcastMessage("initWsPageLoad");
    EXPECT_EQ(asked(), 1U);
}

// ---- Requests ----

TEST_F(RegisteredGamesControllerTest, TheCountsAndTheFetchResolveWithTheNextAnswer)
{
    engine::Promise<int32_t> registered = tracker->GetRegisteredCount();
    engine::Promise<int32_t> running = tracker->GetRunningGamesCount();
    engine::Promise<bool> fetched = tracker->fetchRegisteredGamesPromise();
    // Each call sends its own request, even while another is under way, but a single answer
    // settles all three promises.
    EXPECT_EQ(asked(), 3U);
    answer(R"([{"playType":"Cash","tableNumber":1},{"playType":"Scheduled","gameState":"Announced"}])");
    ASSERT_TRUE(registered.isResolved());
    // The table and the registration are both held, and only the table is being played, hence 2
    // here and 1 for the running count.
    EXPECT_EQ(registered.value(), 2);
    ASSERT_TRUE(running.isResolved());
    EXPECT_EQ(running.value(), 1);
    ASSERT_TRUE(fetched.isResolved());
    EXPECT_TRUE(fetched.value());
    // Nothing is left to time out.
    runner.advance(11);
}

TEST_F(RegisteredGamesControllerTest, ARequestWithoutAnAnswerRejectsAfterTenSeconds)
{
    // A second call for the same count does not join the first one but takes its place. Callers
    // have to expect a rejection even when an answer would still have come in time.
    engine::Promise<int32_t> registered = tracker->GetRegisteredCount();
    runner.advance(3);
    engine::Promise<int32_t> again = tracker->GetRegisteredCount();
    // The replaced request is rejected at once, as a time-out would.
    ASSERT_TRUE(registered.isRejected());
    EXPECT_EQ(registered.error().message, "");
    // The limit runs from the second call, made at 3 seconds: at 12.9 seconds the promise is still
    // open, and by 13.1 it is rejected. A timer left over from the first call would have ended it
    // at 10 seconds.
    runner.advance(RegisteredGamesController::kCountTimeoutSeconds - 0.1);
    EXPECT_TRUE(again.isPending());
    runner.advance(0.2);
    ASSERT_TRUE(again.isRejected());
    EXPECT_EQ(again.error().message, "");
}

TEST_F(RegisteredGamesControllerTest, ADisabledTrackerRejectsWhatIsPending)
{
    engine::Promise<int32_t> registered = tracker->GetRegisteredCount();
    engine::Promise<int32_t> running = tracker->GetRunningGamesCount();
    engine::Promise<bool> fetched = tracker->fetchRegisteredGamesPromise();
    // Disabling settles the promises within this call: no time is advanced, so the rejections
    // cannot come from the time-out. Without this, callers would be left waiting on a tracker that
    // no longer works.
    tracker->setEnabled(false);
    // The message is empty, just as after a time-out, so a caller cannot tell the two cases apart
    // by it.
    for (const engine::Error& error : {registered.error(), running.error(), fetched.error()}) {
        EXPECT_EQ(error.message, "");
    }
    EXPECT_TRUE(registered.isRejected());
    EXPECT_TRUE(running.isRejected());
    EXPECT_TRUE(fetched.isRejected());
}

// ---- Log-out ----

TEST_F(RegisteredGamesControllerTest, TheLogOutWithdrawsRegistrationsThenWaitingLists)
{
    // Game 40 appears twice, as "Pooled" and as "Lottery", and both land in the pooled list with
    // one entry each. They have to be joined into one request for two entries.
    answer(R"([{"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1],"displayGroup":["Pooled"],"gameNumber":40},
        {"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1],"gameNumber":41},
        {"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[2],"displayGroup":["Lottery"],"gameNumber":40},
        {"playType":"Scheduled","gameState":"Announced","entranceFrom":1,"gameNumber":42},
        {"playType":"Scheduled","gameState":"Announced","gameNumber":43},
        {"playType":"Cash","tableNumber":6,"entryIndexes":[],"waitingRank":1,"gameNumber":9}])");
    // Drops whatever was recorded earlier, so the comparison below can cover the full sequence of
    // packets.
    sent.clear();
    tracker->unRegegisterAllForced(false);
    std::vector<std::string> described;
    // Type and payload are compared in the order of sending, so a withdrawal that is repeated,
    // missing or out of turn fails the test. The waiting list comes last although its game number
    // is the lowest.
    for (const auto& packet : sent.sent) {
        described.push_back(packet.type + " " + packet.payload.dump());
    }
    // Game 43 starts later than the hour: not withdrawn.
    EXPECT_EQ(described, (std::vector<std::string>{
                             R"(Unjoin {"gameNumber":40,"request":{"entriesToBeUnjoin":2}})",
                             R"(Unjoin {"gameNumber":41,"request":{"entriesToBeUnjoin":1}})",
                             R"(Unjoin {"gameNumber":42,"request":{"entriesToBeUnjoin":1}})",
                             R"(Unjoin {"gameNumber":9,"request":{"tableNumber":6}})",
                         }));
    // Counts requests and not entries: one each for games 40, 41 and 42. The waiting list's
    // request is not included.
    EXPECT_EQ(tracker->unJoinRequestedCnt, 3);
}

TEST_F(RegisteredGamesControllerTest, TheLogOutLeavesAWaitingListHeldAlone)
{
    answer(R"([{"playType":"Cash","tableNumber":6,"entryIndexes":[],"waitingRank":1,"gameNumber":9}])");
    sent.clear();
    tracker->unRegegisterAllForced(false);
    ASSERT_EQ(sent.sentOf("Unjoin").size(), 1U);
    // A place on a waiting list is given up by table number, whereas a registration is withdrawn
    // by the number of entries.
    EXPECT_EQ(sent.sentOf("Unjoin")[0].payload.dump(), R"({"gameNumber":9,"request":{"tableNumber":6}})");
    // The counter stays at zero because only withdrawn registrations raise it, so the request for
    // a waiting list must not be awaited through it.
    EXPECT_EQ(tracker->unJoinRequestedCnt, 0);
}

TEST_F(RegisteredGamesControllerTest, TheLogOutResetKeepsTheCashListsAndCounts)
{
    // On the home view the answer sets the first-answer flag, so the check after the reset has
    // something to see cleared.
    state->targetIntroView = LobbyMenu::Intro;
    answer(R"([{"playType":"SitGo","unjoiningAllowed":true,"gameState":"Announced","entryIndexes":[1]},
        {"playType":"Cash","tableNumber":1},{"playType":"Cash","entryIndexes":[1]}])");
    // Fills the invitations, which the answer above leaves untouched, so that finding them empty
    // later proves the reset.
    tracker->OnSngJackpotInvite(Json::parse(R"({"gameNumber": 77})"));
    // Set by hand for the same reason, as no withdrawal is sent in this test.
    tracker->unJoinRequestedCnt = 2;
    tracker->OnInitRegisteredTournamentData();
    EXPECT_FALSE(tracker->isGetFirstItems);
    EXPECT_TRUE(tracker->registeredSngGames.empty());
    EXPECT_TRUE(tracker->invitedGames.empty());
    EXPECT_EQ(tracker->unJoinRequestedCnt, 0);
    EXPECT_TRUE(tracker->registeredGames.isEmpty());
    EXPECT_EQ(tracker->registeredCashGames.size(), 1U);
    EXPECT_EQ(tracker->registeredFleetorGames.size(), 1U);
    // The total still stands for one sit-and-go, one cash table and one cash game with an entry,
    // though the first of these lists has just been emptied. The reset does not recount.
    EXPECT_EQ(tracker->totalRegisteredAndRunningCnt, 3);
}

} // namespace
