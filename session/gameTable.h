// Opening the table scene for a game row of the lobby, and the kind tests on a game's display
// group and buy-in methods.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// A component of the lobby scene. Its tests read only their argument; callers outside the lobby
// use them without an instance.
class gameTable : public engine::Component {
public:
    static gameTable* gtable;

    // An invitation that names no wait of its own waits this many seconds.
    static constexpr int32_t kDefaultInviteWaitSeconds = 10;

    // Writes the entry state of the row's game into the global state and loads "GameScene": a
    // fast-fold satellite (next-phase accounts only; for others nothing happens), a tournament, a
    // cash table or a fast-fold pool. `entryIndexes` (none or an array) names the entries a pool
    // or satellite opens with.
    void gameStart(const engine::Json& row, const engine::Json& entryIndexes, bool isBackPrevousSelectedView);

    // Display-group tests: whether the "displayGroup" array holds the word.
    static bool isPooledInstance(const engine::Json& displayGroup);
    static bool isLotteryInstance(const engine::Json& displayGroup);
    static bool isFleetorInstance(const engine::Json& displayGroup);
    static bool isRushInstance(const engine::Json& displayGroup);
    // "Special" or "LiveEvent".
    static bool isSpecialInstance(const engine::Json& displayGroup);
    // "TimeBased" or "MultiDay".
    static bool isSkipLogo(const engine::Json& displayGroup);

    // Whether the game's buy-in method names hold the method.
    static bool isSupportBuyInMethod(const engine::Json& methods, std::string_view method);
    // True when the game accepts nothing but tickets: exactly "Bounded Ticket" and
    // "Generic Ticket", or exactly those two and "Promotion Ticket".
    static bool isSupportOnlyTicket(const engine::Json& methods);

protected:
    void awake() override;

private:
    void loadTableScene();
};
