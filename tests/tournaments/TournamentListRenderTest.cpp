// The tournament list as drawn off-screen: the rows one under the other with their texts and
// status bars, and the chips of the tab with the checked ones in the skin's colour.
#include "tests/tournaments/TournamentListFixture.h"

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

class TournamentListRenderTest : public TournamentListFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        device().setScreenSize({kWidth, kHeight});
        enterConnectedLobby();
        openScheduled();
        deliver(scheduledAnswer(scheduledList(8)));
        runner.frames(1);
        offscreen = std::make_unique<engine::render::OffscreenTarget>(kWidth, kHeight);
        renderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
    }

    SDL_FPoint centreOf(const engine::Node* node) const { return renderer->centreOf(node).value_or(SDL_FPoint{-1, -1}); }

    static bool isNear(engine::Color seen, const char* expected)
    {
        const engine::Color wanted = Format::ParseColor(expected);
        return std::abs(seen.r - wanted.r) < 4.0F / 255 && std::abs(seen.g - wanted.g) < 4.0F / 255
            && std::abs(seen.b - wanted.b) < 4.0F / 255;
    }

    // Pixels of a label's rectangle that differ from the colour behind it.
    int inkIn(const engine::render::PixelBuffer& pixels, const engine::Text* label, const char* background) const
    {
        const int half = static_cast<int>(label->node()->transform().size.x * kWidth / 800.0F / 2);
        return testsupport::inkAround(pixels, centreOf(label->node()), half, Format::ParseColor(background));
    }

    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_F(TournamentListRenderTest, RowsStandOneUnderTheOtherWithTheirTextsAndStatusBars)
{
    renderer->draw(true);
    const engine::render::PixelBuffer pixels = renderer->target().readPixels();
    const SDL_FPoint first = centreOf(list()->tableList[0]);
    const SDL_FPoint second = centreOf(list()->tableList[1]);
    EXPECT_NEAR(second.y - first.y, 160.0F * kWidth / 800.0F, 1);
    EXPECT_GT(inkIn(pixels, row(0)->title, "#F4F4F4"), 150);
    EXPECT_GT(inkIn(pixels, row(0)->buyin, "#F4F4F4"), 60);
    // The late-registration bar in its red, its countdown written over it.
    const SDL_FPoint bar = centreOf(row(0)->statusBg->node());
    EXPECT_TRUE(isNear(pixels.pixel(static_cast<int>(bar.x) - 85, static_cast<int>(bar.y) - 10), "#C80000"));
    EXPECT_GT(inkIn(pixels, row(0)->statusTxt, "#C80000"), 100);
    EXPECT_EQ(row(0)->statusTxt->text().rfind("Late Reg:Lvl 4 (", 0), 0u) << row(0)->statusTxt->text();
    // The checked chips are drawn in the skin's colour, an unchecked one is not.
    const SDL_FPoint high = centreOf(list()->stakesHighBtn);
    const SDL_FPoint low = centreOf(list()->stakesLowBtn);
    EXPECT_TRUE(isNear(pixels.pixel(static_cast<int>(high.x) - 15, static_cast<int>(high.y) - 12), "#F2C14E"));
    EXPECT_FALSE(isNear(pixels.pixel(static_cast<int>(low.x) - 12, static_cast<int>(low.y) - 12), "#F2C14E"));
}

} // namespace
} // namespace testtournaments
