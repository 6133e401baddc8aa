// Mouse input through the drawn frame: taps, swipes, scroll drags, the wheel and sliders.
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/window/PointerInput.h"
#include "tests/platform/RenderFixture.h"

#include <vector>

namespace engine {
namespace {

class PointerInputTest : public testplatform::RenderFixture {
protected:
    PointerInputTest()
        : pointer(engine, renderer)
    {
        events().onSwipe.connect([this](SwipeDirection direction) { swipes.push_back(direction); });
        Image* face = box(root, "Button", {0, 50}, {80, 40}, Color::kRed);
        auto* button = face->node()->addComponent<Button>();
        button->onClick.connect([this] { ++clicks; });
        // The label over the button passes its taps on to it.
        Node* label = face->node()->createChild("Label");
        label->transform().size = {80, 40};
        label->addComponent<Text>()->setText("OK");
        renderer.draw();
    }

    EventSystem& events() { return engine.services().events(); }

    void tap(Vec2 down, Vec2 up)
    {
        pointer.press(pixelOf(down));
        pointer.move(pixelOf(up));
        pointer.release(pixelOf(up));
        runner.frame();
    }

    window::PointerInput pointer;
    int clicks = 0;
    std::vector<SwipeDirection> swipes;
};

TEST_F(PointerInputTest, AReleaseOnThePressedTargetTapsItAtTheNextFrame)
{
    pointer.press(pixelOf({0, 50}));
    pointer.release(pixelOf({10, 55}));
    EXPECT_EQ(clicks, 0);
    runner.frame();
    EXPECT_EQ(clicks, 1);

    // Released beside the button, or pressed beside it and released on it: no tap.
    tap({0, 50}, {0, -50});
    tap({0, -50}, {0, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, AFastLongMoveIsASwipeAndNoTap)
{
    tap({0, 50}, {0, -40});
    tap({-60, -60}, {60, -60});
    EXPECT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::Down, SwipeDirection::Right}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerInputTest, DragsAndWheelsScrollViewsWithoutTapping)
{
    Image* viewport = box(root, "Viewport", {0, -40}, {100, 80}, Color::kBlue);
    auto* scroll = viewport->node()->addComponent<ScrollRect>();
    scroll->setContentSize({100, 400});
    auto* rowButton = box(viewport->node(), "Row", {0, 0}, {100, 40}, Color::kWhite)->node()->addComponent<Button>();
    int rowClicks = 0;
    rowButton->onClick.connect([&] { ++rowClicks; });
    renderer.draw();

    // Under the drag threshold it is still a tap; past it the content follows the finger.
    tap({0, -40}, {0, -35});
    EXPECT_EQ(rowClicks, 1);
    tap({0, -60}, {0, -20});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 40);
    EXPECT_FALSE(scroll->isDragging());

    pointer.wheel(pixelOf({0, -40}), -2);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 40 + 2 * window::PointerInput::kWheelStep);
    pointer.wheel(pixelOf({0, 50}), 5);
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, 40 + 2 * window::PointerInput::kWheelStep);
}

TEST_F(PointerInputTest, SlidersFollowThePointer)
{
    Image* track = box(root, "Track", {0, -60}, {100, 20}, Color::kWhite);
    auto* slider = track->node()->addComponent<Slider>();
    renderer.draw();
    pointer.press(pixelOf({-25, -60}));
    EXPECT_NEAR(slider->normalizedValue(), 0.25F, 0.02F);
    pointer.move(pixelOf({80, -90}));
    pointer.release(pixelOf({80, -90}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(PointerInputTest, APressOnNothingTakesTheFocusFromAField)
{
    Node* fieldNode = root->createChild("Field");
    fieldNode->transform().localPosition = {0, -50};
    fieldNode->transform().size = {100, 30};
    auto* field = fieldNode->addComponent<InputField>();
    renderer.draw();
    tap({0, -50}, {0, -50});
    EXPECT_TRUE(field->isFocused());
    pointer.press(pixelOf({-90, -90}));
    pointer.release(pixelOf({-90, -90}));
    EXPECT_FALSE(field->isFocused());
}

} // namespace
} // namespace engine
