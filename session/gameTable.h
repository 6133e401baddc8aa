// Opening the table scene for a game row of the lobby, and the tests of a game's buy-in methods.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// A component of the lobby scene. FIXME: only cash tables open yet; fast-fold pools, fast-fold
// satellites and tournaments are refused and logged, and the display-group tests are not built.
class gameTable : public engine::Component {
public:
    static gameTable* gtable;

    // Writes the entry of the row's table into the global state and loads "GameScene".
    void gameStart(const engine::Json& row, const engine::Json& entryIndexes, bool isBackPrevousSelectedView);

    // True when the game accepts nothing but tickets: exactly "Bounded Ticket" and
    // "Generic Ticket", or exactly those two and "Promotion Ticket".
    static bool isSupportOnlyTicket(const engine::Json& methods);

protected:
    void awake() override;
    void onDestroy() override;
};
