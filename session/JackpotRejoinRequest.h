// The "TryJoin" payload that joins another game of a jackpot lobby.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>

class JackpotRejoinRequest {
public:
    // The payload for the lobby game with the entry's currency ({"type", "value"} in cents).
    // A cash price is shared with the player's tournament dollars: they pay what they can, at
    // most the price, and cash pays the rest. None for a currency without a type or with a
    // negative price, which never goes to the server.
    static std::optional<engine::Json> build(
        int32_t lobbyGameNumber, const engine::Json& currency, int64_t tournamentDollars);
};
