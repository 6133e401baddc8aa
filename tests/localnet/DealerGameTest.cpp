// Whole games between the dealer's opponents: a seeded thousand hands that keep every chip and
// replay from the seed, and opponents whose play never depends on a client's cards.
#include "localnet/dealer/DealerTable.h"

#include "tests/localnet/DealerFixture.h"

#include <gtest/gtest.h>

namespace localnet::dealer {
namespace {

using engine::Json;

// Plays whole hands on a DealerTable by asking for the next due time and running that step, so no
// real time passes. The parameterised test checks the chip count after each step of a thousand
// hands, once for each GameCase. The replay test compares final stacks for equal and different
// seeds. The opponent test fixes the seed and all cards but the client's, then compares what the
// opponents did. The last test calls handStrength and decideAction directly, without a table.
struct GameCase {
    // Becomes part of the gtest name for the instantiated cases, so there it must be unique and
    // made of letters, digits and underscores.
    const char* name;
    Game game;
    Limit limit;
    bool wholeChips;
    int64_t ante;
};

class DealerGameTest : public ::testing::TestWithParam<GameCase> {};

// Turns the shared six-seat rules into a table without a client: no seat is kept for one, and a
// sixth opponent fills the place.
TableRules opponentsOnly(const GameCase& game)
{
    TableRules rules = test::sixSeats();
    rules.game = game.game;
    rules.limit = game.limit;
    rules.wholeChips = game.wholeChips;
    rules.ante = game.ante;
    // Whole chips come in multiples of 100, which a small blind of 50 would break. The buy-in
    // doubles with the blinds and stays at 100 big blinds.
    if (game.wholeChips) {
        rules.smallBlind = 100;
        rules.bigBlind = 200;
        rules.buyIn = 20000;
    }
    rules.userSeat = -1;
    rules.opponents.push_back(OpponentRules{"Fenn", -1, 0, OpponentStyle::Loose});
    return rules;
}

TEST_P(DealerGameTest, AThousandSeededHandsKeepEveryChipAndReachShowdowns)
{
    // The buy-in set by the helper is replaced below by 20 big blinds, 2000 at 50/100 and 4000 at
    // 100/200, before the table takes its rules.
    TableRules rules = opponentsOnly(GetParam());
    // Short stacks, so players bust and new ones sit down.
    rules.buyIn = 20 * rules.bigBlind;
    DealerTable table(rules, 2026);
    table.open(0);
    int rivers = 0;
    int64_t lastRiver = 0;
    int64_t largestPot = 0;
    while (table.handsPlayed() < 1000) {
        const std::optional<double> due = table.nextDue();
        // A table with nothing due would never reach the thousandth hand, and the next line reads
        // the optional, so the test must stop here.
        ASSERT_TRUE(due.has_value()) << "the table stopped dealing after " << table.handsPlayed() << " hands";
        table.runDue(*due);
        // After every step: the chips on the table and those that left are those that came.
        ASSERT_EQ(table.chipsOnTable() + table.chipsTakenOut(), table.chipsBroughtIn()) << "hand " << table.handNumber();
        const Hand* hand = table.hand();
        // Between hands there is no hand to look at, but the chip count above has still been
        // checked.
        if (hand == nullptr) {
            continue;
        }
        // The river lasts several steps. Remembering the hand's number counts it once; 0 is a
        // fitting start because hands are numbered from 1.
        if (hand->street() == Street::River && lastRiver != table.handNumber()) {
            lastRiver = table.handNumber();
            ++rivers;
        }
        for (const Pot& pot : hand->pots()) {
            largestPot = std::max(largestPot, pot.amount);
        }
        for (int seat : hand->participants()) {
            ASSERT_GE(hand->stack(seat), 0);
            // Splitting a pot must respect whole chips as well: 900 shared by two as 450 each
            // would leave stacks that fail here.
            ASSERT_TRUE(!GetParam().wholeChips || hand->stack(seat) % 100 == 0);
        }
    }
    EXPECT_GT(rivers, 200);
    EXPECT_GT(table.showdowns(), 200);
    // Some hands must also end without a showdown, by everyone else folding.
    EXPECT_LT(table.showdowns(), 1000);
    // Busted players left and new ones came with fresh chips.
    EXPECT_GT(table.chipsBroughtIn(), 6 * rules.buyIn);
    // Two players all in with full buy-ins make such a pot: 4000 in the hold'em case, 8000 in the
    // Omaha case.
    EXPECT_GE(largestPot, 2 * rules.buyIn);
}

// The lambda puts the case's name into the test's name in place of gtest's default index.
INSTANTIATE_TEST_SUITE_P(Games, DealerGameTest,
    ::testing::Values(GameCase{"NoLimitHoldem", Game::Holdem, Limit::NoLimit, false, 0},
        GameCase{"PotLimitOmahaWithWholeChipsAndAntes", Game::Omaha, Limit::PotLimit, true, 100}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

// The stacks after a number of hands.
std::vector<int64_t> stacksAfter(uint64_t seed, int hands)
{
    // The rules are the same on each call, so a difference in the result can come from the seed
    // alone.
    DealerTable table(opponentsOnly(GameCase{"", Game::Holdem, Limit::NoLimit, false, 0}), seed);
    table.open(0);
    test::StepClock clock;
    // Waits for the gap after the last hand so that no stacks are read in mid-hand. The long limit
    // replaces the default 600 seconds of table time, so that the hand count ends the run.
    clock.runUntil(table, [&] { return table.handsPlayed() >= hands && !table.isHandRunning(); }, 1e9);
    std::vector<int64_t> stacks;
    for (int seat = 0; seat < table.seatCount(); ++seat) {
        // An empty seat is written as -1, which cannot be confused with a stack of 0.
        stacks.push_back(table.player(seat) ? table.player(seat)->stack : -1);
    }
    return stacks;
}

TEST(DealerReplayTest, TheSameSeedDealsTheSameGameAndAnotherSeedAnotherOne)
{
    EXPECT_EQ(stacksAfter(7, 60), stacksAfter(7, 60));
    EXPECT_NE(stacksAfter(7, 60), stacksAfter(8, 60));
}

// The opponents' actions of one hand in which the client (seat 0) holds these cards and only
// calls or checks.
std::vector<std::string> opponentActions(const char* clientCards)
{
    TableRules rules = test::sixSeats();
    rules.timeout = 30;
    DealerTable table(rules, 99);
    auto client = std::make_shared<test::RecordingLink>();
    Entrant entrant{"ext-1001", "Demo", client, 0};
    table.open(0);
    table.enter(0, entrant);
    std::vector<std::vector<Card>> hole = {*parseCards(clientCards), *parseCards("Kd Qd"), *parseCards("9c 9h"), *parseCards("Ah 4s"),
        *parseCards("Jc Tc"), *parseCards("7s 6s")};
    // Must come after the client has entered and before the clock first runs, since it arranges
    // the next hand to be dealt. The client's cards come first in the list and must not repeat a
    // card of the others or of the board.
    table.arrangeNextHand(hole, *parseCards("Qs 9d 3c 8h 2s"));
    test::StepClock clock;
    std::size_t answered = 0;
    // Each round runs the table to the client's next request or to the end of the hand. If neither
    // comes within the clock's limit, the break keeps this from looping for ever.
    while (table.handsPlayed() == 0) {
        if (!clock.runUntil(table, [&] { return table.handsPlayed() > 0 || client->count("RequestSelection") > answered; })) {
            break;
        }
        if (client->count("RequestSelection") > answered) {
            // The count of requests seen so far, so the wait above ends at a new request and not
            // at the one just answered.
            answered = client->count("RequestSelection");
            const Json request = client->last("RequestSelection");
            bool mayCheck = false;
            for (const Json& action : request["actions"].items()) {
                mayCheck = mayCheck || action["flag"].asString() == "Check";
            }
            // The request's time stamp goes back with the answer to show which request it is for.
            // A chip of 0 makes selection() leave the amount out.
            table.receive(clock.now, *client, 0, "Selection", test::selection(mayCheck ? "Check" : "Call", 0, request["timestamp"].asString()));
        }
    }
    std::vector<std::string> actions;
    for (const Json& packet : client->ofType("SelectionResult")) {
        const Json payload = packet["payload"];
        // The client's own actions are left out. Blinds are sent as SelectionResult too, so those
        // the opponents post are in the list.
        if (payload["seat"].asInt() != 0) {
            actions.push_back(payload["seat"].asString() + " " + payload["action"]["flag"].asString() + " " + payload["action"]["chip"].asString());
        }
    }
    return actions;
}

TEST(DealerOpponentTest, TheOpponentsPlayTheSameWhateverCardsTheClientHolds)
{
    const std::vector<std::string> withAces = opponentActions("Ac As");
    EXPECT_GT(withAces.size(), 5U);
    EXPECT_EQ(opponentActions("7d 2c"), withAces);
    // On this board the queens make a set and seven-two a pair of twos, yet the opponents' actions
    // must match those against the aces exactly.
    EXPECT_EQ(opponentActions("Qh Qc"), withAces);
}

TEST(DealerOpponentTest, StrongerCardsAreWorthMoreAndThePriceOfACallDecides)
{
    // An empty board asks for the strength before the flop.
    const auto strength = [](const char* hole, const char* board) {
        return handStrength(Game::Holdem, *parseCards(hole), *parseCards(board));
    };
    EXPECT_GT(strength("Ac Ad", ""), strength("Kc Qd", ""));
    EXPECT_GT(strength("Kc Qd", ""), strength("7c 2d", ""));
    // A set beats top pair, top pair beats a low pair, a pair on the board alone is worth little.
    EXPECT_GT(strength("9c 9d", "9h Kd 2s"), strength("Kc Jd", "9h Kd 2s"));
    EXPECT_GT(strength("Kc Jd", "9h Kd 2s"), strength("3c 2d", "9h Kd 4s"));
    EXPECT_LT(strength("3c 4d", "Kh Kd 9s 9c Ah"), 0.2);

    OpponentView view;
    view.hole = *parseCards("7c 2d");
    view.offer.callAmount = 900;
    view.offer.pot = 1000;
    view.offer.canRaise = true;
    view.offer.raiseMin = 1800;
    view.offer.raiseMax = 10000;
    // The call costs 900 for a pot of 1000, far too dear for seven-two. The last argument is the
    // mood, and 0.99 is one that does not bluff.
    EXPECT_EQ(decideAction(view, OpponentStyle::Steady, 0.99).kind, ActionKind::Fold);
    view.hole = *parseCards("Ac Ad");
    const Action raise = decideAction(view, OpponentStyle::Steady, 0.99);
    EXPECT_EQ(raise.kind, ActionKind::RaiseTo);
    EXPECT_GE(raise.amount, 1800);
    EXPECT_LE(raise.amount, 10000);
    // Free to check, a weak hand checks; a rare mood bluffs.
    view.hole = *parseCards("7c 2d");
    view.offer.canCheck = true;
    view.offer.callAmount = 0;
    // The view is reused, so the pot and the upper bound stay as set above. With nothing to call,
    // putting chips in is a bet, and the action's kind changes from RaiseTo to Bet.
    view.offer.raiseIsBet = true;
    view.offer.raiseMin = 100;
    view.board = *parseCards("Ah Kd 9s");
    EXPECT_EQ(decideAction(view, OpponentStyle::Loose, 0.99).kind, ActionKind::Check);
    // Differs from the line before in the mood alone, so the mood is what turns the check into a
    // bluff.
    EXPECT_EQ(decideAction(view, OpponentStyle::Loose, 0.01).kind, ActionKind::Bet);
}

} // namespace
} // namespace localnet::dealer
