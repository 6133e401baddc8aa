// The dealer's table with a client at it: the packets of a hand in their order and shapes, the
// client's answers checked, time-outs, sitting out, busting and coming back to a hand.
#include "localnet/dealer/DealerTable.h"

#include "tests/localnet/DealerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace localnet::dealer {
namespace {

using engine::Json;
using test::RecordingLink;
using test::selection;

// Seats a recording client at a DealerTable and reads what the table sent it. Entering opens the
// table; a StepClock then runs the due steps until a wanted packet appears, and the client's
// answers go straight to the table at the clock's time. Answers carry the time stamp of the
// request they belong to, so a test usually waits for a request, reads its stamp and then sends.
// Derived fixtures change the rules alone: a time bank, two seats with tiny stacks, or entering
// without a seat.
class DealerTableTest : public ::testing::Test {
protected:
    // The rules come in by value so that a derived fixture can hand over its own. The fixed seed
    // makes each run deal the same hands.
    explicit DealerTableTest(TableRules rules = test::sixSeats())
        : table(std::move(rules), 41)
    {
    }

    // Also used to come back: the same id on a new link and channel is taken as the same player.
    // The table is then opened a second time while a hand is running, and that hand must carry on.
    void enter(std::shared_ptr<RecordingLink> link, int64_t channel = 0, std::string id = "ext-1001")
    {
        Entrant entrant;
        entrant.id = std::move(id);
        entrant.name = "Demo";
        entrant.link = std::move(link);
        entrant.channel = channel;
        table.open(clock.now);
        table.enter(clock.now, entrant);
    }

    void send(std::string_view type, const Json& payload, int64_t channel = 0)
    {
        // Reads through the client pointer, so it cannot be used once a test has reset it.
        table.receive(clock.now, *client, channel, type, payload);
    }

    // Runs until the client is asked to act; the request's payload.
    Json nextRequest()
    {
        // Waits for a request newer than those already recorded; one that is open when this is
        // called does not count. The check is an EXPECT because gtest's ASSERT macros cannot be
        // used in a function that returns a value.
        const std::size_t before = client->count("RequestSelection");
        EXPECT_TRUE(clock.runUntil(table, [&] { return client->count("RequestSelection") > before; }));
        return client->last("RequestSelection");
    }

    std::shared_ptr<RecordingLink> client = std::make_shared<RecordingLink>();
    DealerTable table;
    test::StepClock clock;
};

// Gives an empty value when the flag is not offered, so isObject() on the result tells whether the
// action is allowed.
Json actionOf(const Json& request, std::string_view flag)
{
    for (const Json& action : request["actions"].items()) {
        if (action["flag"].asString() == flag) {
            return action;
        }
    }
    return Json();
}

TEST_F(DealerTableTest, AnEnteringClientIsSeatedAndDealtInWithPacketsInTheirOrder)
{
    enter(client);
    // The table's state is sent during the entering itself, before the clock has run a step.
    ASSERT_EQ(client->types().front(), "TableState");
    const Json state = client->last("TableState");
    EXPECT_EQ(state["mySeat"].asInt(), 0);
    EXPECT_EQ(state["maxSeatCount"].asInt(), 6);
    EXPECT_EQ(state["gameNumber"].asInt(), 100);
    ASSERT_EQ(state["sitters"].size(), 6U);
    EXPECT_EQ(state["sitters"][0]["id"].asString(), "ext-1001");
    EXPECT_EQ(state["sitters"][0]["chip"].asInt(), 10000);
    EXPECT_TRUE(state["sitters"][0]["sitIn"].asBool());

    const Json request = nextRequest();
    // The hand's packets from its start to the client's turn.
    std::vector<std::string> types = client->types();
    // Drops the TableState, so that index 0 is the first packet of the hand.
    types.erase(types.begin());
    ASSERT_GE(types.size(), 6U);
    EXPECT_EQ(types[0], "HandStart");
    // The two blinds are reported like any other action and come before the cards.
    EXPECT_EQ(types[1], "SelectionResult");
    EXPECT_EQ(types[2], "SelectionResult");
    EXPECT_EQ(types[3], "HoleCards");
    EXPECT_EQ(types[4], "Round");
    EXPECT_EQ(types.back(), "RequestSelection");
    // Opponents may act between the round's start and the client's turn, so the last two packets
    // are counted from the end.
    EXPECT_EQ(types[types.size() - 2], "TurnSeat");

    const Json start = client->last("HandStart");
    EXPECT_TRUE(start["isParticipant"].asBool());
    EXPECT_EQ(start["participants"].size(), 6U);
    EXPECT_EQ(start["handNumber"].asInt(), 1);
    EXPECT_EQ(start["dealerSeat"].asInt(), table.button());
    const std::vector<Json> blinds = client->ofType("SelectionResult");
    EXPECT_EQ(blinds[0]["payload"]["action"]["flag"].asString(), "SmallBlind");
    EXPECT_EQ(blinds[0]["payload"]["action"]["chip"].asInt(), 50);
    // The stack after posting: 10000 less the small blind of 50.
    EXPECT_EQ(blinds[0]["payload"]["playerChip"].asInt(), 9950);
    EXPECT_EQ(blinds[1]["payload"]["action"]["flag"].asString(), "BigBlind");
    EXPECT_EQ(client->last("Round")["currentRound"].asString(), "FirstBet");

    // The client sees its own cards and the backs of the others'.
    const Json holeCards = client->last("HoleCards")["holeCards"];
    ASSERT_EQ(holeCards.size(), 6U);
    for (const Json& entry : holeCards.items()) {
        ASSERT_EQ(entry["cards"].size(), 2U);
        const bool own = entry["seat"].asInt() == 0;
        // The first card is a dash for the others and not for the client. The next line checks the
        // second card the other way round: it reads as a card for the client alone.
        EXPECT_EQ(entry["cards"][0].asString() == "-", !own) << entry.dump();
        EXPECT_EQ(parseCard(entry["cards"][1].asString()).has_value(), own) << entry.dump();
    }

    // The request offers fold, call or check, and a raise between its bounds, with the pot
    // fractions the slider reads.
    EXPECT_TRUE(actionOf(request, "Fold").isObject());
    const Json raise = actionOf(request, "RaiseTo");
    ASSERT_TRUE(raise.isObject()) << request.dump();
    // Raising over a big blind of 100 means going up by at least another 100, to 200.
    EXPECT_GE(raise["min"].asInt(), 200);
    // A raise names the total bet, so its limit includes what is already in front of the seat. A
    // client in the big blind has 9900 left and 100 bet, and may raise to 10000.
    EXPECT_EQ(raise["max"].asInt(), table.hand()->stack(0) + table.hand()->bet(0));
    EXPECT_TRUE(request["attributes"].has("PotBet"));
    EXPECT_TRUE(request["attributes"].has("BetChips"));
    EXPECT_EQ(request["timeout"].asInt(), 15);
    EXPECT_FALSE(request["timestamp"].asString().empty());
    EXPECT_EQ(client->last("TurnSeat")["seats"][0].asInt(), 0);
    // Every packet of play is on the table's server channel.
    for (const Json& packet : client->packets) {
        // The default of -1 makes a packet without a channel fail; a plain 0 would hide it.
        EXPECT_EQ(packet["header"]["channel"].asInt(-1), 0) << packet.dump();
    }
}

TEST_F(DealerTableTest, TheClientsSelectionIsCheckedAndAWrongOneGetsTheServersErrorWhileTheHandGoesOn)
{
    enter(client);
    const Json request = nextRequest();
    const std::string stamp = request["timestamp"].asString();
    // Read before anything is sent, because whether a check is wrong in this hand depends on it.
    const bool mayCall = actionOf(request, "Call").isObject();
    const int64_t call = actionOf(request, "Call")["chip"].asInt();
    const int64_t minimum = actionOf(request, "RaiseTo")["min"].asInt();

    // Code 432 answers an action or amount that the request does not allow, and 405 a time stamp
    // that is not the open request's. If there is a bet to call, a check is wrong in itself. If
    // not, it would be right, so its row sends a bad stamp and expects 405. The last row folds,
    // which is allowed, but with another request's stamp.
    struct Wrong {
        const char* flag;
        int64_t chip;
        std::string timestamp;
        const char* code;
    } wrong[] = {
        {"RaiseTo", minimum - 1, stamp, "432"},
        {"RaiseTo", 1000000, stamp, "432"},
        {"Bet", minimum, stamp, "432"},
        {"Call", call + 7, stamp, "432"},
        {"Check", 0, mayCall ? stamp : std::string("none"), mayCall ? "432" : "405"},
        {"Dance", 0, stamp, "432"},
        {"Fold", 0, "1700000000000", "405"},
    };
    for (const Wrong& answer : wrong) {
        // Emptied for each answer, so that the counts below belong to this one alone.
        client->packets.clear();
        send("Selection", selection(answer.flag, answer.chip, answer.timestamp));
        ASSERT_EQ(client->count("Error"), 1U) << answer.flag;
        EXPECT_EQ(client->last("Error")["reason"].asString(), answer.code) << answer.flag;
        EXPECT_EQ(client->last("Error")["context"].asString(), "Selection");
        EXPECT_EQ(client->count("SelectionResult"), 0U) << answer.flag;
    }
    // The request is still open: a right answer is taken.
    client->packets.clear();
    // Uses the stamp from the beginning: refused answers neither close the request nor change its
    // stamp.
    send("Selection", selection("RaiseTo", minimum, stamp));
    ASSERT_EQ(client->count("SelectionResult"), 1U);
    const Json result = client->last("SelectionResult");
    EXPECT_EQ(result["seat"].asInt(), 0);
    EXPECT_EQ(result["action"]["flag"].asString(), "RaiseTo");
    EXPECT_EQ(result["action"]["chip"].asInt(), minimum);
    // Holds whether or not the client has posted a blind, because the raise names the total. With
    // 100 posted and a raise to 200, another 100 leaves the 9900 and 9800 remain.
    EXPECT_EQ(result["playerChip"].asInt(), 10000 - minimum);
    // Answering again is out of turn.
    send("Selection", selection("Fold", 0, stamp));
    // The request was closed by the raise, so the same stamp is now refused.
    EXPECT_EQ(client->last("Error")["reason"].asString(), "405");
    // The hand goes on to its result.
    EXPECT_TRUE(clock.runUntil(table, [&] { return client->count("HandResult") == 1; }));
}

TEST_F(DealerTableTest, TimeOutsFoldOrCheckTheClientAndTheClientsOwnTimeOutEndsTheTurnAtOnce)
{
    enter(client);
    // The first hand waits for the dealer's time-out; the other two send the client's own. The
    // third request also shows that two time-outs in a row do not sit the client out under these
    // rules.
    for (int hand = 0; hand < 3; ++hand) {
        const Json request = nextRequest();
        // Decides what the time-out must do: check when that is free, fold otherwise.
        const bool mayCheck = actionOf(request, "Check").isObject();
        client->packets.clear();
        if (hand == 0) {
            // No answer: the dealer acts when the time-out and its grace have passed.
            const double asked = clock.now;
            ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("SelectionResult") > 0; }));
            // The clock jumps to the exact time of each due step, so the wait can be compared with
            // the time-out plus its grace.
            EXPECT_DOUBLE_EQ(clock.now - asked, 15 + DealerTable::kTurnGraceSeconds);
        } else {
            // The client's own time-out (without a time bank at this table) ends it now.
            Json timeout = Json::object();
            timeout.set("useTimeBank", true);
            timeout.set("timestamp", request["timestamp"]);
            send("SelectionTimeout", timeout);
        }
        // After the client's own message the result must be there already, since the clock has not
        // moved.
        ASSERT_GE(client->count("SelectionResult"), 1U);
        const Json result = client->ofType("SelectionResult").front()["payload"];
        EXPECT_EQ(result["seat"].asInt(), 0);
        EXPECT_EQ(result["action"]["flag"].asString(), mayCheck ? "Check" : "Fold");
        // Plays the hand to its end, so that the next request belongs to a new hand.
        ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandResult") > 0; }));
    }
}

class TimeBankTableTest : public DealerTableTest {
protected:
    // Static because it is called for the base class's constructor argument, before the object's
    // own part exists.
    static TableRules rules()
    {
        TableRules rules = test::sixSeats();
        rules.timeBank = 20;
        rules.sitOutAfterTimeouts = 2;
        return rules;
    }
    TimeBankTableTest()
        : DealerTableTest(rules())
    {
    }
};

TEST_F(TimeBankTableTest, TheTimeBankExtendsATurnAndTwoTimeOutsInARowSitTheClientOut)
{
    enter(client);
    Json request = nextRequest();
    // The request tells the client how much time bank is left, here the full 20 seconds.
    EXPECT_EQ(request["timeBank"].asInt(), 20);
    Json timeout = Json::object();
    timeout.set("useTimeBank", true);
    timeout.set("timestamp", request["timestamp"]);
    client->packets.clear();
    // With time left in the bank, the message starts it and the turn stays open.
    send("SelectionTimeout", timeout);
    // The time bank's request, with the seat's turn on the time bank.
    const Json bank = client->last("RequestSelection");
    EXPECT_TRUE(bank["useTimeBank"].asBool());
    EXPECT_EQ(bank["timeout"].asInt(), 20);
    // The bank's turn is a new request with a stamp of its own, which a later answer has to use.
    EXPECT_NE(bank["timestamp"].asString(), request["timestamp"].asString());
    EXPECT_EQ(client->last("TurnSeat")["status"].asString(), "TimeBank");
    EXPECT_EQ(client->count("SelectionResult"), 0U);
    const double asked = clock.now;
    ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("SelectionResult") > 0; }));
    // Measured from the start of the time bank: its 20 seconds and the usual grace.
    EXPECT_DOUBLE_EQ(clock.now - asked, 20 + DealerTable::kTurnGraceSeconds);
    ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandResult") > 0; }));

    // The second time-out in a row: the client sits out from the next hand on.
    request = nextRequest();
    // The bank was used up in the hand before and is not refilled for this one. The message below
    // still asks for it, but now ends the turn.
    EXPECT_EQ(request["timeBank"].asInt(), 0);
    client->packets.clear();
    timeout.set("timestamp", request["timestamp"]);
    send("SelectionTimeout", timeout);
    ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandStart") > 0; }));
    const std::vector<Json> seats = client->ofType("Seat");
    // Needed before back() is called on the list in the next lines.
    ASSERT_FALSE(seats.empty());
    EXPECT_EQ(seats.back()["payload"]["seat"].asInt(), 0);
    EXPECT_FALSE(seats.back()["payload"]["sitIn"].asBool());
    EXPECT_FALSE(client->last("HandStart")["isParticipant"].asBool());

    // Back in: dealt the hand after.
    send("Rejoin", Json::object());
    EXPECT_TRUE(client->last("Seat")["sitIn"].asBool());
    // One HandStart is already recorded, that of the hand the client sits out. The second belongs
    // to the first hand dealt after coming back.
    ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandStart") > 1; }));
    EXPECT_TRUE(client->last("HandStart")["isParticipant"].asBool());
}

TEST_F(DealerTableTest, ASitOutRequestTakesTheClientOutOfTheNextHand)
{
    enter(client);
    const Json request = nextRequest();
    Json sitOut = Json::object();
    sitOut.set("seatNumber", 0);
    // Sent in the middle of the client's turn. The request stays open, so the fold that follows is
    // still the answer to it.
    send("TrySitOut", sitOut);
    send("Selection", selection("Fold", 0, request["timestamp"].asString()));
    // Cleared after the fold, so that the next HandStart recorded is the following hand's.
    client->packets.clear();
    ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandStart") > 0; }));
    EXPECT_FALSE(client->last("Seat")["sitIn"].asBool());
    EXPECT_FALSE(client->last("HandStart")["isParticipant"].asBool());
    for (const Json& seat : client->last("HandStart")["participants"].items()) {
        EXPECT_NE(seat.asInt(), 0);
    }
    // A hand-finished reply without the sit-out choice does not bring the client back.
    send("ReadyForNextHand", Json::parse(R"({"sitOutNextHand": false, "sitOutNextBigBlind": false})"));
    // Waits for the second hand since the clearing, to see that the client is still out after its
    // reply.
    ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandStart") > 1; }));
    EXPECT_FALSE(client->last("HandStart")["isParticipant"].asBool());
}

TEST_F(DealerTableTest, AClientComingBackGetsTheHandInProgressAndItsOpenRequestAgain)
{
    enter(client);
    const Json request = nextRequest();
    // The connection is lost; the client comes back on a new one, on another channel.
    client.reset();
    auto again = std::make_shared<RecordingLink>();
    // The default id is the same as before, which is how the table knows the player; the link and
    // the channel are new.
    enter(again, 3);
    const Json state = again->last("TableState");
    EXPECT_EQ(state["mySeat"].asInt(), 0);
    EXPECT_TRUE(state["isParticipant"].asBool());
    const Json play = state["play"];
    EXPECT_EQ(play["round"].asString(), "FirstBet");
    EXPECT_EQ(play["dealerSeat"].asInt(), table.button());
    EXPECT_EQ(play["turnSeat"]["seats"][0].asInt(), 0);
    // One entry for each of the six seats, including those with no bet.
    EXPECT_EQ(play["betChips"].size(), 6U);
    int64_t bets = 0;
    for (const Json& bet : play["betChips"].items()) {
        bets += bet.asInt();
    }
    // At least the two blinds are in, 50 and 100; calls and raises made before the client's turn
    // add to that.
    EXPECT_GE(bets, 150);
    bool ownCards = false;
    for (const Json& entry : play["holeCards"].items()) {
        // The client must get its own cards face up again, not as the dash that stands for a
        // hidden card.
        ownCards = ownCards || (entry["seat"].asInt() == 0 && entry["cards"][0].asString() != "-");
    }
    EXPECT_TRUE(ownCards);
    EXPECT_EQ(state["sitters"].size(), 6U);
    // The open request comes again with its time stamp; the answer on the new channel counts.
    EXPECT_EQ(again->last("RequestSelection")["timestamp"].asString(), request["timestamp"].asString());
    EXPECT_EQ(again->packets.front()["header"]["channel"].asInt(), 3);
    // Goes to the table directly, because send() would use the old client's link and channel 0.
    table.receive(clock.now, *again, 3, "Selection", selection("Fold", 0, request["timestamp"].asString()));
    EXPECT_EQ(again->last("SelectionResult")["action"]["flag"].asString(), "Fold");
}

TEST_F(DealerTableTest, LeavingFreesTheSeatOnceTheHandIsOver)
{
    enter(client);
    // Waits for the client's turn, so that the leaving below happens in mid-hand with a request
    // open.
    nextRequest();
    auto watcher = std::make_shared<RecordingLink>();
    Entrant observer;
    observer.link = watcher;
    observer.channel = 0;
    // The last argument asks for no seat. The watcher is there to see what the table does after
    // the client has gone.
    table.enter(clock.now, observer, false);
    EXPECT_EQ(watcher->last("TableState")["mySeat"].asInt(), -1);
    send("Leave", Json::object());
    // The client's turn ends at once; the seat empties after the hand.
    EXPECT_EQ(watcher->last("SelectionResult")["seat"].asInt(), 0);
    ASSERT_TRUE(clock.runUntil(table, [&] { return watcher->count("EmptySeat") > 0; }));
    // Exactly one result has come by the time the seat empties: the seat is kept to the end of
    // this hand and freed before another one finishes.
    EXPECT_EQ(watcher->count("HandResult"), 1U);
    EXPECT_EQ(watcher->last("EmptySeat")["seat"].asInt(), 0);
    EXPECT_FALSE(table.player(0).has_value());
    // The leaver's stack now counts as taken out, so the sum still holds.
    EXPECT_EQ(table.chipsOnTable() + table.chipsTakenOut(), table.chipsBroughtIn());
}

class HeadsUpTableTest : public DealerTableTest {
protected:
    // Two seats where each stack is one big blind: every hand is all in at once.
    static TableRules rules()
    {
        TableRules rules = test::sixSeats();
        rules.seats = 2;
        // Keeps the first opponent alone, which with the client fills both seats.
        rules.opponents.resize(1);
        rules.buyIn = 100;
        // The shared minimum of 2000 would lie above a buy-in of 100, so it comes down too. The
        // maximum stays at 10000, and the buy-in test relies on it.
        rules.minBuyIn = 100;
        return rules;
    }
    HeadsUpTableTest()
        : DealerTableTest(rules())
    {
    }

    // Deals the client's and the opponent's cards on a board that helps neither, and plays the
    // hand out with the client calling.
    void playHand(const char* clientCards, const char* opponentCards)
    {
        // Has to be called before the next hand is dealt. The client's cards come first, the
        // opponent's second.
        table.arrangeNextHand({*parseCards(clientCards), *parseCards(opponentCards)}, *parseCards("3h Kh 9s 5d 4c"));
        // Packets pile up over several hands, so both counts are taken first and the waits look
        // for an increase.
        const std::size_t results = client->count("HandResult");
        const std::size_t requests = client->count("RequestSelection");
        // In the big blind the client is all in from the start and may never be asked. In the
        // small blind it has 50 left and must call, so either packet ends the wait.
        ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandResult") > results || client->count("RequestSelection") > requests; }));
        if (client->count("RequestSelection") > requests) {
            const Json request = client->last("RequestSelection");
            send("Selection", selection("Call", actionOf(request, "Call")["chip"].asInt(), request["timestamp"].asString()));
        }
        ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HandResult") > results; }));
    }
};

TEST_F(HeadsUpTableTest, ABustedOpponentIsReplacedAndABustedClientIsAskedToBuyInAgain)
{
    enter(client);
    playHand("Ac Ad", "7c 2d");
    // The winner holds both stacks of 100. The result's chips are keyed by the seat's number as a
    // string.
    EXPECT_EQ(client->last("HandResult")["lastChips"]["0"].asInt(), 200);
    ASSERT_EQ(client->count("EmptySeat"), 1U);
    EXPECT_EQ(client->last("EmptySeat")["seat"].asInt(), 1);
    // A new opponent takes the seat for the next hand.
    const std::size_t seats = client->count("Seat");
    playHand("7c 2d", "Ac Ad");
    ASSERT_GT(client->count("Seat"), seats);
    // The count taken before the hand is the index of the first Seat packet sent since, which is
    // the newcomer's.
    const Json newcomer = client->ofType("Seat")[seats]["payload"];
    EXPECT_EQ(newcomer["seat"].asInt(), 1);
    EXPECT_EQ(newcomer["chip"].asInt(), 100);
    EXPECT_TRUE(newcomer["sitIn"].asBool());
    // The client had 200 but the opponent could match only 100, so losing costs 100 and leaves
    // 100.
    EXPECT_EQ(client->last("HandResult")["lastChips"]["0"].asInt(), 100);
    // This time the client's last 100 is lost.
    playHand("7c 2d", "Ac Ad");

    ASSERT_EQ(client->count("RequestBuyChip"), 1U);
    const Json ask = client->last("RequestBuyChip");
    EXPECT_EQ(ask["buyInMethods"]["type"].asString(), "CashBuyInMethods");
    EXPECT_EQ(ask["buyInMethods"]["min"].asInt(), 100);
    EXPECT_EQ(ask["buyInMethods"]["max"].asInt(), 10000);
    EXPECT_EQ(ask["timeout"].asInt(), 60);
    // The player is still at the seat with no chips; the seat is held while the request is open.
    EXPECT_EQ(table.player(0)->stack, 0);

    // An amount outside the bounds is refused; one inside seats the client with it.
    Json buy = Json::parse(R"({"currency": {"type": "Cash", "value": 99999}})");
    buy.set("timestamp", ask["timestamp"]);
    send("BuyChip", buy);
    // 99999 lies above the maximum of 10000.
    EXPECT_EQ(client->last("BuyChipResult")["failure"].asString(), "401");
    // Only the amount changes. The request's stamp is sent again, so the refusal must have left
    // the request open.
    buy["currency"].set("value", 5000);
    send("BuyChip", buy);
    EXPECT_EQ(client->last("BuyChipResult")["amount"].asInt(), 5000);
    EXPECT_EQ(client->last("Seat")["chip"].asInt(), 5000);
    // The new 5000 counts as brought in, so the balance holds after a second buy-in as well.
    EXPECT_EQ(table.chipsOnTable() + table.chipsTakenOut(), table.chipsBroughtIn());
    // No second buy-in for the same request.
    send("BuyChip", buy);
    EXPECT_EQ(client->last("BuyChipResult")["failure"].asString(), "405");
}

TEST_F(HeadsUpTableTest, ABustedClientWhoWithdrawsTheBuyInOrLetsItRunOutLosesTheSeat)
{
    enter(client);
    // With one big blind as the stack, a single lost hand is enough to bust.
    playHand("7c 2d", "Ac Ad");
    ASSERT_EQ(client->count("RequestBuyChip"), 1U);
    // No answer within the time: the seat is freed when the dealer next looks.
    clock.advanceTo(table, clock.now + DealerTable::kBuyInSeconds + 5);
    // The clock was moved 5 seconds past the limit with the steps on the way run, so the seat must
    // be empty now.
    EXPECT_EQ(client->last("EmptySeat")["seat"].asInt(), 0);
    EXPECT_FALSE(table.player(0).has_value());
}

class WatchedTableTest : public DealerTableTest {
protected:
    static TableRules watched()
    {
        TableRules rules = test::sixSeats();
        rules.seatOnEnter = false;
        // Four opponents at six seats leave two places free, so the second request below cannot
        // fail for want of a seat.
        rules.opponents.pop_back();
        return rules;
    }

    WatchedTableTest()
        : DealerTableTest(watched())
    {
    }

    // The seat goes inside a "request" object, as in the lobby's joining of a pool.
    static Json tryJoin(int64_t seat)
    {
        Json request = Json::object();
        request.set("tableSeat", seat);
        Json payload = Json::object();
        payload.set("request", request);
        return payload;
    }
};

TEST_F(WatchedTableTest, AWatcherTakesAFreeSeatByAskingForItAndBuyingIn)
{
    enter(client);
    EXPECT_EQ(client->last("TableState")["mySeat"].asInt(), -1);
    // Seat 1 holds an opponent: refused.
    send("TryJoin", tryJoin(1));
    EXPECT_EQ(client->last("Error")["context"].asString(), "TryJoin");
    send("TryJoin", tryJoin(0));
    const Json reserved = client->last("Seat");
    EXPECT_EQ(reserved["seat"].asInt(), 0);
    // The defaults here and after the buy-in are the opposite of what is expected, so a packet
    // without the member fails.
    EXPECT_TRUE(reserved["reserved"].asBool(false));
    EXPECT_EQ(reserved["id"].asString(), "ext-1001");
    EXPECT_EQ(reserved["name"].asString(), "Demo");
    // Reserving the seat is what brings the buy-in request; the refused try before it brought
    // none.
    ASSERT_EQ(client->count("RequestBuyChip"), 1U);
    // Asking twice gets the seat only once.
    send("TryJoin", tryJoin(5));
    // One error for the seat already held and one for this second try, although it asks for
    // another seat.
    EXPECT_EQ(client->count("Error"), 2U);

    Json currency = Json::object();
    currency.set("type", "Cash");
    currency.set("value", 5000);
    // Sent without a time stamp, and accepted for the open request all the same.
    Json buy = Json::object();
    buy.set("currency", currency);
    send("BuyChip", buy);
    const Json seated = client->last("Seat");
    EXPECT_FALSE(seated["reserved"].asBool(true));
    EXPECT_TRUE(seated["sitIn"].asBool(false));
    EXPECT_EQ(seated["chip"].asInt(), 5000);
    // Dealt in at the next hand.
    ASSERT_TRUE(clock.runUntil(table, [&] { return client->count("HoleCards") > 0; }));
    // The cards have just been sent, so a hand is running and can be asked about the seat.
    EXPECT_TRUE(table.hand()->isDealt(0));
}

} // namespace
} // namespace localnet::dealer
