// The value of a poker hand: the best five cards of hold'em's seven, or of Omaha's two hole
// cards and three board cards, as a number that orders hands the way the rules do.
#pragma once

#include "localnet/dealer/Cards.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace localnet::dealer {

enum class HandCategory {
    HighCard,
    OnePair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
};

struct HandValue {
    HandCategory category = HandCategory::HighCard;
    // The ranks that decide between hands of the category, most important first (a wheel's
    // high card is 5).
    std::array<int, 5> ranks{};
    // The five cards that make the hand, the deciding ones first.
    std::array<Card, 5> cards{};
    // Category and ranks in one number: a higher score beats a lower one, equal scores split.
    uint32_t score = 0;

    // The game server's name of the hand ("RoyalFlush", "FullHouse", "HighCard").
    std::string_view name() const;
};

// Exactly five cards.
HandValue evaluateFive(std::span<const Card, 5> cards);
// The best five of five to seven cards (hold'em: hole cards and board together).
HandValue bestOfCards(std::span<const Card> cards);
// Omaha: exactly two of the hole cards with exactly three of the board (at least three board
// cards and two hole cards).
HandValue bestOmaha(std::span<const Card> hole, std::span<const Card> board);

} // namespace localnet::dealer
