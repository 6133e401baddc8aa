// A drop-down on screen: the chosen option on its label, the option buttons while it is open, and
// the rows stacked under a container.
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/DropdownList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Two of these tests drive a drop-down through the engine's frames: they change its options or
// press its nodes, let frames pass, then look in the node tree for the outcome. The fixture builds
// one drop-down under the root, and its helpers look nodes up by name at each call, so they show
// the tree as it stands then. The third test stacks plain nodes and needs no frames.
class DropdownListTest : public testsupport::EngineFixture {
protected:
    DropdownListTest()
        : dropdown(UiBuilder::dropdown(root, "Choice", {200, 50}, {}, Color::kWhite, 20, Color::kBlack))
    {
    }

    std::string label() const { return dropdown->node()->find("Label")->getComponent<Text>()->text(); }
    // Null when there is no such node, which the tests take as the sign of a closed list.
    Node* options() const { return dropdown->node()->find("Options"); }

    Dropdown* dropdown;
};

TEST_F(DropdownListTest, TheLabelShowsTheChosenOptionAndPressesChooseFromTheOpenList)
{
    dropdown->setOptions({"$5.50", "$11", "$100"});
    dropdown->setValueWithoutNotify(1);
    runner.frames(1);
    EXPECT_EQ(label(), "$11");
    EXPECT_EQ(options(), nullptr);

    int chosen = -1;
    dropdown->onValueChanged.connect([&chosen](int index) { chosen = index; });
    EventSystem& events = engine.services().events();
    ASSERT_TRUE(events.press(dropdown->node()));
    runner.frames(1);
    ASSERT_NE(options(), nullptr);
    EXPECT_EQ(options()->childCount(), 3U);
    // Option nodes count from zero, so this is the third one, "$100".
    ASSERT_TRUE(events.press(options()->find("Option2")));
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(dropdown->isExpanded());
    runner.frames(2);
    EXPECT_EQ(options(), nullptr);
    EXPECT_EQ(label(), "$100");
}

TEST_F(DropdownListTest, AnOpenListFollowsNewOptionsAndAnEmptyOneShowsNothing)
{
    dropdown->setOptions({"a", "b"});
    dropdown->show();
    runner.frames(1);
    EXPECT_EQ(options()->childCount(), 2U);
    dropdown->setOptions({"a", "b", "c", "d"});
    runner.frames(2);
    EXPECT_EQ(options()->childCount(), 4U);
    dropdown->clearOptions();
    runner.frames(2);
    EXPECT_EQ(options(), nullptr);
    EXPECT_EQ(label(), "");
}

TEST_F(DropdownListTest, StackedRowsFollowFromTheTopWithTheirOwnHeights)
{
    Node* container = UiBuilder::node(root, "Container", {100, 300});
    Node* first = UiBuilder::node(container, "First", {100, 40});
    Node* hidden = UiBuilder::node(container, "Hidden", {100, 500});
    hidden->setActive(false);
    Node* second = UiBuilder::node(container, "Second", {100, 60});
    second->transform().scale = {1, 0.5F};
    // The inactive row's 500 adds neither height nor gap, and the second row counts at its scaled
    // height: 60 * 0.5 = 30.
    EXPECT_FLOAT_EQ(UiBuilder::stackChildren(container, 10), 40 + 10 + 30);
    // Positions are row centres measured from the container's centre, whose top edge is at 300 / 2
    // = 150: the first row lies at 130, the second at 85.
    EXPECT_FLOAT_EQ(first->transform().localPosition.y, 150 - 20);
    EXPECT_FLOAT_EQ(second->transform().localPosition.y, 150 - 40 - 10 - 15);
}

} // namespace
} // namespace engine
