// The local game server's tournament registrations: each account's entries in the listed
// tournaments, answered as the player's registered games, joins, unjoins and re-entry states.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace localnet {

class TournamentGames;

// Registrations are kept per account (the login's token) for as long as the server runs, so a
// reconnecting client finds its entries again. Balances are not charged.
class TournamentRegistrations {
public:
    // The scenario's "tournaments" object: "password" (the one password of every protected
    // tournament, "harbour" without one), "bustedOut" (game numbers every account has played and
    // busted out of, so they offer a re-entry) and "maxReEntries" (2147483647, unlimited, without
    // one).
    explicit TournamentRegistrations(const engine::Json& settings);

    // The packets that answer "RegisteredGames", and "TryJoin", "Unjoin" and "ReentranceState" of
    // a listed tournament; none for any other packet.
    std::vector<engine::Json> answer(const engine::Json& packet, const std::string& account, TournamentGames& games,
        int64_t nowMillis);

private:
    struct Entry {
        // The entries the player holds; empty once busted out.
        std::vector<int64_t> entryIndexes;
        int64_t reenteredCount = 0;
    };
    using Entries = std::map<int64_t, Entry>;

    Entries& entriesOf(const std::string& account);
    engine::Json registeredGames(const Entries& entries, TournamentGames& games, int64_t nowMillis) const;
    engine::Json join(const engine::Json& payload, Entries& entries, const engine::Json& element) const;
    engine::Json unjoin(Entries& entries, const engine::Json& element) const;
    engine::Json reentranceState(const Entries& entries, const engine::Json& element) const;
    // A slot-machine spin: the next outcome of the account's cycle, a win registering the player.
    engine::Json spin(const engine::Json& payload, const std::string& account, Entries& entries, const engine::Json& element);

    std::string m_password;
    std::vector<int64_t> m_bustedOut;
    int64_t m_maxReEntries = 2147483647;
    std::map<std::string, Entries> m_byAccount;
    // "win", "loss" or a failure text, used in turn by each account's spins.
    std::vector<std::string> m_spinOutcomes;
    std::map<std::string, std::size_t> m_spinsByAccount;
};

} // namespace localnet
