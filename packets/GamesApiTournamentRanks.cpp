// The end of a player's tournament at a table: finished places with their prize boxes, the prize
// of a fast-fold satellite and the frozen prize pool.
#include "packets/GamesApiTournament.h"

#include "core/Common.h"
#include "core/TextReplace.h"
#include "core/lib_path.h"
#include "core/lib_pokerrule.h"
#include "core/PacketFields.h"
#include "packets/TablePacketParts.h"
#include "platform/log/Log.h"
#include "platform/routines/Routine.h"
#include "session/GamesApiBalance.h"
#include "session/GamesApiDataSet.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/FrameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <string>

using namespace tablepacket;

namespace {

std::string withValue(std::string text, std::string_view marker, const std::string& value)
{
    return TextReplace::replaceAll(std::move(text), marker, value);
}

// A ticket prize bound to one tournament: the seat a satellite wins.
bool isBoundSatelliteTicket(const engine::Json& prizes, const tournamentModel& tournament)
{
    // An empty or missing list gives an empty value instead of reading the front of nothing; its
    // type is then not "Ticket" and the answer is false.
    const engine::Json first = prizes.isArray() && !prizes.items().empty() ? prizes.items().front() : engine::Json();
    return tournament.isLowerSatellite && first["type"].asString() == "Ticket" && first["value"].has("boundedGameTitle");
}

std::string boundTitle(const engine::Json& prizes)
{
    // May be called only after isBoundSatelliteTicket has returned true, since it takes the first
    // prize without checking that there is one.
    return prizes.items().front()["value"]["boundedGameTitle"]["text"].asString();
}

// The tournament goes on after the user's exit, with players seated, at a kind that offers to
// keep watching.
bool offersKeepWatching(int32_t slot, bool isFinished, const gameModel& model, const tournamentModel& tournament,
    const PlayView* seats)
{
    // Each part must hold: nobody has finished first, players remain seated, the tournament is on
    // demand or scheduled, and the combined prompt does not apply to the slot.
    return !isFinished && seats != nullptr && seats->getSeatPlayerCount() > 0
        && (tournament.isOndemand || model.category == inc_mode::CATEGORY_SCHEDULED)
        && !lib_pokerrule::isCombinePromptPopupTournamentCondition(slot);
}

// The box that asks whether to keep watching: NO leaves the table, YES stays.
void openKeepWatching(int32_t slot, const std::string& text, std::string_view key)
{
    CommonUiPopup* box = messageBoxOf(slot);
    if (box == nullptr) {
        return;
    }
    // The buttons are pressed later, when the box may be gone, so the handlers hold a weak
    // reference and check it.
    const engine::WeakRef<CommonUiPopup> kept = box->weakRef(box);
    const auto clearKey = [kept]() {
        if (CommonUiPopup* shown = kept.get()) {
            shown->mlKey.clear();
        }
    };
    // The first handler clears the key and closes the window; the second just clears the key and
    // leaves the table open.
    box->openPopUpWithTwoButtons(text, inc_mode::TWO_BUTTON_DEFAULT,
        [slot, clearKey]() {
            clearKey();
            lib_path::closeWindow(slot);
        },
        clearKey, 0);
    // The key marks the box as taken by this question. While it is set, SendRebuy leaves the box
    // open; both buttons clear it.
    box->mlKey = std::string(key);
}

} // namespace

void GamesApiTournament::receiveMessage_Rangkings(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    tournamentModel* tournament = turn.tournament();
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    const auto& ranks = payload["ranks"].items();
    // An entry with rank 1 means the tournament is decided. The whole list is searched before the
    // loop because the user's own entry may come before the winner's.
    const bool isFinished
        = std::any_of(ranks.begin(), ranks.end(), [](const engine::Json& entry) { return entry["rank"].asInt() == 1; });
    // Only the presence of the key counts, not its value.
    const bool isHandForHand = payload.has("handForHand");
    for (const engine::Json& entry : ranks) {
        // Handles just the user's own seat. Once that entry is done mySeat becomes -1, so later
        // entries and repeated packets are skipped here.
        if (!entry.has("seat") || entry["seat"].asInt() != model->mySeat || model->mySeat < 0) {
            continue;
        }
        // Set before a box is opened, because showPrizePopup reads the rank from the tournament
        // model.
        tournament->myRank = Common::getOrdinal(entry["rank"].asInt());
        const bool isReplayPending = !tournament->reGameType.empty();
        // During hand-for-hand play the place is noted, but the seat is kept: the continue skips
        // the clearing at the end of the loop, so a later packet without the key can still find
        // this entry.
        if (isHandForHand) {
            if (isReplayPending) {
                openPrizePopup(slot);
            }
            continue;
        }
        const engine::Json prizes = entry["prizes"];
        const bool hasPrizes = prizes.isArray() && !prizes.items().empty();
        const std::string prizeText = hasPrizes ? Common::getPrizes(prizes, model->mode) : std::string();
        // The order of the cases matters: an accepted deal comes before an early end, and both
        // come before the ordinary prize box. A deal without prizes uses the NotFounded-prizes
        // text as %1.
        if (tournament->accomplishedDealStatus == "Accepted" && model->category == inc_mode::CATEGORY_SCHEDULED) {
            const std::string won = hasPrizes ? prizeText : commonMessage("NotFounded-prizes");
            showTableMessage(slot,
                withValue(withValue(commonMessage("GT-deal-making-prize"), "%1", won), "%2", model->tableTitle),
                inc_mode::ONE_WINDOWCLOSE);
        } else if (payload["earlyEnd"].asBool() && !tournament->isJackpot && entry.has("prizes")) {
            const bool isSeat = isBoundSatelliteTicket(prizes, *tournament);
            if (isSeat) {
                showTableMessage(slot,
                    withValue(withValue(commonMessage("GT-rankprize-for-satellite"), "%1", tournament->myRank), "%2",
                        boundTitle(prizes)),
                    inc_mode::ONE_CLOSE);
            } else {
                const bool isMultiDay = lib_pokerrule::isKrellis(slot) && tournament->isLowerSatellite;
                showTableMessage(slot, commonMessage(isMultiDay ? "GT-multi-day-endplayer" : "GT-endplayer"),
                    inc_mode::ONE_WINDOWCLOSE);
                tournament->prizeType = prizeText;
            }
        } else if (hasPrizes) {
            tournament->prizeType = prizeText;
            if (isReplayPending) {
                openPrizePopup(slot);
            } else {
                showPrizePopup(turn, prizes, isFinished);
            }
        } else if (isReplayPending || tournament->isJackpot) {
            openPrizePopup(slot);
        } else if (offersKeepWatching(slot, isFinished, *model, *tournament, turn.seats())) {
            openKeepWatching(slot, withValue(commonMessage("GT-rank-keep-watch"), "%1", tournament->myRank),
                "GT-rank-keep-watch");
        } else if (!lib_pokerrule::isCombinePromptPopupTournamentCondition(slot)) {
            showTableMessage(slot, withValue(commonMessage("GT-rank"), "%1", tournament->myRank), inc_mode::ONE_WINDOWCLOSE);
        }
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnEmptySeat(slot);
        }
        // Cleared last, after the box is chosen and the seat is emptied; from here on the user
        // counts as having no seat.
        model->mySeat = -1;
    }
    // The stored payload is dropped even if no entry matched the user's seat.
    tournament->rankingPayload = engine::Json();
}

void GamesApiTournament::showPrizePopup(TableTurn& turn, const engine::Json& prizes, bool isFinished)
{
    const int32_t slot = turn.slot();
    const gameModel* model = turn.model();
    tournamentModel* tournament = turn.tournament();
    // The caller has checked that the model and the tournament exist. The prize text is stored
    // before the jackpot case returns, so it is set on each path.
    tournament->prizeType = Common::getPrizes(prizes, model->mode);
    if (tournament->isJackpot) {
        openPrizePopup(slot);
        return;
    }
    if (isBoundSatelliteTicket(prizes, *tournament)) {
        showTableMessage(slot,
            withValue(withValue(commonMessage("GT-rankprize-for-satellite"), "%1", tournament->myRank), "%2",
                boundTitle(prizes)),
            inc_mode::ONE_CLOSE);
        return;
    }
    std::string text
        = withValue(withValue(commonMessage("GT-rankprizepopup"), "%1", tournament->myRank), "%2", tournament->prizeType);
    // Added before the box is chosen, so both the keep-watching question and the plain message
    // carry the line.
    if (lib_pokerrule::isKrellis(slot) && tournament->isCashBack && !tournament->isLowerSatellite) {
        text += "\n" + commonMessage("GT-received-min-cash");
    }
    if (offersKeepWatching(slot, isFinished, *model, *tournament, turn.seats())) {
        openKeepWatching(slot, text + "\n\n" + commonMessage("GT-keep-watching"), "GT-rankprizepopup");
    } else if (!lib_pokerrule::isCombinePromptPopupTournamentCondition(slot)) {
        showTableMessage(slot, text, inc_mode::ONE_WINDOWCLOSE);
    }
}

void GamesApiTournament::openPrizePopup(int32_t slot)
{
    const tournamentModel* tournament = tournamentOf(slot);
    // Despite the name no box is opened here: for a jackpot table not showing its re-enter view,
    // the tickets and then the balance are requested.
    if (tournament == nullptr || !lib_pokerrule::isTournament(slot) || !tournament->isJackpot
        || tournament->isShowReEnterView) {
        return;
    }
    requestTicketsThenBalance(slot);
}

void GamesApiTournament::requestTicketsThenBalance(int32_t slot)
{
    if (GamesApiDataSet::gamesApiDataSet == nullptr) {
        engine::log::warn("tournament: no data sets to ask the tickets of slot " + std::to_string(slot));
        return;
    }
    // The balance is asked for in the callback, so it follows the ticket request. The table may
    // have closed by then, hence the new lookup by slot.
    GamesApiDataSet::gamesApiDataSet->sendMessage_OwnedTickets([slot]() {
        if (GamesApiBalance::gamesApiBalance != nullptr && viewOf(slot) != nullptr) {
            GamesApiBalance::gamesApiBalance->RequestBalance(slot);
        }
    });
}

void GamesApiTournament::receiveMessage_ZonePrize(TableTurn turn, const engine::Json& payload)
{
    const gameModel* model = turn.model();
    const tournamentModel* tournament = turn.tournament();
    if (model == nullptr || tournament == nullptr || model->isObserved || !tournament->isFleetorSatellite) {
        return;
    }
    // The animation runs whatever the prize is; the message further down is for a ticket only.
    if (FrameView* frame = turn.view()->frameView()) {
        frame->setAtmItmAnimationForFleetorSatellite();
    }
    const engine::Json prizes = payload["prizes"];
    const engine::Json first = prizes.isArray() && !prizes.items().empty() ? prizes.items().front() : engine::Json();
    if (first["type"].asString() == "Ticket") {
        const std::string text = withValue(
            commonMessage("GT-fleetor-satellite-win-no-confirm"), "%1", first["value"]["name"]["text"].asString());
        // The tournament model starts the routine, and the text is shown only after its delay.
        if (tournamentModel* table = turn.tournament()) {
            table->startRoutine(openWendralPrizePopup(turn.slot(), text));
        }
    }
}

// Takes the text by value because the routine outlives the caller's local string. After the wait
// the box is found by slot, and nothing is shown if it no longer exists.
engine::Routine GamesApiTournament::openWendralPrizePopup(int32_t slot, std::string prizeText)
{
    co_await engine::WaitSeconds(kWendralPrizeSeconds);
    showTableMessage(slot, prizeText, inc_mode::ONE_WINDOWCLOSE);
}

void GamesApiTournament::receiveMessage_FrozenPrizePool(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    tournamentModel* tournament = turn.tournament();
    padViewController* pad = turn.pad();
    if (tournament == nullptr) {
        return;
    }
    const bool rebuyClosed = payload["rebuyClosed"].asBool();
    const bool addonClosed = payload["addonClosed"].asBool();
    // Closed registration outranks the other two flags: both allowed levels go to 0, which the
    // first level, 1, and those above it do not match in receiveMessage_LevelUp, and a single
    // message covers it all.
    if (payload["registrationClosed"].asBool()) {
        tournament->rebuyAllowedLevel = 0;
        tournament->addonAllowedLevel = 0;
        tournament->isFrozenPrizePool = true;
        showTableMessage(slot, commonMessage("GT-end-lr"), inc_mode::ONE_CLOSE);
        return;
    }
    // Each button is hidden on its own, so a closed rebuy leaves the add-on button in place. The
    // message below waits until both are closed and does not need the pad.
    if (rebuyClosed && pad != nullptr) {
        pad->setHiddenSButton("Rebuy-In");
    }
    if (addonClosed && pad != nullptr) {
        pad->setHiddenSButton("AddOn");
    }
    if (rebuyClosed && addonClosed) {
        showTableMessage(slot, commonMessage("GT-end-rebuyaddon"), inc_mode::ONE_CLOSE);
    }
}
