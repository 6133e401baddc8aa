// The private-table password box in the lobby and at a table.
#include "PopupFixture.h"

#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace layout = commonui_layout;
using testpopups::kFocusedSlot;

// Works the password box as a player would, by selecting the field, typing and tapping its
// buttons, first in the lobby and then at a table. The lobby tests use the lobby's popup directly;
// the table tests load the table scene and fetch the box of the focused slot. Besides the box
// itself they follow what changes with it: the dim in the lobby, the seat reservation at a table.
class PrivatePopupTest : public testpopups::PopupFixture {
protected:
    void typePassword(CommonUiPopup* box, const std::string& password)
    {
        engine::EventSystem& events = engine.services().events();
        // Typed text goes to the selected field, so the selection has to come first.
        box->privatePassword()->select();
        events.typeText(password);
    }
};

TEST_F(PrivatePopupTest, InTheLobbyTheBoxAlwaysShowsAndContinueHandsOverThePassword)
{
    std::vector<std::string> passwords;
    int cancels = 0;
    lobbyPopup->showPrivatePopup(
        inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, [&passwords](const std::string& password) { passwords.push_back(password); }, [&cancels] { ++cancels; });
    EXPECT_TRUE(lobbyPopup->isPrivatePopupShown());
    EXPECT_TRUE(lobbyPopup->isOpened);
    EXPECT_TRUE(lobbyLoading->isDim());
    EXPECT_EQ(textOf(lobbyPopup->privatePopupTitleText()), "PRIVATE TABLE");
    EXPECT_EQ(textOf(lobbyPopup->privatePopupBodyText()), "This table is private.\r\nEnter its password.");
    EXPECT_EQ(textOf(lobbyPopup->privateContinueBtnText()), "CONTINUE");
    EXPECT_EQ(textOf(lobbyPopup->privateCancelBtnText()), "CANCEL");
    EXPECT_EQ(textOf(lobbyPopup->incorrectPasswordText()), "Incorrect password");
    // The error text is filled in at the first opening but its line stays hidden until a password
    // is refused.
    EXPECT_FALSE(lobbyPopup->incorrectPasswordText()->node()->activeSelf());

    typePassword(lobbyPopup, "s3cret");
    ASSERT_TRUE(press(lobbyPopup, layout::kPrivateContinueBtn));
    EXPECT_EQ(passwords, std::vector<std::string>{"s3cret"});
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(lobbyPopup->isPrivatePopupShown());
    EXPECT_FALSE(lobbyPopup->isOpened);
    EXPECT_FALSE(lobbyLoading->isDim());
    // Continue leaves the typed password in the field; a refusal, or Cancel at a table, empties
    // it.
    EXPECT_EQ(lobbyPopup->privatePassword()->text(), "s3cret");
}

TEST_F(PrivatePopupTest, AWrongPasswordReopensTheBoxWithItsErrorLineAndAnEmptyField)
{
    // Both callbacks may be null: the Continue press below must still close the box without
    // calling anything.
    lobbyPopup->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, nullptr, nullptr);
    typePassword(lobbyPopup, "wrong");
    ASSERT_TRUE(press(lobbyPopup, layout::kPrivateContinueBtn));
    // Continue has already closed the box, so this call has to bring back box and dim as well as
    // show the error line.
    lobbyPopup->invalidPrivatePopup(true);
    EXPECT_TRUE(lobbyPopup->isPrivatePopupShown());
    EXPECT_TRUE(lobbyPopup->incorrectPasswordText()->node()->activeSelf());
    EXPECT_EQ(lobbyPopup->privatePassword()->text(), "");
    EXPECT_TRUE(lobbyLoading->isDim());

    // Withdrawing the box hides it and the line but keeps the dim until the box is closed.
    lobbyPopup->invalidPrivatePopup(false);
    EXPECT_FALSE(lobbyPopup->isPrivatePopupShown());
    EXPECT_FALSE(lobbyPopup->incorrectPasswordText()->node()->activeSelf());
    EXPECT_TRUE(lobbyLoading->isDim());
    lobbyPopup->closePrivatePopup(true);
    EXPECT_FALSE(lobbyLoading->isDim());
}

TEST_F(PrivatePopupTest, AtATableTheBoxNeedsAReservedSeatAndCancelGivesTheSeatUp)
{
    enterTableScene();
    CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(kFocusedSlot);
    // No seat has been reserved yet, so the request is dropped and the box stays hidden. In the
    // lobby the same call always shows it.
    box->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, nullptr, nullptr);
    EXPECT_FALSE(box->isPrivatePopupShown());

    // Must be set before the box is asked for, since the reservation is looked at when showing.
    modelOf(kFocusedSlot)->reservedSeat = 4;
    int cancels = 0;
    box->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, nullptr, [&cancels] { ++cancels; });
    ASSERT_TRUE(box->isPrivatePopupShown());
    typePassword(box, "abc");
    ASSERT_TRUE(press(box, layout::kPrivateCancelBtn));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(box->privatePassword()->text(), "");
    // Cancel resets the model to -1 and tells the player view once to clear seat 4; the caller's
    // cancel callback runs as well.
    EXPECT_EQ(modelOf(kFocusedSlot)->reservedSeat, -1);
    EXPECT_EQ(tessary->viewAt(kFocusedSlot)->playerView()->clearedSeats(), std::vector<int32_t>{4});
}

TEST_F(PrivatePopupTest, ATournamentTableKeepsItsReservedSeatOnCancel)
{
    enterTableScene();
    CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(kFocusedSlot);
    modelOf(kFocusedSlot)->reservedSeat = 2;
    // Entering the scene made this a cash table, so the category is changed only afterwards. It
    // alone separates this case from the one where Cancel frees the seat.
    modelOf(kFocusedSlot)->category = "sit-and-go";
    box->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, nullptr, nullptr);
    ASSERT_TRUE(press(box, layout::kPrivateCancelBtn));
    EXPECT_EQ(modelOf(kFocusedSlot)->reservedSeat, 2);
    EXPECT_TRUE(tessary->viewAt(kFocusedSlot)->playerView()->clearedSeats().empty());
}

TEST_F(PrivatePopupTest, TheTwoButtonAndErrorBoxesCloseThePasswordBoxFirst)
{
    for (bool errorBox : {false, true}) {
        // Names the variant in a failure message, as both run through the same checks.
        SCOPED_TRACE(errorBox ? "error box" : "two buttons");
        lobbyPopup->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, nullptr, nullptr);
        if (errorBox) {
            lobbyPopup->onErrorPopupRequest("503", nullptr, false);
        } else {
            lobbyPopup->openPopUpWithTwoButtons("Question", inc_mode::TWO_CALLBACK, nullptr, nullptr, 0);
        }
        EXPECT_FALSE(lobbyPopup->isPrivatePopupShown());
        EXPECT_FALSE(lobbyPopup->getHidden());
        // Closing the password box normally lifts the dim, but the box that replaces it needs one,
        // so it must be on once the switch is over.
        EXPECT_TRUE(lobbyLoading->isDim());
        // The same popup serves both rounds, so the replacing box is closed before the next
        // password box opens.
        lobbyPopup->closePopUp();
    }
}

} // namespace
