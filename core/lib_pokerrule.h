// Poker rules: game-type, limit and category tests, card strings and indexes, hand descriptions.
#pragma once

#include "core/TableFacts.h"
#include "core/inc_mode.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every answer is a pure function of its arguments, the language tables and the facts of the
// tables of the table scene (reached through the core hooks); nothing here talks to a server. Server codes compare as exact,
// case-sensitive strings. A card string is its rank ("A", "T", "J", "Q", "K" or "2".."10") and one
// suit letter ("c", "d", "h", "s"); a card index is suit block times 13 plus rank minus 1.
// Conversions of a card string that is too short or whose rank is not a card rank throw
// std::invalid_argument, which packet handlers treat as an error of that packet.
class lib_pokerrule : public engine::Component {
public:
    static lib_pokerrule* pokerrule;

    // Game-type codes.
    static bool isHoldem(std::string_view gameType);
    static bool isOmahaHi(std::string_view gameType);
    static bool isOmahaHiLo(std::string_view gameType);
    static bool isOmaha(std::string_view gameType);
    static bool is5CardOmahaHi(std::string_view gameType);
    static bool is5CardOmahaHiLo(std::string_view gameType);
    static bool is5CardOmaha(std::string_view gameType);
    static bool is7CardHi(std::string_view gameType);
    static bool is7CardHiLo(std::string_view gameType);
    static bool is7Card(std::string_view gameType);
    // The hi-lo codes that get the high-card prefix on hand names; "5card+omaha+h/l" is not one.
    static bool isHighLow(std::string_view gameType);
    // Any category that is neither "sit-and-go" nor "scheduled" counts as cash.
    static bool isCashCategory(std::string_view category);

    // Tests on the table of a slot; a slot without a table answers false.
    static bool isRushPoker(int32_t channel);
    static bool isCashGame(int32_t channel);
    static bool isTournament(int32_t channel);
    static bool isFixed(int32_t channel);
    static bool isAllinOrFold(int32_t channel);
    static bool isCapGame(int32_t channel);
    // The multi-day flag of the tournament, which is what the Krellis table treatment keys on.
    static bool isKrellis(int32_t channel);
    static bool isDornwick(int32_t channel);
    // Time-based play with chips shown with decimals.
    static bool isOstrelAndAllowedDigit(int32_t channel);
    static bool isFleetorSatellite(int32_t channel);
    static bool isSurvivorSates(int32_t channel);
    // Whether the Krellis table graphics are used.
    static bool isKrellisForAssets(int32_t channel);
    static inc_mode::KrellisType getKrellisType(int32_t channel);
    // Whether the end of the tournament offers the similar-table prompt.
    static bool isCombinePromptPopupTournamentCondition(int32_t channel);

    // Card strings.
    static std::string getCardKindFromString(std::string_view cardStr);
    static int32_t getCardNumberFromString(std::string_view cardStr);
    static std::string GetCardFromString(std::string_view cardStr);
    // The card index, or -1 when the suit letter is none of the four.
    static int32_t cardConverter(std::string_view cardStr);
    static std::vector<int32_t> getStringConvertedCardArray(const engine::Json& stringArray);
    // Rank times 10 (the ace 140) plus the suit priority.
    static int32_t getOrderValueFromString(std::string_view cardStr);
    // Diamond 1, club 2, heart 3, spade (and anything else) 4.
    static int32_t getCardPriorityFromString(std::string_view cardStr);

    // Card and game names from the loaded language tables. The overloads that take a table are
    // the same operations on a given table.
    static std::string getCardKind(int32_t cardIndex, int32_t stringType);
    static std::string getCardKind(int32_t cardIndex, int32_t stringType, const engine::Json& langGameView);
    // The rank priority 1..13 of a singular or plural card name, 0 when it names no rank.
    static int32_t getCardPriority(std::string_view kind);
    static int32_t getCardPriority(std::string_view kind, const engine::Json& langGameView);
    static std::string getTypeByGameType(std::string_view gameType);
    static std::string getTypeByGameType(std::string_view gameType, const engine::Json& langGameView);

    // The detail of a winning or current hand: card holds the card indexes of the combination
    // as the server lists them, winResult the server's hand category.
    static std::string winningString(const std::vector<int32_t>& card, std::string_view winResult);
    static std::string winningString(const std::vector<int32_t>& card, std::string_view winResult,
        const engine::Json& langGameView, const engine::Json& langCommonMessage);
    static std::string winningStringForOnePair(const std::vector<int32_t>& card, const engine::Json& langGameView);
    static std::string winningStringForTwoPair(const std::vector<int32_t>& card, const engine::Json& langGameView,
        const engine::Json& langCommonMessage);
    static std::string winningStringForThreeCard(const std::vector<int32_t>& card, const engine::Json& langGameView);
    static std::string winningStringForStraight(const std::vector<int32_t>& card, const engine::Json& langGameView,
        const engine::Json& langCommonMessage);
    static std::string winningStringForFlush(const std::vector<int32_t>& card, const engine::Json& langGameView,
        const engine::Json& langCommonMessage);
    static std::string winningStringForFullHouse(const std::vector<int32_t>& card, const engine::Json& langGameView,
        const engine::Json& langCommonMessage);
    static std::string winningStringForFourCard(const std::vector<int32_t>& card, const engine::Json& langGameView);
    static std::string winningStringForLowCard(const std::vector<int32_t>& card);
    static std::string winningStringForHighCard(const std::vector<int32_t>& card, const engine::Json& langGameView,
        const engine::Json& langCommonMessage);
    // The cards include a jack, a queen and a king, so an ace in a straight counts high.
    static bool isStraightWithJQK(const std::vector<int32_t>& card);

    // The same card strings in display order, highest first, hidden cards ("-") last; for the
    // player's own seat the ordered entries are kept as myHoleCards of the table's model.
    static engine::Json sortingHoleCards(int32_t channel, const engine::Json& cards, bool isMySeat);

    // A text of the game view's "pokerrule" section; a missing text is logged and reads empty.
    static std::string pokerruleText(const engine::Json& langGameView, std::string_view key);

protected:
    void awake() override;

private:
    static TableFacts* tableModel(int32_t channel);
    static TournamentFacts* tableTournament(int32_t channel);
};
