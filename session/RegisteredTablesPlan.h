// Which of the player's registered games a table scene opens next, from a "RegisteredGames" answer.
#pragma once

#include "platform/json/Json.h"
#include "table/scene/ChannelRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

class RegisteredTablesPlan {
public:
    // The table the scene is opening and who is asking.
    struct Opening {
        int32_t gameNumber = -1;
        int32_t tableNumber = -1;
        // The entry of a fast-fold pool being opened; -1 when none.
        int32_t entryIndex = -1;
        bool isNextPhaseAccount = false;
    };

    // Appends to `pending` one entry per game of the answer's elements that the scene should
    // open, in order: other seated cash tables, running jackpot games, the entries of fast-fold
    // pools (satellite pools only for next-phase accounts) and running tournaments. An entry
    // already pending, or the one being opened, is not added again.
    static void collect(
        const engine::Json& elements, const Opening& opening, std::vector<PendingRegisteredGame>& pending);
};
