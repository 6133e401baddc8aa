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

// An invitation without its own wait gives the player this many seconds.
constexpr int32_t kDefaultInviteSeconds = 10;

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

void gameTable::gameStart(const engine::Json& row, const engine::Json& /*entryIndexes*/, bool isBackPrevousSelectedView)
{
    Global* state = Global::global;
    if (state == nullptr) {
        engine::log::error("lobby: a table cannot open without the global state");
        return;
    }
    state->isBackPrevousSelectedView = isBackPrevousSelectedView;
    const std::string playType = row["playType"].asString();
    const bool isZone = Format::indexOf(row["displayGroup"], "Zone") >= 0;
    const bool isCashTable = !isZone && (playType.empty() || playType != "Cash" || row.has("tableNumber"));
    if (!isCashTable || playType == "SitGo" || playType == "Scheduled" || row["isWendral"].asBool()) {
        engine::log::warn("lobby: opening a " + (playType.empty() ? std::string("pooled") : playType)
            + " game is not built yet");
        return;
    }
    state->initData();
    state->gameNumber = PacketFields::intOr(row["gameNumber"], -1);
    state->entryIndexes = engine::Json();
    state->playType = "Cash";
    if (row.has("tableNumber")) {
        state->tableNumber = PacketFields::intOr(row["tableNumber"], -1);
    }
    state->isInvite = row["isInvite"].asBool();
    if (state->isInvite) {
        state->inviteWaitTimeout = PacketFields::intOr(row["timeout"], kDefaultInviteSeconds);
    }
    engine().scenes().loadScene(std::string(SceneNames::kTableScene));
}

bool gameTable::isSupportOnlyTicket(const engine::Json& methods)
{
    const auto holds = [&methods](std::string_view method) { return Format::indexOf(methods, method) >= 0; };
    const bool bothTickets = holds("Bounded Ticket") && holds("Generic Ticket");
    if (methods.size() == 2) {
        return bothTickets;
    }
    return methods.size() == 3 && bothTickets && holds("Promotion Ticket");
}
