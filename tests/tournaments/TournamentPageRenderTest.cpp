// The tournament page as drawn off-screen: its title, state, level and figures, and the Register
// button in its colour.
#include "tests/tournaments/TournamentPageFixture.h"

#include "core/Format.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace testtournaments {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Draws the page into an off-screen target and reads the pixels back. Labels are checked by
// counting pixels that stand out from the background, the button by sampling its colour.
class TournamentPageRenderTest : public TournamentPageFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the renderer is not used
        // before it exists.
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        device().setScreenSize({kWidth, kHeight});
        enterConnectedLobby();
        answerBalance(250000, 0);
        openPage();
        // Level 4 is the first that answerLevels() gives an ante, and it lies within the late
        // registration levels 1 to 8 set below.
        answerGame(scheduled(kGame, R"({"level": 4})"));
        answerDetails(R"({"startChip": 150000, "lateRegistrableLevel": [1, 8], "averageStack": 1200000,
            "largestStack": 3600000, "smallestStack": 300000, "players": 100})");
        answerLevels(20);
        runner.frames(1);
        offscreen = std::make_unique<engine::render::OffscreenTarget>(kWidth, kHeight);
        renderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
    }

    // A node without a centre gives (-1, -1), a point outside the target.
    SDL_FPoint centreOf(const engine::Node* node) const { return renderer->centreOf(node).value_or(SDL_FPoint{-1, -1}); }

    // Pixels of a label's left part that differ from the page's background.
    int inkIn(const engine::render::PixelBuffer& pixels, const engine::Text* label) const
    {
        const engine::Color behind = Format::ParseColor("#10201C");
        const SDL_FPoint centre = centreOf(label->node());
        // Layout units become pixels at 540 / 800 = 0.675, so a label 200 wide has a half width of
        // 67 after truncation.
        const int half = static_cast<int>(label->node()->transform().size.x * kWidth / 800.0F / 2);
        int ink = 0;
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -half; dx <= half; ++dx) {
                const engine::Color seen = pixels.pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                // The three channel differences are summed before the comparison, so faint edge
                // pixels do not count as ink.
                ink += std::abs(seen.r - behind.r) + std::abs(seen.g - behind.g) + std::abs(seen.b - behind.b) > 0.3F ? 1 : 0;
            }
        }
        return ink;
    }

    // Declared before the renderer built on it, so it is destroyed after it.
    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_F(TournamentPageRenderTest, ThePageShowsItsStateLevelFiguresAndRegisterButton)
{
    ASSERT_TRUE(page()->node()->activeInHierarchy());
    // Amounts are in hundredths: level 4 has blinds of 400 and 800 and an ante of 100, shown as
    // 4/8 and 1.
    EXPECT_EQ(page()->levelValueTransform->text(), "LEVEL 4: 4/8 (Ante 1)");
    // Only the start is compared; the text after the bracket is left open.
    EXPECT_EQ(page()->statusValueTransform->text().rfind("Late Reg (", 0), 0u) << page()->statusValueTransform->text();
    renderer->draw(true);
    const engine::render::PixelBuffer pixels = renderer->target().readPixels();
    for (const engine::Text* text : {page()->titleTransform, page()->statusValueTransform, page()->levelValueTransform,
             page()->gameValueTransform, page()->buyInValueTransform, page()->averageStackValueTransform}) {
        EXPECT_GT(inkIn(pixels, text), 40) << text->text();
    }
    // The rows stand one under the other.
    EXPECT_LT(centreOf(page()->statusValueTransform->node()).y, centreOf(page()->levelValueTransform->node()).y);
    // Y grows downwards, so the smaller value is the higher row.
    EXPECT_LT(centreOf(page()->gameValueTransform->node()).y, centreOf(page()->averageStackValueTransform->node()).y);
    // The Register button in the skin's button colour, its caption on it.
    ASSERT_TRUE(shown(page()->registerBtnTransform));
    const SDL_FPoint button = centreOf(page()->registerBtnTransform);
    // Sampled 150 pixels left of the centre to hit the button's fill and not its caption.
    const engine::Color seen = pixels.pixel(static_cast<int>(button.x) - 150, static_cast<int>(button.y));
    const engine::Color gold = Format::ParseColor("#F2C14E");
    EXPECT_LT(std::abs(seen.r - gold.r) + std::abs(seen.g - gold.g) + std::abs(seen.b - gold.b), 0.05F);
    EXPECT_EQ(page()->registerBtnTextTransform->text(), "Register");
}

} // namespace
} // namespace testtournaments
