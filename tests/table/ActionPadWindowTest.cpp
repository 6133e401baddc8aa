// The action pad drawn in a window under the test's own X server and played with the mouse and
// the keyboard, as a person's input arrives through the window's event queue.
#include "SeatedTableFixture.h"

#include "platform/render/SceneRenderer.h"
#include "platform/window/DesktopWindow.h"
#include "table/controls/GameButton.h"
#include "table/controls/sliderController.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testtable {
namespace {

using engine::Json;

// Pushes SDL mouse and key events at the action pad and checks the Selection packets recorded by
// the bridge, along with the pad's slider. SetUp opens the test window, then builds the seated
// table. A test calls request to put actions on the pad, looks up a button's drawn centre with
// centreOf, and feeds that point to click or mouse. Events are handled only when the runner steps
// frames, so checks come after runner.frames; request and click also redraw the scene, which keeps
// later centreOf lookups in line with the current layout.
class ActionPadWindowTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        screen = std::make_unique<testsupport::TestWindow>(engine, kScreenWidth, kScreenHeight);
        // GTEST_SKIP returns from SetUp, so without a display window stays null and neither the
        // base set-up nor the test body runs; TearDown still does, and copes with the null.
        if (!screen->hasDisplay()) {
            GTEST_SKIP() << screen->reason();
        }
        window = screen->window();
        ASSERT_NE(window, nullptr);
        SeatedTableFixture::SetUp();
        sendTableState(1);
        // The big blind is the arrow key's step on the slider, so 100 here gives the 7900 expected
        // after one step down from 8000.
        table()->bblindAmount = 100;
        // Drops what set-up recorded, so that selections starts from an empty list.
        bridge.clear();
    }

    void TearDown() override
    {
        // window points into what screen owns, so it is cleared before screen is destroyed.
        window = nullptr;
        screen.reset();
    }

    void request(const std::string& actions)
    {
        deliverRequest(actions);
        runner.frames(2);
        window->scene().draw(true);
    }

    // A node without a centre in the drawn scene gives (-1, -1); tests assert a positive
    // coordinate first so that they don't click outside the window.
    SDL_FPoint centreOf(const engine::Node* node) const { return window->scene().centreOf(node).value_or(SDL_FPoint{-1, -1}); }

    static void mouse(Uint32 type, SDL_FPoint at)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
            // Motion is sent with the left button marked as held, which makes it a drag rather
            // than a hover.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
        }
        SDL_PushEvent(&event);
    }

    void click(SDL_FPoint at)
    {
        // Press and release are both queued before a frame runs.
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
        runner.frames(2);
        window->scene().draw(true);
    }

    static void key(SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }

    std::vector<std::string> selections() const
    {
        std::vector<std::string> found;
        for (const testsupport::SentPacket& sent : bridge.sentOf("Selection")) {
            // Gives texts such as "Call 200"; -1 is the fallback for an action whose chip can't be
            // read.
            found.push_back(sent.payload["action"]["flag"].asString() + " " + std::to_string(sent.payload["action"]["chip"].asInt(-1)));
        }
        return found;
    }

    std::unique_ptr<testsupport::TestWindow> screen;
    engine::window::DesktopWindow* window = nullptr;
};

TEST_F(ActionPadWindowTest, AClickOnCallSendsTheCall)
{
    request(R"([{"flag":"Fold"},{"flag":"Call","chip":200},{"flag":"RaiseTo","min":400,"max":8000}])");
    GameButton* call = pad()->gameButton(padViewController::BTN_ACTION_CALL);
    const SDL_FPoint at = centreOf(call->node());
    ASSERT_GT(at.x, 0);
    // The buttons lie on the screen, side by side.
    EXPECT_LT(centreOf(pad()->gameButton(padViewController::BTN_ACTION_FOLD)->node()).x, at.x);
    EXPECT_GT(centreOf(pad()->gameButton(padViewController::BTN_ACTION_RAISE)->node()).x, at.x);
    EXPECT_LT(at.y, static_cast<float>(kScreenHeight));
    click(at);
    // Comparing the whole list also proves that the click sent one packet, not two.
    EXPECT_EQ(selections(), std::vector<std::string>{"Call 200"});
    EXPECT_TRUE(pad()->getHiddenGameButton());
}

TEST_F(ActionPadWindowTest, TheSliderFollowsAMouseDragAndF3SendsItsAmount)
{
    request(R"([{"flag":"Fold"},{"flag":"Call","chip":200},{"flag":"RaiseTo","min":400,"max":8000}])");
    GameButton* raise = pad()->gameButton(padViewController::BTN_ACTION_RAISE);
    click(centreOf(raise->node()));
    ASSERT_TRUE(pad()->isSliderShown());
    sliderController* slider = pad()->sliderLayer();
    const engine::Node* track = slider->node()->find("Track");
    const SDL_FPoint middle = centreOf(track);
    ASSERT_GT(middle.y, 0);
    // From the track's middle to its top: the handle reaches the maximum.
    mouse(SDL_MOUSEBUTTONDOWN, middle);
    // The press alone, before any motion, must already move the value strictly between the
    // request's min and max.
    runner.frames(2);
    EXPECT_GT(slider->_value, 400);
    EXPECT_LT(slider->_value, 8000);
    EXPECT_TRUE(slider->isBubbleShown());
    // A point 1000 pixels above the middle lies far beyond the track, so the value has to stop at
    // the maximum of 8000.
    mouse(SDL_MOUSEMOTION, {middle.x, middle.y - 1000});
    mouse(SDL_MOUSEBUTTONUP, {middle.x, middle.y - 1000});
    runner.frames(2);
    EXPECT_EQ(slider->_value, 8000);
    // The raise button carries the same amount as the slider.
    EXPECT_EQ(raise->betAmount, 8000);
    // The arrow key steps one big blind down; F3 sends the amount.
    key(SDLK_DOWN);
    runner.frames(2);
    EXPECT_EQ(slider->_value, 7900);
    key(SDLK_F3);
    runner.frames(2);
    EXPECT_EQ(selections(), std::vector<std::string>{"RaiseTo 7900"});
}

} // namespace
} // namespace testtable
