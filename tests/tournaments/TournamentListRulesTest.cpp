// The tournament list's rules on game elements: the tabs, the lobby categories, the state, stakes
// and play-now chips, the display fields, the order keys and the detail filter.
#include "core/Global.h"
#include "core/FormatError.h"
#include "lobby/TournamentFilterDocument.h"
#include "tests/support/ClientFixture.h"
#include "tournaments/lists/TournamentBasicFilter.h"
#include "tournaments/lists/TournamentListRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Json;
using Rules = TournamentListRules;

// The wall clock of the fixture's engine: 2026-01-01T00:00:00Z.
constexpr const char* kNow = "2026-01-01T00:00:00Z";

// Replaces whole top-level members and does not merge into them: passing {"buyInMethods":
// {"buyIn": 1100}} also drops the fee and the methods. It can add or overwrite a member but not
// remove one.
Json with(Json element, const std::string& extra)
{
    const Json added = Json::parse(extra);
    for (const auto& [key, value] : added.members()) {
        element.set(key, value);
    }
    return element;
}

// A registering scheduled tournament of $10 + $1 that starts on 2026-12-25 at 20:00.
Json scheduled(const std::string& extra = "{}")
{
    // Amounts are in cents. The expected keys and texts below are computed from these values, so
    // changing one here moves many of them.
    return with(Json::parse(R"({"gameNumber": 123456, "playType": "Scheduled", "title": {"text": "Harbour Classic"},
        "displayGroup": [], "state": "Announced", "registrationState": "Registering", "startTime": "2026-12-25T20:00:00Z",
        "registeredPlayers": 40, "minRegistrationPlayers": 2, "maxRegistrationPlayers": 500, "players": 40, "seats": 9,
        "buyInMethods": {"buyIn": 1000, "buyInFee": 100, "methods": ["Cash"]}, "buyInToPayout": "RealToReal",
        "betLimitType": "No Limit", "gameType": "Holdem", "betSpeedType": "Normal", "smallBlind": 50, "bigBlind": 100,
        "isGuaranteed": false, "level": 1})"),
        extra);
}

// A six-seat sit-and-go of $5 with 3 registered.
Json sitAndGo(const std::string& extra = "{}")
{
    // The table has 9 seats although registration ends at 6; cases about a six-seat table pass
    // "seats": 6 themselves.
    return with(Json::parse(R"({"gameNumber": 987654, "playType": "SitGo", "title": {"text": "Kestrel 6-Max"},
        "displayGroup": [], "state": "Announced", "registrationState": "Registering", "registeredPlayers": 3,
        "minRegistrationPlayers": 6, "maxRegistrationPlayers": 6, "players": 3, "seats": 9,
        "buyInMethods": {"buyIn": 500, "buyInFee": 50, "methods": ["Cash"]}, "buyInToPayout": "RealToReal",
        "betLimitType": "No Limit", "gameType": "Holdem", "betSpeedType": "Turbo", "isGuaranteed": false, "level": 1})"),
        extra);
}

// Holds a context of the scheduled tab with the default chips, which tests alter in place. The
// rules are static functions that get everything they need from the element and this context.
class TournamentListRulesTest : public testsupport::ClientFixture {
protected:
    // The expected texts are English, so the language is loaded before any display field is made.
    // The balance of $10,000 keeps cost out of play until a test lowers it.
    TournamentListRulesTest()
    {
        state = root->addComponent<Global>();
        state->getLangInfo("eng");
        const Json defaults = TournamentBasicFilter::defaults();
        rules.stakes = defaults["stakesTypeV2"]["scheduled"];
        rules.states = defaults["stateType"]["scheduled"];
        rules.cashAmount = 1000000;
    }

    // The context of the sit-and-go tab.
    Rules::Context sitAndGoTab() const
    {
        // A copy: changes made to rules before the call carry over, later ones do not.
        Rules::Context tab = rules;
        tab.tournamentType = "sitgo";
        return tab;
    }

    // The element as the list keeps it: prepared with its display fields.
    Json prepared(Json element, const Rules::Context& context) const
    {
        // updateFilteredItem() writes the display fields into its argument; taking the element by
        // value leaves the caller's own untouched.
        Rules::updateFilteredItem(element, context);
        return element;
    }

    Global* state = nullptr;
    Rules::Context rules;
};

TEST_F(TournamentListRulesTest, TheWorkedOrderKeys)
{
    // Keys are compared as text in descending order, so an earlier time must give a larger number.
    // The start, 1798228800000 ms, is taken from 9999999999999, which leaves 8201771199999.
    EXPECT_EQ(Rules::getOrderKeyForScheduled(prepared(scheduled(), rules), rules),
        "09-05-0-8201771199999-1000-0000000001-000000123456");
    // One hour of late registration left.
    const Json late = scheduled(R"({"state": "Running", "startedTime": "2025-12-31T23:30:00Z",
        "levelStartedTime": "2025-12-31T23:30:00Z", "lateRegisterableDuration": 5400})");
    // In late registration the field holds the time left and not a date: 3600000 ms taken from
    // 9999999999999 gives 9999996399999. The group 06 puts the game above the registering ones in
    // 05.
    EXPECT_EQ(Rules::getOrderKeyForScheduled(prepared(late, rules), rules),
        "09-06-0-9999996399999-1000-0000000001-000000123456");
    const Rules::Context tab = sitAndGoTab();
    // The three registered players and the buy-in of 500 are padded to ten digits and the game
    // number to twelve, so that comparing text gives the order of the numbers.
    EXPECT_EQ(Rules::getOrderKeyForSnG(prepared(sitAndGo(), tab), tab), "6-0-100000-0000000003-0000000500-000000987654");
}

TEST_F(TournamentListRulesTest, OrderKeysOfTheOtherGroupsAndFields)
{
    struct Case {
        const char* name;
        Json element;
        bool isSitGo;
        const char* key;
    };
    // The complements put the cheaper satellite first: 9999999999999 - 1000 gives 9999999998999,
    // and 9999999999 - 500 gives 9999999499. Late registration that ran out at 22:01 counts as 0
    // ms left, not as a negative time, so its field stays at thirteen nines.
    const std::vector<Case> cases = {
        // A time-based tournament in none of the listed states has no sub-rank.
        {"time-based without a state", scheduled(R"({"displayGroup": ["TimeBased"], "state": "Paused", "registrationState": "Closed"})"),
            false, "09-09-8201771199999-1000-0000000001-000000123456"},
        {"time-based registering", scheduled(R"({"displayGroup": ["TimeBased"]})"), false,
            "09-09-5-8201771199999-1000-0000000001-000000123456"},
        // The fast-fold satellite's buy-in complement has thirteen nines, ten in the sit-and-go key.
        {"fast-fold satellite", scheduled(R"({"isFleetorSatellite": true})"), false,
            "09-08-0-100000-9999999998999-0000000040-000000123456"},
        {"fast-fold sit-and-go", sitAndGo(R"({"isFleetorSatellite": true})"), true,
            "7-0-100000-9999999499-0000000003-0000000500-000000987654"},
        // Late registration whose time has run out while the server still registers.
        {"late registration at 0", scheduled(R"({"state": "Running", "levelStartedTime": "2025-12-31T22:00:00Z",
            "lateRegisterableDuration": 60})"), false, "09-06-0-9999999999999-1000-0000000001-000000123456"},
        // Without a time the key counts the players needed and registered.
        {"no time", scheduled(R"({"state": "Finished", "registrationState": "Closed", "startTime": null})"), false,
            "09-02-0-8201771199999-1000-0000000001-000000123456"},
        {"on-demand sit-and-go", sitAndGo(R"({"displayGroup": ["OnDemand"], "seats": 6})"), true,
            "6-1-100000-0000000003-0000000500-3-000000987654"},
        // A sit-and-go in no listed state begins with the sub-rank's hyphen.
        {"sit-and-go in no state", sitAndGo(R"({"state": "Paused", "registrationState": "Closed"})"), true,
            "-0-100000-0000000500-0-000000987654"},
        {"finished sit-and-go", sitAndGo(R"({"state": "Finished", "registrationState": "Closed", "seats": 6})"), true,
            "3-0-100000-0000000500-3-000000987654"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Json element = entry.element;
        // with() cannot remove a member, so a null start time in the table stands for one to take
        // out, and that case is checked against the key given here.
        if (element.has("startTime") && element["startTime"].isNull()) {
            element.remove("startTime");
            // 100000 less the 2 players needed and the 40 registered is 99958, padded to six
            // digits.
            EXPECT_EQ(Rules::getOrderKeyForScheduled(prepared(element, rules), rules),
                "09-02-0-099958-1000-0000000001-000000123456");
            continue;
        }
        const Rules::Context context = entry.isSitGo ? sitAndGoTab() : rules;
        // orderKeyOf() picks the key form from the context's tab, so a sit-and-go has to be
        // prepared and keyed with the same sit-and-go context.
        EXPECT_EQ(Rules::orderKeyOf(prepared(element, context), context), entry.key);
    }
}

TEST_F(TournamentListRulesTest, TheCustomSortListAndTheRegisteredComeFirst)
{
    // The list holds strings while the element's gameOptionNumber is a number, so the match must
    // work across the two types.
    rules.customSortOrder = Json::parse(R"(["17", "40"])");
    // This is the game number of every element scheduled() builds, so the flights below are in the
    // running games too and still must not be marked.
    rules.runningGames = {123456};
    const Json registered = prepared(scheduled(R"({"gameOptionNumber": 40})"), rules);
    EXPECT_TRUE(registered["isRegisteredThisGame"].asBool());
    // Being listed and registered raises the leading fields from 09-05 to 10-10, above the other
    // groups in the descending list.
    EXPECT_EQ(Rules::getOrderKeyForScheduled(registered, rules), "10-10-4-8201771199999-1000-0000000001-000000123456");
    // A day-one flight is never marked registered and reads as announced from then on.
    const Json flight = prepared(scheduled(R"({"displayGroup": ["MultiDay"]})"), rules);
    EXPECT_FALSE(flight["isRegisteredThisGame"].asBool());
    EXPECT_EQ(flight["registrationState"].asString(), "Registering Closed");
    EXPECT_EQ(flight["displayState"].asString(), "Announced");
    // Read as announced, the flight falls to group 04, below the registering 05.
    EXPECT_EQ(Rules::getOrderKeyForScheduled(flight, rules), "09-04-0-8201771199999-1000-0000000001-000000123456");
    // In late registration a flight keeps registering and shows it.
    const Json lateFlight = prepared(scheduled(R"({"displayGroup": ["MultiDay"], "state": "Running"})"), rules);
    EXPECT_EQ(lateFlight["registrationState"].asString(), "Registering");
    EXPECT_EQ(lateFlight["displayState"].asString(), "Late Reg");
    // listingOf() may write into its argument, so it gets a variable of its own, and the check
    // reads what the call left there.
    Json listed = scheduled(R"({"displayGroup": ["MultiDay"], "state": "Running"})");
    Rules::listingOf(listed, rules);
    EXPECT_EQ(listed["registrationState"].asString(), "Registering");
    // The buy-in field is not padded, so 550 sorts above 1100 in the descending list.
    std::vector<std::string> keys = {Rules::getOrderKeyForScheduled(prepared(scheduled(R"({"buyInMethods": {"buyIn": 1100}})"), rules), rules),
        Rules::getOrderKeyForScheduled(prepared(scheduled(R"({"buyInMethods": {"buyIn": 550}})"), rules), rules)};
    // Sorting the reversed range gives the list's descending order. The texts first differ at the
    // buy-in, where "5" is greater than "1".
    std::sort(keys.rbegin(), keys.rend());
    EXPECT_NE(keys[0].find("-550-"), std::string::npos);
}

TEST_F(TournamentListRulesTest, StakesChipsSplitAtTheirBoundaries)
{
    struct Case {
        int64_t buyIn;
        const char* chip;
    };
    // The pairs stand on both sides of each limit: micro up to 450, low from 451 to 1650, medium
    // from 1651 to 9998, high from 9999.
    const std::vector<Case> cases = {{450, "micro"}, {451, "low"}, {1650, "low"}, {1651, "medium"}, {9998, "medium"},
        {9999, "high"}, {0, "micro"}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.buyIn);
        const Json element = scheduled(R"({"buyInMethods": {"buyIn": )" + std::to_string(entry.buyIn) + R"(, "methods": ["Cash"]}})");
        for (const char* chip : {"high", "medium", "low", "micro", "freeroll"}) {
            Rules::Context context = rules;
            // Each chip is tried alone, so an element that passed under a neighbouring chip as
            // well would be caught.
            context.stakes = Json::parse(R"({"high": false, "medium": false, "low": false, "micro": false, "freeroll": false, "playNow": false})");
            context.stakes.set(chip, true);
            // One chip is expected for each buy-in, except 0, which passes as micro and as a free
            // roll.
            EXPECT_EQ(Rules::filterStakesType(element, context), std::string(chip) == entry.chip || (entry.buyIn == 0 && std::string(chip) == "freeroll"))
                << chip;
        }
    }
    // A free roll by its empty methods, and no stakes rule without a buy-in.
    Rules::Context freeroll = rules;
    freeroll.stakes = Json::parse(R"({"freeroll": true, "playNow": false})");
    // Without any payment method the buy-in of 2000 does not matter.
    EXPECT_TRUE(Rules::filterStakesType(scheduled(R"({"buyInMethods": {"buyIn": 2000, "methods": []}})"), freeroll));
    Rules::Context micro = rules;
    micro.stakes = Json::parse(R"({"micro": true, "playNow": false})");
    // A missing buy-in is not read as 0, which would have passed the micro chip.
    EXPECT_FALSE(Rules::filterStakesType(scheduled(R"({"buyInMethods": {"methods": ["Cash"]}})"), micro));
}

TEST_F(TournamentListRulesTest, StateWordsAndTheStateChips)
{
    struct Case {
        const char* name;
        Json element;
        const char* word;
    };
    // "Registering" in registrationState gives different words by state: late registration while
    // running, registering before the start. A flight without upperTournamentNumber counts as day
    // one and reads as announced. With 500 of 500 places taken, a game not yet open for
    // registration already reads as registering.
    const std::vector<Case> cases = {
        {"late registration", scheduled(R"({"state": "Running"})"), "Late Reg"},
        {"day-one flight", scheduled(R"({"displayGroup": ["MultiDay"]})"), "Announced"},
        {"a later flight", scheduled(R"({"displayGroup": ["MultiDay"], "upperTournamentNumber": 9})"), "Registering"},
        {"full before registering", scheduled(R"({"registrationState": "Announced", "registeredPlayers": 500})"), "Registering"},
        {"announced", scheduled(R"({"registrationState": "Announced"})"), "Announced"},
        {"running", scheduled(R"({"state": "Running", "registrationState": "Closed"})"), "Running"},
        {"finished", scheduled(R"({"state": "Finished", "registrationState": "Closed"})"), "Finished"},
        {"cancelled", scheduled(R"({"state": "Cancelled", "registrationState": "Closed"})"), "Cancelled"},
        {"other", scheduled(R"({"state": "Paused", "registrationState": "Closed"})"), ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The word comes from the raw element, so it does not depend on updateFilteredItem()
        // having run.
        EXPECT_EQ(Rules::stateWordOf(entry.element), entry.word);
    }
    // Only the chip that is on shows; cancelled tournaments never show, play-now shows every state.
    rules.states = Json::parse(R"({"Late Reg": false, "Registering": true, "Announced": false, "Running": false, "Finished": false})");
    // The plain element reads "Registering" and passes; the running one reads "Late Reg", whose
    // chip is off.
    EXPECT_TRUE(Rules::filterStateType(scheduled(), rules));
    EXPECT_FALSE(Rules::filterStateType(scheduled(R"({"state": "Running"})"), rules));
    rules.stakes.set("playNow", true);
    // Even a cancelled game passes this test under play-now, so filterPlayNowType() has to do the
    // narrowing there.
    EXPECT_TRUE(Rules::filterStateType(scheduled(R"({"state": "Cancelled", "registrationState": "Closed"})"), rules));
}

TEST_F(TournamentListRulesTest, EachTabTakesItsOwnTournaments)
{
    const Rules::Context tab = sitAndGoTab();
    EXPECT_TRUE(Rules::isBasicFilter(scheduled(), rules));
    EXPECT_FALSE(Rules::isBasicFilter(sitAndGo(), rules));
    // Both groups are needed for a sit-and-go to appear on the scheduled tab: with "OnDemand"
    // alone it is refused there.
    EXPECT_TRUE(Rules::isBasicFilter(sitAndGo(R"({"displayGroup": ["OnDemand", "Steps"]})"), rules));
    EXPECT_FALSE(Rules::isBasicFilter(sitAndGo(R"({"displayGroup": ["OnDemand"]})"), rules));
    // All-in-or-fold games are refused on both tabs, unless the account is a next-phase one.
    EXPECT_FALSE(Rules::isBasicFilter(scheduled(R"({"betLimitType": "All-in or Fold Limit"})"), rules));
    EXPECT_TRUE(Rules::isBasicFilter(sitAndGo(), tab));
    EXPECT_FALSE(Rules::isBasicFilter(sitAndGo(R"({"displayGroup": ["Lottery"]})"), tab));
    EXPECT_FALSE(Rules::isBasicFilter(sitAndGo(R"({"betLimitType": "All-in or Fold Limit"})"), tab));
    EXPECT_TRUE(Rules::isBasicFilter(sitAndGo(R"({"displayGroup": ["Zone"]})"), tab));
    // Next-phase accounts see on-demand sit-and-gos and all-in-or-fold ones.
    Rules::Context nextPhase = rules;
    nextPhase.isNextPhaseAccount = true;
    EXPECT_TRUE(Rules::isBasicFilter(sitAndGo(R"({"displayGroup": ["OnDemand"]})"), nextPhase));
    EXPECT_TRUE(Rules::isBasicFilter(scheduled(R"({"betLimitType": "All-in or Fold Limit"})"), nextPhase));
}

TEST_F(TournamentListRulesTest, TheLobbyCategories)
{
    struct Case {
        TournamentCategory category;
        Json element;
        bool passes;
    };
    // The groups can outweigh the plain fields: "FreeFirstBuy" makes a $10 game a free roll, and
    // "TicketPayout" moves a guaranteed game to the satellites. Adding "MultiDay" takes it out of
    // the satellites again, and "PrivateTab" is kept out of All but accepted by Etc.
    const std::vector<Case> cases = {
        {TournamentCategory::All, scheduled(), true},
        {TournamentCategory::All, scheduled(R"({"displayGroup": ["PrivateTab"]})"), false},
        {TournamentCategory::Private, scheduled(R"({"displayGroup": ["Private"]})"), true},
        {TournamentCategory::Freeroll, scheduled(R"({"buyInMethods": {"buyIn": 0, "methods": ["Cash"]}})"), true},
        {TournamentCategory::Freeroll, scheduled(R"({"displayGroup": ["FreeFirstBuy"]})"), true},
        {TournamentCategory::Freeroll, scheduled(), false},
        {TournamentCategory::Krellis, scheduled(R"({"displayGroup": ["Special"]})"), true},
        {TournamentCategory::Guaranteed, scheduled(R"({"isGuaranteed": true})"), true},
        {TournamentCategory::Guaranteed, scheduled(R"({"isGuaranteed": true, "displayGroup": ["TicketPayout"]})"), false},
        // A live event counts from its first listing, before any mark is written on it.
        {TournamentCategory::Guaranteed, scheduled(R"({"displayGroup": ["LiveEvent"]})"), true},
        {TournamentCategory::Satellite, scheduled(R"({"isGuaranteed": true, "displayGroup": ["TicketPayout"]})"), true},
        {TournamentCategory::Satellite, scheduled(R"({"isGuaranteed": true, "displayGroup": ["TicketPayout", "MultiDay"]})"), false},
        {TournamentCategory::Steps, scheduled(R"({"displayGroup": ["Steps"]})"), true},
        {TournamentCategory::Etc, scheduled(R"({"displayGroup": ["PrivateTab"]})"), true},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // The cases have no names, so a failure is told by its index in the table.
        SCOPED_TRACE(index);
        rules.category = cases[index].category;
        EXPECT_EQ(Rules::filterDisplayType(cases[index].element, rules), cases[index].passes);
    }
}

TEST_F(TournamentListRulesTest, PlayNowTakesWhatCanBeJoinedNowWithTheCashAtHand)
{
    rules.stakes.set("playNow", true);
    // The limit is ten minutes and is inclusive: 00:10:00 passes and one second later does not.
    const Json soon = scheduled(R"({"startTime": "2026-01-01T00:10:00Z"})");
    EXPECT_TRUE(Rules::filterPlayNowType(soon, rules));
    EXPECT_FALSE(Rules::filterPlayNowType(scheduled(R"({"startTime": "2026-01-01T00:10:01Z"})"), rules));
    // A start in the past is no obstacle while late registration is open.
    EXPECT_TRUE(Rules::filterPlayNowType(scheduled(R"({"state": "Running", "startTime": "2025-12-31T23:00:00Z"})"), rules));
    // It starts within five minutes, so the refusal comes from the on-demand group alone.
    EXPECT_FALSE(Rules::filterPlayNowType(scheduled(R"({"startTime": "2026-01-01T00:05:00Z", "displayGroup": ["OnDemand"]})"), rules));
    // The fee counts towards the cost: 1000 + 100 is one cent more than this balance, while a
    // balance of exactly 1100 is enough.
    rules.cashAmount = 1099;
    EXPECT_FALSE(Rules::filterPlayNowType(soon, rules));
    rules.cashAmount = 1100;
    EXPECT_TRUE(Rules::filterPlayNowType(soon, rules));

    // Copied while the balance is 1100, which covers the sit-and-go's 550, so the checks below
    // turn on players and groups.
    Rules::Context tab = sitAndGoTab();
    tab.stakes.set("playNow", true);
    // Half of the six needed, rounded up.
    EXPECT_TRUE(Rules::filterPlayNowType(sitAndGo(), tab));
    // Three of the six players are needed, so two are too few.
    EXPECT_FALSE(Rules::filterPlayNowType(sitAndGo(R"({"registeredPlayers": 2})"), tab));
    // A "Steps" sit-and-go is refused unless it is on-demand as well.
    EXPECT_FALSE(Rules::filterPlayNowType(sitAndGo(R"({"displayGroup": ["Steps"]})"), tab));
    EXPECT_TRUE(Rules::filterPlayNowType(sitAndGo(R"({"displayGroup": ["Steps", "OnDemand"]})"), tab));
    // With play-now off every element passes.
    rules.stakes.set("playNow", false);
    // The same kind of element was refused above while play-now was on.
    EXPECT_TRUE(Rules::filterPlayNowType(scheduled(R"({"displayGroup": ["OnDemand"]})"), rules));
}

TEST_F(TournamentListRulesTest, TheStartTextCountsMinutesWithinTheHour)
{
    struct Case {
        const char* start;
        const char* text;
    };
    // Part of a minute counts as a whole one: 59 s gives 1 and 10 min 20 s gives 11. At exactly 60
    // minutes the countdown still shows; at 61 the date takes its place.
    const std::vector<Case> cases = {
        {"2026-01-01T00:00:59Z", "Starts in 1 min"},
        {"2026-01-01T01:00:00Z", "Starts in 60 min"},
        {"2026-01-01T01:01:00Z", "Thu 01 Jan, 01:01"},
        {"2026-01-01T00:10:20Z", "Starts in 11 min"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.start);
        const Json element = prepared(scheduled(std::string(R"({"startTime": ")") + entry.start + "\"}"), rules);
        EXPECT_EQ(element["displayStartTime"].asString(), entry.text);
    }
}

TEST_F(TournamentListRulesTest, TheDisplayFieldsOfTheRows)
{
    // The two marks are independent: bountyEnable sets isBounty, and the group sets isPko.
    const Json element = prepared(scheduled(R"({"bountyEnable": true, "displayGroup": ["ProgressiveKnockout"],
        "prizePool": {"type": "Cash", "value": 1234500}})"), rules);
    // 1000 + 100 cents, written without decimals because the sum is a whole number of dollars.
    EXPECT_EQ(element["displayBuyIn"].asString(), "$11");
    // Before the start only the registered count shows; once running it becomes the players left
    // out of those registered, as in "1,234 / 2,500" below.
    EXPECT_EQ(element["displayEnrolled"].asString(), "40");
    EXPECT_EQ(element["displayState"].asString(), "Registering");
    EXPECT_EQ(element["displayMlState"].asString(), "Registering");
    EXPECT_TRUE(element["isBounty"].asBool());
    EXPECT_TRUE(element["isPko"].asBool());
    // The level becomes empty text until the game runs, although the element came with level 1.
    // Code that reads this field must therefore expect either text or a number.
    EXPECT_EQ(element["level"].asString(), "");
    EXPECT_EQ(element["pureMaxStakes"].asInt(), 100);
    EXPECT_EQ(element["displayPrizePool"].asString(), "$12,345");
    EXPECT_EQ(element["tournamentType"].asString(), "scheduled");

    const Json running = prepared(scheduled(R"({"state": "Running", "registrationState": "Closed", "players": 1234,
        "registeredPlayers": 2500, "runningState": "Suspended", "level": 7})"), rules);
    EXPECT_EQ(running["displayEnrolled"].asString(), "1,234 / 2,500");
    // The running state takes the place of the plain state word, and the current level follows it.
    EXPECT_EQ(running["displayMlState"].asString(), "Suspended: Lvl 7");
    EXPECT_EQ(running["level"].asInt(), 7);

    // A zone satellite shows its entries as the start and no state.
    const Rules::Context tab = sitAndGoTab();
    // The 41 in the start text is the registered count, whereas an ordinary sit-and-go shows the 6
    // it needs in the same field.
    const Json zone = prepared(sitAndGo(R"({"displayGroup": ["Zone"], "registeredPlayers": 41})"), tab);
    EXPECT_EQ(zone["displayStartTime"].asString(), "41 Players");
    EXPECT_EQ(zone["displayState"].asString(), "");
    EXPECT_EQ(zone["displayMlState"].asString(), "");
    EXPECT_EQ(zone["level"].asString(), "");
    // A sit-and-go without a time counts the players it needs; a single table shows its places.
    const Json waiting = prepared(sitAndGo(), tab);
    EXPECT_EQ(waiting["displayStartTime"].asString(), "6 Players");
    // Six needed less three registered; the on-demand text below uses the same difference.
    EXPECT_EQ(waiting["displayWaitingPlayers"].asInt(), 3);
    EXPECT_EQ(waiting["displayEnrolled"].asString(), "3 / 6");
    const Json ondemand = prepared(sitAndGo(R"({"displayGroup": ["OnDemand"]})"), tab);
    EXPECT_EQ(ondemand["displayMlStateForOndemand"].asString(), "3 more to start");
}

TEST_F(TournamentListRulesTest, AnElementWithoutAMandatoryFieldRaises)
{
    Json element = scheduled();
    // A missing mandatory field is reported by an exception and not by "does not pass". The list
    // depends on this to leave out the one element and keep the rest.
    element.remove("state");
    EXPECT_THROW(Rules::passesBasicFilters(element, rules), FormatError);
    // A satellite is used because its key contains the registered count, 0000000040 in the table
    // above. The element goes to the key function unprepared, so the exception comes from there.
    Json noPlayers = scheduled(R"({"isFleetorSatellite": true})");
    noPlayers.remove("registeredPlayers");
    EXPECT_THROW(Rules::getOrderKeyForScheduled(noPlayers, rules), FormatError);
}

TEST_F(TournamentListRulesTest, TheDetailFilter)
{
    Json detail = TournamentFilterDocument::defaults(TournamentFilterDocument::Tab::Scheduled);
    EXPECT_TRUE(Rules::detailFilterAll(scheduled(), detail, rules));
    // A null document means that no detail filter is set, and everything passes.
    EXPECT_TRUE(Rules::detailFilterAll(scheduled(), Json(), rules));
    // The title matches on a part of the name and without regard to case: "CLASSIC" is found in
    // "Harbour Classic".
    detail.set("title", "CLASSIC");
    EXPECT_TRUE(Rules::detailFilterAll(scheduled(), detail, rules));
    // The title still matches, so the refusal shows that all the tests must pass together. 999
    // does not occur in 123456.
    detail.set("tournamentId", "999");
    EXPECT_FALSE(Rules::detailFilterAll(scheduled(), detail, rules));
    // Starts again from the defaults, since the title and number set above would otherwise stay in
    // the document.
    detail = TournamentFilterDocument::defaults(TournamentFilterDocument::Tab::Scheduled);
    detail["gameType"].set("Holdem", false);
    EXPECT_FALSE(Rules::detailFilterGameType(scheduled(), detail));
    // "5Card Omaha" has a choice that is still on, while "Razz" is refused with this same
    // document.
    EXPECT_TRUE(Rules::detailFilterGameType(scheduled(R"({"gameType": "5Card Omaha"})"), detail));
    EXPECT_FALSE(Rules::detailFilterGameType(scheduled(R"({"gameType": "Razz"})"), detail));
    EXPECT_TRUE(Rules::detailFilterSpeed(scheduled(R"({"betSpeedType": "Super Turbo"})"), detail));
    // With all four seat counts on, heads-up and three-handed tables show too.
    EXPECT_TRUE(Rules::detailFilterPlayersPerTable(scheduled(R"({"seats": 2})"), detail));
    // One seat count switched off is enough to lose the two-seat tables, which have no switch of
    // their own here.
    detail["playersPerTable"].set("4Max", false);
    EXPECT_FALSE(Rules::detailFilterPlayersPerTable(scheduled(R"({"seats": 2})"), detail));
    // Buy-in bounds in dollars; a maximum of 1000 dollars means no upper bound.
    detail.set("buyin", Json::parse(R"({"Min": true, "MinValue": "11", "Max": true, "MaxValue": "1000"})"));
    // The cost is $9,001, far over the entered maximum.
    EXPECT_TRUE(Rules::detailFilterBuyIn(scheduled(R"({"buyInMethods": {"buyIn": 900000, "buyInFee": 100}})"), detail));
    // The bounds apply to the buy-in plus the fee: 999 + 100 is one cent below the minimum of $11.
    EXPECT_FALSE(Rules::detailFilterBuyIn(scheduled(R"({"buyInMethods": {"buyIn": 999, "buyInFee": 100}})"), detail));
    // Below 1000 the maximum is a real limit: 2000 + 1 cents is just over $20.
    detail["buyin"].set("MaxValue", "20");
    EXPECT_FALSE(Rules::detailFilterBuyIn(scheduled(R"({"buyInMethods": {"buyIn": 2000, "buyInFee": 1}})"), detail));
    // With bounds on, an element without a buy-in does not pass; it is not taken as costing 0.
    EXPECT_FALSE(Rules::detailFilterBuyIn(scheduled(R"({"buyInMethods": {"methods": []}})"), detail));
    // Formats: a progressive knockout is not a plain bounty; freeze-outs have no re-entry.
    detail = TournamentFilterDocument::defaults(TournamentFilterDocument::Tab::Scheduled);
    detail["gameFormat"].set("PKO", false);
    // The plain bounty choice is still on, so bountyEnable must not let a progressive knockout in
    // through it.
    EXPECT_FALSE(Rules::detailFilterFormat(scheduled(R"({"bountyEnable": true, "displayGroup": ["ProgressiveKnockout"]})"), detail));
    EXPECT_TRUE(Rules::detailFilterFormat(scheduled(R"({"bountyEnable": true})"), detail));
    // With re-entry and re-buy both off, a game that allows re-entry has no entry format left to
    // pass under.
    detail["entryFormat"].set("ReEntry", false);
    detail["entryFormat"].set("ReBuy", false);
    EXPECT_FALSE(Rules::detailFilterFormat(scheduled(R"({"reEntryEnable": true})"), detail));

    // The sit-and-go types; a scheduled document on the sit-and-go tab has no type test.
    const Rules::Context tab = sitAndGoTab();
    Json types = TournamentFilterDocument::defaults(TournamentFilterDocument::Tab::SitAndGo);
    EXPECT_TRUE(Rules::detailFilterAll(sitAndGo(), types, tab));
    // The default sit-and-go document has "Private" off, so a private game needs the switch below.
    EXPECT_FALSE(Rules::detailFilterAll(sitAndGo(R"({"displayGroup": ["Private"]})"), types, tab));
    types["type"].set("Private", true);
    EXPECT_TRUE(Rules::detailFilterAll(sitAndGo(R"({"displayGroup": ["Private"]})"), types, tab));
    // The detail document still has PKO, re-entry and re-buy off from above; none of them applies
    // to this plain sit-and-go.
    EXPECT_TRUE(Rules::detailFilterAll(sitAndGo(R"({"displayGroup": ["Private"]})"), detail, tab));
}

} // namespace
