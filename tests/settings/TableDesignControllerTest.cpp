// The table-design page: the deck toggles, the preview, Apply's difference test, the save and a
// failed save.
#include "tests/settings/SettingsFixture.h"

#include "settings/TableDesignController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

// Reaches the page through the main menu and presses its real switches and buttons, so the tests
// cover the wiring as well as the controller.
class TableDesignControllerTest : public SettingsFixture {
protected:
    // The page takes its baseline from the stored preference when shown, so a test that needs
    // another deck sets it before this call.
    void show()
    {
        open();
        settings()->OnClickTableDesignSetting();
        runner.frames(1);
    }
    TableDesignController* page() const { return at(layout::kTableDesign)->getComponent<TableDesignController>(); }
    bool pressDeck(const char* name) { return press(std::string("TableDesign/Body/") + name + "/Switch"); }
    bool pressApply() { return press(inPanel(layout::kTableDesign, layout::kApplyButton)); }
};

TEST_F(TableDesignControllerTest, ChoosingTheOtherDeckTurnsApplyOnAndChoosingBackTurnsItOff)
{
    // The stored "normal" belongs to the TwoColor toggle and "full" to FullColor.
    state->preference["mobileThemes"].set("cardDeckColor", "normal");
    show();
    EXPECT_TRUE(page()->cardDeck("TwoColor")->isOn());
    EXPECT_FALSE(page()->cardDeck("FullColor")->isOn());
    EXPECT_EQ(page()->previewDeck(), "cards/normal");
    EXPECT_FALSE(page()->isApplyOn());
    ASSERT_TRUE(pressDeck("FullColor"));
    EXPECT_TRUE(page()->isApplyOn());
    EXPECT_EQ(page()->previewDeck(), "cards/full");
    // The decks exclude each other: choosing one turns the other off without a press.
    EXPECT_FALSE(page()->cardDeck("TwoColor")->isOn());
    ASSERT_TRUE(pressDeck("TwoColor"));
    // Apply follows the difference from the stored deck, not whether a toggle was touched.
    EXPECT_FALSE(page()->isApplyOn());
    EXPECT_EQ(textOf("TableDesign/Body/CardSettingsTitle"), "Card Settings");
    EXPECT_EQ(textOf(inPanel(layout::kTableDesign, layout::kApplyText)), "APPLY");
    EXPECT_EQ(textOf(inPanel(layout::kTableDesign, layout::kCancelText)), "CANCEL");
}

TEST_F(TableDesignControllerTest, AnUnknownStoredDeckLeavesTheTogglesAndTheFirstChoiceIsADifference)
{
    // "gold" matches neither toggle, so both stay off, and even "normal" then differs from what is
    // stored.
    state->preference["mobileThemes"].set("cardDeckColor", "gold");
    show();
    EXPECT_FALSE(page()->cardDeck("TwoColor")->isOn());
    EXPECT_FALSE(page()->cardDeck("FullColor")->isOn());
    ASSERT_TRUE(pressDeck("TwoColor"));
    EXPECT_TRUE(page()->isApplyOn());
    EXPECT_EQ(page()->mobileThemesOptionsData["cardDeckColor"].asString(), "normal");
}

TEST_F(TableDesignControllerTest, ApplySendsTheWholeDocumentAndTheTableReadsTheNewDeck)
{
    show();
    // Added after the page was shown, yet expected in the save: the document sent must start from
    // the shared one as it is at Apply, not from a copy taken on opening.
    state->preference.set("dontShowMe", engine::Json::parse(R"({"x": true})"));
    ASSERT_TRUE(pressDeck("FullColor"));
    ASSERT_TRUE(pressApply());
    settle();
    const std::vector<engine::Json> sent = sentPreferences();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]["mobileThemes"]["cardDeckColor"].asString(), "full");
    // An untouched member of the edited section has to survive the save beside the new deck.
    EXPECT_EQ(sent[0]["mobileThemes"]["cardTheme"].asInt(), 1);
    EXPECT_TRUE(sent[0]["dontShowMe"]["x"].asBool());
    EXPECT_EQ(state->preference["mobileThemes"]["cardDeckColor"].asString(), "full");
    EXPECT_FALSE(page()->isApplyOn());
    // The page's baseline is the saved section; choosing the two-colour deck is a change again.
    ASSERT_TRUE(pressDeck("TwoColor"));
    EXPECT_TRUE(page()->isApplyOn());
}

TEST_F(TableDesignControllerTest, AFailedSaveKeepsApplyOnChangesNothingSharedAndCanBeRepeated)
{
    show();
    failSaves(503);
    ASSERT_TRUE(pressDeck("FullColor"));
    ASSERT_TRUE(pressApply());
    settle();
    EXPECT_TRUE(page()->isApplyOn());
    // The shared document takes the new deck after a successful save, so a failure leaves the old
    // one in place.
    EXPECT_EQ(state->preference["mobileThemes"]["cardDeckColor"].asString(), "normal");
    takeSaves();
    // The deck is not chosen again: the edit is still held by the page, and a second press is
    // enough to send it.
    ASSERT_TRUE(pressApply());
    settle();
    // Failed attempts are recorded too, so the repeated save is the second entry.
    ASSERT_EQ(sentPreferences().size(), 2U);
    EXPECT_EQ(sentPreferences()[1]["mobileThemes"]["cardDeckColor"].asString(), "full");
    EXPECT_EQ(state->preference["mobileThemes"]["cardDeckColor"].asString(), "full");
    EXPECT_FALSE(page()->isApplyOn());
}

TEST_F(TableDesignControllerTest, CancelAndShowingAgainDropTheEdit)
{
    show();
    ASSERT_TRUE(pressDeck("FullColor"));
    ASSERT_TRUE(press(inPanel(layout::kTableDesign, layout::kCancelButton)));
    EXPECT_TRUE(page()->cardDeck("TwoColor")->isOn());
    EXPECT_FALSE(page()->isApplyOn());
    ASSERT_TRUE(pressDeck("FullColor"));
    // Leaving by the back button without Cancel must drop the edit as well, since showing the page
    // again starts from the stored deck.
    settings()->OnClickTableDesignBackButton();
    settings()->OnClickTableDesignSetting();
    EXPECT_TRUE(page()->cardDeck("TwoColor")->isOn());
    EXPECT_FALSE(page()->isApplyOn());
    // Neither way of dropping the edit sends a save.
    EXPECT_TRUE(sentPreferences().empty());
}

} // namespace
} // namespace testsettings
