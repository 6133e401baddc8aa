// The registered-games tracker.
#include "session/RegisteredGamesController.h"

#include "server/SocketController.h"

#include <string>

RegisteredGamesController* RegisteredGamesController::rgames = nullptr;

void RegisteredGamesController::awake()
{
    rgames = this;
}

void RegisteredGamesController::onDisable()
{
    for (PendingCount* pending : {&m_defferedForRegisteredCount, &m_defferedForRunningGamesCount}) {
        cancelInvoke(pending->timeoutKey);
        pending->promise.reset();
    }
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
    // count requests are answered through CallbackRegisteredCount and CallBackRunningCount.
}

engine::Promise<int32_t> RegisteredGamesController::requestCount(PendingCount& pending)
{
    if (SocketController::socketManager != nullptr) {
        SocketController::socketManager->sendCorePacket("RegisteredGames", engine::Json::object());
    }
    engine::Promise<int32_t> promise;
    pending.promise = promise;
    cancelInvoke(pending.timeoutKey);
    invoke(std::string(pending.timeoutKey), kCountTimeoutSeconds, [this, &pending]() { rejectCount(pending); });
    return promise;
}

void RegisteredGamesController::resolveCount(PendingCount& pending, int32_t count)
{
    if (!pending.promise) {
        return;
    }
    const engine::Promise<int32_t> settled = *pending.promise;
    pending.promise.reset();
    cancelInvoke(pending.timeoutKey);
    settled.resolve(count);
}

void RegisteredGamesController::rejectCount(PendingCount& pending)
{
    if (!pending.promise) {
        return;
    }
    const engine::Promise<int32_t> settled = *pending.promise;
    pending.promise.reset();
    settled.reject(engine::Error::make(""));
}

engine::Promise<int32_t> RegisteredGamesController::GetRegisteredCount()
{
    return requestCount(m_defferedForRegisteredCount);
}

void RegisteredGamesController::CallbackRegisteredCount(int32_t count)
{
    resolveCount(m_defferedForRegisteredCount, count);
}

void RegisteredGamesController::Reject_defferedForRegisteredCount()
{
    rejectCount(m_defferedForRegisteredCount);
}

engine::Promise<int32_t> RegisteredGamesController::GetRunningGamesCount()
{
    return requestCount(m_defferedForRunningGamesCount);
}

void RegisteredGamesController::CallBackRunningCount(int32_t count)
{
    resolveCount(m_defferedForRunningGamesCount, count);
}

void RegisteredGamesController::Reject_defferedForRunningGamesCount()
{
    rejectCount(m_defferedForRunningGamesCount);
}
