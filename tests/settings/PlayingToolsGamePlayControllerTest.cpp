// The playing-tools page: the switches and the seconds drop-down, compared on "game-options" only.
#include "tests/settings/SettingsFixture.h"

#include "platform/ui/Dropdown.h"
#include "settings/PlayingToolsGamePlayController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

// Brings the page up through the same clicks a player makes and reads both sides of it: page() for
// the copy being edited, options() for the preference held in the shared state.
class PlayingToolsGamePlayControllerTest : public SettingsFixture {
protected:
    // Can be called again after CloseSettings, which the drop-down test relies on to load each
    // stored value afresh. The closing frame lets the page run once before it is read.
    void show()
    {
        open();
        settings()->OnClickPlayingToolsSetting();
        settings()->OnClickPlayingToolsGamePlay();
        runner.frames(1);
    }
    PlayingToolsGamePlayController* page() const
    {
        return at(layout::kPlayingToolsGamePlay)->getComponent<PlayingToolsGamePlayController>();
    }
    engine::Json options() const { return state->preference["general"]["game-options"]; }
};

TEST_F(PlayingToolsGamePlayControllerTest, TheSecondsAreMatchedAsTextAndAnUnknownValueStaysUntilPicked)
{
    struct Case {
        engine::Json stored;
        std::string shown;
    };
    // The stored value may be text or a number; 3 and 4 both find their option. "7" matches none,
    // so the drop-down falls back to showing "1".
    const Case cases[] = {{engine::Json("3"), "3"}, {engine::Json(4), "4"}, {engine::Json("7"), "1"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shown);
        state->preference["general"]["game-options"].set("show-cards-seconds", row.stored);
        show();
        EXPECT_EQ(page()->dropDown()->selectedText(), row.shown);
        // Showing "1" for an unknown value is display only. Were it written to the page's copy,
        // Apply would light up without a click, and the next save would overwrite the stored 7.
        // The dump also tells "3" from 3, so the type is kept too.
        EXPECT_FALSE(page()->isApplyOn());
        EXPECT_EQ(page()->generalOptionsData["game-options"]["show-cards-seconds"].dump(), row.stored.dump());
        settings()->CloseSettings();
    }
    show();
    page()->dropDown()->show();
    // The stored value is still the "7" of the last row. Picking index 2 is the first real edit;
    // it writes the text "3" and turns Apply on.
    page()->dropDown()->chooseOption(2);
    EXPECT_EQ(page()->generalOptionsData["game-options"]["show-cards-seconds"].asString(), "3");
    EXPECT_TRUE(page()->isApplyOn());
}

TEST_F(PlayingToolsGamePlayControllerTest, ASwitchAndBackTurnsApplyOnAndOffAndApplySavesTheSection)
{
    show();
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/SortHoleCards/Switch"));
    EXPECT_TRUE(page()->isApplyOn());
    // The second press restores the stored value. Apply follows a comparison with that value, not
    // a mark that something was once touched.
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/SortHoleCards/Switch"));
    EXPECT_FALSE(page()->isApplyOn());
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/NeverShowIFold/Switch"));
    ASSERT_TRUE(press(inPanel(layout::kPlayingToolsGamePlay, layout::kApplyButton)));
    // The save is finished only after settle(); the saved section then becomes the new basis of
    // comparison, which turns Apply off while the switch stays on.
    settle();
    EXPECT_TRUE(options()["never-show-i-fold"].asBool());
    EXPECT_FALSE(page()->isApplyOn());
    EXPECT_EQ(textOf("PlayingToolsGamePlay/Body/Contents/NeverShowMyWinningHands/Label"),
        "Never show my winning hand\n(when nobody called)");
}

TEST_F(PlayingToolsGamePlayControllerTest, OtherOptionsAreNotComparedHere)
{
    show();
    // Changes the page's copy behind its back, in a section this page does not compare. The two
    // presses below make it compare again with "game-options" back at its start, so Apply must be
    // off despite the other difference.
    page()->generalOptionsData["other-options"].set("show-grivel-points", false);
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/AutoSwitch/Switch"));
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/AutoSwitch/Switch"));
    EXPECT_FALSE(page()->isApplyOn());
}

} // namespace
} // namespace testsettings
