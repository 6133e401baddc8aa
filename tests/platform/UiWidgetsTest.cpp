// Buttons, toggles and groups, sliders, dropdowns, canvas groups and canvases.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Shortens access to the event system, through which these tests tap widgets.
class UiWidgetsTest : public testsupport::EngineFixture {
protected:
    EventSystem& events() { return engine.services().events(); }
};

// Root/Panel/Inner/Button, with the condition under test applied to the tree.
struct ButtonTree {
    // Each level can be changed separately, so a row can place its condition on the grandparent,
    // the parent or the button's own node.
    Node* panel;
    Node* inner;
    Node* buttonNode;
    Button* button;
};

// A tap can be refused by the button itself (not interactable, disabled, or inactive through its
// own node or an ancestor) or by a canvas group on its node or above it. Each row sets up one
// situation and checks the result of the press, the click count and the group check against each
// other.
TEST_F(UiWidgetsTest, ButtonClicksOnlyWhenInteractableActiveAndNotBlocked)
{
    struct Case {
        const char* name;
        std::function<void(ButtonTree&)> setup;
        bool clicks;
    };
    const Case cases[] = {
        {"plain", [](ButtonTree&) {}, true},
        {"not interactable", [](ButtonTree& t) { t.button->setInteractable(false); }, false},
        {"component disabled", [](ButtonTree& t) { t.button->setEnabled(false); }, false},
        {"node inactive", [](ButtonTree& t) { t.buttonNode->setActive(false); }, false},
        {"ancestor inactive", [](ButtonTree& t) { t.panel->setActive(false); }, false},
        {"group not interactable on grandparent",
            [](ButtonTree& t) { t.panel->addComponent<CanvasGroup>()->setInteractable(false); }, false},
        {"group letting taps through on parent",
            [](ButtonTree& t) { t.inner->addComponent<CanvasGroup>()->setBlocksRaycasts(false); }, false},
        {"group on the button itself",
            [](ButtonTree& t) { t.buttonNode->addComponent<CanvasGroup>()->setBlocksRaycasts(false); }, false},
        {"disabled blocking group",
            [](ButtonTree& t) {
                // The group would refuse input if enabled; once disabled it no longer counts.
                auto* group = t.panel->addComponent<CanvasGroup>();
                group->setInteractable(false);
                group->setEnabled(false);
            },
            true},
        {"inner group ignores the blocking outer group",
            [](ButtonTree& t) {
                // The inner group cuts the chain: with parent groups ignored, the refusal set on
                // the panel never reaches the button.
                t.panel->addComponent<CanvasGroup>()->setInteractable(false);
                t.inner->addComponent<CanvasGroup>()->setIgnoreParentGroups(true);
            },
            true},
        {"transparent but interactable group",
            [](ButtonTree& t) { t.panel->addComponent<CanvasGroup>()->setAlpha(0); }, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Every row builds its own tree, because the setups leave groups and switched-off states
        // behind.
        Node* panel = root->createChild("Panel");
        Node* inner = panel->createChild("Inner");
        Node* buttonNode = inner->createChild("Button");
        // The braces fill the members in the order of their declaration: panel, inner, button
        // node, button.
        ButtonTree tree{panel, inner, buttonNode, buttonNode->addComponent<Button>()};
        int clicks = 0;
        tree.button->onClick.connect([&] { ++clicks; });
        // The condition is applied after the handler is connected, so a missing click is due to
        // the condition and not to a missing handler.
        row.setup(tree);

        EXPECT_EQ(events().press(buttonNode), row.clicks);
        EXPECT_EQ(clicks, row.clicks ? 1 : 0);
        // Refusals that do not come from the button itself come from a group.
        bool refusedByButton = !buttonNode->activeInHierarchy() || !tree.button->enabled() || !tree.button->interactable();
        // The group check must be true only where a group is the cause. For the row with a button
        // that is not interactable, for instance, the press fails but isInputBlocked must still be
        // false.
        EXPECT_EQ(CanvasGroup::isInputBlocked(buttonNode), !row.clicks && !refusedByButton);
        panel->destroy();
        // The frame lets the destruction finish before the next row creates nodes with the same
        // names.
        runner.frame();
    }
}

// The tap lands on a node two levels below the button and climbs until it meets a handler.
TEST_F(UiWidgetsTest, TapOnAChildGoesToTheNearestAncestorWithAHandler)
{
    Node* buttonNode = root->createChild("Button");
    auto* button = buttonNode->addComponent<Button>();
    Node* label = buttonNode->createChild("Label")->createChild("Icon");
    int clicks = 0;
    button->onClick.connect([&] { ++clicks; });

    EXPECT_TRUE(events().press(label));
    EXPECT_EQ(clicks, 1);
    // A group letting taps through on the child stops the tap even though the button is above it.
    label->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    EXPECT_FALSE(events().press(label));
    // Nothing on the root or above it handles a tap, so the press reports false; a null node is
    // accepted and reports false as well.
    EXPECT_FALSE(events().press(root));
    EXPECT_FALSE(events().press(nullptr));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgetsTest, CanvasGroupAlphaMultipliesThroughAncestors)
{
    Node* outer = root->createChild("Outer");
    Node* middle = outer->createChild("Middle");
    Node* leaf = middle->createChild("Leaf");
    outer->addComponent<CanvasGroup>()->setAlpha(0.5F);
    auto* middleGroup = middle->addComponent<CanvasGroup>();
    middleGroup->setAlpha(0.5F);
    // The leaf has no group of its own, so its alpha is the product of those above: 0.5 * 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(leaf), 0.25F);
    // Ignoring the parents leaves the middle group's own 0.5.
    middleGroup->setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(leaf), 0.5F);
    // Alpha is clamped to 1, so 3.0 does not brighten anything.
    middleGroup->setAlpha(3.0F);
    EXPECT_FLOAT_EQ(CanvasGroup::effectiveAlpha(leaf), 1.0F);
}

// Three toggles A, B and C in one group, with A on at the start. Each change is logged as the name
// with + or -, so the tests can check the order of notifications between toggles.
class UiToggleGroupTest : public UiWidgetsTest {
protected:
    UiToggleGroupTest()
    {
        group = root->addComponent<ToggleGroup>();
        for (const char* name : {"A", "B", "C"}) {
            auto* toggle = root->createChild(name)->addComponent<Toggle>();
            toggle->setGroup(group);
            // The name is captured as a pointer, which stays valid because it points to a string
            // literal and not to the loop variable.
            toggle->onValueChanged.connect([this, name](bool on) { log.push_back(std::string(name) + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
        // Switched on silently, so that the log is empty when a test begins.
        toggles[0]->setIsOnWithoutNotify(true);
    }

    // Returns the states in the order A, B, C. It reads every pointer in the list, so it must not
    // be called once one of the toggles has been destroyed.
    std::vector<bool> states() const
    {
        std::vector<bool> result;
        for (auto* toggle : toggles) {
            result.push_back(toggle->isOn());
        }
        return result;
    }

    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(UiToggleGroupTest, TurningOneOnTurnsTheOthersOffAndNotifiesOffFirst)
{
    // A is told it went off before B is told it went on, so no handler hears of a second toggle
    // being on before the first is reported off.
    toggles[1]->setIsOn(true);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));

    // A tap on the toggle that is on cannot switch the group off.
    log.clear();
    // The press still counts as handled, although the state does not change. Switching off from
    // code is refused in the same way.
    EXPECT_TRUE(events().press(toggles[1]->node()));
    toggles[1]->setIsOn(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log.empty());

    // With switching off allowed, the same tap leaves no toggle on.
    group->setAllowSwitchOff(true);
    events().press(toggles[1]->node());
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"B-"}));
}

TEST_F(UiToggleGroupTest, WithoutNotifyKeepsTheRulesAndStaysQuiet)
{
    // The silent setter still turns A off, and on the next call it refuses to switch off the only
    // toggle that is on.
    toggles[2]->setIsOnWithoutNotify(true);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    toggles[2]->setIsOnWithoutNotify(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    // Turns off everything even though the group does not allow switching off.
    group->setAllTogglesOffWithoutNotify();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log.empty());
}

TEST_F(UiToggleGroupTest, MembershipFollowsJoiningLeavingAndDestroys)
{
    // Joining while on turns the members off; a toggle that left is no longer touched.
    auto* extra = root->createChild("D")->addComponent<Toggle>();
    // Turned on before it joins, so that joining has to resolve two toggles being on. The newcomer
    // wins and A goes off. It has no log handler, which is why only "A-" appears.
    extra->setIsOn(true);
    extra->setGroup(group);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"A-"}));
    extra->setGroup(nullptr);
    // Turning A on would switch the other toggle off if it still belonged to the group.
    toggles[0]->setIsOn(true);
    EXPECT_TRUE(extra->isOn());

    // Leaves a dead pointer at index 1 of the fixture's list, so the rest of the test uses only
    // indexes 0 and 2. The group drops the toggle by itself and keeps A and C.
    toggles[1]->node()->destroy();
    runner.frame();
    EXPECT_EQ(group->toggles().size(), 2U);

    // With the group gone the toggles switch freely.
    root->destroyComponent(group);
    runner.frame();
    // The toggles must have been released by the destroyed group, or they would keep a pointer to
    // it.
    EXPECT_EQ(toggles[0]->group(), nullptr);
    // Two toggles may now be on together, and the next lines switch A off without the group's rule
    // stepping in.
    toggles[2]->setIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn());
    toggles[0]->setIsOn(false);
    EXPECT_FALSE(toggles[0]->isOn());
}

// Values are clamped to the range, and whole-number sliders also round to a whole number inside
// it: in 0.5 to 3.5, 3.4 gives 3 and 0.6 gives 1. The range 0.2 to 0.8 holds no whole number, so
// 0.5 stays as it is. Limits given in reverse act as if swapped, so 10 and 0 clamp 20 to 10 and
// leave 4 alone.
TEST_F(UiWidgetsTest, SliderClampsAndRoundsIntoItsRange)
{
    struct Case {
        float min;
        float max;
        bool whole;
        float input;
        float expected;
    };
    const Case cases[] = {
        {0, 10, false, 5.5F, 5.5F},
        {0, 10, false, -3, 0},
        {0, 10, false, 12, 10},
        {0, 10, true, 5.5F, 6},
        {0, 10, true, 5.4F, 5},
        {0, 10, true, -0.4F, 0},
        {0, 10, true, 9.7F, 10},
        {0.5F, 3.5F, true, 3.4F, 3},
        {0.5F, 3.5F, true, 0.6F, 1},
        {0.2F, 0.8F, true, 0.5F, 0.5F},
        {10, 0, false, 20, 10},
        {10, 0, false, 4, 4},
        {-5, 5, false, -INFINITY, -5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.min << ".." << row.max << (row.whole ? " whole " : " ") << row.input);
        // A new slider per row keeps the range, rounding and value of the last row out of this
        // one.
        auto* slider = root->addComponent<Slider>();
        slider->setRange(row.min, row.max);
        // Range and rounding are set before the value, so the expected number shows what setValue
        // itself makes of the input.
        slider->setWholeNumbers(row.whole);
        slider->setValue(row.input);
        EXPECT_FLOAT_EQ(slider->value(), row.expected);
        root->destroyComponent(slider);
        runner.frame();
    }
}

TEST_F(UiWidgetsTest, SliderNotifiesOnlyRealChanges)
{
    auto* slider = root->addComponent<Slider>();
    slider->setRange(0, 100);
    std::vector<float> seen;
    slider->onValueChanged.connect([&](float value) { seen.push_back(value); });

    // 150 is clamped to 100 and reported. The 120 that follows clamps to the same 100, so it is no
    // change and stays silent.
    slider->setValue(150);
    slider->setValue(120);
    slider->setValueWithoutNotify(40);
    // NaN is ignored, so the value remains the 40 that was set silently.
    slider->setValue(NAN);
    EXPECT_FLOAT_EQ(slider->value(), 40);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4F);
    // Narrowing the range moves the value and says so.
    slider->setRange(50, 60);
    // The narrower range has already moved 40 up to 50 and reported it; halfway between 50 and 60
    // then gives 55.
    slider->setNormalizedValue(0.5F);
    EXPECT_EQ(seen, (std::vector<float>{100, 50, 55}));

    // A range of zero width has no meaningful fraction, and dividing by its width would not give
    // one; the slider answers 0.
    slider->setRange(7, 7);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(UiWidgetsTest, DropdownNotifiesOnlyWithNotifyAndOnChange)
{
    auto* dropdown = root->addComponent<Dropdown>();
    dropdown->setOptions({"Hold'em", "Omaha", "Short deck"});
    std::vector<int> seen;
    dropdown->onValueChanged.connect([&](int value) { seen.push_back(value); });

    dropdown->setValue(2);
    dropdown->setValue(2);
    dropdown->setValueWithoutNotify(0);
    // Out-of-range indexes are clamped, so 7 selects the last option, 2, and -1 the first, 0. The
    // seen values are therefore one 2 from the first call, one 2 from here and a 0; the repeated 2
    // and the silent 0 add nothing.
    dropdown->setValue(7);
    dropdown->setValue(-1);
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(dropdown->selectedText(), "Hold'em");

    // A tap opens the list, choosing an option closes it and notifies like a change.
    EXPECT_TRUE(events().press(root));
    EXPECT_TRUE(dropdown->isExpanded());
    dropdown->chooseOption(1);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(seen.back(), 1);
    // The list is closed by now, so the choice is ignored and the value stays 1.
    dropdown->chooseOption(2);
    EXPECT_EQ(dropdown->value(), 1);

    // With one option left the old index 1 no longer fits and drops to 0. Neither this nor
    // clearing notifies, so the count stays at the four values seen so far.
    dropdown->setOptions({"Only"});
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->clearOptions();
    EXPECT_EQ(dropdown->selectedText(), "");
    EXPECT_EQ(seen.size(), 4U);

    // When not interactable the dropdown refuses the tap and its list stays closed.
    dropdown->setInteractable(false);
    EXPECT_FALSE(events().press(root));
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(UiWidgetsTest, ScrollRectMapsNormalisedPositionToOffsetAndFollowsDrags)
{
    Node* viewport = root->createChild("Viewport");
    // With content 1400 high in a viewport of 400, the vertical offset can run from 0 to 1000.
    // Both widths are 300, which leaves no horizontal room.
    viewport->transform().size = {300, 400};
    auto* scroll = viewport->addComponent<ScrollRect>();
    scroll->setContentSize({300, 1400});
    std::vector<Vec2> changes;
    scroll->onValueChanged.connect([&](Vec2 position) { changes.push_back(position); });

    // The top is shown first; the offset counts down from the top.
    EXPECT_EQ(scroll->contentOffset(), (Vec2{0, 0}));
    // Position 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25) * 1000 = 750.
    scroll->setVerticalNormalizedPosition(0.25F);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 750);
    // 2000 is clamped to the largest offset, 1000, which is the bottom.
    scroll->setContentOffset({0, 2000});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);

    // A finger moving up by 100 pixels scrolls further down; the horizontal axis has no room.
    scroll->setContentOffset({0, 500});
    int drags = 0;
    scroll->onDrag.connect([&](Vec2) { ++drags; });
    scroll->beginDrag({10, 10});
    // The offset goes from 500 to 600 for the 100 pixels upwards; the 60 pixels to the left have
    // no effect. Ending the drag at the same point adds nothing more.
    scroll->drag({-50, 110});
    scroll->endDrag({-50, 110});
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 600);
    EXPECT_FLOAT_EQ(scroll->contentOffset().x, 0);
    EXPECT_EQ(drags, 1);

    // Blocked by a group, drags do nothing.
    viewport->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    // The start of the drag is refused, so the move that follows has no drag to continue.
    scroll->beginDrag({0, 0});
    scroll->drag({0, 100});
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 600);
    // The four changes are the normalised position, the two offsets set directly and the one drag.
    EXPECT_EQ(changes.size(), 4U);
}

TEST_F(UiWidgetsTest, ScrollRectMovesItsContentNodeByTheOffset)
{
    Node* viewport = root->createChild("Viewport");
    viewport->transform().size = {300, 400};
    auto* scroll = viewport->addComponent<ScrollRect>();
    Node* content = viewport->createChild("Content");
    // This position is where the content rests at offset zero; the scroll rect moves the node
    // relative to it.
    content->transform().localPosition = {0, -500};
    scroll->setContentSize({600, 1400});
    scroll->setContent("Content");
    scroll->setContentOffset({100, 250});
    // The x offset is subtracted and the y offset added, because scrolling down moves the content
    // up: 0 - 100 = -100 and -500 + 250 = -250.
    EXPECT_EQ(content->transform().localPosition, (Vec2{-100, -250}));
    // A new content size keeps the normalised position, so the content moves with the offset.
    scroll->setContentSize({300, 400});
    // The content now just fills the viewport, so the offset falls to zero and the node returns to
    // its resting position.
    EXPECT_EQ(content->transform().localPosition, (Vec2{0, -500}));
    // A name without a matching child is not kept.
    scroll->setContent("Missing");
    EXPECT_EQ(scroll->content(), "");
}

TEST_F(UiWidgetsTest, CanvasSortingAndScaling)
{
    auto* top = root->addComponent<Canvas>();
    top->setSortingOrder(5);
    Node* popup = root->createChild("Popup");
    auto* nested = popup->addComponent<Canvas>();
    nested->setSortingOrder(20);
    Node* button = popup->createChild("Button");

    // A nested canvas sets the order of its children only with override sorting on; until then the
    // outer canvas decides with 5.
    EXPECT_EQ(Canvas::sortingOrderOf(button), 5);
    nested->setOverrideSorting(true);
    EXPECT_EQ(Canvas::sortingOrderOf(button), 20);
    // A node with no canvas above it has order 0.
    EXPECT_EQ(Canvas::sortingOrderOf(engine.scenes().createRoot("Loose")), 0);

    top->setReferenceResolution({1080, 1920});
    // By default the width decides: 540 / 1080 = 0.5. A match value of 1 uses the height instead,
    // 1920 / 1920 = 1.
    EXPECT_FLOAT_EQ(top->scaleFactor({540, 1920}), 0.5F);
    top->setMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(top->scaleFactor({540, 1920}), 1.0F);
}

// Positions are added up from the node to the outermost canvas, scaled once by that canvas, and
// measured from the middle of the screen.
TEST_F(UiWidgetsTest, APointOfANodeLandsInScreenPixelsFromTheCentreByTheOutermostCanvas)
{
    Node* top = engine.scenes().createRoot("Screen");
    top->addComponent<Canvas>()->setReferenceResolution({800, 600});
    Node* inner = top->createChild("Inner");
    // Its small reference would give a very different factor if nested canvases were scaled too.
    inner->addComponent<Canvas>()->setReferenceResolution({100, 100});
    Node* field = inner->createChild("Field");
    field->transform().localPosition = {100, -200};
    // 1080 pixels across 800 units: 1.35 pixels per unit, the inner canvas does not rescale.
    EXPECT_FLOAT_EQ(Canvas::scaleFactorOf(field, {1080, 1920}), 1.35F);
    // The point lies 10 units below the field, so it is at 100, -210 in canvas units. With the
    // centre of the screen at 540, 960 that gives x 540 + 100 * 1.35 = 675 and y 960 - 210 * 1.35
    // = 676.5.
    const Vec2 point = Canvas::screenPointOf(field, {0, -10}, {1080, 1920});
    EXPECT_FLOAT_EQ(point.x, 540 + 135);
    EXPECT_FLOAT_EQ(point.y, 960 - 210 * 1.35F);
    // Without a canvas one unit is one pixel.
    EXPECT_FLOAT_EQ(Canvas::scaleFactorOf(engine.scenes().createRoot("Loose"), {1080, 1920}), 1.0F);
}

} // namespace
} // namespace engine
