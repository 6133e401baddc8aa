// Tournament table states: the final-table background by buy-in and its conditions, the final
// heads-up, the ordinary felt, and the pay-for-the-win confirmation of fast-fold satellites.
#include "tests/session/BuyInFixture.h"

#include "core/inc_mode.h"
#include "popups/CommonUiPopup.h"
#include "table/controls/tableView.h"
#include "table/scene/CtrUI.h"
#include "table/seats/PlayView.h"

namespace {

using engine::Json;
using sessiontest::BuyInFixture;
using Texts = std::vector<std::string>;

// Seats with a given number of players.
class CountedSeats : public PlayView {
public:
    int32_t players = 0;
    // isFinalHeadsUp takes its number of players from here, so a test can change the count without
    // seating anyone.
    int32_t getSeatPlayerCount() const override { return players; }
};

// A felt that counts the ordinary backgrounds it is given.
class CountedFelt : public tableView {
public:
    int32_t ordinaryBackgrounds = 0;
    // Only the ordinary background is replaced by a counter; setFinalTableBg keeps its real
    // behaviour, which the filled-felt case relies on.
    void setBgImg() override { ++ordinaryBackgrounds; }
};

// The constructor meets all the conditions of the final-table background at once, so a test can
// break a single one and know what caused the result.
class CtrUITournamentTest : public BuyInFixture {
protected:
    CtrUITournamentTest()
    {
        model(0)->category = "scheduled";
        model(0)->maxSeat = 6;
        tournamentOf(0)->finalTable = true;
        // One prize for each of the 6 seats is just enough; 5 prizes already cost the table its
        // mark.
        tournamentOf(0)->prizeArray.assign(6, Json::object());
        state->preference["general"]["game-options"].set("use-final-table", true);
        // The first placeholder takes the price and the second the name of the ticket.
        state->langCommonMessage.set("GC-confirm-ftw", "Pay %1 for %2?");
    }

    tableView* felt() const { return view(0)->tableView(); }

    // Reserves the prize of a fast-fold satellite at a price.
    void reservePrize(int64_t price)
    {
        // Both marks are needed before buyZonePrize opens its box. The price is in hundredths, so
        // 1500 is shown as $15.
        tournamentOf(0)->isFleetorSatellite = true;
        tournamentOf(0)->isReservedFtw = true;
        tournamentOf(0)->ftwValue = price;
    }
};

TEST_F(CtrUITournamentTest, TheFinalTableBackgroundFollowsTheBuyIn)
{
    struct Case {
        int64_t buyIn;
        const char* background;
    };
    // The rows lie on both sides of each limit: 1999 is still low, 2000 is already medium, 9999 is
    // still medium and 10000 is high.
    for (const Case& row : {Case{1999, "FINAL_TABLE_LOW"}, Case{2000, "FINAL_TABLE_MEDIUM"},
             Case{9999, "FINAL_TABLE_MEDIUM"}, Case{10000, "FINAL_TABLE_HIGH"}}) {
        tournamentOf(0)->buyIn = row.buyIn;
        CtrUI::ctrUI->setFinalTable(0);
        EXPECT_EQ(felt()->finalTableBg(), row.background) << row.buyIn;
        EXPECT_TRUE(tournamentOf(0)->finalTable);
    }
}

TEST_F(CtrUITournamentTest, AFinalTableWithoutItsConditionsLosesTheMark)
{
    // Each entry breaks one condition, and its name is printed when the check fails.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"fewer prizes than seats", [this] { tournamentOf(0)->prizeArray.resize(5); }},
        {"preference off", [this] { state->preference["general"]["game-options"].set("use-final-table", false); }},
        {"preference missing", [this] { state->preference["general"].set("game-options", Json::object()); }},
        {"no preference document", [this] { state->preference = Json(); }},
        {"Dornwick event", [this] { tournamentOf(0)->isDornwick = true; }},
    };
    const Json preference = state->preference.clone();
    for (const auto& [name, change] : cases) {
        // Everything is put back before the next change, because setFinalTable itself clears the
        // mark and an earlier change would otherwise decide the later rows. The kept preference is
        // cloned again each time, so it stays whole.
        state->preference = preference.clone();
        tournamentOf(0)->prizeArray.assign(6, Json::object());
        tournamentOf(0)->isDornwick = false;
        tournamentOf(0)->finalTable = true;
        change();
        CtrUI::ctrUI->setFinalTable(0);
        EXPECT_FALSE(tournamentOf(0)->finalTable) << name;
        EXPECT_TRUE(felt()->finalTableBg().empty()) << name;
    }
}

TEST_F(CtrUITournamentTest, TheFinalHeadsUpNeedsTheFinalTableAndTwoPlayers)
{
    auto* seats = view(0)->node()->addComponent<CountedSeats>();
    seats->players = 2;
    // Two players and the finalTable mark from the constructor are not enough; the answer goes by
    // isFinalTableOrigin, which is set only on the next line.
    EXPECT_FALSE(CtrUI::ctrUI->isFinalHeadsUp(0));
    tournamentOf(0)->isFinalTableOrigin = true;
    EXPECT_TRUE(CtrUI::ctrUI->isFinalHeadsUp(0));
    seats->players = 3;
    EXPECT_FALSE(CtrUI::ctrUI->isFinalHeadsUp(0));
}

TEST_F(CtrUITournamentTest, TheOrdinaryFeltStaysOffSpecialTables)
{
    // On the view's own node, so the view finds this felt first.
    auto* counted = view(0)->node()->addComponent<CountedFelt>();
    // The constructor marks the table as final, which would keep the ordinary felt away. With the
    // mark off, the first call gives the count of 1 that the later rows are held against.
    tournamentOf(0)->finalTable = false;
    CtrUI::ctrUI->OnChangeBackGround(0);
    EXPECT_EQ(counted->ordinaryBackgrounds, 1);

    const std::vector<std::pair<const char*, std::function<void()>>> special = {
        {"jackpot", [this] { tournamentOf(0)->isJackpot = true; }},
        {"time-based", [this] { tournamentOf(0)->isTimeBasedPlayOption = true; }},
        {"final table", [this] { tournamentOf(0)->finalTable = true; }},
        {"filled felt", [counted] { counted->setFinalTableBg("FINAL_TABLE_LOW"); }},
    };
    // The reset covers the three marks but not the background name on the felt. The filled felt
    // therefore has to stay the last row, or it would also block the rows after it and hide their
    // own reason.
    for (const auto& [name, change] : special) {
        tournamentOf(0)->isJackpot = false;
        tournamentOf(0)->isTimeBasedPlayOption = false;
        tournamentOf(0)->finalTable = false;
        change();
        CtrUI::ctrUI->OnChangeBackGround(0);
        EXPECT_EQ(counted->ordinaryBackgrounds, 1) << name;
    }
}

TEST_F(CtrUITournamentTest, ThePrizeConfirmationNamesThePriceAndTheTicket)
{
    reservePrize(1500);
    tournamentOf(0)->zonePrizeItem = Json::parse(R"({"type": "Ticket", "value": {"name": {"text": "Main   Side"}}})");
    // 1500 becomes $15, and the run of three spaces inside the ticket's name becomes a plus sign
    // between its parts.
    EXPECT_EQ(CtrUI::ctrUI->zonePrizeConfirmMessage(0), "Pay $15 for Main + Side?");
    tournamentOf(0)->zonePrizeItem = Json::parse(R"({"type": "Cash", "value": {"name": {"text": "Main   Side"}}})");
    // Only an item of type Ticket gives its name to the message; for Cash the second placeholder
    // is filled with nothing, even though a name is present.
    EXPECT_EQ(CtrUI::ctrUI->zonePrizeConfirmMessage(0), "Pay $15 for ?");
}

TEST_F(CtrUITournamentTest, ThePrizeIsOfferedOnlyAtAReservedFastFoldSatellite)
{
    // The three calls run with neither mark, with the satellite alone and with the reservation
    // alone. One count at the end covers them, as a box opened by any of them would raise it.
    CtrUI::ctrUI->buyZonePrize(0);
    tournamentOf(0)->isFleetorSatellite = true;
    CtrUI::ctrUI->buyZonePrize(0);
    tournamentOf(0)->isFleetorSatellite = false;
    tournamentOf(0)->isReservedFtw = true;
    CtrUI::ctrUI->buyZonePrize(0);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
}

TEST_F(CtrUITournamentTest, NoEndsTheReservationAndYesBuysThePrize)
{
    answerBalance(5000);
    reservePrize(1500);
    CtrUI::ctrUI->buyZonePrize(0);
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::TWO_BUTTON_DEFAULT);
    EXPECT_EQ(popupOf(0)->mlKey, "GC-confirm-ftw");
    // The left button is No and the right one is Yes. Both clear the reservation and the popup's
    // key.
    popupOf(0)->OnClickTwoButtonLeft();
    EXPECT_FALSE(tournamentOf(0)->isReservedFtw);
    EXPECT_TRUE(popupOf(0)->mlKey.empty());
    // Frames run after No as well, so a purchase sent late would still be caught.
    runner.frames(3);
    EXPECT_TRUE(bridge.sent.empty());

    // No has cleared the reservation, so it must be made again or buyZonePrize would open nothing.
    reservePrize(1500);
    CtrUI::ctrUI->buyZonePrize(0);
    popupOf(0)->OnClickTwoButtonRight();
    EXPECT_FALSE(tournamentOf(0)->isReservedFtw);
    EXPECT_TRUE(popupOf(0)->mlKey.empty());
    runner.frames(3);
    // The packet carries the price as stored, 1500, not the 15 shown to the player.
    EXPECT_EQ(sentTexts(), Texts{R"(BuyPrize@12 {"currency":{"type":"Cash","value":1500}})"});
}

} // namespace
