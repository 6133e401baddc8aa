// The table controller: the start and the finish of a hand.
#include "table/scene/CtrUI.h"

#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Toggle.h"
#include "session/GamesApiConnect.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyView.h"
#include "table/seats/PlayView.h"

namespace {

// The hand's seat, bounty and rabbit-card animations that hold back its finish.
bool isHandAnimationRunning(const GameView& view)
{
    // A view or model that is missing counts as not running, so its absence can't hold the finish
    // back for ever.
    const PlayView* seats = view.playerView();
    if (seats != nullptr && seats->isRunningShowCardsAndReturnCardAnimation()) {
        return true;
    }
    const AnimationView* animations = view.animationView();
    const MysteryBountyView* bounty = animations != nullptr ? animations->mysteryBountyView() : nullptr;
    if (bounty != nullptr && bounty->isRunningBountyKoVillainAnimation()) {
        return true;
    }
    // The last two conditions are plain model flags: whoever sets one must also clear it, or
    // runHandFinishWait keeps polling for as long as this table stays in its slot.
    const gameModel* model = view.model();
    return model != nullptr && (model->isAvailableMinimumRabbitCardSelectionTime || model->isRunningOpenRabbitCardAni);
}

} // namespace

void CtrUI::OnHandStart(int32_t slot, int64_t handNumber)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    // A number of zero or less leaves the model's hand number and the felt as they are; the rest
    // of the start still runs.
    if (handNumber > 0) {
        OnUpdateHandNumber(slot, handNumber, false);
    }
    padViewController* pad = view->padView();
    // Only a player who takes part and isn't sitting out stops waiting for the big blind here.
    // This undoes isWaitFor and the pad state set by selectionWaitForBB.
    if (model->isParticipant && model->sitState != SitState::SitOut) {
        if (pad != nullptr) {
            pad->showCustomPreActionForWaitForBB(false);
        }
        model->isWaitFor = false;
        if (model->category == inc_mode::CATEGORY_CASH && Tessary::tessary->multiTableBarView != nullptr) {
            Tessary::tessary->multiTableBarView->setSitInStatus(slot, true);
        }
    }
    const bool isJackpotUi = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
    engine::Toggle* toggle = pad != nullptr ? pad->whirloToggle() : nullptr;
    // The toggle is synced only when it goes from hidden to shown; one that is already active
    // isn't touched.
    if (isJackpotUi && toggle != nullptr && !toggle->node()->activeSelf()) {
        toggle->node()->setActive(true);
        pad->syncWhirloToggleFromModel();
    }
}

void CtrUI::OnUpdateHandNumber(int32_t slot, int64_t handNumber, bool isUnfinished)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    // At a rush table a mere watcher's hand number isn't tracked, so neither the model nor the
    // felt changes.
    if (model == nullptr || (!model->isParticipant && model->category == inc_mode::CATEGORY_RUSH)) {
        return;
    }
    // Despite its name, prevTableNumber holds the previous hand's number, so it must be filled
    // before handNumber is overwritten. With 500 stored and 501 arriving, it becomes 500. On the
    // very first hand nothing is stored yet and it stays 0. An unfinished hand fills it only while
    // it is still 0, so an earlier value survives.
    if (model->handNumber > 0 && (!isUnfinished || model->prevTableNumber == 0)) {
        model->prevTableNumber = model->handNumber;
    }
    model->handNumber = handNumber;
    ::tableView* felt = view->tableView();
    if (felt == nullptr) {
        return;
    }
    felt->setCurrentHand(handNumber);
    engine::Node* lastHand = felt->lastHand();
    if (lastHand == nullptr) {
        return;
    }
    // The seat is read at the table that has the focus, not at this one.
    const gameModel* focused = modelAt(Tessary::tessary->gameChannel);
    const bool hasFocusedSeat = focused != nullptr && focused->mySeat >= 0;
    // The first matching case wins. No previous hand hides the last-hand node, then come the cash
    // and rush exceptions. At a jackpot table that reaches the last case the node keeps its
    // present state, neither shown nor hidden.
    if (model->prevTableNumber == 0) {
        lastHand->setActive(false);
    } else if (!hasFocusedSeat && model->category == inc_mode::CATEGORY_CASH) {
        lastHand->setActive(false);
    } else if (hasFocusedSeat && !model->prevHandIsParticipant && model->category == inc_mode::CATEGORY_RUSH) {
        lastHand->setActive(false);
    } else if (CtrUiCondition::ctrUiCondition == nullptr || !CtrUiCondition::ctrUiCondition->isJackpotUi(slot)) {
        lastHand->setActive(true);
    }
}

void CtrUI::OnHandFinished(int32_t slot, bool isHandAbort, engine::Completion handBack)
{
    gameModel* model = modelAt(slot);
    if (model == nullptr) {
        return;
    }
    // The selection is cleared at once, while the rest of the clean-up waits at least one second
    // for the animations.
    model->currentSelection.clear();
    isRunningPlayerSeatAnimationForHandDelay(slot, isHandAbort, 1, std::move(handBack));
}

// Despite the name this answers no question: it starts the wait that ends in OnHandFinishedRun.
// Without a view it returns an empty handle and handBack is never called.
engine::RoutineHandle CtrUI::isRunningPlayerSeatAnimationForHandDelay(
    int32_t slot, bool isHandAbort, int32_t seconds, engine::Completion handBack)
{
    GameView* view = viewAt(slot);
    if (view == nullptr) {
        return {};
    }
    // The routine gets a weak reference as well as the slot, because during the wait the view can
    // go and another table can take the same slot number.
    return startRoutine(runHandFinishWait(slot, isHandAbort, seconds, view->weakRef(view), std::move(handBack)));
}

engine::Routine CtrUI::runHandFinishWait(
    int32_t slot, bool isHandAbort, int32_t seconds, engine::WeakRef<GameView> table, engine::Completion handBack)
{
    while (true) {
        co_await engine::WaitSeconds(seconds);
        GameView* view = table.get();
        if (view == nullptr || viewAt(slot) != view) {
            // The table was left: its queue is gone, and a table now in the slot is not this one.
            co_return;
        }
        if (!isHandAnimationRunning(*view)) {
            break;
        }
        // The caller's delay counts only for the first wait; after that the animations are polled
        // once a second. With a first delay of 1 and an animation that ends after 2.5 seconds, the
        // checks at 1 and 2 fail and the finish runs at 3.
        seconds = 1;
    }
    OnHandFinishedRun(slot, isHandAbort, std::move(handBack));
}

// Unlike runHandFinishWait, this path waits the given seconds once and then finishes without
// asking whether an animation is still running.
engine::RoutineHandle CtrUI::startAfterOnHandFinishedRun(
    int32_t slot, bool isHandAbort, int32_t seconds, engine::Completion handBack)
{
    GameView* view = viewAt(slot);
    if (view == nullptr) {
        return {};
    }
    return startRoutine(runAfterDelay(slot, isHandAbort, seconds, view->weakRef(view), std::move(handBack)));
}

engine::Routine CtrUI::runAfterDelay(
    int32_t slot, bool isHandAbort, int32_t seconds, engine::WeakRef<GameView> table, engine::Completion handBack)
{
    co_await engine::WaitSeconds(seconds);
    if (GameView* view = table.get(); view != nullptr && viewAt(slot) == view) {
        OnHandFinishedRun(slot, isHandAbort, std::move(handBack));
    }
}

void CtrUI::OnHandFinishedRun(int32_t slot, bool isHandAbort, engine::Completion handBack)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    ::tableView* felt = view->tableView();
    PlayView* seats = view->playerView();
    if (model->category == inc_mode::CATEGORY_RUSH && felt != nullptr) {
        felt->showBombPotLogo(false);
    }
    if (seats != nullptr) {
        seats->updateAmountByLastChips(slot);
    }
    model->totalPot = 0;
    model->currentSeat = -1;
    view->initLayer();
    model->myHoleCards.clear();
    setClearHandStrengthText(slot);
    if (seats != nullptr) {
        seats->unsetEquity();
    }
    // The state must change before the call: OnUserSittingOut only shows the rejoin button and
    // returns while it still reads SitOutDealtIn.
    if (model->sitState == SitState::SitOutDealtIn) {
        // The player who timed out now sits out in the ordinary way.
        model->sitState = SitState::SitOut;
        OnUserSittingOut(slot);
    }
    if (lib_pokerrule::isFleetorSatellite(slot) && model->mySeat >= 0 && !model->isObserved && seats != nullptr) {
        setAtmAmountForFleetorSatellite(slot, seats->getPlayerBalance(model->mySeat));
    }
    model->isPossibleClickRabbitCard = false;
    // An aborted hand sends no ReadyForNextHand; its clean-up and handBack still run.
    if (!isHandAbort) {
        OnResponseHandResult(slot, model->handResultTimeStemp);
    }
    // handBack can run code that removes this table, so view, model, felt and seats mustn't be
    // dereferenced after it. The model is looked up again and the old pointer serves only for
    // comparison. Code run by handBack still sees isShowCards as the hand left it.
    std::move(handBack)();
    // The view may have gone with the turn's packets.
    if (gameModel* after = modelAt(slot); after == model) {
        model->isShowCards = false;
    }
}

void CtrUI::OnResponseHandResult(int32_t slot, const std::string& timestamp)
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // A watcher without a seat, or a result without a timestamp, has nothing to answer.
    if (model == nullptr || model->mySeat < 0 || timestamp.empty()) {
        return;
    }
    const padViewController* pad = view->padView();
    const BookView* book = pad != nullptr ? pad->bookView() : nullptr;
    const tournamentModel* tournament = view->tournament();
    bool sitOutNextHand = book != nullptr && book->getButtonChecked(BookView::kSitOutNextHand);
    // A reserved FTW at this kind of satellite forces the sit-out, whatever the player's check box
    // says.
    if (lib_pokerrule::isFleetorSatellite(slot) && tournament != nullptr && tournament->isReservedFtw) {
        sitOutNextHand = true;
    }
    // The big-blind box is read only at rush tables and at cash tables with isAnte set; elsewhere
    // false is sent even if the box is checked.
    const bool readsNextBigBlind
        = model->category == inc_mode::CATEGORY_RUSH || (model->category == inc_mode::CATEGORY_CASH && model->isAnte);
    const bool sitOutNextBigBlind
        = readsNextBigBlind && book != nullptr && book->getButtonChecked(BookView::kSitOutNextBB);
    engine::Json payload = engine::Json::object();
    payload.set("sitOutNextHand", sitOutNextHand);
    payload.set("sitOutNextBigBlind", sitOutNextBigBlind);
    payload.set("timestamp", timestamp);
    GamesApiConnect::sendForTable(slot, "ReadyForNextHand", payload);
}

void CtrUI::OnStartWinAmount(int32_t slot, const engine::Json& winData)
{
    if (GameView* view = viewAt(slot); view != nullptr && view->playerView() != nullptr) {
        view->playerView()->setWinChip(winData);
    }
}
