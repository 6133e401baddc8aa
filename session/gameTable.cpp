// Opening the table scene for a game row of the lobby, and the kind tests of games.
#include "session/gameTable.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <string>

// Turns a lobby row into entry state on the global object and then requests the table scene, in
// that order so that the state is complete before the load. gameStart() tries satellite,
// tournament, cash table and fast-fold pool in turn, and the first match returns. Each branch
// calls initData() before it writes its own fields. The kind tests at the end are word searches in
// a JSON array, and gameStart() uses the "Zone" one to tell pools from tables.
gameTable* gameTable::gtable = nullptr;

namespace {

using engine::Json;

// Anything but an array counts as holding nothing, so a row without a display group fails the
// group tests instead of needing a check at each caller.
bool holds(const Json& list, std::string_view word)
{
    return list.isArray() && Format::indexOf(list, word) >= 0;
}

bool hasEntries(const Json& entryIndexes)
{
    return entryIndexes.isArray() && entryIndexes.size() > 0;
}

} // namespace

void gameTable::awake()
{
    keepInstanceIn(gtable);
}

void gameTable::loadTableScene()
{
    engine().scenes().loadScene(std::string(SceneNames::kTableScene));
}

void gameTable::gameStart(const Json& row, const Json& entryIndexes, bool isBackPrevousSelectedView)
{
    Global* state = Global::global;
    if (state == nullptr) {
        engine::log::error("lobby: a game cannot open without the global state");
        return;
    }
    state->isBackPrevousSelectedView = isBackPrevousSelectedView;
    const Json displayGroup = row["displayGroup"];
    const std::string playType = Format::ToString(row["playType"]);
    const int32_t gameNumber = PacketFields::intOr(row["gameNumber"], -1);

    // Either the row's own flag or a "Zone" group with play type "SitGo" leads here. This must be
    // tested before the tournament branch, which would otherwise take the second kind because it
    // accepts "SitGo" from any group.
    const bool isSatellite
        = PacketFields::boolOr(row["isWendral"], false) || (isFleetorInstance(displayGroup) && playType == "SitGo");
    if (isSatellite) {
        if (!state->isNextPahseAccount()) {
            engine::log::info("lobby: fast-fold satellites open only for next-phase accounts");
            return;
        }
        // Called only after the account test, so a refused account keeps its earlier entry state,
        // apart from isBackPrevousSelectedView written above.
        state->initData();
        state->gameNumber = gameNumber;
        state->isRush = true;
        state->isBSatellite = true;
        state->playType = "Wendral";
        if (hasEntries(entryIndexes)) {
            state->entryIndexes = entryIndexes;
        }
        loadTableScene();
        return;
    }

    if (playType == "SitGo" || playType == "Scheduled") {
        state->initData();
        state->gameNumber = gameNumber;
        state->playType = playType;
        if (row.has("entranceFrom")) {
            state->entranceFrom = PacketFields::intOr(row["entranceFrom"], -1);
        }
        // A single "entryIndex" wins over the list. With only "entryIndexes": [3, 5] the first
        // one, 3, is taken; with neither, the field keeps what initData() left.
        if (row.has("entryIndex")) {
            state->entryIndex = PacketFields::intOr(row["entryIndex"], -1);
        } else if (hasEntries(row["entryIndexes"])) {
            state->entryIndex = PacketFields::intOr(row["entryIndexes"][0], -1);
        }
        if (PacketFields::boolOr(row["isObserved"], false)) {
            state->isObserved = true;
            state->tableNumber = PacketFields::intOr(row["tableNumber"], -1);
        }
        loadTableScene();
        return;
    }

    // Outside a "Zone" group, only a row with play type "Cash" and no "tableNumber" is refused
    // here. {"playType": "Cash", "tableNumber": 4} opens table 4, and a row without "playType"
    // passes too, while {"playType": "Cash"} alone falls through to the pool below.
    const bool isCashTable = !isFleetorInstance(displayGroup)
        && (!row.has("playType") || playType != "Cash" || row.has("tableNumber"));
    if (isCashTable) {
        state->initData();
        state->gameNumber = gameNumber;
        state->entryIndexes = Json();
        state->playType = "Cash";
        if (row.has("tableNumber")) {
            state->tableNumber = PacketFields::intOr(row["tableNumber"], -1);
        }
        state->isInvite = PacketFields::boolOr(row["isInvite"], false);
        if (state->isInvite) {
            state->inviteWaitTimeout = row.has("timeout") ? PacketFields::intOr(row["timeout"], kDefaultInviteWaitSeconds)
                                                          : kDefaultInviteWaitSeconds;
        }
        loadTableScene();
        return;
    }

    // A fast-fold pool: a "Zone" game, or a cash game without a table number.
    state->initData();
    state->gameNumber = gameNumber;
    state->isRush = true;
    state->playType = "Cash";
    if (hasEntries(entryIndexes)) {
        state->entryIndexes = entryIndexes;
    }
    loadTableScene();
}

bool gameTable::isPooledInstance(const Json& displayGroup)
{
    return holds(displayGroup, "Pooled");
}

bool gameTable::isLotteryInstance(const Json& displayGroup)
{
    return holds(displayGroup, "Lottery");
}

bool gameTable::isFleetorInstance(const Json& displayGroup)
{
    return holds(displayGroup, "Zone");
}

bool gameTable::isRushInstance(const Json& displayGroup)
{
    return isFleetorInstance(displayGroup);
}

bool gameTable::isSpecialInstance(const Json& displayGroup)
{
    return holds(displayGroup, "Special") || holds(displayGroup, "LiveEvent");
}

bool gameTable::isSkipLogo(const Json& displayGroup)
{
    return holds(displayGroup, "TimeBased") || holds(displayGroup, "MultiDay");
}

bool gameTable::isSupportBuyInMethod(const Json& methods, std::string_view method)
{
    return holds(methods, method);
}

bool gameTable::isSupportOnlyTicket(const Json& methods)
{
    // Comparing the size as well as the names makes the match exact: "Bounded Ticket", "Generic
    // Ticket" and some third method other than "Promotion Ticket" give false.
    const bool bothTickets = holds(methods, "Bounded Ticket") && holds(methods, "Generic Ticket");
    if (methods.size() == 2) {
        return bothTickets;
    }
    return methods.size() == 3 && bothTickets && holds(methods, "Promotion Ticket");
}
