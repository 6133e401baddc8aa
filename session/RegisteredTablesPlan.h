// Which of the player's registered games a table scene opens next, from a "RegisteredGames" answer.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// Pending entries are {"gameNumber", "tableNumber", "entranceFrom", "entryIndex",
// "specificPlayType"}; a number that does not apply is the empty text.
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

    static engine::Json pendingEntry(int32_t gameNumber, const engine::Json& tableNumber,
        const engine::Json& entranceFrom, const engine::Json& entryIndex, const std::string& specificPlayType);

    // Appends to `pending` one entry per game of the answer's elements that the scene should
    // open, in order: other seated cash tables, running jackpot games, the entries of fast-fold
    // pools (satellite pools only for next-phase accounts) and running tournaments. An entry
    // already pending, or the one being opened, is not added again.
    static void collect(const engine::Json& elements, const Opening& opening, std::vector<engine::Json>& pending);
};
