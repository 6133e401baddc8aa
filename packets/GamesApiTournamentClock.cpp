// The tournament clock of a table: blind levels, breaks, hand-for-hand play, time-based finishes,
// waits and suspensions, and the rebuy and add-on windows, each with its banner.
#include "packets/GamesApiTournament.h"

#include "core/Format.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/lib_pokerrule.h"
#include "packets/TablePacketParts.h"
#include "platform/log/Log.h"
#include "platform/routines/Routine.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiDataSet.h"
#include "table/controls/tableView.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <string>

using namespace tablepacket;

namespace {

// "Inf" in a remaining time: the wait has no set end.
bool isOpenEnded(const engine::Json& time)
{
    return time.isString() && time.asString() == "Inf";
}

std::string withValue(std::string text, std::string_view marker, const std::string& value)
{
    // Texts with several values nest these calls: the inner one fills %1 and the outer one then
    // fills %2 in its result.
    return TextReplace::replaceAll(std::move(text), marker, value);
}

} // namespace

// ---- Levels ----

void GamesApiTournament::receiveMessage_LevelUpReady(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    // A missing key gives -1, "Inf" gives kOpenEndedSeconds, and a number is taken as it is, so 90
    // stays 90. A value that cannot be read as a number also ends as -1.
    const engine::Json time = payload["remainedTime"];
    if (!payload.has("remainedTime")) {
        model->nextLevelRemainedTime = -1;
    } else if (isOpenEnded(time)) {
        model->nextLevelRemainedTime = gameModel::kOpenEndedSeconds;
    } else {
        model->nextLevelRemainedTime = PacketFields::intOr(time, -1);
    }
    // Each field falls back to the value the model already holds, so a packet that names just the
    // next ante leaves the announced blinds and stakes alone.
    model->nextLevel = PacketFields::intOr(payload["nextLevel"], model->nextLevel);
    model->nextLevelSmallBlind = PacketFields::intOr(payload["smallBlind"], model->nextLevelSmallBlind);
    model->nextLevelBigBlind = PacketFields::intOr(payload["bigBlind"], model->nextLevelBigBlind);
    model->nextLevelAnte = PacketFields::intOr(payload["ante"], model->nextLevelAnte);
    model->nextLevelMinStakes = PacketFields::intOr(payload["minStakes"], model->nextLevelMinStakes);
    model->nextLevelMaxStakes = PacketFields::intOr(payload["maxStakes"], model->nextLevelMaxStakes);
    // The model is updated in either case; the felt is touched only for a finished turn at a
    // tournament table that has a view.
    if (!turn.isUnfinished() && lib_pokerrule::isTournament(turn.slot())) {
        if (tableView* felt = turn.view() != nullptr ? turn.view()->tableView() : nullptr) {
            felt->setLevelWithLevelReady();
        }
    }
}

void GamesApiTournament::receiveMessage_LevelUp(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    tournamentModel* tournament = turn.tournament();
    // Both models are needed below, so nothing is changed when one of them is missing.
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    model->level = PacketFields::intOr(payload["level"], model->level);
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setAllAmountWithShowChipsModel(slot);
    }
    // The comparison uses the level stored just above, so the notice comes on entering the last
    // level that allows a rebuy. Observers do not get it.
    if (model->level == tournament->rebuyAllowedLevel && !model->isObserved) {
        showTableMessage(slot, commonMessage("GT-notice-last-level-for-rebuy"), inc_mode::ONE_CLOSE);
    }
    // Amounts count as currency only for real-money play in something other than TOURN; the flag
    // goes to the formatter with each amount below.
    const bool isCurrency = model->currencyType != "TOURN" && model->mode == inc_mode::REAL;
    const auto amount = [isCurrency](int64_t cents) { return Format::CentLongFlexFormatWithCent(cents, isCurrency); };
    std::string notice;
    // The blinds are taken as a pair: a packet with just one of them changes neither and adds no
    // text.
    if (payload.has("smallBlind") && payload.has("bigBlind")) {
        model->sblindAmount = PacketFields::longOr(payload["smallBlind"], model->sblindAmount);
        model->bblindAmount = PacketFields::longOr(payload["bigBlind"], model->bblindAmount);
        notice = withValue(withValue(commonMessage("GT-changeblind"), "%1", amount(model->sblindAmount)), "%2",
            amount(model->bblindAmount));
    }
    // The limit text replaces a blind text, while the ante text further down is appended. Blinds
    // with an ante thus give two sentences, and stakes with an ante give the limit text followed
    // by the ante text.
    if (payload.has("minStakes") && payload.has("maxStakes")) {
        model->minStakes = PacketFields::intOr(payload["minStakes"], model->minStakes);
        model->maxStakes = PacketFields::intOr(payload["maxStakes"], model->maxStakes);
        notice = withValue(withValue(commonMessage("GT-changelimit"), "%1", amount(model->minStakes)), "%2",
            amount(model->maxStakes));
    }
    // Unlike the blinds and stakes, a missing ante does not keep the old value: a level without
    // the key has no ante, so the amount goes back to 0.
    if (payload.has("ante")) {
        model->anteAmount = PacketFields::longOr(payload["ante"], 0);
        notice += withValue(commonMessage("GT-changeante"), "%1", amount(model->anteAmount));
    } else {
        model->anteAmount = 0;
    }
    // The felt is looked up after the models are written, so a table without a view still has the
    // new level and amounts.
    tableView* felt = turn.view() != nullptr ? turn.view()->tableView() : nullptr;
    if (felt == nullptr) {
        return;
    }
    // The first level is where the tournament starts: nothing has changed to announce.
    if (model->level != 1 && !turn.isUnfinished()) {
        felt->setLevel(notice);
    }
    // The status is refreshed on the first level and on unfinished turns too, where no notice is
    // shown.
    felt->setStatus();
}

// ---- Breaks ----

void GamesApiTournament::receiveMessage_BreakTimeReady(TableTurn turn, const engine::Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    // The flag is set even when the banner is held back; receiveMessage_BreakTime clears it when
    // the break packet arrives.
    tournament->isBreakTimeReady = true;
    // During a multi-day suspension, or when the packet itself announces one, the short-break
    // notice is left out. The 0 shows the banner without a countdown.
    if (!tournament->isMultiDaySuspendGame && !payload["isMultiDay"].asBool()) {
        showBanner(turn.slot(), "GT-breakready", 0);
    }
}

void GamesApiTournament::receiveMessage_EventBreakTimeReady(TableTurn turn, const engine::Json& /*payload*/)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    // Shares its flag with receiveMessage_BreakTimeReady, but the packet is not asked about a
    // multi-day break here; just the stored suspension silences the banner.
    tournament->isBreakTimeReady = true;
    if (!tournament->isMultiDaySuspendGame) {
        showBanner(turn.slot(), "GT-breakready", 0);
    }
}

void GamesApiTournament::receiveMessage_BreakTime(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr || !payload.has("remainedTime")) {
        return;
    }
    // Cleared before the multi-day check, so that a break packet ignored below still ends the
    // ready state. A packet without a remaining time does not get this far.
    tournament->isBreakTimeReady = false;
    // Presence and value are kept apart because a missing isMultiDay and an explicit false mean
    // different things during a suspension: the first is ignored, the second goes through.
    const bool saysMultiDay = payload.has("isMultiDay");
    const bool isMultiDay = payload["isMultiDay"].asBool();
    // The night of a multi-day tournament is only ended by a break that says it is not one.
    if (tournament->isMultiDaySuspendGame && (!saysMultiDay || isMultiDay)) {
        return;
    }
    const int32_t seconds = PacketFields::intOr(payload["remainedTime"], 0);
    // No time left is the end of the break: both flags are cleared and the banner goes. An
    // unreadable time counts as 0 and ends the break as well.
    if (seconds <= 0) {
        tournament->isMultiDaySuspendGame = false;
        tournament->isBreakTime = false;
        hideBanner(slot);
        return;
    }
    // From here on the check above drops later break packets unless they carry isMultiDay as
    // false. The banner already up is taken down before the countdown is put in its place.
    if (isMultiDay) {
        tournament->isMultiDaySuspendGame = true;
        hideBanner(slot);
    }
    showBanner(slot, "GT-tournament-resume-game-time", seconds);
    tournament->isBreakTime = true;
}

void GamesApiTournament::receiveMessage_EventBreakTime(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    const tournamentModel* tournament = turn.tournament();
    // A multi-day suspension keeps its own banner, so event breaks are ignored while it lasts.
    // This handler changes no break flags.
    if (tournament == nullptr || tournament->isMultiDaySuspendGame || !payload.has("eventType")
        || !payload.has("remainedTime")) {
        return;
    }
    const int32_t seconds = PacketFields::intOr(payload["remainedTime"], 0);
    // The end of the time hides the banner whatever the event type is; a positive time shows one
    // just for "Tobrin", with the same key serving as text and as tag.
    if (seconds <= 0) {
        hideBanner(slot);
    } else if (payload["eventType"].asString() == "Tobrin") {
        showBanner(slot, kTobrinResumeKey, seconds, kTobrinResumeKey);
    }
}

void GamesApiTournament::receiveMessage_AddonBreakTime(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
    // The add-on itself is announced by the add-on packets; the break changes nothing here.
}

// ---- Hand-for-hand play ----

void GamesApiTournament::receiveMessage_HandForHandReady(TableTurn turn, const engine::Json& /*payload*/)
{
    showBanner(turn.slot(), "GT-entering-hand-for-hand", kHandForHandNoticeSeconds);
}

void GamesApiTournament::receiveMessage_HandForHandWaiting(TableTurn turn, const engine::Json& payload)
{
    // The next packet goes first; the banner follows it.
    turn.handBack();
    // The turn has already been given back by now, so the early return below does not hold up the
    // next packet.
    const gameModel* model = turn.model();
    if (model == nullptr || model->tableStateType == "Completed" || !payload.has("remainedTime")) {
        return;
    }
    const engine::Json time = payload["remainedTime"];
    // "Inf" shows the notice without a countdown and 0 removes it. Another number, such as 15,
    // leaves the banner as it is; the default of -1 keeps an unreadable time from being taken for
    // 0.
    if (isOpenEnded(time)) {
        showBanner(turn.slot(), "GT-during-hand-for-hand", 0);
    } else if (PacketFields::intOr(time, -1) == 0) {
        hideBanner(turn.slot());
    }
}

void GamesApiTournament::receiveMessage_HandForHand(TableTurn turn, const engine::Json& payload)
{
    // Given back before the checks, as in receiveMessage_HandForHandWaiting, so an early return
    // cannot keep the turn.
    turn.handBack();
    const gameModel* model = turn.model();
    if (model == nullptr || model->tableStateType == "Completed") {
        return;
    }
    // Only a time of exactly 0 means that this phase is over. A missing or unreadable time changes
    // nothing.
    if (payload.has("remainedTime") && PacketFields::intOr(payload["remainedTime"], -1) == 0) {
        // The standing notice has no countdown, so it is hidden first and then replaced by one
        // that runs for kHandForHandNoticeSeconds.
        hideBanner(turn.slot());
        showBanner(turn.slot(), "GT-over-hand-for-hand", kHandForHandNoticeSeconds);
    }
}

// ---- Finishes, waits and suspensions ----

void GamesApiTournament::receiveMessage_TimeBasedFinishReady(TableTurn turn, const engine::Json& /*payload*/)
{
    // With 0 seconds the notice has no countdown; receiveMessage_TimeBasedFinish takes it down.
    showBanner(turn.slot(), "GC-time-based-finish-ready", 0);
}

void GamesApiTournament::receiveMessage_TimeBasedFinish(TableTurn turn, const engine::Json& /*payload*/)
{
    hideBanner(turn.slot());
}

void GamesApiTournament::receiveMessage_RoundupWaiting(TableTurn turn, const engine::Json& payload)
{
    // The number of seconds is not shown: a time other than 0 puts up the waiting notice without a
    // countdown, and 0 or a missing time removes it.
    if (PacketFields::intOr(payload["remainedTime"], 0) != 0) {
        showBanner(turn.slot(), "GC-round-wait", 0);
    } else {
        hideBanner(turn.slot());
    }
}

void GamesApiTournament::receiveMessage_ManagementSuspendGame(TableTurn turn, const engine::Json& /*payload*/)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    hideBanner(turn.slot());
    showBanner(turn.slot(), "GT-tournament-management-suspend-games", 0);
    // The flag stays set until receiveMessage_ResumeGameReady clears it.
    tournament->isManagementSuspendGame = true;
}

void GamesApiTournament::receiveMessage_ResumeGameReady(TableTurn turn, const engine::Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    tournament->isManagementSuspendGame = false;
    // Uses the same text as a running break, here counting down to the restart. Without a
    // remaining time the text stands without a countdown.
    showBanner(turn.slot(), "GT-tournament-resume-game-time", PacketFields::intOr(payload["remainedTime"], 0));
    // The whole payload is passed on to the topic handler as well, after the flag and the banner
    // have been brought up to date.
    if (GamesApiDataSet::gamesApiDataSet != nullptr) {
        GamesApiDataSet::gamesApiDataSet->receiveMessage_Topic(turn.slot(), payload);
    }
}

void GamesApiTournament::receiveMessage_EntranceWait(int32_t slot, const engine::Json& payload)
{
    GameView* view = viewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    const int32_t seconds = PacketFields::intOr(payload["remainedTime"], 0);
    // A missing view leaves the tournament null too, so this return also guarantees that the view
    // exists for the seat lookup below.
    if (tournament == nullptr || seconds <= 0) {
        return;
    }
    const std::string_view text = tournament->isSurvivorSates ? "GT-survivor-flip-entering-time" : kEnteringTimeKey;
    const PlayView* seats = view->playerView();
    // The intro needs a mystery bounty tournament with a known bounty distribution and at least
    // one seated player. If one of these is missing, the plain countdown runs for the whole wait.
    const bool hasBountyIntro = tournament->isMysteryBounty && !tournament->randomBountyDistribution.isEmpty()
        && seats != nullptr && seats->getSeatPlayerCount() > 0;
    CtrUIAniCombination* animations = CtrUIAniCombination::ctrUIAniCombination;
    if (!hasBountyIntro || animations == nullptr) {
        showBanner(slot, text, seconds);
        return;
    }
    // The intro lasts the last twenty seconds of the wait.
    if (seconds > kBountyIntroSeconds) {
        if (CommonUiSystemWidePopup* banner = bannerOf(slot)) {
            // The tag stays kEnteringTimeKey even where the text is the survivor one. The callback
            // runs later, so it keeps just the slot and looks the animations up again.
            banner->SetAlertMsg(true, commonMessage(text), seconds - kBountyIntroSeconds, std::string(kEnteringTimeKey),
                [slot]() {
                    if (CtrUIAniCombination::ctrUIAniCombination != nullptr) {
                        CtrUIAniCombination::ctrUIAniCombination->startMysteryBountyAnimation(slot);
                    }
                });
        }
    } else if (seconds > kShortBountyIntroSeconds) {
        animations->startMysteryBountyAnimation(slot);
    } else if (seconds > 2) {
        animations->startShortMysteryBountyAnimation(slot);
    }
}

void GamesApiTournament::receiveMessage_FinalTable(int32_t slot, const engine::Json& /*payload*/)
{
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    // finalTable and the prize request belong to scheduled tournaments; isFinalTableOrigin below
    // is set for the other categories too.
    if (model->category == inc_mode::CATEGORY_SCHEDULED) {
        tournament->finalTable = true;
        if (GamesApiDataSet::gamesApiDataSet != nullptr) {
            GamesApiDataSet::gamesApiDataSet->sendMessage_Prizes(slot, true);
        }
    }
    tournament->isFinalTableOrigin = true;
}

// ---- Rebuy and add-on ----

void GamesApiTournament::receiveMessage_Rebuy(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    tournamentModel* tournament = turn.tournament();
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    const bool hasTime = payload.has("remainedTime");
    const int32_t seconds = PacketFields::intOr(payload["remainedTime"], 0);
    // One automatic answer per table: a packet that repeats the window while the answer waits
    // leaves that answer to run.
    if (model->isTryBuyMore && hasTime && !tournament->rebuyAnswerRoutine.isRunning()) {
        tournament->rebuyAnswerRoutine = tournament->startRoutine(SendRebuy(slot, seconds));
    }
    PlayView* seats = turn.seats();
    // The seat clocks and the banner are for a user whose currentSeat is negative. A player with a
    // seat leaves here, after the automatic answer has been arranged.
    if (!hasTime || !payload.has("seatsOnRebuy") || model->currentSeat >= 0 || seats == nullptr) {
        return;
    }
    const engine::Json onRebuy = payload["seatsOnRebuy"];
    // Captures the list by reference, which holds because the lambda is used only inside this
    // call, while the list is alive.
    const auto isOnRebuy = [&onRebuy](int32_t seat) {
        const auto& items = onRebuy.items();
        return std::any_of(items.begin(), items.end(), [seat](const engine::Json& item) { return item.asInt() == seat; });
    };
    // Brings the running clocks in line with the list. If seats 2 and 5 are running and the packet
    // names 5 and 7, seat 2 stops, seat 7 starts and seat 5 keeps its clock without a restart.
    for (int32_t seat = 0; seat < seats->seatPlaceCount(); ++seat) {
        const PlayerArea* area = seats->player(seat);
        const bool isRunning = area != nullptr && area->isTimerRunning();
        if (isRunning && !isOnRebuy(seat)) {
            seats->stopTimerAnimation(seat);
        } else if (!isRunning && isOnRebuy(seat)) {
            seats->runTimerAnimationForRebuy(seat, seconds);
        }
    }
    std::string_view text = "GT-waiting-for-player-to-rebuy";
    if (payload["isLastRebuyChance"].asBool()) {
        // Stays set after this packet; receiveMessage_AddonTimeReady reads it and then leaves out
        // its notice.
        tournament->isLastRebuyChance = true;
        text = "GT-notice-last-hand-rebuy";
    }
    // A banner that is already open is kept, so repeated rebuy packets do not restart the
    // countdown or cover another notice.
    if (const CommonUiSystemWidePopup* banner = bannerOf(slot); banner != nullptr && !banner->isOpened()) {
        showBanner(slot, text, seconds);
    }
    turn.handBackAfter(kRebuyPause);
}

engine::Routine GamesApiTournament::SendRebuy(int32_t slot, int32_t remainedTime)
{
    // A negative time is waited out as 0 seconds.
    co_await engine::WaitSeconds(std::max(remainedTime, 0));
    // Nothing from before the wait is reused: the table may have closed meanwhile, so the view,
    // model and box are looked up again by slot.
    GameView* view = viewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
    // The answer is dropped if the user no longer wants more chips, or if the message box carries
    // a key, as a keep-watching question does; closing that box would take away a different
    // question.
    if (model == nullptr || !model->isTryBuyMore || box == nullptr || !box->mlKey.empty()) {
        co_return;
    }
    if (GamesApiBuy::gamesApiBuy != nullptr) {
        GamesApiBuy::gamesApiBuy->sendMessage_BuyChip(slot, 0);
    }
    box->closePopUp();
}

void GamesApiTournament::receiveMessage_Addon(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    // Removes a notice left from before, such as the add-on ready one, even if this packet brings
    // no time and so no new banner.
    hideBanner(slot);
    turn.handBack();
    if (payload.has("remainedTime") && viewOf(slot) != nullptr) {
        showBanner(slot, "GT-notice-addon-ing", PacketFields::intOr(payload["remainedTime"], 0));
    }
}

void GamesApiTournament::receiveMessage_AddonTimeReady(TableTurn turn, const engine::Json& /*payload*/)
{
    const tournamentModel* tournament = turn.tournament();
    // After the last rebuy chance has been announced, this notice is left out.
    if (tournament != nullptr && !tournament->isLastRebuyChance) {
        showBanner(turn.slot(), "GT-notice-addon-ready", 0);
    }
}
