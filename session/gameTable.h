// Opening the table scene for a game row of the lobby, and the tests of a game's buy-in methods.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// A component of the lobby scene. FIXME: the display-group tests are not built yet.
class gameTable : public engine::Component {
public:
    static gameTable* gtable;

    // Writes the entry of the row into the global state and loads "GameScene": a cash table (with
    // its table number and invitation), a fast-fold pool (with the entry indexes, when the list
    // is not empty), a tournament, or a fast-fold satellite (next-phase accounts only; for other
    // accounts nothing happens).
    void gameStart(const engine::Json& row, const engine::Json& entryIndexes, bool isBackPrevousSelectedView);

    // True when the game accepts nothing but tickets: exactly "Bounded Ticket" and
    // "Generic Ticket", or exactly those two and "Promotion Ticket".
    static bool isSupportOnlyTicket(const engine::Json& methods);

protected:
    void awake() override;
    void onDestroy() override;
};
