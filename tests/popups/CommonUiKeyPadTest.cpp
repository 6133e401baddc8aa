// The two number pads on a table view: what they take from the table, the keys pressed through
// the event system, the number handed back, the dim, and the restyled pad's cancel.
#include "TablePopupFixture.h"

#include "platform/ui/Button.h"
#include "popups/CommonUiKeyPad.h"
#include "popups/CommonUiKeyPadV2.h"
#include "table/controls/padViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;
using testpopups::kFocusedSlot;

// Opens the two number pads of the focused slot and works them by pressing their button nodes
// through the event system. The constructor enters the table and gives its model a big blind of 50
// and real-money mode, and a test changes the model further before it opens a pad. openPad()
// passes a callback that appends the confirmed number's plain text to confirmed, so an empty
// vector there means that nothing was handed back. The options count money in cents while the
// pad's text counts it in dollars.
class CommonUiKeyPadTest : public testpopups::TablePopupFixture {
protected:
    CommonUiKeyPadTest()
    {
        // Comes first, because the look-ups below need the table's model and popups to exist.
        enterTableWithPopups();
        model = modelOf(kFocusedSlot);
        // Together with the maximum of 10000 in options() this gives 10000 / 50 = 200 big blinds
        // as the upper limit.
        model->bblindAmount = 50;
        model->mode = "real";
        pad = at<CommonUiKeyPad>(kFocusedSlot);
        restyled = at<CommonUiKeyPadV2>(kFocusedSlot);
    }

    static Json options(const char* category = "cash")
    {
        // Cents: 100 is the one-dollar minimum and 10000 is one hundred dollars.
        Json open = Json::parse(R"({"channel": 0, "min": 100, "max": 10000, "mode": "real"})");
        open.set("category", category);
        return open;
    }

    void openPad(KeyPadPopup* target, const std::string& value, const Json& with)
    {
        target->OpenKeyPadPopup(value, with, [this](const TypedAmount& number) { confirmed.push_back(number.plainText()); });
    }

    // Presses the pad's keys as a person taps them.
    void tap(KeyPadPopup* target, const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            engine::Button* button = target->buttonNamed(name);
            // A fatal assertion in a helper leaves tap() alone; the calling test goes on, with the
            // remaining keys unpressed.
            ASSERT_NE(button, nullptr) << name;
            // Going through the event system keeps the button's interactable state in play, so a
            // tap on a disabled key must change nothing. Calling the pad's handlers directly would
            // miss that.
            engine.services().events().press(button->node());
        }
    }

    gameModel* model = nullptr;
    CommonUiKeyPad* pad = nullptr;
    CommonUiKeyPadV2* restyled = nullptr;
    std::vector<std::string> confirmed;
};

TEST_F(CommonUiKeyPadTest, TypedMoneyGoesBackExactlyOnOk)
{
    openPad(pad, "12.50", options());
    EXPECT_TRUE(pad->isOpened);
    EXPECT_TRUE(pad->keyPadPanel()->activeSelf());
    EXPECT_TRUE(spinnerOf(kFocusedSlot)->isDim());
    EXPECT_EQ(pad->keyPadText()->text(), "$12.50");
    // The first key after opening replaces the prefilled 12.50 instead of extending it, so these
    // four keys give 0.29 and not 12.500.29.
    tap(pad, {"KeyPadBtn_0", "KeyPadBtn_dot", "KeyPadBtn_2", "KeyPadBtn_9"});
    EXPECT_EQ(pad->keyPadText()->text(), "$0.29");
    // Below the minimum of one dollar: OK cannot be pressed.
    EXPECT_FALSE(pad->buttonNamed(KeyPadPopup::BTN_OK)->interactable());
    // The tap on the disabled OK must neither confirm nor close, since the next taps go on editing
    // the same number.
    tap(pad, {std::string(KeyPadPopup::BTN_OK)});
    EXPECT_TRUE(confirmed.empty());
    // Three deletions take 0.29 to 0.2, to 0. and to 0; the 1 then replaces the lone zero, and the
    // rest makes 1.15. That amount shows up rounding errors: as a double, 1.15 * 100 falls just
    // below 115 and would truncate to 114.
    tap(pad, {std::string(KeyPadPopup::BTN_DEL), std::string(KeyPadPopup::BTN_DEL), std::string(KeyPadPopup::BTN_DEL),
                 "KeyPadBtn_1", "KeyPadBtn_dot", "KeyPadBtn_1", "KeyPadBtn_5", std::string(KeyPadPopup::BTN_OK)});
    EXPECT_EQ(confirmed, (std::vector<std::string>{"1.15"}));
    EXPECT_FALSE(pad->isOpened);
    EXPECT_FALSE(pad->keyPadPanel()->activeSelf());
    EXPECT_FALSE(spinnerOf(kFocusedSlot)->isDim());
    EXPECT_TRUE(pad->clickedFirst());
}

TEST_F(CommonUiKeyPadTest, AfterTheOnlyDigitIsDeletedThePointCannotBePressed)
{
    // Runs through the common base, so both pads must keep the same rule for the point.
    for (KeyPadPopup* target : std::vector<KeyPadPopup*>{pad, restyled}) {
        openPad(target, "5", options());
        // Deleting works on the prefilled value itself: 5 becomes the empty string, not a zero.
        tap(target, {std::string(KeyPadPopup::BTN_DEL)});
        EXPECT_EQ(target->keyPadValue(), "");
        EXPECT_FALSE(target->buttonNamed(KeyPadPopup::BTN_DOT)->interactable());
        tap(target, {"KeyPadBtn_dot"});
        EXPECT_EQ(target->keyPadValue(), "");
        tap(target, {"KeyPadBtn_3"});
        EXPECT_TRUE(target->buttonNamed(KeyPadPopup::BTN_DOT)->interactable());
        // Ends the round before the other pad of the same slot is opened.
        target->CloseKeyPadPopup();
    }
}

TEST_F(CommonUiKeyPadTest, CancelAndTheCallersCloseHandNothingBack)
{
    openPad(pad, "5", options());
    tap(pad, {"KeyPadBtn_7", std::string(KeyPadPopup::BTN_CANCEL)});
    EXPECT_FALSE(pad->isOpened);
    openPad(pad, "5", options());
    // A digit is typed first, so that there is a changed number which the caller's close could
    // wrongly hand back.
    tap(pad, {"KeyPadBtn_7"});
    pad->CloseKeyPadPopup();
    EXPECT_FALSE(pad->isOpened);
    EXPECT_TRUE(pad->clickedFirst());
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(CommonUiKeyPadTest, ThePointFollowsTheTablesChips)
{
    // One kind of table and whether the pad must refuse the point there; decimalChips sets two
    // fields of the tournament model.
    struct Case {
        const char* what;
        const char* category;
        bool decimalChips;
        bool satellite;
        bool inBigBlinds;
        bool pointRefused;
    };
    // The pairs differ in what decides: "rush" takes the point until the table is a satellite, and
    // "scheduled" refuses it until amounts are shown in big blinds.
    const Case cases[] = {
        {"cash", "cash", false, false, false, false},
        {"fast-fold", "rush", false, false, false, false},
        {"whole-chip tournament", "scheduled", false, false, false, true},
        {"decimal-chip tournament", "sit-and-go", true, false, false, false},
        {"fast-fold satellite", "rush", false, true, false, true},
        {"in big blinds", "scheduled", false, false, true, false},
    };
    for (const Case& row : cases) {
        model->category = row.category;
        model->isShowChipsBB = row.inBigBlinds;
        tournamentModel* tournament = tournamentAt(kFocusedSlot);
        tournament->isTimeBasedPlayOption = row.decimalChips;
        tournament->isChipsInDecimals = row.decimalChips;
        tournament->isFleetorSatellite = row.satellite;
        // Opened after the model is set up for the row, so the pad sees this row's table.
        openPad(pad, "10", options(row.category));
        EXPECT_EQ(pad->isDotBtnNotAvailable(), row.pointRefused) << row.what;
        // The 3 replaces the prefilled 10; the point then gives "3.", or leaves "3" where it is
        // refused.
        tap(pad, {"KeyPadBtn_3", "KeyPadBtn_dot"});
        EXPECT_EQ(pad->keyPadValue(), row.pointRefused ? "3" : "3.") << row.what;
        pad->CloseKeyPadPopup();
    }
    // Tournament chips carry no currency sign.
    model->isShowChipsBB = false;
    openPad(pad, "10", options("scheduled"));
    EXPECT_FALSE(pad->isReal);
    EXPECT_EQ(pad->keyPadText()->text(), "10");
}

TEST_F(CommonUiKeyPadTest, InBigBlindsThePadTakesTheTablesBigBlindAndMaximum)
{
    model->isShowChipsBB = true;
    openPad(restyled, "10", options());
    EXPECT_EQ(restyled->keyPadText()->text(), "10 BB");
    // 999 lies above the limit of 10000 / 50 = 200 big blinds, so the entry is cut to 200 while
    // typing, before OK.
    tap(restyled, {"KeyPadBtn_9", "KeyPadBtn_9", "KeyPadBtn_9"});
    EXPECT_EQ(restyled->keyPadText()->text(), "200 BB");
    tap(restyled, {std::string(KeyPadPopup::BTN_OK)});
    // The number goes back in big blinds, as shown, and is not converted to cents.
    EXPECT_EQ(confirmed, (std::vector<std::string>{"200"}));
}

TEST_F(CommonUiKeyPadTest, CancellingTheRestyledPadGivesTheActionPadItsButtonsBack)
{
    padViewController* actionPad = tessary->viewAt(kFocusedSlot)->padView();
    ASSERT_NE(actionPad, nullptr);
    engine::Node* gameButtons = actionPad->gameButtons();
    engine::Node* whirloButtons = actionPad->whirloButtons();
    ASSERT_NE(gameButtons, nullptr);
    ASSERT_NE(whirloButtons, nullptr);
    // Both groups are hidden by hand first; otherwise they might be active all along and the
    // checks after the cancel would prove nothing.
    gameButtons->setActive(false);
    whirloButtons->setActive(false);
    openPad(restyled, "0", options());
    tap(restyled, {std::string(KeyPadPopup::BTN_CANCEL)});
    EXPECT_TRUE(gameButtons->activeSelf());
    EXPECT_TRUE(whirloButtons->activeSelf());
    EXPECT_FALSE(restyled->isOpened);
    EXPECT_TRUE(confirmed.empty());
}

} // namespace
