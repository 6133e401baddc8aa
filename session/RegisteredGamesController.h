// The registered-games tracker: the player's games and the counts the joins are checked against.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string_view>

class RegisteredGamesController : public engine::Component {
public:
    static RegisteredGamesController* rgames;

    // How long a count request waits for its answer.
    static constexpr double kCountTimeoutSeconds = 10.0;

    // The registered and running entries of the latest answer.
    int32_t totalRegisteredAndRunningCnt = 0;

    // Every lobby packet, and in the table scene every "RegisteredGames" packet.
    virtual void onSocketMessage(const engine::Json& packet);
    // Asks the game server for the player's games; resolves with the registered count of the
    // answer, rejects with an empty message after the time-out. A new request replaces a pending
    // one.
    engine::Promise<int32_t> GetRegisteredCount();
    // Resolves the pending registered-count request, if any.
    void CallbackRegisteredCount(int32_t count);
    // The time-out of the registered-count request.
    void Reject_defferedForRegisteredCount();
    // Asks the game server for the player's games; resolves with the running count of the answer,
    // rejects with an empty message after the time-out. A new request replaces a pending one.
    engine::Promise<int32_t> GetRunningGamesCount();
    // Resolves the pending running-count request, if any.
    void CallBackRunningCount(int32_t count);
    // The time-out of the running-count request.
    void Reject_defferedForRunningGamesCount();

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // One pending count request of a kind, with the key of its time-out.
    struct PendingCount {
        std::optional<engine::Promise<int32_t>> promise;
        std::string_view timeoutKey;
    };
    engine::Promise<int32_t> requestCount(PendingCount& pending);
    void resolveCount(PendingCount& pending, int32_t count);
    void rejectCount(PendingCount& pending);

    PendingCount m_defferedForRegisteredCount{std::nullopt, "Reject_defferedForRegisteredCount"};
    PendingCount m_defferedForRunningGamesCount{std::nullopt, "Reject_defferedForRunningGamesCount"};
};
