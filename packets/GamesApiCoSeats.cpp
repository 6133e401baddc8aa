// The seat packets of one table between snapshots, the fail-over notice and the sit-out request.
#include "packets/GamesApiCo.h"
#include "packets/GamesApiCoParts.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_path.h"
#include "core/lib_pokerrule.h"
#include "packets/GamesApiPlay.h"
#include "packets/TablePacketParts.h"
#include "platform/log/Log.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The result is null before the Tessary instance exists and whenever that instance holds no bar,
// so both users of this helper test it before calling anything on it.
MultiTableBarView* bar()
{
    return Tessary::tessary != nullptr ? Tessary::tessary->multiTableBarView : nullptr;
}

// receiveMessage_Seat calls this for the user's own seat only: true on sitting in, false on
// sitting out. Other players' seats never change the bar from here.
void markSitInOnBar(int32_t slot, bool isSitIn)
{
    if (MultiTableBarView* multiTable = bar()) {
        multiTable->setSitInStatus(slot, isSitIn);
        multiTable->setSlotBg(slot);
    }
}

// Runs after a sit-in and after an emptied seat, whoever the seat belongs to, because the call is
// made outside the checks for the user's own seat.
void checkForPostBet(int32_t slot)
{
    if (CtrUiSeat::ctrUiSeat != nullptr) {
        CtrUiSeat::ctrUiSeat->checkForPostBetPopup(slot);
    }
}

// The check's own failure goes no further than the log: the table plays on restricted.
void liftUncountedRailTableTicket(int32_t slot)
{
    try {
        GameView* view = tablepacket::viewOf(slot);
        gameModel* model = view != nullptr ? view->model() : nullptr;
        // Only a negative count goes further: -1 becomes 0 and the join restriction is lifted,
        // while 0 or 2 leaves both alone. A second run therefore changes nothing. A null view also
        // gives a null model, so view can be used below without another test.
        if (model == nullptr || model->extraRailTableTicketCnt >= 0) {
            return;
        }
        model->extraRailTableTicketCnt = 0;
        if (PlayView* seats = view->playerView()) {
            seats->setJoinRestriction(false);
        }
    } catch (const std::exception& error) {
        engine::log::debug(std::string("rail table: the ticket check failed: ") + error.what());
    }
}

// This key serves twice: it selects the message text, and it is stored in the box's mlKey to mark
// which message is open. The satellite key below is only compared with, not set, by these
// handlers.
constexpr std::string_view kLifecycleTimeoutKey = "GC-fleetor-lifecycle-timeout";
constexpr std::string_view kSatelliteWinKey = "GT-fleetor-satellite-win";

} // namespace

// The test for an empty externalId matters: without it, a seat record whose id reads as empty text
// would match a user whose own id is not set yet.
bool GamesApiCo::isUser(const engine::Json& seatRecord)
{
    return Global::global != nullptr && !Global::global->externalId.empty()
        && PacketFields::textOf(seatRecord["id"]) == Global::global->externalId;
}

std::optional<std::string_view> GamesApiCo::emptySeatMessageKey(std::string_view reason)
{
    if (reason == "BlindMissed") {
        return "GC-standup-bb";
    }
    if (reason == "AnteMissed") {
        return "GC-standup-ante";
    }
    if (reason == "ZoneRanked") {
        return "GT-jackpot-lose";
    }
    // Three reasons share one key. It is also the key the caller treats specially: it must not
    // replace a satellite win, and it is recorded in the box once shown.
    if (reason == "FleetorLifecycleTimeout" || reason == "ZoneLifecycleTimeout" || reason == "SitOutTimeOut") {
        return kLifecycleTimeoutKey;
    }
    // A reason not listed here opens no box, but receiveMessage_EmptySeat still empties the seat.
    return std::nullopt;
}

// One listed seat is an ordinary turn, with its own status and timer; several seats decide at the
// same time and get concurrent timers. An empty list, or one that is not an array, changes nothing
// at all.
void GamesApiCo::receiveMessage_TurnSeat(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    const engine::Json turnSeats = payload["seats"];
    if (model == nullptr || !turnSeats.isArray() || turnSeats.size() == 0) {
        return;
    }
    // The last listed seat decides. With mySeat 5, a list of [5] keeps the pre-action flag and [2]
    // clears it; an entry that is not a number counts as -1.
    const int32_t last = PacketFields::intOr(turnSeats[turnSeats.size() - 1], -1);
    if (last != model->mySeat) {
        model->isPerformedPreAction = false;
    }
    // A turn means that a hand is running, so the mark is set here as well as by the hand-start
    // and hole-card handlers.
    GamesApiPlay::setFirstHandStartMark(slot, true);
    const int32_t timeout = PacketFields::intOr(payload["timeout"], 0);
    const std::string status = PacketFields::textOf(payload["status"]);
    PlayView* seats = turn.seats();
    // Only a single seat is stored in currentSeat; with several seats deciding, the model keeps
    // its previous value.
    if (turnSeats.size() == 1) {
        model->currentSeat = PacketFields::intOr(turnSeats[0], -1);
        if (seats != nullptr) {
            seats->setTurnSeatStatus(model->currentSeat, status);
            seats->runTimerAnimation(model->currentSeat, timeout, status);
        }
    } else if (seats != nullptr) {
        seats->runTimerAnimationConcurrently(turnSeats, timeout);
    }
    if (bar() != nullptr) {
        bar()->setCurrentSeat(slot);
    }
    if (status == "PlayItSafeConfirmation") {
        // Without actions the panel only tells everybody else that a player is deciding.
        padViewController* pad = turn.pad();
        if (PlayItSafeView* offer = pad != nullptr ? pad->playItSafeLayer() : nullptr) {
            offer->showPlayItSafeIt(engine::Json::array(), kPlayItSafeWaitSeconds);
        }
    } else if (status == "DealMaking") {
        // The banner is for those who are not deciding. With seats [1, 4], a user at seat 4 sees
        // none, while a user at seat 2 sees it for the length of the timeout.
        bool isMine = false;
        for (const engine::Json& seat : turnSeats.items()) {
            isMine = isMine || PacketFields::intOr(seat, -1) == model->mySeat;
        }
        if (!isMine) {
            tablepacket::showBanner(slot, "GT-deciding-dealmaking", timeout);
        }
    }
}

// The packet is cloned because chip and bounty may be filled in before the record goes to the
// seats. The branches exclude each other: reserved wins over sitIn, and a record with neither flag
// changes the sit state only when it is the user's own. Model and controller are updated even
// without a PlayView.
void GamesApiCo::receiveMessage_Seat(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    CtrUI* controller = CtrUI::ctrUI;
    if (model == nullptr || controller == nullptr) {
        return;
    }
    const int32_t seat = PacketFields::intOr(payload["seat"], -1);
    const bool isSitIn = PacketFields::boolOr(payload["sitIn"], false);
    const bool isReserved = PacketFields::boolOr(payload["reserved"], false);
    engine::Json sitter = payload.clone();
    PlayView* seats = turn.seats();
    // A reserved seat shows no stack until its player has bought in.
    if (isSitIn && isReserved && PacketFields::longOr(sitter["chip"], 0) > 0) {
        sitter.set("chip", 0);
    }
    // A packet may leave the stack out; the balance already on screen then stands in, so 1500
    // shown stays 1500. With no usable balance, chips below becomes -1. A reserved stack just set
    // to 0 still has the field and is not refilled.
    if (!sitter.has("chip") && seats != nullptr && seats->getPlayerBalance(seat) >= 0) {
        sitter.set("chip", seats->getPlayerBalance(seat));
    }
    const int64_t chips = PacketFields::longOr(sitter["chip"], -1);
    const bool isMine = isUser(sitter);
    // Must be read before the branches below overwrite sitState, as OnUserSitin is told whether
    // the user was already sitting in.
    const bool wasSittingIn = model->sitState == SitState::SitIn;
    if (isReserved) {
        // The reservation is the user's either by id or because this seat is already held in
        // reservedSeat, which covers a packet that carries no matching id.
        if (model->reservedSeat == seat || isMine) {
            model->reservedSeat = seat;
            model->sitState = SitState::Reserved;
        }
    } else if (isSitIn) {
        if (model->mySeat < 0 && isMine) {
            // The user has just sat down: the new seat comes to the bottom.
            model->mySeat = seat;
            model->reservedSeat = -1;
            model->sitState = SitState::SitIn;
            if (seats != nullptr) {
                seats->setPlayersPosition(false);
            }
            controller->OnUserSitin(slot, chips, wasSittingIn);
            markSitInOnBar(slot, true);
        } else {
            // Reached for other players, and for the user when mySeat is already set, for example
            // on coming back from sitting out. The second case is recognised by seat number, not
            // by id.
            if (seats != nullptr) {
                seats->setSitIn(seat);
            }
            if (seat == model->mySeat) {
                model->sitState = SitState::SitIn;
                if (padViewController* pad = turn.pad()) {
                    pad->startDownSButtons();
                    if (BookView* book = pad->bookView()) {
                        book->setButtonChecked(BookView::kSitOutNextHand, false);
                    }
                }
                controller->OnUserSitin(slot, chips, wasSittingIn);
                markSitInOnBar(slot, true);
            }
        }
        // Sitting in ends the seat's rebuy countdown, except while isRequestSelectionIng is set,
        // when the timer is left running.
        if (seats != nullptr && seats->isRunningTimerForRebuy(seat) && !model->isRequestSelectionIng) {
            seats->stopTimerAnimation(seat);
        }
        checkForPostBet(slot);
    } else if (isMine) {
        // Both flags are needed for SitOutDealtIn; a time-out without the right to rejoin is a
        // plain SitOut.
        model->sitState = model->isTimeOut && model->isCanRejoin ? SitState::SitOutDealtIn : SitState::SitOut;
        if (seats != nullptr) {
            seats->updateAmount(model->mySeat, chips);
        }
        controller->OnUserSittingOut(slot);
        markSitInOnBar(slot, false);
    }
    // A bounty target without an amount gets 0, so both the seat record and the bounty box at the
    // end have a value to show.
    if (PacketFields::boolOr(sitter["bountyTarget"], false) && !sitter.has("bounty")) {
        sitter.set("bounty", 0);
    }
    if (seats == nullptr) {
        return;
    }
    // The record is handed over before the player counts below are read; keep that order, so that
    // the counts are taken after the packet has been applied.
    seats->setPlayersSeatState(sitter);
    if (!isReserved && isSitIn && seats->getSeatPlayerCountWithoutReserved() == 1 && CtrUiSeat::ctrUiSeat != nullptr) {
        CtrUiSeat::ctrUiSeat->updateRailTableButton(slot);
    }
    controller->OnWaitlistButton(slot);
    const int32_t taken = seats->getSeatPlayerCount();
    // With maxSeat 6, six taken seats always lead to the banner call, one taken seat does so only
    // while the user sits out, and three never do.
    if (model->category == inc_mode::CATEGORY_RUSH
        && (taken == model->maxSeat || (taken <= 1 && model->sitState == SitState::SitOut))) {
        if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot)) {
            banner->waitingMessageForFleetor(slot, false, false);
        }
    }
    if (sitter.has("sitOutTimeBank")) {
        seats->RunTimerAnimationForSitOutTimeBank(seat, PacketFields::intOr(sitter["sitOutTimeBank"], 0));
    }
    const tournamentModel* tournament = turn.tournament();
    if (tournament != nullptr && tournament->isFleetorSatellite && !model->isObserved && seat == model->mySeat) {
        controller->setFtwButtonAmount(slot, chips);
        if (taken <= 1) {
            controller->setAtmAmountForFleetorSatellite(slot, chips);
        }
    }
    const bool isPKO = tournament != nullptr && tournament->isPKO;
    // There are two ways to a bounty box: a PKO tournament whose record carries a bounty, or a
    // seat marked as target, whatever the table.
    if ((isPKO && sitter.has("bounty")) || PacketFields::boolOr(sitter["bountyTarget"], false)) {
        seats->showPkoBoxWithPlayer(seat, true, PacketFields::longOr(sitter["bounty"], 0));
    }
}

// Order matters: the message is chosen while mySeat still names the user's seat, since the reset
// to -1 further down would make the comparison fail.
void GamesApiCo::receiveMessage_EmptySeat(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    const int32_t seat = PacketFields::intOr(payload["seat"], -1);
    if (payload.has("reason") && seat >= 0 && seat == model->mySeat) {
        const std::optional<std::string_view> key = emptySeatMessageKey(PacketFields::textOf(payload["reason"]));
        CommonUiPopup* box = tablepacket::messageBoxOf(slot);
        // The satellite's win stays on screen rather than the seat's time-out.
        const bool keepsWin = key == kLifecycleTimeoutKey && box != nullptr && box->mlKey == kSatelliteWinKey;
        // Only the time-out message gives way to a satellite win. With the win open, SitOutTimeOut
        // leaves the box alone, while BlindMissed still replaces it.
        if (key.has_value() && box != nullptr && !keepsWin) {
            box->openPopUpWithOneButton(tablepacket::commonMessage(*key), inc_mode::ONE_WINDOWCLOSE);
            if (key == kLifecycleTimeoutKey) {
                box->mlKey = std::string(kLifecycleTimeoutKey);
            }
        }
    }
    PlayView* seats = turn.seats();
    if (seats != nullptr) {
        seats->stopTimerAnimation(seat);
    }
    // The test for seat >= 0 is needed because -1 also stands for no seat: a packet without a seat
    // would otherwise match a user who has none.
    if (seat >= 0 && (seat == model->reservedSeat || seat == model->mySeat)) {
        // At a tournament the seat stays the user's.
        if (!lib_pokerrule::isTournament(slot)) {
            model->mySeat = -1;
        }
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnEmptySeat(slot);
        }
    }
    if (seats != nullptr) {
        seats->clearSeat(seat);
    }
    // A note popup that is open for this seat would otherwise stay on screen after its player has
    // gone.
    if (CommonUiPlayerNote* note = CommonUiPlayerNote::playerNote; note != nullptr && note->playerNotePopUp && note->playerNum == seat) {
        note->closePlayerNotePopup();
    }
    const tournamentModel* tournament = turn.tournament();
    if (tournament != nullptr && tournament->isFinalTableOrigin && tournament->isPKO && seats != nullptr) {
        seats->updatePkoBoxWithPlayer();
    }
    checkForPostBet(slot);
}

void GamesApiCo::receiveMessage_DealerSeat(TableTurn turn, const engine::Json& payload)
{
    if (gameModel* model = turn.model()) {
        model->dealerSeat = PacketFields::intOr(payload["dealerSeat"], -1);
        if (PlayView* seats = turn.seats()) {
            seats->setDealer(model->dealerSeat);
        }
    }
}

// The countdown runs on whichever seat the packet names; the box with the choice opens only for
// the user whose seat it is.
void GamesApiCo::ReceiveMessage_KickOutReserved(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    const gameModel* model = turn.model();
    const int32_t seat = PacketFields::intOr(payload["seat"], -1);
    if (PlayView* seats = turn.seats()) {
        seats->RunTimerAnimationForSitOutTimeBank(seat, PacketFields::intOr(payload["timeout"], 0));
    }
    if (model == nullptr || seat < 0 || seat != model->mySeat) {
        return;
    }
    if (CommonUiPopup* box = tablepacket::messageBoxOf(slot)) {
        // Deal me in, or leave the table (the box's right button closes the table by itself).
        box->openPopUpWithTwoButtons(tablepacket::commonMessage("GC-sitout-timebank-activated"),
            inc_mode::TWO_SITOUT_TIMEBANK_START_CALLBACK,
            [slot] {
                // The button may be pressed much later, so the callback keeps only the slot and
                // looks the controller up again.
                if (CtrUI::ctrUI != nullptr) {
                    CtrUI::ctrUI->OnImBackBtnAction(slot);
                }
            },
            [slot] { lib_path::closeWindow(slot); }, 0);
    }
}

void GamesApiCo::receiveMessage_TableRecovering(int32_t slot)
{
    if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot)) {
        banner->SetAlertMsg(true, tablepacket::commonMessage("GC-failover"), kFailoverNoticeSeconds, "", {});
        banner->setKeepMsgUntilTimeWait();
    }
}

// The model runs the routine, so nothing starts for a slot without a view or model.
void GamesApiCo::callCheckExtraRailTableTicket(int32_t slot)
{
    GameView* view = tablepacket::viewOf(slot);
    if (gameModel* model = view != nullptr ? view->model() : nullptr) {
        model->startRoutine(checkExtraRailTableTicket(slot));
    }
}

engine::Routine GamesApiCo::checkExtraRailTableTicket(int32_t slot)
{
    // Only the slot is carried across the wait. The view and model are looked up afterwards, as
    // either may have gone in the meantime.
    co_await engine::WaitSeconds(kExtraRailTableTicketCheckSeconds);
    liftUncountedRailTableTicket(slot);
}

// This only sends the request. sitState changes later, when a Seat packet for the user arrives
// without sitIn.
void GamesApiCo::send_TrySitOut(int32_t slot, int32_t seat)
{
    engine::Json payload = engine::Json::object();
    payload.set("seatNumber", seat);
    GamesApiConnect::sendForTable(slot, "TrySitOut", payload);
}
