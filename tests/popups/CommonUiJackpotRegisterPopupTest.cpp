// The jackpot registration sheet: its price texts, opening and sliding, the entry stepper with
// its recalculation, and closing.
#include "TablePopupFixture.h"

#include "platform/ui/Image.h"
#include "popups/CommonUiJackpotRegisterPopup.h"
#include "tournaments/lists/JackpotsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The jackpot list's payment for a number of entries, as a test sets it.
class JackpotsDouble : public JackpotsController {
public:
    // The number is recorded before the payment is looked at, so a call that is then refused still
    // counts as asked. A test that leaves `payment` empty gets the failing case, and one that sets
    // it gets the same answer for every number of entries.
    engine::Promise<engine::Json> ReCalculateTryJoinMethod(int32_t entryJoinCnt) override
    {
        asked.push_back(entryJoinCnt);
        if (payment.isEmpty()) {
            return engine::Promise<engine::Json>::rejected(engine::Error::make("selectedBuyInItem is null"));
        }
        return engine::Promise<engine::Json>::resolved(payment);
    }

    std::vector<int32_t> asked;
    engine::Json payment;
};

engine::Json gameRow(const char* payout = "RealToReal")
{
    // One entry costs 1000 plus a fee of 100, which is 1100 cents. This is the $11, or 11TB, that
    // the price texts below are built from.
    engine::Json row = engine::Json::parse(R"({"title": {"text": "Spin 10"}, "buyInMethods": {"buyIn": 1000, "buyInFee": 100}})");
    row.set("buyInToPayout", payout);
    return row;
}

class CommonUiJackpotRegisterPopupTest : public testpopups::TablePopupFixture {
protected:
    CommonUiJackpotRegisterPopupTest()
    {
        state->langDesktopWebsiteView1 = engine::Json::parse(R"({"tournament": {"ticket": "ticket"}})");
        // The ticket words differ from key to key ("ticket", "Tickets", "Ticket(s)", "Tickets
        // held"), so an expected text also tells which key was read.
        state->langDesktopWebsiteView2 = engine::Json::parse(R"json({
            "tournament": {"Tickets": "Tickets", "TournamentTicket(s)": "Ticket(s)", "TournamentTickets": "Tickets held"},
            "jackpots": {"my-tournament-condition-registered": "Registered", "my-tournament-condition-playing": "Playing",
                "btn-jackpot-register": "Register"},
            "buyin-popup": {"number-of-tables": "Tables"}})json");
        jackpots = lobbyRoot->parent()->createChild("Jackpots")->addComponent<JackpotsDouble>();
        sheet = lobbyRoot->getComponent<CommonUiJackpotRegisterPopup>();
    }

    engine::Json payload(int cash, int td, int tt) const
    {
        engine::Json open = engine::Json::object();
        open.set("cashEntryJoinCnt", cash);
        open.set("tdEntryJoinCnt", td);
        open.set("ttEntryJoinCnt", tt);
        open.set("selectedBuyInItem", gameRow());
        open.set("ticketDisplayName", "Spin ticket");
        open.set("cashGameBalanceText", "$50");
        open.set("cashGameBucksText", "20TB");
        // The doubled backslashes put the characters \r\n into the text as they are, not as line
        // breaks. The sheet has to strip them: the value is expected as "3 ticket".
        open.set("availableTicketCnt", "3\\r\\n");
        open.set("registeredCnt", 2);
        open.set("runningCnt", 1);
        return open;
    }

    void open(int cash, int td, int tt)
    {
        sheet->showJackpotRegiPopup(payload(cash, td, tt), [this](const engine::Json& answer) { answers.push_back(answer); });
    }

    std::string text(std::string_view name) const
    {
        return textOf(sheet->part<engine::Text>("JackpotRegisterPopup/Anchor/RegisterPopupBg/" + std::string(name)));
    }

    JackpotsDouble* jackpots = nullptr;
    CommonUiJackpotRegisterPopup* sheet = nullptr;
    std::vector<engine::Json> answers;
};

TEST_F(CommonUiJackpotRegisterPopupTest, ThePriceNamesEachWayOfPayingInTicketsTournamentDollarsCashOrder)
{
    struct Case {
        int cash;
        int td;
        int tt;
        const char* payout;
        const char* combined;
        const char* price;
    };
    // The row with a combined amount: two entries cost 2200 cents, 700 of them are paid in TB, and
    // the remaining 1500 are cash, hence "7TB + $15". Play money has no currency sign, and tickets
    // on their own use another word than tickets beside cash.
    const Case cases[] = {
        {1, 1, 0, "RealToReal", nullptr, "11TB + $11"},
        {2, 0, 0, "PlayToPlay", nullptr, "22"},
        {0, 0, 1, "RealToReal", nullptr, "1 Ticket(s)"},
        {1, 0, 1, "RealToReal", nullptr, "1 Tickets + $11"},
        {2, 0, 0, "RealToReal", R"({"cashAmount": 400, "tdAmount": 700})", "7TB + $15"},
        {0, 0, 0, "RealToReal", nullptr, ""},
    };
    for (const Case& row : cases) {
        // The combined amount is kept on the sheet, not passed in, so each row must set or clear
        // it or it would inherit the split of the row before.
        sheet->combinedJoinAmount = row.combined != nullptr ? engine::Json::parse(row.combined) : engine::Json();
        EXPECT_EQ(sheet->_makeBuyInTextToRegi(gameRow(row.payout), row.cash, row.td, row.tt), row.price) << row.price;
    }
    // A row without its fee prices every entry at nothing; a fee beside the methods counts.
    sheet->combinedJoinAmount = engine::Json();
    // A missing fee is not treated as a fee of nothing: the price is "0", not the 1000 of the
    // buy-in alone.
    EXPECT_EQ(sheet->_makeBuyInTextToRegi(engine::Json::parse(R"({"buyInMethods": {"buyIn": 1000}})"), 1, 0, 0), "0");
    EXPECT_EQ(sheet->_makeBuyInTextToRegi(engine::Json::parse(R"({"buyInToPayout": "RealToReal",
        "buyInMethods": {"buyIn": 1000}, "buyInFee": 100})"), 1, 0, 0), "$11");
    // With both fees present the one inside buyInMethods wins: 1000 + 100 gives $11, where the
    // outer 900 would have given $19.
    EXPECT_EQ(sheet->_makeBuyInTextToRegi(engine::Json::parse(R"({"buyInToPayout": "RealToReal",
        "buyInMethods": {"buyIn": 1000, "buyInFee": 100}, "buyInFee": 900})"), 1, 0, 0), "$11");
}

TEST_F(CommonUiJackpotRegisterPopupTest, OpeningFillsTheSheetAndSlidesItUp)
{
    open(1, 1, 0);
    EXPECT_TRUE(sheet->isOpened);
    EXPECT_TRUE(lobbyLoading->isDim());
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#FFFFFF64");
    EXPECT_EQ(text("Title"), "Spin 10");
    EXPECT_EQ(text("AmountValue"), "11TB + $11");
    EXPECT_EQ(text("RealMoneyValue"), "$50");
    EXPECT_EQ(text("TournamentTicketsValue"), "3 ticket");
    EXPECT_EQ(text("RegisteredLabel"), "Registered: 2");
    EXPECT_EQ(text("PlayingLabel"), "Playing: 1");
    // The stepper starts at 1 even though the payload has one cash and one tournament-dollar
    // entry, so it is not the sum of the counts.
    EXPECT_EQ(text("TableEntryValue"), "1");
    EXPECT_EQ(text("NumberOfTableLabel"), "TABLES");
    EXPECT_EQ(text("RegisterButton/Text"), "REGISTER");
    engine::Node* body = sheet->registerPopupBg();
    // Until time moves the sheet is still at its closed position, so the slide starts from there;
    // a tenth of a second is enough to finish it.
    EXPECT_EQ(body->transform().localPosition, sheet->closedPosition);
    runner.advance(0.1);
    EXPECT_EQ(body->transform().localPosition, sheet->openedPosition);
    EXPECT_FALSE(sheet->isMoving);
}

TEST_F(CommonUiJackpotRegisterPopupTest, OneEntryPaidByATicketShowsTheTicketsName)
{
    open(0, 0, 1);
    // The payload names the ticket in every opening. Paying by a single ticket alone is what swaps
    // the usual amount for the label with room for that name.
    EXPECT_FALSE(sheet->amountValueTransform()->activeSelf());
    EXPECT_TRUE(sheet->amountValueWithTTTransform()->activeSelf());
    EXPECT_EQ(text("AmountValueWithTT"), "1 Ticket(s)");
    EXPECT_EQ(text("TtValue"), "(Spin ticket)");
}

TEST_F(CommonUiJackpotRegisterPopupTest, TheStepperAsksTheListAgainOnlyWhenTheNumberChanges)
{
    open(1, 0, 0);
    // At one entry, minus changes nothing, so the list must not be asked. The same holds for the
    // last plus at four, which is why the numbers asked end at 4.
    sheet->onClickEntryBtn("minus");
    EXPECT_TRUE(jackpots->asked.empty());
    // The payment must be set before the tap, because the double refuses while it is empty. Its
    // promise is already settled, so the new price can be read without moving the clock.
    jackpots->payment = engine::Json::parse(R"({"cashEntryJoinCnt": 1, "tdEntryJoinCnt": 1, "ttEntryJoinCnt": 0})");
    sheet->onClickEntryBtn("plus");
    EXPECT_EQ(jackpots->asked, (std::vector<int32_t>{2}));
    EXPECT_EQ(text("TableEntryValue"), "2");
    EXPECT_EQ(text("AmountValue"), "11TB + $11");
    sheet->onClickEntryBtn("plus");
    sheet->onClickEntryBtn("plus");
    EXPECT_EQ(sheet->gameEntryOption, "4");
    sheet->onClickEntryBtn("plus");
    EXPECT_EQ(jackpots->asked, (std::vector<int32_t>{2, 3, 4}));
    // A recalculation that fails leaves the price as it was.
    jackpots->payment = engine::Json();
    sheet->onClickEntryBtn("minus");
    EXPECT_EQ(text("AmountValue"), "11TB + $11");
    // The count has already moved from 4 to 3 when the recalculation fails, so the number is new
    // while the price is still the last good one.
    EXPECT_EQ(text("TableEntryValue"), "3");
}

TEST_F(CommonUiJackpotRegisterPopupTest, RegisterClosesTheSheetThenHandsBackToTheList)
{
    open(1, 0, 0);
    runner.advance(0.1);
    // No payment is set, so this recalculation fails, but the number still goes to 2. That makes
    // the reset to "1" after Register a real change.
    sheet->onClickEntryBtn("plus");
    ASSERT_TRUE(engine.services().events().press(
        sheet->partNode("JackpotRegisterPopup/Anchor/RegisterPopupBg/RegisterButton")));
    ASSERT_EQ(answers.size(), 1U);
    // The answer is an empty object: the chosen number of entries is not handed back through it.
    EXPECT_EQ(answers[0].dump(), "{}");
    EXPECT_FALSE(sheet->isOpened);
    EXPECT_EQ(sheet->gameEntryOption, "1");
    EXPECT_FALSE(lobbyLoading->isDim());
    // The callback has been called and isOpened is false while the panel is still active, because
    // the closing slide needs it. It is switched off once that slide ends.
    EXPECT_TRUE(sheet->jackpotRegisterPopupPanel()->activeSelf());
    runner.advance(0.1);
    EXPECT_FALSE(sheet->jackpotRegisterPopupPanel()->activeSelf());
}

TEST_F(CommonUiJackpotRegisterPopupTest, OnlyATapBesideTheSheetClosesIt)
{
    open(1, 0, 0);
    auto& events = engine.services().events();
    // The body and the title lie inside the panel, so a tap on them must not be passed on to the
    // panel's own closing handler.
    events.press(sheet->registerPopupBg());
    events.press(sheet->part<engine::Text>("JackpotRegisterPopup/Anchor/RegisterPopupBg/Title")->node());
    EXPECT_TRUE(sheet->isOpened);
    EXPECT_TRUE(events.press(sheet->jackpotRegisterPopupPanel()));
    EXPECT_FALSE(sheet->isOpened);
    // Closing by a tap does not call the callback, so the list hears of a registration and not of
    // a cancelled one.
    EXPECT_TRUE(answers.empty());
}

TEST_F(CommonUiJackpotRegisterPopupTest, TheSkinColoursApplyOnceTheColourConfigurationIsLoaded)
{
    // The colours have to be in place before the sheet opens. The configuration names no colour
    // for the button, which is expected to be red.
    state->colorConfig = engine::Json::parse(R"({"common": {"mainBg": "#203040"}})");
    open(1, 0, 0);
    EXPECT_EQ(sheet->registerPopupBg()->getComponent<engine::Image>()->color().toHtmlRgb(), "#203040");
    EXPECT_EQ(sheet->part<engine::Image>("JackpotRegisterPopup/Anchor/RegisterPopupBg/RegisterButton")
                  ->color()
                  .toHtmlRgb(),
        "#FF0000");
    EXPECT_TRUE(sheet->isUpdated);
}

} // namespace
