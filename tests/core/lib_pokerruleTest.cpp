// Poker rules: game-type codes, table tests, card strings and indexes, hand names, hole-card order.
#include "core/Global.h"
#include "core/inc_mode.h"
#include "core/inc_serverdefine.h"
#include "core/lib_pokerrule.h"
#include "platform/log/LogCapture.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/core/PokerTexts.h"

#include <ostream>
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using M = inc_mode;
using S = inc_serverdefine;
using R = lib_pokerrule;

// Game-type codes ----------------------------------------------------------------------------

struct GameTypeRow {
    // The exact string handed to each game-type test, compared with its case, spaces and plus
    // signs intact.
    const char* code;
    // Names of the tests that must answer true for this code. A test whose name is absent must
    // answer false, so an empty set means the code belongs to no game at all.
    std::set<std::string> trueFor;
};

// Runs the full cross product of codes and tests, so a row checks the false answers as strictly as
// the true ones. A new game-type test added to the list is tried against every code at once, and
// rows that should satisfy it need its name added.
TEST(PokerRuleGameType, EveryCodeAgainstEveryTest)
{
    // The name is the link between a function and the rows below. It must be spelled exactly as in
    // `trueFor`, because a name that finds no match there turns the expectation into false.
    const std::vector<std::pair<std::string, std::function<bool(std::string_view)>>> tests = {
        { "isHoldem", R::isHoldem },
        { "isOmahaHi", R::isOmahaHi },
        { "isOmahaHiLo", R::isOmahaHiLo },
        { "isOmaha", R::isOmaha },
        { "is5CardOmahaHi", R::is5CardOmahaHi },
        { "is5CardOmahaHiLo", R::is5CardOmahaHiLo },
        { "is5CardOmaha", R::is5CardOmaha },
        { "is7CardHi", R::is7CardHi },
        { "is7CardHiLo", R::is7CardHiLo },
        { "is7Card", R::is7Card },
        { "isHighLow", R::isHighLow },
    };
    // Hi and hi-lo variants exclude each other, while the family test covers both. For "omaha h/l"
    // that means isOmahaHiLo, isOmaha and isHighLow answer true and isOmahaHi answers false.
    const std::vector<GameTypeRow> rows = {
        { "holdem", { "isHoldem" } },
        { "omaha", { "isOmahaHi", "isOmaha" } },
        { "omaha h/l", { "isOmahaHiLo", "isOmaha", "isHighLow" } },
        { "omaha+h/l", { "isOmahaHiLo", "isOmaha", "isHighLow" } },
        { "5card omaha", { "is5CardOmahaHi", "is5CardOmaha" } },
        { "5card omaha h/l", { "is5CardOmahaHiLo", "is5CardOmaha", "isHighLow" } },
        // Five-card hi-lo in its plus form is not high-low: its hand names get no high-card prefix.
        { "5card+omaha+h/l", { "is5CardOmahaHiLo", "is5CardOmaha" } },
        { "7stud", { "is7CardHi", "is7Card" } },
        { "7stud h/l", { "is7CardHiLo", "is7Card", "isHighLow" } },
        { "7stud+h/l", { "is7CardHiLo", "is7Card", "isHighLow" } },
        // Codes are exact and case-sensitive: display codes and near misses match nothing.
        { "horse", {} },
        { "", {} },
        { "Holdem", {} },
        { "Omaha H/L", {} },
        { "5Card Omaha", {} },
        { "omaha ", {} },
        { "7stud+h/l ", {} },
    };
    for (const GameTypeRow& row : rows) {
        for (const auto& [name, test] : tests) {
            // The set holds a name at most once, so the count is 1 for a listed test and 0
            // otherwise. The message prints the failing call, such as isOmaha("omaha ").
            EXPECT_EQ(test(row.code), row.trueFor.count(name) == 1) << name << "(\"" << row.code << "\")";
        }
    }
}

// isCashCategory works by exclusion: only the exact strings "sit-and-go" and "scheduled" are not
// cash. An empty category and the capitalised "Scheduled" therefore count as cash. isCashGame,
// which takes a slot, is stricter and answers false for an empty category.
TEST(PokerRuleGameType, UnlistedCategoriesCountAsCash)
{
    const std::vector<std::pair<const char*, bool>> rows = {
        { "cash", true },
        { "rush", true },
        { "sit-and-go", false },
        { "scheduled", false },
        { "", true },
        { "fleetorSatellite", true },
        { "Scheduled", true },
    };
    for (const auto& [category, expected] : rows) {
        EXPECT_EQ(R::isCashCategory(category), expected) << category;
    }
}

// Tests on a table ---------------------------------------------------------------------------

class PokerRuleTable : public testsupport::TableSceneFixture {
protected:
    PokerRuleTable()
    {
        // The table scene has to be entered before its Tessary pointer is copied on the next line,
        // and each test body relies on both having happened.
        enterTableScene();
        tessary = scene.tessary;
    }

    // The table view of a slot (slot 0's is the scene's own); without withTournament its
    // tournament model is taken away, so the rules see a table without tournament facts.
    gameModel* open(int slot, bool withTournament = false)
    {
        // Slot 0 already has a view once the scene is entered, so only the other slots get a new
        // one.
        GameView* table = slot == 0 ? view(0) : tessary->addGameView(slot);
        if (!withTournament) {
            // The frame runs after the destroy and before the model is handed out, so that no test
            // starts while the tournament model is still being removed.
            table->node()->destroyComponent(table->tournament());
            runner.frame();
        }
        return table->model();
    }
    // Only for slots that were opened with their tournament model, since the view is dereferenced
    // without a check and callers write through the result.
    tournamentModel* tournament(int slot) { return tessary->viewAt(slot)->tournament(); }

    // Borrowed from the scene, not owned. NoTableSceneAnswersFalse destroys the component behind
    // it, after which the pointer must not be used.
    Tessary* tessary = nullptr;
};

// The table is opened without a tournament model, yet the "sit-and-go" and "scheduled" rows still
// expect isTournament to be true. That pins the rule to the category string alone, not to the
// presence of a tournament model.
TEST_F(PokerRuleTable, CategoryAndLimitTests)
{
    struct Row {
        const char* category;
        const char* limit;
        // Only a positive multiple makes a cap game: 2 answers true, while 0 and -1 answer false.
        int32_t capMultiple;
        bool rush, cash, tournament, fixed, allinOrFold, cap;
    };
    // "rush" is both rush and cash, so the two tests are not exclusive. The last two rows show
    // that empty or capitalised strings match neither cash nor tournament, and that "Fixed" is not
    // "fixed".
    const std::vector<Row> rows = {
        { "cash", "no", 0, false, true, false, false, false, false },
        { "rush", "pot", 0, true, true, false, false, false, false },
        { "sit-and-go", "fixed", 0, false, false, true, true, false, false },
        { "scheduled", "all-in or fold", 0, false, false, true, false, true, false },
        { "cash", "no", 2, false, true, false, false, false, true },
        { "cash", "no", -1, false, true, false, false, false, false },
        { "", "", 0, false, false, false, false, false, false },
        { "Cash", "Fixed", 0, false, false, false, false, false, false },
    };
    // One model is reused for all rows. Each row overwrites all three fields the rules read here,
    // so nothing carries over from the row before.
    gameModel* model = open(1);
    for (const Row& row : rows) {
        model->category = row.category;
        model->limitType = row.limit;
        model->capMultiple = row.capMultiple;
        SCOPED_TRACE(std::string(row.category) + " / " + row.limit);
        EXPECT_EQ(R::isRushPoker(1), row.rush);
        EXPECT_EQ(R::isCashGame(1), row.cash);
        EXPECT_EQ(R::isTournament(1), row.tournament);
        EXPECT_EQ(R::isFixed(1), row.fixed);
        EXPECT_EQ(R::isAllinOrFold(1), row.allinOrFold);
        EXPECT_EQ(R::isCapGame(1), row.cap);
    }
}

// Slot 0 is given values that would make several rules answer true. A rule that fell back to slot
// 0 for a bad slot number would then fail here, instead of passing by accident on default values.
TEST_F(PokerRuleTable, SlotsWithoutATableAnswerFalse)
{
    // The capture has to exist before the first rule is called, because the warning checked at the
    // end is logged during the loop.
    engine::log::LogCapture capture;
    gameModel* model = open(0, true);
    model->category = "rush";
    tournament(0)->isMultiDay = true;
    // Slots 1 and 3 are ordinary slot numbers that were never opened in this test, while -1 and
    // 100 can't belong to a table. Both kinds must end in the same quiet false and not in a crash.
    for (int32_t slot : { -1, 1, 3, 4, 100 }) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(R::isRushPoker(slot));
        EXPECT_FALSE(R::isCashGame(slot));
        EXPECT_FALSE(R::isTournament(slot));
        EXPECT_FALSE(R::isFixed(slot));
        EXPECT_FALSE(R::isAllinOrFold(slot));
        EXPECT_FALSE(R::isCapGame(slot));
        EXPECT_FALSE(R::isKrellis(slot));
        EXPECT_FALSE(R::isDornwick(slot));
        EXPECT_FALSE(R::isOstrelAndAllowedDigit(slot));
        EXPECT_FALSE(R::isFleetorSatellite(slot));
        EXPECT_FALSE(R::isSurvivorSates(slot));
        EXPECT_FALSE(R::isKrellisForAssets(slot));
        // This rule returns a type and has no false to give, so NHL is the fallback. A caller
        // can't tell a missing table from a real no-limit one by this value.
        EXPECT_EQ(R::getKrellisType(slot), M::KrellisType::NHL);
        EXPECT_FALSE(R::isCombinePromptPopupTournamentCondition(slot));
    }
    // Checked once after the loop, so it proves that at least one lookup warned, not that each of
    // them did.
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn, "no table in slot"));
}

// The category is set to "cash" first, so the false answer can only come from the missing scene
// and not from the table's own data.
TEST_F(PokerRuleTable, NoTableSceneAnswersFalse)
{
    open(0)->category = "cash";
    tessary->node()->destroyComponent(tessary);
    runner.frame();
    // Makes sure the shared pointer really is null after the frame. Without this check the
    // expectation below could be testing a scene that still exists.
    ASSERT_EQ(Tessary::tessary, nullptr);
    EXPECT_FALSE(R::isCashGame(0));
}

// The flags build up on one model from step to step, so the order matters. Each rule is checked
// around the change of its own flag, and moving a block can alter what the later ones start from.
TEST_F(PokerRuleTable, TournamentFlagTests)
{
    open(2, true);
    tournamentModel* flags = tournament(2);

    // The Krellis test answers the multi-day flag, not the Krellis flag.
    flags->isKrellis = true;
    // With only isKrellis set the answer is false; the next step swaps the two flags and the
    // answer turns true. isKrellisForAssets differs, as it needs both flags.
    EXPECT_FALSE(R::isKrellis(2));
    flags->isKrellis = false;
    flags->isMultiDay = true;
    EXPECT_TRUE(R::isKrellis(2));

    flags->isDornwick = true;
    EXPECT_TRUE(R::isDornwick(2));

    flags->isTimeBasedPlayOption = true;
    // Both flags are required. The three steps try the time-based option alone, then both
    // together, then the decimal chips alone, and only the middle one answers true.
    EXPECT_FALSE(R::isOstrelAndAllowedDigit(2));
    flags->isChipsInDecimals = true;
    EXPECT_TRUE(R::isOstrelAndAllowedDigit(2));
    flags->isTimeBasedPlayOption = false;
    EXPECT_FALSE(R::isOstrelAndAllowedDigit(2));

    // The check before the flag is set shows that it starts out false, so the true answer that
    // follows comes from the assignment. The survivor flag below is tested the same way.
    EXPECT_FALSE(R::isFleetorSatellite(2));
    flags->isFleetorSatellite = true;
    EXPECT_TRUE(R::isFleetorSatellite(2));
    EXPECT_FALSE(R::isSurvivorSates(2));
    flags->isSurvivorSates = true;
    EXPECT_TRUE(R::isSurvivorSates(2));

    // A cash table has no tournament model.
    open(3);
    // With the model removed the rules must notice the null tournament and answer false instead of
    // reading a flag through it.
    EXPECT_FALSE(R::isFleetorSatellite(3));
    EXPECT_FALSE(R::isKrellis(3));
}

// Four conditions must hold together: the Krellis flag, the multi-day flag, a fitting pair of game
// and limit, and a bounty that is not plain. The fitting pairs are hold'em with "no" and four-card
// Omaha, hi or hi-lo, with "pot". The rows break one condition at a time, so a failing row points
// at the condition that changed.
TEST_F(PokerRuleTable, KrellisForAssets)
{
    struct Row {
        const char* gameType;
        const char* limit;
        bool krellis, multiDay, bounty, pko, mystery;
        bool expected;
    };
    // Five-card Omaha with "pot" is false although four-card Omaha is true, so a test that matched
    // any Omaha code would be too wide. Hold'em with "pot" and Omaha with "no" fail because the
    // limit must belong to that game.
    const std::vector<Row> rows = {
        { "holdem", "no", true, true, false, false, false, true },
        { "omaha", "pot", true, true, false, false, false, true },
        { "omaha h/l", "pot", true, true, false, false, false, true },
        { "omaha+h/l", "pot", true, true, false, false, false, true },
        { "5card omaha", "pot", true, true, false, false, false, false },
        { "holdem", "pot", true, true, false, false, false, false },
        { "omaha", "no", true, true, false, false, false, false },
        { "holdem", "fixed", true, true, false, false, false, false },
        { "holdem", "no", false, true, false, false, false, false },
        { "holdem", "no", true, false, false, false, false, false },
        // A plain bounty tournament keeps the ordinary graphics; PKO and mystery bounty do not.
        { "holdem", "no", true, true, true, false, false, false },
        { "holdem", "no", true, true, true, true, false, true },
        { "holdem", "no", true, true, true, false, true, true },
        { "holdem", "no", true, true, false, true, true, true },
    };
    gameModel* model = open(0, true);
    // The pointer is taken once because all rows write to the same tournament model, and every
    // flag the rule depends on is rewritten in each row.
    tournamentModel* flags = tournament(0);
    for (const Row& row : rows) {
        model->gameType = row.gameType;
        model->limitType = row.limit;
        flags->isKrellis = row.krellis;
        flags->isMultiDay = row.multiDay;
        flags->bountyEnable = row.bounty;
        flags->isPKO = row.pko;
        flags->isMysteryBounty = row.mystery;
        EXPECT_EQ(R::isKrellisForAssets(0), row.expected) << row.gameType << " " << row.limit << " krellis "
                                                           << row.krellis << " multiDay " << row.multiDay
                                                           << " bounty " << row.bounty << row.pko << row.mystery;
    }
    // Slot 1 has no tournament model, so even a hold'em table answers false there.
    open(1)->gameType = "holdem";
    EXPECT_FALSE(R::isKrellisForAssets(1));
}

// The limit picks the family: exactly "pot" gives PLO, and anything else, "fixed" included, gives
// NHL. Within the family mystery bounty is decided before PKO, so "pot" with both flags set gives
// PLO_MB and not PLO_PKO.
TEST_F(PokerRuleTable, KrellisType)
{
    struct Row {
        const char* limit;
        bool pko, mystery;
        M::KrellisType expected;
    };
    const std::vector<Row> rows = {
        { "pot", false, false, M::KrellisType::PLO },
        { "pot", true, false, M::KrellisType::PLO_PKO },
        { "pot", false, true, M::KrellisType::PLO_MB },
        { "pot", true, true, M::KrellisType::PLO_MB },
        { "no", false, false, M::KrellisType::NHL },
        { "no", true, false, M::KrellisType::NHL_PKO },
        { "no", false, true, M::KrellisType::NHL_MB },
        { "fixed", true, true, M::KrellisType::NHL_MB },
    };
    gameModel* model = open(0, true);
    for (const Row& row : rows) {
        model->limitType = row.limit;
        tournament(0)->isPKO = row.pko;
        tournament(0)->isMysteryBounty = row.mystery;
        EXPECT_EQ(R::getKrellisType(0), row.expected) << row.limit << " " << row.pko << row.mystery;
    }
    // Pins the number behind the enum value. Inserting or reordering entries ahead of PLO_MB fails
    // here, even though the comparisons by name would still pass.
    EXPECT_EQ(static_cast<int>(M::KrellisType::PLO_MB), 5);
    // A pot-limit table without a tournament model still answers NHL. The missing model is decided
    // before the limit is looked at.
    open(1)->limitType = "pot";
    EXPECT_EQ(R::getKrellisType(1), M::KrellisType::NHL);
}

// A jackpot tournament always answers false. Otherwise an on-demand one answers true only if
// rebuy, add-on and re-entry are all off, whatever its category. One that is not on demand answers
// true only for "sit-and-go", and then the three options don't matter.
TEST_F(PokerRuleTable, SimilarTablePromptCondition)
{
    struct Row {
        const char* category;
        bool jackpot, onDemand, rebuy, addon, reEntry;
        bool expected;
    };
    // The second and tenth rows belong together: a sit-and-go with rebuy is true while it is not
    // on demand, and becomes false once it is. The on-demand check therefore has to come before
    // the category check.
    const std::vector<Row> rows = {
        { "sit-and-go", false, false, false, false, false, true },
        { "sit-and-go", false, false, true, true, true, true },
        { "sit-and-go", true, false, false, false, false, false },
        { "scheduled", false, false, false, false, false, false },
        { "scheduled", false, true, false, false, false, true },
        { "scheduled", false, true, false, false, true, false },
        { "scheduled", false, true, true, false, false, false },
        { "scheduled", false, true, false, true, false, false },
        { "sit-and-go", false, true, false, false, false, true },
        { "sit-and-go", false, true, true, false, false, false },
        { "scheduled", true, true, false, false, false, false },
    };
    gameModel* model = open(0, true);
    tournamentModel* flags = tournament(0);
    for (const Row& row : rows) {
        model->category = row.category;
        flags->isJackpot = row.jackpot;
        flags->isOndemand = row.onDemand;
        flags->rebuyEnable = row.rebuy;
        flags->addonEnable = row.addon;
        // The rule reads the flag with the Origin suffix, so this is the field a test must set to
        // switch re-entry on.
        flags->reEntryEnableOrigin = row.reEntry;
        EXPECT_EQ(R::isCombinePromptPopupTournamentCondition(0), row.expected)
            << row.category << " jackpot " << row.jackpot << " onDemand " << row.onDemand << " rebuy " << row.rebuy
            << " addon " << row.addon << " reEntry " << row.reEntry;
    }
    // The category alone would qualify, but without a tournament model the jackpot and on-demand
    // facts are unknown and the answer is false.
    open(1)->category = "sit-and-go";
    EXPECT_FALSE(R::isCombinePromptPopupTournamentCondition(1));
}

// Card strings -------------------------------------------------------------------------------

TEST(PokerRuleCards, AllFiftyTwoCardStringsConvertToTheirIndex)
{
    // The position in this list is the rank offset inside a suit block, starting with the ace at
    // 0. Reordering it would shift every expected index.
    const std::vector<std::string> ranks = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K" };
    const std::vector<std::pair<char, std::string>> suits = {
        { 'c', "clover" }, { 'd', "diamond" }, { 'h', "heart" }, { 's', "spade" }
    };
    // Suit strength for sorting, in the same order as the suit blocks: clubs 2, diamonds 1, hearts
    // 3, spades 4. It doesn't follow the block order, since diamonds rank below clubs.
    const std::vector<int32_t> suitPriority = { 2, 1, 3, 4 };
    for (size_t block = 0; block < suits.size(); ++block) {
        for (size_t rank = 0; rank < ranks.size(); ++rank) {
            const std::string cardStr = ranks[rank] + suits[block].first;
            // Each suit fills a block of 13. "Th" is in block 2 at rank offset 9, so its index is
            // 2 * 13 + 9 = 35.
            const int32_t index = static_cast<int32_t>(block * 13 + rank);
            SCOPED_TRACE(cardStr);
            EXPECT_EQ(R::cardConverter(cardStr), index);
            EXPECT_EQ(R::getCardKindFromString(cardStr), suits[block].second);
            // Here the ace counts as 1, unlike in the order value below, where it is 14.
            EXPECT_EQ(R::getCardNumberFromString(cardStr), static_cast<int32_t>(rank + 1));
            EXPECT_EQ(R::GetCardFromString(cardStr), ranks[rank]);
            EXPECT_EQ(R::getCardPriorityFromString(cardStr), suitPriority[block]);
            // The ace moves to the top for sorting, and the factor of ten leaves room for the
            // suit, which is at most 4. "Ah" gives 14 * 10 + 3 = 143 and "Kh" gives 133, so rank
            // always outweighs suit.
            const int32_t rankValue = rank == 0 ? 14 : static_cast<int32_t>(rank + 1);
            EXPECT_EQ(R::getOrderValueFromString(cardStr), rankValue * 10 + suitPriority[block]);
        }
    }
}

// The ten may be written as "T" or as "10", and both spellings must lead to the same index.
TEST(PokerRuleCards, NamedCasesAndTheDecimalTen)
{
    EXPECT_EQ(R::cardConverter("Ac"), 0);
    EXPECT_EQ(R::cardConverter("Kd"), 25);
    EXPECT_EQ(R::cardConverter("Th"), 35);
    EXPECT_EQ(R::cardConverter("As"), 39);
    EXPECT_EQ(R::getCardNumberFromString("9c"), 9);
    EXPECT_EQ(R::getCardNumberFromString("10h"), 10);
    // The suit of a three-character card is its last letter, so "10h" is the ten of hearts.
    EXPECT_EQ(R::cardConverter("10h"), 35);
    EXPECT_EQ(R::getCardKindFromString("10d"), "diamond");
    EXPECT_EQ(R::getCardPriorityFromString("10d"), 1);
    // The rank text is returned as written, so the two spellings of the ten are not made equal:
    // "Th" gives "T" and "10h" gives "10". Compare numbers or indexes instead of this text.
    EXPECT_EQ(R::GetCardFromString("10h"), "10");
    // The ten gives 10 * 10 and clubs add 2. The ace of spades gives 14 * 10 + 4 = 144, the
    // highest order value there is.
    EXPECT_EQ(R::getOrderValueFromString("10c"), 102);
    EXPECT_EQ(R::getOrderValueFromString("As"), 144);
    EXPECT_EQ(R::getOrderValueFromString("2d"), 21);
}

// A bad suit is reported through return values, while a bad rank throws. Suit letters are lower
// case, so "AH" is as unknown as "Ax".
TEST(PokerRuleCards, UnknownSuitLetterGivesNoCard)
{
    for (const char* cardStr : { "Ax", "AH", "Kx", "9-", "2 " }) {
        SCOPED_TRACE(cardStr);
        EXPECT_EQ(R::cardConverter(cardStr), -1);
        EXPECT_EQ(R::getCardKindFromString(cardStr), "");
        // An unknown suit gets 4, the same priority as spades. The priority alone can't reveal a
        // bad card; the index of -1 can.
        EXPECT_EQ(R::getCardPriorityFromString(cardStr), 4);
    }
}

// Every function that takes a card string needs at least a rank and a suit character. The lone "-"
// that stands for a hidden card is rejected here too, so callers have to handle it before
// converting.
TEST(PokerRuleCards, ShortOrMalformedCardStringsThrow)
{
    for (const char* cardStr : { "", "A", "-", "9" }) {
        SCOPED_TRACE(cardStr);
        EXPECT_THROW(R::cardConverter(cardStr), std::invalid_argument);
        EXPECT_THROW(R::getCardKindFromString(cardStr), std::invalid_argument);
        EXPECT_THROW(R::getCardNumberFromString(cardStr), std::invalid_argument);
        EXPECT_THROW(R::GetCardFromString(cardStr), std::invalid_argument);
        EXPECT_THROW(R::getOrderValueFromString(cardStr), std::invalid_argument);
        EXPECT_THROW(R::getCardPriorityFromString(cardStr), std::invalid_argument);
    }
    // Ranks that are no number, or a number that is no card rank.
    for (const char* cardStr : { "Xh", "ac", "0h", "14s", "99c", "-5c", "+5c", "1.5h", " 9c", "99999999999999999999c" }) {
        SCOPED_TRACE(cardStr);
        // The exception type matters. A plain std::stoi would accept "+5c", " 9c" and "1.5h", and
        // would throw std::out_of_range for the twenty-digit number. "0h" and "14s" sit just
        // outside the valid ranks 1 to 13.
        EXPECT_THROW(R::getCardNumberFromString(cardStr), std::invalid_argument);
        EXPECT_THROW(R::cardConverter(cardStr), std::invalid_argument);
        EXPECT_THROW(R::getOrderValueFromString(cardStr), std::invalid_argument);
    }
}

TEST(PokerRuleCards, CardArrayConvertsInOrder)
{
    // A card with an unknown suit keeps its place as -1, so the result has as many entries as the
    // input and positions still match.
    EXPECT_EQ(R::getStringConvertedCardArray(engine::Json::parse(R"(["Kd","Ac","10h","Ax"])")),
        (std::vector<int32_t>{ 25, 0, 35, -1 }));
    EXPECT_TRUE(R::getStringConvertedCardArray(engine::Json::parse("[]")).empty());
    // One malformed string fails the whole call, and no partial array comes back. The hidden-card
    // mark "-" counts as malformed here, although sortingHoleCards accepts it.
    EXPECT_THROW(R::getStringConvertedCardArray(engine::Json::parse(R"(["Ac","-"])")), std::invalid_argument);
}

// Card and game names ------------------------------------------------------------------------

TEST(PokerRuleNames, EveryCardIndexHasItsNames)
{
    // Names depend only on the index modulo 13, so all four suits share them. Singular and plural
    // names must also lead back to the same rank number, from 1 for the ace to 13 for the king.
    const engine::Json lang = pokertexts::englishGameView();
    const std::vector<std::string> singular = { "Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight",
        "Nine", "Ten", "Jack", "Queen", "King" };
    const std::vector<std::string> plural = { "Aces", "Twos", "Threes", "Fours", "Fives", "Sixes", "Sevens",
        "Eights", "Nines", "Tens", "Jacks", "Queens", "Kings" };
    const std::vector<std::string> symbols = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" };
    for (int32_t index = 0; index < 52; ++index) {
        const size_t rank = static_cast<size_t>(index % 13);
        SCOPED_TRACE(index);
        EXPECT_EQ(R::getCardKind(index, S::CARDSTRING_SINGLE, lang), singular[rank]);
        EXPECT_EQ(R::getCardKind(index, S::CARDSTRING_MULTI, lang), plural[rank]);
        EXPECT_EQ(R::getCardKind(index, S::CARDSTRING_DIGIT, lang), symbols[rank]);
        // A kind that is none of the three constants falls back to the short symbol.
        EXPECT_EQ(R::getCardKind(index, 7, lang), symbols[rank]);
        EXPECT_EQ(R::getCardPriority(singular[rank], lang), static_cast<int32_t>(rank + 1));
        EXPECT_EQ(R::getCardPriority(plural[rank], lang), static_cast<int32_t>(rank + 1));
    }
    EXPECT_EQ(R::getCardKind(51, 2, lang), "K");
    // Index 9 is the ten of clubs. Its symbol is "10", not the "T" used in card strings, so a
    // symbol can't simply be joined with a suit letter and compared with one.
    EXPECT_EQ(R::getCardKind(9, 2, lang), "10");
}

TEST(PokerRuleNames, IndexesOutsideTheDeckHaveNoName)
{
    const engine::Json lang = pokertexts::englishGameView();
    // 52 and -52 both leave remainder 0 when divided by 13, so without a range check they would be
    // named as aces.
    for (int32_t index : { -1, 52, 53, 1000, -52 }) {
        for (int32_t kind : { 0, 1, 2 }) {
            EXPECT_EQ(R::getCardKind(index, kind, lang), "") << index << " kind " << kind;
        }
    }
}

// Zero means not found, which can't clash with a real rank because those start at 1. The lookup is
// case-sensitive and works on the names of the table passed in, so the Chinese king needs the
// Chinese table.
TEST(PokerRuleNames, CardPriorityOfUnknownNames)
{
    const engine::Json lang = pokertexts::englishGameView();
    EXPECT_EQ(R::getCardPriority("Joker", lang), 0);
    EXPECT_EQ(R::getCardPriority("", lang), 0);
    EXPECT_EQ(R::getCardPriority("ace", lang), 0);
    EXPECT_EQ(R::getCardPriority("国王", pokertexts::chineseGameView()), 13);
}

// Word names come from the language table, so a missing entry is logged as an error under its key
// and read as empty. The short symbol needs no table and still works.
TEST(PokerRuleNames, MissingCardNameIsLoggedAndEmpty)
{
    engine::log::LogCapture capture;
    EXPECT_EQ(R::getCardKind(0, S::CARDSTRING_SINGLE, engine::Json()), "");
    EXPECT_TRUE(capture.contains(engine::log::Level::Error, "cn-ace"));
    EXPECT_EQ(R::getCardKind(0, S::CARDSTRING_DIGIT, engine::Json()), "A");
}

// Not every code the game-type tests know has a display name: "7stud h/l" and "omaha+h/l" are
// recognised as games but give an empty text. Callers must be ready for that.
TEST(PokerRuleNames, GameTypeDisplayNames)
{
    const engine::Json lang = pokertexts::englishGameView();
    const std::vector<std::pair<const char*, const char*>> rows = {
        { "holdem", "Hold'em" },
        { "omaha", "Omaha" },
        { "omaha h/l", "Omaha Hi/Lo" },
        { "5card omaha", "5 Card Omaha" },
        { "5card omaha h/l", "5 Card Omaha Hi/Lo" },
        { "7stud", "7 Card Stud" },
        { "7stud h/l", "" },
        { "omaha+h/l", "" },
        { "", "" },
    };
    for (const auto& [gameType, expected] : rows) {
        EXPECT_EQ(R::getTypeByGameType(gameType, lang), expected) << gameType;
    }
    EXPECT_EQ(R::getTypeByGameType("holdem", engine::Json()), "");
    // Here "common" is a number where the lookup needs a nested table. The result must be empty,
    // just as for a table without the entry.
    EXPECT_EQ(R::getTypeByGameType("holdem", engine::Json::parse(R"({"common": 5})")), "");
}

// Hand names ---------------------------------------------------------------------------------

TEST(PokerRuleHandNames, HandNameByCategoryAndGameType)
{
    const engine::Json lang = pokertexts::englishGameView();
    struct Row {
        const char* x;
        const char* name;
    };
    const std::vector<Row> rows = {
        { "RoyalFlush", "Royal Flush" },
        { "StraightFlush", "Straight Flush" },
        { "FourOfAKind", "Four of a Kind" },
        { "FullHouse", "Full House" },
        { "Flush", "Flush" },
        { "Straight", "Straight" },
        { "ThreeOfAKind", "Three of a Kind" },
        { "TwoPair", "Two Pair" },
        { "OnePair", "One Pair" },
        { "Kicker", "Kicker" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(S::PKHAND_STRING("holdem", row.x, lang), row.name);
        // The three hi-lo codes add "High " in front, so "Flush" becomes "High Flush". The prefix
        // follows isHighLow, which keeps it in step with the game-type table above.
        EXPECT_EQ(S::PKHAND_STRING("omaha h/l", row.x, lang), std::string("High ") + row.name);
        EXPECT_EQ(S::PKHAND_STRING("5card omaha h/l", row.x, lang), std::string("High ") + row.name);
        EXPECT_EQ(S::PKHAND_STRING("7stud+h/l", row.x, lang), std::string("High ") + row.name);
        EXPECT_EQ(S::PKHAND_STRING("5card+omaha+h/l", row.x, lang), row.name);
    }
    for (const char* gameType : { "holdem", "omaha h/l" }) {
        SCOPED_TRACE(gameType);
        // The low hand never takes the high-card prefix; unnamed categories have no text at all.
        EXPECT_EQ(S::PKHAND_STRING(gameType, "LowCard", lang), "Low");
        // "HighCard" has no hand name here, though winningString does describe such a hand, for
        // example as "Ace high". Categories are case-sensitive, so "royalflush" finds nothing
        // either.
        EXPECT_EQ(S::PKHAND_STRING(gameType, "HighCard", lang), "");
        EXPECT_EQ(S::PKHAND_STRING(gameType, "None", lang), "");
        EXPECT_EQ(S::PKHAND_STRING(gameType, "royalflush", lang), "");
        EXPECT_EQ(S::PKHAND_STRING(gameType, "", lang), "");
    }
}

// Winning-hand details -----------------------------------------------------------------------

struct WinCase {
    // A label for test output only; it has no effect on the result.
    const char* what;
    // Card indexes from 0 to 51, in the order passed to the function. An entry of -1 marks a
    // missing card.
    std::vector<int32_t> cards;
    // The hand category, which selects the wording. The cards are not checked against it: one case
    // passes two pairs as "FullHouse" and still gets a text.
    const char* winResult;
    const char* english;
    const char* chinese;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WinCase& row, std::ostream* out)
{
    *out << row.what;
}

// Carries no state of its own; each WinCase becomes a separate test, so one failing hand doesn't
// hide the others.
class PokerRuleWinning : public ::testing::TestWithParam<WinCase> {};

// The same cards are described with both sets of texts. The choice and order of ranks must come
// from the card indexes, because sorting by translated names would give different results per
// language.
TEST_P(PokerRuleWinning, DescribesTheHandAlikeInEveryLanguage)
{
    const WinCase& row = GetParam();
    EXPECT_EQ(R::winningString(row.cards, row.winResult, pokertexts::englishGameView(),
                  pokertexts::englishCommonMessage()),
        row.english);
    EXPECT_EQ(R::winningString(row.cards, row.winResult, pokertexts::chineseGameView(),
                  pokertexts::chineseCommonMessage()),
        row.chinese);
}

// Two pairs name the higher rank first with the ace on top, whichever pair is listed first. In a
// straight the ace is high beside J, Q and K but low in A-2-3-4-5, which is "Five high". A full
// house names the rank with more cards first, so {4, 4, K, K, K} gives "King full of Four". Low
// hands list symbols and skip -1. Empty hands and categories without a detail give an empty text.
INSTANTIATE_TEST_SUITE_P(HandWords, PokerRuleWinning,
    ::testing::Values(
        WinCase { "pair of kings", { M::CARD_CLOVER_K, M::CARD_HEART_K, M::CARD_SPADE_9 }, "OnePair", "Kings", "国王" },
        WinCase { "kings and aces, kings first",
            { M::CARD_CLOVER_K, M::CARD_DIAMOND_K, M::CARD_HEART_A, M::CARD_SPADE_A, M::CARD_CLOVER_5 }, "TwoPair",
            "Aces and Kings", "尖和国王" },
        WinCase { "aces and threes, aces first",
            { M::CARD_CLOVER_A, M::CARD_DIAMOND_A, M::CARD_HEART_3, M::CARD_SPADE_3 }, "TwoPair",
            "Aces and Threes", "尖和三" },
        WinCase { "nines and fours, fours first",
            { M::CARD_CLOVER_4, M::CARD_DIAMOND_4, M::CARD_HEART_9, M::CARD_SPADE_9, M::CARD_CLOVER_K }, "TwoPair",
            "Nines and Fours", "九和四" },
        WinCase { "three sevens", { M::CARD_CLOVER_7, M::CARD_DIAMOND_7, M::CARD_HEART_7 }, "ThreeOfAKind", "Sevens",
            "七" },
        WinCase { "ten to ace counts the ace high",
            { M::CARD_CLOVER_10, M::CARD_DIAMOND_J, M::CARD_HEART_Q, M::CARD_SPADE_K, M::CARD_CLOVER_A }, "Straight",
            "Ace high", "尖大" },
        WinCase { "ace to ten listed from the ace",
            { M::CARD_CLOVER_A, M::CARD_SPADE_K, M::CARD_HEART_Q, M::CARD_DIAMOND_J, M::CARD_CLOVER_10 }, "Straight",
            "Ace high", "尖大" },
        WinCase { "the wheel names the five",
            { M::CARD_CLOVER_A, M::CARD_DIAMOND_2, M::CARD_HEART_3, M::CARD_SPADE_4, M::CARD_CLOVER_5 }, "Straight",
            "Five high", "五大" },
        WinCase { "nine to king",
            { M::CARD_CLOVER_9, M::CARD_DIAMOND_10, M::CARD_HEART_J, M::CARD_SPADE_Q, M::CARD_CLOVER_K }, "Straight",
            "King high", "国王大" },
        WinCase { "royal straight flush",
            { M::CARD_HEART_10, M::CARD_HEART_J, M::CARD_HEART_Q, M::CARD_HEART_K, M::CARD_HEART_A }, "StraightFlush",
            "Ace high", "尖大" },
        WinCase { "steel wheel",
            { M::CARD_SPADE_5, M::CARD_SPADE_4, M::CARD_SPADE_3, M::CARD_SPADE_2, M::CARD_SPADE_A }, "StraightFlush",
            "Five high", "五大" },
        WinCase { "ace-high flush",
            { M::CARD_HEART_2, M::CARD_HEART_9, M::CARD_HEART_K, M::CARD_HEART_5, M::CARD_HEART_A }, "Flush",
            "Ace high", "尖大" },
        WinCase { "king-high flush",
            { M::CARD_HEART_2, M::CARD_HEART_9, M::CARD_HEART_K, M::CARD_HEART_5, M::CARD_HEART_J }, "Flush",
            "King high", "国王大" },
        WinCase { "high card uses the flush text",
            { M::CARD_CLOVER_7, M::CARD_DIAMOND_A, M::CARD_HEART_Q, M::CARD_SPADE_4, M::CARD_CLOVER_2 }, "HighCard",
            "Ace high", "尖大" },
        WinCase { "queen high card",
            { M::CARD_CLOVER_7, M::CARD_DIAMOND_3, M::CARD_HEART_Q, M::CARD_SPADE_4, M::CARD_CLOVER_2 }, "HighCard",
            "Queen high", "皇后大" },
        WinCase { "kings full of fours",
            { M::CARD_CLOVER_K, M::CARD_DIAMOND_K, M::CARD_HEART_K, M::CARD_SPADE_4, M::CARD_CLOVER_4 }, "FullHouse",
            "King full of Four", "国王带四" },
        WinCase { "kings full of fours, pair first",
            { M::CARD_SPADE_4, M::CARD_CLOVER_4, M::CARD_CLOVER_K, M::CARD_DIAMOND_K, M::CARD_HEART_K }, "FullHouse",
            "King full of Four", "国王带四" },
        WinCase { "equal counts put the second rank first",
            { M::CARD_CLOVER_K, M::CARD_DIAMOND_K, M::CARD_SPADE_4, M::CARD_CLOVER_4 }, "FullHouse",
            "Four full of King", "四带国王" },
        WinCase { "four queens", { M::CARD_CLOVER_Q, M::CARD_DIAMOND_Q, M::CARD_HEART_Q, M::CARD_SPADE_Q },
            "FourOfAKind", "Queens", "皇后" },
        WinCase { "low hand", { M::CARD_CLOVER_8, M::CARD_DIAMOND_5, M::CARD_HEART_4, M::CARD_SPADE_2, M::CARD_CLOVER_A },
            "LowCard", "8,5,4,2,A", "8,5,4,2,A" },
        WinCase { "low hand skips missing cards", { -1, M::CARD_SPADE_10, -1, M::CARD_HEART_3 }, "LowCard", "10,3",
            "10,3" },
        WinCase { "royal flush has no detail",
            { M::CARD_HEART_10, M::CARD_HEART_J, M::CARD_HEART_Q, M::CARD_HEART_K, M::CARD_HEART_A }, "RoyalFlush", "",
            "" },
        WinCase { "kicker has no detail", { M::CARD_CLOVER_A }, "Kicker", "", "" },
        WinCase { "unknown category", { M::CARD_CLOVER_A }, "Pair", "", "" },
        WinCase { "empty pair", {}, "OnePair", "", "" },
        WinCase { "empty low hand", {}, "LowCard", "", "" }));

// Jack, queen and king must all be present; suits, order and extra cards don't matter. These ranks
// separate an ace that ends a straight from one that starts it.
TEST(PokerRuleWinningRanks, StraightWithJQKDecidesByRank)
{
    EXPECT_TRUE(R::isStraightWithJQK({ M::CARD_CLOVER_J, M::CARD_HEART_Q, M::CARD_SPADE_K }));
    EXPECT_TRUE(R::isStraightWithJQK({ M::CARD_SPADE_A, M::CARD_DIAMOND_K, M::CARD_DIAMOND_Q, M::CARD_CLOVER_J }));
    EXPECT_FALSE(R::isStraightWithJQK({ M::CARD_CLOVER_J, M::CARD_HEART_Q, M::CARD_SPADE_A }));
    EXPECT_FALSE(R::isStraightWithJQK({}));
    // Indexes outside the deck must not stand in for a rank, so with no jack in the list the
    // answer stays false.
    EXPECT_FALSE(R::isStraightWithJQK({ -1, 52, M::CARD_HEART_Q, M::CARD_SPADE_K }));
}

// Hole-card order ----------------------------------------------------------------------------

TEST_F(PokerRuleTable, HoleCardsSortHighestFirstAndHiddenLast)
{
    gameModel* model = open(1);
    // The last argument says the cards are the player's own, and only then are they stored in the
    // model. The mark "-" gets order 0, below the lowest real value of 21 for "2d", so hidden
    // cards end up last.
    const engine::Json sorted = R::sortingHoleCards(1, engine::Json::parse(R"(["2d","As","-","Kh"])"), true);
    EXPECT_EQ(sorted.dump(), R"(["As","Kh","2d","-"])");
    ASSERT_EQ(model->myHoleCards.size(), 4u);
    // cardIndex is the card's position in the array as dealt, not its index in the deck. "As" was
    // second and so keeps 1, and "Kh" was fourth and keeps 3, which lets the sorted cards be
    // traced back to their places.
    const std::vector<int64_t> positions = { 1, 3, 0, 2 };
    const std::vector<int64_t> orders = { 144, 133, 21, 0 };
    for (size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(model->myHoleCards[i]["cardIndex"].asInt(), positions[i]);
        EXPECT_EQ(model->myHoleCards[i]["order"].asInt(), orders[i]);
    }
    EXPECT_EQ(model->myHoleCards[0]["cards"].asString(), "As");
}

TEST_F(PokerRuleTable, HoleCardsOfOtherSeatsLeaveTheModelAlone)
{
    gameModel* model = open(1);
    // With equal ranks the order values are 104, 103, 102 and 101, so only the suit digit decides.
    const engine::Json sorted = R::sortingHoleCards(1, engine::Json::parse(R"(["Ts","Td","Tc","Th"])"), false);
    // Equal ranks order by suit: spade, heart, club, diamond.
    EXPECT_EQ(sorted.dump(), R"(["Ts","Th","Tc","Td"])");
    EXPECT_TRUE(model->myHoleCards.empty());
}

// Slot 2 was never opened, so there is no model to store the cards in. The sorted array must be
// returned all the same, and an empty input must give an empty array.
TEST_F(PokerRuleTable, HoleCardsForASlotWithoutTableAreStillSorted)
{
    const engine::Json sorted = R::sortingHoleCards(2, engine::Json::parse(R"(["-","-","9c","Ac"])"), true);
    EXPECT_EQ(sorted.dump(), R"(["Ac","9c","-","-"])");
    EXPECT_EQ(R::sortingHoleCards(2, engine::Json::parse("[]"), true).dump(), "[]");
}

TEST_F(PokerRuleTable, MalformedHoleCardThrowsAndKeepsTheModel)
{
    gameModel* model = open(1);
    // Stores a valid pair first, so the checks at the end can tell an untouched model from one
    // that was cleared or partly rewritten.
    R::sortingHoleCards(1, engine::Json::parse(R"(["As","Kh"])"), true);
    // "As" is valid and comes first, so the error appears midway. The stored cards may be replaced
    // only after every card has been converted.
    EXPECT_THROW(R::sortingHoleCards(1, engine::Json::parse(R"(["As","K"])"), true), std::invalid_argument);
    EXPECT_THROW(R::sortingHoleCards(1, engine::Json::parse(R"(["As",""])"), true), std::invalid_argument);
    ASSERT_EQ(model->myHoleCards.size(), 2u);
    EXPECT_EQ(model->myHoleCards[1]["cards"].asString(), "Kh");
}

// The loaded language tables ----------------------------------------------------------------

TEST_F(PokerRuleTable, NamesComeFromTheLoadedLanguageTables)
{
    // Adding the component is what sets the shared Global::global pointer. The overloads without a
    // language argument read their texts through it.
    Global* global = root->createChild("Global")->addComponent<Global>();
    ASSERT_EQ(Global::global, global);
    global->langGameView = pokertexts::englishGameView();
    global->langCommonMessage = pokertexts::englishCommonMessage();
    open(1)->gameType = "omaha h/l";
    open(2)->gameType = "holdem";

    // This overload takes a slot and looks up the game type of its table. Slot 1 is hi-lo and gets
    // the prefix, slot 2 is hold'em and doesn't.
    EXPECT_EQ(S::PKHAND_STRING(1, "Flush"), "High Flush");
    EXPECT_EQ(S::PKHAND_STRING(1, "LowCard"), "Low");
    EXPECT_EQ(S::PKHAND_STRING(2, "Flush"), "Flush");
    // Slot 3 has no table, so its game type is unknown and the name comes without a prefix.
    EXPECT_EQ(S::PKHAND_STRING(3, "Flush"), "Flush");
    EXPECT_EQ(R::winningString({ M::CARD_CLOVER_K, M::CARD_DIAMOND_K, M::CARD_HEART_A, M::CARD_SPADE_A }, "TwoPair"),
        "Aces and Kings");
    EXPECT_EQ(R::getCardKind(M::CARD_SPADE_Q, S::CARDSTRING_MULTI), "Queens");
    EXPECT_EQ(R::getCardPriority("King"), 13);
    EXPECT_EQ(R::getTypeByGameType("5card omaha"), "5 Card Omaha");

    // Replacing the tables must show in the very next call. A rule that cached its texts would
    // still answer in English here.
    global->langGameView = pokertexts::chineseGameView();
    global->langCommonMessage = pokertexts::chineseCommonMessage();
    EXPECT_EQ(R::winningString({ M::CARD_CLOVER_10, M::CARD_DIAMOND_J, M::CARD_HEART_Q, M::CARD_SPADE_K,
                                   M::CARD_CLOVER_A },
                  "Straight"),
        "尖大");
}

// Uses no fixture, so no scene or Global is created. The texts read as empty, while the symbol "A"
// needs no language table.
TEST(PokerRuleNoGlobal, NamesReadEmptyBeforeTheGlobalStateExists)
{
    // This holds only if tests that ran earlier in the same process cleared the shared pointer
    // when they were torn down.
    ASSERT_EQ(Global::global, nullptr);
    engine::log::LogCapture capture;
    EXPECT_EQ(R::getCardKind(0, S::CARDSTRING_SINGLE), "");
    EXPECT_EQ(R::getCardKind(0, S::CARDSTRING_DIGIT), "A");
    EXPECT_EQ(R::getTypeByGameType("holdem"), "");
    EXPECT_EQ(S::PKHAND_STRING(0, "Flush"), "");
    EXPECT_EQ(R::winningString({ M::CARD_CLOVER_A }, "OnePair"), "");
}

} // namespace
