// The router of table packets.
#include "session/TablePacketRoutes.h"

#include "core/Format.h"
#include "core/PacketFields.h"
#include "core/SceneNames.h"
#include "packets/GamesApiCo.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiPlayerNote.h"
#include "packets/GamesApiSelection.h"
#include "packets/GamesApiSys.h"
#include "packets/GamesApiTournament.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/RegisteredGamesController.h"
#include "session/TableRoutes.h"
#include "session/TableTurn.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Json;

// The route lists of the handler classes; a type listed twice keeps its first row.
const std::vector<const TableRoutes*>& handlerRoutes()
{
    // The order of the lists matters: where two classes list a type for the same stage, the class
    // named earlier here gets the packet.
    static const std::vector<const TableRoutes*> lists = {&GamesApiCo::routes(), &GamesApiPlay::routes(),
        &GamesApiSelection::routes(), &GamesApiPlayerNote::routes(), &GamesApiSys::routes(),
        &GamesApiTournament::routes(), &GamesApiBuy::routes(), &GamesApiConnect::routes(), &GamesApiDataSet::routes()};
    return lists;
}

void logNoReceiver(std::string_view type)
{
    engine::log::error("dispatch: no handler component in the scene for \"" + std::string(type) + "\"");
}

GameView* tableView(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// ---- The dispatcher's own work on arrival ----

using ArrivalStep = void (*)(int32_t slot, const Json& payload, const Json& packet);

struct ArrivalRoute {
    std::string_view type;
    ArrivalStep step;
};

void showRedirection(int32_t, const Json&, const Json&)
{
    // The server moved the connection: the focused table's box reports it and reloads the scene.
    CommonUiPopup* box = CommonUi::ofFocusedTable<CommonUiPopup>();
    if (box == nullptr) {
        engine::log::warn("dispatch: redirection without a focused table");
        return;
    }
    // The box may be gone by the time the callback runs. The weak reference then yields null and
    // no scene is loaded.
    engine::WeakRef<CommonUiPopup> owner = box->weakRef(box);
    box->onErrorPopupRequest("503", [owner]() {
        if (CommonUiPopup* popup = owner.get()) {
            popup->engine().scenes().loadScene(std::string(SceneNames::kTableScene));
        }
    });
}

void trackRegisteredGames(int32_t, const Json&, const Json& packet)
{
    if (RegisteredGamesController::rgames == nullptr) {
        logNoReceiver("RegisteredGames");
        return;
    }
    // The tracker takes the whole packet, not just its payload, which is why an arrival step is
    // given both.
    RegisteredGamesController::rgames->onSocketMessage(packet);
}

// Run after the type's own row, where it has one.
const std::vector<ArrivalRoute>& arrivalSteps()
{
    static const std::vector<ArrivalRoute> steps = {
        {"RegisteredGames", trackRegisteredGames},
        {"Redirection", showRedirection},
    };
    return steps;
}

const std::vector<std::string_view>& ignoredTypes()
{
    // Being listed here only matters for a type without arrival work, because `arrive` looks for
    // that first. Such a packet is neither handled nor queued.
    static const std::vector<std::string_view> types = {"Chat", "VerifyHumanPlay", "SpinToJoinResult",
        "KickOutDisabled", "BuyMore", "RematchConfirmationResult", "PlayerBuddies", "FinalTable"};
    return types;
}

// ---- The dispatcher's own work around a turn ----

using BeforeStep = void (*)(const TableTurn& turn, const Json& payload);
using AfterStep = void (*)(int32_t slot);

// Both steps belong to a type's in-turn row and do not run without one. `before` runs once the
// required members are known to be present, and `after` only when the row found its receiver. A
// null pointer means there is no step.
struct TurnSteps {
    std::string_view type;
    BeforeStep before;
    AfterStep after;
};

// This is the whole step for "HandStart" and the last part of the one for "TableState", so a
// change here affects both.
void clearHandResultHold(const TableTurn& turn, const Json&)
{
    if (gameModel* model = turn.model()) {
        model->isGetHandResult = false;
        model->bountyPacket = Json();
    }
}

// The flags are set before the row's handler runs, so the handler already sees them.
// `afterTableState` does not clear them again.
void beforeTableState(const TableTurn& turn, const Json& payload)
{
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->isGetStartFirstTableState = true;
    }
    if (gameModel* model = turn.model()) {
        model->isRunningTableState = true;
    }
    clearHandResultHold(turn, payload);
}

void afterTableState(int32_t slot)
{
    // Only the slot is passed to this step, so the view is looked up again once the handler has
    // run. A slot without a view or a spinner is passed over.
    if (GameView* view = tableView(slot)) {
        if (CommonUiLoading* spinner = view->loadingSpinner()) {
            spinner->spinOff();
        }
    }
}

void beforeAnnouncingRandomBounty(const TableTurn& turn, const Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    std::vector<Json> bounties;
    for (const Json& element : payload["randomBountyDistribution"].items()) {
        Json entry = element;
        // The text is added to a copy, and the numeric "bounty" stays beside it because the sort
        // below still reads it.
        entry.set("displayBounty", Format::CentLongFlexFormatWithCent(PacketFields::longOr(element["bounty"], 0), true));
        bounties.push_back(entry);
    }
    // The highest bounty comes first, and a missing one counts as 0. The sort is stable, so equal
    // bounties keep the order of the packet: 500, 900, 500 becomes 900, first 500, second 500.
    std::stable_sort(bounties.begin(), bounties.end(), [](const Json& left, const Json& right) {
        return PacketFields::longOr(left["bounty"], 0) > PacketFields::longOr(right["bounty"], 0);
    });
    Json list = Json::array();
    for (const Json& entry : bounties) {
        list.push(entry);
    }
    // The list is replaced as a whole, so nothing from an earlier announcement remains.
    tournament->randomBountyDistribution = list;
}

// No seat number: what a rank without a usable "seat" reads as.
constexpr int32_t kNoRankedSeat = std::numeric_limits<int32_t>::min();

void beforeRankings(const TableTurn& turn, const Json& payload)
{
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    tournamentModel* tournament = turn.tournament();
    for (const Json& rank : payload["ranks"].items()) {
        // A rank that names no seat ranks nobody, not even a player without a seat (-1).
        if (PacketFields::intOr(rank["seat"], kNoRankedSeat) != model->mySeat) {
            continue;
        }
        if (tournament != nullptr) {
            tournament->isRanked = true;
        }
        // The player is marked as ranked in any case, but statistics are requested only for a
        // player who is not observing, and only when the packet has no "handForHand" member. The
        // presence of that member is what counts, not its value.
        if (!payload.has("handForHand") && !model->isObserved && GamesApiDataSet::gamesApiDataSet != nullptr) {
            GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForGamesForStatistics(turn.slot());
        }
    }
}

const std::vector<TurnSteps>& turnSteps()
{
    static const std::vector<TurnSteps> steps = {
        {"TableState", beforeTableState, afterTableState},
        {"HandStart", clearHandResultHold, nullptr},
        {"AnnouncingRandomBounty", beforeAnnouncingRandomBounty, nullptr},
        {"Rankings", beforeRankings, nullptr},
    };
    return steps;
}

// ---- One look-up for every stage ----

// What a type comes to on arrival and in its turn; a type listed nowhere is queued and passes
// its turn on.
struct TypeRoute {
    // The row pointers lead into the handler classes' own lists, so those rows must stay in place
    // as long as the index is used. A type may have a row for each stage.
    const TableRoute* onArrival = nullptr;
    ArrivalStep arrivalStep = nullptr;
    bool isIgnored = false;
    const TableRoute* inTurn = nullptr;
    BeforeStep before = nullptr;
    AfterStep after = nullptr;
};

// The types are a fixed set of some ninety names that differ in their length or in a few
// characters: hashing those is enough, where hashing every character would cost more than the
// rest of the look-up. The map compares whole names.
struct TypeNameHash {
    std::size_t operator()(std::string_view type) const
    {
        // An empty name has no characters to read, and `length - 1` would wrap around, so it is
        // answered first.
        const std::size_t length = type.size();
        if (length == 0) {
            return 0;
        }
        // The cast to `unsigned char` keeps a byte above 127 from being sign-extended over the
        // other parts of the hash.
        const auto at = [type](std::size_t index) { return static_cast<std::size_t>(static_cast<unsigned char>(type[index])); };
        // Shifts bind tighter than `^`, so each sampled character gets its own byte above the
        // length. "HandStart" has length 9 and samples indexes 0, 8, 4 and 3. The shift by 32
        // needs a 64-bit `size_t`. Names that collide here are still told apart by the map's
        // comparison.
        return length ^ at(0) << 8 ^ at(length - 1) << 16 ^ at(length / 2) << 24 ^ at(length / 3) << 32;
    }
};

using RouteIndex = boost::unordered_flat_map<std::string_view, TypeRoute, TypeNameHash>;

// `index[...]` creates the entry when it is absent, so a type with only a step or only an ignore
// mark gets one too. The keys are views, so the names must outlive the index. A flat map may move
// its entries when it grows, so a reference to an entry is used only until the next insertion.
RouteIndex makeRouteIndex()
{
    RouteIndex index;
    for (const TableRoutes* list : handlerRoutes()) {
        for (const TableRoute& route : list->rows()) {
            TypeRoute& entry = index[route.type];
            // `slot` is a reference to the pointer for the row's stage, so the assignment below
            // writes into the entry itself. The null check is what makes the first row win.
            const TableRoute*& slot = route.stage == TableRoute::Stage::InTurn ? entry.inTurn : entry.onArrival;
            if (slot == nullptr) {
                slot = &route;
            }
        }
    }
    for (const ArrivalRoute& route : arrivalSteps()) {
        index[route.type].arrivalStep = route.step;
    }
    for (std::string_view type : ignoredTypes()) {
        index[type].isIgnored = true;
    }
    for (const TurnSteps& steps : turnSteps()) {
        TypeRoute& entry = index[steps.type];
        entry.before = steps.before;
        entry.after = steps.after;
    }
    return index;
}

const TypeRoute* routeOf(std::string_view type)
{
    // The index is built on the first look-up and not changed afterwards, so the returned pointers
    // stay valid. Null means that the type is listed nowhere.
    static const RouteIndex index = makeRouteIndex();
    const auto found = index.find(type);
    return found != index.end() ? &found->second : nullptr;
}

bool isHandledOnArrival(const TypeRoute& route)
{
    return route.onArrival != nullptr || route.arrivalStep != nullptr;
}

} // namespace

TablePacketRoutes::Arrival TablePacketRoutes::arrive(std::string_view type, int32_t slot, const Json& packet)
{
    const TypeRoute* route = routeOf(type);
    if (route == nullptr) {
        return Arrival::Queued;
    }
    // Arrival work takes precedence over the ignore mark and over the queue. A type that also has
    // an in-turn row is not reported as queued.
    if (isHandledOnArrival(*route)) {
        const Json& payload = packet.member("payload");
        // A missing receiver is only logged: the arrival step still runs and the packet still
        // counts as handled, so it is not queued for a second attempt.
        if (route->onArrival != nullptr && !route->onArrival->arrive(slot, payload)) {
            logNoReceiver(type);
        }
        if (route->arrivalStep != nullptr) {
            route->arrivalStep(slot, payload, packet);
        }
        return Arrival::Handled;
    }
    return route->isIgnored ? Arrival::Ignored : Arrival::Queued;
}

// This uses the same test as `arrive` but runs nothing, so a caller can ask about a type without
// handling a packet.
bool TablePacketRoutes::isOnArrival(std::string_view type)
{
    const TypeRoute* route = routeOf(type);
    return route != nullptr && isHandledOnArrival(*route);
}

// This reports the mark alone. For a type that also had arrival work it would say true, while
// `arrive` would answer `Handled`.
bool TablePacketRoutes::isIgnored(std::string_view type)
{
    const TypeRoute* route = routeOf(type);
    return route != nullptr && route->isIgnored;
}

bool TablePacketRoutes::hasTurnHandler(std::string_view type)
{
    const TypeRoute* route = routeOf(type);
    return route != nullptr && route->inTurn != nullptr;
}

// False means that the type has no in-turn row: no `TableTurn` was made and nothing was run. Once
// the turn object exists the answer is true, even when a member is missing or no receiver is
// found.
bool TablePacketRoutes::takeTurn(
    std::string_view type, GameView& view, int32_t slot, const Json& payload, const Json& header)
{
    const TypeRoute* route = routeOf(type);
    if (route == nullptr || route->inTurn == nullptr) {
        return false;
    }
    const TableRoute& row = *route->inTurn;
    const Json* channel = header.find("channel");
    // A header without a channel gives -1.
    TableTurn turn = TableTurn::ofCurrentPacket(view, slot, row.type, channel != nullptr ? PacketFields::intOr(*channel, -1) : -1);
    // The required members are checked before the `before` step, so an incomplete packet changes
    // none of the models' flags. Only presence is tested: a member with an unusable value still
    // passes.
    for (std::string_view member : row.needs) {
        if (payload.find(member) == nullptr) {
            engine::log::warn("dispatch: \"" + std::string(row.type) + "\" at slot " + std::to_string(slot)
                + " lacks its \"" + std::string(member) + "\"; the turn passes on");
            return true; // the context goes here and hands the turn back
        }
    }
    if (route->before != nullptr) {
        route->before(turn, payload);
    }
    // Without a receiver the `after` step is skipped, but whatever the `before` step set remains.
    if (!row.take(turn, payload)) {
        logNoReceiver(type);
        return true;
    }
    if (route->after != nullptr) {
        route->after(slot);
    }
    return true;
}

std::vector<const TableRoute*> TablePacketRoutes::turnRoutes()
{
    std::vector<const TableRoute*> routes;
    for (const TableRoutes* list : handlerRoutes()) {
        for (const TableRoute& route : list->rows()) {
            // The address comparison drops a row that lost its type to an earlier one, so each
            // type appears once, in list order. The look-up cannot return null here because the
            // index was built from these same rows.
            if (route.stage == TableRoute::Stage::InTurn && routeOf(route.type)->inTurn == &route) {
                routes.push_back(&route);
            }
        }
    }
    return routes;
}
