// The buy-in and top-up sheet on the table views and the lobby: the form by channel and seat,
// the open data with numbers as text, the slide and the time-out with the withdrawal it sends,
// closing, Buy with its refusals and its result, the entry fields, the all-in-or-fold panels,
// the fast-fold table stepper and the rules link.
#include "TablePopupFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "popups/BuyInSheetLayout.h"
#include "popups/CommonUiBuyInPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace sheet = buyin_sheet;
using engine::Json;
using testpopups::kFocusedSlot;
using testpopups::kOtherSlot;
using Form = CommonUiBuyInPopup::Form;

// GoogleTest builds a new fixture for each test, so the recorded answers start empty. Within one
// test the same sheet is opened again and again, and what an earlier opening left on it can carry
// over. Several tests below depend on that.
class CommonUiBuyInPopupTest : public testpopups::TablePopupFixture {
protected:
    CommonUiBuyInPopupTest()
    {
        // The captions on screen are not always these raw strings: "Apply" is expected as "APPLY"
        // and "Rebuy-In" as "REBUY-IN". A changed string here must be followed in the form table
        // of the first test.
        state->langGameView.set("buy", Json::parse(R"({"count": "%1 s", "apply": "Apply"})"));
        state->langGameView.set("padbutton_new", Json::parse(R"({"rebuy_in": {"text": "Rebuy-In"}})"));
        state->langGameView.set("buychipsview", Json::parse(R"({"tableBuyIn": "Table buy-in", "buyin-amount": "Buy-in amount"})"));
        state->langGameView["common"].set("buyin-title", " Buy-in ");
        state->langDesktopWebsiteView2 = Json::parse(R"({"cashier": {"Balance": "Balance"},
            "global-common": {"Stakes": "Stakes", "Min": "Min", "Max": "Max"},
            "buyin-popup": {"join-game": "Join", "number-of-tables": "Number of tables"}})");
        // These keys name the demand, while the text is for its breach: the higher-than-minimum
        // entry is shown when the amount is too low, the lower-than-maximum entry when it is too
        // high.
        state->langCommonMessage.set("GC-buyin-error-higher-than-minimum", "Too little");
        state->langCommonMessage.set("GC-buyin-error-lower-than-maximum", "Too much");
        enterTableWithPopups();
        sheetOf = at<CommonUiBuyInPopup>(kFocusedSlot);
    }

    // A cash table's buy-in request: 20 to 100, default 40, balance 250.
    // Members of `changes` (a JSON object's members, without braces) replace or join the
    // defaults.
    static Json cashData(const char* changes = "")
    {
        // Amounts are in cents, so 2000 is $20 and the default of 4000 is $40. The limits come as
        // text and the other amounts as numbers, so each opening with these defaults reads both
        // kinds.
        Json data = Json::parse(R"({"channel": 0, "displayMin": "2000", "displayMax": "10000", "defaultBuyin": 4000,
            "stakesText": "$0.25 / $0.50", "tableName": "Table A", "mode": "real", "userAmount": 25000,
            "bblindAmount": 50, "buytimpStamp": "ts-1"})");
        return merged(data, changes);
    }

    static Json merged(Json data, const char* changes)
    {
        // The braces are added here, so `changes` must be a bare, comma-separated member list.
        // Only top-level keys are merged: a nested object given in it replaces the old one whole.
        const Json extra = Json::parse(std::string("{") + changes + "}");
        for (const auto& [key, value] : extra.members()) {
            data.set(key, value);
        }
        return data;
    }

    void open(CommonUiBuyInPopup* target, const Json& data)
    {
        // The answer is stored as its JSON text, so one comparison covers keys, their order and
        // the values. An empty `results` after enough time has passed is how the tests see that
        // nothing was bought.
        target->OpenBuyInPopup(data, [this](const Json& result) { results.push_back(result.dump()); });
    }

    void openFleetor(const char* extra = "")
    {
        // The fast-fold form opens on the lobby's sheet, and its answers go to a list of their
        // own, so a test can tell which of the two callbacks was called.
        lobbySheet()->OpenBuyInPopupForFleetor(
            merged(Json::parse(R"({"runningCnt": 1, "displayMin": "1000", "displayMax": "5000", "defaultBuyin": 2500,
                       "mode": "real", "userAmount": 9000, "tableName": "Fleetor pool"})"),
                extra),
            [this](const Json& result) { fleetorResults.push_back(result.dump()); });
    }

    CommonUiBuyInPopup* lobbySheet() const { return lobbyRoot->getComponent<CommonUiBuyInPopup>(); }

    bool shows(std::string_view name) const { return sheetOf->sheetPart(name)->activeSelf(); }
    std::string text(std::string_view name) const { return textOf(sheetOf->label(name)); }

    // Types into a field as a person does: focus, keys, then a tap elsewhere.
    void type(engine::InputField* field, const std::string& keys)
    {
        // The old text is cleared without a notification, so the field's handling starts with the
        // first key. Each key goes in on its own, so every partial text is handled too: "12.345"
        // passes through "1", "12" and "12." on its way. The field is still focused on return; a
        // test that needs the leaving step calls deselect() itself.
        field->select();
        field->setTextWithoutNotify("");
        for (char key : keys) {
            field->typeText(std::string(1, key));
        }
    }

    // A buy goes to the callback and sends no packet, so a BuyChip packet counted here is a
    // withdrawal from closing or timing out.
    std::vector<testsupport::SentPacket> buyChips() const { return sentOfType("BuyChip"); }

    CommonUiBuyInPopup* sheetOf = nullptr;
    std::vector<std::string> results;
    std::vector<std::string> fleetorResults;
};

// Two inputs pick the form: whether the player is seated, and whether the table is all-in-or-fold.
// A reserved seat still counts as unseated, while sitting out counts as seated.
TEST_F(CommonUiBuyInPopupTest, TheFormFollowsTheChannelAndTheSeat)
{
    struct Case {
        const char* what;
        SitState sitState;
        const char* extra;
        bool removeChannel;
        Form form;
        const char* button;
        float height;
    };
    const Case cases[] = {
        {"unseated", SitState::NoSeat, "", false, Form::CashBuyIn, "Buy-in", 760},
        {"reserved seat", SitState::Reserved, "", false, Form::CashBuyIn, "Buy-in", 760},
        {"seated", SitState::SitIn, "", false, Form::TopUp, "REBUY-IN", 760},
        {"all-in-or-fold unseated", SitState::Reserved, R"("isAllinOrFold": true)", false, Form::AofCashBuyIn, "Buy-in", 760},
        {"all-in-or-fold seated", SitState::SitOut, R"("isAllinOrFold": true)", false, Form::AofTopUp, "APPLY", 960},
    };
    for (const Case& row : cases) {
        modelOf(kFocusedSlot)->sitState = row.sitState;
        // The flag outlives a close, and data without the isAllinOrFold key leaves it as it was.
        // Clearing it keeps each row independent of the rows before it.
        sheetOf->isAllinOrFoldMode = false;
        open(sheetOf, cashData(row.extra));
        EXPECT_EQ(sheetOf->form(), row.form) << row.what;
        EXPECT_EQ(text(sheet::kBuyInBtnText), row.button) << row.what;
        EXPECT_EQ(sheetOf->sheetPart(sheet::kSheet)->transform().size.y, row.height) << row.what;
        // The slider and the editable amount belong to the two cash forms, the info box and the
        // player's own money to the two all-in-or-fold forms. The stack-reducing panel belongs to
        // the seated all-in-or-fold form, which is also the tall one at 960.
        const bool isAof = row.form == Form::AofCashBuyIn || row.form == Form::AofTopUp;
        EXPECT_EQ(shows(sheet::kSliderPanel), !isAof) << row.what;
        EXPECT_EQ(shows(sheet::kInfoBox), isAof) << row.what;
        EXPECT_EQ(shows(sheet::kReduceAOFLPanel), row.form == Form::AofTopUp) << row.what;
        EXPECT_EQ(shows(sheet::kYourMoneyValue), isAof) << row.what;
        EXPECT_EQ(sheetOf->buyInAmountValueInput()->interactable(), !isAof) << row.what;
        EXPECT_FALSE(shows(sheet::kNumberOfTablePanel)) << row.what;
        sheetOf->CloseBuyInPopup(false, true);
    }
    // A key left out keeps the variant; the all-in-or-fold cash buy-in shows no money of its own.
    modelOf(kFocusedSlot)->sitState = SitState::NoSeat;
    // The last row of the loop left isAllinOrFoldMode on and cashData() does not mention it, so
    // freeing the seat turns AofTopUp into AofCashBuyIn.
    open(sheetOf, cashData());
    EXPECT_EQ(sheetOf->form(), Form::AofCashBuyIn);
    EXPECT_EQ(text(sheet::kYourMoneyValue), "N/A");
    EXPECT_EQ(text(sheet::kBuyInAmountLabel), "Buy-in amount");
    EXPECT_EQ(text(sheet::kBalanceLabel), "BALANCE");
    EXPECT_EQ(text(sheet::kSliderMinLabel), "MIN:");

    // Without a channel the sheet is a top-up with the all-in-or-fold top-up's panels.
    Json noChannel = cashData();
    noChannel.remove("channel");
    sheetOf->isAllinOrFoldMode = false;
    open(sheetOf, noChannel);
    // The seat is still NoSeat and the flag is off, so the top-up form here comes from the missing
    // channel alone.
    EXPECT_EQ(sheetOf->form(), Form::TopUp);
    EXPECT_TRUE(shows(sheet::kReduceAOFLPanel));
    EXPECT_FALSE(shows(sheet::kSliderPanel));
}

TEST_F(CommonUiBuyInPopupTest, TheOpenDataTakesNumbersAsTextAndCapsTheMaximum)
{
    // The maximum of 5000000000 does not fit a signed 32-bit integer and is held at 2147483647,
    // while the balance of 3000000000 is kept whole. maxBalance is then the smaller of the two,
    // 2147483647. A default that is no number falls back to the minimum, 100.
    open(sheetOf, Json::parse(R"({"channel": "0", "displayMin": "100", "displayMax": "5000000000", "defaultBuyin": "x",
        "userAmount": "3000000000", "mode": "real", "playType": "SitGo", "tableName": 7})"));
    EXPECT_EQ(sheetOf->displayMin, 100);
    EXPECT_EQ(sheetOf->displayMax, 2147483647);
    EXPECT_EQ(sheetOf->userAmount, 3000000000);
    EXPECT_EQ(sheetOf->defaultAmount, 100);
    // The mode is "real" and the result is still false, so mode alone does not decide this flag;
    // this data also carries a playType of "SitGo".
    EXPECT_FALSE(sheetOf->isReal);
    EXPECT_EQ(text(sheet::kTableValue), "7");
    EXPECT_EQ(sheetOf->maxBalance, 2147483647);
    // The slider's widget is a float; the amount at its top is still the exact maximum.
    sheetOf->OnClickedMaxBtn();
    // A float cannot hold 2147483647; the nearest value it has is 2147483648, one too many and
    // past the 32-bit range. The amount must therefore come from the integer maximum, not from the
    // widget's value.
    EXPECT_EQ(sheetOf->requestBuyChip, 2147483647);
    EXPECT_EQ(sheetOf->buyInAmountValueInput()->text(), "21,474,836.47");
}

TEST_F(CommonUiBuyInPopupTest, TheStakesLineShowsOnlyWithStakes)
{
    const auto shown = [this](std::string_view part) {
        return sheetOf->partNode(sheet::path(part))->activeSelf();
    };
    // The opening without stakes comes first, so the second one also proves that hidden stakes
    // parts are switched on again on the same sheet.
    open(sheetOf, cashData(R"("stakesText": "")"));
    EXPECT_FALSE(shown(sheet::kStakesLabel));
    EXPECT_FALSE(shown(sheet::kStakesValue));
    sheetOf->CloseBuyInPopup(false, true);
    open(sheetOf, cashData());
    EXPECT_TRUE(shown(sheet::kStakesLabel));
    EXPECT_EQ(text(sheet::kStakesValue), "$0.25 / $0.50");
}

TEST_F(CommonUiBuyInPopupTest, AnUnseatedBuyInTimesOutAndWithdrawsWithANullCurrency)
{
    // The table's 15 seconds differ from the 10 in the open data on purpose: the first opening
    // must use 10, and the last one, whose data has no time, must fall back to 15.
    modelOf(kFocusedSlot)->timeout = 15;
    modelOf(kFocusedSlot)->buytimpStamp = "ts-1";
    open(sheetOf, cashData(R"("time": 10)"));
    EXPECT_FLOAT_EQ(sheetOf->openTime, 10);
    runner.advance(0.5);
    EXPECT_TRUE(sheetOf->isCompletelyOpened);
    // The two steps stand on either side of the limit: 0.5 + 9.4 is 9.9 seconds, when nothing may
    // be sent, and the next 0.2 makes 10.1. The slide-in counts towards the ten seconds.
    runner.advance(9.4);
    EXPECT_TRUE(buyChips().empty());
    EXPECT_TRUE(sheetOf->isOpened);
    runner.advance(0.2);
    ASSERT_EQ(buyChips().size(), 1U);
    const testsupport::SentPacket sent = buyChips()[0];
    EXPECT_EQ(sent.channel, testpopups::serverChannelOf(kFocusedSlot));
    // A withdrawal uses the buy-in's own packet type, with a null currency in place of an amount.
    // It carries the time stamp held by the table's model, and the stamp is emptied once it is
    // sent.
    EXPECT_EQ(sent.payload.dump(), R"({"currency":null,"timestamp":"ts-1"})");
    EXPECT_EQ(modelOf(kFocusedSlot)->buytimpStamp, "");
    runner.advance(0.5);
    EXPECT_TRUE(sheetOf->getHidden());
    EXPECT_FALSE(sheetOf->isCompletelyOpened);
    // Timing out does not call the buy-in callback; the packet is its only answer.
    EXPECT_TRUE(results.empty());
    // Thirty seconds outlast both the sheet's 10 and the table's 15, so a timer left running would
    // show up as a second withdrawal.
    runner.advance(30);
    EXPECT_EQ(buyChips().size(), 1U);

    // Without a time of its own the sheet takes the table's.
    open(sheetOf, cashData());
    EXPECT_FLOAT_EQ(sheetOf->openTime, 15);
}

TEST_F(CommonUiBuyInPopupTest, ATopUpNeverTimesOutAndClosingItSendsNothing)
{
    modelOf(kFocusedSlot)->sitState = SitState::SitIn;
    modelOf(kFocusedSlot)->timeout = 15;
    open(sheetOf, cashData(R"("time": 10)"));
    // Both the open data and the table offer a time, yet a seated player's sheet takes neither. An
    // openTime of 0 means no limit, not one that has already ended.
    EXPECT_EQ(sheetOf->openTime, 0);
    runner.advance(60);
    EXPECT_TRUE(sheetOf->isOpened);
    EXPECT_TRUE(sheetOf->getBuyInPopupOpened());
    EXPECT_TRUE(engine.services().events().press(sheetOf->sheetPart(sheet::kCloseBtn)));
    runner.advance(0.5);
    EXPECT_TRUE(sheetOf->getHidden());
    EXPECT_TRUE(packets().empty());
}

TEST_F(CommonUiBuyInPopupTest, TheCloseButtonWithdrawsAnUnseatedBuyInOnce)
{
    open(sheetOf, cashData());
    runner.advance(0.5);
    EXPECT_TRUE(engine.services().events().press(sheetOf->sheetPart(sheet::kCloseBtn)));
    // A second tap while the sheet slides shut withdraws nothing more.
    sheetOf->OnClickedCloseBtn();
    EXPECT_EQ(buyChips().size(), 1U);
    // The dim is lifted as soon as closing starts, without waiting for the slide to end.
    EXPECT_FALSE(spinnerOf(kFocusedSlot)->isDim());
}

TEST_F(CommonUiBuyInPopupTest, AnImmediateCloseLeavesNothingThatTakesTheSheetForOpen)
{
    open(sheetOf, cashData(R"("time": 10)"));
    runner.advance(0.5);
    ASSERT_TRUE(sheetOf->isCompletelyOpened);
    // Everything checked below must hold without the clock moving. An ordinary close needs time
    // before getHidden() is true, so code that reads these flags straight after this call would
    // otherwise still find an open sheet. No withdrawal is sent either.
    sheetOf->CloseBuyInPopup(true, true);
    EXPECT_FALSE(sheetOf->isCompletelyOpened);
    EXPECT_FALSE(sheetOf->isOpened);
    EXPECT_TRUE(sheetOf->getHidden());
    EXPECT_FALSE(spinnerOf(kFocusedSlot)->isDim());
    EXPECT_EQ(sheetOf->sheetPart(sheet::kSheet)->transform().localPosition.y, sheetOf->closedPosition.y);
    EXPECT_TRUE(buyChips().empty());

    // The buy-in request then sets the time and opens the sheet again; it slides in from below.
    open(sheetOf, cashData());
    // After a single frame the sheet must still be below its open position. That shows the new
    // opening starts from closedPosition and is not skipped because of a state left by the
    // immediate close.
    runner.frames(1);
    EXPECT_LT(sheetOf->sheetPart(sheet::kSheet)->transform().localPosition.y, sheetOf->openedPosition.y);
    runner.advance(0.5);
    EXPECT_TRUE(sheetOf->isCompletelyOpened);
}

TEST_F(CommonUiBuyInPopupTest, BuyRoundsTheTypedAmountToTheNearestCentAndHandsItOverAfterATenthOfASecond)
{
    struct Case {
        const char* typed;
        int64_t cents;
    };
    // "30.005" is the edge row: it lies halfway between 3000 and 3001 cents and is expected at
    // 3000, not rounded up.
    for (const Case& row : {Case{"20.29", 2029}, Case{"21.15", 2115}, Case{"40", 4000}, Case{"30.005", 3000}}) {
        results.clear();
        open(sheetOf, cashData());
        runner.advance(0.5);
        // Keys typed into the field would cut the third decimal before Buy sees it. Setting the
        // text without a notification leaves "30.005" whole, so the rounding tested is the one
        // done on Buy.
        sheetOf->buyInAmountValueInput()->setTextWithoutNotify(row.typed);
        ASSERT_TRUE(engine.services().events().press(sheetOf->sheetPart(sheet::kBuyInBtn)));
        EXPECT_FALSE(sheetOf->isOpened) << row.typed;
        // The checks at 0.05 and 0.15 seconds enclose the tenth of a second. The sheet already
        // counts as closed from the press on, before the callback has its answer.
        runner.advance(0.05);
        EXPECT_TRUE(results.empty()) << row.typed;
        runner.advance(0.1);
        EXPECT_EQ(results, (std::vector<std::string>{R"({"requestBuyChip":)" + std::to_string(row.cents) + "}"}))
            << row.typed;
    }
    // A buy sends nothing itself.
    EXPECT_TRUE(buyChips().empty());
}

TEST_F(CommonUiBuyInPopupTest, AnAmountOutsideTheTableIsRefusedAndTheSheetStaysOpen)
{
    open(sheetOf, cashData());
    runner.advance(0.5);
    CommonUiPopup* box = popupOf(kFocusedSlot);
    // 19.99 is 1999 cents, one below the minimum of 2000, and 100.01 further down is 10001, one
    // above the maximum. A refusal moves both the request and the field to the bound that was
    // crossed, so the field is left with an amount the table allows.
    sheetOf->buyInAmountValueInput()->setTextWithoutNotify("19.99");
    sheetOf->OnClickedBuyInBtn();
    EXPECT_TRUE(sheetOf->isOpened);
    EXPECT_FALSE(box->getHidden());
    EXPECT_EQ(textOf(box->bodyText()), "Too little");
    EXPECT_EQ(sheetOf->requestBuyChip, 2000);
    EXPECT_EQ(sheetOf->buyInAmountValueInput()->text(), "20");

    // Its only button closes the box: the player stays at the table with the sheet up and dimmed.
    EXPECT_TRUE(press(box, commonui_layout::kOneBtn));
    EXPECT_TRUE(box->getHidden());
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_TRUE(packetTypes().empty());
    // The dim is looked at one frame after the box has closed, because it must outlast the box:
    // the sheet beneath is still open and needs it.
    runner.frames(1);
    EXPECT_TRUE(spinnerOf(kFocusedSlot)->isDim());
    EXPECT_TRUE(sheetOf->getBuyInPopupOpened());

    sheetOf->buyInAmountValueInput()->setTextWithoutNotify("100.01");
    sheetOf->OnClickedBuyInBtn();
    EXPECT_EQ(textOf(box->bodyText()), "Too much");
    EXPECT_EQ(sheetOf->requestBuyChip, 10000);
    // Text that is no number is refused as well. The full second that follows is far longer than
    // the tenth of a second a buy takes, so an empty list means that none of the three attempts
    // went through.
    sheetOf->buyInAmountValueInput()->setTextWithoutNotify("lots");
    sheetOf->OnClickedBuyInBtn();
    EXPECT_TRUE(sheetOf->isOpened);
    runner.advance(1);
    EXPECT_TRUE(results.empty());
}

TEST_F(CommonUiBuyInPopupTest, ABalanceBelowTheMinimumOffersNothingToBuy)
{
    // 1500 is less than the minimum of 2000, so no allowed amount exists and both ends of the
    // range become 0. The labels still show the table's own limits, so they must not be filled
    // from minBalance and maxBalance.
    open(sheetOf, cashData(R"("userAmount": 1500)"));
    EXPECT_EQ(sheetOf->minBalance, 0);
    EXPECT_EQ(sheetOf->maxBalance, 0);
    EXPECT_FALSE(sheetOf->buyInBtn()->interactable());
    EXPECT_FALSE(sheetOf->betSlider()->interactable());
    EXPECT_EQ(text(sheet::kMinValue), "$20");
    EXPECT_EQ(text(sheet::kMaxValue), "$100");
    EXPECT_FALSE(engine.services().events().press(sheetOf->sheetPart(sheet::kBuyInBtn)));
}

TEST_F(CommonUiBuyInPopupTest, TheSliderAndTheAmountFieldFollowEachOther)
{
    // The default of 10000 is above this table's maximum and is cut to 5000 before the slider and
    // the field are filled.
    open(sheetOf, cashData(R"("defaultBuyin": 10000, "displayMin": 1000, "displayMax": 5000)"));
    EXPECT_EQ(sheetOf->requestBuyChip, 5000);
    EXPECT_EQ(sheetOf->buyInAmountValueInput()->text(), "50");
    EXPECT_EQ(sheetOf->sliderMinimum(), 1000);
    EXPECT_EQ(sheetOf->sliderMaximum(), 5000);
    EXPECT_FLOAT_EQ(sheetOf->betSlider()->value(), 5000);

    sheetOf->OnClickedMinBtn();
    EXPECT_EQ(sheetOf->requestBuyChip, 1000);
    EXPECT_EQ(sheetOf->buyInAmountValueInput()->text(), "10");
    // The slider can stop between two cents; 3456.7 is rounded to 3457, and the field shows that
    // same whole amount as 34.57.
    sheetOf->betSlider()->setValue(3456.7F);
    EXPECT_EQ(sheetOf->requestBuyChip, 3457);
    EXPECT_EQ(sheetOf->buyInAmountValueInput()->text(), "34.57");

    engine::InputField* field = sheetOf->buyInAmountValueInput();
    // More than two decimals are cut as they are typed.
    type(field, "12.345");
    EXPECT_EQ(field->text(), "12.34");
    runner.frames(1);
    // The caret belongs behind the five characters of "12.34". It is read after one frame, so it
    // may be placed later than the text.
    EXPECT_EQ(field->caretPosition(), 5);
    // Leaving a field below the minimum puts the amount on it.
    type(field, "7");
    field->deselect();
    EXPECT_EQ(sheetOf->requestBuyChip, 1000);
    EXPECT_EQ(field->text(), "10");
    type(field, "41.5");
    field->deselect();
    EXPECT_EQ(sheetOf->requestBuyChip, 4150);
    // An amount with cents is written with two decimals, while a whole one such as "10" has none.
    EXPECT_EQ(field->text(), "41.50");
    // Typing past the maximum replaces the text with it.
    type(field, "51");
    // "51" is 5100 cents against a maximum of 5000. Unlike the minimum, this bound acts at the key
    // that crosses it, and the field gives up its focus without a deselect() from the test.
    EXPECT_EQ(field->text(), "50");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(sheetOf->requestBuyChip, 5000);
}

TEST_F(CommonUiBuyInPopupTest, TheAllInOrFoldTopUpReducesTheStackWithinItsBounds)
{
    modelOf(kFocusedSlot)->sitState = SitState::SitIn;
    open(sheetOf, cashData(R"("isAllinOrFold": true, "displayMax": 40000, "userAmount": 90000, "currentBalance": 100000,
        "defaultBuyin": 40000, "isAlwaysReduceChip": false)"));
    engine::InputField* field = sheetOf->reduceStackOneTimeAmount();
    EXPECT_TRUE(field->interactable());
    EXPECT_EQ(text(sheet::kYourMoneyValue), "$1,000");
    // The amount to keep must be at least the table's maximum and less than the stack. With 40000
    // and 100000 cents, "2000" is cut to 999.99, one cent under the stack, as it is typed, and
    // "100" is raised to 400 when the field is left.
    type(field, "2000");
    EXPECT_EQ(field->text(), "999.99");
    type(field, "100");
    field->deselect();
    EXPECT_EQ(field->text(), "400");

    for (const auto& [typed, kept] : {std::pair{"500", 50000}, std::pair{"300", 40000}}) {
        results.clear();
        open(sheetOf, cashData(R"("isAllinOrFold": true, "displayMax": 40000, "userAmount": 90000,
            "currentBalance": 100000, "defaultBuyin": 40000)"));
        // The text is set without a notification and the field is never left, so Buy has to apply
        // the lower bound again: "500" passes as 50000, while "300" is raised from 30000 to 40000.
        sheetOf->reduceStackOneTimeAmount()->setTextWithoutNotify(typed);
        sheetOf->OnClickedBuyInBtn();
        runner.advance(0.2);
        EXPECT_EQ(results, (std::vector<std::string>{R"({"continuous":false,"chipToCarry":)" + std::to_string(kept)
                               + R"(,"requestBuyChip":40000})"}));
    }
    // Always reducing carries no one-time amount.
    results.clear();
    open(sheetOf, cashData(R"("isAllinOrFold": true, "displayMax": 40000, "userAmount": 90000, "isAlwaysReduceChip": true)"));
    EXPECT_TRUE(sheetOf->alwaysReduceChipCheckBtn()->isOn());
    sheetOf->OnClickedBuyInBtn();
    runner.advance(0.2);
    // chipToCarry is left out altogether here, not sent as zero. The requested amount is the
    // table's maximum, as it is for a one-time reduction.
    EXPECT_EQ(results, (std::vector<std::string>{R"({"continuous":true,"requestBuyChip":40000})"}));

    // A stack at the maximum cannot be reduced; a balance below the maximum cannot apply.
    results.clear();
    // Two limits are tested at once: the stack of 40000 equals the maximum, which leaves nothing
    // to take off, and the balance of 30000 is below the 40000 that would be requested.
    open(sheetOf, cashData(R"("isAllinOrFold": true, "displayMax": 40000, "userAmount": 30000, "currentBalance": 40000)"));
    EXPECT_FALSE(sheetOf->reduceStackOneTimeAmount()->interactable());
    sheetOf->OnClickedBuyInBtn();
    runner.advance(0.2);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(sheetOf->isOpened);
}

TEST_F(CommonUiBuyInPopupTest, TheRulesLinkOpensOnlyForAllInOrFold)
{
    state->websiteConfig = Json::parse(R"({"siteUrl": {"desktopWebsite": {"aof-rules": "https://example.test/aof"}}})");
    open(sheetOf, cashData());
    // Calling the handler directly shows that the handler itself checks the form, so the link
    // stays shut on a cash sheet even if the button is somehow reached.
    sheetOf->OnClickInfoIconBtn();
    EXPECT_TRUE(browser->openedUrls().empty());
    open(sheetOf, cashData(R"("isAllinOrFold": true)"));
    EXPECT_TRUE(engine.services().events().press(sheetOf->sheetPart(sheet::kInfoBtn)));
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"https://example.test/aof"}));
}

TEST_F(CommonUiBuyInPopupTest, TheFastFoldSheetCountsTablesFromOneToFourAndAnswersWithThePool)
{
    CommonUiBuyInPopup* lobby = lobbySheet();
    // The balance of 1800 is below the default of 2500 but above the minimum of 1000, so the
    // request starts at 1800.
    openFleetor(R"("userAmount": 1800)");
    EXPECT_EQ(lobby->form(), Form::Fleetor);
    EXPECT_EQ(lobby->requestBuyChip, 1800);
    EXPECT_EQ(textOf(lobby->label(sheet::kGameInfoTitle)), "Fleetor pool");
    EXPECT_EQ(textOf(lobby->label(sheet::kBuyInBtnText)), "Join");
    EXPECT_TRUE(lobby->sheetPart(sheet::kNumberOfTablePanel)->activeSelf());
    EXPECT_FALSE(lobby->sheetPart(sheet::kBalanceBox)->activeSelf());
    EXPECT_EQ(textOf(lobby->label(sheet::kTableEntryValue)), "1");

    const auto tap = [&](std::string_view button, int times) {
        for (int count = 0; count < times; ++count) {
            EXPECT_TRUE(engine.services().events().press(lobby->sheetPart(button)));
        }
    };
    tap(sheet::kMinusTableCntBtn, 1);
    EXPECT_EQ(lobby->numberOftables, "1");
    // Five taps from 1 would reach 6, but the count stops at 4. Each tap still reports a press, so
    // the limits sit in the handler and the buttons stay active at both ends.
    tap(sheet::kPlusTableCntBtn, 5);
    EXPECT_EQ(lobby->numberOftables, "4");
    EXPECT_EQ(textOf(lobby->label(sheet::kTableEntryValue)), "4");
    tap(sheet::kMinusTableCntBtn, 1);
    // A direction that is neither plus nor minus is ignored: the count stays at 3.
    lobby->OnClickedTableNumberBtn("sideways");
    EXPECT_EQ(lobby->numberOftables, "3");

    tap(sheet::kBuyInBtn, 1);
    runner.advance(0.2);
    // The number of tables is answered as text while the amount is a number, so whoever reads this
    // must not expect one type for both.
    EXPECT_EQ(fleetorResults, (std::vector<std::string>{R"({"numberOfTables":"3","currencyPayload":{"type":"Cash","value":1800}})"}));

    // The next opening starts again at one table.
    openFleetor();
    EXPECT_EQ(lobby->numberOftables, "1");
    EXPECT_EQ(lobby->requestBuyChip, 2500);
}

TEST_F(CommonUiBuyInPopupTest, BuyAnswersTheFormOnScreenNotACallbackAnEarlierFormLeft)
{
    CommonUiBuyInPopup* lobby = lobbySheet();
    open(lobby, cashData());
    // The cash form is closed unanswered, so its callback may still be held when the fast-fold
    // form opens on the same sheet. Buy has to choose by the form now open, not by whichever
    // callback is set.
    lobby->CloseBuyInPopup(false, true);
    openFleetor();
    lobby->OnClickedBuyInBtn();
    runner.advance(0.2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(fleetorResults.size(), 1U);

    // And back: a buy-in after a fast-fold opening answers the buy-in callback.
    fleetorResults.clear();
    open(lobby, cashData());
    lobby->buyInAmountValueInput()->setTextWithoutNotify("25");
    lobby->OnClickedBuyInBtn();
    runner.advance(0.2);
    EXPECT_EQ(results, (std::vector<std::string>{R"({"requestBuyChip":2500})"}));
    EXPECT_TRUE(fleetorResults.empty());
}

TEST_F(CommonUiBuyInPopupTest, EachTableReportsItsOwnSheet)
{
    CommonUiBuyInPopup* other = at<CommonUiBuyInPopup>(kOtherSlot);
    // If both slots resolved to one sheet, the checks on the other table would mean nothing, so
    // the test stops here.
    ASSERT_NE(other, sheetOf);
    open(sheetOf, cashData());
    EXPECT_TRUE(sheetOf->getBuyInPopupOpened());
    EXPECT_TRUE(other->getHidden());
    EXPECT_FALSE(spinnerOf(kOtherSlot)->isDim());
    // A box over the sheet keeps it: only two-button and error boxes close it.
    popupOf(kFocusedSlot)->openPopUpWithOneButton("Notice", inc_mode::ONE_CLOSE, {}, "");
    EXPECT_TRUE(sheetOf->getBuyInPopupOpened());
    // The sheet counts as closed at once, without the clock moving.
    popupOf(kFocusedSlot)->openPopUpWithTwoButtons("Leave?", inc_mode::TWO_CALLBACK, {}, {}, 0);
    EXPECT_FALSE(sheetOf->isOpened);
}

} // namespace
