// The local game server's jackpot sit-and-go lobby: a few jackpot games of both game families
// and special events, served as the sit-and-go data set, with the player's registrations, so
// joins, withdrawals and the registered games answer as a server would.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <map>
#include <vector>

namespace localnet {

// Kept for the whole run of the local network (one player plays the demonstration), not per
// connection, so registrations outlive a reconnection.
class JackpotGames {
public:
    // Jackpot games get game numbers from 6001.
    static constexpr int64_t kFirstJackpot = 6001;
    // The most entries one game takes from the player.
    static constexpr int32_t kMaxEntries = 4;

    // {"games": count, "entries": {game number: count}}: the games, and the player's entries at
    // the start; an absent or empty object serves no jackpot games.
    explicit JackpotGames(const engine::Json& settings);

    bool isEmpty() const { return m_elements.size() == 0; }

    // The packets that answer the client's packet: "DataSet" of the sit-and-go list or of one
    // jackpot game, "TryJoin" and "Unjoin" of a jackpot game, and "RegisteredGames"; none for
    // any other packet.
    std::vector<engine::Json> answer(const engine::Json& packet);

    // The registered-games elements of the player's jackpot entries.
    engine::Json registeredElements() const;

    static engine::Json elements(int count);

private:
    engine::Json joinResult(const engine::Json& payload);
    engine::Json unjoinResult(const engine::Json& payload);

    engine::Json m_elements;
    // The player's entry indexes by game number.
    std::map<int64_t, std::vector<int64_t>> m_entries;
    int64_t m_nextEntry = 0;
};

} // namespace localnet
