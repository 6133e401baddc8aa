// The registered-games tracker.
#include "session/RegisteredGamesController.h"

#include "platform/log/Log.h"
#include "server/SocketController.h"

#include <string_view>

namespace {

constexpr std::string_view kRunningCountTimeout = "Reject_defferedForRunningGamesCount";

} // namespace

RegisteredGamesController* RegisteredGamesController::rgames = nullptr;

void RegisteredGamesController::awake()
{
    rgames = this;
}

void RegisteredGamesController::onDisable()
{
    cancelInvoke(kRunningCountTimeout);
    m_defferedForRunningGamesCount.reset();
}

void RegisteredGamesController::onDestroy()
{
    if (rgames == this) {
        rgames = nullptr;
    }
}

void RegisteredGamesController::onSocketMessage(const engine::Json& /*packet*/)
{
    // FIXME: sorting the answer into the lists and counting the entries is not built yet; the
    // count requests are answered through CallBackRunningCount.
}

engine::Promise<int32_t> RegisteredGamesController::GetRunningGamesCount()
{
    if (SocketController::socketManager != nullptr) {
        SocketController::socketManager->sendCorePacket("RegisteredGames", engine::Json::object());
    }
    engine::Promise<int32_t> promise;
    m_defferedForRunningGamesCount = promise;
    cancelInvoke(kRunningCountTimeout);
    invoke(
        std::string(kRunningCountTimeout), kCountTimeoutSeconds, [this]() { Reject_defferedForRunningGamesCount(); });
    return promise;
}

void RegisteredGamesController::CallBackRunningCount(int32_t count)
{
    if (!m_defferedForRunningGamesCount) {
        return;
    }
    const engine::Promise<int32_t> pending = *m_defferedForRunningGamesCount;
    m_defferedForRunningGamesCount.reset();
    cancelInvoke(kRunningCountTimeout);
    pending.resolve(count);
}

void RegisteredGamesController::Reject_defferedForRunningGamesCount()
{
    if (!m_defferedForRunningGamesCount) {
        return;
    }
    const engine::Promise<int32_t> pending = *m_defferedForRunningGamesCount;
    m_defferedForRunningGamesCount.reset();
    pending.reject(engine::Error::make(""));
}

void RegisteredGamesController::unRegegisterAllForced(bool /*isExit*/)
{
    engine::log::info("registered games: withdrawing every registration is not built yet");
}

void RegisteredGamesController::OnInitRegisteredTournamentData()
{
    engine::log::info("registered games: clearing the lists is not built yet");
}
