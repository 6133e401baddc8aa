// The cash list's rules on rows: list types, stakes chips, derived fields, the sort key and the
// detail filter.
#include "core/Global.h"
#include "lobby/CashFilterDocuments.h"
#include "lobby/CashGameRules.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Json;
using Rules = CashGameRules;

// A hold'em table with a 100/200 blind, seated 3 of 6, and a standard buy-in of 40 to 100 blinds.
Json table(const std::string& extra = "{}")
{
    // Amounts are in cents: the small blind of 100 is displayed as "$1". The buy-in limits of 8000
    // and 20000 are 40 and 100 times the big blind of 200, the range the format tests treat as
    // standard.
    Json row = Json::parse(R"({"gameNumber": 501, "tableNumber": 4, "title": {"text": "Harbour"}, "betLimitType": "No Limit",
        "gameType": "Holdem", "smallBlind": 100, "bigBlind": 200, "buyInMethods": {"min": 8000, "max": 20000, "default": 20000},
        "buyInToPayout": "RealToReal", "seats": 6, "sitters": 3, "averagePot": 4567, "flopPassRatio": 30, "handsPerHour": 70})");
    const Json added = Json::parse(extra);
    // Each extra field replaces the whole top-level value. Overriding buyInMethods therefore also
    // drops its "default" entry unless the extra text repeats it.
    for (const auto& [key, value] : added.members()) {
        row.set(key, value);
    }
    return row;
}

Json pool(const std::string& extra = "{}")
{
    // Unlike a table, a pool has no tableNumber and no sitters, and it counts its people in
    // "players". The sort key and the occupancy test both have to cope with that.
    Json row = Json::parse(R"({"gameNumber": 900, "title": {"text": "Zone"}, "displayGroup": ["Zone"], "betLimitType": "No Limit",
        "gameType": "Holdem", "smallBlind": 50, "bigBlind": 100, "buyInMethods": {"min": 4000, "max": 10000},
        "buyInToPayout": "RealToReal", "seats": 9, "players": 40})");
    const Json added = Json::parse(extra);
    for (const auto& [key, value] : added.members()) {
        row.set(key, value);
    }
    return row;
}

Json defaults()
{
    Json filter = Json::object();
    CashFilterDocuments::initFilter(filter);
    return filter;
}

// A row as the list holds it: enriched and keyed.
Json enriched(Json row, const Rules::Registered& registered = {})
{
    // Writes the derived fields into the row it is given. Json copies share their contents, so
    // callers pass a freshly built row and not one they still need in its plain form.
    Rules::updateFilteredItem(row, registered);
    Rules::getOrderKeyForCash(row);
    return row;
}

// Puts a Global component on the root before each test body runs. The rules themselves are called
// as static functions on plain JSON rows, so no lobby or list is built here.
class CashGameRulesTest : public testsupport::ClientFixture {
protected:
    CashGameRulesTest() { state = root->addComponent<Global>(); }

    Global* state = nullptr;
};

TEST_F(CashGameRulesTest, TheSortKeyJoinsItsPartsWithTheirPadding)
{
    // The parts are: has sitters, more than heads-up, small stake in 20 digits, format, seat rank,
    // sitters, game number in 12 digits and table number in 3. The zeros make a comparison of
    // texts agree with a comparison of numbers. Seat ranks do not follow the seat count: 6 seats
    // give 4, 8 give 3, 9 give 2, 2 give 1 and 5 give 0.
    EXPECT_EQ(Rules::getOrderKeyForCash(table()), "1-1-00000000000000000100-0-4-3-000000000501-004");
    EXPECT_EQ(Rules::getOrderKeyForCash(table(R"({"sitters": 0, "seats": 2})")), "0-0-00000000000000000100-0-1-0-000000000501-004");
    // The format digit is 1 for a seven-day table and 2 for a pool; 604800 is seven days in
    // seconds.
    EXPECT_EQ(Rules::getOrderKeyForCash(table(R"({"seats": 9, "ratholingExpiryTime": 604800})")),
        "1-1-00000000000000000100-1-2-3-000000000501-004");
    // Fixed limit keys by its small stake; a pool has no sitters part and table 001.
    EXPECT_EQ(Rules::getOrderKeyForCash(table(R"({"betLimitType": "Fixed Limit", "minStakes": 200, "maxStakes": 400, "seats": 8})")),
        "1-1-00000000000000000200-0-3-3-000000000501-004");
    EXPECT_EQ(Rules::getOrderKeyForCash(pool()), "0-1-00000000000000000050-2-2-000000000900-001");
    // Padding never shortens a longer number.
    EXPECT_EQ(Rules::getOrderKeyForCash(table(R"({"gameNumber": 1234567890123, "tableNumber": 12345, "seats": 5})")),
        "1-1-00000000000000000100-0-0-3-1234567890123-12345");
}

TEST_F(CashGameRulesTest, DescendingKeysPutSeatedTablesFirstThenSizeStakesFormatSeatsSittersAndNumbers)
{
    struct Case {
        const char* name;
        Json row;
    };
    std::vector<Case> rows = {
        {"empty high-stakes table", table(R"({"sitters": 0, "smallBlind": 5000, "bigBlind": 10000})")},
        {"micro table with players", table(R"({"smallBlind": 5, "bigBlind": 10, "sitters": 1})")},
        {"heads-up", table(R"({"seats": 2, "sitters": 1, "smallBlind": 5000})")},
        {"9-max", table(R"({"seats": 9})")},
        {"6-max", table()},
        {"6-max, game 502", table(R"({"gameNumber": 502})")},
        {"6-max, game 502, table 5", table(R"({"gameNumber": 502, "tableNumber": 5})")},
        {"6-max, 4 sitters", table(R"({"sitters": 4})")},
        {"seven-day 6-max", table(R"({"ratholingExpiryTime": 604800})")},
    };
    std::vector<std::pair<std::string, std::string>> keyed;
    for (Case& row : rows) {
        keyed.emplace_back(Rules::getOrderKeyForCash(row.row), row.name);
    }
    // Sorting through reverse iterators puts the highest key first, the order in which the list
    // shows its rows.
    std::sort(keyed.rbegin(), keyed.rend());
    std::vector<std::string> order;
    for (const auto& [key, name] : keyed) {
        order.push_back(name);
    }
    // An earlier part outweighs all later ones. The micro table beats the heads-up table with a
    // 5000 small blind because size comes before stakes, and the empty high-stakes table is last
    // because its first digit is 0. The seven-day table passes the one with 4 sitters because
    // format comes before sitters.
    EXPECT_EQ(order, (std::vector<std::string>{"seven-day 6-max", "6-max, 4 sitters", "6-max, game 502, table 5",
                         "6-max, game 502", "6-max", "9-max", "micro table with players", "heads-up",
                         "empty high-stakes table"}));
}

TEST_F(CashGameRulesTest, StakesChipsSplitAtTheirBoundariesAndNeverPassPlayMoney)
{
    struct Case {
        int64_t smallBlind;
        const char* chip;
        bool passes;
    };
    // The chips meet without gap or overlap: micro is below 25, low is 25 to 99, medium is 100 to
    // 499 and high starts at 500. Each boundary is tried from both sides, so 25 fails micro and
    // passes low.
    const Case cases[] = {
        {24, "micro", true}, {25, "micro", false}, {25, "low", true}, {99, "low", true}, {100, "low", false},
        {100, "medium", true}, {499, "medium", true}, {500, "medium", false}, {500, "high", true}, {0, "micro", true},
    };
    for (const Case& c : cases) {
        Json filter = Json::object();
        CashFilterDocuments::addBasicDefaults(filter);
        // This copy shares its contents with the filter, so setting a chip on it changes the
        // filter that is tested below.
        Json chips = filter["stakesTypeV2"]["holdem"];
        for (const char* chip : {"high", "medium", "low", "micro"}) {
            // Switches on the chip of the case and switches off the others, so a pass can come
            // only from that chip.
            chips.set(chip, std::string(chip) == c.chip);
        }
        const Json row = table(R"({"smallBlind": )" + std::to_string(c.smallBlind) + "}");
        EXPECT_EQ(Rules::filterStakesType(row, filter, "holdem"), c.passes) << c.smallBlind << " " << c.chip;
        // The chip a list opens at for a table's stakes is the one that lists it.
        EXPECT_EQ(Rules::stakesChipOf(c.smallBlind) == c.chip, c.passes) << c.smallBlind << " " << c.chip;
        // The same blind as play money fails even where its chip is on.
        EXPECT_FALSE(Rules::filterStakesType(table(R"({"smallBlind": )" + std::to_string(c.smallBlind)
                                                 + R"(, "buyInToPayout": "PlayToPlay"})"),
            filter, "holdem"));
    }
    Json filter = Json::object();
    CashFilterDocuments::addBasicDefaults(filter);
    // The fixed-limit small stake decides, and a list type without chips passes everything.
    EXPECT_TRUE(Rules::filterStakesType(table(R"({"smallBlind": 5, "minStakes": 600})"), filter, "holdem"));
    // Neither a list type without chips nor a filter without any chip section holds a choice to
    // test against, so the row passes.
    EXPECT_TRUE(Rules::filterStakesType(table(R"({"smallBlind": 5})"), filter, "other"));
    EXPECT_TRUE(Rules::filterStakesType(table(R"({"smallBlind": 5})"), Json::object(), "holdem"));
}

TEST_F(CashGameRulesTest, EachListTakesItsOwnRowsAndKeepsARowItCannotJudge)
{
    const Json noChips = Json::object();
    // The filter has no chips, so the stakes test lets every row through and the result depends on
    // the list type, limit, game and account phase alone.
    const auto passes = [&](const Json& row, const char* type, const char* limit, const char* game, bool nextPhase = false) {
        return Rules::passesBasicFilters(row, noChips, {type, limit, game, nextPhase});
    };
    EXPECT_TRUE(passes(table(), "holdem", "No Limit", ""));
    EXPECT_FALSE(passes(table(), "holdem", "Pot Limit", ""));
    // Seven-day tables and pools stay out of the hold'em list even when limit and game fit. Pools
    // belong to the rush list, which in turn refuses plain tables.
    EXPECT_FALSE(passes(table(R"({"ratholingExpiryTime": 604800})"), "holdem", "No Limit", ""));
    EXPECT_FALSE(passes(pool(), "holdem", "No Limit", ""));
    EXPECT_TRUE(passes(pool(), "rush", "", ""));
    EXPECT_FALSE(passes(table(), "rush", "", ""));
    // The omaha list compares the whole game type, so "Omaha H/L" does not appear under "Omaha".
    // Seven-day and all-in-or-fold tables are left out of it as well.
    const Json omaha = table(R"({"gameType": "Omaha H/L", "betLimitType": "Pot Limit"})");
    EXPECT_TRUE(passes(omaha, "omaha", "", "Omaha H/L"));
    EXPECT_FALSE(passes(omaha, "omaha", "", "Omaha"));
    EXPECT_FALSE(passes(table(R"({"gameType": "Omaha", "ratholingExpiryTime": 604800})"), "omaha", "", "Omaha"));
    EXPECT_FALSE(passes(table(R"({"gameType": "Omaha", "betLimitType": "All-in or Fold Limit"})"), "omaha", "", "Omaha"));
    // All-in-or-fold tables join the no-limit hold'em list for next-phase accounts only.
    const Json allInOrFold = table(R"({"betLimitType": "All-in or Fold Limit"})");
    EXPECT_FALSE(passes(allInOrFold, "holdem", "No Limit", ""));
    EXPECT_TRUE(passes(allInOrFold, "holdem", "No Limit", "", true));
    // The next-phase exception holds for the no-limit list only; the pot-limit list refuses the
    // table even with the flag set.
    EXPECT_FALSE(passes(allInOrFold, "holdem", "Pot Limit", "", true));
    // A stakes test without blinds cannot be judged: the row stays.
    Json filter = Json::object();
    CashFilterDocuments::addBasicDefaults(filter);
    Json noBlinds = table();
    // Without a small blind there is no amount to compare with the chips. Such a row is kept, so
    // incomplete data cannot make a table vanish from the list.
    noBlinds.remove("smallBlind");
    EXPECT_TRUE(Rules::passesBasicFilters(noBlinds, filter, {"holdem", "No Limit", "", false}));
    // Nor can a list-type test without a game type: the row stays in both lists.
    Json noGameType = table();
    noGameType.remove("gameType");
    EXPECT_TRUE(passes(noGameType, "holdem", "No Limit", ""));
    EXPECT_TRUE(passes(noGameType, "omaha", "", "Omaha"));
    // The full path must keep the row too, which also means that a sort key can be built for it
    // without a game type.
    EXPECT_EQ(Rules::sortedForDisplay({noGameType}, filter, {"holdem", "No Limit", "", false}).size(), 1u);
}

TEST_F(CashGameRulesTest, TheDisplayOrderKeepsTheListsRowsByDescendingKeyAndTheLaterRowOfAKey)
{
    const Json first = table(R"({"gameNumber": 501})");
    const Json later = table(R"({"gameNumber": 501, "title": {"text": "Renamed"}})");
    // Seats and sitters written as text key as their numbers do.
    const Json textual = table(R"({"gameNumber": 502, "seats": "6", "sitters": "3"})");
    // The Omaha table and the pool belong to other lists and drop out. Of the four rows left,
    // first and later have the same game and table number and so the same key, which leaves three
    // entries.
    const std::vector<Json> rows = {first, table(R"({"gameType": "Omaha"})"), textual, later, pool(),
        table(R"({"gameNumber": 400, "smallBlind": 5000})")};
    const std::vector<Rules::ListEntry> sorted = Rules::sortedForDisplay(rows, Json::object(), {"holdem", "No Limit", "", false});
    std::vector<std::string> keys;
    for (const Rules::ListEntry& entry : sorted) {
        keys.push_back(entry.key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"1-1-00000000000000005000-0-4-3-000000000400-004",
                        "1-1-00000000000000000100-0-4-3-000000000502-004", "1-1-00000000000000000100-0-4-3-000000000501-004"}));
    // The entry holds the row itself and not a copy. Of the two rows with the same key, the one
    // that came later in the input wins.
    EXPECT_TRUE(sorted[2].row.sameNode(later));
    EXPECT_EQ(sorted[0].key, Rules::getOrderKeyForCash(rows[5]));
    // The rebuild writes nothing into the rows; a bound row gets its display fields.
    EXPECT_FALSE(later.has("displayTitle"));
    EXPECT_FALSE(later.has("displayMinStakes"));
    // Writes through to the shared contents although the variable is const, so the display fields
    // can be read back from the same row.
    Rules::enrichForDisplay(later, {});
    EXPECT_EQ(later["displayTitle"].asString(), "Renamed");
    EXPECT_EQ(later["displayMinStakes"].asString(), "$1");

    // A chip that is no boolean cannot be judged: every row of the list stays, but for play money.
    Json filter = Json::object();
    CashFilterDocuments::addBasicDefaults(filter);
    // The text "sometimes" stands where a boolean belongs. The play money row is still refused, so
    // one of the two rows remains.
    filter["stakesTypeV2"]["holdem"].set("high", "sometimes");
    const std::vector<Json> chipRows = {table(), table(R"({"gameNumber": 9, "buyInToPayout": "PlayToPlay"})")};
    EXPECT_EQ(Rules::sortedForDisplay(chipRows, filter, {"holdem", "No Limit", "", false}).size(), 1u);
}

TEST_F(CashGameRulesTest, DerivedFieldsShowStakesPotRankTitleAndRegistration)
{
    Rules::Registered registered;
    // The plain table is on the waiting list, game 777 is a seated game and pool 900 is a joined
    // pool. The rows below are matched against these three lists to get their rank and their
    // registered mark.
    registered.waitCashGames = Json::parse(R"([{"gameNumber": 501, "tableNumber": 4, "waitingRank": 2}])");
    registered.cashGames = Json::parse(R"([{"gameNumber": 777, "tableNumber": 1}])");
    registered.fleetorGames = Json::parse(R"([{"gameNumber": 900, "entryIndexes": [1]}])");

    const Json real = enriched(table(), registered);
    EXPECT_EQ(real["displayMinStakes"].asString(), "$1");
    EXPECT_EQ(real["displayMaxStakes"].asString(), "$2");
    EXPECT_EQ(real["pureMaxStakes"].asString(), "200");
    // A pot of 4567 cents is cut to whole dollars, not rounded, or it would read "$46". Play money
    // keeps its decimals and has no sign, so 999 reads "9.99".
    EXPECT_EQ(real["displayAveragePot"].asString(), "$45");
    EXPECT_EQ(real["displayWaitingRank"].asString(), "2nd");
    EXPECT_FALSE(real["isRegisteredGame"].asBool());
    EXPECT_FALSE(real["isFleetor"].asBool());
    EXPECT_EQ(real["displayTitle"].asString(), "Harbour");

    const Json play = enriched(table(R"({"buyInToPayout": "PlayToPlay", "smallBlind": 25, "averagePot": 999, "tableNumber": 1,
        "gameNumber": 777, "bombPotMultiplier": 2})"), registered);
    EXPECT_EQ(play["displayMinStakes"].asString(), "0.25");
    EXPECT_EQ(play["displayAveragePot"].asString(), "9.99");
    // A table the player is not waiting for has the rank text "0", while a pool, further down, has
    // "N/A".
    EXPECT_EQ(play["displayWaitingRank"].asString(), "0");
    EXPECT_TRUE(play["isRegisteredGame"].asBool());
    EXPECT_TRUE(play["isBombPot"].asBool());

    // Fixed limit shows its stakes with "$" even for play money.
    const Json fixed = enriched(table(R"({"betLimitType": "Fixed Limit", "minStakes": 200, "maxStakes": 400,
        "buyInToPayout": "PlayToPlay"})"), registered);
    EXPECT_EQ(fixed["displayMinStakes"].asString(), "$2");
    EXPECT_EQ(fixed["displayMaxStakes"].asString(), "$4");
    EXPECT_EQ(fixed["pureMaxStakes"].asString(), "400");

    // A buy-in of 20 to 50 big blinds marks the title short; a pool is named by its format.
    EXPECT_EQ(enriched(table(R"({"buyInMethods": {"min": 4000, "max": 10000}})"))["displayTitle"].asString(), "Harbour (Short)");
    // Pool 900 counts as registered through its entry in fleetorGames, which carries a game number
    // but no table number.
    const Json zone = enriched(pool(R"({"buyInMethods": {"min": 4000, "max": 8000}})"), registered);
    EXPECT_EQ(zone["displayWaitingRank"].asString(), "N/A");
    EXPECT_TRUE(zone["isRegisteredGame"].asBool());
    // A range of 1 to 100 big blinds fits no narrower format, so the pool gets its plain name
    // without a suffix.
    EXPECT_EQ(enriched(pool(R"({"buyInMethods": {"min": 100, "max": 10000}})"))["displayTitle"].asString(), "Fleetor Poker");
}

TEST_F(CashGameRulesTest, TheDefaultDetailFilterShowsEveryTable)
{
    const Json filter = defaults();
    // The rows cover short and deep buy-ins, special formats, combined formats, unusual seat
    // counts, empty and full tables and an ante. Some narrower setting would drop each kind, but
    // the defaults must drop none.
    const char* rows[] = {
        "{}",
        R"({"buyInMethods": {"min": 1000, "max": 6000}})",
        R"({"buyInMethods": {"min": 20000, "max": 50000}})",
        R"({"betLimitType": "All-in or Fold Limit", "bombPotMultiplier": 2})",
        R"({"capAmount": 3000, "ratholingExpiryTime": 604800})",
        R"({"seats": 3})",
        R"({"seats": 5})",
        R"({"seats": 7})",
        R"({"sitters": 0})",
        R"({"sitters": 6, "ante": 10})",
    };
    for (const char* extra : rows) {
        EXPECT_TRUE(Rules::detailFilterAll(enriched(table(extra)), filter)) << extra;
    }
    // A null filter means no filtering, so even the 3-seat table passes.
    EXPECT_TRUE(Rules::detailFilterAll(enriched(table(R"({"seats": 3})")), Json()));
}

TEST_F(CashGameRulesTest, ANarrowedFormatChoiceKeepsOnlyTheNamedFormats)
{
    struct Case {
        const char* row;
        // The one format switched off while the others stay on. If the row then fails, that format
        // is the one that governs it.
        const char* off;
        bool passes;
    };
    // Pairs of cases pin down the format of a row: the plain table survives without Short and
    // fails without Standard. At a big blind of 200, a buy-in of 4000 to 8000 is 20 to 40 blinds
    // and counts as short. Combined formats have results of their own: an all-in-or-fold bomb pot
    // is dropped when Cap is off, and a seven-day table with a cap is dropped when Standard is
    // off.
    const Case cases[] = {
        {"{}", "Short", true},
        {"{}", "Standard", false},
        {R"({"buyInMethods": {"min": 4000, "max": 8000}})", "Standard", true},
        {R"({"buyInMethods": {"min": 4000, "max": 8000}})", "Short", false},
        {R"({"buyInMethods": {"min": 20000, "max": 50000}})", "Cap", false},
        {R"({"betLimitType": "All-in or Fold Limit"})", "Standard", true},
        {R"({"betLimitType": "All-in or Fold Limit"})", "AllinorFold", false},
        {R"({"betLimitType": "All-in or Fold Limit", "bombPotMultiplier": 2})", "Cap", false},
        {R"({"bombPotMultiplier": 2})", "Standard", true},
        {R"({"bombPotMultiplier": 2})", "BombPot", false},
        {R"({"ratholingExpiryTime": 604800})", "Standard", true},
        {R"({"ratholingExpiryTime": 604800})", "7DaysNoRathole", false},
        {R"({"capAmount": 3000})", "Standard", true},
        {R"({"capAmount": 3000})", "Cap", false},
        {R"({"capAmount": 3000, "ratholingExpiryTime": 604800})", "Standard", false},
        // A fixed-limit table is standard unless it is a bomb pot or seven-day table.
        {R"({"betLimitType": "Fixed Limit", "minStakes": 100, "maxStakes": 200, "buyInMethods": {"min": 100, "max": 100000}})",
            "Short", true},
    };
    for (const Case& c : cases) {
        Json filter = defaults();
        filter["format"].set(c.off, false);
        EXPECT_EQ(Rules::detailFilterFormat(enriched(table(c.row)), filter), c.passes) << c.row << " without " << c.off;
    }
}

TEST_F(CashGameRulesTest, TheOtherDetailTestsNarrowByTitleStakesOccupancySeatsAndAnte)
{
    Json filter = defaults();
    // The title test ignores case and accepts a part of the name: "HARB" finds "Harbour".
    filter.set("title", "HARB");
    EXPECT_TRUE(Rules::detailFilterAll(enriched(table()), filter));
    filter.set("title", "river");
    EXPECT_FALSE(Rules::detailFilterAll(enriched(table()), filter));

    filter = defaults();
    filter["stakes"].set("Min", true);
    // The bounds are compared with the big blind and include their own value: the 100/200 table
    // passes a minimum of 200. Against the small blind of 100 it would fail here, and it would
    // pass the maximum of 100 further down.
    filter["stakes"].set("MinValue", 200);
    EXPECT_TRUE(Rules::detailFilterStakes(enriched(table()), filter));
    filter["stakes"].set("MinValue", 400);
    EXPECT_FALSE(Rules::detailFilterStakes(enriched(table()), filter));
    // The minimum still holds 400 and would reject the table by itself, so it is switched off to
    // let the maximum alone decide.
    filter["stakes"].set("Min", false);
    filter["stakes"].set("Max", true);
    filter["stakes"].set("MaxValue", 100);
    EXPECT_FALSE(Rules::detailFilterStakes(enriched(table()), filter));

    filter = defaults();
    filter["hideTables"].set("FullTable", true);
    EXPECT_FALSE(Rules::detailHideTables(enriched(table(R"({"sitters": 6})")), filter));
    EXPECT_TRUE(Rules::detailHideTables(enriched(table()), filter));
    // A pool is full when its players reach its seats, here 9 of 9.
    EXPECT_FALSE(Rules::detailHideTables(enriched(pool(R"({"players": 9})")), filter));
    filter["hideTables"].set("EmptyTable", true);
    EXPECT_FALSE(Rules::detailHideTables(enriched(table(R"({"sitters": 0})")), filter));

    filter = defaults();
    filter["playersPerTable"].set("9Max", false);
    EXPECT_TRUE(Rules::detailFilterPlayersPerTable(enriched(table()), filter));
    EXPECT_FALSE(Rules::detailFilterPlayersPerTable(enriched(table(R"({"seats": 9})")), filter));
    // A 3-seat table passes under the defaults but is dropped as soon as 9Max is cleared, although
    // the cleared choice is not its own.
    EXPECT_FALSE(Rules::detailFilterPlayersPerTable(enriched(table(R"({"seats": 3})")), filter));

    // What each ante choice does to a table with an ante and to one without: "show" keeps both,
    // while "hide" and "only" keep opposite halves.
    struct AnteCase {
        const char* choice;
        bool withAnte;
        bool withoutAnte;
    };
    for (const AnteCase& c : {AnteCase{"show", true, true}, AnteCase{"hide", false, true}, AnteCase{"only", true, false}}) {
        filter = defaults();
        for (const char* each : {"show", "hide", "only"}) {
            // Sets the choice of the case and clears the other two, so the filter never holds two
            // ante choices at once.
            filter["ante"].set(each, std::string(each) == c.choice);
        }
        EXPECT_EQ(Rules::detailFilterAnte(enriched(table(R"({"ante": 20})")), filter), c.withAnte) << c.choice;
        EXPECT_EQ(Rules::detailFilterAnte(enriched(table()), filter), c.withoutAnte) << c.choice;
    }
}

} // namespace
