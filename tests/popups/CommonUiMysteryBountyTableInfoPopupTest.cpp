// The mystery-bounty prize table: its columns and boxes for 1, 5 and 25 prize levels, refreshing
// with lists of other lengths, and closing from its background only.
#include "TablePopupFixture.h"

#include "platform/ui/Text.h"
#include "popups/CommonUiMysteryBountyTableInfoPopup.h"
#include "table/seats/MysteryBountyTableInfoBoxController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testpopups::kFocusedSlot;

// Opens the prize table with generated lists and checks where its boxes land, what they show and
// how long they live. prizeLevels() gives each level three entries and a prize one dollar below
// the last, from $1000 down; the second argument sets how many entries of the first level remain.
// Opening the table creates the boxes it lacks and lays them out, updating refills them, and
// closing keeps them until clearObjects(). Columns stand at x -112 and 112 with rows 34 apart, and
// the container rises by 34 for each further row.
engine::Json prizeLevels(int count, int remainingOfFirst = 3)
{
    engine::Json list = engine::Json::array();
    for (int index = 0; index < count; ++index) {
        engine::Json entry = engine::Json::object();
        entry.set("entries", 3);
        entry.set("remainedEntries", index == 0 ? remainingOfFirst : 3);
        entry.set("displayBounty", "$" + std::to_string(1000 - index));
        list.push(entry);
    }
    return list;
}

class CommonUiMysteryBountyTableInfoPopupTest : public testpopups::TablePopupFixture {
protected:
    void SetUp() override
    {
        enterTableWithPopups();
        table = at<CommonUiMysteryBountyTableInfoPopup>(kFocusedSlot);
    }

    // Borrowed from the list, so the pointer must not be kept past clearObjects().
    MysteryBountyTableInfoBoxController* box(std::size_t index) const { return table->prizeInfoBoxList()[index].get(); }
    engine::Vec2 boxPosition(std::size_t index) const { return box(index)->node()->transform().localPosition; }
    engine::Vec2 containerPosition() const { return table->bountyTableInfoNode()->transform().localPosition; }
    int shownBoxes() const
    {
        // Counts active boxes, because the list may also hold hidden ones left from a longer list.
        int shown = 0;
        for (const auto& entry : table->prizeInfoBoxList()) {
            shown += entry->node()->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    CommonUiMysteryBountyTableInfoPopup* table = nullptr;
};

TEST_F(CommonUiMysteryBountyTableInfoPopupTest, OnePrizeLevelShowsOneColumn)
{
    table->showBountyTableInfoPopup(prizeLevels(1));
    EXPECT_TRUE(table->isOpenedSnapshotPopup());
    ASSERT_EQ(table->prizeInfoBoxList().size(), 1U);
    EXPECT_EQ(box(0)->node()->name(), "Bounty Table Info Box_1");
    EXPECT_EQ(boxPosition(0), (engine::Vec2{-112, 0}));
    EXPECT_EQ(containerPosition(), (engine::Vec2{-13, -560}));
    // A single column takes the small title bar; two columns take the big one.
    EXPECT_TRUE(table->smallTitleBar()->activeSelf());
    EXPECT_FALSE(table->bigTitleBar()->activeSelf());
    EXPECT_EQ(textOf(table->part<engine::Text>(
                  "MysteryBountyTableInfoPopupPanel/Content/BountyTableInfoNode/SmallTitleBar/Bounty")),
        "Bounty");
    EXPECT_EQ(textOf(box(0)->prizeLabel()), "$1000");
}

TEST_F(CommonUiMysteryBountyTableInfoPopupTest, FivePrizeLevelsFillThreeAndTwo)
{
    table->showBountyTableInfoPopup(prizeLevels(5));
    ASSERT_EQ(table->prizeInfoBoxList().size(), 5U);
    // The left column gets the larger half: five levels split into three and two, and the fourth
    // starts at the top on the right.
    const engine::Vec2 expected[] = {{-112, 0}, {-112, -34}, {-112, -68}, {112, 0}, {112, -34}};
    for (std::size_t index = 0; index < 5; ++index) {
        EXPECT_EQ(boxPosition(index), expected[index]) << index;
    }
    // Three rows are two more than one, so -560 + 2 * 34 = -492.
    EXPECT_EQ(containerPosition(), (engine::Vec2{-13, -492}));
    EXPECT_TRUE(table->bigTitleBar()->activeSelf());
    // The inner pair holds the sizes of the two columns, 3 and 2.
    EXPECT_EQ(CommonUiMysteryBountyTableInfoPopup::getLineWithIdx(4, 5), std::make_pair(std::make_pair(3, 2), 2));
}

TEST_F(CommonUiMysteryBountyTableInfoPopupTest, TwentyFiveLevelsShowTheFirstTwentyInTwoColumnsOfTen)
{
    table->showBountyTableInfoPopup(prizeLevels(25));
    // The cap comes before the layout: 25 levels are cut to 20, which split into ten and ten.
    EXPECT_EQ(table->maxCnt, 20);
    ASSERT_EQ(table->prizeInfoBoxList().size(), 20U);
    // The tenth box of the left column lies nine rows down: 9 * 34 = 306.
    EXPECT_EQ(boxPosition(9), (engine::Vec2{-112, -306}));
    EXPECT_EQ(boxPosition(10), (engine::Vec2{112, 0}));
    EXPECT_EQ(containerPosition(), (engine::Vec2{-13, -254}));
    // Index 19 is the last level kept, and its prize is 1000 - 19 = 981.
    EXPECT_EQ(textOf(box(19)->prizeLabel()), "$981");
}

TEST_F(CommonUiMysteryBountyTableInfoPopupTest, AShorterOrLongerListFillsOnlyTheBoxesItHasEntriesFor)
{
    table->showBountyTableInfoPopup(prizeLevels(5));
    // Two entries for five boxes: the first two are refilled and the other three are hidden, not
    // removed, which is why the list still has five.
    table->updateBountyTableInfo(prizeLevels(2, 1));
    EXPECT_EQ(shownBoxes(), 2);
    EXPECT_EQ(textOf(box(0)->remainedEntriesLabel()), "1x");
    EXPECT_EQ(table->prizeInfoBoxList().size(), 5U);
    // A later opening with more levels makes the boxes it lacks and lays them all out again.
    table->showBountyTableInfoPopup(prizeLevels(7));
    EXPECT_EQ(shownBoxes(), 7);
    // Seven levels split into four and three, so index 4 moves from the second row on the right,
    // its place among five, to the top of that column.
    EXPECT_EQ(boxPosition(4), (engine::Vec2{112, 0}));
}

TEST_F(CommonUiMysteryBountyTableInfoPopupTest, ATapOnABoxKeepsTheTableAndATapOnTheBackgroundClosesIt)
{
    table->showBountyTableInfoPopup(prizeLevels(3));
    auto& events = engine.services().events();
    // The box lies within the popup, so this tap must not count as one on the background.
    events.press(box(1)->node());
    EXPECT_TRUE(table->isOpenedSnapshotPopup());
    engine::Node* background = table->partNode("MysteryBountyTableInfoPopupPanel/MysteryBountyTableInfoPopup");
    // Makes sure that the path leads to the node bearing the background's name before the tap on
    // it is judged.
    ASSERT_EQ(background->name(), CommonUiMysteryBountyTableInfoPopup::kBackgroundName);
    EXPECT_TRUE(events.press(background));
    EXPECT_FALSE(table->isOpenedSnapshotPopup());
    // The boxes stay for the next opening.
    EXPECT_EQ(table->prizeInfoBoxList().size(), 3U);
    table->clearObjects();
    EXPECT_TRUE(table->prizeInfoBoxList().empty());
}

TEST_F(CommonUiMysteryBountyTableInfoPopupTest, ALevelThatLostBountiesGreysItsStartCount)
{
    // Gives the first level 0 of 3 entries remaining and leaves the second at 3 of 3, so both
    // looks stand side by side.
    table->showBountyTableInfoPopup(prizeLevels(2, 0));
    MysteryBountyTableInfoBoxController* won = box(0);
    EXPECT_EQ(won->entriesLabel()->color().toHtmlRgb(), "#999999");
    EXPECT_TRUE(won->icon()->activeSelf());
    // With nothing left, the remaining count is hidden instead of reading 0x.
    EXPECT_FALSE(won->remainedEntriesTransform()->activeSelf());
    // The arguments are the starting count and then the remaining one; 2 of 3 brings the remaining
    // count back on the same box.
    won->setEntryLabel(3, 2);
    EXPECT_TRUE(won->remainedEntriesTransform()->activeSelf());
    MysteryBountyTableInfoBoxController* untouched = box(1);
    EXPECT_EQ(untouched->entriesLabel()->color().toHtmlRgb(), "#FFFFFF");
    EXPECT_FALSE(untouched->icon()->activeSelf());
    EXPECT_EQ(textOf(untouched->entriesLabel()), "3x");
}

} // namespace
