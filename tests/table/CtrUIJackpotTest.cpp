// The jackpot sit-and-go's result once the jackpot frame stops, and the outcome of a deal vote:
// the multiplier rule, the prize-structure message, the deal popup and the queue's one turn.
#include "tests/session/TableSceneFixture.h"

#include "core/inc_mode.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "session/TablePacketLock.h"
#include "table/controls/tableView.h"

namespace {

using engine::Json;
using sessiontest::Behaviour;
using Types = std::vector<std::string>;

class CtrUIJackpotTest : public sessiontest::TableSceneFixture {
protected:
    static constexpr int32_t kServerChannel = 40;

    CtrUIJackpotTest()
    {
        bindSlot0(kServerChannel);
        state->langCommonMessage.set("GC-ordinal-first", "First");
        state->langCommonMessage.set("GC-ordinal-second", "");
        state->langCommonMessage.set("GT-jackpot-all-deal", "Deal made: %1");
        state->langCommonMessage.set("GT-jackpot-rejact-deal", "No deal: %1");
        state->langGameView.set("whirloRankPrize",
            Json::parse(R"({"prize-structure": "Prizes", "good-luck": "Good luck!", "whirlo-title": "Spin"})"));
        model(0)->mode = "real";
        tournamentOf(0)->isJackpot = true;
        tournamentOf(0)->rebuyIn = 100;
        tournamentOf(0)->jackpotDealPrize = {Json::parse(R"({"1": "70000", "2": "20000", "3": "10000"})")};
        // The frame holds the queue while it runs; a hand's packets wait behind it.
        held = TablePacketLock::take(0);
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("HoleCards", kServerChannel);
    }

    // The packets handled since the table state, which bound the slot.
    Types handled() const
    {
        Types types = log.types();
        types.erase(types.begin());
        return types;
    }

    tableView* felt() const { return view(0)->tableView(); }

    // The frame's lock as the completion it hands on; taken again once a finish has released it.
    engine::Completion lockDone()
    {
        if (!held.isHeld()) {
            held = TablePacketLock::take(0);
        }
        return std::move(held).completion();
    }

    TablePacketLock held;
};

TEST_F(CtrUIJackpotTest, TheMultiplierIsTheWholeQuotientAndZeroWithoutABuyIn)
{
    struct Case {
        int64_t prize;
        int64_t buyIn;
        int64_t multiplier;
    };
    for (const Case& row : {Case{900, 100, 9}, Case{1000, 100, 10}, Case{1099, 100, 10}, Case{500, 0, 0}, Case{500, -1, 0}}) {
        EXPECT_EQ(CtrUI::jackpotMultiplier(row.prize, row.buyIn), row.multiplier) << row.prize << "/" << row.buyIn;
    }
}

TEST_F(CtrUIJackpotTest, ASmallMultiplierShowsThePayoutAndResumesTheQueueOnce)
{
    EXPECT_TRUE(handled().empty());
    tournamentOf(0)->jackpotPrize = 900;
    CtrUI::ctrUI->finishJackpotAnimation(0, true, lockDone());
    EXPECT_FALSE(tournamentOf(0)->packetLock);
    EXPECT_EQ(felt()->jackpotPayoutCount(), 1);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
    // One turn: the hand start holds it, so the hole cards still wait.
    EXPECT_EQ(handled(), Types{"HandStart"});
}

TEST_F(CtrUIJackpotTest, AZeroOrUnsetBuyInShowsThePayoutOnly)
{
    tournamentOf(0)->jackpotPrize = 100000;
    for (const int64_t buyIn : {int64_t{0}, int64_t{-1}}) {
        tournamentOf(0)->rebuyIn = buyIn;
        CtrUI::ctrUI->finishJackpotAnimation(0, true, lockDone());
    }
    EXPECT_EQ(felt()->jackpotPayoutCount(), 2);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
}

TEST_F(CtrUIJackpotTest, ALargeMultiplierListsThePrizesWithoutWaitingForTheButton)
{
    tournamentOf(0)->jackpotPrize = 1000;
    CtrUI::ctrUI->finishJackpotAnimation(0, true, lockDone());
    EXPECT_FALSE(popupOf(0)->getHidden());
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_CLOSE);
    // An empty ordinal text falls back to the plain one.
    EXPECT_EQ(CtrUI::ctrUI->jackpotPrizeStructureMessage(0),
        "Prizes\n\n<b>First - $700</b>,\n<b>2nd - $200</b>,\n<b>3rd - $100</b>\n\nGood luck!");
    EXPECT_EQ(felt()->jackpotPayoutCount(), 1);
    EXPECT_EQ(handled(), Types{"HandStart"});

    // Without the rank percentage only the payout shows.
    popupOf(0)->closePopUp();
    const int32_t opened = popupOf(0)->openCount();
    CtrUI::ctrUI->finishJackpotAnimation(0, false, lockDone());
    EXPECT_EQ(popupOf(0)->openCount(), opened);
    EXPECT_EQ(felt()->jackpotPayoutCount(), 2);
}

TEST_F(CtrUIJackpotTest, AThirdPrizeOfZeroListsTwoPlaces)
{
    for (const char* zero : {"0", "0.0"}) {
        SCOPED_TRACE(zero);
        Json prizes = Json::parse(R"({"1": "80000", "2": "20000"})");
        prizes.set("3", zero);
        tournamentOf(0)->jackpotDealPrize = {prizes};
        EXPECT_EQ(CtrUI::ctrUI->jackpotPrizeStructureMessage(0),
            "Prizes\n\n<b>First - $800</b>,\n<b>2nd - $200</b>\n\n<b>Good luck!");
    }
    // A prize written with a decimal point shows as money all the same.
    auto* banner = CommonUi::ofChannel<CommonUiSystemWidePopup>(0);
    ASSERT_NE(banner, nullptr);
    tournamentOf(0)->isDealMakingAccomplished = false;
    CtrUI::ctrUI->showDealMakingAccomplished(0);
    EXPECT_EQ(banner->alertMsg, "No deal: 1st - $800, 2nd - $200, 3rd - $0");
}

TEST_F(CtrUIJackpotTest, APendingDealOfThePlayerOpensOnlyTheDealPopup)
{
    tournamentOf(0)->jackpotPrize = 1000;
    tournamentOf(0)->jackpotDealMaking = true;
    tournamentOf(0)->dealMakingWaiting = true;
    tournamentOf(0)->isDealMaking = true;
    CtrUI::ctrUI->finishJackpotAnimation(0, true, lockDone());
    EXPECT_TRUE(CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(0)->isOpened);
    EXPECT_EQ(felt()->jackpotPayoutCount(), 0);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
    EXPECT_EQ(handled(), Types{"HandStart"});
}

TEST_F(CtrUIJackpotTest, TheDealOutcomeListsTheDealsOrTheRegularPrizesOnTheBanner)
{
    tournamentOf(0)->jackpotDealPrize.push_back(Json::parse(R"({"1": "50000", "2": "30000", "3": "20000"})"));
    auto* banner = CommonUi::ofChannel<CommonUiSystemWidePopup>(0);
    auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(0);
    deal->openPopup();

    tournamentOf(0)->isDealMakingAccomplished = true;
    CtrUI::ctrUI->showDealMakingAccomplished(0);
    EXPECT_EQ(banner->alertMsg, "Deal made: 1st - $500, 2nd - $300, 3rd - $200");
    EXPECT_FALSE(deal->isOpened);
    EXPECT_EQ(felt()->jackpotPayoutCount(), 1);

    tournamentOf(0)->isDealMakingAccomplished = false;
    CtrUI::ctrUI->showDealMakingAccomplished(0);
    EXPECT_EQ(banner->alertMsg, "No deal: 1st - $700, 2nd - $200, 3rd - $100");
    // The banner's outcome does not hand the queue a turn: the deal's handler does.
    EXPECT_TRUE(handled().empty());
}

} // namespace
