// The local network's game server logic: what to send back to one client for each frame it
// sends, following the scenario. Knows nothing of sockets, so it is tested on its own.
#pragma once

#include "localnet/CashGameTables.h"
#include "localnet/Scenario.h"
#include "localnet/TournamentGames.h"
#include "localnet/TournamentRegistrations.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace localnet {

struct GameClientState {
    bool loggedIn = false;
    std::string token;
    std::string environment;
    std::string platform;
    std::string clientKind;
    // How often each rule has fired for this client.
    std::vector<int> fired;
    // The server channel the next table this client enters is given.
    int64_t nextTableChannel = 0;
};

// One thing to do for a client; Welcome is a packet whose server time is read when it is sent.
struct GameStep {
    enum class Kind { Send, Welcome, Close, Drop };

    Kind kind = Kind::Send;
    std::string text;
    bool binary = false;
    uint16_t closeCode = 1000;
    std::string closeReason;
    double delaySeconds = 0;
};

class GameServer {
public:
    explicit GameServer(const Scenario& scenario);

    // The steps for one text frame from the client, delays counted from now.
    std::vector<GameStep> onText(GameClientState& client, std::string_view text);
    // A binary frame is a protocol error.
    std::vector<GameStep> onBinary(GameClientState& client);

    // The welcome frame with the server time (milliseconds since the epoch) and the offset.
    std::string welcomeFrame(int64_t nowMillis) const;

    static std::string packetText(std::string_view type, const engine::Json& payload);

    // The wall clock (milliseconds since 1970) the tournament lobby counts its times from; the
    // system clock until one is set.
    void setClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }

private:
    std::vector<GameStep> onLogin(GameClientState& client, const engine::Json& payload);
    // Every member of `wanted` is in the payload with an equal value.
    static bool payloadMatches(const engine::Json& wanted, const engine::Json& payload);
    void appendRules(GameClientState& client, std::string_view event, const engine::Json& packet, double baseDelay,
        std::vector<GameStep>& steps);
    static GameStep closeStep(uint16_t code, std::string reason);

    const Scenario& m_scenario;
    CashGameTables m_cashGames;
    TournamentGames m_tournaments;
    TournamentRegistrations m_registrations;
    std::function<int64_t()> m_clock;
};

} // namespace localnet
