// Five-card values by counting ranks and suits; the best of several cards by trying every
// five-card choice (21 for seven cards, 60 for an Omaha hand), which a table of a few seats
// does in microseconds.
#include "localnet/dealer/HandEvaluator.h"

#include <algorithm>
#include <bit>

namespace localnet::dealer {

std::string_view HandValue::name() const
{
    switch (category) {
    case HandCategory::StraightFlush:
        return ranks[0] == 14 ? "RoyalFlush" : "StraightFlush";
    case HandCategory::FourOfAKind:
        return "FourOfAKind";
    case HandCategory::FullHouse:
        return "FullHouse";
    case HandCategory::Flush:
        return "Flush";
    case HandCategory::Straight:
        return "Straight";
    case HandCategory::ThreeOfAKind:
        return "ThreeOfAKind";
    case HandCategory::TwoPair:
        return "TwoPair";
    case HandCategory::OnePair:
        return "OnePair";
    case HandCategory::HighCard:
        break;
    }
    return "HighCard";
}

HandValue evaluateFive(std::span<const Card, 5> cards)
{
    // The cards by how often their rank occurs, then by rank: a full house's three come before
    // its two, a pair before its kickers.
    std::array<int, 15> count{};
    for (const Card& card : cards) {
        ++count[static_cast<std::size_t>(card.rank)];
    }
    std::array<Card, 5> ordered{};
    std::copy(cards.begin(), cards.end(), ordered.begin());
    std::sort(ordered.begin(), ordered.end(), [&](const Card& a, const Card& b) {
        const int countA = count[static_cast<std::size_t>(a.rank)];
        const int countB = count[static_cast<std::size_t>(b.rank)];
        if (countA != countB) {
            return countA > countB;
        }
        if (a.rank != b.rank) {
            return a.rank > b.rank;
        }
        return a.suit > b.suit;
    });

    const bool flush = std::all_of(cards.begin(), cards.end(), [&](const Card& card) { return card.suit == cards[0].suit; });
    bool distinct = true;
    for (int rank = 2; rank <= 14; ++rank) {
        distinct = distinct && count[static_cast<std::size_t>(rank)] <= 1;
    }
    int straightHigh = 0;
    if (distinct && ordered[0].rank - ordered[4].rank == 4) {
        straightHigh = ordered[0].rank;
    } else if (distinct && ordered[0].rank == 14 && ordered[1].rank == 5) {
        // The wheel, A-2-3-4-5: the ace plays low, so the five is the high card.
        straightHigh = 5;
        std::rotate(ordered.begin(), ordered.begin() + 1, ordered.end());
    }

    HandValue value;
    value.cards = ordered;
    for (std::size_t index = 0; index < 5; ++index) {
        value.ranks[index] = ordered[index].rank;
    }
    const int first = count[static_cast<std::size_t>(ordered[0].rank)];
    const int second = count[static_cast<std::size_t>(ordered[first].rank)];
    if (straightHigh > 0 && flush) {
        value.category = HandCategory::StraightFlush;
    } else if (first == 4) {
        value.category = HandCategory::FourOfAKind;
    } else if (first == 3 && second == 2) {
        value.category = HandCategory::FullHouse;
    } else if (flush) {
        value.category = HandCategory::Flush;
    } else if (straightHigh > 0) {
        value.category = HandCategory::Straight;
    } else if (first == 3) {
        value.category = HandCategory::ThreeOfAKind;
    } else if (first == 2 && second == 2) {
        value.category = HandCategory::TwoPair;
    } else if (first == 2) {
        value.category = HandCategory::OnePair;
    } else {
        value.category = HandCategory::HighCard;
    }
    if (straightHigh > 0) {
        value.ranks = {straightHigh, straightHigh - 1, straightHigh - 2, straightHigh - 3, straightHigh - 4};
    }
    // Four bits per rank below the category: equal hands get equal scores whatever their suits.
    uint32_t score = static_cast<uint32_t>(value.category);
    for (int rank : value.ranks) {
        score = score * 16 + static_cast<uint32_t>(rank);
    }
    value.score = score;
    return value;
}

namespace {

HandValue better(const HandValue& a, const HandValue& b)
{
    return b.score > a.score ? b : a;
}

} // namespace

HandValue bestOfCards(std::span<const Card> cards)
{
    HandValue best;
    if (cards.size() < 5 || cards.size() > 16) {
        return best;
    }
    // Every choice of five cards is a mask with five bits set.
    std::array<Card, 5> choice{};
    const uint32_t masks = 1U << cards.size();
    for (uint32_t mask = 0; mask < masks; ++mask) {
        if (std::popcount(mask) != 5) {
            continue;
        }
        std::size_t at = 0;
        for (std::size_t index = 0; index < cards.size(); ++index) {
            if ((mask & (1U << index)) != 0) {
                choice[at++] = cards[index];
            }
        }
        best = better(best, evaluateFive(choice));
    }
    return best;
}

HandValue bestOmaha(std::span<const Card> hole, std::span<const Card> board)
{
    HandValue best;
    std::array<Card, 5> choice{};
    for (std::size_t holeA = 0; holeA < hole.size(); ++holeA) {
        for (std::size_t holeB = holeA + 1; holeB < hole.size(); ++holeB) {
            for (std::size_t boardA = 0; boardA < board.size(); ++boardA) {
                for (std::size_t boardB = boardA + 1; boardB < board.size(); ++boardB) {
                    for (std::size_t boardC = boardB + 1; boardC < board.size(); ++boardC) {
                        choice = {hole[holeA], hole[holeB], board[boardA], board[boardB], board[boardC]};
                        best = better(best, evaluateFive(choice));
                    }
                }
            }
        }
    }
    return best;
}

} // namespace localnet::dealer
