// The table controller: sitting in and out, the sit-out boxes, the time bank and the small
// operations through which the pad and the seats reach each other.
#include "table/scene/CtrUI.h"

#include "core/ClampedMath.h"
#include "core/Global.h"
#include "core/inc_mode.h"
#include "core/inc_serverdefine.h"
#include "core/lib_pokerrule.h"
#include "packets/GamesApiCo.h"
#include "packets/GamesApiSelection.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "session/AccountApi.h"
#include "session/GamesApiConnect.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/BookView.h"
#include "table/controls/FtwView.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <limits>
#include <string>

namespace {

// The pad's book view, or null when the view, the pad or the book is missing; callers test the
// result and skip their check-box step.
BookView* bookOf(const GameView* view)
{
    const padViewController* pad = view != nullptr ? view->padView() : nullptr;
    return pad != nullptr ? pad->bookView() : nullptr;
}

bool isNextPhaseAllInOrFold(int32_t slot)
{
    return Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(slot);
}

} // namespace

// The chip count is ignored. Sitting in enables the B buttons and clears the sit-out box, the
// reverse of what OnUserSittingOut does to them; the model's sitState isn't changed here.
void CtrUI::OnUserSitin(int32_t slot, int64_t /*chips*/, bool isOnlyStateUpdate)
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    OnSetAllBButtonsDisabled(slot, false);
    if (BookView* book = bookOf(view)) {
        book->setButtonChecked(BookView::kSitOutNextHand, false);
    }
    if (model->category == inc_mode::CATEGORY_CASH && AccountApi::accountApi != nullptr) {
        AccountApi::accountApi->setUpdatePreferenceToGs();
    }
    // The all-in-or-fold buttons come up only for a real sit-in: a call that merely updates the
    // state leaves them alone.
    if (isNextPhaseAllInOrFold(slot) && model->isOriginParticipant && !isOnlyStateUpdate && view->padView() != nullptr) {
        view->padView()->startUpAOFLButtons(static_cast<int32_t>(AOFLButton::ACTION_MODE::PRE_ACTION));
    }
}

void CtrUI::OnUserSittingOut(int32_t slot)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    if (model == nullptr || pad == nullptr) {
        return;
    }
    // The player is still dealt into the running hand, so only the rejoin button appears and the
    // state stays. OnHandFinishedRun later sets SitOut and calls again, which then takes the full
    // path below.
    if (model->sitState == SitState::SitOutDealtIn) {
        pad->setSButtons(std::string(inc_serverdefine::BTN_REJOIN), 0);
        return;
    }
    pad->startDownSButtons();
    model->isTimeOut = false;
    model->sitState = SitState::SitOut;
    PlayView* seats = view->playerView();
    if (seats != nullptr) {
        seats->setPlayerAction(model->mySeat, std::string(inc_serverdefine::BTN_ACTION_SIT_OUT), -1, -1, false);
    }
    if (lib_pokerrule::isCapGame(slot)) {
        resetCapChip(slot);
    }
    // Unchecking everything must come before the sit-out box is checked below, or it would clear
    // that box again.
    pad->setAllBButtonsUnChecked();
    OnSetAllBButtonsDisabled(slot, true);
    pad->showCustomPreActionForWaitForBB(false);
    if (BookView* book = pad->bookView()) {
        book->setButtonChecked(BookView::kSitOutNextHand, true);
        if (model->category == inc_mode::CATEGORY_RUSH) {
            book->setButtonChecked(BookView::kSitOutNextBB, false);
        }
    }
    // The default is the button to come back. Only outside tournaments, these satellites and
    // all-in-or-fold games can a short stack change it to the re-buy button.
    std::string_view button = inc_serverdefine::BTN_IMBACK;
    if (!lib_pokerrule::isTournament(slot) && !lib_pokerrule::isFleetorSatellite(slot)
        && !lib_pokerrule::isAllinOrFold(slot)) {
        // Without a seat view the stack counts as 0, which leads to the re-buy button whenever the
        // blinds or stakes are above zero.
        const int64_t stack = seats != nullptr ? seats->getPlayerAmount(model->mySeat) : 0;
        // The stack must cover the ante plus the larger of big blind and minimum stakes. With an
        // ante of 10, a big blind of 100 and minimum stakes of 200 it takes 210: a stack of 150
        // passes the first test but fails the second, while exactly 210 is enough.
        const bool coversBlinds = stack >= ClampedMath::plus(model->anteAmount, model->bblindAmount)
            && stack >= ClampedMath::plus(model->anteAmount, model->minStakes);
        if (!coversBlinds) {
            button = inc_serverdefine::BTN_RE_BUYIN;
            pad->SetAllBButtonsDisabled(true);
        }
    }
    pad->setSButtons(std::string(button), 0);
    pad->startDownGButtons();
    pad->startDownPButtons();
    pad->startDownBookButton();
}

// Mind the direction of the flag: true disables the buttons, false enables them. A slot without a
// pad is left alone.
void CtrUI::OnSetAllBButtonsDisabled(int32_t slot, bool isDisabled)
{
    GameView* view = viewAt(slot);
    if (padViewController* pad = view != nullptr ? view->padView() : nullptr) {
        pad->SetAllBButtonsDisabled(isDisabled);
    }
}

void CtrUI::OnImBackBtnAction(int32_t slot)
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    const PlayView* seats = view->playerView();
    // At a rush table with nobody else seated, the banner says that the player has to wait; the
    // rejoin below is sent all the same.
    if (model->category == inc_mode::CATEGORY_RUSH && seats != nullptr && seats->getSeatPlayerCount() <= 1) {
        if (auto* banner = CommonUi::ofChannel<CommonUiSystemWidePopup>(slot)) {
            banner->waitingMessageForFleetor(slot, true, false);
        }
    }
    if (BookView* book = bookOf(view)) {
        book->setButtonChecked(BookView::kSitOutNextHand, false);
    }
    // This only asks to come back: sitState isn't changed here.
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_ReJoin(slot);
    }
}

void CtrUI::OnSelectionTimeOut(int32_t slot)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    GamesApiSelection* selection = GamesApiSelection::gamesApiSelection;
    if (model == nullptr || selection == nullptr) {
        return;
    }
    // Tested before the round, so that this choice is answered with NoShowCards even during the
    // showdown. The time bank isn't touched.
    if (model->isDrawByeShowCards) {
        selection->sendMessage_Selection(slot, "NoShowCards", -1, "", false);
        return;
    }
    // At the showdown a timeout sends nothing and doesn't mark the time bank as in use.
    if (model->round == "Showdown") {
        return;
    }
    model->usingTimeBank = true;
    // lastReqTimeBank decides the message: when set, the G buttons go down and false is sent;
    // otherwise true is sent and the buttons stay up, so the player can still act.
    if (model->lastReqTimeBank) {
        if (padViewController* pad = view->padView()) {
            pad->startDownGButtons();
        }
        selection->sendMessage_SelectionTimeout(slot, false);
    } else {
        selection->sendMessage_SelectionTimeout(slot, true);
    }
}

void CtrUI::InitTimeBankModel(int32_t slot)
{
    gameModel* model = modelAt(slot);
    if (model == nullptr) {
        return;
    }
    // The trigger is replaced as a whole, so nothing from an earlier selection stays in it. The
    // pending action is the text "null", not a JSON null, and code that reads it has to compare it
    // as text.
    engine::Json trigger = engine::Json::object();
    trigger.set("reqSelection", false);
    trigger.set("sendTimeout", false);
    trigger.set("pendingAction", "null");
    model->timebankTrigger = trigger;
    model->usingTimeBank = false;
    model->lastReqTimeBank = false;
    model->timeBankTime = 0;
}

void CtrUI::selectionWaitForBB(int32_t slot)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // The mark is set even without a pad. OnHandStart takes it back once the player takes part in
    // a hand and isn't sitting out.
    model->isWaitFor = true;
    if (padViewController* pad = view->padView()) {
        pad->setCustomPreActionForWaitForBB();
    }
}

void CtrUI::SetSitOutNextHandCheck(int32_t slot, bool isCheck)
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    if (isCheck) {
        const PlayerArea* seat = view->playerView() != nullptr ? view->playerView()->player(model->mySeat) : nullptr;
        // A folded player counts as out of the hand only with a known seat and while no show-cards
        // choice is open; that choice still ties the player to the hand.
        const bool hasFolded = model->mySeat >= 0 && seat != nullptr && seat->model_isfold && !model->isDrawByeShowCards;
        // A player in a live hand sends nothing here: the checked box is read when the hand ends,
        // in OnResponseHandResult.
        if ((!model->isParticipant || hasFolded) && GamesApiCo::gamesApiCo != nullptr) {
            // Nothing holds the player in the hand: the sit-out can take effect at once.
            GamesApiCo::gamesApiCo->send_TrySitOut(slot, model->mySeat);
        }
    }
    if (BookView* book = bookOf(view)) {
        book->setButtonChecked(BookView::kSitOutNextHand, isCheck);
    }
    // The two sit-out boxes exclude each other. Checking this one calls the other method with
    // false, and since only true clears the opposite box, the mutual calls end after one step.
    if (isCheck) {
        SetSitOutNextBbCheck(slot, false);
    }
}

void CtrUI::SetSitOutNextBbCheck(int32_t slot, bool isCheck)
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // The big-blind box belongs to cash and rush tables; in other categories the call ends here
    // and the next-hand box keeps its state too.
    if (model == nullptr
        || (model->category != inc_mode::CATEGORY_CASH && model->category != inc_mode::CATEGORY_RUSH)) {
        return;
    }
    // In seven-card games the big-blind box is left as it is, but a check still clears the
    // next-hand box below.
    if (!lib_pokerrule::is7Card(model->gameType)) {
        if (BookView* book = bookOf(view)) {
            book->setButtonChecked(BookView::kSitOutNextBB, isCheck);
        }
    }
    if (isCheck) {
        SetSitOutNextHandCheck(slot, false);
    }
}

// Clears every seat of the table, where OnClearSitHere clears just the one it is given.
void CtrUI::OnEmptySeat(int32_t slot)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    if (padViewController* pad = view->padView()) {
        pad->startDownGButtons();
        pad->startDownPButtons();
        pad->setAllBButtonsUnChecked();
        pad->startDownBookButton();
        OnSetAllBButtonsDisabled(slot, true);
        pad->startDownSButtons();
        if (isNextPhaseAllInOrFold(slot)) {
            pad->startDownAOFLButtons(false);
        }
    }
    // The player's own seat state is reset even when there is no pad, so the model doesn't keep a
    // seat or a reservation that is gone.
    model->sitState = SitState::NoSeat;
    model->reservedSeat = -1;
    if (PlayView* seats = view->playerView()) {
        seats->clearSeatAll();
    }
}

// The pad and the player's own seat state are reset whatever seat is passed; the number only
// chooses which seat area is cleared. Call it for the player's own seat, not for another player's.
void CtrUI::OnClearSitHere(int32_t slot, int32_t seat)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    if (padViewController* pad = view->padView()) {
        pad->startDownGButtons();
        pad->startDownPButtons();
        pad->setAllBButtonsUnChecked();
        pad->setAllPButtonsUnChecked();
        OnSetAllBButtonsDisabled(slot, true);
        pad->startDownSButtons();
    }
    model->sitState = SitState::NoSeat;
    model->reservedSeat = -1;
    if (PlayView* seats = view->playerView()) {
        seats->clearSeat(seat);
    }
}

void CtrUI::OnSetPlayerView(int32_t slot)
{
    GameView* view = viewAt(slot);
    if (PlayView* seats = view != nullptr ? view->playerView() : nullptr) {
        seats->setPlayersSeat();
    }
}

void CtrUI::SetAvatarWithSeat(int32_t slot, int32_t seat, const std::string& avatar)
{
    GameView* view = viewAt(slot);
    PlayerArea* area = view != nullptr && view->playerView() != nullptr ? view->playerView()->player(seat) : nullptr;
    if (area != nullptr) {
        area->SetAvatar(avatar, false);
    }
}

int64_t CtrUI::ReturnMyPlayAmount(int32_t slot) const
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Watchers, players without a seat and tables without a seat view give 0, so a caller can't
    // tell these cases from an empty stack.
    if (model == nullptr || model->isObserved || model->mySeat < 0 || view->playerView() == nullptr) {
        return 0;
    }
    return view->playerView()->getPlayerAmount(model->mySeat);
}

int64_t CtrUI::ReturnMyBetAmount(int32_t slot) const
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // The same rule as for the stack: 0 also stands for having no seat to bet from.
    if (model == nullptr || model->isObserved || model->mySeat < 0 || view->playerView() == nullptr) {
        return 0;
    }
    return view->playerView()->getBetAmount(model->mySeat);
}

void CtrUI::resetCapChip(int32_t slot)
{
    GameView* view = viewAt(slot);
    if (::tableView* felt = view != nullptr ? view->tableView() : nullptr) {
        felt->resetCapChip();
    }
}

void CtrUI::updateCapChip(int32_t slot, int64_t capChips)
{
    GameView* view = viewAt(slot);
    if (::tableView* felt = view != nullptr ? view->tableView() : nullptr) {
        felt->updateCapChip(capChips);
    }
}

void CtrUI::setAOFLButton(int32_t slot)
{
    GameView* view = viewAt(slot);
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    if (pad == nullptr) {
        return;
    }
    // The buttons are updated before the language texts are looked up, so this happens even when
    // the texts are missing.
    pad->updateAOFButton();
    if (Global::global == nullptr || !Global::global->langGameView.has("padbutton_new")) {
        return;
    }
    const engine::Json texts = Global::global->langGameView["padbutton_new"];
    const auto buttons = pad->AOFLBtns();
    // Pairs each button with its language key; the all-in button borrows the slider's key, so a
    // change of that text shows in both places.
    for (const auto& [mode, key] : {std::pair{AOFLButton::BTN_MODE::FOLD, "fold"},
             std::pair{AOFLButton::BTN_MODE::ALL_IN, "slider_allin"}}) {
        // A button that isn't in the map, or a key without a text, is skipped: the label then
        // stays as it was instead of becoming empty.
        const auto found = buttons.find(static_cast<int32_t>(mode));
        const engine::Json text = texts[key]["text"];
        if (found != buttons.end() && text.isString()) {
            found->second->setText(text.asString());
        }
    }
}

void CtrUI::AOFLBtnClicked(int32_t slot, int32_t buttonMode, int32_t actionMode, bool isChecked)
{
    GameView* view = viewAt(slot);
    if (padViewController* pad = view != nullptr ? view->padView() : nullptr) {
        pad->AOFLBtnClicked(buttonMode, actionMode, isChecked);
    }
}

bool CtrUI::isDim(int32_t slot) const
{
    GameView* view = viewAt(slot);
    // A table without a view or spinner counts as not dimmed.
    const CommonUiLoading* spinner = view != nullptr ? view->loadingSpinner() : nullptr;
    return spinner != nullptr && spinner->isDim();
}

void CtrUI::updateTimeToShowTimerBySpeedType(int32_t slot)
{
    GameView* view = viewAt(slot);
    if (PlayView* seats = view != nullptr ? view->playerView() : nullptr) {
        seats->updateTimeToShowTimerBySpeedType();
    }
}

std::vector<engine::Json> CtrUI::IsProPlayer(const std::string& nickname) const
{
    std::vector<engine::Json> found;
    if (Tessary::tessary == nullptr) {
        return found;
    }
    for (const engine::Json& entry : Tessary::tessary->proPlayerList) {
        // The id must match the nickname exactly, including upper and lower case. Every match is
        // collected, so duplicates in the list give several entries, and an unknown name gives an
        // empty list.
        if (entry["id"].asString() == nickname) {
            found.push_back(entry);
        }
    }
    return found;
}

void CtrUI::setFtwButtonAmount(int32_t slot, int64_t chips)
{
    GameView* view = viewAt(slot);
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    if (FtwView* ftw = pad != nullptr ? pad->ftwLayer() : nullptr) {
        ftw->setFtwButtonAmount(chips);
    }
}

// OnHandFinishedRun calls this after each hand with the seated player's balance, once the seat
// amounts have been brought up to date.
void CtrUI::setAtmAmountForFleetorSatellite(int32_t slot, int64_t chips)
{
    GameView* view = viewAt(slot);
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    if (FtwView* ftw = pad != nullptr ? pad->ftwLayer() : nullptr) {
        ftw->setAtmAmountForFleetorSatellite(chips);
    }
}

void CtrUI::enableAtmBtnForFleetorSatellite(
    int32_t slot, const std::string& ticketName, int64_t winningTicketChips, int32_t ticketNumWon)
{
    GameView* view = viewAt(slot);
    if (padViewController* pad = view != nullptr ? view->padView() : nullptr) {
        pad->enableAtmBtnForFleetorSatellite(ticketName, winningTicketChips, ticketNumWon);
    }
}

void CtrUI::savePreference() const
{
    // A static call, so unlike the other account call in OnUserSitin it needs no accountApi
    // instance.
    AccountApi::savePreferenceDocument();
}

void CtrUI::runSeatRecord(int32_t slot, const engine::Json& record)
{
    // Feeds the record to the packet handler as if a Seat packet had come for this slot, so both
    // take the same path. Without the handler the record is dropped.
    if (GamesApiCo::gamesApiCo != nullptr) {
        GamesApiCo::gamesApiCo->receiveMessage_Seat(TableTurn::at(slot, "Seat"), record);
    }
}

void CtrUI::runEmptySeatRecord(int32_t slot, const engine::Json& record)
{
    // The counterpart for a seat that becomes empty; the turn must carry the matching packet name.
    if (GamesApiCo::gamesApiCo != nullptr) {
        GamesApiCo::gamesApiCo->receiveMessage_EmptySeat(TableTurn::at(slot, "EmptySeat"), record);
    }
}

void CtrUI::sendSelection(int32_t slot, const std::string& flag, int64_t chip, const std::string& effect, bool usedPreAction)
{
    // This and the senders below drop the request silently when their session object doesn't
    // exist; callers get no sign of it and mustn't take a return as proof of sending.
    if (GamesApiSelection::gamesApiSelection != nullptr) {
        GamesApiSelection::gamesApiSelection->sendMessage_Selection(slot, flag, chip, effect, usedPreAction);
    }
}

void CtrUI::sendSelectionForShowCards(int32_t slot, const std::vector<int32_t>& cards)
{
    if (GamesApiSelection::gamesApiSelection != nullptr) {
        GamesApiSelection::gamesApiSelection->sendMessage_SelectionForShowCards(slot, cards);
    }
}

void CtrUI::sendSelectionForSurvivorSats(int32_t slot, int32_t selectedDumpCard)
{
    if (GamesApiSelection::gamesApiSelection != nullptr) {
        GamesApiSelection::gamesApiSelection->sendMessage_SelectionForSurvivorSats(slot, selectedDumpCard);
    }
}

void CtrUI::sendGiveUpPlayNow(int32_t slot, bool isSendTimeStamp, bool usedPreAction)
{
    if (GamesApiSelection::gamesApiSelection != nullptr) {
        GamesApiSelection::gamesApiSelection->sendMessage_GiveUpPlayNow(slot, isSendTimeStamp, usedPreAction);
    }
}

void CtrUI::sendReJoin(int32_t slot)
{
    // Sends the same message as OnImBackBtnAction but leaves the sit-out box and the waiting
    // banner alone.
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_ReJoin(slot);
    }
}

void CtrUI::sendZoneUnregister(int32_t slot)
{
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_ZoneUnregister(slot);
    }
}

void CtrUI::sendUnjoin(int32_t slot)
{
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_Unjoin(slot);
    }
}
