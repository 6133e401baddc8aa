// The login form drawn in a window under the test's own X server: typed text is drawn once, at
// the placeholder's size and where the placeholder starts, with its caret.
#include "tests/lobby/WindowedLobbyFixture.h"

#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace testlobby {
namespace {

// The box round the dark ink inside an area of the picture; empty when there is none.
struct InkBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class LoginFormRenderTest : public WindowedLobbyFixture {
protected:
    void SetUp() override
    {
        WindowedLobbyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        runner.frames(2);
    }

    // The field's rectangle on the screen.
    SDL_Rect areaOf(const engine::Node* node) const
    {
        const auto toTarget = window->scene().nodeToTarget(node);
        if (!toTarget) {
            return {};
        }
        const engine::RectTransform& rect = node->transform();
        const engine::Vec2 corner = toTarget->apply({-rect.pivot.x * rect.size.x, (1 - rect.pivot.y) * rect.size.y});
        const engine::Vec2 opposite = toTarget->apply({(1 - rect.pivot.x) * rect.size.x, -rect.pivot.y * rect.size.y});
        return {static_cast<int>(corner.x) + 1, static_cast<int>(corner.y) + 1, static_cast<int>(opposite.x - corner.x) - 2,
            static_cast<int>(opposite.y - corner.y) - 2};
    }

    template <typename IsInk>
    InkBox inkIn(SDL_Rect area, IsInk isInk)
    {
        window->drawFrame(true);
        const engine::render::PixelBuffer pixels = window->scene().target().readPixels();
        InkBox box{area.x + area.w, area.y + area.h, area.x - 1, area.y - 1};
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                if (isInk(pixels.pixel(x, y))) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }
};

TEST_F(LoginFormRenderTest, TypedTextIsDrawnOnceAtThePlaceholdersSizeWithItsCaret)
{
    engine::InputField* field = form()->inputId;
    const SDL_Rect area = areaOf(field->node());
    ASSERT_GT(area.w, 0);
    const auto grey = [](engine::Color seen) { return seen.r < 0.7F && seen.r > 0.3F && seen.g < 0.7F; };
    const auto black = [](engine::Color seen) { return seen.r < 0.25F && seen.g < 0.25F && seen.b < 0.25F; };
    // The placeholder, in grey: "Your email".
    const InkBox placeholder = inkIn(area, grey);
    ASSERT_GT(placeholder.width(), 20);

    field->setText("HHHH");
    const InkBox typed = inkIn(area, black);
    ASSERT_GT(typed.width(), 0);
    // One line of capitals of the placeholder's size, starting where the placeholder starts.
    EXPECT_LE(typed.height(), placeholder.height() + 2);
    EXPECT_NEAR(typed.left, placeholder.left, 3);
    EXPECT_FALSE(form()->loginIdPlaceHolder->node()->activeInHierarchy()) << "the placeholder hides while the field has text";

    // Focused, the caret stands after the text; its blink is on in the first half second.
    field->select();
    const double now = engine.time().time();
    runner.advance(std::floor(now) + 1.1 - now);
    const InkBox withCaret = inkIn(area, black);
    EXPECT_GT(withCaret.right, typed.right + 1);
    EXPECT_GE(withCaret.height(), typed.height());
}

} // namespace
} // namespace testlobby
