// The lobby drawn off-screen after its window changed shape: laid out again for the new height,
// the header at the top, the footer at the bottom and the home view between them, every text
// fitting its rectangle; a window squatter than an upright tablet gets bands at the sides.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/LobbyLayout.h"
#include "lobby/LobbyScreenFit.h"
#include "tests/support/TextFit.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace testlobby {
namespace {

namespace layout = lobby_layout;

struct Edges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LobbyResizeRenderTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        device().setScreenSize({540, 960});
        enterLobby();
        lobby->setActiveView(LobbyMenu::Intro);
        runner.frames(2);
    }

    void resizeTo(int width, int height)
    {
        device().setScreenSize({width, height});
        runner.frames(1);
        renderer.reset();
        offscreen = std::make_unique<engine::render::OffscreenTarget>(width, height);
        renderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
        renderer->draw(true);
    }

    // The node's rectangle in the target's pixels, y down from the top.
    Edges edgesOf(std::string_view path) const
    {
        const engine::Node* node = part(path);
        const auto toTarget = node != nullptr ? renderer->nodeToTarget(node) : std::nullopt;
        if (!toTarget) {
            ADD_FAILURE() << "no " << path;
            return {};
        }
        const engine::RectTransform& rect = node->transform();
        const engine::Vec2 corner = toTarget->apply({-rect.pivot.x * rect.size.x, (1 - rect.pivot.y) * rect.size.y});
        const engine::Vec2 opposite = toTarget->apply({(1 - rect.pivot.x) * rect.size.x, -rect.pivot.y * rect.size.y});
        return {corner.x, opposite.x, corner.y, opposite.y};
    }

    // Every text shown under the part, laid out with the real font at its drawn size, fits; the
    // number of texts checked.
    int expectTextsFit(std::string_view path)
    {
        return testsupport::expectTextsFit(*renderer, part(path));
    }

    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_F(LobbyResizeRenderTest, AResizedWindowGetsTheLobbyLaidOutAgainWithItsTextsFitting)
{
    struct Shape {
        int width;
        int height;
    };
    // Taller (19.5:9), squatter (3:4) and back to the shape it was built for.
    for (const Shape& shape : {Shape{540, 1170}, Shape{720, 960}, Shape{540, 960}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        resizeTo(shape.width, shape.height);
        const Edges head = edgesOf(layout::kHeader);
        const Edges foot = edgesOf(layout::kFooter);
        const Edges home = edgesOf(layout::kIntroView);
        // The lobby fills the window: no bands, nothing cut off.
        EXPECT_NEAR(head.top, 0, 1);
        EXPECT_NEAR(head.left, 0, 1);
        EXPECT_NEAR(head.right, shape.width, 1);
        EXPECT_NEAR(foot.bottom, shape.height, 1);
        // The header and the footer keep their share of the width; the home view takes the rest.
        const float scale = static_cast<float>(shape.width) / part(layout::kHeader)->transform().size.x;
        EXPECT_NEAR(head.bottom - head.top, part(layout::kHeader)->transform().size.y * scale, 1);
        EXPECT_NEAR(home.top, head.bottom, 1);
        EXPECT_NEAR(home.bottom, foot.top, 1);
        // The header holds icons only.
        EXPECT_GT(expectTextsFit(layout::kFooter), 3);
        EXPECT_GT(expectTextsFit(layout::kIntroView), 5);
        expectTextsFit(layout::kHeader);
    }

    // A landscape window: the lobby at an upright tablet's shape, whole, with bands at the sides.
    resizeTo(1280, 720);
    const Edges head = edgesOf(layout::kHeader);
    const Edges foot = edgesOf(layout::kFooter);
    EXPECT_NEAR(head.top, 0, 1);
    EXPECT_NEAR(foot.bottom, 720, 1);
    EXPECT_NEAR(head.right - head.left, 720 / LobbyScreenFit::kLeastHeightByWidth, 1);
    EXPECT_NEAR(head.left + head.right, 1280, 1);
    EXPECT_GT(expectTextsFit(layout::kIntroView), 5);
}

} // namespace
} // namespace testlobby
