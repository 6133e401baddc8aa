// The per-table game model.
#include "table/scene/gameModel.h"

#include "core/LanguageText.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "session/GamesApiDataSet.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kWaitListPoll = "waitListPolling";

} // namespace

void gameModel::scheduleWithDelayForWaitList()
{
    cancelInvoke(kWaitListPoll);
    invokeRepeating(std::string(kWaitListPoll), 0, kWaitListPollSeconds, [this] { runWaitListPolling(); },
        engine::RepeatOptions{0, true});
}

void gameModel::unscheduleForWaitList()
{
    cancelInvoke(kWaitListPoll);
}

void gameModel::runWaitListPolling()
{
    if (GamesApiDataSet::gamesApiDataSet == nullptr) {
        engine::log::warn("table: no data-set service to ask the waiting list of slot " + std::to_string(channel));
        return;
    }
    GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForWaitlist(channel);
}

void gameModel::onDestroy()
{
    startNextDelayPacketTurnWithWaitingCoroutine.stop();
    unscheduleForWaitList();
    waitingMessageTimerCoroutine.stop();
    railTableTimer.stop();
}

void gameModel::waitingMessageTimer(int32_t slot)
{
    waitingMessageTimerCoroutine.stop();
    waitingMessageTimerCoroutine = startRoutine(runWaitingMessageTimer(slot));
}

void gameModel::clearWaitingMessageTimer()
{
    waitingMessageTimerCoroutine.stop();
    waitingMessageTimerCoroutine = {};
    isWaitingMessageTimerRunning = false;
}

engine::Routine gameModel::runWaitingMessageTimer(int32_t slot)
{
    isWaitingMessageTimerRunning = true;
    co_await engine::WaitSeconds(kWaitingMessageDelay);
    showWaitingMessage(slot);
    isWaitingMessageTimerRunning = false;
}

void gameModel::showWaitingMessage(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || model->round != "NoRound") {
        return;
    }
    if (auto* banner = CommonUi::ofChannel<CommonUiSystemWidePopup>(slot)) {
        banner->SetAlertMsg(true, LanguageText::commonMessage("GC-waiting-for-fleetor"), 0, "", nullptr);
    }
}
