// The registered-games tracker: the player's games and the counts the joins are checked against.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>

class RegisteredGamesController : public engine::Component {
public:
    static RegisteredGamesController* rgames;

    // How long a count request waits for its answer.
    static constexpr double kCountTimeoutSeconds = 10.0;

    // Every lobby packet, and in the table scene every "RegisteredGames" packet.
    virtual void onSocketMessage(const engine::Json& packet);
    // Asks the game server for the player's games; resolves with the running count of the answer,
    // rejects with an empty message after the time-out. A new request replaces a pending one.
    engine::Promise<int32_t> GetRunningGamesCount();
    // Resolves the pending running-count request, if any.
    void CallBackRunningCount(int32_t count);
    // The time-out of the running-count request.
    void Reject_defferedForRunningGamesCount();
    // Withdraws every registration of the player and leaves every cash waiting list.
    virtual void unRegegisterAllForced(bool isExit);
    // Forgets the registered-game lists and counts of the player who logged out.
    virtual void OnInitRegisteredTournamentData();

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    std::optional<engine::Promise<int32_t>> m_defferedForRunningGamesCount;
};
