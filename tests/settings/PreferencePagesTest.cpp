// The pages together: edits that were never applied are never sent by any page, and what one page
// applied is where the next page starts.
#include "tests/settings/SettingsFixture.h"

#include "settings/GamePlayController.h"
#include "settings/PlayingToolsGamePlayController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

// Adds nothing to the fixture. Its tests walk through several pages of one open window, since the
// point is what passes from one page to the next.
class PreferencePagesTest : public SettingsFixture {};

// Drops two edits in different ways: the table design page is left by its back button with the
// switch still changed, and the game play page is cancelled first. A save carries more than the
// page's own options, so either edit could slip into it.
TEST_F(PreferencePagesTest, EditsLeftOrCancelledOnTwoPagesAreNotSentByAThird)
{
    open();
    SettingController* window = settings();
    window->OnClickTableDesignSetting();
    ASSERT_TRUE(press("TableDesign/Body/FullColor/Switch"));
    window->OnClickTableDesignBackButton();
    window->OnClickPlayingExperienceSetting();
    window->OnClickGamePlay();
    ASSERT_TRUE(press("GamePlay/Body/Contents/Animations/Switch"));
    ASSERT_TRUE(press(inPanel(layout::kGamePlay, layout::kCancelButton)));
    window->OnClickGamePlayBackBtn();
    window->OnClickPlayingExperienceBackButton();

    window->OnClickPlayingToolsSetting();
    window->OnClickPlayingToolsGamePlay();
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/SortHoleCards/Switch"));
    ASSERT_TRUE(press(inPanel(layout::kPlayingToolsGamePlay, layout::kApplyButton)));
    settle();
    // Must be an ASSERT, because the next step reads element 0. A count of 1 also shows that
    // leaving and cancelling sent nothing themselves.
    ASSERT_EQ(sentPreferences().size(), 1U);
    const engine::Json sent = sentPreferences()[0];
    // The first two values are those from before the dropped edits, the third is the one edit that
    // was applied.
    EXPECT_EQ(sent["mobileThemes"]["cardDeckColor"].asString(), "normal");
    EXPECT_TRUE(sent["general"]["game-options"]["show-animations"].asBool());
    EXPECT_TRUE(sent["general"]["game-options"]["hole-card-sorting"].asBool());
}

// Three pages each apply one change. Each settle() finishes a save before the next page opens, so
// that page can start from the stored result.
TEST_F(PreferencePagesTest, WhatOnePageAppliedIsTheBaselineOfTheNextAndGoesWithItsSave)
{
    open();
    SettingController* window = settings();
    window->OnClickPlayingToolsSetting();
    window->OnClickAllinOptionsSetting();
    ASSERT_TRUE(press("AllinOptions/Body/Contents/AlwaysRunItTwice/Switch"));
    ASSERT_TRUE(press(inPanel(layout::kAllinOptions, layout::kApplyButton)));
    settle();
    window->OnClickAllinOptionsSettingBackBtn();
    window->OnClickPlayingToolsGamePlay();
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/AmountInXBb/Switch"));
    ASSERT_TRUE(press(inPanel(layout::kPlayingToolsGamePlay, layout::kApplyButton)));
    settle();
    window->OnClickPlayingToolsGamePlayBackBtn();
    window->OnClickPlayingToolsBackButton();
    window->OnClickPlayingExperienceSetting();
    window->OnClickGamePlay();
    auto* gamePlay = at(layout::kGamePlay)->getComponent<GamePlayController>();
    // The third page must take the second page's change into its original copy as well. If it were
    // in neither copy, this page's save would write the old value back.
    EXPECT_TRUE(gamePlay->originalGeneralOptionsData["game-options"]["amount-in-x-bb"].asBool());
    ASSERT_TRUE(press("GamePlay/Body/Contents/ShowRabbitCam/Switch"));
    ASSERT_TRUE(press(inPanel(layout::kGamePlay, layout::kApplyButton)));
    settle();
    // One request for each Apply, in order, so index 2 is the last.
    ASSERT_EQ(sentPreferences().size(), 3U);
    const engine::Json last = sentPreferences()[2];
    // The last request repeats the first two pages' changes beside its own. The rabbit cam starts
    // switched on, so a single press makes it false.
    EXPECT_EQ(last["runItTwiceV2"]["cash"].asString(), "always");
    EXPECT_TRUE(last["general"]["game-options"]["amount-in-x-bb"].asBool());
    EXPECT_FALSE(last["general"]["game-options"]["show-rabbit-cam"].asBool());
}

} // namespace
} // namespace testsettings
