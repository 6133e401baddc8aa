// How long the client takes to show the lobby view, for the start-up measurement
// (scripts/startup-time.sh reads its log line).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {
class Engine;
}

class StartUpClock {
public:
    // The clock starts when it is made, first thing in main.
    StartUpClock();

    // Notes the first frame that starts the lobby scene's components, the lobby controller's
    // first view among them.
    void watch(engine::Engine& engine);
    // Run after every frame (the window has drawn it): logs, once, how long the lobby view took.
    void afterFrame();

    bool isLobbyShown() const { return *m_lobbyShown; }

private:
    std::chrono::steady_clock::time_point m_begin;
    std::shared_ptr<bool> m_lobbyShown = std::make_shared<bool>(false);
    bool m_logged = false;
};
