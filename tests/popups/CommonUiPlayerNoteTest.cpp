// The player note panel: showing a seat's style without sending it, sending a chosen style or
// its removal once, and its place beside the seat.
#include "TablePopupFixture.h"

#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "popups/CommonUiPlayerNote.h"
#include "table/scene/PokerModel.h"

#include <gtest/gtest.h>

namespace {

using testpopups::kFocusedSlot;
using testpopups::kOtherSlot;

class CommonUiPlayerNoteTest : public testpopups::TablePopupFixture {
protected:
    void SetUp() override
    {
        enterTableWithPopups();
        modelOf(kFocusedSlot)->maxSeat = 6;
        seatsOf[kFocusedSlot]->players[3] = {"ext-3", "Nick3"};
        // The panel of the other table's root: it always works on the focused table.
        panel = at<CommonUiPlayerNote>(kOtherSlot);
    }

    // What the seat touch does: opens the panel and shows the seat's style.
    void touchSeat(std::string_view style)
    {
        panel->openPlayerNotePopUP(3, 2);
        panel->showSeatStyle(style);
    }

    void tap(std::string_view style) { ASSERT_TRUE(engine.services().events().press(panel->styleToggle(style)->node())); }

    CommonUiPlayerNote* panel = nullptr;
};

TEST_F(CommonUiPlayerNoteTest, OpeningOnANotedSeatShowsItsStyleAndSendsNothing)
{
    touchSeat("Dot");
    EXPECT_TRUE(panel->styleToggle("Dot")->isOn());
    EXPECT_TRUE(panel->playerNotePopUp);
    EXPECT_EQ(panel->playerNotePanel()->transform().localPosition, (engine::Vec2{-75, 150}));
    touchSeat("X");
    EXPECT_TRUE(panel->styleToggle("X")->isOn());
    EXPECT_FALSE(panel->styleToggle("Dot")->isOn());
    touchSeat("Remove");
    EXPECT_TRUE(panel->toggleGroup()->activeToggles().empty());
    EXPECT_TRUE(packets().empty());
    EXPECT_TRUE(seatsOf[kFocusedSlot]->marks.empty());
}

TEST_F(CommonUiPlayerNoteTest, SwitchingTheChosenStyleOffRemovesTheNote)
{
    touchSeat("Dot");
    tap("Dot");
    ASSERT_EQ(packets().size(), 1U);
    EXPECT_EQ(packets()[0].type, "RemovePlayerNote");
    EXPECT_EQ(packets()[0].channel, testpopups::serverChannelOf(kFocusedSlot));
    EXPECT_EQ(packets()[0].payload.dump(), R"({"externalId":"ext-3"})");
    ASSERT_EQ(seatsOf[kFocusedSlot]->marks.size(), 1U);
    EXPECT_EQ(seatsOf[kFocusedSlot]->marks[0].style, "Remove");
    EXPECT_FALSE(seatsOf[kFocusedSlot]->marks[0].isNote);
    EXPECT_TRUE(pokerModel->isReqNoteChanege);
    runner.advance(0.05);
    EXPECT_TRUE(panel->playerNotePopUp);
    runner.advance(0.1);
    EXPECT_FALSE(panel->playerNotePopUp);
    EXPECT_FALSE(panel->playerNotePanel()->activeSelf());
}

TEST_F(CommonUiPlayerNoteTest, ChoosingAnotherStyleSendsOneNote)
{
    touchSeat("Dot");
    tap("Question");
    ASSERT_EQ(packets().size(), 1U);
    EXPECT_EQ(packets()[0].type, "AddPlayerNote");
    EXPECT_EQ(packets()[0].payload.dump(), R"({"externalId":"ext-3","note":{"text":"","styles":"Question"}})");
    ASSERT_EQ(seatsOf[kFocusedSlot]->marks.size(), 1U);
    EXPECT_EQ(seatsOf[kFocusedSlot]->marks[0].nickName, "Nick3");
    EXPECT_EQ(seatsOf[kFocusedSlot]->marks[0].style, "Question");
    EXPECT_TRUE(seatsOf[kFocusedSlot]->marks[0].isNote);

    // A seat without a note: the first choice is sent too.
    bridge.clear();
    touchSeat("");
    tap("Up");
    ASSERT_EQ(packets().size(), 1U);
    EXPECT_EQ(packets()[0].payload["note"]["styles"].asString(), "Up");
}

} // namespace
