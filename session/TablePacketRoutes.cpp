// The routing tables of table packets.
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
#include "session/MessageController.h"
#include "session/RegisteredGamesController.h"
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

// A receiver component that is missing from the scene is reported by the packet type it lost.
template <class T> T* receiver(T* instance, std::string_view type)
{
    if (instance == nullptr) {
        engine::log::error("dispatch: no handler component in the scene for \"" + std::string(type) + "\"");
    }
    return instance;
}

// Calls the receiver when the scene has it.
template <class T, class Call> void callOn(T* instance, std::string_view type, Call&& call)
{
    if (T* handler = receiver(instance, type)) {
        call(*handler);
    }
}

// ---- Packets handled on arrival ----

using Immediate = void (*)(int32_t slot, const Json& payload, const Json& packet);

struct ImmediateRoute {
    std::string_view type;
    Immediate receiver;
};

void showRedirection()
{
    // The server moved the connection: the focused table's box reports it and reloads the scene.
    CommonUiPopup* box = CommonUi::ofFocusedTable<CommonUiPopup>();
    if (box == nullptr) {
        engine::log::warn("dispatch: redirection without a focused table");
        return;
    }
    engine::WeakRef<CommonUiPopup> owner = box->weakRef(box);
    box->onErrorPopupRequest("503", [owner]() {
        if (CommonUiPopup* popup = owner.get()) {
            popup->engine().scenes().loadScene(std::string(SceneNames::kTableScene));
        }
    });
}

const std::vector<ImmediateRoute>& immediateRoutes()
{
    static const std::vector<ImmediateRoute> table = {
        {"GameCancellation",
            [](int32_t slot, const Json&, const Json&) {
                callOn(GamesApiSys::gamesApiSys, "GameCancellation",
                    [&](GamesApiSys& handler) { handler.receiveMessage_GameCancellation(slot); });
            }},
        {"GameCompletion",
            [](int32_t slot, const Json&, const Json&) {
                callOn(GamesApiSys::gamesApiSys, "GameCompletion",
                    [&](GamesApiSys& handler) { handler.receiveMessage_GameCompletion(slot); });
            }},
        {"KickOut",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiSys::gamesApiSys, "KickOut",
                    [&](GamesApiSys& handler) { handler.receiveMessage_KickOut(slot, payload); });
            }},
        {"Notification",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiSys::gamesApiSys, "Notification",
                    [&](GamesApiSys& handler) { handler.ReceiveMessage_SystemWideMessage(slot, payload); });
            }},
        {"Error",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiSys::gamesApiSys, "Error",
                    [&](GamesApiSys& handler) { handler.ReceiveMessage_Error(slot, payload); });
            }},
        {"TableRecovering",
            [](int32_t slot, const Json&, const Json&) {
                callOn(GamesApiCo::gamesApiCo, "TableRecovering",
                    [&](GamesApiCo& handler) { handler.receiveMessage_TableRecovering(slot); });
            }},
        {"HandEquities",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiPlay::gamesApiPlay, "HandEquities",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_HandEquities(slot, payload, false); });
            }},
        {"CashStatistic",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiPlay::gamesApiPlay, "CashStatistic",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_CashStatistic(slot, payload); });
            }},
        {"BombPotPromotionStart",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiPlay::gamesApiPlay, "BombPotPromotionStart",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_BombPotPromotionStart(slot, payload); });
            }},
        {"ChangedAvatar",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiPlay::gamesApiPlay, "ChangedAvatar",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_ChangedAvatar(slot, payload); });
            }},
        {"RequestDealMakingConfirmation",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiTournament::gamesApiTournament, "RequestDealMakingConfirmation",
                    [&](GamesApiTournament& handler) {
                        handler.receiveMessage_RequestDealMakingConfirmation(slot, payload);
                    });
            }},
        {"ReplayConfirmationResult",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiTournament::gamesApiTournament, "ReplayConfirmationResult",
                    [&](GamesApiTournament& handler) {
                        handler.receiveMessage_ReplayConfirmationResult(slot, payload);
                    });
            }},
        {"ReentranceStateResult",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiTournament::gamesApiTournament, "ReentranceStateResult",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_ReentranceStateResult(slot, payload); });
            }},
        {"JoinResult",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiConnect::gamesApiConnect, "JoinResult",
                    [&](GamesApiConnect& handler) { handler.receiveMessage_JoinResult(slot, payload); });
            }},
        {"JoiningRestriction",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiConnect::gamesApiConnect, "JoiningRestriction",
                    [&](GamesApiConnect& handler) { handler.receiveMessage_JoiningRestriction(slot, payload); });
            }},
        {"WatchFailure",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiConnect::gamesApiConnect, "WatchFailure",
                    [&](GamesApiConnect& handler) { handler.receiveMessage_WatchFailure(slot, payload); });
            }},
        {"EnterFailure",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiConnect::gamesApiConnect, "EnterFailure",
                    [&](GamesApiConnect& handler) { handler.receiveMessage_EnterFailure(slot, payload); });
            }},
        {"UnjoinResult",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiConnect::gamesApiConnect, "UnjoinResult",
                    [&](GamesApiConnect& handler) { handler.sendMessage_UnjoinResult(slot, payload); });
            }},
        {"RequestAlive",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiConnect::gamesApiConnect, "RequestAlive",
                    [&](GamesApiConnect& handler) { handler.receiveMessage_RequestAlive(slot, payload); });
            }},
        {"RegisteredGames",
            [](int32_t slot, const Json& payload, const Json& packet) {
                callOn(GamesApiConnect::gamesApiConnect, "RegisteredGames",
                    [&](GamesApiConnect& handler) { handler.receiveMessage_RegisteredGames(slot, payload); });
                callOn(RegisteredGamesController::rgames, "RegisteredGames",
                    [&](RegisteredGamesController& handler) { handler.onSocketMessage(packet); });
            }},
        {"DataSetResult",
            [](int32_t, const Json& payload, const Json&) {
                callOn(GamesApiDataSet::gamesApiDataSet, "DataSetResult",
                    [&](GamesApiDataSet& handler) { handler.receiveMessage_DataSetResult(payload); });
            }},
        {"FetchRailTableTicketsResult",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiDataSet::gamesApiDataSet, "FetchRailTableTicketsResult", [&](GamesApiDataSet& handler) {
                    handler.receiveMessage_FetchRailTableTicketsResult(slot, payload);
                });
            }},
        {"TicketUsableGamesResult",
            [](int32_t, const Json& payload, const Json&) {
                callOn(GamesApiDataSet::gamesApiDataSet, "TicketUsableGamesResult",
                    [&](GamesApiDataSet& handler) { handler.receiveMessage_TicketUsableGamesResult(payload); });
            }},
        {"OwnedTicketsResult",
            [](int32_t, const Json& payload, const Json&) {
                callOn(GamesApiDataSet::gamesApiDataSet, "OwnedTicketsResult",
                    [&](GamesApiDataSet& handler) { handler.receiveMessage_OwnedTicketsResult(payload); });
            }},
        {"BombPotInfo",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiDataSet::gamesApiDataSet, "BombPotInfo",
                    [&](GamesApiDataSet& handler) { handler.receiveMessage_BombPotInfo(slot, payload); });
            }},
        {"UseRailTableTicketResult",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiBuy::gamesApiBuy, "UseRailTableTicketResult",
                    [&](GamesApiBuy& handler) { handler.receiveMessage_UseRailTableTicketResult(slot, payload); });
            }},
        {"AdvancedPayout",
            [](int32_t slot, const Json& payload, const Json&) {
                callOn(GamesApiBuy::gamesApiBuy, "AdvancedPayout",
                    [&](GamesApiBuy& handler) { handler.receiveMessage_AdvancedPayout(slot, payload, false); });
            }},
        {"Redirection", [](int32_t, const Json&, const Json&) { showRedirection(); }},
    };
    return table;
}

const std::vector<std::string_view>& ignoredTypes()
{
    static const std::vector<std::string_view> types = {"Chat", "VerifyHumanPlay", "SpinToJoinResult",
        "KickOutDisabled", "BuyMore", "RematchConfirmationResult", "PlayerBuddies", "FinalTable"};
    return types;
}

// ---- Packets handled in turn ----

using Turn = TablePacketRoutes::Turn;

using Queued = Turn (*)(int32_t slot, const Json& payload, const Json& packet);

struct QueuedRoute {
    std::string_view type;
    Queued handler;
};

// A handler missing from the scene passes the turn on, so the table does not stall.
template <class T, class Call> Turn holdOn(T* instance, std::string_view type, Call&& call)
{
    T* handler = receiver(instance, type);
    if (handler == nullptr) {
        return Turn::PassOn;
    }
    call(*handler);
    return Turn::Held;
}

GameView* tableView(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

void clearHandResultHold(int32_t slot)
{
    if (GameView* view = tableView(slot)) {
        if (gameModel* model = view->model()) {
            model->isGetHandResult = false;
            model->bountyPacket = Json();
        }
    }
}

Turn takeTableState(int32_t slot, const Json& payload, const Json& packet)
{
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->isGetStartFirstTableState = true;
    }
    if (GameView* view = tableView(slot)) {
        if (gameModel* model = view->model()) {
            model->isRunningTableState = true;
        }
    }
    clearHandResultHold(slot);
    GamesApiCo* handler = receiver(GamesApiCo::gamesApiCo, "TableState");
    if (handler == nullptr) {
        return Turn::PassOn;
    }
    handler->receiveMessage_TableState(slot, payload, PacketFields::intOr(packet["header"]["channel"], -1));
    if (GameView* view = tableView(slot)) {
        if (CommonUiLoading* spinner = view->loadingSpinner()) {
            spinner->spinOff();
        }
    }
    return Turn::Held;
}

Turn takeAnnouncingRandomBounty(int32_t slot, const Json& payload, const Json&)
{
    GameView* view = tableView(slot);
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament != nullptr) {
        std::vector<Json> bounties;
        for (const Json& element : payload["randomBountyDistribution"].items()) {
            Json entry = element;
            entry.set("displayBounty", Format::CentLongFlexFormatWithCent(PacketFields::longOr(element["bounty"], 0), true));
            bounties.push_back(entry);
        }
        std::stable_sort(bounties.begin(), bounties.end(),
            [](const Json& left, const Json& right) {
                return PacketFields::longOr(left["bounty"], 0) > PacketFields::longOr(right["bounty"], 0);
            });
        Json list = Json::array();
        for (const Json& entry : bounties) {
            list.push(entry);
        }
        tournament->randomBountyDistribution = list;
    }
    GamesApiTournament* handler = receiver(GamesApiTournament::gamesApiTournament, "AnnouncingRandomBounty");
    if (handler == nullptr) {
        return Turn::PassOn;
    }
    handler->receiveMessage_AnnouncingRandomBounty(slot, payload, false);
    return Turn::Held;
}

// No seat number: what a rank without a usable "seat" reads as.
constexpr int32_t kNoRankedSeat = std::numeric_limits<int32_t>::min();

Turn takeRankings(int32_t slot, const Json& payload, const Json&)
{
    GameView* view = tableView(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model != nullptr) {
        for (const Json& rank : payload["ranks"].items()) {
            // A rank that names no seat ranks nobody, not even a player without a seat (-1).
            if (PacketFields::intOr(rank["seat"], kNoRankedSeat) != model->mySeat) {
                continue;
            }
            if (tournament != nullptr) {
                tournament->isRanked = true;
            }
            if (!payload.has("handForHand") && !model->isObserved && GamesApiDataSet::gamesApiDataSet != nullptr) {
                GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForGamesForStatistics(slot);
            }
        }
    }
    GamesApiTournament* handler = receiver(GamesApiTournament::gamesApiTournament, "Rankings");
    if (handler == nullptr) {
        return Turn::PassOn;
    }
    handler->receiveMessage_Rangkings(slot, payload);
    return Turn::Held;
}

const std::vector<QueuedRoute>& queuedRoutes()
{
    static const std::vector<QueuedRoute> table = {
        {"HandStart",
            [](int32_t slot, const Json& payload, const Json&) {
                clearHandResultHold(slot);
                return holdOn(GamesApiPlay::gamesApiPlay, "HandStart",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_HandStart(slot, payload); });
            }},
        {"HoleCards",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "HoleCards",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_HoleCards(slot, payload); });
            }},
        {"BoardCards",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "BoardCards",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_BoardCards(slot, payload); });
            }},
        {"Round",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "Round",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_Round(slot, payload); });
            }},
        {"PotGather",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "PotGather",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_PotGather(slot, payload); });
            }},
        {"HandResult",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "HandResult",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_HandResult_RunCardHand(slot, payload); });
            }},
        {"HandAbort",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "HandAbort",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_HandAbort(slot, payload); });
            }},
        {"CardHand",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "CardHand",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_CardHand(slot, payload); });
            }},
        {"BombPotHandStart",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "BombPotHandStart",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_BombPotHandStart(slot, payload); });
            }},
        {"BombPotWaiting",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "BombPotWaiting",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_BombPotWaiting(slot, payload); });
            }},
        {"LessThanFullStarted",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "LessThanFullStarted",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_LessThanFullStarted(slot, payload); });
            }},
        {"LessThanFullEnd",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlay::gamesApiPlay, "LessThanFullEnd",
                    [&](GamesApiPlay& handler) { handler.receiveMessage_LessThanFullEnd(slot, payload); });
            }},
        {"TableState", takeTableState},
        {"Seat",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiCo::gamesApiCo, "Seat",
                    [&](GamesApiCo& handler) { handler.receiveMessage_Seat(slot, payload); });
            }},
        {"EmptySeat",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiCo::gamesApiCo, "EmptySeat",
                    [&](GamesApiCo& handler) { handler.receiveMessage_EmptySeat(slot, payload); });
            }},
        {"TurnSeat",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiCo::gamesApiCo, "TurnSeat",
                    [&](GamesApiCo& handler) { handler.receiveMessage_TurnSeat(slot, payload); });
            }},
        {"DealerSeat",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiCo::gamesApiCo, "DealerSeat",
                    [&](GamesApiCo& handler) { handler.receiveMessage_DealerSeat(slot, payload); });
            }},
        {"KickOutReserved",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiCo::gamesApiCo, "KickOutReserved",
                    [&](GamesApiCo& handler) { handler.ReceiveMessage_KickOutReserved(slot, payload); });
            }},
        {"RequestSelection",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiSelection::gamesApiSelection, "RequestSelection",
                    [&](GamesApiSelection& handler) { handler.receiveMessage_RequestSelection(slot, payload); });
            }},
        {"SelectionResult",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiSelection::gamesApiSelection, "SelectionResult",
                    [&](GamesApiSelection& handler) { handler.receiveMessage_SelectionResult(slot, payload); });
            }},
        {"PreActions",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiSelection::gamesApiSelection, "PreActions",
                    [&](GamesApiSelection& handler) { handler.receiveMessage_PreActions(slot, payload); });
            }},
        {"PlayerNotes",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiPlayerNote::gamesApiPlayerNote, "PlayerNotes",
                    [&](GamesApiPlayerNote& handler) { handler.receiveMessage_PlayerNotes(slot, payload); });
            }},
        {"TableDeletion",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiSys::gamesApiSys, "TableDeletion",
                    [&](GamesApiSys& handler) { handler.ReceiveMessage_TableDeletion(slot, payload); });
            }},
        {"RequestBuyChip",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiBuy::gamesApiBuy, "RequestBuyChip",
                    [&](GamesApiBuy& handler) { handler.receiveMessage_RequestBuyChip(slot, payload); });
            }},
        {"BuyChipResult",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiBuy::gamesApiBuy, "BuyChipResult",
                    [&](GamesApiBuy& handler) { handler.receiveMessage_BuyChipResult(slot, payload); });
            }},
        {"CashOutResult",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiBuy::gamesApiBuy, "CashOutResult",
                    [&](GamesApiBuy& handler) { handler.receiveMessage_CashOutResult(slot, payload); });
            }},
        {"BuyPrizeResult",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiBuy::gamesApiBuy, "BuyPrizeResult",
                    [&](GamesApiBuy& handler) { handler.receiveMessage_BuyPrizeResult(slot, payload); });
            }},
        {"OneTimeTopUpResult",
            [](int32_t slot, const Json& payload, const Json&) {
                // The top-up result never holds the turn: the next packet follows at once.
                if (auto* handler = receiver(GamesApiBuy::gamesApiBuy, "OneTimeTopUpResult")) {
                    handler->ReceiveMessage_OneTimeTopUpResult(slot, payload);
                }
                return Turn::PassOn;
            }},
        {"ZoneUnregisterResult",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiConnect::gamesApiConnect, "ZoneUnregisterResult",
                    [&](GamesApiConnect& handler) { handler.receiveMessage_ZoneUnregisterResult(slot, payload); });
            }},
        {"AnnouncingRandomBounty", takeAnnouncingRandomBounty},
        {"Rankings", takeRankings},
        {"Bounties",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "Bounties",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_Bounties(slot, payload); });
            }},
        {"LevelUp",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "LevelUp",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_LevelUp(slot, payload, false, true); });
            }},
        {"LevelUpReady",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "LevelUpReady",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_LevelUpReady(slot, payload, false); });
            }},
        {"BreakTime",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "BreakTime",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_BreakTime(slot, payload, false); });
            }},
        {"BreakTimeReady",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "BreakTimeReady",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_BreakTimeReady(slot, payload, false); });
            }},
        {"EventBreakTime",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "EventBreakTime",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_EventBreakTime(slot, payload, false); });
            }},
        {"EventBreakTimeReady",
            [](int32_t slot, const Json&, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "EventBreakTimeReady",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_EventBreakTimeReady(slot, false); });
            }},
        {"AddonBreakTime",
            [](int32_t slot, const Json&, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "AddonBreakTime",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_AddonBreakTime(slot, false); });
            }},
        {"AddonTimeReady",
            [](int32_t slot, const Json&, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "AddonTimeReady",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_AddonTimeReady(slot); });
            }},
        {"Addon",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "Addon",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_Addon(slot, payload, false); });
            }},
        {"Rebuy",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "Rebuy",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_Rebuy(slot, payload, false); });
            }},
        {"HandForHand",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "HandForHand",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_HandForHand(slot, payload, false); });
            }},
        {"HandForHandReady",
            [](int32_t slot, const Json&, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "HandForHandReady",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_HandForHandReady(slot); });
            }},
        {"HandForHandWaiting",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "HandForHandWaiting",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_HandForHandWaiting(slot, payload); });
            }},
        {"TimeBasedFinish",
            [](int32_t slot, const Json&, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "TimeBasedFinish",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_TimeBasedFinish(slot); });
            }},
        {"TimeBasedFinishReady",
            [](int32_t slot, const Json&, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "TimeBasedFinishReady",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_TimeBasedFinishReady(slot, false); });
            }},
        {"ResumeGameReady",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "ResumeGameReady",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_ResumeGameReady(slot, payload, false); });
            }},
        {"ManagementSuspendGame",
            [](int32_t slot, const Json&, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "ManagementSuspendGame",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_ManagementSuspendGame(slot, false); });
            }},
        {"RoundupWaiting",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "RoundupWaiting",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_RoundupWaiting(slot, payload); });
            }},
        {"FrozenPrizePool",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "FrozenPrizePool",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_FrozenPrizePool(slot, payload); });
            }},
        {"ZonePrize",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "ZonePrize",
                    [&](GamesApiTournament& handler) { handler.receiveMessage_ZonePrize(slot, payload); });
            }},
        {"RequestReplayConfirmation",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "RequestReplayConfirmation",
                    [&](GamesApiTournament& handler) {
                        handler.receiveMessage_RequestReplayConfirmation(slot, payload);
                    });
            }},
        {"DealMakingConfirmationResult",
            [](int32_t slot, const Json& payload, const Json&) {
                return holdOn(GamesApiTournament::gamesApiTournament, "DealMakingConfirmationResult",
                    [&](GamesApiTournament& handler) {
                        handler.receiveMessage_DealMakingConfirmationResult(slot, payload);
                    });
            }},
    };
    return table;
}

// ---- One look-up for every stage ----

// What a type comes to on arrival and in its turn; a type listed nowhere is queued and passes
// its turn on.
struct TypeRoute {
    Immediate onArrival = nullptr;
    bool isIgnored = false;
    Queued inTurn = nullptr;
};

// The types are a fixed set of some ninety names that differ in their length or in a few
// characters: hashing those is enough, where hashing every character would cost more than the
// rest of the look-up. The map compares whole names.
struct TypeNameHash {
    std::size_t operator()(std::string_view type) const
    {
        const std::size_t length = type.size();
        if (length == 0) {
            return 0;
        }
        const auto at = [type](std::size_t index) { return static_cast<std::size_t>(static_cast<unsigned char>(type[index])); };
        return length ^ at(0) << 8 ^ at(length - 1) << 16 ^ at(length / 2) << 24 ^ at(length / 3) << 32;
    }
};

using RouteIndex = boost::unordered_flat_map<std::string_view, TypeRoute, TypeNameHash>;

// Every listed type's routes, in one place so that each stage looks a type up once. A type
// listed twice in one table keeps its first entry.
RouteIndex makeRouteIndex()
{
    RouteIndex index;
    for (const ImmediateRoute& route : immediateRoutes()) {
        TypeRoute& entry = index[route.type];
        if (entry.onArrival == nullptr) {
            entry.onArrival = route.receiver;
        }
    }
    for (std::string_view type : ignoredTypes()) {
        index[type].isIgnored = true;
    }
    for (const QueuedRoute& route : queuedRoutes()) {
        TypeRoute& entry = index[route.type];
        if (entry.inTurn == nullptr) {
            entry.inTurn = route.handler;
        }
    }
    return index;
}

const TypeRoute* routeOf(std::string_view type)
{
    static const RouteIndex index = makeRouteIndex();
    const auto found = index.find(type);
    return found != index.end() ? &found->second : nullptr;
}

} // namespace

TablePacketRoutes::Arrival TablePacketRoutes::arrive(std::string_view type, int32_t slot, const Json& packet)
{
    const TypeRoute* route = routeOf(type);
    if (route == nullptr) {
        return Arrival::Queued;
    }
    if (route->onArrival != nullptr) {
        route->onArrival(slot, packet.member("payload"), packet);
        return Arrival::Handled;
    }
    return route->isIgnored ? Arrival::Ignored : Arrival::Queued;
}

bool TablePacketRoutes::isOnArrival(std::string_view type)
{
    const TypeRoute* route = routeOf(type);
    return route != nullptr && route->onArrival != nullptr;
}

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

TablePacketRoutes::Turn TablePacketRoutes::routeTurn(std::string_view type, int32_t slot, const Json& packet)
{
    return routeTurn(type, slot, packet.member("payload"), packet);
}

TablePacketRoutes::Turn TablePacketRoutes::routeTurn(
    std::string_view type, int32_t slot, const Json& payload, const Json& packet)
{
    const TypeRoute* route = routeOf(type);
    if (route == nullptr || route->inTurn == nullptr) {
        return Turn::PassOn;
    }
    return route->inTurn(slot, payload, packet);
}
