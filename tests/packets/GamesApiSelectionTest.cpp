// The player's turn through the dispatcher with the table's real handlers: the request, the press,
// the packet sent, the results on the seats, the time-bank hand-shake, the automatic answers, the
// other senders and the reports of a result that contradicts the action sent.
#include "packets/GamesApiSelection.h"

#include "core/inc_mode.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiBuyInPopup.h"
#include "server/LogController.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/GameButton.h"
#include "table/controls/PlayItSafeView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/tournamentModel.h"
#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Json;

// The offer most tests use. Amounts are in cents, so the call of 100 is $1. It holds no check,
// which keeps isCheckAutoSend down and makes a final time-out a real one.
constexpr const char* kFoldCallRaise =
    R"([{"flag":"Fold"},{"flag":"Call","chip":100},{"flag":"RaiseTo","min":200,"max":8000}])";

// The fixture plays the game server: request and result deliver packets to the table, and the
// tests press the pad's buttons or call the senders in between. What goes out is compared on the
// bridge as whole text, so timestamps, member order and the number of packets all count. State is
// read back from the table, the seats, the pad and the report queue. Most tests also expect an
// empty delayQueue at the end, since a handler that kept the turn would block every later packet.
class GamesApiSelectionTest : public testtable::SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        reports = root->addComponent<LogController>();
        // The player on seat 0 with 8,000 behind, opponents on 2 and 5.
        sendTableState(1);
        table()->mode = "real";
        // Whatever seating the player sent is dropped, so that a test can compare the complete
        // list of sent packets.
        bridge.clear();
    }

    // A request of the game server for the player.
    void request(const std::string& timestamp, const std::string& actions, int32_t timeout = 15,
        bool useTimeBank = false, const std::string& attributes = "{}")
    {
        Json payload = Json::object();
        payload.set("actions", Json::parse(actions));
        payload.set("attributes", Json::parse(attributes));
        payload.set("timeout", timeout);
        // Fixed for every request; this is the 30 that the tests expect in timeBankTime.
        payload.set("timeBank", 30);
        if (useTimeBank) {
            payload.set("useTimeBank", true);
        }
        // The answer carries this value back, which is how a test tells which of two requests was
        // answered. A table takes one answer per timestamp, so each new request in a test needs
        // its own.
        payload.set("timestamp", timestamp);
        deliver("RequestSelection", kChannel, payload);
        runner.frame();
    }

    // A seat's action as the game server reports it; no stack when below -1.
    void result(int32_t seat, const std::string& flag, int64_t chip, int64_t stack, const std::string& extra = "{}")
    {
        // The extra members go in first, so the seat, action and stack set below replace any of
        // the same name.
        Json payload = Json::parse(extra);
        payload.set("seat", seat);
        // The extra members of the action (a discard's cards) come after its flag and chips.
        const Json more = payload["action"];
        Json action = Json::object();
        action.set("flag", flag);
        action.set("chip", chip);
        if (more.isObject()) {
            for (const auto& [key, value] : more.members()) {
                action.set(key, value);
            }
        }
        payload.set("action", action);
        // A stack of -1 is itself sent, as the value for a seat that is not dealt in. The discard
        // tests pass -2 to leave the member out.
        if (stack >= -1) {
            payload.set("playerChip", stack);
        }
        deliver("SelectionResult", kChannel, payload);
        runner.frame();
    }

    GamesApiSelection* selection() const { return GamesApiSelection::gamesApiSelection; }
    PlayerArea* seat(int32_t number) const { return seats()->player(number); }
    int64_t shownBet(int32_t number) const { return seat(number)->chipAmountGroup()->chip_amount; }
    BoardCardLayer* board() const { return view(0)->boardCardLayer(); }
    GameButton* button(std::string_view path) const { return pad()->gameButton(path); }
    // A button that does not exist counts as not shown, and so does an active one under an
    // inactive parent.
    bool isShown(std::string_view path) const
    {
        const GameButton* found = button(path);
        return found != nullptr && found->node()->activeInHierarchy();
    }
    // The codes keep the order in which the reports were queued, so a comparison also checks which
    // came first.
    std::vector<std::string> codesReported() const
    {
        std::vector<std::string> codes;
        for (const Json& report : reports->logQueue) {
            codes.push_back(std::to_string(report["errorCode"].asInt()));
        }
        return codes;
    }

    LogController* reports = nullptr;
};

TEST_F(GamesApiSelectionTest, ABettingRoundGoesFromTheRequestThroughThePressToEverySeatsResult)
{
    result(2, "SmallBlind", 50, 12295);
    result(5, "BigBlind", 100, 9900);
    EXPECT_EQ(shownBet(2), 50);
    // The blinds of 50 and 100 make 150 cents.
    EXPECT_EQ(board()->totalPotText()->text(), "$1.50");

    request("t1", kFoldCallRaise);
    runner.advance(1);
    ASSERT_FALSE(pad()->getHiddenGameButton());
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_CALL));
    ASSERT_NE(mini(0), nullptr);
    EXPECT_EQ(mini(0)->turnInfo["status"].asString(), MultiTable::kTurnOn);
    EXPECT_TRUE(seat(0)->isTimerRunning());
    EXPECT_EQ(table()->currentSeat, 0);
    EXPECT_TRUE(table()->isRequestSelectionIng);
    EXPECT_TRUE(table()->bPreRaise);
    EXPECT_FALSE(table()->isCheckAutoSend);
    EXPECT_EQ(table()->timeBankTime, 30);
    EXPECT_TRUE(table()->timebankTrigger["reqSelection"].asBool());
    // The request gives the turn back while the player is still thinking. If it held the queue,
    // the results of the other seats could not come through.
    EXPECT_TRUE(view(0)->delayQueue.empty());

    button(padViewController::BTN_ACTION_CALL)->onClickBtn();
    EXPECT_EQ(bridge.texts(),
        std::vector<std::string>{R"(Selection@40 {"action":{"flag":"Call","chip":100},"timestamp":"t1"})"});
    EXPECT_EQ(table()->currentSelection, "Call");
    EXPECT_EQ(table()->sendSelectionActionFlag, "Call");
    EXPECT_FALSE(table()->isRequestSelectionIng);
    // The packet log holds the answer in front.
    EXPECT_EQ(view(0)->messageBuffer.text().rfind(R"({"action":{"flag":"Call","chip":100},"timestamp":"t1"})", 0), 0U);
    // One answer per request: another press sends nothing more.
    selection()->sendMessage_Selection(0, "RaiseTo", 400, "", false);
    EXPECT_EQ(bridge.sent.size(), 1U);

    result(0, "Call", 100, 7900);
    EXPECT_EQ(seat(0)->model_action, "Call");
    EXPECT_EQ(shownBet(0), 100);
    EXPECT_EQ(seat(0)->getPlayerAmount(), 7900);
    EXPECT_FALSE(seat(0)->isTimerRunning());
    // The result closes the turn: the chosen action, the sent mark and the sent flag are all
    // emptied before the next request.
    EXPECT_TRUE(table()->currentSelection.empty());
    EXPECT_FALSE(table()->sendSelection);
    EXPECT_TRUE(table()->sendSelectionActionFlag.empty());
    EXPECT_EQ(table()->currentBalance, 7900);
    EXPECT_TRUE(pad()->getHiddenGameButton());
    // The multi-table bar no longer waits for the player at this table.
    ASSERT_NE(mini(0), nullptr);
    EXPECT_EQ(mini(0)->turnInfo["status"].asString(), MultiTable::kTurnOff);
    // The call adds 100 to the blinds: 50 + 100 + 100 = 250 cents.
    EXPECT_EQ(board()->totalPotText()->text(), "$2.50");

    // RaiseTo names the seat's whole bet, not what is added. Seat 2 already had 50 in, so 250 more
    // leaves its stack, from 12295 to 12045.
    result(2, "RaiseTo", 300, 12045);
    result(5, "Fold", 0, 9900);
    EXPECT_EQ(seat(2)->model_action, "RaiseTo");
    EXPECT_TRUE(seat(5)->model_isfold);
    // The raise replaces the small blind in the sum, 300 + 100 + 100 = 500, and the folded seat's
    // 100 stays in the pot.
    EXPECT_EQ(board()->totalPotText()->text(), "$5");
    EXPECT_TRUE(view(0)->delayQueue.empty());
    EXPECT_TRUE(reports->logQueue.empty());
}

TEST_F(GamesApiSelectionTest, AnActionChosenWhileTheTimeBankIsAskedForAnswersTheTimeBankRequest)
{
    request("t1", kFoldCallRaise, 10);
    // Half a second past the 10 second time-out, the ring has run out and the table has asked for
    // the time bank by itself.
    runner.advance(10.5);
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(SelectionTimeout@40 {"useTimeBank":true,"timestamp":"t1"})"});
    bridge.clear();

    // The press waits for the time-bank request, and a later choice replaces it.
    button(padViewController::BTN_ACTION_FOLD)->onClickBtn();
    // Both choices are held back, so nothing is on the bridge yet. Only the second, the call, may
    // go out later.
    selection()->sendMessage_Selection(0, "Call", 100, "", false);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(table()->timebankTrigger.has("pendingAction"));

    request("t2", kFoldCallRaise, 30, true);
    // The held call leaves with the new request's timestamp t2, not with the t1 that was on screen
    // when the player chose it.
    EXPECT_EQ(bridge.texts(),
        std::vector<std::string>{R"(Selection@40 {"action":{"flag":"Call","chip":100},"timestamp":"t2"})"});
    // All traces of the hand-shake must be gone. A pendingAction left behind could answer a later
    // request that the player has not seen.
    EXPECT_FALSE(table()->timebankTrigger["reqSelection"].asBool());
    EXPECT_FALSE(table()->timebankTrigger["sendTimeout"].asBool());
    EXPECT_FALSE(table()->timebankTrigger.has("pendingAction"));
    EXPECT_TRUE(pad()->getHiddenGameButton());
    // The time-bank request is answered: nothing more goes out for it.
    selection()->sendMessage_Selection(0, "Fold", -1, "", false);
    EXPECT_EQ(bridge.sent.size(), 1U);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiSelectionTest, ATimeBankRequestWithoutAPendingActionArmsTheTurnAndKeepsTheButtonsUp)
{
    request("t1", kFoldCallRaise, 10);
    runner.advance(10.5);
    bridge.clear();
    // The same steps as in the test before, but with no choice made in between, so the request
    // becomes an ordinary open turn.
    request("t2", kFoldCallRaise, 30, true);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(table()->lastReqTimeBank);
    EXPECT_TRUE(table()->usingTimeBank);
    EXPECT_EQ(table()->timeBankTime, 30);
    EXPECT_TRUE(table()->timebankTrigger["reqSelection"].asBool());
    // The mark of the time-out is taken back. While it stood, a press was held as a pending
    // action; now the fold below goes straight out.
    EXPECT_FALSE(table()->timebankTrigger["sendTimeout"].asBool());
    EXPECT_FALSE(pad()->getHiddenGameButton());
    // A press now goes out at once with the time-bank request's timestamp.
    button(padViewController::BTN_ACTION_FOLD)->onClickBtn();
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(Selection@40 {"action":{"flag":"Fold"},"timestamp":"t2"})"});
}

TEST_F(GamesApiSelectionTest, TheServersQuestionsAreAnsweredForThePlayerWithoutThePad)
{
    // One row is a table setup, the player's settings, the question asked and the exact payload
    // expected in answer.
    struct Case {
        const char* name;
        std::string_view gameType;
        const char* limitType;
        bool isRunItTwiceTicked;
        const char* preference;
        const char* actions;
        const char* attributes;
        const char* sent;
    };
    // The order of the offered flags changes between rows, so an answer picked by position would
    // fail. At fixed limit and at seven-card stud the answer is RunItOnce even though the request
    // offers only RunItTwice. The timestamps q0 to q6 follow the row order: a row added in the
    // middle shifts the expected timestamp of each row after it.
    const Case cases[] = {
        {"run it twice, ticked", inc_mode::GAME_HOLDEM, "no", true, "{}",
            R"([{"flag":"RunItTwice"},{"flag":"RunItOnce"}])", "{}", R"({"action":{"flag":"RunItTwice"},"timestamp":"q0"})"},
        {"run it twice, not ticked", inc_mode::GAME_HOLDEM, "no", false, "{}",
            R"([{"flag":"RunItOnce"},{"flag":"RunItTwice"}])", "{}", R"({"action":{"flag":"RunItOnce"},"timestamp":"q1"})"},
        {"run it twice at fixed limit", inc_mode::GAME_HOLDEM, "fixed", true, "{}",
            R"([{"flag":"RunItTwice"}])", "{}", R"({"action":{"flag":"RunItOnce"},"timestamp":"q2"})"},
        {"run it twice at seven-card stud", inc_mode::GAME_7STUD, "no", true, "{}",
            R"([{"flag":"RunItTwice"}])", "{}", R"({"action":{"flag":"RunItOnce"},"timestamp":"q3"})"},
        {"play it safe, always", inc_mode::GAME_HOLDEM, "no", false, R"({"playItSafe":{"suggestion":"always"}})",
            R"([{"flag":"NoPlayItSafe"},{"flag":"PlayItSafe","chip":4321}])", "{}",
            R"({"action":{"flag":"PlayItSafe","chip":4321},"timestamp":"q4"})"},
        {"play it safe, never", inc_mode::GAME_HOLDEM, "no", false, R"({"playItSafe":{"suggestion":"never"}})",
            R"([{"flag":"PlayItSafe","chip":4321},{"flag":"NoPlayItSafe"}])", "{}",
            R"({"action":{"flag":"NoPlayItSafe"},"timestamp":"q5"})"},
        {"no show at a draw bye", inc_mode::GAME_HOLDEM, "no", false,
            R"({"general":{"game-options":{"never-show-my-winning-hand":true,"never-show-i-fold":false}}})",
            R"([{"flag":"ShowCards"},{"flag":"NoShowCards"}])", R"({"DrawByeShowCard":true})",
            R"({"action":{"flag":"NoShowCards"},"timestamp":"q6"})"},
    };
    int index = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        table()->gameType = std::string(row.gameType);
        table()->limitType = row.limitType;
        book()->setButtonChecked(BookView::kRunItTwice, row.isRunItTwiceTicked);
        // Each row replaces the whole preference, so nothing chosen for an earlier row carries
        // over.
        state->preference = Json::parse(row.preference);
        bridge.clear();
        request("q" + std::to_string(index++), row.actions, 15, false, row.attributes);
        ASSERT_EQ(bridge.sentOf("Selection").size(), 1U);
        EXPECT_EQ(bridge.sentOf("Selection")[0].payload.dump(), row.sent);
        // The question is settled without the player, so neither the buttons nor the timer ring
        // may be left up.
        EXPECT_TRUE(pad()->getHiddenGameButton());
        EXPECT_FALSE(seat(0)->isTimerRunning());
        EXPECT_TRUE(view(0)->delayQueue.empty());
    }
}

TEST_F(GamesApiSelectionTest, AnAutomaticAnswerGoesOutEvenWhileTheTimeBankIsAskedFor)
{
    request("t1", kFoldCallRaise, 10);
    // This leaves the table waiting for a time-bank request, the state in which a press by the
    // player would be held back.
    runner.advance(10.5);
    ASSERT_EQ(bridge.sentOf("SelectionTimeout").size(), 1U);
    bridge.clear();

    // The hand went all in meanwhile: the run-it-twice question is not parked for a time-bank
    // request that never comes.
    request("t2", R"([{"flag":"RunItOnce"},{"flag":"RunItTwice"}])");
    // The answer leaves at once and with t2, the timestamp of the question itself.
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(Selection@40 {"action":{"flag":"RunItOnce"},"timestamp":"t2"})"});
    EXPECT_FALSE(table()->timebankTrigger.has("pendingAction"));
}

TEST_F(GamesApiSelectionTest, AShowCardsQuestionWithoutTheNoShowPreferenceReachesThePad)
{
    // The player folded: the fold preference decides, and it says show.
    state->preference = Json::parse(
        R"({"general":{"game-options":{"never-show-my-winning-hand":true,"never-show-i-fold":false}}})");
    // The two preferences disagree on purpose. With the seat folded, never-show-i-fold is the one
    // that counts, and being false it leaves the question to the player.
    seat(0)->model_action = "Fold";
    request("t1", R"([{"flag":"ShowCards"},{"flag":"NoShowCards"}])", 15, false, R"({"DrawByeShowCard":true})");
    EXPECT_TRUE(bridge.sentOf("Selection").empty());
    EXPECT_TRUE(table()->isDrawByeShowCards);
    EXPECT_TRUE(seat(0)->isTimerRunning());

    // A time-out of a draw-bye question does not show.
    ctrUI()->OnSelectionTimeOut(0);
    // An answer goes out here in place of a SelectionTimeout packet.
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(Selection@40 {"action":{"flag":"NoShowCards"},"timestamp":"t1"})"});
}

TEST_F(GamesApiSelectionTest, TheRequestTrimsItsActionsAndArmsTheRingAndTheTable)
{
    // Waiting for the big blind leaves out the sit-out; a time-out of 0 runs a one-second ring.
    request("t1", R"([{"flag":"WaitForBigBlind"},{"flag":"PostBlind","chip":100},{"flag":"SitOut"}])", 0);
    EXPECT_TRUE(isShown(padViewController::BTN_ACTION_WAIT_FOR_BBLIND));
    EXPECT_FALSE(isShown(padViewController::BTN_ACTION_SIT_OUT));
    // A question about blinds leaves bPreRaise down, unlike the offer with a raise in the betting
    // round.
    EXPECT_FALSE(table()->bPreRaise);
    EXPECT_TRUE(seat(0)->isTimerRunning());
    // At 0.5 s the one-second ring still runs; the next step takes it to 1.5 s, past its end.
    runner.advance(0.5);
    EXPECT_TRUE(seat(0)->isTimerRunning());
    runner.advance(1);
    EXPECT_FALSE(seat(0)->isTimerRunning());

    // A final time-out with a check on offer checks instead.
    bridge.clear();
    request("t2", R"([{"flag":"Fold"},{"flag":"Check"},{"flag":"Bet","min":100,"max":8000}])");
    EXPECT_TRUE(table()->isCheckAutoSend);
    // False means that no time bank is asked for. The check is then the better answer than a
    // time-out, as it keeps the player in the hand.
    selection()->sendMessage_SelectionTimeout(0, false);
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(Selection@40 {"action":{"flag":"Check"},"timestamp":"t2"})"});

    // The next request offers no check: the final time-out times out.
    bridge.clear();
    request("t3", kFoldCallRaise);
    // The flag is set anew by each request. Left over from t2, it would answer t3 with a check
    // that is not on offer.
    EXPECT_FALSE(table()->isCheckAutoSend);
    selection()->sendMessage_SelectionTimeout(0, false);
    EXPECT_EQ(bridge.texts(), std::vector<std::string>{R"(SelectionTimeout@40 {"useTimeBank":false,"timestamp":"t3"})"});
    EXPECT_TRUE(table()->isTimeOut);
}

TEST_F(GamesApiSelectionTest, EverySenderBuildsItsPayload)
{
    // Whole chips at tournament tables without decimals, cents at cash tables.
    table()->playTimeStamp = "a";
    // Each change of playTimeStamp stands for a new request, as one timestamp takes one answer. At
    // the cash table 12345 goes out unchanged; at the scheduled tournament it becomes 12300, in
    // whole hundreds.
    selection()->sendMessage_Selection(0, "RaiseTo", 12345, "", true);
    table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
    table()->playTimeStamp = "b";
    selection()->sendMessage_Selection(0, "RaiseTo", 12345, "", false);
    table()->playTimeStamp = "c";
    selection()->sendMessage_SelectionForShowCards(0, {0, 1});
    // The timestamp c is already answered by the line before, so this one sends nothing.
    selection()->sendMessage_SelectionForShowCards(0, {1});
    table()->playTimeStamp = "d";
    // The cards are numbered 0 to 2. The calls with 3 and -1 send nothing and do not use up the
    // timestamp, so card 2 still goes out; card 1 then comes too late.
    selection()->sendMessage_SelectionForSurvivorSats(0, 3);
    selection()->sendMessage_SelectionForSurvivorSats(0, -1);
    selection()->sendMessage_SelectionForSurvivorSats(0, 2);
    selection()->sendMessage_SelectionForSurvivorSats(0, 1);
    EXPECT_EQ(bridge.texts(), (std::vector<std::string>{
        R"(Selection@40 {"action":{"flag":"RaiseTo","chip":12345},"timestamp":"a","usedPreAction":true})",
        R"(Selection@40 {"action":{"flag":"RaiseTo","chip":12300},"timestamp":"b"})",
        R"(Selection@40 {"action":{"flag":"ShowCards","cards":[0,1]},"timestamp":"c"})",
        R"(Selection@40 {"action":{"flag":"Discard","cards":[2]},"timestamp":"d"})",
    }));
    // Showing cards is not the action of the turn.
    EXPECT_EQ(table()->sendSelectionActionFlag, "RaiseTo");

    // Giving up at a fast-fold table leaves the hand at once and is not guarded.
    bridge.clear();
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    book()->setButtonChecked(BookView::kSitOutNextBB, true);
    // The first call carries the timestamp and usedPreAction, the second neither. Both go out
    // although d was already answered by the discard.
    selection()->sendMessage_GiveUpPlayNow(0, true, true);
    selection()->sendMessage_GiveUpPlayNow(0, false, false);
    EXPECT_EQ(bridge.texts(), (std::vector<std::string>{
        R"(GiveUpPlayNow@40 {"sitOutNextHand":false,"sitOutNextBigBlind":true,"timestamp":"d","usedPreAction":true})",
        R"(GiveUpPlayNow@40 {"sitOutNextHand":false,"sitOutNextBigBlind":true})",
    }));
    // Away from fast fold the big-blind choice is not sent; a reserved for-the-win sits out.
    bridge.clear();
    table()->category = std::string(inc_mode::CATEGORY_CASH);
    // The big-blind box is still ticked from above, yet it is sent as false here. These two flags
    // together are what turns sitOutNextHand to true.
    tournamentOf(0)->isFleetorSatellite = true;
    tournamentOf(0)->isReservedFtw = true;
    selection()->sendMessage_GiveUpPlayNow(0, false, false);
    EXPECT_EQ(bridge.texts(),
        std::vector<std::string>{R"(GiveUpPlayNow@40 {"sitOutNextHand":true,"sitOutNextBigBlind":false})"});
}

TEST_F(GamesApiSelectionTest, ARequestClosesTheBuyInSheetAndALateOneIsReported)
{
    CommonUiBuyInPopup* buyIn = view(0)->buyInPopup();
    ASSERT_NE(buyIn, nullptr);
    // The flag is set directly, without going through the popup's own opening.
    buyIn->isOpened = true;
    Json payload = Json::parse(kFoldCallRaise);
    Json late = Json::object();
    late.set("actions", payload);
    late.set("timeout", 15);
    late.set("timestamp", "t1");
    // One millisecond over the limit. The payload is built by hand because the request helper
    // sends no receiving time.
    late.set("requestSelectionReceivedTime", wallClock->nowUtcMillis() - GamesApiSelection::kLateRequestMillis - 1);
    deliver("RequestSelection", kChannel, late);
    runner.frame();
    EXPECT_FALSE(buyIn->isOpened);
    EXPECT_EQ(codesReported(), std::vector<std::string>{"-1218"});
    EXPECT_NE(reports->logQueue[0]["description"].asString().find("RequestSelection Packet Dequeued Too Late."),
        std::string::npos);
    // It is handled all the same.
    EXPECT_FALSE(pad()->getHiddenGameButton());

    // Within ten seconds nothing is reported.
    late.set("timestamp", "t2");
    // Exactly at the limit is still in time, so the comparison with kLateRequestMillis must be a
    // strict one.
    late.set("requestSelectionReceivedTime", wallClock->nowUtcMillis() - GamesApiSelection::kLateRequestMillis);
    deliver("RequestSelection", kChannel, late);
    runner.frame();
    EXPECT_EQ(reports->logQueue.size(), 1U);
}

TEST_F(GamesApiSelectionTest, DeadChipsGoToThePotAndTheOwnResultKeepsTheBlindsAndTheCap)
{
    board()->mainPotAmount = 200;
    // Of the 150 posted, 50 is dead and goes to the main pot, 200 + 50 = 250 or $2.50. The
    // remaining 100 lies in front of the seat as its bet.
    result(2, "PostDead", 150, 12195, R"({"deadChip":50})");
    EXPECT_EQ(shownBet(2), 100);
    EXPECT_EQ(table()->deadPot, 50);
    EXPECT_EQ(board()->mainPotText()->text(), "Pot: $2.50");
    EXPECT_EQ(board()->totalPotText()->text(), "$1.50");

    // The player's own blinds set the table's blinds only while none is known.
    table()->sblindAmount = 0;
    table()->bblindAmount = 200;
    result(0, "SmallBlind", 50, 7950);
    result(0, "BigBlind", 100, 7850);
    EXPECT_EQ(table()->sblindAmount, 50);
    EXPECT_EQ(table()->bblindAmount, 200);
    EXPECT_FALSE(table()->isWaitFor);

    // Another seat's stack says whether it is dealt in at a cash table.
    result(5, "Check", 0, -1);
    EXPECT_FALSE(table()->isGetCard);
    result(5, "Check", 0, 10000);
    EXPECT_TRUE(table()->isGetCard);

    // An ante of any seat at a tournament table is the table's ante.
    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    result(5, "PostAnte", 25, 9975);
    EXPECT_EQ(table()->anteAmount, 25);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiSelectionTest, FoldingWithSitOutNextHandTickedSitsOutUnlessTwoOthersAreStillIn)
{
    // othersWithCards counts the opponents still holding cards when the player folds; isSent says
    // whether a TrySitOut must follow.
    struct Case {
        const char* name;
        std::string_view category;
        int othersWithCards;
        bool isSent;
    };
    const Case cases[] = {
        {"one other", inc_mode::CATEGORY_CASH, 1, true},
        {"two others", inc_mode::CATEGORY_CASH, 2, false},
        {"fast fold", inc_mode::CATEGORY_RUSH, 1, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        table()->category = std::string(row.category);
        table()->mySeat = 0;
        // Set again for each row, since a fold that sits the player out may change it.
        table()->sitState = SitState::SitIn;
        book()->setButtonChecked(BookView::kSitOutNextHand, true);
        // The cards are what makes a seat count as still in the hand.
        seat(0)->GetCard({"2c", "3d"}, nullptr, true);
        seat(2)->GetCard({"4c", "5d"}, nullptr, true);
        if (row.othersWithCards == 2) {
            seat(5)->GetCard({"6c", "7d"}, nullptr, true);
        }
        bridge.clear();
        result(0, "Fold", 0, 8000);
        EXPECT_EQ(bridge.sentOf("TrySitOut").size(), row.isSent ? 1U : 0U);
        // The seats are emptied after each row. Otherwise the cards given to seat 5 for the second
        // row would still count in the third, and its result would no longer come from the
        // fast-fold category.
        for (int32_t number : {0, 2, 5}) {
            seats()->initLayerWithSeat(number);
        }
    }

    // A player dealt in while sitting out sits out once folded.
    table()->sitState = SitState::SitOutDealtIn;
    result(0, "Fold", 0, 8000);
    EXPECT_EQ(table()->sitState, SitState::SitOut);
    EXPECT_EQ(seat(0)->model_action, "SitOut");
}

TEST_F(GamesApiSelectionTest, AContradictingResultIsReportedWithAPacketLogWithoutCredentials)
{
    // Made-up values that occur nowhere else in the packets, so finding one in a report can only
    // mean that it was copied there.
    constexpr const char* kTablePassword = "harbour-7731";
    constexpr const char* kInternalToken = "int-token-5521";
    constexpr const char* kSessionToken = "sess-token-9904";
    state->internalToken = kInternalToken;
    state->sessionToken = kSessionToken;
    // The table's queue saw a packet with the private table's password and one naming a token.
    Json withPassword = Json::object();
    withPassword.set("password", kTablePassword);
    deliver("PreActions", kChannel, withPassword);
    Json withToken = Json::object();
    withToken.set("token", kInternalToken);
    // The session token sits inside ordinary text under a harmless member name. Hiding members by
    // name alone would let it through; its value has to be recognised as well.
    withToken.set("note", std::string("session ") + kSessionToken);
    deliver("PreActions", kChannel, withToken);

    request("t1", kFoldCallRaise);
    button(padViewController::BTN_ACTION_CALL)->onClickBtn();
    // The two contradictions run in opposite directions: a call that comes back as a fold gives
    // -1216, a fold that comes back as a call gives -1219.
    result(0, "Fold", 0, 8000);
    request("t2", kFoldCallRaise);
    button(padViewController::BTN_ACTION_FOLD)->onClickBtn();
    result(0, "Call", 100, 7900);
    // A result that matches the action sent is not reported.
    request("t3", kFoldCallRaise);
    button(padViewController::BTN_ACTION_FOLD)->onClickBtn();
    result(0, "Fold", 0, 7900);

    ASSERT_EQ(codesReported(), (std::vector<std::string>{"-1216", "-1219"}));
    const std::string first = reports->logQueue[0]["description"].asString();
    EXPECT_EQ(first.rfind("Selection Action was : Call , Selection Result Action was : Fold. Message Buffer => ", 0), 0U);
    // The sent call is found in the description, so the packet log really is attached. Without
    // this, the search for the credentials below would also pass on an empty log.
    EXPECT_NE(first.find(R"("flag":"Call")"), std::string::npos);
    EXPECT_EQ(reports->logQueue[1]["description"].asString().rfind(
                  "Selection Action was : Fold , Selection Result Action was : Call.", 0),
        0U);
    for (const Json& report : reports->logQueue) {
        const std::string description = report["description"].asString();
        for (const char* secret : {kTablePassword, kInternalToken, kSessionToken}) {
            SCOPED_TRACE(secret);
            EXPECT_EQ(description.find(secret), std::string::npos) << description;
        }
    }
}

TEST_F(GamesApiSelectionTest, ThePreActionBoxesFollowTheServersListAndGoWithThePlayersOwnAction)
{
    table()->isParticipant = true;
    // Each inner list is one box: a fold alone, a fold with a check for the check-or-fold box, and
    // a bet. No list holds a call, so that box stays down.
    deliver("PreActions", kChannel, Json::parse(R"({"preActions":[[{"flag":"Fold"}],[{"flag":"Fold"},{"flag":"Check"}],
        [{"flag":"Bet","chip":200}]]})"));
    runner.frame();
    EXPECT_TRUE(pad()->isPreActionShown(padViewController::PREACTION_FOLD));
    EXPECT_TRUE(pad()->isPreActionShown(padViewController::PREACTION_CHECKFOLD));
    EXPECT_TRUE(pad()->isPreActionShown(padViewController::PREACTION_BET));
    EXPECT_FALSE(pad()->isPreActionShown(padViewController::PREACTION_CALL));
    EXPECT_TRUE(view(0)->delayQueue.empty());

    // The player's own action lowers them with the game buttons.
    request("t1", kFoldCallRaise);
    button(padViewController::BTN_ACTION_CALL)->onClickBtn();
    deliver("PreActions", kChannel, Json::parse(R"({"preActions":[[{"flag":"Fold"}]]})"));
    runner.frame();
    // The boxes are raised again after the press and must be up at this point; otherwise finding
    // them down after the result would prove nothing.
    ASSERT_TRUE(pad()->isPreActionShown(padViewController::PREACTION_FOLD));
    result(0, "Call", 100, 7900);
    // The container is expected to be inactive by now, so the lookup has to include inactive nodes
    // to find it.
    const engine::Node* boxes = pad()->node()->find(padViewController::kPreActionButtons, engine::Lookup::IncludeInactive);
    ASSERT_NE(boxes, nullptr);
    EXPECT_FALSE(boxes->activeSelf());
}

TEST_F(GamesApiSelectionTest, ANextPhaseAccountAtAnAllInOrFoldTableIsAskedThroughTheBox)
{
    state->externalId = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";
    table()->limitType = "all-in or fold";
    table()->isParticipant = true;
    request("t1", R"([{"flag":"Fold"},{"flag":"RaiseTo","min":200,"max":8000}])");
    // The box takes the request: no game buttons, but the turn runs.
    EXPECT_TRUE(pad()->getHiddenGameButton());
    EXPECT_TRUE(seat(0)->isTimerRunning());
    EXPECT_TRUE(table()->timebankTrigger["reqSelection"].asBool());
    ASSERT_EQ(pad()->AOFLBtns().count(2), 1U);
    EXPECT_EQ(pad()->AOFLBtns().at(2)->btnType, "RaiseTo");
    // The button holds the offer's maximum of 8000, not its minimum of 200: at this table a raise
    // means all the chips.
    EXPECT_EQ(pad()->AOFLBtns().at(2)->amount, 8000);

    // The server's pre-action boxes are not for this table.
    deliver("PreActions", kChannel, Json::parse(R"({"preActions":[[{"flag":"Fold"}]]})"));
    runner.frame();
    EXPECT_FALSE(pad()->isPreActionShown(padViewController::PREACTION_FOLD));
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiSelectionTest, WithoutAPreferenceThePlayItSafeOfferOpensItsPanel)
{
    // The value is neither always nor never, the two that are answered without the player, so the
    // question has to be put on screen.
    state->preference = Json::parse(R"({"playItSafe":{"suggestion":"ask"}})");
    request("t1", R"([{"flag":"PlayItSafe","chip":4321},{"flag":"NoPlayItSafe"}])", 12);
    EXPECT_TRUE(bridge.sent.empty());
    ASSERT_NE(pad()->playItSafeLayer(), nullptr);
    EXPECT_TRUE(pad()->playItSafeLayer()->isOpened);
    EXPECT_TRUE(pad()->getHiddenGameButton());
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiSelectionTest, TheLastSurvivorDiscardHoldsTheQueueUntilItsAnimationEnds)
{
    tournamentOf(0)->isSurvivorSates = true;
    for (int32_t number : {0, 2, 5}) {
        // Three cards for each of the three players, so that every seat has one to discard.
        seat(number)->GetCard({"2c", "3d", "4h"}, nullptr, true);
    }
    runner.advance(1);
    // Two discards of three play while the table's packets go on.
    result(2, "Discard", 0, -2, R"({"action":{"cards":[1]}})");
    result(5, "Discard", 0, -2, R"({"action":{"cards":[0]}})");
    EXPECT_EQ(tournamentOf(0)->discardedAnimationFinishedCount, 2);
    EXPECT_TRUE(view(0)->delayQueue.empty());

    // The last one keeps the next packet waiting until its swap.
    result(0, "Discard", 0, -2, R"({"action":{"cards":[2]}})");
    // This packet serves as a probe. It changes nothing of interest, but it has to wait in the
    // queue for as long as the discard before it keeps the turn.
    deliver("PreActions", kChannel, Json::parse(R"({"preActions":[]})"));
    runner.frame();
    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
    // The packet's card index is already on the seat while its animation is still playing.
    EXPECT_EQ(seat(0)->selectedDumpCard, 2);
    runner.advance(3);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiSelectionTest, TheDiscardButtonSendsTheChosenCardOnceAndLocksTheCards)
{
    tournamentOf(0)->isSurvivorSates = true;
    // Three cards give the indexes 0 to 2, with 1 as the middle one that the request preselects.
    seat(0)->GetCard({"2c", "3d", "4h"}, nullptr, true);
    runner.advance(1);
    request("t1", R"([{"flag":"Discard"}])");
    ASSERT_TRUE(isShown(padViewController::kDiscard));

    // The request offers the middle card; the player picks the last one.
    EXPECT_EQ(seats()->getSelectedDumpCard(0), 1);
    seat(0)->selectCardForSurvivorSats(2);
    // The press reads the seat's current choice, so the packet names card 2 and not the
    // preselected card 1.
    button(padViewController::kDiscard)->onClickBtn();
    EXPECT_EQ(bridge.texts(),
        std::vector<std::string>{R"(Selection@40 {"action":{"flag":"Discard","cards":[2]},"timestamp":"t1"})"});
    // The choice is locked: another tap on a card changes nothing, another press sends nothing.
    seat(0)->selectCardForSurvivorSats(0);
    EXPECT_EQ(seats()->getSelectedDumpCard(0), 2);
    button(padViewController::kDiscard)->onClickBtn();
    EXPECT_EQ(bridge.sent.size(), 1U);
    // A seat without a choice gives -1, which the discard sender turns away without sending.
    EXPECT_EQ(seats()->getSelectedDumpCard(7), -1);
}

} // namespace
