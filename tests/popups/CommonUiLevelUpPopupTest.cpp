// The level-up notice: its text and its time.
#include "TablePopupFixture.h"

#include "popups/CommonUiLevelUpPopup.h"

#include <gtest/gtest.h>

namespace {

using testpopups::kFocusedSlot;

// Shows the level-up notice and moves the runner's clock past its time, given in seconds as the
// third argument.
class CommonUiLevelUpPopupTest : public testpopups::TablePopupFixture {};

TEST_F(CommonUiLevelUpPopupTest, ShowsTheNewLevelForItsTimeAndEmptiesOnHiding)
{
    enterTableWithPopups();
    auto* notice = at<CommonUiLevelUpPopup>(kFocusedSlot);
    notice->SetLevel(true, "Level 5<br>100/200", 2);
    EXPECT_EQ(textOf(notice->popupText()), "Level 5\n100/200");
    runner.advance(1.9);
    EXPECT_TRUE(notice->levelUpMsgPanel()->activeSelf());
    // 1.9 + 0.2 = 2.1 seconds, just past the two asked for.
    runner.advance(0.2);
    EXPECT_FALSE(notice->levelUpMsgPanel()->activeSelf());
    EXPECT_EQ(notice->levelUpMsg, "");

    // A time of zero sets no end: the notice outlasts ten seconds, until an empty text hides it at
    // once.
    notice->SetLevel(true, "Level 6", 0);
    runner.advance(10);
    EXPECT_TRUE(notice->levelUpMsgPanel()->activeSelf());
    notice->SetLevel(true, "", 3);
    EXPECT_FALSE(notice->levelUpMsgPanel()->activeSelf());
}

} // namespace
