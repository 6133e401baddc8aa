// Poker rules: game-type tests, card strings, card and hand names, hole-card order.
#include "core/lib_pokerrule.h"

#include "core/CoreHooks.h"
#include "core/Global.h"
#include "core/TextReplace.h"
#include "core/inc_serverdefine.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <stdexcept>

// Null until awake passes it to keepInstanceIn. The rule tests and text builders below do not read
// it; they work from CoreHooks, Global and their arguments.
lib_pokerrule* lib_pokerrule::pokerrule = nullptr;

namespace {

// A card index is suit block times 13 plus rank, with the ace at 0 in each block. The blocks are
// clubs 0 to 12, diamonds 13 to 25, hearts 26 to 38 and spades 39 to 51, as cardConverter builds
// them.
constexpr int kRanks = 13;
constexpr int kCards = 52;

// Language keys of the card names by rank, ace first.
constexpr std::array<std::string_view, kRanks> kSingularKeys = { "cn-ace", "cn-two", "cn-three", "cn-four",
    "cn-five", "cn-six", "cn-seven", "cn-eight", "cn-nine", "cn-ten", "cn-jack", "cn-queen", "cn-king" };
// The order has to stay the same as in kSingularKeys and kSymbols, because one rank offset reads
// all three tables.
constexpr std::array<std::string_view, kRanks> kPluralKeys = { "cn-aces", "cn-twos", "cn-threes", "cn-fours",
    "cn-fives", "cn-sixes", "cn-sevens", "cn-eights", "cn-nines", "cn-tens", "cn-jacks", "cn-queens", "cn-kings" };
// The ten is written "10" here, although card strings may also write it as "T".
constexpr std::array<std::string_view, kRanks> kSymbols = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J",
    "Q", "K" };

// Guards the remainder and the table lookups below: a negative index such as the -1 of an unknown
// card would give a negative remainder and, cast to size_t, an offset far outside the tables.
bool isCardIndex(int32_t cardIndex)
{
    return cardIndex >= 0 && cardIndex < kCards;
}

// The rank 1 (ace) to 13 (king) of a card index, 0 for an index that is no card.
int32_t rankOf(int32_t cardIndex)
{
    // Index 19 gives 19 % 13 + 1 = 7, a seven. The 0 for a non-card is below every real rank, so
    // the searches for a highest card that start at priority 0 pass over it.
    return isCardIndex(cardIndex) ? cardIndex % kRanks + 1 : 0;
}

// Called before front() or back() is used, which are undefined on an empty view. The hidden card
// "-" has one character and throws here as well, so callers that may meet it must sort it out
// first.
void requireCardString(std::string_view cardStr)
{
    if (cardStr.size() < 2) {
        throw std::invalid_argument("card string \"" + std::string(cardStr) + "\" is too short");
    }
}

// The suit letter is the last character, so "10h" reads as a heart like "Th".
char suitLetter(std::string_view cardStr)
{
    requireCardString(cardStr);
    return cardStr.back();
}

std::string commonMessageText(const engine::Json& langCommonMessage, std::string_view key)
{
    // A missing text is logged and becomes empty. The hand descriptions then have no placeholder
    // to fill and come out empty as a whole.
    if (!langCommonMessage.has(key)) {
        engine::log::error("language: common message \"" + std::string(key) + "\" is missing");
        return "";
    }
    return langCommonMessage[key].asString();
}

// The loaded language tables; empty tables before the global state exists.
engine::Json langGameView()
{
    return Global::global != nullptr ? Global::global->langGameView : engine::Json();
}

engine::Json langCommonMessage()
{
    return Global::global != nullptr ? Global::global->langCommonMessage : engine::Json();
}

} // namespace

void lib_pokerrule::awake()
{
    keepInstanceIn(pokerrule);
}

// Game-type codes ----------------------------------------------------------------------------

bool lib_pokerrule::isHoldem(std::string_view gameType)
{
    // The game-type tests are exact and case-sensitive comparisons. An empty or unknown code fails
    // each of them instead of falling back to a default game.
    return gameType == inc_mode::GAME_HOLDEM;
}

bool lib_pokerrule::isOmahaHi(std::string_view gameType)
{
    return gameType == inc_mode::GAME_OMAHA;
}

bool lib_pokerrule::isOmahaHiLo(std::string_view gameType)
{
    // Two spellings of the same game are accepted, the inc_mode code and one with a plus sign and
    // slash. getTypeByGameType maps only the inc_mode code to a language key.
    return gameType == inc_mode::GAME_OMAHAHL || gameType == "omaha+h/l";
}

bool lib_pokerrule::isOmaha(std::string_view gameType)
{
    // Covers the high and hi-lo forms only. The five-card games have their own codes and are not
    // included; ask is5CardOmaha for those.
    return isOmahaHi(gameType) || isOmahaHiLo(gameType);
}

bool lib_pokerrule::is5CardOmahaHi(std::string_view gameType)
{
    return gameType == inc_mode::GAME_5CARD_OMAHA;
}

bool lib_pokerrule::is5CardOmahaHiLo(std::string_view gameType)
{
    return gameType == inc_mode::GAME_5CARD_OMAHAHL || gameType == "5card+omaha+h/l";
}

bool lib_pokerrule::is5CardOmaha(std::string_view gameType)
{
    return is5CardOmahaHi(gameType) || is5CardOmahaHiLo(gameType);
}

bool lib_pokerrule::is7CardHi(std::string_view gameType)
{
    return gameType == inc_mode::GAME_7STUD;
}

bool lib_pokerrule::is7CardHiLo(std::string_view gameType)
{
    return gameType == inc_mode::GAME_7STUDHL || gameType == "7stud+h/l";
}

bool lib_pokerrule::is7Card(std::string_view gameType)
{
    return is7CardHi(gameType) || is7CardHiLo(gameType);
}

bool lib_pokerrule::isHighLow(std::string_view gameType)
{
    return gameType == inc_mode::GAME_OMAHAHL || gameType == inc_mode::GAME_5CARD_OMAHAHL
        || gameType == inc_mode::GAME_7STUDHL || gameType == "omaha+h/l" || gameType == "7stud+h/l";
}

bool lib_pokerrule::isCashCategory(std::string_view category)
{
    // Defined by exclusion, so an empty or unknown category counts as cash. isCashGame is stricter
    // and accepts only the rush and cash categories, so the two can disagree on an unexpected
    // value.
    return category != inc_mode::CATEGORY_SITNGO && category != inc_mode::CATEGORY_SCHEDULED;
}

// Tests on a table ---------------------------------------------------------------------------

TableFacts* lib_pokerrule::tableModel(int32_t channel)
{
    // Goes through the hook and not to a table class. An unset hook and a slot without a table
    // both end as null with a warning in the log, so callers have to test the result.
    const CoreHooks& hooks = CoreHooks::current();
    TableFacts* facts = hooks.tableFacts ? hooks.tableFacts(channel) : nullptr;
    if (facts == nullptr) {
        engine::log::warn("poker rules: no table in slot " + std::to_string(channel));
    }
    return facts;
}

// Returns null without a warning, unlike tableModel. Tests that need both ask for the tournament
// first, so a table without one does not fill the log.
TournamentFacts* lib_pokerrule::tableTournament(int32_t channel)
{
    const CoreHooks& hooks = CoreHooks::current();
    return hooks.tournamentFacts ? hooks.tournamentFacts(channel) : nullptr;
}

bool lib_pokerrule::isRushPoker(int32_t channel)
{
    const TableFacts* model = tableModel(channel);
    return model != nullptr && model->category == inc_mode::CATEGORY_RUSH;
}

bool lib_pokerrule::isCashGame(int32_t channel)
{
    const TableFacts* model = tableModel(channel);
    // A missing table gives false here and in isTournament as well. A false from one of them
    // therefore does not prove the other.
    return model != nullptr
        && (model->category == inc_mode::CATEGORY_RUSH || model->category == inc_mode::CATEGORY_CASH);
}

bool lib_pokerrule::isTournament(int32_t channel)
{
    const TableFacts* model = tableModel(channel);
    return model != nullptr
        && (model->category == inc_mode::CATEGORY_SITNGO || model->category == inc_mode::CATEGORY_SCHEDULED);
}

bool lib_pokerrule::isFixed(int32_t channel)
{
    const TableFacts* model = tableModel(channel);
    return model != nullptr && model->limitType == inc_mode::LIMIT_NORMAL;
}

bool lib_pokerrule::isAllinOrFold(int32_t channel)
{
    const TableFacts* model = tableModel(channel);
    return model != nullptr && model->limitType == inc_mode::LIMIT_ALLINORFOLD;
}

bool lib_pokerrule::isCapGame(int32_t channel)
{
    const TableFacts* model = tableModel(channel);
    // Any positive multiple makes a cap game; zero, negative values and a missing table do not.
    return model != nullptr && model->capMultiple > 0;
}

bool lib_pokerrule::isKrellis(int32_t channel)
{
    const TournamentFacts* tournament = tableTournament(channel);
    return tournament != nullptr && tournament->isMultiDay;
}

bool lib_pokerrule::isDornwick(int32_t channel)
{
    const TournamentFacts* tournament = tableTournament(channel);
    return tournament != nullptr && tournament->isDornwick;
}

bool lib_pokerrule::isOstrelAndAllowedDigit(int32_t channel)
{
    const TournamentFacts* tournament = tableTournament(channel);
    // Both flags are needed: a time-based tournament without decimal chips gives false.
    return tournament != nullptr && tournament->isTimeBasedPlayOption && tournament->isChipsInDecimals;
}

bool lib_pokerrule::isFleetorSatellite(int32_t channel)
{
    const TournamentFacts* tournament = tableTournament(channel);
    return tournament != nullptr && tournament->isFleetorSatellite;
}

bool lib_pokerrule::isSurvivorSates(int32_t channel)
{
    const TournamentFacts* tournament = tableTournament(channel);
    return tournament != nullptr && tournament->isSurvivorSates;
}

// Needs tournament and table facts together, and gives false if either is missing.
bool lib_pokerrule::isKrellisForAssets(int32_t channel)
{
    const TournamentFacts* tournament = tableTournament(channel);
    if (tournament == nullptr) {
        return false;
    }
    const TableFacts* model = tableModel(channel);
    if (model == nullptr) {
        return false;
    }
    // The game and the limit have to fit as a pair: hold'em with no limit, or Omaha with pot
    // limit. Pot-limit hold'em fails, and so do the five-card Omaha games, which isOmaha does not
    // cover.
    const bool krellisGame = (isHoldem(model->gameType) && model->limitType == inc_mode::LIMIT_NOLIMIT)
        || (isOmaha(model->gameType) && model->limitType == inc_mode::LIMIT_POTLIMIT);
    // A bounty rules the table out only if it is neither PKO nor mystery. With bountyEnable and
    // isPKO both set this is false, and the table can still qualify.
    const bool plainBounty = tournament->bountyEnable && !tournament->isPKO && !tournament->isMysteryBounty;
    return tournament->isKrellis && krellisGame && !plainBounty && tournament->isMultiDay;
}

inc_mode::KrellisType lib_pokerrule::getKrellisType(int32_t channel)
{
    const TournamentFacts* tournament = tableTournament(channel);
    // The table is looked up only if there is a tournament, so one null check on model below
    // covers both pointers and tournament can be read after it.
    const TableFacts* model = tournament != nullptr ? tableModel(channel) : nullptr;
    if (model == nullptr) {
        // The fallback is a real type, so a caller cannot tell a missing table from an NHL one.
        // Check for the table first where that matters.
        return inc_mode::KrellisType::NHL;
    }
    // Only the limit type picks the family: pot limit gives the PLO types and every other limit
    // the NHL types, without a look at the game type.
    if (model->limitType == inc_mode::LIMIT_POTLIMIT) {
        // The mystery bounty is tested before PKO and wins if both flags are set.
        if (tournament->isMysteryBounty) {
            return inc_mode::KrellisType::PLO_MB;
        }
        return tournament->isPKO ? inc_mode::KrellisType::PLO_PKO : inc_mode::KrellisType::PLO;
    }
    if (tournament->isMysteryBounty) {
        return inc_mode::KrellisType::NHL_MB;
    }
    return tournament->isPKO ? inc_mode::KrellisType::NHL_PKO : inc_mode::KrellisType::NHL;
}

bool lib_pokerrule::isCombinePromptPopupTournamentCondition(int32_t channel)
{
    // A negative slot is turned away before the lookups, so it causes neither a hook call nor a
    // log entry.
    if (channel < 0) {
        return false;
    }
    const TournamentFacts* tournament = tableTournament(channel);
    const TableFacts* model = tournament != nullptr ? tableModel(channel) : nullptr;
    if (model == nullptr || tournament->isJackpot) {
        return false;
    }
    // An on-demand tournament is decided here alone, and its category is not consulted. It
    // qualifies only if rebuy, add-on and re-entry are all off; one of them is enough to refuse.
    if (tournament->isOndemand) {
        return !tournament->rebuyEnable && !tournament->addonEnable && !tournament->reEntryEnableOrigin;
    }
    // Without the on-demand flag only the category counts, so a sit-and-go qualifies even with
    // rebuys enabled.
    return model->category == inc_mode::CATEGORY_SITNGO;
}

// Card strings -------------------------------------------------------------------------------

std::string lib_pokerrule::getCardKindFromString(std::string_view cardStr)
{
    // Suit letters are lower case. Any other last character gives the card back and no error,
    // which cardConverter turns into -1; only a string shorter than two characters throws.
    switch (suitLetter(cardStr)) {
    case 'c':
        return std::string(inc_mode::CARD_CLOVER);
    case 'd':
        return std::string(inc_mode::CARD_DIAMOND);
    case 'h':
        return std::string(inc_mode::CARD_HEART);
    case 's':
        return std::string(inc_mode::CARD_SPADE);
    default:
        return std::string(inc_mode::CARD_BACK);
    }
}

int32_t lib_pokerrule::getCardNumberFromString(std::string_view cardStr)
{
    requireCardString(cardStr);
    // Letter ranks are settled by the first character. Digits fall through to the parser below,
    // which is how "10h" and "Th" reach the same rank.
    switch (cardStr.front()) {
    case 'A':
        return inc_mode::CARDPRIORITY_ACE;
    case 'T':
        return inc_mode::CARDPRIORITY_TEN;
    case 'J':
        return inc_mode::CARDPRIORITY_JACK;
    case 'Q':
        return inc_mode::CARDPRIORITY_QUEEN;
    case 'K':
        return inc_mode::CARDPRIORITY_KING;
    default:
        break;
    }
    // A decimal rank: every character but the suit letter is a digit, and the value is a rank.
    const std::string_view digits = cardStr.substr(0, cardStr.size() - 1);
    int32_t number = 0;
    for (char digit : digits) {
        // The size check comes before the multiplication and keeps a long run of digits from
        // overflowing: number is at most 13 when it is multiplied, so it cannot pass 139. For
        // "10h" it goes 0, 1, 10.
        if (digit < '0' || digit > '9' || number > kRanks) {
            throw std::invalid_argument("card string \"" + std::string(cardStr) + "\" has no card rank");
        }
        number = number * 10 + (digit - '0');
    }
    // Catches values the loop lets through, such as 0 or 14.
    if (number < inc_mode::CARDPRIORITY_ACE || number > inc_mode::CARDPRIORITY_KING) {
        throw std::invalid_argument("card string \"" + std::string(cardStr) + "\" has no card rank");
    }
    return number;
}

std::string lib_pokerrule::GetCardFromString(std::string_view cardStr)
{
    requireCardString(cardStr);
    // Keeps the rank as written: "10h" gives "10" and "Th" gives "T". Nothing is checked beyond
    // the length.
    return std::string(cardStr.substr(0, cardStr.size() - 1));
}

int32_t lib_pokerrule::cardConverter(std::string_view cardStr)
{
    // The suit is resolved first. An unknown suit returns -1 before the rank is read, while a
    // known suit with a bad rank throws, so callers have two kinds of failure to expect.
    const std::string kind = getCardKindFromString(cardStr);
    int32_t block = 0;
    if (kind == inc_mode::CARD_CLOVER) {
        block = 0;
    } else if (kind == inc_mode::CARD_DIAMOND) {
        block = 1;
    } else if (kind == inc_mode::CARD_HEART) {
        block = 2;
    } else if (kind == inc_mode::CARD_SPADE) {
        block = 3;
    } else {
        return -1;
    }
    // The rank is counted from 1 and the index from 0, hence the - 1. For "7d" this is 1 * 13 + 7
    // - 1 = 19, which rankOf turns back into 7.
    return block * kRanks + getCardNumberFromString(cardStr) - 1;
}

std::vector<int32_t> lib_pokerrule::getStringConvertedCardArray(const engine::Json& stringArray)
{
    std::vector<int32_t> indexes;
    indexes.reserve(stringArray.size());
    for (const engine::Json& item : stringArray.items()) {
        // An unknown suit stays in the list as -1, so the positions keep matching the input. A
        // string that is too short or has no rank throws and gives up the whole list.
        indexes.push_back(cardConverter(item.asString()));
    }
    return indexes;
}

int32_t lib_pokerrule::getOrderValueFromString(std::string_view cardStr)
{
    int32_t number = getCardNumberFromString(cardStr);
    // The ace has the lowest number but sorts as the highest card, so it is raised before the
    // value is built.
    if (number == inc_mode::CARDPRIORITY_ACE) {
        number = inc_mode::CARDPRIORITY_ACEHIGH;
    }
    // The rank fills the tens and the suit breaks ties: a seven gives 70 plus its suit and an
    // eight 80 plus its suit. This holds as long as the suit priorities stay below 10; a larger
    // one could lift a card over the next rank.
    return number * 10 + getCardPriorityFromString(cardStr);
}

int32_t lib_pokerrule::getCardPriorityFromString(std::string_view cardStr)
{
    switch (suitLetter(cardStr)) {
    case 'd':
        return inc_mode::CARDPRIORITY_DIAMOND;
    case 'c':
        return inc_mode::CARDPRIORITY_CLOVER;
    case 'h':
        return inc_mode::CARDPRIORITY_HEART;
    // An unknown suit letter is ranked as a spade, whereas cardConverter refuses the same card
    // with -1.
    default:
        return inc_mode::CARDPRIORITY_SPADE;
    }
}

// Card and game names ------------------------------------------------------------------------

std::string lib_pokerrule::pokerruleText(const engine::Json& langGameView, std::string_view key)
{
    const engine::Json section = langGameView["pokerrule"];
    // A missing key is logged and gives an empty text, so callers can append or insert the result
    // without a test of their own.
    if (!section.has(key)) {
        engine::log::error("language: game-view text pokerrule/" + std::string(key) + " is missing");
        return "";
    }
    return section[key].asString();
}

std::string lib_pokerrule::getCardKind(int32_t cardIndex, int32_t stringType, const engine::Json& langGameView)
{
    // No name for an index outside 0 to 51. The hand descriptions rely on this: they start with -1
    // for "no card found" and then get an empty name in place of a wrong one.
    if (!isCardIndex(cardIndex)) {
        return "";
    }
    // The suit block drops out: 23 % 13 = 10, which is the jack in all three tables.
    const size_t rank = static_cast<size_t>(cardIndex % kRanks);
    if (stringType == inc_serverdefine::CARDSTRING_SINGLE) {
        return pokerruleText(langGameView, kSingularKeys[rank]);
    }
    if (stringType == inc_serverdefine::CARDSTRING_MULTI) {
        return pokerruleText(langGameView, kPluralKeys[rank]);
    }
    return std::string(kSymbols[rank]);
}

std::string lib_pokerrule::getCardKind(int32_t cardIndex, int32_t stringType)
{
    return getCardKind(cardIndex, stringType, langGameView());
}

int32_t lib_pokerrule::getCardPriority(std::string_view kind)
{
    return getCardPriority(kind, langGameView());
}

int32_t lib_pokerrule::getCardPriority(std::string_view kind, const engine::Json& langGameView)
{
    // An empty name would otherwise match a text that is missing from the language file.
    if (kind.empty()) {
        return 0;
    }
    // The name is found by comparing it with the texts of the given language, so it has to come
    // from that same language. The match is exact, the lowest rank wins if two texts are equal,
    // and a text missing from the table is logged on the way.
    for (size_t rank = 0; rank < kSymbols.size(); ++rank) {
        if (kind == pokerruleText(langGameView, kPluralKeys[rank])
            || kind == pokerruleText(langGameView, kSingularKeys[rank])) {
            // Back to the rank numbers of rankOf, ace 1 to king 13, which leaves 0 free for "no
            // such name".
            return static_cast<int32_t>(rank) + 1;
        }
    }
    return 0;
}

std::string lib_pokerrule::getTypeByGameType(std::string_view gameType)
{
    return getTypeByGameType(gameType, langGameView());
}

std::string lib_pokerrule::getTypeByGameType(std::string_view gameType, const engine::Json& langGameView)
{
    // The code serves as its own language key unless one of the three cases below renames it, so a
    // new game needs only a text under its code.
    std::string_view key = gameType;
    if (gameType == inc_mode::GAME_OMAHAHL) {
        key = "omahahi";
    } else if (gameType == inc_mode::GAME_5CARD_OMAHA) {
        key = "5omaha";
    } else if (gameType == inc_mode::GAME_5CARD_OMAHAHL) {
        key = "5omahahi";
    }
    const engine::Json section = langGameView["common"];
    // A missing name gives an empty text without a log entry, unlike pokerruleText.
    return section.has(key) ? section[key].asString() : std::string();
}

// Hand descriptions --------------------------------------------------------------------------
// Hands are decided by card rank, never by comparing translated names, so every language gives
// the same choice of card; only the words differ.

std::string lib_pokerrule::winningString(const std::vector<int32_t>& card, std::string_view winResult)
{
    return winningString(card, winResult, langGameView(), langCommonMessage());
}

std::string lib_pokerrule::winningString(const std::vector<int32_t>& card, std::string_view winResult,
    const engine::Json& langGameView, const engine::Json& langCommonMessage)
{
    // Picks the builder by the server's hand category. Each builder expects the cards of the hand
    // as indexes, and several of them depend on the order of those cards.
    if (winResult == inc_serverdefine::COREDEF_HAND_ONEPAIR) {
        return winningStringForOnePair(card, langGameView);
    }
    if (winResult == inc_serverdefine::COREDEF_HAND_TWOPAIR) {
        return winningStringForTwoPair(card, langGameView, langCommonMessage);
    }
    if (winResult == inc_serverdefine::COREDEF_HAND_THREECARD) {
        return winningStringForThreeCard(card, langGameView);
    }
    // A straight flush is described by its top card just like a straight; the suit does not appear
    // in the text.
    if (winResult == inc_serverdefine::COREDEF_HAND_STRAIGHT
        || winResult == inc_serverdefine::COREDEF_HAND_STRAIGHTFLUSH) {
        return winningStringForStraight(card, langGameView, langCommonMessage);
    }
    if (winResult == inc_serverdefine::COREDEF_HAND_FLUSH) {
        return winningStringForFlush(card, langGameView, langCommonMessage);
    }
    if (winResult == inc_serverdefine::COREDEF_HAND_FULLHOUSE) {
        return winningStringForFullHouse(card, langGameView, langCommonMessage);
    }
    if (winResult == inc_serverdefine::COREDEF_HAND_FOURCARD) {
        return winningStringForFourCard(card, langGameView);
    }
    if (winResult == inc_serverdefine::COREDEF_HAND_LOWCARD) {
        return winningStringForLowCard(card);
    }
    if (winResult == inc_serverdefine::COREDEF_HAND_HIGHWIN) {
        return winningStringForHighCard(card, langGameView, langCommonMessage);
    }
    // Reached by every category without a builder, among them the royal flush, "Kicker" and
    // "None". They have no description.
    return "";
}

std::string lib_pokerrule::winningStringForOnePair(const std::vector<int32_t>& card, const engine::Json& langGameView)
{
    // Only the first card is read, so a card of the pair must come first; a leading kicker would
    // be named instead. The builders for three and four of a kind depend on the same order.
    return card.empty() ? std::string() : getCardKind(card.front(), inc_serverdefine::CARDSTRING_MULTI, langGameView);
}

std::string lib_pokerrule::winningStringForTwoPair(const std::vector<int32_t>& card, const engine::Json& langGameView,
    const engine::Json& langCommonMessage)
{
    if (card.empty()) {
        return "";
    }
    // The front card stands for one pair and the first card of another rank for the other. A
    // kicker therefore has to come after both pairs, or it would be taken for one of them.
    const int32_t pairA = card.front();
    int32_t pairB = -1;
    for (int32_t index : card) {
        if (rankOf(index) != rankOf(pairA)) {
            pairB = index;
            break;
        }
    }
    const int32_t rankA = rankOf(pairA);
    const int32_t rankB = rankOf(pairB);
    // Aces rank above every other pair.
    bool aIsHigher = false;
    // With nines first and aces second, rankA is 9 and rankB is 1. A plain comparison would lead
    // with the nines; this test comes first and leaves the aces as the higher pair.
    if (rankB == inc_mode::CARDPRIORITY_ACE) {
        aIsHigher = false;
    } else if (rankA == inc_mode::CARDPRIORITY_ACE || rankA > rankB) {
        aIsHigher = true;
    }
    // If no second rank was found, pairB is still -1 with rank 0, so pairA leads and the second
    // name is empty.
    const int32_t higher = aIsHigher ? pairA : pairB;
    const int32_t lower = aIsHigher ? pairB : pairA;
    std::string text = commonMessageText(langCommonMessage, "GC-win-towpair");
    TextReplace::replaceAllIn(text, "%1", getCardKind(higher, inc_serverdefine::CARDSTRING_MULTI, langGameView));
    TextReplace::replaceAllIn(text, "%2", getCardKind(lower, inc_serverdefine::CARDSTRING_MULTI, langGameView));
    return text;
}

std::string lib_pokerrule::winningStringForThreeCard(const std::vector<int32_t>& card, const engine::Json& langGameView)
{
    return card.empty() ? std::string() : getCardKind(card.front(), inc_serverdefine::CARDSTRING_MULTI, langGameView);
}

std::string lib_pokerrule::winningStringForStraight(const std::vector<int32_t>& card, const engine::Json& langGameView,
    const engine::Json& langCommonMessage)
{
    // Settles once whether an ace is high. In 10-J-Q-K-A it is raised above the king and names the
    // straight; in A-2-3-4-5 it keeps rank 1, and the five names it.
    const bool aceHigh = isStraightWithJQK(card);
    int32_t best = -1;
    int32_t bestPriority = 0;
    for (int32_t index : card) {
        int32_t priority = rankOf(index);
        if (priority == inc_mode::CARDPRIORITY_ACE && aceHigh) {
            priority = inc_mode::CARDPRIORITY_ACEHIGH;
        }
        // The strict comparison keeps the first of equal ranks and never picks a -1 entry, whose
        // rank is 0. An empty list leaves best at -1 and the name empty.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = index;
        }
    }
    std::string text = commonMessageText(langCommonMessage, "GC-win-straight");
    TextReplace::replaceAllIn(text, "%1", getCardKind(best, inc_serverdefine::CARDSTRING_SINGLE, langGameView));
    return text;
}

std::string lib_pokerrule::winningStringForFlush(const std::vector<int32_t>& card, const engine::Json& langGameView,
    const engine::Json& langCommonMessage)
{
    // An ace is the top card of a flush; otherwise the highest rank, the first one on a tie.
    int32_t best = -1;
    // Ranks start at 1, so any real card beats this start value and an index that is no card does
    // not.
    int32_t bestPriority = 0;
    for (int32_t index : card) {
        const int32_t priority = rankOf(index);
        if (priority == inc_mode::CARDPRIORITY_ACE) {
            best = index;
            break;
        }
        if (priority > bestPriority) {
            bestPriority = priority;
            best = index;
        }
    }
    std::string text = commonMessageText(langCommonMessage, "GC-win-flush");
    TextReplace::replaceAllIn(text, "%1", getCardKind(best, inc_serverdefine::CARDSTRING_SINGLE, langGameView));
    return text;
}

std::string lib_pokerrule::winningStringForFullHouse(const std::vector<int32_t>& card, const engine::Json& langGameView,
    const engine::Json& langCommonMessage)
{
    if (card.empty()) {
        return "";
    }
    const int32_t first = card.front();
    int32_t second = -1;
    // Needed beside second, because -1 can also be an entry of the list and so cannot serve as the
    // mark for "nothing found yet".
    bool hasSecond = false;
    int firstCount = 0;
    int secondCount = 0;
    for (int32_t index : card) {
        // Counts the cards of the first two ranks met and ignores any further rank. This way the
        // three of a kind need not come first.
        if (rankOf(index) == rankOf(first)) {
            ++firstCount;
        } else if (!hasSecond) {
            second = index;
            hasSecond = true;
            ++secondCount;
        } else if (rankOf(index) == rankOf(second)) {
            ++secondCount;
        }
    }
    // The three of a kind names the hand first; on equal counts the second rank does.
    const bool firstLeads = firstCount > secondCount;
    const int32_t leading = firstLeads ? first : second;
    const int32_t other = firstLeads ? second : first;
    std::string text = commonMessageText(langCommonMessage, "GC-win-fullhouse");
    TextReplace::replaceAllIn(text, "%1", getCardKind(leading, inc_serverdefine::CARDSTRING_SINGLE, langGameView));
    TextReplace::replaceAllIn(text, "%2", getCardKind(other, inc_serverdefine::CARDSTRING_SINGLE, langGameView));
    return text;
}

std::string lib_pokerrule::winningStringForFourCard(const std::vector<int32_t>& card, const engine::Json& langGameView)
{
    return card.empty() ? std::string() : getCardKind(card.front(), inc_serverdefine::CARDSTRING_MULTI, langGameView);
}

std::string lib_pokerrule::winningStringForLowCard(const std::vector<int32_t>& card)
{
    std::string text;
    bool firstCard = true;
    for (int32_t index : card) {
        // Skips the empty places of a low hand before the comma is written, so they leave no gap:
        // 6, -1, 0 becomes "7,A". The cards keep the order they were given in.
        if (index == -1) {
            continue;
        }
        if (!firstCard) {
            text += ',';
        }
        firstCard = false;
        // The symbols need no language table.
        text += getCardKind(index, inc_serverdefine::CARDSTRING_DIGIT, engine::Json());
    }
    return text;
}

std::string lib_pokerrule::winningStringForHighCard(const std::vector<int32_t>& card, const engine::Json& langGameView,
    const engine::Json& langCommonMessage)
{
    // The high card shares the search and the "GC-win-flush" text of the flush, so a change to
    // either one changes both descriptions.
    return winningStringForFlush(card, langGameView, langCommonMessage);
}

bool lib_pokerrule::isStraightWithJQK(const std::vector<int32_t>& card)
{
    const auto hasRank = [&card](int32_t rank) {
        return std::any_of(card.begin(), card.end(), [rank](int32_t index) { return rankOf(index) == rank; });
    };
    // Suits play no part. Within a five-card straight, J, Q and K occur together only in 9 to K
    // and 10 to A, so an ace beside them must be the high one.
    return hasRank(inc_mode::CARDPRIORITY_JACK) && hasRank(inc_mode::CARDPRIORITY_QUEEN)
        && hasRank(inc_mode::CARDPRIORITY_KING);
}

// Hole-card order ----------------------------------------------------------------------------

engine::Json lib_pokerrule::sortingHoleCards(int32_t channel, const engine::Json& cards, bool isMySeat)
{
    // One entry per card, holding its sort value, the card itself and its place before sorting.
    // The list is complete before anything is stored, so a card string that throws leaves the
    // table's hole cards as they were.
    std::vector<engine::Json> entries;
    entries.reserve(cards.size());
    int32_t position = 0;
    for (const engine::Json& value : cards.items()) {
        const std::string cardStr = value.asString();
        // Hidden cards are never converted; they sort last.
        const int32_t order = cardStr == "-" ? inc_mode::CARDPRIORITY_BACK : getOrderValueFromString(cardStr);
        engine::Json entry = engine::Json::object();
        entry.set("order", order);
        entry.set("cards", value);
        entry.set("cardIndex", position);
        entries.push_back(entry);
        ++position;
    }
    // Highest value first. The sort is stable, so cards with equal values, such as several hidden
    // ones, stay in the order they came in.
    std::stable_sort(entries.begin(), entries.end(),
        [](const engine::Json& a, const engine::Json& b) { return a["order"].asInt() > b["order"].asInt(); });

    // The player's own cards are also kept on the table, as whole entries with sort value and
    // original place. Cards of other seats change nothing there, and a missing table only skips
    // this step.
    if (isMySeat) {
        if (TableFacts* model = tableModel(channel)) {
            model->myHoleCards = entries;
        }
    }

    // The caller gets just the card values in their new order, as they were passed in; the sort
    // data stays out of the result.
    engine::Json sorted = engine::Json::array();
    for (const engine::Json& entry : entries) {
        sorted.push(entry["cards"]);
    }
    return sorted;
}
