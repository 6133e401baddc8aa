// The tournament packets of one table and the currency of a new entry.
#include "packets/GamesApiTournament.h"

#include "core/Global.h"
#include "core/inc_mode.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiOpenSimilarPopup.h"
#include "popups/CommonUiPopup.h"
#include "core/LanguageText.h"
#include "session/GamesApiConnect.h"
#include "core/PacketFields.h"
#include "platform/log/Log.h"
#include "session/MessageController.h"
#include "session/PaymentSplit.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <functional>
#include <string>

GamesApiTournament* GamesApiTournament::gamesApiTournament = nullptr;

void GamesApiTournament::awake()
{
    gamesApiTournament = this;
}

void GamesApiTournament::onDestroy()
{
    if (gamesApiTournament == this) {
        gamesApiTournament = nullptr;
    }
}

namespace {

GameView* viewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

tournamentModel* tournamentOf(int32_t slot)
{
    GameView* view = viewOf(slot);
    return view != nullptr ? view->tournament() : nullptr;
}

// A common-message text in the table's own message box.
void showTableMessage(int32_t slot, std::string_view key, int32_t type)
{
    GameView* view = viewOf(slot);
    if (CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr) {
        box->openPopUpWithOneButton(LanguageText::findCommonMessage(key).value_or(std::string(key)), type);
    }
}

} // namespace

// Packets handled on arrival leave the table's queue alone: their handlers hold no turn, and
// taking the queue's next turn from here would start a packet while another is still running.

void GamesApiTournament::receiveMessage_RequestDealMakingConfirmation(int32_t slot, const engine::Json& payload)
{
    tournamentModel* tournament = tournamentOf(slot);
    if (tournament == nullptr) {
        return;
    }
    if (payload.has("timestamp")) {
        tournament->timestamp = PacketFields::longOr(payload["timestamp"], -1);
    }
    if (!tournament->isJackpot) {
        return;
    }
    // Each table's own popup counts down, so two jackpot tables answer their own offers.
    if (auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(slot)) {
        deal->setTimeout(PacketFields::intOr(payload["timeout"], -1), true);
    }
    tournament->isDealMaking = true;
}

void GamesApiTournament::receiveMessage_ReplayConfirmationResult(int32_t slot, const engine::Json& payload)
{
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    const auto* offer = CommonUi::ofChannel<CommonUiOpenSimilarPopup>(slot);
    const bool keepWatching = offer != nullptr && offer->isKeepWatchingChecked();
    if (payload.has("failure")) {
        showTableMessage(slot, "WL-interrupted", inc_mode::ONE_WINDOWCLOSE);
    } else if (payload.has("registration")) {
        const engine::Json registration = payload["registration"];
        if (registration.has("gameNumber")) {
            model->gameNumber = PacketFields::intOr(registration["gameNumber"], model->gameNumber);
        }
        showTableMessage(slot, "GT-rematch", keepWatching ? inc_mode::ONE_CLOSE : inc_mode::ONE_WINDOWCLOSE);
    } else if (model->donModel.has("status") && model->donModel["status"].asString() != "InProgress"
        && !keepWatching) {
        showTableMessage(slot, "GT-jackpot-lose", inc_mode::ONE_WINDOWCLOSE);
    }
}

// FIXME: the table work of the other tournament handlers is not built yet: they change nothing,
// and each queued packet hands the turn back at once.

void GamesApiTournament::receiveMessage_ReentranceStateResult(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiTournament::receiveMessage_AnnouncingRandomBounty(
    int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_Rangkings(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_Bounties(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_LevelUp(
    int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/, bool /*opt_isShowPopup*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_LevelUpReady(int32_t slot, const engine::Json& /*payload*/, bool /*isStart*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_BreakTime(int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_BreakTimeReady(
    int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_EventBreakTime(
    int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_EventBreakTimeReady(int32_t slot, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_AddonBreakTime(int32_t slot, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_AddonTimeReady(int32_t slot)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_Addon(int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_Rebuy(int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_HandForHand(
    int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_HandForHandReady(int32_t slot)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_HandForHandWaiting(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_TimeBasedFinish(int32_t slot)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_TimeBasedFinishReady(int32_t slot, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_ResumeGameReady(
    int32_t slot, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_ManagementSuspendGame(int32_t slot, bool /*isUnfinished*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_RoundupWaiting(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_FrozenPrizePool(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_ZonePrize(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_RequestReplayConfirmation(int32_t slot, const engine::Json& /*payload*/)
{
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::receiveMessage_DealMakingConfirmationResult(int32_t slot, const engine::Json& payload)
{
    tournamentModel* tournament = tournamentOf(slot);
    if (payload.has("failure")) {
        showTableMessage(slot, "GC-error-network", inc_mode::ONE_RELOAD);
    } else if (tournament != nullptr && tournament->isJackpot) {
        if (payload.has("accomplished")) {
            tournament->isDealMakingAccomplished = payload["accomplished"].asBool();
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->showDealMakingAccomplished(slot);
            }
            if (!tournament->isDealMakingAccomplished) {
                tournament->isDealMaking = false;
            }
        } else if (payload.has("remained")) {
            if (auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(slot)) {
                deal->setRemained(PacketFields::intOr(payload["remained"], 0));
            }
        }
    }
    MessageController::handTurnBack(slot);
}

void GamesApiTournament::sendMessage_DealMakingConfirmation(int32_t slot, bool accepted)
{
    tournamentModel* tournament = tournamentOf(slot);
    if (tournament == nullptr) {
        return;
    }
    engine::Json payload = engine::Json::object();
    payload.set("accepted", accepted);
    payload.set("timestamp", std::to_string(tournament->timestamp));
    GamesApiConnect::sendForTable(slot, "DealMakingConfirmation", payload);
    tournament->timestamp = -1;
}

void GamesApiTournament::sendMessage_ReplayConfirmation(int32_t slot, bool isClose)
{
    tournamentModel* tournament = tournamentOf(slot);
    if (tournament == nullptr) {
        return;
    }
    engine::Json payload = engine::Json::object();
    payload.set("timestamp", std::to_string(tournament->timestamp));
    if (!isClose) {
        const engine::Json entry = getCurrency(slot, true, false);
        if (!entry.has("type")) {
            engine::log::warn("tournament: the replay of slot " + std::to_string(slot) + " cannot be paid; no answer sent");
            return;
        }
        const int64_t tournamentDollars = Global::global != nullptr ? Global::global->tournamentDollars : 0;
        engine::Json currencies = engine::Json::array();
        if (entry["type"].asString() == "Cash" && tournamentDollars > 0) {
            currencies = PaymentSplit::currencies(entry["value"].asInt(), tournamentDollars);
        } else {
            currencies.push(entry);
        }
        payload.set("currencies", currencies);
    }
    GamesApiConnect::sendForTable(slot, "ReplayConfirmation", payload);
}
namespace {

// A ticket qualifies when it is active and not staked.
bool qualifies(const engine::Json& details)
{
    return !details.isEmpty() && details["state"].asString() == "Active" && !details.has("stakingNumber");
}

bool holds(const engine::Json& details, std::string_view key)
{
    return details.has(key) && !details[key].isNull();
}

using TicketTest = std::function<bool(const engine::Json&)>;

// The first qualifying serial of the list, in list order, for the first test that finds one.
std::optional<int64_t> firstTicket(const engine::Json& ticketList, const std::vector<TicketTest>& passes)
{
    if (Global::global == nullptr) {
        return std::nullopt;
    }
    const auto& details = Global::global->useableTicketToDetails;
    for (const TicketTest& pass : passes) {
        for (const engine::Json& serial : ticketList.items()) {
            const auto found = details.find(serial.asString());
            if (found != details.end() && qualifies(found->second) && pass(found->second)) {
                return serial.asInt();
            }
        }
    }
    return std::nullopt;
}

bool isBounded(const engine::Json& details)
{
    return details["constraint"].asString() == "Bounded";
}

} // namespace

std::optional<int64_t> GamesApiTournament::getPriorityTicket(const engine::Json& ticketList)
{
    return firstTicket(ticketList,
        {
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedGame"); },
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedOption"); },
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedSatellite"); },
            [](const engine::Json& d) {
                return isBounded(d) && !holds(d, "boundedGame") && !holds(d, "boundedOption")
                    && !holds(d, "boundedSatellite");
            },
            [](const engine::Json& d) { return d["constraint"].asString() == "Promotion"; },
            [](const engine::Json& d) { return d["constraint"].asString() == "Generic"; },
        });
}

std::optional<int64_t> GamesApiTournament::getPriorityTicketForReplyType(const engine::Json& ticketList)
{
    return firstTicket(ticketList,
        {
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedOption"); },
            [](const engine::Json& d) { return d["constraint"].asString() == "Generic"; },
        });
}

engine::Json GamesApiTournament::getCurrency(int32_t slot, bool isReplyType, bool isReEnter)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    Global* state = Global::global;
    if (model == nullptr || tournament == nullptr || state == nullptr) {
        return engine::Json();
    }
    // At jackpot tables the buy-in lives in the rebuy pair, so that pair also decides whether
    // the entry is free.
    const int64_t buyIn = tournament->isJackpot ? tournament->rebuyIn : tournament->buyIn;
    int64_t price = tournament->isJackpot ? tournament->rebuyIn + tournament->rebuyInFee
                                          : tournament->buyIn + tournament->buyInFee;
    if (isReEnter && model->reenterPayload.has("currency")) {
        price = PacketFields::longOr(model->reenterPayload["currency"]["value"], 0);
    }
    const bool isFun = model->mode == "fun";
    const int64_t cash = state->cashAmount;
    const int64_t tournamentDollars = state->tournamentDollars;

    engine::Json tickets;
    if (const auto found = state->useableGameToTickets.find(std::to_string(model->gameNumber));
        found != state->useableGameToTickets.end() && found->second.size() > 0) {
        tickets = found->second;
    }

    const auto finalRule = [&]() -> engine::Json {
        if ((isFun && state->playMoney >= price) || cash >= price || cash + tournamentDollars >= price) {
            return PaymentSplit::currency("Cash", price);
        }
        return engine::Json();
    };

    if (isReplyType) {
        if (!tickets.isEmpty()) {
            if (const auto serial = getPriorityTicketForReplyType(tickets)) {
                return PaymentSplit::currency("Ticket Serial Number", *serial);
            }
            if (tournamentDollars >= price) {
                return PaymentSplit::currency("Tournament Dollars", price);
            }
            if (cash >= price) {
                return PaymentSplit::currency("Cash", price);
            }
            return engine::Json::object();
        }
        if (buyIn == 0) {
            return PaymentSplit::currency("Free", 0);
        }
        if (!isFun && tournamentDollars >= price) {
            return PaymentSplit::currency("Tournament Dollars", price);
        }
        return finalRule();
    }
    if (!tickets.isEmpty()) {
        if (const auto serial = getPriorityTicket(tickets)) {
            return PaymentSplit::currency("Ticket Serial Number", *serial);
        }
        // No usable ticket qualifies: the entry is paid as if the game had none.
    }
    if (buyIn == 0) {
        return PaymentSplit::currency("Free", 0);
    }
    if (tournamentDollars >= price) {
        return PaymentSplit::currency("Tournament Dollars", price);
    }
    return finalRule();
}

void GamesApiTournament::stopRunRequestBalanceForRequestReplyCoroutine()
{
    engine::log::debug("tournament: the replay offer's balance routine is not built yet; nothing to stop");
}
