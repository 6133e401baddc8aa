// The per-table game model.
#include "table/scene/gameModel.h"

#include "core/LanguageText.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiSystemWidePopup.h"

void gameModel::onDestroy()
{
    startNextDelayPacketTurnWithWaitingCoroutine.stop();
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
