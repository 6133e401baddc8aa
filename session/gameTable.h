// Opening tables from the lobby, and the tests of a game's buy-in methods.
#pragma once

#include "platform/json/Json.h"

class gameTable {
public:
    // Writes the entry of the row into the global state and loads the table scene: a cash table
    // (with its table number and invitation), a fast-fold pool (with the entry indexes, when the
    // list is not empty), a tournament, or a fast-fold satellite (next-phase accounts only; for
    // other accounts nothing happens).
    static void gameStart(const engine::Json& row, const engine::Json& entryIndexes, bool isBackPrevousSelectedView);

    // True when the game accepts nothing but tickets: exactly "Bounded Ticket" and
    // "Generic Ticket", or exactly those two and "Promotion Ticket".
    static bool isSupportOnlyTicket(const engine::Json& methods);
};
