// A scenario of the local network: the accounts it knows, what its web back-end answers to
// which request, and what its game server sends after which event. Read from JSON.
#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace localnet {

struct Account {
    std::string id;
    std::string password;
    std::string sessionToken;
    std::string internalToken;
    std::string newDeviceId;
    // When set, a login from a device other than `newDeviceId` asks for this one-time password.
    std::string otp;
    engine::Json profile;
    engine::Json preference;
    engine::Json balance;
    // The play-restriction document the back-end starts with: "games", "debits", "stakes".
    engine::Json playRestriction;
};

// One answer of a route. Delays are seconds on the server's clock (engine time when the network
// is attached to an engine); a negative delay means the answer never comes.
struct RouteAnswer {
    int status = 200;
    std::string body;
    engine::HttpHeaders headers;
    double delaySeconds = 0;
    // A generated body of this many bytes (a fixed pattern), for downloads.
    int64_t generatedBytes = 0;
    // Sends the body in parts of this size, `chunkDelaySeconds` apart; 0: all at once.
    int64_t chunkBytes = 0;
    double chunkDelaySeconds = 0;
    // Closes the connection after this many body bytes, short of the announced size; -1: never.
    int64_t truncateAfterBytes = -1;

    bool isSilent() const { return delaySeconds < 0; }
};

struct Route {
    std::string method;
    // Exact path; a "*" segment matches any one segment ("/agent/*/account/login").
    std::string path;
    // A built-in answer: "accountLogin", "verifyOtp", "authorize", "frontendLogin", "profile",
    // "preference", "balance", "clientReport", "clientMessages", "playRestriction",
    // "closeAccount".
    std::string handler;
    // "internal" or "session": the request needs "Authorization: Bearer" with a known token.
    std::string auth;
    // Used in order; the last one repeats.
    std::vector<RouteAnswer> answers;
};

// What the game server does: send a packet (optionally with the triggering packet's channel),
// send a raw text or binary frame, close with a code, or drop the connection without a close.
struct GameAction {
    enum class Kind { Packet, RawText, Binary, Close, Drop };

    Kind kind = Kind::Packet;
    engine::Json packet;
    std::string text;
    bool echoChannel = false;
    // For "packet": members of the answer's payload copied from the triggering packet's payload,
    // each named by its path there ({"amount": ["currency", "value"]}); a missing one is left out.
    engine::Json fromPayload;
    uint16_t closeCode = 1000;
    std::string closeReason;
    double delaySeconds = 0;
};

struct GameRule {
    // "login" (after the welcome) or "packet".
    std::string event;
    // For "packet": the packet type to react to, and optionally its channel.
    std::string type;
    std::optional<int64_t> channel;
    // For "packet": members the packet's payload must hold with these values; empty: any payload.
    engine::Json payload;
    // For "packet": members the payload must not hold with these values ({"currency": null}
    // passes a payload whose currency is anything but null); empty: none.
    engine::Json payloadNot;
    // How often the rule may fire; -1: always.
    int times = -1;
    std::vector<GameAction> actions;
};

struct GameServerScenario {
    std::string path = "/gs";
    // Accept any non-empty token instead of the accounts' internal tokens.
    bool acceptAnyToken = false;
    bool answerLogin = true;
    double loginDelaySeconds = 0;
    int64_t serverTimeOffsetMillis = 0;
    // The "Joined" payload sent after the welcome; empty: none.
    engine::Json joined;
    bool answerHeartbeat = true;
    std::vector<GameRule> rules;
    // The cash lobby served before the rules: {"tables": [rows], "pools": [rows]}.
    engine::Json cashGames;
    // The tables the dealer plays real hands at (localnet/dealer/DealerRules.h); empty: none.
    engine::Json dealer;
    // The tournament lobby made and served before the rules: {"scheduled", "sitAndGo", "zone"}
    // counts (TournamentGames).
    engine::Json tournaments;
    // The jackpot lobby made and served before the rules: {"games": count} (JackpotGames).
    engine::Json jackpots;
};

class Scenario {
public:
    std::vector<Account> accounts;
    std::vector<Route> routes;
    GameServerScenario gameServer;
    // Folder of the scenario file; bodies read with "bodyFile" are looked up below it.
    std::filesystem::path folder;
    // What the run command does in the client with this scenario ("demo" of the document), for
    // the parts of the client that cannot do it themselves yet.
    engine::Json demo;

    // Nullopt, with the reason, when the document is not a scenario.
    static std::optional<Scenario> fromJson(const engine::Json& document, std::string* error = nullptr,
        const std::filesystem::path& folder = {});
    static std::optional<Scenario> fromFile(const std::filesystem::path& file, std::string* error = nullptr);

    const Account* findAccount(std::string_view id) const;
    const Account* findBySessionToken(std::string_view token) const;
    const Account* findByInternalToken(std::string_view token) const;
};

} // namespace localnet
