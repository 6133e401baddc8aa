// The end of a hand: the winners marked on arrival, the shown hands turned over, the pots paid
// to their high and low winners, and a cancelled hand's bets returned.
#include "packets/GamesApiPlay.h"

#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "packets/GamesApiPlayParts.h"
#include "packets/TablePacketParts.h"
#include "popups/CommonUiPlayerNote.h"
#include "platform/routines/Routine.h"
#include "platform/signal/Completion.h"
#include "session/GamesApiDataSet.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Json;

// Settles a hand in two stages. On arrival, before the result is queued, its winning seats are
// noted on the model; in its turn, the shown hands are flipped first if the packet has any, and
// then the result is applied, with the pots summed into one record per seat, separately for high
// and low. The TableTurn moves along this path, and its completion ends up with the chip animation
// or, when there are no pots, with the hand finish. An aborted hand pays no pots: it returns the
// uncalled bets and goes straight to the finish.
void addWinner(std::vector<Json>& list, const Json& entry, int64_t amount)
{
    const int32_t seat = PacketFields::intOr(entry["seat"], -1);
    for (Json& record : list) {
        if (PacketFields::intOr(record["seat"], -1) == seat) {
            // The sum is capped at the largest int64_t rather than overflowing. Callers pass
            // amounts above zero, so the stored sum is positive and the subtraction in the test
            // cannot overflow itself. With 300 stored and 200 added, the record holds 500.
            const int64_t sum = PacketFields::longOr(record["winChip"], 0);
            record.set("winChip", amount > std::numeric_limits<int64_t>::max() - sum ? std::numeric_limits<int64_t>::max() : sum + amount);
            return;
        }
    }
    // A seat's first entry fixes its playerChip; later entries of the same seat raise winChip and
    // leave playerChip as it was.
    Json record = Json::object();
    record.set("seat", seat);
    record.set("playerChip", PacketFields::longOr(entry["playerChip"], 0));
    record.set("winChip", amount);
    list.push_back(record);
}

// The entries of a pot's winner list and of its second board's, in the order they are paid.
std::vector<Json> potWinnersOf(const Json& pot)
{
    std::vector<Json> entries(pot["winners"].items().begin(), pot["winners"].items().end());
    const Json more = pot["winnersInRunItMore"];
    if (more.size() > 0) {
        // winnersInRunItMore is a list of lists. Its first element is read, and its entries have
        // the same fields as those in "winners".
        const Json second = more[std::size_t{0}];
        entries.insert(entries.end(), second.items().begin(), second.items().end());
    }
    return entries;
}

// Loyalty points earned in the hand, shown at their seats with one sound.
void showLoyaltyPoints(int32_t slot, PlayView* seats, const Json& bonusPoints)
{
    // The points are members keyed by seat, so a list or an empty object is turned away before the
    // sound is played.
    if (bonusPoints.size() == 0 || !bonusPoints.isObject()) {
        return;
    }
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(slot, inc_mode::SOUND_GRIVELPOINTS);
    }
    for (const auto& [seat, points] : bonusPoints.members()) {
        // The seat is a member's key and therefore text; it is wrapped in a Json to be read as a
        // number, with -1 as the fallback.
        if (seats != nullptr) {
            seats->alertGrivelPoints(static_cast<int32_t>(Json(seat).asInt(-1)), PacketFields::intOr(points, 0));
        }
    }
}

} // namespace

// Works from the slot because no turn exists yet, and writes to the model's two seat lists alone;
// seats, board and sound are left for the packet's turn.
void GamesApiPlay::beforeQueueMessage_HandResult(int32_t slot, const engine::Json& packet)
{
    const engine::Json results = packet["payload"]["potResults"];
    gameModel* model = handpacket::modelOf(slot);
    if (model == nullptr || !results.isArray()) {
        return;
    }
    // Known before the packets queued ahead of the result are shown, for the second board's
    // winner highlight.
    for (const engine::Json& pot : results.items()) {
        const std::vector<engine::Json> winners(pot["winners"].items().begin(), pot["winners"].items().end());
        // Entries are walked backwards, so winners listed as seats 2 and 5 are appended as 5, then
        // 2. An entry counts when its highWinChip is above zero; the second board's seats below
        // are taken without looking at an amount.
        for (auto entry = winners.rbegin(); entry != winners.rend(); ++entry) {
            if (PacketFields::longOr((*entry)["highWinChip"], 0) > 0) {
                model->winner.push_back(PacketFields::intOr((*entry)["seat"], -1));
            }
        }
        const engine::Json more = pot["winnersInRunItMore"];
        if (more.size() > 0) {
            const engine::Json first = more[std::size_t{0}];
            const std::vector<engine::Json> seats(first.items().begin(), first.items().end());
            for (auto entry = seats.rbegin(); entry != seats.rend(); ++entry) {
                model->runItMoreWinner.push_back(PacketFields::intOr((*entry)["seat"], -1));
            }
        }
    }
}

// Merges all pots into at most one high and one low record per seat, while potCount still counts
// pots. If seat 3 has highWinChip 500 in one pot, and 200 with lowWinChip 100 in the next, the
// result is high 700 and low 100 for seat 3, and potCount 2.
GamesApiPlay::Winners GamesApiPlay::winnersOf(const engine::Json& potResults)
{
    Winners winners;
    winners.potCount = static_cast<int64_t>(potResults.size());
    for (const Json& pot : potResults.items()) {
        for (const Json& entry : potWinnersOf(pot)) {
            const int64_t high = PacketFields::longOr(entry["highWinChip"], 0);
            const int64_t low = PacketFields::longOr(entry["lowWinChip"], 0);
            const int64_t win = PacketFields::longOr(entry["winChip"], 0);
            if (high > 0) {
                addWinner(winners.high, entry, high);
            }
            if (low > 0) {
                addWinner(winners.low, entry, low);
            }
            // "winChip" is the whole win of an entry that names no high and low parts; counted
            // beside them it would pay the pot twice.
            if (win > 0 && high <= 0 && low <= 0) {
                // An undivided win is treated as a high win: seat 4 with just winChip 900 gets 900
                // in the high list and nothing in the low one.
                addWinner(winners.high, entry, win);
            }
        }
    }
    return winners;
}

// Chooses by the presence of the keys, so even an empty hand list takes the route with the wait.
// The turn is moved into one of the two routes and has a single owner throughout.
void GamesApiPlay::receiveMessage_HandResult_RunCardHand(TableTurn turn, const engine::Json& payload)
{
    if (payload.has("winnerHands") || payload.has("loserHands")) {
        startRoutine(run_HandResult_RunCardHand(std::move(turn), payload));
        return;
    }
    receiveMessage_HandResult(std::move(turn), payload);
}

// Takes the payload by value because the routine goes on after its caller has returned; a
// reference could dangle once the wait begins.
engine::Routine GamesApiPlay::run_HandResult_RunCardHand(TableTurn turn, engine::Json payload)
{
    co_await engine::WaitSeconds(kResultFlipWait);
    // The table can move on during the wait, so the turn must still be current before its seats
    // are used.
    PlayView* seats = turn.isCurrent() ? turn.seats() : nullptr;
    if (seats == nullptr) {
        co_return;
    }
    const bool isSurvivor = lib_pokerrule::isSurvivorSates(turn.slot());
    // Each shown hand turns over once per list; the result is applied when the last has turned.
    engine::Completion flipped = [self = weakRef(this), turn = std::move(turn), payload](
                                     engine::Completion::Ending ending) mutable {
        // The handler is held weakly and the turn is checked again, since either can go stale
        // while the cards turn. With an ending other than Called the result is not applied.
        GamesApiPlay* handler = self.get();
        if (ending == engine::Completion::Ending::Called && handler != nullptr && turn.isCurrent()) {
            handler->receiveMessage_HandResult(std::move(turn), payload);
        }
    };
    engine::Join turned(std::move(flipped));
    struct Flip {
        int32_t seat;
        Json cards;
    };
    std::vector<Flip> flips;
    // The key is the list and the seat. Seat 3 can flip once as (0, 3) for the winners and once as
    // (1, 3) for the losers, but a second (0, 3) is skipped.
    std::set<std::pair<int32_t, int32_t>> pending;
    for (int32_t list = 0; list < 2; ++list) {
        const bool isWinner = list == 0;
        for (const Json& hand : payload[isWinner ? "winnerHands" : "loserHands"].items()) {
            const int32_t seat = PacketFields::intOr(hand["seat"], -1);
            PlayerArea* area = seats->player(seat);
            // The emplace stands last so that a hand without cards, or for a seat without an area,
            // does not use up the key of a later valid entry.
            if (hand["holeCards"].size() == 0 || area == nullptr || !pending.emplace(list, seat).second) {
                continue;
            }
            if (isSurvivor && isWinner) {
                area->startWinPotAnimation();
            } else if (isSurvivor) {
                seats->hideBoxingMittGraphic();
                area->startKnockOutLoserAnimation();
            }
            seats->stopTimerAnimation(seat);
            flips.push_back({seat, hand["holeCards"]});
        }
    }
    // Every winner's cards turn first, then every loser's.
    for (const Flip& flip : flips) {
        seats->flipCard(flip.seat, flip.cards, Json(), turned.part().share<int32_t>());
    }
}

// Slot, model, board and the other parts are fetched up front because the turn is moved away at
// the end. Without a model or a board nothing is changed.
void GamesApiPlay::receiveMessage_HandResult(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    BoardCardLayer* board = turn.board();
    if (model == nullptr || board == nullptr) {
        return;
    }
    GameView* view = turn.view();
    PlayView* seats = turn.seats();
    tournamentModel* tournament = turn.tournament();
    board->StartAllinCrackOutAnimation();
    if (model->isAllInSuspenseMusicOn) {
        if (lib_sound::sound != nullptr) {
            lib_sound::sound->stopSound(inc_mode::SOUND_ALL_IN_SUSPENSE);
        }
        // Cleared even when there is no sound object, so the model does not go on reporting music
        // after the hand.
        model->isAllInSuspenseMusicOn = false;
        model->allInSuspenseTimestamp.reset();
    }
    model->resultAnimationOn = true;
    if (model->category != inc_mode::CATEGORY_RUSH) {
        showLoyaltyPoints(slot, seats, payload["bonusPoints"]);
    }
    const Winners winners = winnersOf(payload["potResults"]);
    model->potCount = winners.potCount;
    // The answer to this result and the stacks it settles are known before the hand can finish,
    // which may come at once.
    model->handResultTimeStemp = PacketFields::textOf(payload["timestamp"]);
    if (payload.has("lastChips")) {
        model->lastChips = payload["lastChips"];
    }
    // A reservation ends once the player's own settled stack reaches zonePrizeChip: with 5000
    // there, a stack of 5000 ends it and 4999 does not. A player without a seat, or whose stack is
    // not in the packet, keeps the reservation.
    if (tournament != nullptr && tournament->isFleetorSatellite && tournament->isReservedFtw) {
        const Json myStack = payload["lastChips"][std::to_string(model->mySeat)];
        if (model->mySeat >= 0 && PacketFields::isGiven(myStack) && PacketFields::longOr(myStack, 0) >= tournament->zonePrizeChip) {
            tournament->isReservedFtw = false;
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->clickFtwBtn(slot, false);
            }
        }
    }
    if (GamesApiDataSet::gamesApiDataSet != nullptr) {
        const bool isRandomBounty = tournament != nullptr && tournament->randomBountyDistribution.size() > 0;
        GamesApiDataSet::gamesApiDataSet->sendDataSetsForStatistics(
            slot, isRandomBounty ? kRandomBountyStatisticsSeconds : kStatisticsSeconds);
    }
    model->originIsGaming = model->isgaming;
    if (CommonUiPlayerNote* note = CommonUi::ofChannel<CommonUiPlayerNote>(slot); note != nullptr && note->playerNotePopUp) {
        note->closePlayerNotePopup();
    }
    if (model->category != inc_mode::CATEGORY_RUSH && view->tableView() != nullptr) {
        view->tableView()->showBombPotLogo(false);
    }
    // The old value must be saved before the next line clears it; in the other order
    // prevHandIsParticipant would be false after every result.
    model->prevHandIsParticipant = model->isParticipant;
    model->isParticipant = false;
    model->lessThanFullStarted = false;
    if (CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        CtrUIAniCombination::ctrUIAniCombination->clearSplashPotHandAnimation(slot);
    }
    // Without pots there are no chips to move, so the win animation is skipped and the hand
    // finishes directly.
    if (winners.potCount < 1) {
        // The hand finish hands the turn back from here.
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnHandFinished(slot, false, std::move(turn).completion());
        }
        return;
    }
    if (seats != nullptr) {
        seats->unsetEquity();
    }
    // A seat that won both high and low stands in both lists. The animation takes over the turn's
    // completion, so nothing after this call may use the turn.
    board->startWinChipAnimation(winners.high, winners.low, true, std::move(turn).completion());
}

// Both the model and CtrUI are checked before any bet is returned, because the finish at the end
// needs CtrUI to take the turn.
void GamesApiPlay::receiveMessage_HandAbort(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model == nullptr || CtrUI::ctrUI == nullptr) {
        return;
    }
    PlayView* seats = turn.seats();
    for (const Json& entry : payload["uncalledChips"].items()) {
        if (seats != nullptr) {
            seats->returnChip(PacketFields::intOr(entry["seat"], -1), PacketFields::longOr(entry["betChip"], 0),
                PacketFields::longOr(entry["playerChip"], 0));
        }
    }
    // Reset before the two CtrUI calls, so both run with the hand number already at -1.
    model->handNumber = -1;
    CtrUI::ctrUI->OnResponseHandResult(slot, PacketFields::textOf(payload["timestamp"]));
    // The finish hands the turn back, once, when it has waited; it sends no second ready packet.
    CtrUI::ctrUI->OnHandFinished(slot, true, std::move(turn).completion());
}
