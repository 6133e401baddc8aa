// The betting rules of a hand on a table of action sequences: minimum raises, short all-ins that
// do or do not reopen the betting, the big blind's option, heads-up order, pot limit, uncalled
// bets, forced bets and side pots with three all-ins; and the split of a pot with its odd chips.
#include "localnet/dealer/Hand.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace localnet::dealer {
namespace {

// Text that does not parse gives an empty vector rather than a failure here, so a mistyped card
// shows up later, in the hand dealt from it.
std::vector<Card> cards(std::string_view text)
{
    return parseCards(text).value_or(std::vector<Card>{});
}

// One row of the table. Rows are brace-initialised by position, so the order of the fields is part
// of every row; the blinds are not in it because the loop fixes them at 50 and 100.
struct Sequence {
    const char* name;
    std::vector<std::optional<int64_t>> stacks;
    int button = 0;
    int64_t ante = 0;
    Limit limit = Limit::NoLimit;
    // Amounts have to fit this step: with 100, a raise to 350 is refused where one to 400 is
    // taken.
    int64_t unit = 1;
    // "seat verb [amount] [refused: turn|offered|amount]", or "next" to close the street and
    // deal the next one.
    std::vector<std::string> steps;
    // Runs after the last step and gets the live hand, so it may play on, close the street or
    // settle.
    std::function<void(Hand&)> check;
};

// Plays one step through the public interface and checks that it was taken or refused as written.
// The ASSERT macros need a void function and return only from here, so after a failure the caller
// still goes on to its next step.
void play(Hand& hand, const std::string& step)
{
    std::istringstream words(step);
    std::string first;
    words >> first;
    // Tested before the seat is read, since std::stoi throws on a word that is not a number.
    if (first == "next") {
        ASSERT_FALSE(hand.toAct().has_value()) << "the street's betting is not over before: " << step;
        hand.closeStreet();
        hand.dealNextStreet();
        return;
    }
    const int seat = std::stoi(first);
    std::string verb;
    std::string refusal;
    int64_t amount = 0;
    words >> verb;
    // Only these two verbs carry a number. Reading one for "1 call turn" would put the stream in a
    // failed state, and the refusal after it would be read as empty.
    if (verb == "raise" || verb == "bet") {
        words >> amount;
    }
    words >> refusal;
    Action action;
    if (verb == "fold") {
        action = {ActionKind::Fold, 0};
    } else if (verb == "check") {
        action = {ActionKind::Check, 0};
    } else if (verb == "call") {
        action = {ActionKind::Call, 0};
    } else if (verb == "bet") {
        action = {ActionKind::Bet, amount};
    } else if (verb == "raise") {
        // The amount is the seat's total for the street, not what it adds: after a raise to 300,
        // "raise 500" puts the bet 200 higher.
        action = {ActionKind::RaiseTo, amount};
    } else if (verb == "allin") {
        const Offer offer = hand.offer();
        // Chips already bet count towards the total: a big blind that began with 350 has 250
        // behind and 100 in, so it raises to 350.
        const int64_t total = hand.stack(seat) + hand.bet(seat);
        // The offer belongs to the seat whose turn it is, so an "allin" step must be in turn.
        // Where no raise is offered, as for a stack of 1000 facing 6000, going all in is a call.
        action = offer.canRaise ? Action{offer.raiseIsBet ? ActionKind::Bet : ActionKind::RaiseTo, total} : Action{ActionKind::Call, 0};
    }
    const std::variant<ActResult, RuleError> result = hand.act(seat, action);
    if (refusal.empty()) {
        ASSERT_TRUE(std::holds_alternative<ActResult>(result)) << "refused: " << step;
        return;
    }
    ASSERT_TRUE(std::holds_alternative<RuleError>(result)) << "taken: " << step;
    // Any word other than "turn" and "offered" stands for a wrong amount, a misspelt one included.
    const RuleError expected = refusal == "turn" ? RuleError::NotYourTurn : refusal == "offered" ? RuleError::NotOffered : RuleError::WrongAmount;
    EXPECT_EQ(std::get<RuleError>(result), expected) << step;
}

std::vector<int64_t> potAmounts(const std::vector<Pot>& pots)
{
    std::vector<int64_t> amounts;
    for (const Pot& pot : pots) {
        amounts.push_back(pot.amount);
    }
    return amounts;
}

TEST(HandBettingTest, ActionSequencesFollowTheBettingRules)
{
    const std::vector<std::optional<int64_t>> three = {10000, 10000, 10000};
    const Sequence sequences[] = {
        {"the minimum raise is the last full raise", three, 0, 0, Limit::NoLimit, 1,
            {"0 raise 300", "1 raise 499 amount", "1 raise 500"},
            [](Hand& hand) {
                const Offer offer = hand.offer();
                EXPECT_EQ(offer.seat, 2);
                // The big blind already has 100 in, so matching 500 costs 400. The last raise was
                // 200, which makes 700 the least total, and the 9900 behind plus the 100 in gives
                // the most.
                EXPECT_EQ(offer.callAmount, 400);
                EXPECT_EQ(offer.raiseMin, 700);
                EXPECT_EQ(offer.raiseMax, 10000);
            }},
        {"a short all-in raise does not reopen the betting for those who acted", {10000, 10000, 350}, 0, 0, Limit::NoLimit, 1,
            {"0 raise 300", "1 call", "2 allin", "0 raise 700 offered"},
            [](Hand& hand) {
                // The all-in to 350 adds 50 where a full raise is 200. Seat 0 has acted already,
                // so it may only add the missing 50 or fold.
                const Offer offer = hand.offer();
                EXPECT_EQ(offer.seat, 0);
                EXPECT_FALSE(offer.canRaise);
                EXPECT_EQ(offer.callAmount, 50);
                play(hand, "0 call");
                EXPECT_FALSE(hand.offer().canRaise);
                play(hand, "1 call");
                EXPECT_FALSE(hand.toAct().has_value());
            }},
        {"short all-ins that add up to a full raise reopen it", {420, 520, 10000, 10000}, 3, 0, Limit::NoLimit, 1,
            // Button 3: the small blind is 0, the big blind 1, and 2 acts first.
            {"2 raise 300", "3 call", "0 allin", "1 allin"},
            [](Hand& hand) {
                // 520 is 220 above the 300 seats 2 and 3 matched: a full raise of 200 or more.
                EXPECT_EQ(hand.offer().seat, 2);
                // Neither all-in is enough alone: 420 adds 120 to 300, and 520 adds 100 to 420.
                EXPECT_TRUE(hand.offer().canRaise);
                // The step is still the last full raise of 200, not the combined 220: 520 + 200.
                EXPECT_EQ(hand.offer().raiseMin, 720);
            }},
        {"the big blind may check or raise when everybody called", three, 0, 0, Limit::NoLimit, 1, {"0 call", "1 call"},
            [](Hand& hand) {
                // Posting the blind is not an action, so the matched bets do not end the street
                // before seat 2 has spoken.
                const Offer offer = hand.offer();
                EXPECT_EQ(offer.seat, 2);
                EXPECT_TRUE(offer.canCheck);
                EXPECT_TRUE(offer.canRaise);
                EXPECT_EQ(offer.raiseMin, 200);
                play(hand, "2 check");
                EXPECT_FALSE(hand.toAct().has_value());
            }},
        {"heads-up the button posts the small blind, acts first before the flop and last after it", {5000, 5000}, 0, 0, Limit::NoLimit, 1,
            {"0 call", "1 check", "next"},
            [](Hand& hand) {
                EXPECT_EQ(hand.smallBlindSeat(), 0);
                EXPECT_EQ(hand.bigBlindSeat(), 1);
                EXPECT_EQ(hand.toAct(), 1);
                EXPECT_TRUE(hand.offer().raiseIsBet);
                // A new street starts from no bet, with the big blind as the least one.
                EXPECT_EQ(hand.offer().raiseMin, 100);
            }},
        {"pot limit caps a raise at the pot after the call", three, 0, 0, Limit::PotLimit, 1, {"0 raise 351 amount", "0 raise 350"},
            [](Hand& hand) {
                // 150 in blinds and 350: 500 in the middle, 800 after the small blind's call.
                EXPECT_EQ(hand.offer().raiseMax, 1150);
                // The small blind has 50 of the 350 in. The cap is that 350 plus the 800 in the
                // middle once the call is made.
                EXPECT_EQ(hand.offer().callAmount, 300);
            }},
        {"a bet nobody calls goes back to the bettor", three, 0, 0, Limit::NoLimit, 1,
            {"0 call", "1 call", "2 check", "next", "1 bet 500", "2 fold", "0 fold"},
            [](Hand& hand) {
                const StreetClose close = hand.closeStreet();
                ASSERT_TRUE(close.uncalled.has_value());
                EXPECT_EQ(close.uncalled->seat, 1);
                EXPECT_EQ(close.uncalled->amount, 500);
                // The 500 is back in the stack, which lacks only the 100 called before the flop.
                // The pot is therefore three times 100, and winning it makes 10200.
                EXPECT_EQ(close.uncalledStack, 9900);
                EXPECT_TRUE(hand.isOver());
                const HandOutcome outcome = hand.settle();
                EXPECT_FALSE(outcome.showdown);
                ASSERT_EQ(outcome.pots.size(), 1U);
                EXPECT_EQ(outcome.pots[0].amount, 300);
                EXPECT_EQ(hand.stack(1), 10200);
            }},
        {"actions out of turn, not offered or of a wrong amount are refused", three, 0, 0, Limit::NoLimit, 100,
            {"1 call turn", "0 check offered", "0 bet 300 offered", "0 raise 150 amount", "0 raise 350 amount", "0 raise 10001 amount",
                "0 raise 400"},
            [](Hand& hand) { EXPECT_EQ(hand.toAct(), 1); }},
        {"antes go to the pot before the blinds open the betting", three, 0, 10, Limit::NoLimit, 1, {},
            [](Hand& hand) {
                EXPECT_EQ(potAmounts(hand.pots()), std::vector<int64_t>{30});
                // The offer's pot counts the live blinds too: 30 in antes and 150 in blinds.
                EXPECT_EQ(hand.offer().pot, 180);
                EXPECT_EQ(hand.stack(2), 9890);
            }},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        HandSetup setup;
        setup.limit = sequence.limit;
        setup.smallBlind = 50;
        setup.bigBlind = 100;
        setup.ante = sequence.ante;
        setup.unit = sequence.unit;
        setup.button = sequence.button;
        setup.stacks = sequence.stacks;
        // The order of the cards does not matter here, as no row goes to a showdown.
        Hand hand(setup, Deck());
        hand.postAntes();
        hand.postBlinds();
        hand.dealHoleCards();
        // Counted once the forced bets are posted; bets, refused actions, returned chips and
        // payouts must leave the total unchanged.
        const int64_t chips = hand.chipsInPlay();
        for (const std::string& step : sequence.steps) {
            play(hand, step);
        }
        sequence.check(hand);
        EXPECT_EQ(hand.chipsInPlay(), chips);
    }
}

TEST(HandBettingTest, ThreeAllInsMakeSidePotsThatTheBestHandsBeneathThemWin)
{
    // Button 3: seat 0 posts the small blind, 1 the big one, 2 acts first.
    const std::vector<std::optional<int64_t>> stacks = {1000, 3000, 6000, 10000};
    HandSetup setup;
    setup.smallBlind = 50;
    setup.bigBlind = 100;
    setup.button = 3;
    setup.stacks = stacks;
    // Seat 0 holds the best hand, then 1, then 3; seat 2 the worst.
    Hand hand(setup, arrangedDeck(setup, {cards("Ac Ad"), cards("Kc Kd"), cards("7c 2s"), cards("Qc Qd")}, cards("Ah Kh 9s 5d 3c")));
    hand.postBlinds();
    hand.dealHoleCards();
    // Seat 2 raises to 6000 and seat 3 to 10000; seats 0 and 1 can only call for less.
    for (const char* step : {"2 allin", "3 allin", "0 allin", "1 allin"}) {
        play(hand, step);
    }
    EXPECT_FALSE(hand.toAct().has_value());
    const StreetClose close = hand.closeStreet();
    ASSERT_TRUE(close.uncalled.has_value());
    EXPECT_EQ(close.uncalled->seat, 3);
    EXPECT_EQ(close.uncalled->amount, 4000);
    ASSERT_EQ(close.pots.size(), 3U);
    // Each pot is one layer of the bets: 4 x 1000, then 3 x 2000 up to 3000, then 2 x 3000 up to
    // 6000. The 4000 that came back to seat 3 is in none of them.
    EXPECT_EQ(potAmounts(close.pots), (std::vector<int64_t>{4000, 6000, 6000}));
    EXPECT_EQ(close.pots[0].eligible, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(close.pots[1].eligible, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(close.pots[2].eligible, (std::vector<int>{2, 3}));
    EXPECT_FALSE(hand.hasBetting());
    // With no betting left, each street still has to be dealt and closed until the board is full.
    while (!hand.isOver()) {
        hand.dealNextStreet();
        EXPECT_FALSE(hand.toAct().has_value());
        hand.closeStreet();
    }
    EXPECT_EQ(hand.board().size(), 5U);
    const HandOutcome outcome = hand.settle();
    EXPECT_TRUE(outcome.showdown);
    ASSERT_EQ(outcome.pots.size(), 3U);
    EXPECT_EQ(outcome.pots[0].shares[0].seat, 0);
    EXPECT_EQ(outcome.pots[1].shares[0].seat, 1);
    EXPECT_EQ(outcome.pots[2].shares[0].seat, 3);
    EXPECT_EQ(hand.stack(0), 4000);
    EXPECT_EQ(hand.stack(1), 6000);
    EXPECT_EQ(hand.stack(2), 0);
    // The returned 4000 and the last pot, won with queens against seat 2's ace high.
    EXPECT_EQ(hand.stack(3), 10000);
    EXPECT_EQ(hand.chipsInPlay(), 20000);
}

TEST(HandBettingTest, EqualHandsSplitThePotAndTheOddChipGoesToTheFirstSeatAfterTheButton)
{
    // Seats 0 and 2 both play the board's straight; seat 1 folds its small blind of 25.
    const std::vector<std::optional<int64_t>> stacks = {10000, 10000, 10000};
    HandSetup setup;
    setup.smallBlind = 25;
    setup.bigBlind = 100;
    setup.button = 0;
    setup.stacks = stacks;
    // Seat 1's aces would make the higher straight on this board, so the split depends on its
    // fold.
    Hand hand(setup, arrangedDeck(setup, {cards("2s 3d"), cards("Ac Ad"), cards("4c 4d")}, cards("Ts Jh Qd Kc 9s")));
    hand.postBlinds();
    hand.dealHoleCards();
    for (const char* step : {"0 raise 301", "1 fold", "2 call", "next", "2 check", "0 check", "next", "2 check", "0 check", "next",
             "2 check", "0 check"}) {
        play(hand, step);
    }
    // The river has no "next" after it, so its betting is closed here before settling.
    hand.closeStreet();
    const HandOutcome outcome = hand.settle();
    ASSERT_EQ(outcome.pots.size(), 1U);
    // 301 + 301 + 25: the odd cent goes to seat 2, the first winner after the button.
    ASSERT_EQ(outcome.pots[0].shares.size(), 2U);
    EXPECT_EQ(outcome.pots[0].shares[0].seat, 2);
    // The pot is 627, twice 313 and one over. Shares are listed in order from the button, not by
    // seat number.
    EXPECT_EQ(outcome.pots[0].shares[0].amount, 314);
    EXPECT_EQ(outcome.pots[0].shares[1].seat, 0);
    EXPECT_EQ(outcome.pots[0].shares[1].amount, 313);
    EXPECT_EQ(outcome.shown, (std::vector<int>{2, 0}));

    // At whole-chip tables the odd chip is a chip of 100.
    const std::vector<PotShare> whole = splitPot(2200, {4, 1, 2}, 100);
    // 22 chips among three winners are 7 each and one over, which goes to the first seat in the
    // list passed in, whatever its number.
    ASSERT_EQ(whole.size(), 3U);
    EXPECT_EQ(whole[0].seat, 4);
    EXPECT_EQ(whole[0].amount, 800);
    EXPECT_EQ(whole[1].amount, 700);
    EXPECT_EQ(whole[2].amount, 700);
}

TEST(HandBettingTest, PotsKeepAFoldedSeatsChipsAndAnUncalledBetIsWhatNobodyMatched)
{
    // Seat 1 folded after putting in 500; seat 0 is all in for 300.
    const std::vector<Pot> pots = buildPots({300, 500, 800}, {true, false, true});
    // The main pot takes 300 from each seat. The rest is 200 from seat 1 and 500 from seat 2; a
    // folded seat's total starts no layer of its own, and the 300 nobody matched stays in, as
    // buildPots does not return it.
    EXPECT_EQ(potAmounts(pots), (std::vector<int64_t>{900, 700}));
    EXPECT_EQ(pots[0].eligible, (std::vector<int>{0, 2}));
    EXPECT_EQ(pots[1].eligible, (std::vector<int>{2}));

    // Two seats share the highest bet, so nothing is left unmatched.
    EXPECT_FALSE(uncalledBet({300, 300, 0}).has_value());
    const std::optional<UncalledBet> uncalled = uncalledBet({200, 900, 500});
    ASSERT_TRUE(uncalled.has_value());
    EXPECT_EQ(uncalled->seat, 1);
    // Measured against the second highest bet, 900 - 500, not against the lowest.
    EXPECT_EQ(uncalled->amount, 400);
}

} // namespace
} // namespace localnet::dealer
