// The opponents' rule.
#include "localnet/dealer/Opponent.h"

#include "localnet/dealer/HandEvaluator.h"

#include <algorithm>
#include <cmath>

namespace localnet::dealer {

// Turns an opponent's view of the table into one action. decideAction asks handStrength for a
// number from 0 to 1, lowers it for a crowded pot and holds it against thresholds picked by the
// style. Before the flop that number comes from a two-card chart, later from the made hand plus a
// bonus for draws. raiseOf then turns a share of the pot into an amount the offer allows. Nothing
// is kept between calls, so equal inputs give equal actions.
std::optional<OpponentStyle> opponentStyleNamed(std::string_view name)
{
    if (name == "steady") {
        return OpponentStyle::Steady;
    }
    if (name == "loose") {
        return OpponentStyle::Loose;
    }
    return std::nullopt;
}

namespace {

// A two-card starting hand on a chart of about -1 (seven-deuce) to 20 (two aces): the high
// card, pairs, suits and the gap between the ranks.
double startingPoints(Card first, Card second)
{
    const int high = std::max(first.rank, second.rank);
    const int low = std::min(first.rank, second.rank);
    const auto cardPoints = [](int rank) {
        switch (rank) {
        case 14:
            return 10.0;
        case 13:
            return 8.0;
        case 12:
            return 7.0;
        case 11:
            return 6.0;
        default:
            return rank / 2.0;
        }
    };
    // The floor of 5 lifts the pairs below fives: twos would otherwise score only 2.
    if (high == low) {
        return std::max(5.0, cardPoints(high) * 2);
    }
    double points = cardPoints(high);
    if (first.suit == second.suit) {
        points += 2;
    }
    const int gap = high - low - 1;
    static constexpr double kGapCost[] = {0, 1, 2, 4, 5};
    // A gap of four or more costs the same 5 points, and the cap keeps the index inside the table.
    points -= kGapCost[std::min(gap, 4)];
    if (gap <= 1 && high < 12) {
        points += 1;
    }
    return points;
}

// Scores every two-card combination of the hole cards and keeps the best, so hold'em tries one and
// Omaha six. The clamp lifts negative chart scores to 0; ace-king suited gives 12 / 20 = 0.6.
double preFlopStrength(Game game, const std::vector<Card>& hole)
{
    double best = -1;
    for (std::size_t a = 0; a < hole.size(); ++a) {
        for (std::size_t b = a + 1; b < hole.size(); ++b) {
            best = std::max(best, startingPoints(hole[a], hole[b]));
        }
    }
    double strength = std::clamp(best / 20.0, 0.0, 1.0);
    if (game == Game::Omaha) {
        // Four cards make the best pair of them weaker than the same two cards in hold'em.
        strength *= 0.85;
    }
    return strength;
}

// Looks at all five cards of the value, so a hole card that is only a kicker counts too.
bool usesHoleCard(const HandValue& value, const std::vector<Card>& hole)
{
    for (const Card& card : value.cards) {
        if (std::find(hole.begin(), hole.end(), card) != hole.end()) {
            return true;
        }
    }
    return false;
}

// Four cards of one suit with a hole card among them, or four ranks in a row.
double drawBonus(const std::vector<Card>& hole, const std::vector<Card>& board)
{
    // With five board cards no card is to come, so a draw is worth nothing.
    if (board.size() >= 5) {
        return 0;
    }
    double bonus = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const auto inSuit = [suit](const Card& card) { return card.suit == suit; };
        const auto holeCount = std::count_if(hole.begin(), hole.end(), inSuit);
        const auto boardCount = std::count_if(board.begin(), board.end(), inSuit);
        if (holeCount > 0 && holeCount + boardCount >= 4) {
            bonus = std::max(bonus, 0.15);
        }
    }
    // Indexed by rank; the ace is marked at both 1 and 14, so A-2-3-4 and J-Q-K-A both count as
    // runs.
    std::vector<bool> ranks(15, false);
    for (const std::vector<Card>* cards : {&hole, &board}) {
        for (const Card& card : *cards) {
            ranks[static_cast<std::size_t>(card.rank)] = true;
            if (card.rank == 14) {
                ranks[1] = true;
            }
        }
    }
    for (int low = 1; low + 3 <= 14; ++low) {
        bool run = true;
        for (int rank = low; rank < low + 4; ++rank) {
            run = run && ranks[static_cast<std::size_t>(rank)];
        }
        if (run) {
            // The larger bonus wins instead of adding up: a flush draw with a run stays at 0.15.
            bonus = std::max(bonus, 0.1);
        }
    }
    return bonus;
}

} // namespace

double handStrength(Game game, const std::vector<Card>& hole, const std::vector<Card>& board)
{
    if (board.size() < 3) {
        return preFlopStrength(game, hole);
    }
    HandValue value;
    if (game == Game::Omaha) {
        value = bestOmaha(hole, board);
    } else {
        // The hole cards go in first because bestOfCards keeps the earlier of equal choices: on a
        // full board, the five board cards are tried last and win only when strictly better.
        std::vector<Card> cards(hole);
        cards.insert(cards.end(), board.begin(), board.end());
        value = bestOfCards(cards);
    }
    // Omaha's four hole cards make big hands common, so each category is worth less there.
    static constexpr double kHoldemStrength[] = {0.12, 0.40, 0.64, 0.74, 0.82, 0.86, 0.93, 0.98, 1.0};
    // Both tables are indexed by HandCategory, so their order must follow the enum from HighCard
    // to StraightFlush.
    static constexpr double kOmahaStrength[] = {0.05, 0.22, 0.42, 0.55, 0.68, 0.76, 0.88, 0.96, 1.0};
    const std::size_t category = static_cast<std::size_t>(value.category);
    double strength = game == Game::Omaha ? kOmahaStrength[category] : kHoldemStrength[category];
    if (!usesHoleCard(value, hole)) {
        // The board plays: everybody holds at least this.
        strength = 0.1;
    } else if (value.category == HandCategory::OnePair) {
        int boardHigh = 0;
        for (const Card& card : board) {
            boardHigh = std::max(boardHigh, card.rank);
        }
        const int pair = value.ranks[0];
        // A pair of nines over an eight-high board reaches 0.40 + 0.2 = 0.60 in hold'em.
        strength += pair > boardHigh ? 0.2 : pair == boardHigh ? 0.12 : 0.0;
    } else if (value.category == HandCategory::HighCard) {
        strength += value.ranks[0] == 14 ? 0.06 : 0.0;
    }
    return std::min(1.0, strength + drawBonus(hole, board));
}

namespace {

struct StyleRule {
    // Added to the price of calling before the strength is held against it.
    double callMargin;
    // Strength needed to bet or raise when checking is free; against a bet, decideAction asks for
    // 0.1 more.
    double raiseAt;
    double bluffChance;
};

StyleRule ruleOf(OpponentStyle style)
{
    return style == OpponentStyle::Loose ? StyleRule{-0.05, 0.75, 0.06} : StyleRule{0.08, 0.82, 0.02};
}

int64_t roundedDown(int64_t amount, int64_t unit)
{
    return amount - amount % std::max<int64_t>(1, unit);
}

// The amount is a total, not an increment: with a bet of 20, 40 to call, a pot of 100 and a share
// of 0.75 it is 20 + 40 + 105 = 165, or 160 in units of 10. Call it only when the offer allows a
// raise, since the clamp needs raiseMin no higher than raiseMax.
Action raiseOf(const OpponentView& view, double potShare)
{
    const Offer& offer = view.offer;
    const int64_t wanted = offer.raiseIsBet ? static_cast<int64_t>(std::llround(offer.pot * potShare))
                                            : offer.bet + offer.callAmount + static_cast<int64_t>(std::llround((offer.pot + offer.callAmount) * potShare));
    // Clamping comes after rounding, so a limit that is no multiple of the unit is still met
    // exactly.
    int64_t amount = std::clamp(roundedDown(wanted, view.unit), offer.raiseMin, offer.raiseMax);
    return Action{offer.raiseIsBet ? ActionKind::Bet : ActionKind::RaiseTo, amount};
}

} // namespace

Action decideAction(const OpponentView& view, OpponentStyle style, double mood)
{
    const Offer& offer = view.offer;
    const StyleRule rule = ruleOf(style);
    double strength = handStrength(view.game, view.hole, view.board);
    // Each opponent beyond the first costs 0.05, so three opponents take off 0.10.
    strength -= 0.05 * std::max(0, view.opponentsLive - 1);
    const bool bluff = mood < rule.bluffChance;

    if (offer.canCheck) {
        if (offer.canRaise && (strength >= rule.raiseAt || bluff)) {
            return raiseOf(view, view.board.empty() ? 1.0 : 0.6);
        }
        return Action{ActionKind::Check, 0};
    }
    if (offer.canRaise && strength >= rule.raiseAt + 0.1) {
        return raiseOf(view, 0.75);
    }
    // Calling 50 into a pot of 100 gives 50 / 150 = 0.33: Steady then needs a strength of about
    // 0.41, Loose about 0.28.
    const double price = static_cast<double>(offer.callAmount) / static_cast<double>(std::max<int64_t>(1, offer.pot + offer.callAmount));
    // Against a bet a bluff only calls; it never lowers the raise threshold above.
    if (strength >= price + rule.callMargin || bluff) {
        return Action{ActionKind::Call, 0};
    }
    return Action{ActionKind::Fold, 0};
}

} // namespace localnet::dealer
