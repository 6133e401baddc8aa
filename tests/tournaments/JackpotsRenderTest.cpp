// The jackpot view as drawn off-screen: its tab chips with Register checked, and the rows one
// under the other with their names, top prizes and buy-ins.
#include "tests/tournaments/JackpotsFixture.h"

#include "core/Format.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "tests/support/PixelInk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace testtournaments {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class JackpotsRenderTest : public JackpotsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        device().setScreenSize({kWidth, kHeight});
        openJackpots();
        receive("DataSetResult",
            listAnswer({jackpot(1, 500), jackpot(2, 100), jackpot(3, 2500, R"({"displayGroup": ["Lottery", "Pooled", "Special"]})")}));
        runner.frames(1);
        offscreen = std::make_unique<engine::render::OffscreenTarget>(kWidth, kHeight);
        renderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
    }

    SDL_FPoint centreOf(const engine::Node* node) const { return renderer->centreOf(node).value_or(SDL_FPoint{-1, -1}); }

    // Pixels of a label's rectangle that differ from the colour behind it.
    int inkIn(const engine::render::PixelBuffer& pixels, const engine::Text* label, const char* background) const
    {
        const int half = static_cast<int>(label->node()->transform().size.x * kWidth / 800.0F / 2);
        return testsupport::inkAround(pixels, centreOf(label->node()), half, Format::ParseColor(background));
    }

    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_F(JackpotsRenderTest, TheRegisterTabShowsTheSpecialEventThenTheCashGamesCheapestFirst)
{
    renderer->draw(true);
    const engine::render::PixelBuffer pixels = renderer->target().readPixels();
    // The special event stands first, then the three cash hold'em games by buy-in.
    const SDL_FPoint special = centreOf(rowsOf(Type::SpecialHoldem)[0]);
    const std::vector<engine::Node*>& cash = rowsOf(Type::CashHoldem);
    ASSERT_EQ(cash.size(), 3U);
    EXPECT_EQ(gamesOf(Type::CashHoldem), (std::vector<int64_t>{2, 1, 3}));
    float above = special.y;
    for (engine::Node* row : cash) {
        const SDL_FPoint centre = centreOf(row);
        EXPECT_NEAR(centre.y - above, 120.0F * kWidth / 800.0F, 1);
        EXPECT_GT(centre.y, 0);
        EXPECT_LT(centre.y, kHeight);
        above = centre.y;
    }
    for (std::size_t index = 0; index < cash.size(); ++index) {
        const JackpotBodyRowController* row = rowOf(Type::CashHoldem, index);
        EXPECT_GT(inkIn(pixels, row->titleGameType, "#F4F4F4"), 100) << index;
        EXPECT_GT(inkIn(pixels, row->titleUpTo, "#F4F4F4"), 60) << index;
        EXPECT_GT(inkIn(pixels, row->buyInDisplayText, "#F4F4F4"), 30) << index;
    }
    EXPECT_EQ(rowOf(Type::SpecialHoldem, 0)->titleGameType->text(), "Win $1M JPT Hold'em");
    // The Register chip is drawn checked in the skin's colour, the waiting-list chip not.
    const SDL_FPoint registerChip = centreOf(jackpots()->registerMenuBtn);
    const SDL_FPoint waitingChip = centreOf(jackpots()->waitingListMenuBtn);
    EXPECT_EQ(pixels.pixel(static_cast<int>(registerChip.x) - 50, static_cast<int>(registerChip.y) - 12).toHtml(), "#F2C14EFF");
    EXPECT_EQ(pixels.pixel(static_cast<int>(waitingChip.x) - 50, static_cast<int>(waitingChip.y) - 12).toHtml(), "#1D3A33FF");
}

} // namespace
} // namespace testtournaments
