// Playing cards as the game server writes them ("As", "Td"), and a deck whose shuffle replays
// exactly from its seed on every machine.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace localnet::dealer {

struct Card {
    // 2 to 14 (the ace is 14).
    int rank = 0;
    // 0 clubs, 1 diamonds, 2 hearts, 3 spades.
    int suit = 0;

    bool operator==(const Card&) const = default;
};

// "As", "Td", "2c"; the text of a rank is one of "23456789TJQKA".
std::string cardText(Card card);
char rankCharacter(int rank);
std::optional<Card> parseCard(std::string_view text);
// Cards separated by blanks ("As Kd 7c"); nullopt when one of them is not a card.
std::optional<std::vector<Card>> parseCards(std::string_view text);

// A seeded source of numbers for shuffles and the opponents' moods. The engine's output is fixed
// by the standard; the bounded draw is done here (the standard's distributions differ between
// libraries), so a seed gives the same deals everywhere.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed)
        : m_engine(seed)
    {
    }

    // Uniform in [0, bound), bound above 0.
    uint64_t below(uint64_t bound);
    // Uniform in [0, 1).
    double unit();

private:
    std::mt19937_64 m_engine;
};

class Deck {
public:
    // The 52 cards, clubs to spades and two to ace within each suit.
    Deck();

    // A Fisher-Yates shuffle of all 52 cards.
    void shuffle(SeededRandom& random);
    // Puts these cards on top, in this order, above the rest of the deck in its order: tests
    // deal known hands with it.
    void stack(const std::vector<Card>& top);
    // The next card; an empty deck starts again from a fresh one (never reached by a hand).
    Card deal();
    const std::vector<Card>& cards() const { return m_cards; }

private:
    std::vector<Card> m_cards;
    std::size_t m_next = 0;
};

} // namespace localnet::dealer
