// The all-in options page: its one load, the exclusive choices, the difference test over three
// sections, Apply, Cancel and a failed save.
#include "tests/settings/SettingsFixture.h"

#include "settings/AllInOptionsController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;
using Page = AllInOptionsController;

class AllInOptionsControllerTest : public SettingsFixture {
protected:
    // Walks to the page through the menu handlers and runs one frame before anything is read from
    // it. It can be called again after the window was closed, which the failed-save case relies
    // on.
    void show()
    {
        open();
        settings()->OnClickPlayingToolsSetting();
        settings()->OnClickAllinOptionsSetting();
        runner.frames(1);
    }
    Page* page() const { return at(layout::kAllinOptions)->getComponent<Page>(); }
    bool isOn(std::string_view path) const { return page()->toggleAt(path)->isOn(); }
    // The path is taken inside the all-in panel. The result says whether the press worked, so
    // callers assert it and stop rather than go on with a toggle that never changed.
    bool tap(std::string_view path) { return press(inPanel(layout::kAllinOptions, path)); }
};

TEST_F(AllInOptionsControllerTest, TheStoredChoicesAreShownAndNoneSelectsNeitherRunItTwiceChoice)
{
    // Both values are stored before show(), because the page reads the document when it is first
    // shown.
    state->preference["runItTwiceV2"].set("cash", "none");
    state->preference["playItSafe"].set("suggestion", "never");
    show();
    EXPECT_TRUE(isOn(Page::kSuspense));
    EXPECT_FALSE(isOn(Page::kAlwaysRunItTwice));
    EXPECT_FALSE(isOn(Page::kNeverRunItTwice));
    EXPECT_TRUE(isOn(Page::kNeverPlayItSafe));
    // Right after loading Apply is off, although no run-it-twice toggle can express the stored
    // "none". The mismatch only counts once a toggle has changed.
    EXPECT_FALSE(page()->isAppliable);
    // The document built from the toggles says "never", so any change is a difference.
    ASSERT_TRUE(tap(Page::kSuspense));
    // The second tap puts the suspense toggle back where it began, so the difference that remains
    // comes from run it twice alone: "none" in the document against "never" from the toggles.
    ASSERT_TRUE(tap(Page::kSuspense));
    EXPECT_TRUE(page()->isAppliable);
    EXPECT_EQ(page()->getCurrentPreference()["runItTwiceV2"]["cash"].asString(), "never");
    EXPECT_EQ(textOf("AllinOptions/Body/Contents/UseAllinSuspense/Label"), "Use the all-in suspense");
    EXPECT_EQ(textOf("AllinOptions/Body/Contents/UseAllinSuspenseRemark"), "(the board is dealt slowly)");
}

TEST_F(AllInOptionsControllerTest, ChoosingAndUnchoosingLeavesApplyOffAndApplyWhileOffSendsNothing)
{
    show();
    ASSERT_TRUE(isOn(Page::kNeverRunItTwice));
    // The two choices exclude each other: turning one on turns the other off without a second tap.
    ASSERT_TRUE(tap(Page::kAlwaysRunItTwice));
    EXPECT_FALSE(isOn(Page::kNeverRunItTwice));
    EXPECT_TRUE(page()->isAppliable);
    // Going back to the stored choice makes the built values equal to the document again, which is
    // what turns Apply off.
    ASSERT_TRUE(tap(Page::kNeverRunItTwice));
    EXPECT_FALSE(page()->isAppliable);
    // The handler is called directly, not through the button, so the refusal to send has to come
    // from the handler itself.
    page()->OnClickApplyBtn();
    settle();
    EXPECT_TRUE(sentPreferences().empty());
}

TEST_F(AllInOptionsControllerTest, ApplySavesTheThreeValuesIntoTheSharedDocumentForEveryPage)
{
    show();
    ASSERT_TRUE(tap(Page::kAlwaysRunItTwice));
    ASSERT_TRUE(tap(Page::kAlwaysPlayItSafe));
    ASSERT_TRUE(tap(Page::kSuspense));
    ASSERT_TRUE(press(inPanel(layout::kAllinOptions, layout::kApplyButton)));
    settle();
    ASSERT_EQ(sentPreferences().size(), 1U);
    const engine::Json sent = sentPreferences()[0];
    EXPECT_EQ(sent["runItTwiceV2"]["cash"].asString(), "always");
    // None of the three taps concerns the tournament value; it goes out as "never" beside the cash
    // value that shares its section.
    EXPECT_EQ(sent["runItTwiceV2"]["tournament"].asString(), "never");
    EXPECT_EQ(sent["playItSafe"]["suggestion"].asString(), "always");
    // The suspense toggle starts on, so its single tap saves false.
    EXPECT_FALSE(sent["general"]["game-options"]["allin-experience"].asBool());
    // The shared document is checked apart from the sent one, since it must hold the new values
    // once the save has succeeded.
    EXPECT_EQ(state->preference["runItTwiceV2"]["cash"].asString(), "always");
    EXPECT_EQ(state->preference["playItSafe"]["suggestion"].asString(), "always");
    EXPECT_FALSE(state->preference["general"]["game-options"]["allin-experience"].asBool());
    EXPECT_FALSE(page()->isAppliable);
}

TEST_F(AllInOptionsControllerTest, AFailedSaveChangesNothingAndTheToggleStateOutlivesClosingTheWindow)
{
    show();
    failSaves(500);
    ASSERT_TRUE(tap(Page::kAlwaysPlayItSafe));
    page()->OnClickApplyBtn();
    settle();
    // After a failed save the document keeps its old value and Apply stays on, so the player can
    // try again without touching a toggle.
    EXPECT_EQ(state->preference["playItSafe"]["suggestion"].asString(), "none");
    EXPECT_TRUE(page()->isAppliable);
    // The page loads once: opened again it shows what the player left.
    settings()->CloseSettings();
    show();
    EXPECT_TRUE(isOn(Page::kAlwaysPlayItSafe));
    EXPECT_TRUE(page()->isAppliable);
    // Cancel loads the document again.
    ASSERT_TRUE(press(inPanel(layout::kAllinOptions, layout::kCancelButton)));
    // The stored suggestion is still "none", which for play it safe is a choice of its own, shown
    // as always ask me. For run it twice the same text selects nothing.
    EXPECT_TRUE(isOn(Page::kAlwaysAskMe));
    EXPECT_FALSE(page()->isAppliable);
}

} // namespace
} // namespace testsettings
