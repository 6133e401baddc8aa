// The spinner and the shared dim: switches, the panels that keep the dim, colours and layout.
#include "PopupFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace layout = commonui_layout;

// Switches the lobby root's spinner and dim on and off beside its popups and checks which of them
// decides whether the dim stays and in what colour. The dim is shared: spinner, message boxes and
// sheets all write to it, and the last writer sets the colour. Switching the spinner off removes
// the dim unless a modal panel of the same root is still active. panel() finds a node by its
// layout path below lobbyRoot.
class CommonUiLoadingTest : public testpopups::PopupFixture {
protected:
    engine::Node* panel(std::string_view path) const { return part(lobbyRoot, path); }
};

TEST_F(CommonUiLoadingTest, OneSpinOffEndsAnyNumberOfSpinOns)
{
    lobbyLoading->spinOn();
    EXPECT_TRUE(lobbyLoading->isSpinning());
    EXPECT_TRUE(panel(layout::kLoadingPanel)->activeSelf());
    EXPECT_TRUE(lobbyLoading->isDim());
    // The spinner's own dim is fully clear, so isDim() can be true with nothing visibly darkened.
    EXPECT_EQ(lobbyLoading->dimColor(), engine::Color::kClear);
    // The spinner is a switch and not a counter: two switch-ons followed by one switch-off leave
    // it off.
    lobbyLoading->spinOn();
    lobbyLoading->spinOff();
    EXPECT_FALSE(lobbyLoading->isSpinning());
    EXPECT_FALSE(panel(layout::kLoadingPanel)->activeSelf());
    EXPECT_FALSE(lobbyLoading->isDim());
    EXPECT_FALSE(panel(layout::kDimPanel)->activeSelf());
    // A switch-off without a switch-on is harmless.
    lobbyLoading->spinOff();
    EXPECT_FALSE(lobbyLoading->isSpinning());
}

TEST_F(CommonUiLoadingTest, SpinOffKeepsTheDimWhileAModalPanelOfTheSameRootShows)
{
    struct Row {
        const char* name;
        std::function<void()> show;
    };
    // The boxes open through their methods, but the other three rows merely activate a panel node.
    // That must be enough to hold the dim, with no opened flag set.
    const std::vector<Row> rows = {
        {"message box", [this] { lobbyPopup->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, ""); }},
        {"private box", [this] { lobbyPopup->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, nullptr, nullptr); }},
        {"buy-in sheet", [this] { panel(layout::kBuyInPopupPanel)->setActive(true); }},
        {"registration sheet", [this] { panel(layout::kZephraRegisterPopupPanel)->setActive(true); }},
        {"re-enter panel", [this] { panel(layout::kReEnterPopupPanel)->setActive(true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.show();
        lobbyLoading->showDim(true, "#11223344");
        lobbyLoading->spinOn();
        // Set again because spinOn() has just turned the dim clear; without this the colour check
        // below would find the clear colour.
        lobbyLoading->showDim(true, "#11223344");
        lobbyLoading->spinOff();
        EXPECT_TRUE(lobbyLoading->isDim());
        EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#11223344");
        EXPECT_FALSE(lobbyLoading->isSpinning());
        // Closes all five panels whichever one the row opened, since a leftover would hold the dim
        // in the next round and hide a failure there.
        lobbyPopup->closePopUp();
        lobbyPopup->closePrivatePopup(false);
        for (std::string_view path : {layout::kBuyInPopupPanel, layout::kZephraRegisterPopupPanel, layout::kReEnterPopupPanel}) {
            panel(path)->setActive(false);
        }
    }
    // The counter-check: with no panel open, the same switch-off does take the dim away.
    lobbyLoading->spinOn();
    lobbyLoading->spinOff();
    EXPECT_FALSE(lobbyLoading->isDim());
}

TEST_F(CommonUiLoadingTest, TheSpinnerOverAnOpenBoxTurnsItsDimClearUntilTheNextOpening)
{
    lobbyPopup->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "");
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#00000099");
    lobbyLoading->spinOn();
    EXPECT_EQ(lobbyLoading->dimColor(), engine::Color::kClear);
    // The switch-off keeps the dim for the box but does not restore its colour; that waits for the
    // next opening.
    lobbyLoading->spinOff();
    EXPECT_TRUE(lobbyLoading->isDim());
    EXPECT_EQ(lobbyLoading->dimColor(), engine::Color::kClear);
    lobbyPopup->openPopUpWithOneButton("Again", inc_mode::ONE_CLOSE, nullptr, "");
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#00000099");
    // Checks the panel's image as well, so that the reported colour and the drawn one agree.
    EXPECT_EQ(part(lobbyRoot, layout::kDimPanel)->getComponent<engine::Image>()->color().toHtml(), "#00000099");
}

TEST_F(CommonUiLoadingTest, TheRootIsLaidOutForTheReferenceWidthOfTheScreensShape)
{
    struct Row {
        engine::ScreenSize screen;
        float width;
    };
    // Width divided by height picks the reference width: 1080 / 2400 = 0.45 gives 800, 1000 / 1700
    // = 0.59 gives 1000, and 1536 / 2048 = 0.75 gives 1400. The height stays 600.
    for (const Row row : {Row{{1080, 2400}, 800}, Row{{1000, 1700}, 1000}, Row{{1536, 2048}, 1400}}) {
        SCOPED_TRACE(std::to_string(row.screen.width) + "x" + std::to_string(row.screen.height));
        // Must precede build(), which chooses the width for the screen it finds.
        engine.services().device().setScreenSize(row.screen);
        engine::Node* built = CommonUi::build(root->createChild("View"));
        EXPECT_EQ(built->getComponent<engine::Canvas>()->referenceResolution(), (engine::Vec2{row.width, 600}));
    }
}

TEST_F(CommonUiLoadingTest, TheSheetsCloseTheirPanelsAndTheDim)
{
    auto* buyIn = lobbyRoot->getComponent<CommonUiBuyInPopup>();
    auto* sheet = lobbyRoot->getComponent<CommonUiZephraRegisterPopup>();
    panel(layout::kBuyInPopupPanel)->setActive(true);
    // The buy-in sheet carries an opened flag besides its panel, so both are set by hand; the
    // registration sheet counts as opened from its active panel.
    buyIn->isOpened = true;
    panel(layout::kZephraRegisterPopupPanel)->setActive(true);
    lobbyLoading->showDim(true, "#ffffff64");
    EXPECT_FALSE(buyIn->getHidden());
    EXPECT_TRUE(sheet->getZephraRegisterPopupOpened());
    // Opening the box is what closes both sheets; the test never closes them itself.
    lobbyPopup->openPopUpWithTwoButtons("Question", inc_mode::TWO_CALLBACK, nullptr, nullptr, 0);
    // Both sheets slide down and their panels hide when they arrive.
    EXPECT_FALSE(buyIn->isOpened);
    EXPECT_FALSE(sheet->isOpend());
    // The opened flags have fallen already, before any time passes; the panels need this half
    // second to finish sliding.
    runner.advance(0.5);
    EXPECT_TRUE(buyIn->getHidden());
    EXPECT_FALSE(sheet->getZephraRegisterPopupOpened());
    // The box shows the dim again in its own colour.
    EXPECT_TRUE(lobbyLoading->isDim());
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#00000099");
}

} // namespace
