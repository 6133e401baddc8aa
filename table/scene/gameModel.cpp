// The per-table game model.
#include "table/scene/gameModel.h"

#include "core/LanguageText.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "session/GamesApiDataSet.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

namespace {

// Scheduling and cancelling share this key; with differing texts a cancel would miss the running
// poll.
constexpr std::string_view kWaitListPoll = "waitListPolling";

} // namespace

engine::Json gameModel::defaultTimebankTrigger()
{
    engine::Json trigger = engine::Json::object();
    trigger.set("reqSelection", false);
    trigger.set("sendTimeout", false);
    return trigger;
}

engine::Json gameModel::defaultDonModel()
{
    // The adjacent raw literals join into one JSON text, so each piece but the last must end with
    // its comma.
    return engine::Json::parse(R"({"status":"NotYet","tryJoinLock":false,"entryNumber":0,"prevCurrency":{},)"
                               R"("isGameWin":false,"risk":{"value":0},"win":{"value":0},"timeout":0,)"
                               R"("timestamp":"","afterCurrency":{},"card":{},"isDonWin":false,)"
                               R"("gameFinished":false,"isBet":false,"isWaitingForJoingingResult":false,)"
                               R"("isGetFirstGameWin":false})");
}

std::map<std::string, int64_t> gameModel::defaultCashStatistics()
{
    return {{"handPlayCount", 0}, {"potsWonCount", 0}, {"winNloss", 0}, {"sawFlopCount", 0}, {"totalBuyin", 0}};
}

// The game family is settled first, then the limit picks the prefix: Omaha with pot limit gives
// "PLO", with no limit "NLO", with another limit "FLO". Five-card Omaha has two labels, so each
// limit but pot limit gives "NLO5".
std::string gameModel::multitableSlotNameOf(std::string_view gameType, std::string_view limitType)
{
    const bool isPot = limitType == inc_mode::LIMIT_POTLIMIT;
    const bool isNoLimit = limitType == inc_mode::LIMIT_NOLIMIT;
    if (lib_pokerrule::is7Card(gameType)) {
        return "STUD";
    }
    if (lib_pokerrule::isOmaha(gameType)) {
        return isPot ? "PLO" : isNoLimit ? "NLO" : "FLO";
    }
    if (lib_pokerrule::is5CardOmaha(gameType)) {
        return isPot ? "PLO5" : "NLO5";
    }
    if (lib_pokerrule::isHoldem(gameType)) {
        // Tested before the other limits, since a no-betting table would otherwise fall through to
        // "FLH".
        if (limitType == inc_mode::LIMIT_NOBETTING) {
            return "SUR";
        }
        return isPot ? "PLH" : isNoLimit ? "NLH" : "FLH";
    }
    return {};
}

// Clears what belongs to one hand; seats, stakes, sit state and level data stay as they are.
void gameModel::initModel()
{
    lastReqTimeBank = false;
    totalPot = 0;
    deadPot = 0;
    potRakes = 0;
    isRunItTwiceHand = false;
    isDrawByeShowCards = false;
    isSplashPotAniPlayedInTheHand = false;
    isSplashPotAniPlayedInTheEntryByMe = false;
    assignedAntePots.clear();
    runItMoreWinner.clear();
    winner.clear();
    turnSeatStatus.clear();
    runItTwiceResult = engine::Json();
    lastChips = engine::Json();
    currentSelection.clear();
    potArray.fill(0);
    handEquites.clear();
    seatsEquites.clear();
    // Only these two keys are overwritten, so a "pendingAction" left by a time-bank reset stays in
    // the record.
    timebankTrigger.set("reqSelection", false);
    timebankTrigger.set("sendTimeout", false);
    // Stopped before the handle is emptied, because afterwards the model has no way to reach that
    // routine.
    rabbitCardClickTimerObj.stop();
    rabbitCardClickTimerObj = {};
    isAvailableMinimumRabbitCardSelectionTime = false;
    isPossibleClickRabbitCard = false;
    isRunningOpenRabbitCardAni = false;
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
    // A stopped routine never reaches its own last line, so the flag is lowered here by hand.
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
    // The view is looked up by slot after the wait, as the scene or the table may be gone by then.
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // A hand that began during the three seconds has set another round, and the notice is dropped.
    if (model == nullptr || model->round != "NoRound") {
        return;
    }
    if (auto* banner = CommonUi::ofChannel<CommonUiSystemWidePopup>(slot)) {
        banner->SetAlertMsg(true, LanguageText::commonMessage("GC-waiting-for-fleetor"), 0, "", nullptr);
    }
}

void gameModel::scheduleWithDelayForWaitList()
{
    cancelInvoke(kWaitListPoll);
    // With a first delay of 0 the requests go out at about 0, 5 and 10 seconds. The callback uses
    // this model, so the poll must end before the model does.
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
        // Only this turn is skipped; the repeat stays scheduled and tries again at the next
        // interval.
        engine::log::warn("table: no data-set service to ask the waiting list of slot " + std::to_string(channel));
        return;
    }
    GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForWaitlist(channel);
}

// Runs on disabling and again on destruction, so each step must tolerate having nothing left to
// stop.
void gameModel::stopTableWork()
{
    startNextDelayPacketTurnWithWaitingCoroutine.stop();
    clearWaitingMessageTimer();
    unscheduleForWaitList();
    railTableTimer.stop();
    rabbitCardClickTimerObj.stop();
}

void gameModel::onDisable()
{
    stopTableWork();
}

void gameModel::onDestroy()
{
    stopTableWork();
}
