// The slot machine in a window under the test's own X server: the page's button opens it, a click
// on Spin with the mouse sends one spin, and the answer's cards show on the reels.
#include "tests/tournaments/TournamentPageFixture.h"

#include "platform/engine/Services.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/window/DesktopWindow.h"
#include "tests/support/TestWindow.h"
#include "tournaments/lists/SpinToGetInPanelController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace testtournaments {
namespace {

// Plays the slot machine with mouse events in a desktop window, from the page's button to the
// cards on the reels. SetUp opens the window, enters the lobby and answers the page's game; click
// then turns a scene node into a press and release at its centre. The test itself plays the
// server, reading the sent messages and feeding in the answer.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

class SpinToGetInWindowTest : public TournamentPageFixture {
protected:
    void SetUp() override
    {
        // A failed assertion or a skip in SetUp keeps the test body from running, but TearDown
        // still runs, so it must cope with a screen or window that was never set.
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        screen = std::make_unique<testsupport::TestWindow>(engine, kWidth, kHeight);
        if (!screen->hasDisplay()) {
            GTEST_SKIP() << screen->reason();
        }
        window = screen->window();
        ASSERT_NE(window, nullptr);
        enterConnectedLobby();
        state->sessionToken = "session";
        answerBalance(100000, 0);
        openPage();
        page()->enableSpinToGetIn = true;
        answerGame(scheduled(kGame, R"({"state": "Announced"})"));
        runner.frames(2);
    }

    void TearDown() override
    {
        // The window belongs to screen, so the borrowed pointer is cleared before its owner goes.
        window = nullptr;
        screen.reset();
    }

    void click(const engine::Node* node)
    {
        window->scene().draw(true);
        // A node without a centre gives -1, which the assertion below catches before an event is
        // pushed.
        const SDL_FPoint at = window->scene().centreOf(node).value_or(SDL_FPoint{-1, -1});
        ASSERT_GE(at.x, 0);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            // SDL copies the event into its queue, so the local one may end here; the frames after
            // the loop deal with both.
            SDL_PushEvent(&event);
        }
        runner.frames(3);
    }

    SpinToGetInPanelController* panel() const { return page()->spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>(); }

    std::unique_ptr<testsupport::TestWindow> screen;
    engine::window::DesktopWindow* window = nullptr;
};

TEST_F(SpinToGetInWindowTest, TheMouseOpensTheMachineAndSpinsOnce)
{
    // With this set, Spin sends its request without asking for confirmation first.
    engine.services().keyValueStore().set("spin_do_not_show", "True");
    ASSERT_TRUE(page()->spinToGetInBtnTransform->activeInHierarchy());
    click(page()->spinToGetInBtnTransform);
    runner.advance(1);
    ASSERT_TRUE(panel()->body->activeInHierarchy());
    EXPECT_FALSE(panel()->isMoving);
    // Messages sent while the page and the panel opened are dropped, so the count below covers the
    // Spin click alone.
    sent.clear();
    click(panel()->buttons[static_cast<std::size_t>(SpinToGetInPanelController::BtnType::Spin)]->node());
    ASSERT_EQ(sent.sentOf("TrySpinToJoin").size(), 1u);
    EXPECT_EQ(panel()->CurrentState(), SpinToGetInPanelController::State::Playing);
    answer("SpinToJoinResult", R"({"gameNumber": 1, "result": {"cards": ["Ah", "Kd", "Qc"]}})");
    runner.advance(3);
    EXPECT_EQ(panel()->CurrentState(), SpinToGetInPanelController::State::Ready);
    // Each reel's window shows the card it stopped on.
    const char* expected[] = {"A\u2665", "K\u2666", "Q\u2663"};
    for (std::size_t reel = 0; reel < 3; ++reel) {
        const SlotMachine::Column* column = panel()->rows[reel];
        const engine::Image* shown = column->rowImages[static_cast<std::size_t>(column->currentSlot)];
        EXPECT_TRUE(shown->node()->activeSelf());
        EXPECT_EQ(shown->node()->find("Text")->getComponent<engine::Text>()->text(), expected[reel]);
    }
    // Still one: neither the answer nor the stopping reels sent another spin.
    EXPECT_EQ(sent.sentOf("TrySpinToJoin").size(), 1u);
}

} // namespace
} // namespace testtournaments
