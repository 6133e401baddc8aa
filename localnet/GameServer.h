// The local network's game server logic: what to send back to one client for each frame it
// sends, following the scenario. Knows nothing of sockets, so it is tested on its own.
#pragma once

#include "localnet/CashGameTables.h"
#include "localnet/JackpotGames.h"
#include "localnet/Scenario.h"
#include "localnet/dealer/ClientLink.h"
#include "localnet/dealer/Dealer.h"
#include "localnet/TournamentGames.h"
#include "localnet/TournamentRegistrations.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    // The client's connection, for the dealer's packets that come later than an answer.
    std::shared_ptr<dealer::ClientLink> link;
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
    // The server's clock in seconds; without one the time stands at 0.
    using Clock = std::function<double()>;

    explicit GameServer(const Scenario& scenario, Clock clock = {});

    // The steps for one text frame from the client, delays counted from now.
    std::vector<GameStep> onText(GameClientState& client, std::string_view text);
    // A binary frame is a protocol error.
    std::vector<GameStep> onBinary(GameClientState& client);

    // The welcome frame with the server time (milliseconds since the epoch) and the offset.
    std::string welcomeFrame(int64_t nowMillis) const;

    static std::string packetText(std::string_view type, const engine::Json& payload);

    // The tables the scenario's dealer runs; the owner runs its due steps on the same clock.
    dealer::Dealer& dealer() { return m_dealer; }

    // The wall clock (milliseconds since 1970) the tournament lobby counts its times from; the
    // system clock until one is set.
    void setWallClock(std::function<int64_t()> clock) { m_wallClock = std::move(clock); }

private:
    std::vector<GameStep> onLogin(GameClientState& client, const engine::Json& payload);
    // Every member of `wanted` is in the payload with an equal value.
    static bool payloadMatches(const engine::Json& wanted, const engine::Json& payload);
    // Some member of `unwanted` is in the payload with an equal value.
    static bool holdsAny(const engine::Json& unwanted, const engine::Json& payload);
    // Sets the answer's payload members named in `paths` from the triggering payload.
    static void copyFromPayload(const engine::Json& paths, const engine::Json& payload, engine::Json& answer);
    void appendRules(GameClientState& client, std::string_view event, const engine::Json& packet, double baseDelay,
        std::vector<GameStep>& steps);
    static GameStep closeStep(uint16_t code, std::string reason);

    double now() const { return m_clock ? m_clock() : 0.0; }
    dealer::DealerClient dealerClient(GameClientState& client) const;

    const Scenario& m_scenario;
    Clock m_clock;
    dealer::Dealer m_dealer;
    CashGameTables m_cashGames;
    TournamentGames m_tournaments;
    TournamentRegistrations m_registrations;
    JackpotGames m_jackpots;
    std::function<int64_t()> m_wallClock;
};

} // namespace localnet
