// The start-up clock.
#include "app/StartUpClock.h"

#include "core/SceneNames.h"
#include "lobby/LobbyLayout.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

namespace {

// Started after the components the lobby's builder placed before it on the same root.
class LobbyShownProbe : public engine::Component {
public:
    explicit LobbyShownProbe(std::shared_ptr<bool> shown)
        : m_shown(std::move(shown))
    {
    }

protected:
    void start() override
    {
        *m_shown = true;
        // One start is all the probe is for. Removing itself comes last, so no member is used
        // afterwards.
        node()->destroyComponent(this);
    }

private:
    // Shared with the clock and its scene handler, so the flag stays valid whichever of them goes
    // first.
    std::shared_ptr<bool> m_shown;
};

} // namespace

// A steady clock, so a change of the system time during start-up does not distort the measured
// span.
StartUpClock::StartUpClock()
    : m_begin(std::chrono::steady_clock::now())
{
}

void StartUpClock::watch(engine::Engine& engine)
{
    // The handler holds the flag and not the clock itself, so it does not depend on the clock's
    // lifetime.
    engine.scenes().sceneLoaded.connect([&engine, shown = m_lobbyShown](const std::string& name) {
        // Once the lobby has been shown, later loads of it get no probe.
        if (*shown || name != SceneNames::kLobbyScene) {
            return;
        }
        if (engine::Node* lobby = engine.scenes().findRoot(lobby_layout::kRoot)) {
            lobby->addComponent<LobbyShownProbe>(shown);
        }
    });
}

void StartUpClock::afterFrame()
{
    // The flag is set while a frame runs and read here after it, so the time logged includes that
    // whole frame.
    if (m_logged || !*m_lobbyShown) {
        return;
    }
    m_logged = true;
    const double millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_begin).count();
    // The steady clock's reading means nothing outside this process; the unix time can be compared
    // with a launch time noted elsewhere.
    const auto unixMicros
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The process's processor time since launch.
    const double processorSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    char line[160];
    std::snprintf(line, sizeof line,
        "start-up: lobby view shown %.1f ms after main began (unix time %lld us), %.3f s of processor time", millis,
        static_cast<long long>(unixMicros), processorSeconds);
    engine::log::info(line);
}
