// The lobby drawn in a 540 by 960 window under the test's own X server; without a display the
// test is skipped.
#pragma once

#include "tests/lobby/LobbyFixture.h"

#include "platform/window/DesktopWindow.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace testlobby {

class WindowedLobbyFixture : public LobbyFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Opens the window and enters the lobby. A derived SetUp returns at once when the test was
    // skipped or failed here (`IsSkipped()`, `HasFatalFailure()`).
    void SetUp() override
    {
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        screen = std::make_unique<testsupport::TestWindow>(engine, kWidth, kHeight);
        if (!screen->hasDisplay()) {
            GTEST_SKIP() << screen->reason();
        }
        window = screen->window();
        ASSERT_NE(window, nullptr);
        enterLobby();
    }

    void TearDown() override { screen.reset(); }

    std::unique_ptr<testsupport::TestWindow> screen;
    engine::window::DesktopWindow* window = nullptr;
};

} // namespace testlobby
