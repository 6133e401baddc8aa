// The action results of every seat of one table and the pre-actions offered to the player.
#include "packets/GamesApiSelection.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "packets/GamesApiCo.h"
#include "packets/TablePacketParts.h"
#include "server/CtrLog.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUI.h"
#include "table/scene/MultiTable.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The all-in suspense music, stopped when the player plays it safe.
constexpr int32_t kAllInSuspenseSound = 26;

// Sums of amounts from the wire stay in range.
int64_t addClamped(int64_t left, int64_t right)
{
    int64_t sum = 0;
    // Two numbers can overflow a sum only when they have the same sign, so the sign of right alone
    // tells which end was passed: the maximum plus 1 stays the maximum, and the minimum plus -1
    // stays the minimum.
    if (__builtin_add_overflow(left, right, &sum)) {
        return right > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

bool isOneOf(std::string_view flag, std::initializer_list<std::string_view> flags)
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool isAOFLBoxTable(int32_t slot)
{
    // Without the Global state the answer is false, so callers then treat the table as an ordinary
    // one instead of failing.
    return Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(slot);
}

// A discard names its card by index; the seat reads the index from the first key of what it is
// given.
engine::Json discardedCardOf(const engine::Json& action)
{
    engine::Json discarded = engine::Json::object();
    const engine::Json cards = action["cards"];
    // A cards array of [2] becomes {"2": 2}, the key being the index as text. A missing or empty
    // array, or a first element that is not an integer, leaves the object empty; elements after
    // the first are ignored.
    if (cards.isArray() && cards.size() > 0 && cards[0].isInt()) {
        discarded.set(std::to_string(cards[0].asInt()), cards[0]);
    }
    return discarded;
}

} // namespace

// The steps for the acting seat run first, the ones for the player's own seat follow, and the
// discard comes last because it gives the turn away. Own-seat steps depend on earlier ones: the
// stack and the chip amount must be worked out before settleOwnResult reads them.
void GamesApiSelection::receiveMessage_SelectionResult(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    const int32_t seat = PacketFields::intOr(payload["seat"], -1);
    // A packet without a seat yields -1. The lower bound keeps it from counting as the player's
    // own while mySeat is itself -1.
    const bool isOwn = seat >= 0 && seat == model->mySeat;
    const engine::Json action = payload["action"];
    const std::string flag = PacketFields::textOf(action["flag"]);
    int64_t chip = PacketFields::longOr(action["chip"], 0);
    const bool hasStack = payload["playerChip"].isNumber();
    const int64_t stack = PacketFields::longOr(payload["playerChip"], -1);
    PlayView* seats = turn.seats();
    BoardCardLayer* board = turn.board();

    if (seats != nullptr) {
        seats->setTurnSeatStatus(seat, "");
    }
    if (isOwn) {
        // The comparison reads currentSelection, so it has to come before the clear on the next
        // line. Clearing it keeps a later result, such as a posted blind, from being compared with
        // this old action.
        reportContradiction(slot, flag);
        model->currentSelection.clear();
    }
    if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot);
        banner != nullptr && banner->isOpened() && !banner->isKeepMsg) {
        banner->SetAlertMsg(false, "", 0, "", {});
    }
    if (isOwn && payload["capChip"].isNumber() && seats != nullptr) {
        seats->setPlayerCapChip(seat, PacketFields::longOr(payload["capChip"], 0));
    }
    // Dead chips go straight into the main pot; only the rest is bet in front of the seat.
    const int64_t deadChip = PacketFields::longOr(payload["deadChip"], 0);
    // A chip of 300 with a deadChip of 100 stores 100 in deadPot and leaves a bet of 200. When the
    // dead part is as large as the whole amount or larger, the bet becomes 0 and not a negative
    // number. A negative mainPotAmount is counted as 0 before the dead chips are added.
    if (deadChip > 0) {
        model->deadPot = deadChip;
        if (board != nullptr) {
            board->showMainPotView(true, addClamped(std::max<int64_t>(board->mainPotAmount, 0), deadChip));
        }
        chip = chip > deadChip ? chip - deadChip : 0;
    }
    if (seats != nullptr) {
        seats->setPlayerAction(seat, flag, chip, stack, false);
    }
    if (!isOwn && hasStack && lib_pokerrule::isCashGame(slot) && !lib_pokerrule::isRushPoker(slot)) {
        model->isGetCard = stack >= 0;
    }
    // The total joins the collected pot, the dead chips, the assigned antes and the bets in front
    // of the seats. With 500, 100, two antes of 20 and bets of 300 it shows 940. It is computed
    // after setPlayerAction so that the seats have been given this action before their bets are
    // read.
    if ((chip > 0 || model->deadPot > 0) && board != nullptr) {
        int64_t total = addClamped(model->totalPot, model->deadPot);
        for (const int64_t ante : model->assignedAntePots) {
            total = addClamped(total, ante);
        }
        board->setTotalPot(addClamped(total, seats != nullptr ? seats->getAllPlayerBet() : 0));
    }
    if (isOwn && hasStack) {
        // settleOwnResult tests this balance against 0 when it decides about the cap chips, so the
        // new stack must be stored before that call.
        model->currentBalance = stack;
    }
    if (isOwn && flag == "PlayItSafe" && model->isAllInSuspenseMusicOn) {
        if (lib_sound::sound != nullptr) {
            lib_sound::sound->stopSound(kAllInSuspenseSound);
        }
        model->isAllInSuspenseMusicOn = false;
    }
    if (isOwn && isAOFLBoxTable(slot)
        && isOneOf(flag, {"SmallBlind", "BigBlind", "PostBlind", "PostDead", "ShowCards", "NoShowCards"})) {
        if (padViewController* pad = turn.pad()) {
            pad->startUpAOFLButtons(static_cast<int32_t>(AOFLButton::ACTION_MODE::PRE_ACTION));
        }
    }
    if (isOwn) {
        // The chip passed on is already without the dead chips, so a blind amount recorded from it
        // holds the live part alone.
        settleOwnResult(turn, payload, flag, chip);
    }
    const tournamentModel* tournament = turn.tournament();
    // This runs after settleOwnResult, which can change sitState from SitOutDealtIn to SitOut on a
    // fold; the seated test has to see the new state.
    if (isOwn && tournament != nullptr && tournament->isFleetorSatellite && !model->isObserved
        && isSeated(model->sitState) && seats != nullptr && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setFtwButtonAmount(slot, seats->getPlayerBalance(model->mySeat));
    }
    // At a tournament the ante of whichever seat posts it sets the amount. At other tables just
    // the player's own ante does, through settleOwnResult.
    if (flag == "PostAnte" && lib_pokerrule::isTournament(slot)) {
        model->anteAmount = chip;
    }
    if (flag == "Discard") {
        // The turn is moved out here, so nothing after this line may use it.
        playDiscard(std::move(turn), seat, action);
    }
}

void GamesApiSelection::reportContradiction(int32_t slot, const std::string& resultFlag)
{
    const GameView* view = tablepacket::viewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || CtrLog::ctr == nullptr) {
        return;
    }
    const std::string& sent = model->currentSelection;
    int32_t code = 0;
    // A sent Call answered by Fold gives -1216, and a sent Fold answered by Check gives -1219. An
    // empty currentSelection matches neither case, so results without a recorded action report
    // nothing.
    if (resultFlag == "Fold" && isOneOf(sent, {"Call", "Check", "Bet", "RaiseTo"})) {
        code = kFoldForAnotherAction;
    } else if (sent == "Fold" && resultFlag != "Fold") {
        code = kAnotherActionForFold;
    }
    if (code != 0) {
        // The table's packet log keeps out packets with a password, and the report leaves out
        // the session's tokens.
        CtrLog::ctr->requestErrorLogToServer(slot, code,
            "Selection Action was : " + sent + " , Selection Result Action was : " + resultFlag
                + ". Message Buffer => " + view->messageBuffer.text());
    }
}

// The caller must have checked that the turn has a model, because it is dereferenced here without
// a test. The request flags are reset whatever the result was; the branches then adjust the
// sitting and blind state, and the pad and the table bar are updated last.
void GamesApiSelection::settleOwnResult(TableTurn& turn, const engine::Json& payload, const std::string& flag, int64_t chip)
{
    const int32_t slot = turn.slot();
    gameModel& model = *turn.model();
    padViewController* pad = turn.pad();
    model.isRequestSelectionIng = false;
    model.sendSelection = false;
    model.lastReqTimeBank = false;
    model.sendSelectionActionFlag.clear();
    CtrUI* ctrUI = CtrUI::ctrUI;
    MultiTableBarView* bar = Tessary::tessary != nullptr ? Tessary::tessary->multiTableBarView : nullptr;

    if (flag == "Fold") {
        if (pad != nullptr) {
            pad->showCustomPreActionForWaitForBB(false);
        }
        if (ctrUI != nullptr) {
            ctrUI->setClearHandStrengthText(slot);
        }
        // The player was already sitting out but still held cards in this hand; the fold ends that
        // part, so the state moves on to a full sit-out.
        if (model.sitState == SitState::SitOutDealtIn) {
            model.sitState = SitState::SitOut;
            if (ctrUI != nullptr) {
                ctrUI->OnUserSittingOut(slot);
            }
        }
        const GameView* view = turn.view();
        const PlayView* seats = turn.seats();
        // With exactly two others still in, the sit-out waits for the hand's end.
        if (model.category != inc_mode::CATEGORY_RUSH && view != nullptr && view->isBookTicked(BookView::kSitOutNextHand)
            && seats != nullptr && seats->getHaveCardsPlayerCount(-1) != 2 && GamesApiCo::gamesApiCo != nullptr) {
            GamesApiCo::gamesApiCo->send_TrySitOut(slot, model.mySeat);
        }
        if (bar != nullptr) {
            bar->setSitInStatus(slot, false);
        }
    } else if (flag == "SmallBlind") {
        // A known amount is kept. With 50 recorded, a short blind of 30 leaves it at 50; only the
        // first blind fills the empty value. The big blind below follows the same rule.
        if (model.sblindAmount == 0) {
            model.sblindAmount = chip;
        }
    } else if (flag == "BigBlind") {
        model.isWaitFor = false;
        if (model.bblindAmount == 0) {
            model.bblindAmount = chip;
        }
        if (ctrUI != nullptr) {
            ctrUI->setAllAmountWithShowChipsModel(slot);
        }
    } else if (flag == "PostAnte") {
        model.anteAmount = chip;
    } else if (flag == "WaitForBigBlind") {
        model.isParticipant = false;
        model.isgaming = false;
    } else if (flag == "SitOut") {
        model.isParticipant = false;
    }

    if (pad != nullptr) {
        pad->startDownGButtons();
        pad->startDownPButtons();
    }
    if (bar != nullptr) {
        bar->updateGameStatus(slot, MultiTable::kTurnOff, -1);
    }
    // The branches above have already cleared isParticipant for WaitForBigBlind and SitOut, so
    // those results skip this step, as do a fold and an empty stack. For the rest a numeric
    // capChip is stored and shown, and its absence resets the display.
    if (model.isParticipant && flag != "Fold" && model.currentBalance != 0 && ctrUI != nullptr) {
        if (payload["capChip"].isNumber()) {
            model.capChip = PacketFields::longOr(payload["capChip"], 0);
            ctrUI->updateCapChip(slot, model.capChip);
        } else {
            ctrUI->resetCapChip(slot);
        }
    }
}

void GamesApiSelection::playDiscard(TableTurn turn, int32_t seat, const engine::Json& action)
{
    PlayView* seats = turn.seats();
    GameView* view = turn.view();
    tournamentModel* tournament = turn.tournament();
    if (seats == nullptr || view == nullptr || tournament == nullptr) {
        return;
    }
    // The dealing of the new card waits for the swap, and so does the hand's last discard.
    const bool isCardHandNext = !view->delayQueue.empty()
        && view->delayQueue.at(0)["header"]["type"].asString() == "CardHand";
    // The counter holds the discards before this one: with 6 seated players and a count of 5, this
    // is the last discard.
    const bool isLastDiscard = seats->getSeatPlayerCount() - 1 == tournament->discardedAnimationFinishedCount;
    if (isCardHandNext || isLastDiscard) {
        // The completion carries the turn into the animation, which keeps the next packet waiting.
        // This path does not raise the counter.
        seats->startDiscardAnimationForSurvivorSats(seat, discardedCardOf(action), false, std::move(turn).completion());
        return;
    }
    seats->startDiscardAnimationForSurvivorSats(seat, discardedCardOf(action), false);
    // The counter goes up as soon as the animation has been started, so the next discard packet
    // already finds this one counted. The turn is dropped on return and the queue goes on beside
    // the animation.
    ++tournament->discardedAnimationFinishedCount;
}

void GamesApiSelection::receiveMessage_PreActions(TableTurn turn, const engine::Json& payload)
{
    // These tables get their pre-action buttons from startUpAOFLButtons when the player's blind or
    // show result arrives, so the offered list is ignored.
    if (isAOFLBoxTable(turn.slot())) {
        return;
    }
    if (padViewController* pad = turn.pad()) {
        pad->setPButtons(payload["preActions"]);
    }
}
