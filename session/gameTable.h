// Opening the table scene for a game row of the lobby.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// A component of the lobby scene. FIXME: only cash tables open yet; fast-fold pools, fast-fold
// satellites and tournaments are refused and logged, and the display-group and buy-in tests are
// not built.
class gameTable : public engine::Component {
public:
    static gameTable* gtable;

    // Writes the entry of the row's table into the global state and loads "GameScene".
    void gameStart(const engine::Json& row, const engine::Json& entryIndexes, bool isBackPrevousSelectedView);

protected:
    void awake() override;
    void onDestroy() override;
};
