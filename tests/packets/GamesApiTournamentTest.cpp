// Tests of the currency choice for a table's next tournament entry.
#include "packets/GamesApiTournament.h"

#include "core/Format.h"
#include "core/Global.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

// Checks how the next tournament entry of the table in slot 0 is paid, given the balances, tickets
// and prices a test sets. The constructor prepares a real-money table of game 300 that costs 900 +
// 100 = 1000, with no money or tickets added. Each test then changes the shared Global state or
// the table step by step and reads the choice again, so later expectations depend on the values
// set earlier in the same test. The choice is compared as JSON text, or as the wording shown to
// the player.
class CurrencyTest : public testsupport::TableSceneFixture {
protected:
    CurrencyTest()
    {
        // The global state's start-up is not wanted: its values are set by hand.
        state = root->addComponent<Global>();
        // Disabled straight after it is added and before the scene is entered, so that no start-up
        // overwrites the values the tests set.
        state->setEnabled(false);
        enterTableScene();
        tessary = scene.tessary;
        tournament = GamesApiTournament::gamesApiTournament;
        model()->gameNumber = 300;
        model()->mode = "real";
        table()->buyIn = 900;
        table()->buyInFee = 100;
    }

    gameModel* model() const { return tessary->viewAt(0)->model(); }
    tournamentModel* table() const { return tessary->viewAt(0)->tournament(); }
    // Gives "none" when the choice is empty by isEmpty(), and its JSON otherwise. An object
    // without members still comes out as "{}", and the ticket test tells the two apart.
    std::string currency(bool isReplyType = false) const
    {
        const Json chosen = tournament->getCurrency(0, isReplyType, false);
        return chosen.isEmpty() ? "none" : chosen.dump();
    }
    // Stores the details under the serial; a second call with the same serial replaces them, which
    // is how a test changes a ticket's state.
    void ticket(const std::string& serial, const std::string& details)
    {
        state->useableTicketToDetails[serial] = Json::parse(details);
    }

    Global* state = nullptr;
    Tessary* tessary = nullptr;
    GamesApiTournament* tournament = nullptr;
};

TEST_F(CurrencyTest, MoneyPaysInTheOrderFreeTournamentDollarsCash)
{
    EXPECT_EQ(currency(), "none");
    state->cashAmount = 600;
    EXPECT_EQ(currency(), "none");
    // 600 cash and 400 tournament dollars cover the 1000 only together, and the mixed payment is
    // named Cash. With 1000 tournament dollars alone, that currency is chosen.
    state->tournamentDollars = 400;
    EXPECT_EQ(currency(), R"({"type":"Cash","value":1000})");
    state->tournamentDollars = 1000;
    EXPECT_EQ(currency(), R"({"type":"Tournament Dollars","value":1000})");
    table()->buyIn = 0;
    EXPECT_EQ(currency(), R"({"type":"Free","value":0})");
}

TEST_F(CurrencyTest, AJackpotTablesPriceIsItsRebuyPair)
{
    // 450 + 50 = 500 is exactly the cash held, so the entry is affordable only if the 900 + 100
    // pair is left out.
    table()->isJackpot = true;
    table()->rebuyIn = 450;
    table()->rebuyInFee = 50;
    state->cashAmount = 500;
    EXPECT_EQ(currency(), R"({"type":"Cash","value":500})");
    // A jackpot table is free only when its own buy-in is.
    table()->buyIn = 0;
    EXPECT_EQ(currency(), R"({"type":"Cash","value":500})");
}

TEST_F(CurrencyTest, UsableTicketsComeFirstByPriority)
{
    // The list is keyed by the game number as text, and its numbers are the serials whose details
    // are looked up.
    state->useableGameToTickets["300"] = Json::parse("[11, 12, 13]");
    ticket("11", R"({"constraint": "Generic", "state": "Active"})");
    ticket("12", R"({"constraint": "Bounded", "boundedOption": 5, "state": "Active"})");
    ticket("13", R"({"constraint": "Bounded", "boundedGame": 300, "state": "Active", "stakingNumber": 2})");
    EXPECT_EQ(currency(), R"({"type":"Ticket Serial Number","value":12})");
    ticket("12", R"({"constraint": "Promotion", "state": "Active"})");
    EXPECT_EQ(currency(), R"({"type":"Ticket Serial Number","value":12})");
    // A replay takes only bounded-option or generic tickets.
    EXPECT_EQ(currency(true), R"({"type":"Ticket Serial Number","value":11})");
    // Ticket 11 was the only one a replay could take; once it is used and no money is there, the
    // result is "{}".
    ticket("11", R"({"constraint": "Generic", "state": "Used"})");
    EXPECT_EQ(currency(true), "{}");
    state->cashAmount = 2000;
    EXPECT_EQ(currency(true), R"({"type":"Cash","value":1000})");
}

// What the replay offer and the jackpot join show as the price, for each way of paying.
TEST_F(CurrencyTest, TheChosenCurrencyReadsAsItsAmountFreeOrTheTicketsName)
{
    EXPECT_EQ(tournament->getCurrencyTxt(0, false, false), "");
    state->cashAmount = 1000;
    EXPECT_EQ(tournament->getCurrencyTxt(0, false, false), Format::CentFixFormatWithCent(int64_t{1000}, true, -1));
    // The amount stays 1000; leaving real mode only turns the second format argument from true to
    // false.
    model()->mode = "fun";
    EXPECT_EQ(tournament->getCurrencyTxt(0, false, false), Format::CentFixFormatWithCent(int64_t{1000}, false, -1));
    state->tournamentDollars = 1000;
    EXPECT_EQ(tournament->getCurrencyTxt(0, false, false), Format::CentToTournamentDollorCurrencyFlexed(1000, -1));
    table()->buyIn = 0;
    EXPECT_EQ(tournament->getCurrencyTxt(0, false, false), "Free");
    // The buy-in is still 0 here, so the ticket's name shows that a usable ticket goes ahead of a
    // free entry.
    state->useableGameToTickets["300"] = Json::parse("[11]");
    ticket("11", R"({"constraint": "Generic", "state": "Active", "name": {"text": "Sunday Seat"}})");
    EXPECT_EQ(tournament->getCurrencyTxt(0, false, false), "Ticket(Sunday Seat)");
}

} // namespace
