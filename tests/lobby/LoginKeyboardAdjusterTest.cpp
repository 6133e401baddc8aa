// The login view's keyboard adjustment on the controlled clock: the delays, the slide up and back,
// the keyboard height and the view restored when the adjuster goes.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/LoginKeyboardAdjuster.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

class LoginKeyboardAdjusterTest : public LobbyFixture {
protected:
    // A 2400-pixel phone whose password input sits low: 734 pixels above the screen's bottom.
    void SetUp() override
    {
        device().setScreenSize({1080, 2400});
        device().setSafeArea({0, 0, 1080, 2400});
        enterLobby();
        form()->middleLoginInput->transform().localPosition = {0, -240};
        adjuster = lobby->node()->getComponent<LoginKeyboardAdjuster>();
        ASSERT_NE(adjuster, nullptr);
        ASSERT_NEAR(bottomEdge(), 734, 1);
    }

    float bottomEdge() const
    {
        const engine::Node* password = form()->inputPassword->node();
        const engine::RectTransform& rect = password->transform();
        return engine::Canvas::screenPointOf(password, {-rect.size.x * rect.pivot.x, -rect.size.y * rect.pivot.y},
            {1080, 2400})
            .y;
    }

    float viewY() const { return lobby->loginView->transform().localPosition.y; }

    void showKeyboard(bool visible, float height = 0)
    {
        keyboard().setVisible(visible);
        keyboard().setHeight(height);
    }

    LoginKeyboardAdjuster* adjuster = nullptr;
};

TEST_F(LoginKeyboardAdjusterTest, TheViewSlidesUpAfterTheDelayUntilTheInputClearsTheKeyboardAndBack)
{
    // No height from the platform: 40 % of the screen stands in, so the limit is 960 + 100.
    showKeyboard(true);
    runner.advance(0.14);
    EXPECT_FLOAT_EQ(viewY(), 0);
    EXPECT_TRUE(adjuster->isAdjusting);
    // The delay counts from the frame that saw the keyboard.
    runner.advance(0.05);
    EXPECT_FALSE(adjuster->isAdjusting);
    EXPECT_TRUE(adjuster->isAdjusted);
    runner.advance(0.15);
    EXPECT_GT(viewY(), 0);
    EXPECT_LT(bottomEdge(), 1059);
    runner.advance(0.15);
    // The gap is measured in pixels and moved in canvas units, so the edge lands on the limit.
    EXPECT_NEAR(bottomEdge(), 1060, 1);
    EXPECT_FALSE(adjuster->moveTween.isActive());

    showKeyboard(false);
    runner.advance(0.14);
    EXPECT_NEAR(bottomEdge(), 1060, 1);
    runner.advance(0.05 + LoginKeyboardAdjuster::animationDuration + 0.05);
    EXPECT_FLOAT_EQ(viewY(), 0);
    EXPECT_FALSE(adjuster->isAdjusted);
    EXPECT_FALSE(adjuster->isAdjusting);
    EXPECT_EQ(adjuster->targetRectTransform, nullptr);
}

TEST_F(LoginKeyboardAdjusterTest, ThePlatformsKeyboardHeightDecidesTheLimit)
{
    // A short keyboard of 500 pixels leaves the input clear: adjusted without a slide.
    showKeyboard(true, 500);
    runner.advance(0.5);
    EXPECT_TRUE(adjuster->isAdjusted);
    EXPECT_FLOAT_EQ(viewY(), 0);

    // A keyboard height of 100 pixels or less is not believed.
    EXPECT_FLOAT_EQ(adjuster->getKeyboardHeight(), 500);
    showKeyboard(true, 100);
    EXPECT_FLOAT_EQ(adjuster->getKeyboardHeight(), 960);

    // Closing slides back to where the view was, though it never moved.
    showKeyboard(false);
    runner.advance(0.5);
    EXPECT_FALSE(adjuster->isAdjusted);
    EXPECT_FLOAT_EQ(viewY(), 0);
}

TEST_F(LoginKeyboardAdjusterTest, AKeyboardThatReopensWithinTheResetDelayKeepsTheViewWhereItIs)
{
    showKeyboard(true);
    runner.advance(0.6);
    const float raised = viewY();
    ASSERT_GT(raised, 0);
    showKeyboard(false);
    runner.advance(0.1);
    showKeyboard(true);
    runner.advance(0.6);
    EXPECT_FLOAT_EQ(viewY(), raised);
    EXPECT_TRUE(adjuster->isAdjusted);
    EXPECT_FALSE(adjuster->isAdjusting);
}

TEST_F(LoginKeyboardAdjusterTest, AnAdjusterThatGoesPutsTheViewBackAtOnce)
{
    showKeyboard(true);
    runner.advance(0.6);
    ASSERT_GT(viewY(), 0);
    lobby->node()->destroyComponent(adjuster);
    runner.frame();
    EXPECT_FLOAT_EQ(viewY(), 0);
}

} // namespace
} // namespace testlobby
