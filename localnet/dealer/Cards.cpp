// Card texts, the seeded random source and the deck.
#include "localnet/dealer/Cards.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace localnet::dealer {

namespace {

// Converts cards to and from two-character texts and deals them from a deck shuffled with a seeded
// generator. A letter's place in these strings is the rank minus 2 or the suit number, for writing
// and parsing alike, so their order must not change. shuffle starts from a fresh deck and undoes
// an earlier stack, so known cards have to be stacked after it.
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "cdhs";

} // namespace

char rankCharacter(int rank)
{
    return rank >= 2 && rank <= 14 ? kRanks[static_cast<std::size_t>(rank - 2)] : '?';
}

std::string cardText(Card card)
{
    std::string text;
    text += rankCharacter(card.rank);
    text += card.suit >= 0 && card.suit < 4 ? kSuits[static_cast<std::size_t>(card.suit)] : '?';
    return text;
}

std::optional<Card> parseCard(std::string_view text)
{
    if (text.size() != 2) {
        return std::nullopt;
    }
    // Either case is accepted, so "tD" is read as "Td". The unsigned char casts matter because
    // toupper and tolower are undefined for negative values.
    const std::size_t rank = kRanks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    const std::size_t suit = kSuits.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[1]))));
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        return std::nullopt;
    }
    return Card{static_cast<int>(rank) + 2, static_cast<int>(suit)};
}

std::optional<std::vector<Card>> parseCards(std::string_view text)
{
    std::vector<Card> cards;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // Without a further blank, find returns npos and the minimum turns that into the end of
        // the text. Empty or blank text gives an empty list, not a failure.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::optional<Card> card = parseCard(text.substr(at, end - at));
        if (!card) {
            return std::nullopt;
        }
        cards.push_back(*card);
        at = end;
    }
    return cards;
}

uint64_t SeededRandom::below(uint64_t bound)
{
    if (bound <= 1) {
        return 0;
    }
    // Draws above the largest multiple of the bound are thrown away, so no value is favoured.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % bound;
    uint64_t draw = m_engine();
    while (draw >= limit) {
        draw = m_engine();
    }
    return draw % bound;
}

double SeededRandom::unit()
{
    // Keeps the top 53 bits and divides by 2 to the 53rd; a double holds these exactly, so the
    // result stays below 1.
    return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
}

Deck::Deck()
{
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            m_cards.push_back(Card{rank, suit});
        }
    }
}

void Deck::shuffle(SeededRandom& random)
{
    *this = Deck();
    // The bound is index + 1 so that a card may also stay where it is. The order of the draws
    // decides the deal for a seed.
    for (std::size_t index = m_cards.size() - 1; index > 0; --index) {
        std::swap(m_cards[index], m_cards[random.below(index + 1)]);
    }
}

void Deck::stack(const std::vector<Card>& top)
{
    std::vector<Card> rest;
    // Starts at the next card to deal, so cards already dealt are dropped from the deck unless top
    // names them. Leaving out the cards in top keeps them from being dealt twice.
    for (std::size_t index = m_next; index < m_cards.size(); ++index) {
        if (std::find(top.begin(), top.end(), m_cards[index]) == top.end()) {
            rest.push_back(m_cards[index]);
        }
    }
    m_cards = top;
    m_cards.insert(m_cards.end(), rest.begin(), rest.end());
    m_next = 0;
}

Card Deck::deal()
{
    if (m_next >= m_cards.size()) {
        *this = Deck();
    }
    return m_cards[m_next++];
}

} // namespace localnet::dealer
