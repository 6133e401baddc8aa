// The home view drawn in a window under the test's own X server with the profile language "zho":
// the tile names are drawn in glyphs of a font that has their characters, not as replacement marks.
#include "tests/lobby/WindowedLobbyFixture.h"

#include "lobby/IntroViewController.h"
#include "tests/support/PixelInk.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

class IntroViewRenderTest : public WindowedLobbyFixture {
protected:
    void SetUp() override
    {
        WindowedLobbyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // What the login does with a profile in Chinese.
        state->profile.set("language", "zho");
        state->getLangInfo("zho");
        lobby->SetLocalizableString();
        lobby->setActiveView(LobbyMenu::Intro);
        runner.frames(2);
        intro = lobby->introView->getComponent<IntroViewController>();
    }

    engine::Text* caption(const std::string& tile) const
    {
        engine::Node* found = intro->categoryItemTransformDic.at(tile)->find("Text", engine::Lookup::IncludeInactive);
        return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
    }

    // The horizontal extent, in pixels, of the light ink inside the label's rectangle.
    int inkWidth(const engine::render::PixelBuffer& pixels, const engine::Text* label) const
    {
        const auto toTarget = window->scene().nodeToTarget(label->node());
        if (!toTarget) {
            return 0;
        }
        const engine::RectTransform& rect = label->node()->transform();
        const engine::Vec2 corner = toTarget->apply({-rect.pivot.x * rect.size.x, (1 - rect.pivot.y) * rect.size.y});
        const engine::Vec2 opposite = toTarget->apply({(1 - rect.pivot.x) * rect.size.x, -rect.pivot.y * rect.size.y});
        const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(opposite.x - corner.x),
            static_cast<int>(opposite.y - corner.y)};
        return testsupport::inkWidth(pixels, area, [](engine::Color seen) { return seen.r > 0.6F; });
    }

    IntroViewController* intro = nullptr;
};

TEST_F(IntroViewRenderTest, TheTileNamesInChineseAreDrawnWithoutReplacementMarks)
{
    engine::Text* holdem = caption("Holdem");
    ASSERT_NE(holdem, nullptr);
    EXPECT_EQ(holdem->text(), "德州扑克");

    window->drawFrame(true);
    const engine::render::PixelBuffer pixels = window->scene().target().readPixels();
    EXPECT_TRUE(window->scene().texts().missingGlyphs().empty());

    // Four Chinese characters are each about one font size wide; replacement marks, or the empty
    // boxes of a font without them, would be little more than half of that.
    const auto toTarget = window->scene().nodeToTarget(holdem->node());
    ASSERT_TRUE(toTarget);
    const float fontPixels = holdem->fontSize() * toTarget->uniformScale();
    EXPECT_GT(static_cast<float>(inkWidth(pixels, holdem)), 3.4F * fontPixels);
}

} // namespace
} // namespace testlobby
