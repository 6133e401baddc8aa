// The table controller of a watched cash table's seats.
#include "table/scene/CtrUiSeat.h"

#include "core/Global.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "table/controls/RailTableView.h"
#include "table/controls/padViewController.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/SlotTable.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include <exception>
#include <string>
#include <utility>

// Works out what a watching player sees and may ask for at a cash table, from the game model of
// the slot. The rail-table display is recomputed in full from the ticket counts and times in that
// model. Tickets reach the model either through setRailTableTicketInfo or through a delayed
// request whose result is then copied to the global state. Requests go out through GamesApiConnect
// and GamesApiDataSet, and are dropped when the one needed does not exist.
CtrUiSeat* CtrUiSeat::ctrUiSeat = nullptr;

namespace {

GameView* seatViewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// Used next to the cash tests below to leave fast-fold tables out.
bool isFastFold(const gameModel& model)
{
    return model.category == inc_mode::CATEGORY_RUSH;
}

} // namespace

void CtrUiSeat::awake()
{
    keepInstanceIn(ctrUiSeat);
}

void CtrUiSeat::updateRailTableButton(int32_t slot)
{
    GameView* view = seatViewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    padViewController* pad = view != nullptr ? view->padView() : nullptr;
    RailTableView* rail = view != nullptr ? view->railTableView() : nullptr;
    if (model == nullptr || seats == nullptr || pad == nullptr || rail == nullptr) {
        return;
    }
    // Leaving here keeps the rail-table controls as they are; it does not hide them.
    if (model->isObserved || !lib_pokerrule::isCashCategory(model->category) || isFastFold(*model)
        || seats->getSeatPlayerCountWithoutReserved() == 0 || pad->isBookShowing()) {
        return;
    }
    // Only a list that is known and empty counts as no ticket left. While the value is not an
    // array the tickets are unknown, and the player is not treated as having none.
    const bool hasNoTicketLeft = model->railTableTickets.isArray() && model->railTableTickets.size() == 0;
    // A seated player, or one without tickets, has no use for the rail table, so the button, the
    // notice and their node all go, and the join restriction on the seats is lifted.
    if (model->mySeat >= 0 || hasNoTicketLeft) {
        rail->showRailTableBtn(false, model->extraRailTableTicketCnt, RailTableView::kDefault);
        rail->showRailTableNotice(false, 0, 0);
        rail->node()->setActive(false);
        if (PlayView* playView = view->playerView()) {
            playView->setJoinRestriction(false);
        }
        return;
    }
    // While a ticket is in use the notice shows both remaining times and the button is hidden.
    // This comes before the ticket counts, which would otherwise bring the button back.
    if (model->isRailTableViewUsing) {
        pad->startDownSButtons();
        rail->showRailTableNotice(true, model->extraRailTableViewExpireTime, model->extraJoinRestictionExpireTime);
        rail->showRailTableBtn(false, model->extraRailTableTicketCnt, RailTableView::kDefault);
        return;
    }
    std::string_view position = RailTableView::kDefault;
    // The button has to make room for what is shown beside it. The restriction notice takes
    // precedence, and the waiting-list button is asked about only when there is no notice.
    if (model->isRestrictedJoinTable) {
        rail->showRailTableNotice(true, 0, model->extraJoinRestictionExpireTime);
        position = RailTableView::kWithNotice;
    } else {
        rail->showRailTableNotice(false, 0, 0);
        position = pad->isShowJoinWaitingListButton() ? RailTableView::kWithJoinWaiting : RailTableView::kDefault;
    }
    // With 2 tickets the button shows without a charge time. With 0 tickets and a charge time of
    // 30 it shows with that time, and with 0 and 0 it is hidden.
    if (model->extraRailTableTicketCnt >= 1) {
        rail->showRailTableBtn(true, model->extraRailTableTicketCnt, position);
    } else if (model->extraChargeTime > 0) {
        rail->showRailTableBtn(true, model->extraRailTableTicketCnt, position, model->extraChargeTime);
    } else {
        rail->showRailTableBtn(false, model->extraRailTableTicketCnt, RailTableView::kDefault);
    }
}

bool CtrUiSeat::isNotGetCardsCashGame(int32_t slot) const
{
    const GameView* view = seatViewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    return model != nullptr && lib_pokerrule::isCashGame(slot) && !isFastFold(*model) && !model->isGetCard;
}

void CtrUiSeat::checkForPostBetPopup(int32_t slot)
{
    const GameView* view = seatViewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    // The flag lives in the scene's model, not in the table's, so marking it at one slot also ends
    // the check for the other slots.
    PokerModel* scene = PokerModel::tessaryModel;
    if (model == nullptr || seats == nullptr || scene == nullptr) {
        return;
    }
    if (model->isObserved || scene->isFirstNoticedPostBet || model->isGetCard) {
        return;
    }
    if (!lib_pokerrule::isCashCategory(model->category) || isFastFold(*model)) {
        return;
    }
    // The player's own seat is taken out of the count: 3 seated players including this one give 2
    // others. Seated alone gives 0, and the flag stays unset for a later call.
    const int32_t others = seats->getSeatPlayerCount() - (model->mySeat >= 0 ? 1 : 0);
    if (others > 0) {
        scene->isFirstNoticedPostBet = true;
    }
}

void CtrUiSeat::checkAndLeaveWaitList(int32_t slot)
{
    const GameView* view = seatViewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Both conditions are needed: a seated player sends nothing here, and a wait number of 0 means
    // there is no place to give up.
    if (model != nullptr && model->mySeat < 0 && model->isWaitNumber > 0 && GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_Unjoin(slot);
    }
}

void CtrUiSeat::setRailTableTicketInfo(int32_t slot, const engine::Json& tickets)
{
    GameView* view = seatViewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || !tickets.isArray() || GamesApiDataSet::gamesApiDataSet == nullptr) {
        return;
    }
    // The model takes the list before the handler runs. The handler gets a clone inside an object
    // with a "tickets" key, so nothing it does to its copy reaches the model's list.
    model->railTableTickets = tickets;
    engine::Json answer = engine::Json::object();
    answer.set("tickets", tickets.clone());
    GamesApiDataSet::gamesApiDataSet->receiveMessage_FetchRailTableTicketsResult(slot, answer);
}

engine::RoutineHandle CtrUiSeat::callFetchRailTableTickets(int32_t slot)
{
    return startRoutine(runFetchRailTableTickets(slot));
}

engine::Routine CtrUiSeat::runFetchRailTableTickets(int32_t slot)
{
    // Taken before the wait, so that after ten seconds the routine can tell whether the slot still
    // holds the same table and give up if it does not.
    const SlotTable table = SlotTable::of(slot);
    co_await engine::WaitSeconds(kRailTableTicketsDelay);
    if (!table.isHeld() || GamesApiDataSet::gamesApiDataSet == nullptr) {
        co_return;
    }
    try {
        // The answer comes later still, so the callback looks the view and model up again. It
        // reads the list from the model, which must have been filled by then, and clones it to
        // keep the global copy separate.
        GamesApiDataSet::gamesApiDataSet->sendMessage_FetchRailTableTickets(table.slot(), [table] {
            GameView* view = table.view();
            if (view != nullptr && view->model() != nullptr && Global::global != nullptr) {
                Global::global->railTableTickets = view->model()->railTableTickets.clone();
            }
        });
    } catch (const std::exception& error) {
        // A failed request ends as a warning here instead of leaving the routine as an exception.
        engine::log::warn("seats: the rail-table tickets of slot " + std::to_string(table.slot()) + " were not asked: " + error.what());
    }
}

void CtrUiSeat::sendTryJoin(int32_t slot, int32_t seat)
{
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_TryJoin(slot, seat);
    }
}

void CtrUiSeat::sendTryJoinForProtected(int32_t slot, int32_t seat, const std::string& password)
{
    if (GamesApiConnect::gamesApiConnect != nullptr) {
        GamesApiConnect::gamesApiConnect->sendMessage_tryJoinForProtected(slot, seat, password);
    }
}

void CtrUiSeat::requestBombPotInfo(int32_t slot, std::function<void()> onInfo)
{
    // Without GamesApiDataSet nothing is sent and onInfo does not run.
    if (GamesApiDataSet::gamesApiDataSet != nullptr) {
        GamesApiDataSet::gamesApiDataSet->sendMessage_RequestBombPotInfo(slot, std::move(onInfo));
    }
}
