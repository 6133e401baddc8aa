// Opening tables from the lobby, and the tests of a game's buy-in methods.
#pragma once

#include "platform/json/Json.h"

// FIXME: only the buy-in method test is built yet; opening a table from a lobby row is not.
class gameTable {
public:
    // Opens the table scene for a lobby row (a cash table, a fast-fold pool or a running game)
    // with the entry indexes of a fast-fold registration (empty for none).
    static void gameStart(const engine::Json& row, const engine::Json& entryIndexes, bool isBackPrevousSelectedView);

    // True when the game accepts nothing but tickets: exactly "Bounded Ticket" and
    // "Generic Ticket", or exactly those two and "Promotion Ticket".
    static bool isSupportOnlyTicket(const engine::Json& methods);
};
