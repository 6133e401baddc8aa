// The message box as drawn, off-screen and in a window under the test's own X server: the dim, the
// box and its button, the body's text, inactive panels, a faded group, and a mouse click.
#include "PopupFixture.h"

#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/PointerInput.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

namespace layout = commonui_layout;

// Draws the lobby's message box with the real renderer and checks single pixels, once into an
// off-screen target and once into a window. SetUp chooses the target by the test parameter, points
// renderer at it and opens a box with known colours; the tests then read pixels back through
// drawn, or send input and let frames run. Sample points are computed from node positions, so they
// follow the layout. Without a display the window variants are skipped.
enum class TargetKind { Offscreen, Window };

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class CommonUiPopupRenderTest : public testpopups::PopupFixture, public ::testing::WithParamInterface<TargetKind> {
protected:
    // Either branch must leave renderer set, because the pointer input and all drawing helpers use
    // it. It points into the window in one case and at ownRenderer in the other, and owns neither.
    void SetUp() override
    {
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        if (GetParam() == TargetKind::Window) {
            screen = std::make_unique<testsupport::TestWindow>(engine, kWidth, kHeight);
            if (!screen->hasDisplay()) {
                // Skipping returns from SetUp and leaves out the test body, yet TearDown still
                // runs, so it has to cope with a pointer that was never made.
                GTEST_SKIP() << screen->reason();
            }
            window = screen->window();
            ASSERT_NE(window, nullptr);
            renderer = &window->scene();
        } else {
            offscreen = std::make_unique<engine::render::OffscreenTarget>(kWidth, kHeight);
            ownRenderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
            renderer = ownRenderer.get();
        }
        pointer = std::make_unique<engine::window::PointerInput>(engine, *renderer);
        // Fixed colours give the pixel checks exact values. The dim is black with alpha 0x99,
        // which is 153/255 = 0.6.
        state->colorConfig = engine::Json::parse(
            R"({"commonUiPopup": {"popUp": {"popUpDim": "#00000099", "oneBtn": "#2060C0", "popUpBg": "#FFFFFF"}}})");
        lobbyPopup->openPopUpWithOneButton("Hello there, player", inc_mode::ONE_CLOSE, nullptr, "");
        // Past the pop-in growth.
        runner.advance(0.5);
    }

    // The order matters: the pointer input refers to the window's renderer, so it goes before the
    // window does.
    void TearDown() override
    {
        pointer.reset();
        window = nullptr;
        screen.reset();
    }

    engine::render::PixelBuffer drawn()
    {
        renderer->draw(true);
        return renderer->target().readPixels();
    }

    engine::Node* node(std::string_view path) const { return part(lobbyRoot, path); }

    // When the renderer has no centre for the node, the result is a point outside the target.
    SDL_FPoint centreOf(std::string_view path) const
    {
        const auto centre = renderer->centreOf(node(path));
        return centre.value_or(SDL_FPoint{-1, -1});
    }

    // Allows 3 steps of 255 per channel for rounding in blending and read-back. Alpha is not
    // compared.
    static void expectNear(engine::Color actual, engine::Color expected)
    {
        EXPECT_NEAR(actual.r, expected.r, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
        EXPECT_NEAR(actual.g, expected.g, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
        EXPECT_NEAR(actual.b, expected.b, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
    }

    // Blends a colour onto an opaque one. With alpha 0.6, black over a channel of 0.5 gives 0 *
    // 0.6 + 0.5 * 0.4 = 0.2.
    static engine::Color over(engine::Color top, engine::Color under)
    {
        const float a = top.a;
        return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
    }

    std::unique_ptr<testsupport::TestWindow> screen;
    engine::window::DesktopWindow* window = nullptr;
    // Declared before ownRenderer, which draws into it: members are destroyed in reverse order, so
    // the renderer goes first.
    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> ownRenderer;
    engine::render::SceneRenderer* renderer = nullptr;
    std::unique_ptr<engine::window::PointerInput> pointer;
};

TEST_P(CommonUiPopupRenderTest, DrawsTheDimTheBoxItsButtonAndTheBodyText)
{
    const engine::render::PixelBuffer pixels = drawn();
    ASSERT_EQ(pixels.width(), kWidth);
    const engine::Color dim = over(engine::Color::fromBytes(0, 0, 0, 0x99), engine::render::SceneRenderer::kDefaultBackground);
    // The dim covers the whole screen, corners included.
    expectNear(pixels.pixel(2, 2), dim);
    expectNear(pixels.pixel(kWidth - 3, kHeight - 3), dim);

    // The box is white beside its body; the button has the skin's colour away from its label.
    const SDL_FPoint box = centreOf(layout::kPopupPanel);
    const SDL_FPoint button = centreOf(layout::kOneBtn);
    // Samples 235 pixels left of the centre, to stay on the box's background and off the text.
    expectNear(pixels.pixel(static_cast<int>(box.x) - 235, static_cast<int>(box.y)), engine::Color::kWhite);
    expectNear(pixels.pixel(static_cast<int>(button.x) - 85, static_cast<int>(button.y)), engine::Color::fromBytes(0x20, 0x60, 0xC0));

    // The body's text is dark ink in the upper left of its label, and only there.
    const auto toTarget = renderer->nodeToTarget(node(layout::kBodyText));
    ASSERT_TRUE(toTarget);
    const engine::RectTransform& rect = node(layout::kBodyText)->transform();
    // The label's own coordinates start at its pivot with y pointing up, so its upper left corner
    // lies at minus pivot.x widths and plus (1 - pivot.y) heights. A centred pivot on 200 by 100
    // gives (-100, 50), which is then mapped to pixels.
    const engine::Vec2 topLeft = toTarget->apply({-rect.pivot.x * rect.size.x, (1 - rect.pivot.y) * rect.size.y});
    int ink = 0;
    int inkBelow = 0;
    // Scans 60 rows in two halves. The short message fits on one line, so dark pixels belong in
    // the upper 30 rows and none may appear in the lower 30.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool dark = pixels.pixel(static_cast<int>(topLeft.x) + x, static_cast<int>(topLeft.y) + y).r < 0.3F;
            (y < 30 ? ink : inkBelow) += dark ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(inkBelow, 0);

    // The two-button panel is inactive: where its left button would be, the box is white.
    const SDL_FPoint left = centreOf(layout::kTwoBtnLeft);
    expectNear(pixels.pixel(static_cast<int>(left.x) - 90, static_cast<int>(left.y)), engine::Color::kWhite);
}

TEST_P(CommonUiPopupRenderTest, AFadedGroupFadesTheBox)
{
    node(layout::kPopupPanel)->addComponent<engine::CanvasGroup>()->setAlpha(0.5F);
    const engine::render::PixelBuffer pixels = drawn();
    const engine::Color dim = over(engine::Color::fromBytes(0, 0, 0, 0x99), engine::render::SceneRenderer::kDefaultBackground);
    const SDL_FPoint box = centreOf(layout::kPopupPanel);
    // The dim lies outside the faded group and keeps its full strength, so half-transparent white
    // is blended over the dimmed background, not over the plain one.
    expectNear(pixels.pixel(static_cast<int>(box.x) - 235, static_cast<int>(box.y)), over(engine::Color::kWhite.withAlpha(0.5F), dim));
}

// Through the window's own event queue where there is a window, as a person's input arrives.
TEST_P(CommonUiPopupRenderTest, AClickOnTheButtonClosesTheBoxAndEscapeIsTheBackKey)
{
    drawn();
    const SDL_FPoint button = centreOf(layout::kOneBtn);
    // SDL copies the event into its queue, so a local event may go out of scope after the push.
    auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    if (window != nullptr) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(button.x);
            event.button.y = static_cast<Sint32>(button.y);
            push(event);
        }
    } else {
        pointer->press(button);
        pointer->release(button);
    }
    // Input alone changes nothing yet; the box closes when the frames run.
    EXPECT_FALSE(lobbyPopup->getHidden());
    runner.frames(2);
    EXPECT_TRUE(lobbyPopup->getHidden());
    // The plain background at the button's place shows that the dim has gone together with the
    // box.
    expectNear(drawn().pixel(static_cast<int>(button.x), static_cast<int>(button.y)),
        engine::render::SceneRenderer::kDefaultBackground);

    int backs = 0;
    engine.services().events().onBack.connect([&] { ++backs; });
    if (window != nullptr) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        push(event);
    } else {
        // Without a window there is no event queue to read, so the key is handed directly to the
        // input class.
        engine::window::KeyInput(engine).key(engine::window::EditKey::Escape);
    }
    runner.frames(2);
    EXPECT_EQ(backs, 1);
}

// The function gives the variants readable names in place of an index.
INSTANTIATE_TEST_SUITE_P(Targets, CommonUiPopupRenderTest, ::testing::Values(TargetKind::Offscreen, TargetKind::Window),
    [](const ::testing::TestParamInfo<TargetKind>& info) {
        return info.param == TargetKind::Window ? std::string("Window") : std::string("Offscreen");
    });

// What only a window has.
class CommonUiPopupWindowTest : public CommonUiPopupRenderTest {};

TEST_P(CommonUiPopupWindowTest, AResizedWindowIsTheNewScreenSize)
{
    // Differs from the starting 540 by 960 in both directions, so neither value can match by
    // accident.
    SDL_SetWindowSize(window->sdlWindow(), 600, 800);
    // Frames have to run for the resize to reach the device's screen size and the render target.
    runner.frames(2);
    EXPECT_EQ(engine.services().device().screenSize().width, 600);
    EXPECT_EQ(engine.services().device().screenSize().height, 800);
    const engine::render::PixelBuffer pixels = drawn();
    EXPECT_EQ(pixels.width(), 600);
    EXPECT_EQ(pixels.height(), 800);
}

// Window is the only value allowed here: off-screen, the window pointer stays null and the test
// uses it unchecked.
INSTANTIATE_TEST_SUITE_P(Targets, CommonUiPopupWindowTest, ::testing::Values(TargetKind::Window),
    [](const ::testing::TestParamInfo<TargetKind>&) { return std::string("Window"); });

} // namespace
