// The rebuild of one table's views from its snapshot, also in the middle of a hand: seats, turn,
// pots, cards, bets and actions, the tournament's waiting states, levels and features.
#include "packets/GamesApiCo.h"
#include "packets/GamesApiCoParts.h"

#include "core/ClampedMath.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiSys.h"
#include "packets/GamesApiTournament.h"
#include "packets/TablePacketParts.h"
#include "platform/log/Log.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Json;

// Null until the Tessary singleton exists, so callers test the result before they use it.
MultiTableBarView* bar()
{
    return Tessary::tessary != nullptr ? Tessary::tessary->multiTableBarView : nullptr;
}

// A waiting state's value: seconds, or "Inf" for a wait without an end.
bool isEndless(const Json& value)
{
    // The comparison is exact and applies to strings alone: "Inf" is endless, while 30, "30" and a
    // missing value are not.
    return value.isString() && value.stringView() == "Inf";
}

// Turns a waiting value into the number the model stores: 45 gives 45, "Inf" gives
// kOpenEndedSeconds, and a value that cannot be read as a number gives 0.
int32_t secondsOf(const Json& value)
{
    return isEndless(value) ? gameModel::kOpenEndedSeconds : PacketFields::intOr(value, 0);
}

// Builds the small payload that the tournament handlers take for a countdown. An endless wait
// would come out as 0 seconds here, so callers rule out "Inf" first, mostly through the timed
// check in rebuildStates.
Json withRemainedTime(const Json& value)
{
    Json payload = Json::object();
    payload.set("remainedTime", PacketFields::intOr(value, 0));
    return payload;
}

// The table a rebuild works on, looked up once.
struct Table {
    // setTableState fills this once per snapshot and returns early without a model or a
    // controller, so the rebuild functions use those two and the view unchecked. The tournament,
    // seats, pad and board may be null and are tested at each use.
    int32_t slot = -1;
    GameView* view = nullptr;
    gameModel* model = nullptr;
    tournamentModel* tournament = nullptr;
    CtrUI* controller = nullptr;
    PlayView* seats = nullptr;
    padViewController* pad = nullptr;
    BoardCardLayer* board = nullptr;

    BookView* book() const { return pad != nullptr ? pad->bookView() : nullptr; }
    bool isRush() const { return model->category == inc_mode::CATEGORY_RUSH; }
    bool isTournament() const { return lib_pokerrule::isTournament(slot); }
    // These three flags are false without a tournament model. Code that has seen one of them true
    // may therefore dereference the tournament without another check.
    bool isJackpot() const { return tournament != nullptr && tournament->isJackpot; }
    bool isFleetorSatellite() const { return tournament != nullptr && tournament->isFleetorSatellite; }
    bool isSurvivor() const { return tournament != nullptr && tournament->isSurvivorSates; }
    // Counts 0 without a seat view, which the fast-fold code treats like a table with nobody else
    // at it.
    int32_t takenSeats() const { return seats != nullptr ? seats->getSeatPlayerCount() : 0; }
};

void markSitIn(const Table& table, bool isSitIn)
{
    if (bar() != nullptr) {
        bar()->setSitInStatus(table.slot, isSitIn);
    }
}

void showHeldBanner(int32_t slot, std::string_view key, int32_t seconds)
{
    // Does nothing when the slot has no banner. The hold is set after the message, so it applies
    // to the text just shown and keeps it up for its full time.
    if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot)) {
        banner->SetAlertMsg(true, tablepacket::commonMessage(key), seconds, "", {});
        banner->setKeepMsgUntilTimeWait();
    }
}

// Seats: their number, the sitters and the user's sit state.
void rebuildSeats(const Table& table, const Json& payload)
{
    // Runs before the hand is rebuilt, because cards, bets and the turn timer are all placed on
    // the seats that are laid out and filled here.
    gameModel* model = table.model;
    if (payload.has("maxSeatCount")) {
        const int32_t count = PacketFields::intOr(payload["maxSeatCount"], -1);
        // The view counts as built only when its number of places equals the model's. A model that
        // already knows the seat count is not enough if the view has not been laid out for it.
        const bool isBuilt = table.seats != nullptr && table.seats->seatPlaceCount() == model->maxSeat;
        // Three cases: no count yet or no matching view builds the places; a changed count, for
        // example 9 places and now 6, clears the old places by force and builds again; an
        // unchanged count leaves the layout alone.
        if (model->maxSeat < 0 || !isBuilt) {
            model->maxSeat = count;
            table.controller->OnSetPlayerView(table.slot);
        } else if (count != model->maxSeat) {
            // This branch needs no null check, since isBuilt is true only with a seat view.
            model->maxSeat = count;
            table.seats->clearSeatForceAll();
            table.controller->OnSetPlayerView(table.slot);
        }
    }
    // Every place is emptied before the sitters are applied. The snapshot lists who sits now, so a
    // player who left since the last one would otherwise stay on screen.
    if (table.seats != nullptr) {
        for (int32_t seat = 0; seat < model->maxSeat; ++seat) {
            table.seats->clearSeat(seat);
        }
        table.seats->clearSeatAll();
    }
    if (payload.has("handNumber")) {
        table.controller->OnUpdateHandNumber(table.slot, PacketFields::longOr(payload["handNumber"], 0), true);
    }
    if (BookView* book = table.book()) {
        book->setBButton();
    }
    // The button follows the snapshot in both directions: a missing or false unregistrationAllowed
    // hides one that an earlier snapshot had shown.
    if (table.isFleetorSatellite() && table.pad != nullptr) {
        if (PacketFields::boolOr(payload["features"]["unregistrationAllowed"], false)) {
            table.pad->setSButtons("Unregister", -1);
        } else {
            table.pad->setHiddenSButton("Unregister");
        }
    }
    const Json play = payload["play"];
    // The mere presence of checkPlayItSafe marks the phase as running; its value is not read.
    // Without it the seats' play-it-safe marks are left untouched in the loop below.
    const bool isPlayItSafeRunning = play.has("checkPlayItSafe");
    for (const Json& sitter : payload["sitters"].items()) {
        if (!sitter.isObject()) {
            continue;
        }
        const int32_t seat = PacketFields::intOr(sitter["seat"], -1);
        const int64_t playItSafeChips = PacketFields::longOr(sitter["playItSafeChips"], 0);
        const bool isTarget = PacketFields::boolOr(sitter["bountyTarget"], false);
        Json dressed = sitter;
        dressed.set("targetBounty", isTarget);
        // A target without a bounty gets an explicit 0, so the seat view receives a bounty field
        // for each target.
        if (isTarget && !dressed.has("bounty")) {
            dressed.set("bounty", 0);
        }
        if (table.seats != nullptr) {
            table.seats->setPlayersSeatState(dressed);
            if (isPlayItSafeRunning) {
                if (sitter.has("playItSafe")) {
                    table.seats->setPlayerAction(seat, "PlayItSafe", playItSafeChips, 0, false);
                } else {
                    table.seats->unsetPlayItSafeAction();
                }
            }
        }
        // What follows concerns the user's own seat only. The test for a negative seat matters for
        // an observer: mySeat is then -1, and a record without a seat also reads as -1, so the two
        // would match.
        if (seat < 0 || seat != model->mySeat) {
            continue;
        }
        if (!PacketFields::boolOr(sitter["sitIn"], false)) {
            // Sitting out has two forms: a user who still takes part in the current hand is
            // SitOutDealtIn, otherwise SitOut. The fast-fold code later tests for SitOut alone, so
            // a user who is still dealt in is not treated as gone.
            model->sitState = model->isParticipant ? SitState::SitOutDealtIn : SitState::SitOut;
            const bool isCashOrRush = model->category == inc_mode::CATEGORY_CASH || table.isRush();
            if (model->sitState == SitState::SitOutDealtIn && isCashOrRush && table.book() != nullptr) {
                table.book()->setBButtonDisabled(BookView::kCodeSitOutNextBB, false);
            }
            // The countdown runs only when the record carries a time bank; sitting out without one
            // shows no timer.
            if (sitter.has("sitOutTimeBank") && table.seats != nullptr) {
                table.seats->RunTimerAnimationForSitOutTimeBank(seat, PacketFields::intOr(sitter["sitOutTimeBank"], 0));
            }
            table.controller->OnUserSittingOut(table.slot);
            markSitIn(table, false);
        } else {
            model->sitState = SitState::SitIn;
            markSitIn(table, true);
        }
        if (sitter.has("capChip")) {
            model->capChip = PacketFields::longOr(sitter["capChip"], 0);
            table.controller->updateCapChip(table.slot, model->capChip);
        }
    }
}

// The turn and its timer: the seconds already used are taken off, but never below one second.
void rebuildTurn(const Table& table, const Json& play)
{
    // Restores whose turn it is. The model's current seat is set even without a seat view; only
    // the drawing is skipped then.
    const Json turn = play["turnSeat"];
    gameModel* model = table.model;
    // The packet may name several seats. The model keeps the first, and an empty or missing list
    // gives -1, which means no seat.
    model->currentSeat = PacketFields::intOr(turn["seats"][0], -1);
    const std::string status = PacketFields::textOf(turn["status"]);
    if (table.seats == nullptr) {
        return;
    }
    if (turn.has("status")) {
        table.seats->setTurnSeatStatus(model->currentSeat, status);
    }
    // Without elapsedTimeOnTurn nothing is taken off: a timeout of 20 runs 20 seconds, and with 8
    // seconds used it runs 12.
    const int32_t seconds = GamesApiCo::turnSecondsLeft(PacketFields::intOr(turn["timeout"], 0),
        play.has("elapsedTimeOnTurn") ? PacketFields::intOr(play["elapsedTimeOnTurn"], 0) : 0);
    // At a survivor satellite several players can decide at the same time, so the whole seat list
    // gets the timer instead of the first seat alone.
    if (table.isSurvivor()) {
        table.seats->runTimerAnimationConcurrently(turn["seats"], seconds);
    } else {
        table.seats->runTimerAnimation(model->currentSeat, seconds, status);
    }
}

void rebuildPots(const Table& table, const Json& play)
{
    gameModel* model = table.model;
    // Both are reset even when the snapshot has no pots. rebuildBets adds the dead chips onto
    // deadPot, so it must start at zero here or each new snapshot would count them again.
    model->deadPot = 0;
    model->assignedAntePots.clear();
    if (!play.has("pots")) {
        return;
    }
    // Filled by netPots through the pointer, next to the pots it returns, which is why the model's
    // rake can be set only after that call.
    int64_t rakes = 0;
    const std::vector<int64_t> pots
        = GamesApiPlay::netPots(play["pots"], play["potRakes"], play["potsInRunItMore"], play["potRakesInRunItMore"], &rakes);
    int64_t sum = 0;
    for (const int64_t pot : pots) {
        // The sum is clamped, so extreme amounts stop at a limit instead of overflowing a signed
        // 64-bit value.
        sum = ClampedMath::plus(sum, pot);
    }
    model->potRakes = rakes;
    model->totalPot = sum;
    if (table.board != nullptr) {
        // This total is provisional: rebuildBets sets it again with the dead chips and the bets
        // added.
        table.board->setTotalPot(model->totalPot);
        table.board->setSidePot(pots);
    }
}

// The hole cards as the seats show them: placeholders, the sorted order of the user's
// preference and a survivor satellite's discarded card in front.
Json dressHoleCards(const Table& table, const Json& holeCards)
{
    gameModel* model = table.model;
    // The dressed hands go into a new array, in the order placeholders, sorting, discarded card.
    // The last step needs the final cards, since it places one more in front of them.
    Json entries = Json::array();
    // Survivor satellites are never sorted, whatever the preference says: withDiscardedCard
    // arranges the kept pair by the order in which it arrived.
    const bool isSorted = !table.isSurvivor() && PreferenceDocument::gameOption("hole-card-sorting")
        && handpacket::isCommunityGame(model->gameType);
    for (const Json& original : holeCards.items()) {
        if (!original.isObject()) {
            continue;
        }
        // The changes go into a clone, so the record in the snapshot keeps its own cards.
        Json entry = original.clone();
        const int32_t seat = PacketFields::intOr(entry["seat"], -1);
        // A positive count replaces whatever cards the record held: 2 gives two entries of "-".
        // The count is capped before the loop, so a huge number in the packet cannot build a huge
        // hand.
        const int32_t placeholders = std::min(PacketFields::intOr(entry["placeholderCards"], 0), PlayView::kMaxSeatCount);
        if (placeholders > 0) {
            Json hidden = Json::array();
            for (int32_t index = 0; index < placeholders; ++index) {
                hidden.push("-");
            }
            entry.set("cards", hidden);
        }
        if (isSorted && entry.size() >= 2 && entry["cards"].isArray()) {
            entry.set("cards", lib_pokerrule::sortingHoleCards(table.slot, entry["cards"], seat == model->mySeat));
        }
        // Called for each hand, not just at survivor tables; without a discarded card it returns
        // the cards as they are.
        entry.set("cards", GamesApiCo::withDiscardedCard(entry["cards"], entry["discardedCards"], seat == model->mySeat));
        entries.push(entry);
    }
    return entries;
}

void rebuildCards(const Table& table, const Json& play)
{
    gameModel* model = table.model;
    if (play.has("boardCards") && table.board != nullptr) {
        // A second board exists only when the hand is run more than once. It is passed with a
        // callback that does nothing, while a single board gets an empty callback and an empty
        // second list.
        const bool hasSecondBoard = play.has("boardCardsInRunItMore");
        table.board->setCardArry(play["boardCards"], hasSecondBoard ? play["boardCardsInRunItMore"] : Json(), true,
            hasSecondBoard ? BoardCardLayer::callbackGetCard([](int32_t) {}) : BoardCardLayer::callbackGetCard());
    }
    const Json rabbits = play["rabbitCards"];
    // The rabbit cards need more than the preference: the user must have a seat and have taken
    // part in the hand, so observers and players who were not dealt in do not see them.
    if (rabbits.isArray() && rabbits.size() > 0 && PreferenceDocument::gameOption("show-rabbit-cam") && model->mySeat >= 0
        && model->isParticipant && table.board != nullptr) {
        table.board->setRabbitCard(rabbits, true);
    }
    if (!play.has("holeCards") || table.seats == nullptr) {
        return;
    }
    const Json entries = dressHoleCards(table, play["holeCards"]);
    const int32_t slot = table.slot;
    for (const Json& entry : entries.items()) {
        // A hand without a seat cannot be placed and is skipped; the others are still dealt.
        if (!entry.has("seat")) {
            continue;
        }
        std::vector<std::string> cards;
        for (const Json& card : entry["cards"].items()) {
            cards.push_back(card.asString());
        }
        const Json discarded = entry["discardedCards"];
        // Stays empty for a hand without a discarded card, and GetCard then receives no follow-up.
        PlayerArea::CallbackGetCard dealt;
        if (discarded.isObject() && discarded.size() > 0) {
            // Once the seat holds its cards, the discarded one is shown thrown away.
            Json first = Json::object();
            // Only the first discarded card is used, and it is filed under the key "0" whatever
            // its key in the packet was.
            first.set("0", discarded.members().front().second);
            // The callback keeps the slot number rather than a pointer and looks up the view, the
            // seats and the player when it runs. The table may be closed or the seat emptied by
            // then, and in that case nothing happens.
            dealt = [slot, first](int32_t seat) {
                GameView* view = tablepacket::viewOf(slot);
                PlayView* seats = view != nullptr ? view->playerView() : nullptr;
                if (PlayerArea* area = seats != nullptr ? seats->player(seat) : nullptr) {
                    area->startDiscardAnimationForSurvivorSats(first, true, {});
                }
            };
        }
        table.seats->GetCard(PacketFields::intOr(entry["seat"], -1), cards, std::move(dealt), true);
    }
}

// Bets before the seats, net of the dead chips that go to the main pot.
void rebuildBets(const Table& table, const Json& play)
{
    // Needs rebuildPots to have run before it: deadPot must be back at zero and totalPot must hold
    // this snapshot's pots.
    gameModel* model = table.model;
    // Holds the dead chips by seat index, because the loop over the bets takes each seat's own
    // share off again.
    std::vector<int64_t> dead;
    if (play.has("deadChips")) {
        for (const Json& chips : play["deadChips"].items()) {
            dead.push_back(PacketFields::longOr(chips, 0));
            model->deadPot = ClampedMath::plus(model->deadPot, dead.back());
        }
        if (table.board != nullptr) {
            table.board->showMainPotView(true, model->deadPot);
        }
    }
    if (play.has("betChips") && table.seats != nullptr) {
        const Json bets = play["betChips"];
        for (std::size_t seat = 0; seat < bets.size(); ++seat) {
            int64_t bet = PacketFields::longOr(bets[seat], 0);
            // The two lists may differ in length, so a seat past the end of the dead chips keeps
            // its full bet. With 500 bet and 100 of it dead, 400 lie before the seat.
            if (seat < dead.size() && dead[seat] > 0) {
                bet = ClampedMath::minus(bet, dead[seat]);
            }
            table.seats->betChip(static_cast<int32_t>(seat), "", bet, true);
        }
    }
    if (table.board != nullptr) {
        const int64_t bets = table.seats != nullptr ? table.seats->getAllPlayerBet() : 0;
        // Pots of 1000, dead chips of 100 and a remaining bet of 400 show a total of 1500. The
        // dead chips count once, since the seats' bets were reduced by them above. The model's
        // totalPot stays at 1000.
        table.board->setTotalPot(ClampedMath::plus(ClampedMath::plus(model->totalPot, model->deadPot), bets));
    }
}

void rebuildLastActions(const Table& table, const Json& play)
{
    if (!play.has("latestActions") || table.seats == nullptr) {
        return;
    }
    const Json latest = play["latestActions"];
    const bool isJackpotUi = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(table.slot);
    // The jackpot layout shows the last action of the latest round in previousActions: rounds
    // [["Call"], ["Check", "Bet"]] give "Bet". Other layouts take the seat's entry in
    // latestActions directly.
    if (isJackpotUi) {
        const Json previous = play["previousActions"];
        // The members are keyed by seat number as text, so the key is read back as a number, with
        // -1 for one that is not numeric.
        for (const auto& [seat, rounds] : previous.members()) {
            const Json lastRound = rounds.size() > 0 ? rounds[rounds.size() - 1] : Json();
            // A seat whose last round is empty or is not a list is left without an action.
            if (lastRound.isArray() && lastRound.size() > 0) {
                table.seats->setLatestAction(PacketFields::intOr(Json(seat), -1), PacketFields::textOf(lastRound[lastRound.size() - 1]));
            }
        }
    } else {
        for (const auto& [seat, flag] : latest.members()) {
            table.seats->setLatestAction(PacketFields::intOr(Json(seat), -1), PacketFields::textOf(flag));
        }
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(table.slot)
        && table.pad != nullptr) {
        // Entries are keyed by seat text, so seat 3 is looked up as "3". An observer looks up
        // "-1", which matches no real seat and leaves the pad alone.
        const std::string mine = PacketFields::textOf(latest[std::to_string(table.model->mySeat)]);
        if (mine == "RaiseTo" || mine == "Bet" || mine == "Call") {
            table.pad->setPerformedStatusFORAOFL(true);
        }
    }
}

// The tournament's waiting states: the entrance wait, then the first of the breaks, rebuys and
// pauses that applies, then the end of a time-based game and the seats kept for waiting players.
void rebuildStates(const Table& table, const Json& states)
{
    // The model fields that come first are written even without the tournament handler; only the
    // calls to the handler depend on it.
    tournamentModel* tournament = table.tournament;
    GamesApiTournament* clock = GamesApiTournament::gamesApiTournament;
    const int32_t slot = table.slot;
    if (tournament == nullptr) {
        return;
    }
    if (states.has("AddonWaiting")) {
        tournament->remainedAddonTime = secondsOf(states["AddonWaiting"]);
    }
    if (states.has("DealMakingWaiting")) {
        // Only a wait with a known length sets the flag: 30 makes it true, "Inf" makes it false.
        // Without the state the flag keeps its value.
        tournament->dealMakingWaiting = !isEndless(states["DealMakingWaiting"]);
    }
    if (states.has("EntranceWaiting")) {
        tournament->entranceWaiting = true;
        Json wait = Json::object();
        if (!isEndless(states["EntranceWaiting"])) {
            // An endless entrance wait is passed on without remainedTime, so the handler can tell
            // it from a wait of 0 seconds.
            wait.set("remainedTime", PacketFields::intOr(states["EntranceWaiting"], 0));
        }
        if (clock != nullptr) {
            clock->receiveMessage_EntranceWait(slot, wait);
        }
    } else if (tournament->isMysteryBounty && !tournament->randomBountyDistribution.isEmpty()
        && CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        CtrUIAniCombination::ctrUIAniCombination->setMysteryBountyBoxSnapshot(
            slot, Format::CentLongFlexFormatWithCent(tournament->bountyPool, true, -1));
    }
    // True for a state that is present and has an end. An endless break therefore does not take
    // its branch, and the chain below goes on to the next state.
    const auto timed = [&states](std::string_view key) { return states.has(key) && !isEndless(states[key]); };
    const auto unfinished = [slot](std::string_view type) { return TableTurn::unfinished(slot, type); };
    if (clock != nullptr) {
        const Json rebuy = states["RebuyWaiting"];
        // The first match wins, so the order of this chain is the priority when a snapshot lists
        // several states. A rebuy wait of 0 or "Inf" does not count as a match and lets a break
        // behind it be shown.
        if (states["features"].isObject() && states.has("RebuyWaiting") && !isEndless(rebuy) && PacketFields::intOr(rebuy, 0) != 0) {
            tournament->remainedRebuyTime = PacketFields::intOr(rebuy, 0);
            Json payload = withRemainedTime(rebuy);
            if (states["features"].has("seatsOnRebuy")) {
                payload.set("seatsOnRebuy", states["features"]["seatsOnRebuy"]);
            }
            clock->receiveMessage_Rebuy(unfinished("Rebuy"), payload);
        } else if (timed("AddonBreakTime")) {
            clock->receiveMessage_AddonBreakTime(unfinished("AddonBreakTime"), withRemainedTime(states["AddonBreakTime"]));
        } else if (timed("TobrinAddonBreakTime")) {
            // Shares the handler and the turn type of the ordinary add-on break; eventType is what
            // tells the two apart.
            Json payload = withRemainedTime(states["TobrinAddonBreakTime"]);
            payload.set("eventType", "Tobrin");
            clock->receiveMessage_AddonBreakTime(unfinished("AddonBreakTime"), payload);
        } else if (timed("MultiDayBreakTime") || timed("BreakTime")) {
            // When both breaks are present the multi-day one wins: its time is used, and
            // isMultiDay tells the handler which kind it is.
            const bool isMultiDay = timed("MultiDayBreakTime");
            const Json value = states[isMultiDay ? "MultiDayBreakTime" : "BreakTime"];
            tournament->remainedBreakTime = PacketFields::intOr(value, 0);
            Json payload = withRemainedTime(value);
            payload.set("isMultiDay", isMultiDay);
            clock->receiveMessage_BreakTime(unfinished("BreakTime"), payload);
        } else if (timed("TobrinEventBreakTime")) {
            tournament->remainedBreakTime = PacketFields::intOr(states["TobrinEventBreakTime"], 0);
            Json payload = withRemainedTime(states["TobrinEventBreakTime"]);
            payload.set("eventType", "Tobrin");
            clock->receiveMessage_EventBreakTime(unfinished("EventBreakTime"), payload);
        } else if (timed("ResumeWaiting")) {
            tournament->remainedResumeWatingTime = PacketFields::intOr(states["ResumeWaiting"], 0);
            clock->receiveMessage_ResumeGameReady(unfinished("ResumeGameReady"), withRemainedTime(states["ResumeWaiting"]));
        } else if (states.has("BreakTimeReady")) {
            // This state carries no multi-day mark of its own, so the handler is given a plain
            // false.
            Json payload = Json::object();
            payload.set("isMultiDay", false);
            clock->receiveMessage_BreakTimeReady(unfinished("BreakTimeReady"), payload);
        } else if (states.has("RoundupWaiting")) {
            tablepacket::showBanner(slot, "GC-round-wait", 0);
        } else if (states.has("HandForHand")) {
            Json payload = Json::object();
            payload.set("remainedTimes", "Inf");
            clock->receiveMessage_HandForHand(unfinished("HandForHand"), payload);
        } else if (states.has("Completed") && GamesApiSys::gamesApiSys != nullptr) {
            GamesApiSys::gamesApiSys->receiveMessage_GameCompletion(slot);
        }
        // Stands outside the chain, so it is handled along with any break above. Only the value
        // "Inf" triggers it; a number or a missing state does nothing.
        if (isEndless(states["TimeBasedFinishReady"])) {
            clock->receiveMessage_TimeBasedFinishReady(unfinished("TimeBasedFinishReady"), Json::object());
        }
    }
    if (states.has("OpenToOnlyWaitingPlayers") && table.seats != nullptr) {
        table.seats->forcedReservedForWaitPlayers();
    }
}

void rebuildMysteryBounty(const Table& table, const Json& features)
{
    tournamentModel* tournament = table.tournament;
    if (tournament == nullptr || !features.has("AnnouncingRandomBounty")) {
        return;
    }
    const Json announcement = features["AnnouncingRandomBounty"];
    // Stored on each snapshot that carries the announcement, even after the animation has played,
    // so the model's list stays current while the animation is not repeated.
    tournament->randomBountyDistribution = GamesApiCo::sortedBountyDistribution(announcement["randomBountyDistribution"]);
    if (!tournament->isMysteryBountyAniPlayed && GamesApiTournament::gamesApiTournament != nullptr) {
        GamesApiTournament::gamesApiTournament->receiveMessage_AnnouncingRandomBounty(
            TableTurn::unfinished(table.slot, "AnnouncingRandomBounty"), announcement);
    }
}

void rebuildLevel(const Table& table, const Json& level)
{
    // Tournaments and jackpot tables hand the level to the tournament handler. Other tables write
    // it into the model here, and each missing field keeps its present value.
    gameModel* model = table.model;
    if (table.isTournament() || table.isJackpot()) {
        if (GamesApiTournament::gamesApiTournament != nullptr) {
            GamesApiTournament::gamesApiTournament->receiveMessage_LevelUp(TableTurn::unfinished(table.slot, "LevelUp"), level);
        }
    } else {
        model->level = PacketFields::intOr(level["level"], model->level);
        model->sblindAmount = PacketFields::longOr(level["smallBlind"], model->sblindAmount);
        model->bblindAmount = PacketFields::longOr(level["bigBlind"], model->bblindAmount);
        model->minStakes = PacketFields::intOr(level["minStakes"], model->minStakes);
        model->maxStakes = PacketFields::intOr(level["maxStakes"], model->maxStakes);
        if (level.has("ante")) {
            // An ante in the level switches antes on; a level without one does not switch them off
            // here.
            model->isAnte = true;
            model->anteAmount = PacketFields::longOr(level["ante"], model->anteAmount);
        }
        // The cap is a multiple of the big blind and must be computed after the new blind is
        // stored: a blind of 200 with a multiple of 30 gives 6000. Without a positive blind and
        // multiple the old cap stays.
        if (model->bblindAmount > 0 && model->capMultiple > 0) {
            model->capAmount = ClampedMath::times(model->bblindAmount, model->capMultiple);
        }
    }
    // Comes last, so that the felt draws its status from the level values set above.
    if (tableView* felt = table.view->tableView()) {
        felt->setStatus();
    }
}

void rebuildNextLevel(const Table& table, const Json& payload)
{
    const Json next = payload["nextLevel"];
    Json ready = Json::object();
    if (payload["states"].has("LevelUpReady")) {
        const Json value = payload["states"]["LevelUpReady"];
        // The time is always passed as text: the number 45 becomes "45", and a string such as
        // "Inf" goes through unchanged.
        ready.set("remainedTime", value.isString() ? value.asString() : std::to_string(PacketFields::longOr(value, 0)));
    }
    ready.set("nextLevel", next["level"]);
    for (const std::string_view key : {"smallBlind", "bigBlind", "ante", "minStakes", "maxStakes"}) {
        // Only amounts the packet names are passed on, so the handler can tell a missing ante from
        // an ante of 0.
        if (next.has(key)) {
            ready.set(key, PacketFields::longOr(next[key], 0));
        }
    }
    if (GamesApiTournament::gamesApiTournament != nullptr) {
        GamesApiTournament::gamesApiTournament->receiveMessage_LevelUpReady(TableTurn::unfinished(table.slot, "LevelUpReady"), ready);
    }
}

void rebuildFeatures(const Table& table, const Json& payload)
{
    gameModel* model = table.model;
    tournamentModel* tournament = table.tournament;
    const Json features = payload["features"];
    if (features.has("advancedPayout") && GamesApiBuy::gamesApiBuy != nullptr) {
        Json advanced = Json::object();
        advanced.set("payout", features["advancedPayout"]);
        GamesApiBuy::gamesApiBuy->receiveMessage_AdvancedPayout(table.slot, advanced, true);
    }
    if (PacketFields::boolOr(payload["isPrizePoolFrozen"], false) && tournament != nullptr) {
        // A frozen prize pool takes no more money, so the last levels for rebuys and add-ons are
        // set to 0 with it. Nothing here lifts the freeze again.
        tournament->isFrozenPrizePool = true;
        tournament->rebuyAllowedLevel = 0;
        tournament->addonAllowedLevel = 0;
    }
    if (payload.has("level")) {
        rebuildLevel(table, payload["level"]);
    }
    tableView* felt = table.view->tableView();
    // isJackpot is true only with a tournament model, so the pointer needs no check of its own.
    // The frame starts only while there is a prize and its animation has not finished.
    if (table.isJackpot() && tournament->jackpotPrize > 0 && !tournament->isAnimationCompleted) {
        if (!model->isParticipant && table.seats != nullptr) {
            // Goes through every possible place, not just the taken ones, and skips those without
            // a player, a box or an info text.
            for (int32_t seat = PlayView::kMaxSeatCount - 1; seat >= 0; --seat) {
                PlayerArea* area = table.seats->player(seat);
                PlayerBox* box = area != nullptr ? area->playerBox() : nullptr;
                if (engine::Node* info = box != nullptr ? box->node()->find(PlayerBox::kInfoText) : nullptr) {
                    info->setActive(false);
                }
            }
        }
        if (felt != nullptr) {
            felt->startJackpotFrame();
        }
    }
    if (felt != nullptr) {
        // Called on every snapshot, so the logo also disappears once the multiplier is no longer
        // sent.
        felt->showBombPotLogo(features.has("bombPotMultiplier"));
    }
    if (model->mySeat < 0 && !table.isTournament() && model->isInvite) {
        if (GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->receiveMessage_TryJoinWithInvite(table.slot, model->inviteWaitTimeout);
        }
        // The invitation is used up by one snapshot, even if the join could not be sent. Clearing
        // it here also lets the post-bet check later in setTableState run in the same pass.
        model->isInvite = false;
    }
    if (payload.has("nextLevel")) {
        rebuildNextLevel(table, payload);
    }
    if (payload.has("statistic") && GamesApiPlay::gamesApiPlay != nullptr) {
        GamesApiPlay::gamesApiPlay->receiveMessage_CashStatistic(table.slot, payload["statistic"]);
    }
}

// A fast-fold table alone or waiting: the waiting notice, the bomb-pot notices and the buttons of
// a player who sits the hand out.
void rebuildRush(const Table& table, const Json& payload)
{
    gameModel* model = table.model;
    const int32_t slot = table.slot;
    CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot);
    if (banner != nullptr) {
        // The waiting notice is for a user who is alone but wants to play; one who is sitting out
        // does not get it. The call is made in either case, with the condition as its argument.
        banner->waitingMessageForFleetor(slot, table.takenSeats() <= 1 && model->sitState != SitState::SitOut, false);
    }
    const Json features = payload["features"];
    if (PacketFields::boolOr(features["bombPotWaiting"], false) && model->maxSeat > 0 && table.takenSeats() == model->maxSeat) {
        tablepacket::showBanner(slot, "GC-bombpot-waiting-message", 0);
    }
    // setTableState raises isGetFirstTableState near its end, after this function, so the notice
    // is asked for on the first snapshot only. The flag lives on the shared PokerModel, not on
    // this table's model.
    const bool isFirstSnapshot = PokerModel::tessaryModel != nullptr && !PokerModel::tessaryModel->isGetFirstTableState;
    if (isFirstSnapshot && model->isBombPotGame && GamesApiDataSet::gamesApiDataSet != nullptr) {
        // The popup waits for the answer to the request, so the callback keeps only the slot and
        // checks that the popup controller still exists.
        GamesApiDataSet::gamesApiDataSet->sendMessage_RequestBombPotInfo(slot, [slot] {
            if (CtrUiPopup::ctrUiPopup != nullptr) {
                CtrUiPopup::ctrUiPopup->showBombPotNoticePopup(slot, CtrUiPopup::kBombPotDontShowFleetor, {});
            }
        });
    }
    // With nobody else seated no hand can run, so notes, action buttons and ticked pre-actions of
    // the previous hand are removed.
    if (table.takenSeats() <= 1) {
        if (table.seats != nullptr) {
            table.seats->removeNoteAll();
        }
        if (table.pad != nullptr) {
            table.pad->startDownPButtons();
            table.pad->preActionBtnClearChecked();
            table.pad->setHiddenSButton("NewHand");
        }
        // A reserved prize is bought only once the user has fully sat out; SitOutDealtIn does not
        // count, as that hand is still being played.
        if (table.isFleetorSatellite() && table.tournament->isReservedFtw && model->sitState == SitState::SitOut) {
            table.controller->buyZonePrize(slot);
        }
    }
    if (!model->isParticipant && table.pad != nullptr) {
        table.pad->startDownPButtonsForced();
        // The new-hand button is offered to a user who sits in but is not part of the running
        // hand, which takes at least two players and a round other than "NoRound".
        if (table.takenSeats() > 1 && model->round != "NoRound" && model->sitState == SitState::SitIn && !model->lessThanFullStarted) {
            table.pad->setSButtons("NewHand", -1);
        }
    }
    if (CommonUiPlayerNote* note = CommonUiPlayerNote::playerNote; note != nullptr && note->playerNotePopUp) {
        note->closePlayerNotePopup();
    }
}

// The cash-out button of a seated fast-fold satellite player.
void rebuildSatelliteCashOut(const Table& table, const Json& features)
{
    const tournamentModel* tournament = table.tournament;
    const gameModel* model = table.model;
    // The first test also guarantees a tournament model for the reads below; the others leave out
    // observers and users without a seat.
    if (!table.isFleetorSatellite() || model->isObserved || model->mySeat < 0) {
        return;
    }
    const Json prize = tournament->zonePrizeItem;
    // The name stays empty unless the prize is an object of type "Ticket", so the button can be
    // set up for a chip prize through the same call.
    const std::string ticketName = prize.isObject() && PacketFields::textOf(prize["type"]) == "Ticket"
        ? PacketFields::textOf(prize["value"]["name"]["text"])
        : std::string();
    const int32_t ticketsWon = features["winningPrizes"].isArray() ? static_cast<int32_t>(features["winningPrizes"].size()) : 0;
    table.controller->enableAtmBtnForFleetorSatellite(table.slot, ticketName, tournament->zonePrizeChip, ticketsWon);
    // The amount is set after the button has been enabled and comes from the user's balance at the
    // seat, which rebuildSeats has filled by now.
    table.controller->setAtmAmountForFleetorSatellite(
        table.slot, table.seats != nullptr ? table.seats->getPlayerBalance(model->mySeat) : 0);
}

} // namespace

int32_t GamesApiCo::turnSecondsLeft(int32_t timeout, int32_t elapsed)
{
    // With 15 seconds given, 10 used leave 5. More used than given, such as 20, is not taken off
    // at all, so the full 15 run. Exactly 15 used leave 0, which the next line raises to 1.
    const int32_t left = timeout >= elapsed ? timeout - elapsed : timeout;
    return left <= 1 ? 1 : left;
}

Json GamesApiCo::withDiscardedCard(const Json& cards, const Json& discardedCards, bool isMySeat)
{
    // Leaves the cards alone when nothing was discarded or when there are already more than two,
    // so a hand that has its third card does not get another.
    if (!discardedCards.isObject() || discardedCards.size() == 0 || !cards.isArray() || cards.size() > 2) {
        return cards;
    }
    // The kept pair is read by index below, so a hand with fewer than two cards must not get that
    // far.
    if (cards.size() < 2) {
        engine::log::warn("table state: a hand with a discarded card holds fewer than two cards; it is shown as it came");
        return cards;
    }
    const auto& [index, card] = discardedCards.members().front();
    Json shown = Json::array();
    // Other seats get a face-down "-", so the card another player threw away is not revealed; only
    // the user sees their own.
    shown.push(isMySeat ? card.clone() : Json("-"));
    // With kept cards [A, B] and X discarded under the key "2", the user's seat shows [X, B, A];
    // under another key it shows [X, A, B].
    const bool isSecondDiscarded = PacketFields::intOr(Json(index), -1) == 2;
    shown.push(cards[isSecondDiscarded ? 1 : 0].clone());
    shown.push(cards[isSecondDiscarded ? 0 : 1].clone());
    return shown;
}

Json GamesApiCo::sortedBountyDistribution(const Json& distribution)
{
    std::vector<Json> bounties;
    for (const Json& bounty : distribution.items()) {
        // The display text is added to a clone, so the packet's own entries stay as they came.
        Json shown = bounty.clone();
        shown.set("displayBounty", Format::CentLongFlexFormatWithCent(PacketFields::longOr(bounty["bounty"], 0), true, -1));
        bounties.push_back(shown);
    }
    // The bounties are cents: a 64-bit comparison keeps the order of amounts past 21 million.
    std::stable_sort(bounties.begin(), bounties.end(), [](const Json& first, const Json& second) {
        // Strictly greater gives the descending order and is what the sort requires; with a stable
        // sort, equal bounties keep the packet's order. Bounties of 5000, 20000 and 5000 come out
        // as 20000 and then the two 5000s in turn. An entry without a bounty counts as 0.
        return PacketFields::longOr(first["bounty"], 0) > PacketFields::longOr(second["bounty"], 0);
    });
    Json sorted = Json::array();
    for (Json& bounty : bounties) {
        sorted.push(std::move(bounty));
    }
    return sorted;
}

// The order of the steps matters: the own seat first, then the seats, then the hand on top of
// them, then the states and features, which read the seats and the model. The fast-fold extras
// follow, and the flags for the first snapshot change last.
void GamesApiCo::setTableState(int32_t slot, const Json& payload)
{
    GameView* view = tablepacket::viewOf(slot);
    Table table;
    table.slot = slot;
    table.view = view;
    table.model = view != nullptr ? view->model() : nullptr;
    table.controller = CtrUI::ctrUI;
    // Checked before anything is changed, so a snapshot for a closed table leaves no half-written
    // state.
    if (table.model == nullptr || table.controller == nullptr) {
        return;
    }
    table.tournament = view->tournament();
    table.seats = view->playerView();
    table.pad = view->padView();
    table.board = view->boardCardLayer();
    gameModel* model = table.model;
    const Json play = payload["play"];
    const Json features = payload["features"];

    if (CtrUiPreference::ctrUiPreference != nullptr) {
        CtrUiPreference::ctrUiPreference->updatePreference(slot);
    }
    // Kept before the number is overwritten, because the table-balance notice below compares the
    // old table with the new one.
    const int32_t previousTable = model->oldTableNumber;
    const bool namesTable = payload.has("tableNumber");
    if (namesTable) {
        model->oldTableNumber = PacketFields::intOr(payload["tableNumber"], model->oldTableNumber);
    }
    // A snapshot without mySeat makes the user an observer (-1). It is set before rebuildSeats,
    // which finds the user's record by comparing seats with it.
    model->mySeat = PacketFields::intOr(payload["mySeat"], -1);
    view->initLayer();
    table.controller->setClearHandStrengthText(slot);
    if (play.isObject()) {
        GamesApiPlay::pushHandStrength(slot, play);
    }
    rebuildSeats(table, payload);
    // A first snapshot has no earlier table number above 0 and so does not count as a move. Going
    // from table 12 to table 15 does, and a seated tournament player is then told about it.
    const bool isOtherTable = namesTable && previousTable > 0 && previousTable != model->oldTableNumber;
    if (isOtherTable && model->mySeat >= 0 && table.isTournament() && !table.isJackpot()) {
        showHeldBanner(slot, "GT-tablebalance", kTableBalanceNoticeSeconds);
    }
    if (bar() != nullptr) {
        bar()->setSlotBg(slot);
    }
    if (table.seats != nullptr) {
        table.seats->setPlayersPosition(true);
    }

    if (play.isObject()) {
        if (play.has("handEquities") && GamesApiPlay::gamesApiPlay != nullptr) {
            Json equities = Json::object();
            // The equities are wrapped in an object, because the handler takes a payload with an
            // equities field rather than the bare value.
            equities.set("equities", play["handEquities"]);
            GamesApiPlay::gamesApiPlay->receiveMessage_HandEquities(slot, equities, true);
        }
        const Json indicator = play["handIndicator"];
        if (indicator.isArray() && indicator.size() > 0) {
            std::string gameType = PacketFields::textOf(indicator[0]);
            std::transform(gameType.begin(), gameType.end(), gameType.begin(), [](unsigned char letter) {
                return static_cast<char>(std::tolower(letter));
            });
            // Stored in lower case, and before rebuildCards, which decides from the game type
            // whether the hole cards may be sorted.
            model->gameType = gameType;
        }
        if (play.has("turnSeat")) {
            rebuildTurn(table, play);
        }
        // Pots come before bets, because rebuildBets adds to the totals that rebuildPots sets.
        rebuildPots(table, play);
        rebuildCards(table, play);
        rebuildBets(table, play);
        rebuildLastActions(table, play);
    }
    if (features.has("cashOut")) {
        // Without a cashOut feature the flag keeps its earlier value; a cashOut without continuous
        // sets it to false.
        model->isAlwaysReduceChip = PacketFields::boolOr(features["cashOut"]["continuous"], false);
    }
    // Without a seat all of these buttons are disabled; with one the call passes false.
    table.controller->OnSetAllBButtonsDisabled(slot, model->mySeat < 0);
    if (!play.has("checkPlayItSafe") && table.seats != nullptr) {
        table.seats->setPlayersPosition(true);
    }
    if (table.seats != nullptr) {
        const bool showsDealer = !table.isRush()
            || (PacketFields::intOr(payload["tableNumber"], 0) > 0 && payload.has("dealerSeat")
                && PacketFields::intOr(payload["dealerSeat"], -1) == 0);
        if (showsDealer) {
            table.seats->setDealer(model->dealerSeat);
        } else {
            table.seats->setDealerHidden(true);
        }
    }
    if ((model->isParticipant || model->mySeat < 0 || model->isObserved) && table.pad != nullptr) {
        table.pad->showCustomPreActionForWaitForBB(false);
    }
    if (payload["states"].isObject()) {
        rebuildStates(table, payload["states"]);
    }
    rebuildMysteryBounty(table, features);
    rebuildFeatures(table, payload);
    if (table.isRush()) {
        rebuildRush(table, payload);
    }
    // The account's preferences are sent once per join: the flag is cleared even if the account
    // service was not there to send them.
    if (model->isFirstJoin) {
        if (AccountApi::accountApi != nullptr) {
            AccountApi::accountApi->setUpdatePreferenceToGs();
        }
        model->isFirstJoin = false;
    }
    if (!model->isInvite && CtrUiSeat::ctrUiSeat != nullptr) {
        CtrUiSeat::ctrUiSeat->checkForPostBetPopup(slot);
    }
    rebuildSatelliteCashOut(table, features);
    if (PokerModel::tessaryModel != nullptr) {
        // Raised only after rebuildRush has read the first of these flags; any earlier, and the
        // bomb-pot notice of the first snapshot would never be requested.
        PokerModel::tessaryModel->isGetFirstTableState = true;
        PokerModel::tessaryModel->isGetGlobalFirstTableState = true;
    }
    if (model->bblindAmount > 0) {
        table.controller->setAllAmountWithShowChipsModel(slot);
    }
    if (CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot) && table.pad != nullptr) {
        engine::Toggle* toggle = table.pad->whirloToggle();
        // The toggle is synced from the model only when it is being shown again; one that is
        // already visible keeps its state.
        if (toggle != nullptr && !toggle->node()->activeSelf()) {
            toggle->node()->setActive(true);
            table.pad->syncWhirloToggleFromModel();
        }
    }
    // What is left over from the hand before the snapshot is dropped: the remembered chips, the
    // all-in music flag and a running impact animation.
    model->lastChips = Json();
    model->isAllInSuspenseMusicOn = false;
    if (CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        CtrUIAniCombination::ctrUIAniCombination->stopBigImpactAnimation(slot);
    }
    if (table.seats != nullptr) {
        table.seats->setDealer(model->dealerSeat);
    }
}
