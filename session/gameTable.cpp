// Opening the table scene for a game row of the lobby, and the tests of a game's buy-in methods.
#include "session/gameTable.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <string>

gameTable* gameTable::gtable = nullptr;

namespace {

using engine::Json;

// An invitation without its own wait gives the player this many seconds.
constexpr int32_t kDefaultInviteSeconds = 10;

bool holds(const Json& displayGroup, std::string_view word)
{
    return Format::indexOf(displayGroup, word) >= 0;
}

bool hasEntries(const Json& entryIndexes)
{
    return entryIndexes.isArray() && entryIndexes.size() > 0;
}

} // namespace

void gameTable::awake()
{
    gtable = this;
}

void gameTable::onDestroy()
{
    if (gtable == this) {
        gtable = nullptr;
    }
}

void gameTable::gameStart(const Json& row, const Json& entryIndexes, bool isBackPrevousSelectedView)
{
    Global* state = Global::global;
    if (state == nullptr) {
        engine::log::error("lobby: a table cannot open without the global state");
        return;
    }
    state->isBackPrevousSelectedView = isBackPrevousSelectedView;
    const Json displayGroup = row["displayGroup"];
    const std::string playType = PacketFields::textOf(row["playType"]);
    const int32_t gameNumber = PacketFields::intOr(row["gameNumber"], -1);

    if (PacketFields::boolOr(row["isWendral"], false) || (holds(displayGroup, "Zone") && playType == "SitGo")) {
        // A fast-fold satellite.
        if (!state->isNextPahseAccount()) {
            return;
        }
        state->initData();
        state->gameNumber = gameNumber;
        state->isRush = true;
        state->isBSatellite = true;
        state->playType = "Wendral";
        if (hasEntries(entryIndexes)) {
            state->entryIndexes = entryIndexes;
        }
    } else if (playType == "SitGo" || playType == "Scheduled") {
        state->initData();
        state->gameNumber = gameNumber;
        state->playType = playType;
        if (row.has("entranceFrom")) {
            state->entranceFrom = PacketFields::intOr(row["entranceFrom"], -1);
        }
        if (row.has("entryIndex")) {
            state->entryIndex = PacketFields::intOr(row["entryIndex"], -1);
        } else if (hasEntries(row["entryIndexes"])) {
            state->entryIndex = PacketFields::intOr(row["entryIndexes"][0], -1);
        }
        if (PacketFields::boolOr(row["isObserved"], false)) {
            state->isObserved = true;
            state->tableNumber = PacketFields::intOr(row["tableNumber"], -1);
        }
    } else if (!holds(displayGroup, "Zone") && (playType != "Cash" || row.has("tableNumber"))) {
        // A cash table.
        state->initData();
        state->gameNumber = gameNumber;
        state->entryIndexes = Json();
        state->playType = "Cash";
        if (row.has("tableNumber")) {
            state->tableNumber = PacketFields::intOr(row["tableNumber"], -1);
        }
        state->isInvite = PacketFields::boolOr(row["isInvite"], false);
        if (state->isInvite) {
            state->inviteWaitTimeout = PacketFields::intOr(row["timeout"], kDefaultInviteSeconds);
        }
    } else {
        // A fast-fold pool.
        state->initData();
        state->gameNumber = gameNumber;
        state->isRush = true;
        state->playType = "Cash";
        if (hasEntries(entryIndexes)) {
            state->entryIndexes = entryIndexes;
        }
    }
    engine().scenes().loadScene(std::string(SceneNames::kTableScene));
}

bool gameTable::isSupportOnlyTicket(const Json& methods)
{
    const auto holds = [&methods](std::string_view method) { return Format::indexOf(methods, method) >= 0; };
    const bool bothTickets = holds("Bounded Ticket") && holds("Generic Ticket");
    if (methods.size() == 2) {
        return bothTickets;
    }
    return methods.size() == 3 && bothTickets && holds("Promotion Ticket");
}
