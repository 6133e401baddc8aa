// The cash list as drawn off-screen: the rows with their backgrounds and texts one under the
// other, the checked stakes chip, the clipping at the list's bottom, and a tap that reaches a row.
#include "tests/lobby/CashGamesFixture.h"

#include "core/Format.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/PointerInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace testlobby {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class CashGamesRenderTest : public CashGamesFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        device().setScreenSize({kWidth, kHeight});
        enterConnectedLobby();
        lobby->OnClickCashGames();
        lobby->OnClickNoLimit();
        deliver(answer(tables(20)));
        runner.advance(0.3);
        offscreen = std::make_unique<engine::render::OffscreenTarget>(kWidth, kHeight);
        renderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
    }

    engine::render::PixelBuffer drawn()
    {
        renderer->draw(true);
        return renderer->target().readPixels();
    }

    SDL_FPoint centreOf(const engine::Node* node) const { return renderer->centreOf(node).value_or(SDL_FPoint{-1, -1}); }

    static void expectNear(engine::Color actual, const char* expected)
    {
        const engine::Color wanted = Format::ParseColor(expected);
        EXPECT_NEAR(actual.r, wanted.r, 3.0 / 255) << actual.toHtml() << " for " << expected;
        EXPECT_NEAR(actual.g, wanted.g, 3.0 / 255) << actual.toHtml() << " for " << expected;
        EXPECT_NEAR(actual.b, wanted.b, 3.0 / 255) << actual.toHtml() << " for " << expected;
    }

    // Pixels of a label's rectangle that differ from the colour behind it.
    int inkIn(const engine::render::PixelBuffer& pixels, const engine::Text* label, const char* background) const
    {
        const engine::Color behind = Format::ParseColor(background);
        const SDL_FPoint centre = centreOf(label->node());
        int ink = 0;
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -100; dx <= 100; ++dx) {
                const engine::Color seen = pixels.pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                ink += std::abs(seen.r - behind.r) + std::abs(seen.g - behind.g) > 0.2F ? 1 : 0;
            }
        }
        return ink;
    }

    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_F(CashGamesRenderTest, TheRowsStandOneUnderTheOtherWithTheirBackgroundsAndTexts)
{
    const engine::render::PixelBuffer pixels = drawn();
    const SDL_FPoint first = centreOf(list()->tableList[0]);
    const SDL_FPoint second = centreOf(list()->tableList[1]);
    EXPECT_NEAR(first.x, kWidth / 2.0F, 1);
    // A 150-unit row of the 800-unit canvas on a 540-pixel screen.
    EXPECT_NEAR(second.y - first.y, 150.0F * kWidth / 800.0F, 1);
    // The row's background beside its texts, and the list's between two rows.
    expectNear(pixels.pixel(static_cast<int>(first.x) + 60, static_cast<int>(first.y) + 20), "#1D3A33");
    expectNear(pixels.pixel(static_cast<int>(first.x), static_cast<int>((first.y + second.y) / 2)), "#10201C");
    EXPECT_GT(inkIn(pixels, row(0)->title, "#1D3A33"), 150);
    EXPECT_GT(inkIn(pixels, row(0)->stakes, "#1D3A33"), 80);

    // The checked chip takes the skin's colour, the others their unchecked one.
    expectNear(pixels.pixel(static_cast<int>(centreOf(list()->stakesHighBtn).x) - 35, static_cast<int>(centreOf(list()->stakesHighBtn).y) - 12),
        "#F2C14E");
    expectNear(pixels.pixel(static_cast<int>(centreOf(list()->stakesLowBtn).x) - 35, static_cast<int>(centreOf(list()->stakesLowBtn).y) - 12),
        "#1D3A33");
}

TEST_F(CashGamesRenderTest, RowsBelowTheListAreClippedAndATapReachesTheRowUnderIt)
{
    const engine::render::PixelBuffer pixels = drawn();
    // The footer covers the bottom; the rows past the list's end draw nothing over it, not even
    // in the gap between its first two tabs.
    const SDL_FPoint footer = centreOf(lobby->footerView);
    expectNear(pixels.pixel(kWidth / 5, static_cast<int>(footer.y)), "#0B1714");

    const SDL_FPoint second = centreOf(list()->tableList[1]);
    const std::optional<engine::render::SceneRenderer::Hit> hit = renderer->hitTest({second.x + 60, second.y + 20});
    ASSERT_TRUE(hit);
    bool isInSecondRow = false;
    for (const engine::Node* at = hit->node; at != nullptr; at = at->parent()) {
        isInSecondRow = isInSecondRow || at == list()->tableList[1];
    }
    EXPECT_TRUE(isInSecondRow);
    engine::window::PointerInput pointer(engine, *renderer);
    pointer.press({second.x + 60, second.y + 20});
    pointer.release({second.x + 60, second.y + 20});
    runner.frames(1);
    EXPECT_EQ(state->gameNumber, 1018);
}

} // namespace
} // namespace testlobby
