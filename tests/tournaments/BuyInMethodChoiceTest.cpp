// How an entry is paid: the one-entry choice of the page and the list with its tickets, tournament
// dollars, cash, split payments, free entries and staking re-entries; the jackpot view's several
// entries; and what stops a registration that nothing pays for.
#include "tournaments/page/BuyInMethodChoice.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;
using Choice = BuyInMethodChoice;

// Builds a real-money tournament element with an empty display group. The extra members are merged
// at the top level, after the defaults and the buy-in are in place, so they can replace any of
// these, and a nested member such as the fee can be changed only by passing a whole new
// buyInMethods.
Json element(int64_t price, const char* methods, const char* extra = "{}")
{
    Json made = Json::parse(R"({"gameNumber": 50, "buyInToPayout": "RealToReal", "displayGroup": []})");
    Json buyIn = Json::object();
    // The price is split into two parts that add up to it: 1000 becomes 900 plus a fee of 100, and
    // 0 becomes -100 plus 100. The zero price cases rely on the sum, not on either part.
    buyIn.set("buyIn", price - 100);
    buyIn.set("buyInFee", 100);
    buyIn.set("methods", Json::parse(methods));
    made.set("buyInMethods", buyIn);
    const Json added = Json::parse(extra);
    for (const auto& [key, value] : added.members()) {
        made.set(key, value);
    }
    return made;
}

// Leaves the screen, tickets and re-entry members at their defaults; a test that needs them sets
// them afterwards. Play money is fixed at 700000, far above the prices used here, so it does not
// limit a play-money entry.
Choice::Input input(const Json& game, int64_t cash, int64_t dollars)
{
    Choice::Input made;
    made.element = game;
    made.cashAmount = cash;
    made.tournamentDollars = dollars;
    made.playMoney = 700000;
    return made;
}

TEST(BuyInMethodChoiceTest, OneEntryIsPaidByTheFirstMethodThatAffordsIt)
{
    struct Case {
        const char* name;
        Json game;
        int64_t cash;
        int64_t dollars;
        int32_t cashEntries;
        int32_t dollarEntries;
        const char* combined;
    };
    const char* both = R"(["Cash", "Tournament Dollars"])";
    // All amounts are in hundredths. With 600 cash and 500 dollars neither pays 1000 alone, but
    // the sum does: the 500 dollars go in whole and cash adds the other 500. With 5000 cash and
    // 300 dollars the held dollars are still used up first, leaving 700 for cash. Such a mixed
    // entry counts as a cash entry, and its split is in the combined amount.
    const Case cases[] = {
        {"cash only", element(1000, both), 2500, 0, 1, 0, "null"},
        {"the sum of both pays", element(1000, both), 600, 500, 1, 0, R"({"cashAmount":500,"tdAmount":500})"},
        {"cash with the dollars held", element(1000, both), 5000, 300, 1, 0, R"({"cashAmount":700,"tdAmount":300})"},
        {"dollars first", element(1000, both), 5000, 1000, 0, 1, "null"},
        {"free buy takes dollars", element(1000, R"(["Cash"])", R"({"displayGroup": ["FreeBuy"]})"), 0, 1000, 0, 1, "null"},
        {"no free buy, no dollars", element(1000, R"(["Cash"])"), 0, 1000, 0, 0, "null"},
        {"no free buy, cash", element(1000, R"(["Cash"])"), 1000, 1000, 1, 0, "null"},
        {"free tournament", element(0, "[]"), 0, 0, 1, 0, "null"},
        {"free first entry at any balance", element(1000, both, R"({"displayGroup": ["FreeFirstBuy"]})"), 0, 0, 1, 0, "null"},
        {"zero price pays nothing", element(0, both), 5000, 5000, 0, 0, "null"},
        {"play money", element(1000, both, R"({"buyInToPayout": "PlayToPlay"})"), 0, 5000, 1, 0, "null"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const Choice::Result result = Choice::choose(input(entry.game, entry.cash, entry.dollars));
        EXPECT_EQ(result.cashEntryJoinCnt, entry.cashEntries);
        EXPECT_EQ(result.tdEntryJoinCnt, entry.dollarEntries);
        EXPECT_EQ(result.entryJoinCnt, entry.cashEntries + entry.dollarEntries);
        // Compared as text, so the member order matters too; "null" stands for an entry that is
        // not split.
        EXPECT_EQ(result.combinedJoinAmount.dump(), entry.combined);
        EXPECT_EQ(result.sttEntrySerialNumber, -1);
    }
}

TEST(BuyInMethodChoiceTest, ATicketWinsOverMoneyInRealMoneyTournamentsOnly)
{
    // Keyed by the serial as a string. The input holds a pointer to this map, so the map must
    // outlive the choices made with it.
    Choice::TicketDetails details;
    details["11"] = Json::parse(R"({"serial": 11, "state": "Active", "constraint": "Generic"})");
    details["12"] = Json::parse(R"({"serial": 12, "state": "Active", "constraint": "Bounded", "boundedSatellite": 3})");
    Choice::Input real = input(element(1000, R"(["Cash", "Generic Ticket"])"), 5000, 0);
    // The generic ticket comes first in the list, so choosing 12 cannot be the result of taking
    // the first usable ticket.
    real.usableTickets = Json::parse(R"(["11", "12"])");
    real.ticketDetails = &details;
    const Choice::Result bounded = Choice::choose(real);
    EXPECT_EQ(bounded.stEntryJoinCnt, 1);
    EXPECT_EQ(bounded.ttEntryJoinCnt, 0);
    EXPECT_EQ(bounded.cashEntryJoinCnt, 0);
    EXPECT_EQ(bounded.selectedTicketSerial, "12");

    // Ticket 12 keeps its details but is no longer usable, and the choice falls to 11: having
    // details does not make a ticket a candidate.
    real.usableTickets = Json::parse(R"(["11"])");
    const Choice::Result generic = Choice::choose(real);
    EXPECT_EQ(generic.ttEntryJoinCnt, 1);
    EXPECT_EQ(generic.selectedTicketSerial, "11");

    // The copy keeps usable ticket 11 and its details, so the change of currency alone turns the
    // entry from a ticket into money.
    Choice::Input play = real;
    play.element = element(1000, R"(["Cash", "Generic Ticket"])", R"({"buyInToPayout": "PlayToPlay"})");
    const Choice::Result money = Choice::choose(play);
    EXPECT_EQ(money.ttEntryJoinCnt, 0);
    EXPECT_EQ(money.cashEntryJoinCnt, 1);
    EXPECT_EQ(money.cashGameBalanceText, "7,000");
}

TEST(BuyInMethodChoiceTest, AReEntryTakesItsOwnPriceAndTheMatchingStakingTicket)
{
    const char* both = R"(["Cash", "Tournament Dollars"])";
    // The balances add up to 1100, enough for the listed 1000 but not for the re-entry's 2000. An
    // entry paid here would mean that the wrong price was used.
    Choice::Input reEntry = input(element(1000, both, R"({"displayGroup": ["FreeBuy"]})"), 600, 500);
    reEntry.isReEnterPossible = true;
    reEntry.isReEnterPeriod = true;
    reEntry.reEnterOriginInfo = Json::parse(R"({"currency": {"type": "Cash", "value": 2000},
        "firstStakingTicket": {"stakerExternalName": "backer", "offered": "1 / 2"}})");
    // Both tickets offer the same share, so the staker's name is what singles out 71.
    reEntry.stakingTickets = Json::parse(R"({"71": {"serial": 71, "stakerExternalName": "backer", "offered": "1 / 2"},
        "72": {"serial": 72, "stakerExternalName": "other", "offered": "1 / 2"}})");
    const Choice::Result result = Choice::choose(reEntry);
    EXPECT_EQ(result.buyInAmount, 2000);
    // Neither balance nor their sum pays the re-entry price.
    EXPECT_EQ(result.entryJoinCnt, 0);
    EXPECT_EQ(result.sttEntrySerialNumber, 71);
    // The staking ticket pays, so the page shows no money message.
    EXPECT_FALSE(Choice::isNothingPayableOnPage(reEntry, result, false, false));

    // Outside a re-entry the free first entry stands and the listed price counts.
    reEntry.isReEnterPossible = false;
    // The re-entry period, its origin price and the staking tickets all remain set; clearing the
    // one flag is enough to make them irrelevant.
    reEntry.element = element(1000, both, R"({"displayGroup": ["FreeFirstBuy"]})");
    const Choice::Result first = Choice::choose(reEntry);
    EXPECT_EQ(first.buyInAmount, 1000);
    EXPECT_EQ(first.cashEntryJoinCnt, 1);
    EXPECT_EQ(first.sttEntrySerialNumber, -1);
}

TEST(BuyInMethodChoiceTest, TheJackpotViewSpreadsSeveralEntriesOverTicketsDollarsAndCash)
{
    Choice::TicketDetails details;
    details["1"] = Json::parse(R"({"serial": 1, "state": "Active", "constraint": "Generic"})");
    details["2"] = Json::parse(R"({"serial": 2, "state": "Active", "constraint": "Generic"})");
    const char* both = R"(["Cash", "Tournament Dollars"])";
    struct Case {
        const char* name;
        const char* tickets;
        int64_t cash;
        int64_t dollars;
        int32_t entries;
        // The last column is one less than the number of entries paid, and 0 when none is: two
        // tickets and one dollar entry give 2.
        int32_t tt, td, cashEntries, entryCnt;
        const char* combined;
    };
    const Case cases[] = {
        {"tickets and dollars", R"(["1", "2"])", 0, 5000, 3, 2, 1, 0, 2, "null"},
        {"one of each", R"(["1"])", 1000, 1000, 4, 1, 1, 1, 2, "null"},
        {"cash with the dollars left", "[]", 700, 400, 1, 0, 0, 1, 0, R"({"cashAmount":600,"tdAmount":400})"},
        {"fewer entries than tickets", R"(["1", "2"])", 0, 0, 1, 1, 0, 0, 0, "null"},
        {"none payable", "[]", 0, 0, 2, 0, 0, 0, 0, "null"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Choice::Input jackpot = input(element(1000, both), entry.cash, entry.dollars);
        jackpot.usableTickets = Json::parse(entry.tickets);
        jackpot.ticketDetails = &details;
        // The count asked for is an upper limit. In "one of each" four are wanted, but one ticket,
        // 1000 dollars and 1000 cash pay for three, and those three are returned.
        const Choice::Result result = Choice::chooseJackpotEntries(jackpot, entry.entries);
        EXPECT_EQ(result.ttEntryJoinCnt, entry.tt);
        EXPECT_EQ(result.tdEntryJoinCnt, entry.td);
        EXPECT_EQ(result.cashEntryJoinCnt, entry.cashEntries);
        EXPECT_EQ(result.stEntryJoinCnt, 0);
        EXPECT_EQ(result.entryJoinCnt, entry.tt + entry.td + entry.cashEntries);
        EXPECT_EQ(result.entryCnt, entry.entryCnt);
        EXPECT_EQ(result.combinedJoinAmount.dump(), entry.combined);
    }
}

TEST(BuyInMethodChoiceTest, NothingPayableIsAMoneyMessageOnThePageAndATicketMessageInTheList)
{
    Choice::Input poor = input(element(1000, R"(["Cash"])"), 0, 0);
    const Choice::Result none = Choice::choose(poor);
    EXPECT_TRUE(Choice::isNothingPayableOnPage(poor, none, false, false));
    // A registered player of a staking tournament is not told.
    EXPECT_FALSE(Choice::isNothingPayableOnPage(poor, none, true, true));
    // The list opens its sheet for a money tournament.
    EXPECT_FALSE(Choice::ticketOnlyRefusalInList(poor, none).has_value());

    Choice::Input ticketOnly = input(element(1000, R"(["Bounded Ticket", "Generic Ticket"])"), 0, 0);
    // This result is reused while the input changes below, so the differing answers come from the
    // input's staking tickets, satellite flag and cash.
    const Choice::Result noTicket = Choice::choose(ticketOnly);
    EXPECT_FALSE(Choice::isNothingPayableOnPage(ticketOnly, noTicket, false, false));
    EXPECT_TRUE(Choice::ticketOnlyRefusalInList(ticketOnly, noTicket).has_value());
    // A staking ticket for the game lets the sheet open.
    ticketOnly.stakingTickets = Json::parse(R"({"9": {"serial": 9}})");
    EXPECT_FALSE(Choice::ticketOnlyRefusalInList(ticketOnly, noTicket).has_value());
    // A zone satellite is refused only without cash and with an empty staking-ticket object.
    ticketOnly.element.set("isFleetorSatellite", true);
    ticketOnly.stakingTickets = Json::object();
    EXPECT_TRUE(Choice::ticketOnlyRefusalInList(ticketOnly, noTicket).has_value());
    // A tenth of the price already lifts the refusal: what counts is having some cash, not being
    // able to pay the entry.
    ticketOnly.cashAmount = 100;
    EXPECT_FALSE(Choice::ticketOnlyRefusalInList(ticketOnly, noTicket).has_value());
}

TEST(BuyInMethodChoiceTest, TheBalanceTextsFollowTheScreen)
{
    Choice::Input page = input(element(1000, R"(["Cash"])"), 123450, 2500);
    page.screen = Choice::Screen::Page;
    const Choice::Result onPage = Choice::choose(page);
    Choice::Input list = page;
    list.screen = Choice::Screen::List;
    const Choice::Result inList = Choice::choose(list);
    EXPECT_EQ(onPage.cashGameBalanceText, "$1,234.50");
    EXPECT_EQ(inList.cashGameBalanceText, "$1,234.50");
    // Tournament dollars are held in hundredths as well: 2500 reads as 25, with no decimals for a
    // whole amount.
    EXPECT_EQ(onPage.cashGameBucksText, "25TB");
    EXPECT_EQ(onPage.userBalance, 123450);
    EXPECT_EQ(onPage.userTourneyBucks, 2500);
}

} // namespace
