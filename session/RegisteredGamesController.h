// The registered-games tracker: the player's games sorted into lists, the counts the joins are
// checked against, the hand-off to the lobby screens, the lobby's poll and the log-out withdrawal.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "server/PendingRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// One per scene that talks to the game server. In the lobby it hands its lists to the lobby
// screens, keeps a poll alive and warns about the table limit once after login; in the table
// scene it only keeps the lists and answers the counts.
class RegisteredGamesController : public engine::Component {
public:
    using GameList = std::vector<engine::Json>;

    static RegisteredGamesController* rgames;

    // How long a count or fetch request waits for its answer.
    static constexpr double kCountTimeoutSeconds = PendingRequest<int32_t>::kTimeOutSeconds;
    // The lobby asks again this long after each answer.
    static constexpr double kPollSeconds = 10.0;
    // The most games a player may hold; a join or an invitation beyond it is refused.
    static constexpr int32_t kTableLimit = 4;
    // A scheduled registration starting within this many milliseconds is about to start.
    static constexpr int64_t kStartingSoonMillis = 3'600'000;

    // The views whose controllers receive the lists; set when the lobby scene is built.
    engine::Node* cashGameView = nullptr;
    engine::Node* tournamentView = nullptr;
    engine::Node* jackpotsView = nullptr;
    engine::Node* bigTournamentLobbyView = nullptr;
    engine::Node* myTournamentsView = nullptr;
    engine::Node* headerView = nullptr;

    // The counts of the latest answer; the cash list reads the first as the games held.
    int32_t totalRegisteredAndRunningCnt = 0;
    int32_t totalRunningCnt = 0;
    // While set, answers are not processed.
    bool isFullSet = false;
    // Set once the first answer after login was examined for the table limit.
    bool isGetFirstItems = false;

    // The "elements" of the latest answer.
    engine::Json registeredGames;
    // Announced sit-and-go registrations that may still be withdrawn.
    GameList registeredSngGames;
    // Scheduled registrations starting within the hour, and all scheduled ones not yet running.
    GameList registeredScheduledGames;
    GameList registeredScheduledGamesWithoutTimeLimit;
    GameList registeredSngRunningGames;
    GameList registeredScheduledRunningGames;
    // Running fast-fold satellites ("Zone" sit-and-go games).
    GameList registeredFleetorSatelliteGames;
    // Running games in which the player has no entry left.
    GameList rankedSngGames;
    GameList rankedScheduledGames;
    // Announced and running jackpot games.
    GameList registeredPooledGames;
    GameList registeredPooledRunningGames;
    // Fast-fold pools joined, cash tables seated, cash waiting lists.
    GameList registeredFleetorGames;
    GameList registeredCashGames;
    GameList registeredWaitCashGames;
    // The game numbers and play types of the latest answer's tournament and jackpot entries.
    std::vector<std::string> registeredGameNumbers;
    engine::Json registeredGamePlayType = engine::Json::object();
    // Game numbers of jackpot sit-and-go invitations.
    std::vector<int32_t> invitedGames;

    // Bookkeeping the tournament screens share; the log-out resets it.
    engine::Json sngDataList = engine::Json::object();
    engine::Json scheduledDataList = engine::Json::object();
    engine::Json requestedDataSetGames = engine::Json::object();
    int32_t invitedCnt = 0;
    bool isRegisteredSngGamesAll = true;
    bool isRegisteredScheduledGamesAll = false;
    std::optional<std::string> requestType;
    // Tournament unregistrations sent by the last forced unregistration, and their answers.
    int32_t unJoinRequestedCnt = 0;
    int32_t unJoinResponseCnt = 0;
    int32_t unJoinFailure = 0;

    // The pending count and fetch requests.
    PendingRequest<int32_t> defferedForRegisteredCount{*this, "Reject_defferedForRegisteredCount"};
    PendingRequest<bool> defferedForFetchRegisteredGames{*this, "Reject_defferedForFetchRegisteredGames"};
    PendingRequest<int32_t> defferedForRunningGamesCount{*this, "Reject_defferedForRunningGamesCount"};
    // The poll waiting to ask again.
    engine::RoutineHandle pollingObj;

    // Every lobby packet, and in the table scene every "RegisteredGames" packet.
    virtual void onSocketMessage(const engine::Json& packet);

    // Each asks the game server for the player's games. The registered and running counts
    // resolve with the next processed answer's count; the fetch resolves with true once an answer
    // was handed to the lobby screens. Each rejects with an empty message after the time-out; a
    // new request of a kind replaces (and rejects) a pending one.
    engine::Promise<int32_t> GetRegisteredCount();
    // More registered or running entries than this refuse a new one ("-10101").
    static constexpr int32_t kMostEntriesBeforeJoin = 3;
    engine::Promise<int32_t> GetRunningGamesCount();
    engine::Promise<bool> fetchRegisteredGamesPromise();
    void CallbackRegisteredCount(int32_t count);
    void CallBackRunningCount(int32_t count);
    void CallbackFetchRegisteredGames(bool result);
    void Reject_defferedForRegisteredCount();
    void Reject_defferedForRunningGamesCount();
    void Reject_defferedForFetchRegisteredGames();

    // The counts over the current lists.
    int32_t GetRegisteredEntryIndexsCount() const;
    int32_t GetRunningEntryIndexsCount() const;
    // The sum of the entries' positive "entryIndexes" sizes.
    static int32_t GetRegisteredEntryIndexsCountWithList(const GameList& list);

    // (Re)starts the lobby's poll: while connected in the lobby, one "RegisteredGames" request
    // after the poll delay.
    void callPollingDataSet();
    void OnSngJackpotInvite(const engine::Json& payload);
    // The log-out reset.
    void OnInitRegisteredTournamentData();
    // The log-out withdrawal: the tournament and jackpot registrations, then the cash waiting
    // lists. `isExit` is not used.
    void unRegegisterAllForced(bool isExit);

protected:
    void awake() override;
    void onDisable() override;

private:
    void processRegisteredGames(const engine::Json& elements);
    void handToLobbyScreens();
    void warnAboutTableLimit();
    engine::Routine poll();
    bool isInLobby() const;
    void askRegisteredGames();
};
