// The middle of a hand: the board's cards, the betting rounds with their pauses, the pots, the
// seats' equities when players are all in, and the hand-strength texts of the player's hand.
#include "packets/GamesApiPlay.h"

#include "core/Common.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/inc_serverdefine.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "packets/GamesApiPlayParts.h"
#include "platform/routines/Routine.h"
#include "platform/signal/Completion.h"
#include "table/controls/PlayItSafeView.h"
#include "table/scene/CtrUiPreference.h"
#include "table/scene/CtrUiSeat.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Json;
using handpacket::isCommunityGame;

// Marks a table outside the rush category, whose number is never compared. A rush table that
// carries this very number counts as moved on when its deal ends.
constexpr int64_t kNoTableMark = -10000;
constexpr double kBigBetFlopPause = 1.5;

// Clears the rabbit-card window of a table after its 4 s. A lambda, not a free function: clang 14
// copies a free function's UBSan prologue into a coroutine's split parts, where its assembler
// cannot place it.
constexpr auto closeIsPossibleClickRabbitCardFlag = [](engine::WeakRef<gameModel> table) -> engine::Routine {
    // Only a weak reference crosses the wait, so a table that goes away during the four seconds is
    // skipped instead of kept alive or touched.
    co_await engine::WaitSeconds(GamesApiPlay::kRabbitCardSelectionSeconds);
    if (gameModel* model = table.get()) {
        // Only the minimum time ends here; isPossibleClickRabbitCard, raised by the same "Round"
        // packet, stays as it is.
        model->isAvailableMinimumRabbitCardSelectionTime = false;
    }
};

// The limits for which roundPause grants its 1.5 s stops. LIMIT_NOBETTING is not among them, so
// such a table falls through to that method's own case for it.
bool isBigBetLimit(const std::string& limit)
{
    return limit == inc_mode::LIMIT_NOLIMIT || limit == inc_mode::LIMIT_POTLIMIT || limit == inc_mode::LIMIT_ALLINORFOLD;
}

// Saturating, so that outside amounts never overflow.
int64_t plus(int64_t sum, int64_t amount)
{
    // The room left is tested before adding, because signed overflow is undefined in C++. With sum
    // 5 below the maximum and amount 10, maximum - 10 is less than sum, so the maximum comes back.
    if (amount > 0 && sum > std::numeric_limits<int64_t>::max() - amount) {
        return std::numeric_limits<int64_t>::max();
    }
    if (amount < 0 && sum < std::numeric_limits<int64_t>::min() - amount) {
        return std::numeric_limits<int64_t>::min();
    }
    return sum + amount;
}

int64_t minus(int64_t sum, int64_t amount)
{
    // The smallest int64_t has no positive counterpart, so it can't be negated. Its size is the
    // maximum plus one, and it is added in those two steps, each saturating: a sum of -1 gives
    // exactly the maximum, and 0 or more stays at the maximum.
    if (amount == std::numeric_limits<int64_t>::min()) {
        return plus(plus(sum, std::numeric_limits<int64_t>::max()), 1);
    }
    return plus(sum, -amount);
}

// Two decimals, halves to the even digit.
double roundedToCents(double value)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and put back afterwards for other code. 0.125 becomes 12.5, then 12, then 0.12, while 0.375
    // becomes 37.5, then 38, then 0.38.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * 100) / 100;
    std::fesetround(previous);
    return rounded;
}

// The percentage label of an equity: a whole number, or two decimals; a broken ratio shows 0.
std::string equityText(const std::string& ratio)
{
    const std::string text = Common::getRationalToPercentage(ratio, false);
    return text.empty() ? "0" : text;
}

} // namespace

// Without an all-in or a preceding "Round" packet there is no pause at all. Otherwise "SecondBet"
// gives 5 s at a no-betting table and 1.5 s elsewhere, "ThirdBet" 1.5 s, "FourthBet" 0.5 s and any
// other round 0.
double GamesApiPlay::boardCardsPause(const engine::Json& previousPacket, const std::string& round, const std::string& limitType,
    bool isSeatAllIn)
{
    const bool afterRound = previousPacket["header"]["type"].asString() == "Round";
    if (!isSeatAllIn && !afterRound) {
        return 0;
    }
    // Has to stand before the next test, which matches "SecondBet" as well and would shorten the 5
    // s to 1.5 s.
    if (round == "SecondBet" && limitType == inc_mode::LIMIT_NOBETTING) {
        return kNoBettingPause;
    }
    if (round == "SecondBet" || round == "ThirdBet") {
        return kFlopPause;
    }
    return round == "FourthBet" ? kRiverPause : 0;
}

// Starts the deal and leaves the rest to a completion that the board calls when it is done:
// equities, lead effect, hand-strength texts, then the pause. The turn travels inside that
// completion, so the queue waits for the deal.
void GamesApiPlay::receiveMessage_BoardCards(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    BoardCardLayer* board = turn.board();
    const Json cards = payload["cards"];
    // The repeat is told by counts alone: three cards on the board and three in the packet. The
    // cards themselves are not compared.
    if (model == nullptr || board == nullptr || (board->cardCount == 3 && cards.size() == 3)) {
        // No board, or the flop again.
        return;
    }
    if (padViewController* pad = turn.pad(); pad != nullptr && pad->playItSafeLayer() != nullptr) {
        pad->playItSafeLayer()->closeLayer();
    }
    model->isFirstHandStarted = false;
    const bool isRush = model->category == inc_mode::CATEGORY_RUSH;
    // Taken now, while the model still belongs to the table that sent the packet; the completion
    // compares it with the number the model has by then.
    const int64_t tableMark = isRush ? model->tableNumber : kNoTableMark;
    // The turn is moved into the completion, so nothing below may use it. The values needed from
    // it, such as the board pointer, are fetched earlier.
    engine::Completion dealt = [turn = std::move(turn), payload, isRush, tableMark](engine::Completion::Ending ending) mutable {
        // Looked up again through the turn, since the table or its board may have gone while the
        // cards were being dealt.
        gameModel* dealtTable = turn.model();
        BoardCardLayer* dealtBoard = turn.board();
        if (ending == engine::Completion::Ending::Dropped || dealtTable == nullptr || dealtBoard == nullptr) {
            return; // the turn goes back with the context, where its table still has it
        }
        const int32_t slot = turn.slot();
        // The order matters: this call records the street's leader in seatsEquites, and the lead
        // effect reads that record. The other way round, it would find no entry for the new card
        // count.
        run_HandEquities(slot);
        Run_equity_animation(slot, dealtBoard->cardCount);
        pushHandStrength(slot, payload);
        const PlayView* seats = turn.seats();
        const bool isSeatAllIn = seats != nullptr && seats->checkAllin();
        // The round is the one stored by the last "Round" packet. With seats all in at
        // "FourthBet", for example, the queue rests 0.5 s.
        const double pause = boardCardsPause(dealtTable->prevPacket.value(), dealtTable->round, dealtTable->limitType, isSeatAllIn);
        if (isRush && (tableMark == kNoTableMark || dealtTable->tableNumber != tableMark)) {
            // The player has moved on to another table of the pool; its own packets go on.
            turn.abandon();
            return;
        }
        turn.handBackAfter(pause);
    };
    board->setCardArry(cards, payload["cardsInRunItMore"], false, std::move(dealt).share<int32_t>());
}

// The cases are tried from top to bottom and the first match wins. At a pot-limit community table
// with seats all in, "ThirdBet" gives 1.5 s; without an all-in it gives std::nullopt, unless an
// earlier case applies.
std::optional<double> GamesApiPlay::roundPause(int32_t slot, const std::string& round, bool isSeatAllIn)
{
    const gameModel* model = handpacket::modelOf(slot);
    if (model == nullptr) {
        return std::nullopt;
    }
    const bool isBigBetCommunity = isCommunityGame(model->gameType) && isBigBetLimit(model->limitType);
    // While no CtrUiSeat exists, the player counts as not watching, and the later cases decide.
    const bool watchesWithoutCards
        = !model->isParticipant && CtrUiSeat::ctrUiSeat != nullptr && CtrUiSeat::ctrUiSeat->isNotGetCardsCashGame(slot);
    if (watchesWithoutCards && round == "SecondBet" && isBigBetCommunity) {
        return kBigBetFlopPause;
    }
    // Despite its name, the constant serves all three of these rounds, not only the flop.
    if (isBigBetCommunity && isSeatAllIn && (round == "SecondBet" || round == "ThirdBet" || round == "FourthBet")) {
        return kBigBetFlopPause;
    }
    // Rounds other than the first two give 0 and not std::nullopt, so a no-betting table always
    // takes the path through handBackAfter.
    if (model->limitType == inc_mode::LIMIT_NOBETTING) {
        return round == "FirstBet" || round == "SecondBet" ? kNoBettingPause : 0;
    }
    return std::nullopt;
}

// Updates the table's state first and works out the pause last, because roundPause is given the
// round stored here. A packet without "currentRound" keeps the earlier round, and the pause
// follows from that one.
void GamesApiPlay::receiveMessage_Round(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    PlayView* seats = turn.seats();
    const Json rabbits = payload["rabbitCards"];
    // Rabbit cards are offered only to a player who has a seat, takes part in the hand and has the
    // option switched on.
    if (rabbits.isArray() && rabbits.size() > 0 && PreferenceDocument::gameOption("show-rabbit-cam") && model->mySeat >= 0
        && model->isParticipant) {
        if (BoardCardLayer* board = turn.board()) {
            board->setRabbitCard(rabbits, false);
        }
        model->isPossibleClickRabbitCard = true;
        model->isAvailableMinimumRabbitCardSelectionTime = true;
        // An earlier timer must stop before a new one starts. If a second packet came 3 s after
        // the first, the old timer would end the new four-second window after just 1 s.
        model->rabbitCardClickTimerObj.stop();
        model->rabbitCardClickTimerObj = model->startRoutine(closeIsPossibleClickRabbitCardFlag(model->weakRef(model)));
    }
    if (payload.has("currentRound")) {
        model->round = payload["currentRound"].asString();
        // A sit state that hides the custom wait-for-big-blind box at the first bet does not
        // exist among the table's sit states, so that step has nothing to do.
        const bool isJackpotUi = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
        if (isJackpotUi && seats != nullptr) {
            seats->initNicknameAndBoxForJackpotUi();
        }
    }
    if (lib_pokerrule::isFleetorSatellite(slot) && model->mySeat >= 0 && !model->isObserved && seats != nullptr
        && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setFtwButtonAmount(slot, seats->getPlayerBalance(model->mySeat));
    }
    model->allInCnt = 0;
    const std::optional<double> pause = roundPause(slot, model->round, seats != nullptr && seats->checkAllin());
    // With no value, the turn is not handed back explicitly; it ends with this handler's context.
    if (pause) {
        turn.handBackAfter(*pause);
    }
}

// For pots 100 and 50, rakes 5, an extra pot of 100 and an extra rake of 5, the pots become 200
// and 50 and the first rake 10. The result is 190 and 50, with a rake total of 10. Unreadable
// amounts count as 0.
std::vector<int64_t> GamesApiPlay::netPots(const engine::Json& pots, const engine::Json& rakes, const engine::Json& potsInRunItMore,
    const engine::Json& rakesInRunItMore, int64_t* rakeTotal)
{
    std::vector<int64_t> chips;
    std::vector<int64_t> taken;
    for (const Json& pot : pots.items()) {
        chips.push_back(PacketFields::longOr(pot, 0));
    }
    for (const Json& rake : rakes.items()) {
        taken.push_back(PacketFields::longOr(rake, 0));
    }
    // Only the first extra entry is used, and only when there is a first pot to take it; an empty
    // pot list stays empty.
    if (!chips.empty() && potsInRunItMore.size() > 0) {
        chips[0] = plus(chips[0], PacketFields::longOr(potsInRunItMore[std::size_t{0}], 0));
    }
    if (!taken.empty() && rakesInRunItMore.size() > 0) {
        taken[0] = plus(taken[0], PacketFields::longOr(rakesInRunItMore[std::size_t{0}], 0));
    }
    // The total covers every rake in the list, even one beyond the last pot that is subtracted
    // from nothing.
    int64_t rakeSum = 0;
    for (int64_t rake : taken) {
        rakeSum = plus(rakeSum, rake);
    }
    if (rakeTotal != nullptr) {
        *rakeTotal = rakeSum;
    }
    std::vector<int64_t> net;
    for (std::size_t index = 0; index < chips.size(); ++index) {
        // A pot without a rake of its own keeps its full amount.
        net.push_back(minus(chips[index], index < taken.size() ? taken[index] : 0));
    }
    return net;
}

// Serves two kinds of packet, told apart by "assigned". With it, antes are gathered and the total
// pot is left alone; without it, the round's bets are gathered, the stored antes are dropped and
// the total is set anew.
void GamesApiPlay::receiveMessage_PotGather(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    BoardCardLayer* board = turn.board();
    if (model == nullptr || board == nullptr) {
        return;
    }
    PlayView* seats = turn.seats();
    const Json uncalled = payload["uncalledChip"];
    // The uncalled part of a bet goes back to its seat before the remaining chips are collected. A
    // missing seat is passed on as -1.
    if (seats != nullptr && uncalled.isObject()) {
        seats->returnChip(PacketFields::intOr(uncalled["seat"], -1), PacketFields::longOr(uncalled["betChip"], 0),
            PacketFields::longOr(uncalled["playerChip"], 0));
    }
    int64_t rakes = 0;
    // The extras are read only when the packet lists pots; otherwise an empty value stands in and
    // netPots adds nothing.
    const Json potsInRunItMore = payload["potChips"].size() > 0 ? payload["potChipsInRunItMore"] : Json();
    const Json rakesInRunItMore = payload["potChips"].size() > 0 ? payload["potRakesInRunItMore"] : Json();
    const std::vector<int64_t> pots = netPots(payload["potChips"], payload["potRakes"], potsInRunItMore, rakesInRunItMore, &rakes);
    int64_t sum = 0;
    for (int64_t pot : pots) {
        sum = plus(sum, pot);
    }
    const bool isAnteGathering = payload.has("assigned");
    if (isAnteGathering) {
        for (const Json& ante : payload["assigned"].items()) {
            // Appended, so several ante packets add up until an ordinary gathering clears the
            // list.
            model->assignedAntePots.push_back(PacketFields::longOr(ante, 0));
        }
    } else {
        model->deadPot = 0;
        model->assignedAntePots.clear();
    }
    model->potRakes = rakes;
    if (!isAnteGathering) {
        model->totalPot = sum;
    }
    board->setSidePot(pots);
    // Without seats there are no chips to move, but the model and the side pots are already up to
    // date by now.
    if (seats == nullptr) {
        return;
    }
    if (isAnteGathering) {
        // The antes fly into their pots; the turn comes back when the last has arrived.
        seats->collectAnte(true, payload["assigned"], std::move(turn).completion());
        return;
    }
    board->setTotalPot(model->totalPot);
    // The bets fly into the pot; then the pad's buttons go down and the turn comes back.
    engine::Completion collected = [turn = std::move(turn)](engine::Completion::Ending ending) mutable {
        // The buttons are reset only when the collection really finished. In either case the
        // captured turn goes back once this completion is released.
        if (ending == engine::Completion::Ending::Called) {
            if (padViewController* pad = turn.pad()) {
                pad->initButton();
            }
        }
    };
    seats->collectChip(true, std::move(collected));
}

// Equities may arrive before or after their cards. They are stored under their card count and
// shown at once if the board already has that many cards; otherwise the completion of
// receiveMessage_BoardCards shows them after the deal.
void GamesApiPlay::receiveMessage_HandEquities(int32_t slot, const engine::Json& payload, bool isUnfinished)
{
    GameView* view = handpacket::viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    const int32_t count = PacketFields::intOr(payload["boardCardCount"], 0);
    if (model->handEquites.contains(count)) {
        return; // this street's equities came already
    }
    // Anything but an object is stored as an empty one. It still occupies the street, so a later
    // packet for the same count is ignored, and showing it removes the labels.
    model->handEquites[count] = payload["equities"].isObject() ? payload["equities"] : Json::object();
    const BoardCardLayer* board = view->boardCardLayer();
    // run_HandEquities goes by the board's own card count, not the packet's. An unfinished hand
    // therefore shows whatever is stored for the cards now lying there.
    if (isUnfinished || (board != nullptr && board->cardCount == count)) {
        run_HandEquities(slot);
    }
}

double GamesApiPlay::equityPercentage(const std::string& ratio)
{
    const std::string text = Common::getRationalToPercentage(ratio, false);
    if (text.empty()) {
        return 0;
    }
    std::string digits;
    for (char character : text) {
        // strtod stops at a comma, so a text like "1,234.5" would be read as 1 if the separators
        // stayed in.
        if (character != ',') {
            digits.push_back(character);
        }
    }
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // A text with no leading number leaves end at the start and yields 0, as do infinity and
    // not-a-number, so later comparisons work on finite values.
    return end != digits.c_str() && std::isfinite(value) ? value : 0;
}

double GamesApiPlay::getPrevEquityScore(int32_t slot, int32_t boardCardCount, int32_t seat)
{
    const gameModel* model = handpacket::modelOf(slot);
    if (model == nullptr || boardCardCount <= 0) {
        return 0;
    }
    // The flop brings three cards at once, so 3 looks back to 0, while 4 looks back to 3 and 5 to
    // 4.
    const int32_t previous = boardCardCount <= 3 ? 0 : boardCardCount - 1;
    const auto stored = model->handEquites.find(previous);
    if (stored == model->handEquites.end()) {
        return 0;
    }
    const Json equity = stored->second[std::to_string(seat)];
    return equity.isString() ? equityPercentage(equity.asString()) : 0;
}

// Turns the stored equities of the board's card count into seat labels and a leader record in
// seatsEquites. Nothing is written until every listed hand is open, so it can be called again for
// the same street.
void GamesApiPlay::run_HandEquities(int32_t slot)
{
    GameView* view = handpacket::viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    const BoardCardLayer* board = view != nullptr ? view->boardCardLayer() : nullptr;
    if (model == nullptr || seats == nullptr || board == nullptr) {
        return;
    }
    const int32_t count = board->cardCount;
    const auto stored = model->handEquites.find(count);
    if (stored == model->handEquites.end()) {
        return;
    }
    const tournamentModel* tournament = view->tournament();
    if (tournament != nullptr && tournament->isSurvivorSates) {
        seats->hideBoxingMittGraphic();
    }
    const Json equities = stored->second;
    if (equities.size() == 0) {
        // Nothing to lead: the labels go, and no leader is recorded for the street.
        seats->unsetEquity();
        return;
    }
    // Keeps the parsed number for comparing beside the text for the label, so each label shows the
    // text as formatted.
    struct SeatEquity {
        int32_t seat;
        double percentage;
        std::string text;
    };
    std::vector<SeatEquity> shares;
    // Points into shares, which is why the list is filled completely before the leader is sought:
    // growing the vector could move its elements and leave the pointer dangling.
    const SeatEquity* leader = nullptr;
    for (const auto& [key, ratio] : equities.members()) {
        const auto seat = static_cast<int32_t>(Json(key).asInt(-1));
        shares.push_back({seat, equityPercentage(ratio.asString()), equityText(ratio.asString())});
    }
    for (const SeatEquity& share : shares) {
        // Strictly greater, so the first listed seat stays leader in a tie. The list is not empty
        // here, so a leader is always found.
        if (leader == nullptr || share.percentage > leader->percentage) {
            leader = &share;
        }
        if (!seats->getOpenCard(share.seat)) {
            return; // the equities show once every listed hand is face up
        }
    }
    Json record = Json::object();
    record.set("seat", leader->seat);
    record.set("percentage", leader->percentage);
    // The gain is measured against the same seat's earlier equity, not the former leader's. A seat
    // going from 40.25 to 62.5 records 22.25; without an earlier value its whole equity counts as
    // gain.
    record.set("diffScore", roundedToCents(leader->percentage - getPrevEquityScore(slot, count, leader->seat)));
    record.set("isLead", true);
    record.set("isJointLead", false);
    model->seatsEquites[count] = record;
    // Seven-card games and tables for which isFixed holds get no labels, yet their leader is still
    // recorded.
    const bool isLabelled = !lib_pokerrule::is7Card(model->gameType) && !lib_pokerrule::isFixed(slot);
    int32_t leaders = 0;
    for (const SeatEquity& share : shares) {
        const bool isTop = share.percentage == leader->percentage;
        leaders += isTop ? 1 : 0;
        if (isLabelled) {
            seats->setEquity(share.seat, share.text, isTop ? "Red" : "Blue");
        }
    }
    // The leader counts itself, so a joint lead takes at least two seats with the top percentage.
    // The record was stored with false and is corrected here.
    if (leaders > 1) {
        model->seatsEquites[count].set("isJointLead", true);
    }
}

// The thresholds are inclusive. At "SecondBet" a gain of 34.99 gives no effect and 35 the small
// one; at "ThirdBet" 57 is small and 58 big; at "FourthBet" 91 is big. The last two rounds have no
// lower bound, since the caller drops gains of 0 or less.
GamesApiPlay::Impact GamesApiPlay::impactOf(const std::string& round, double diffScore)
{
    constexpr double kFlopSmallImpact = 35;
    constexpr double kTurnBigImpact = 58;
    constexpr double kRiverBigImpact = 91;
    if (round == "SecondBet") {
        return diffScore >= kFlopSmallImpact ? Impact::Small : Impact::None;
    }
    if (round == "ThirdBet") {
        return diffScore >= kTurnBigImpact ? Impact::Big : Impact::Small;
    }
    if (round == "FourthBet") {
        return diffScore >= kRiverBigImpact ? Impact::Big : Impact::Small;
    }
    return Impact::None;
}

void GamesApiPlay::Run_equity_animation(int32_t slot, int32_t boardCardLength)
{
    const gameModel* model = handpacket::modelOf(slot);
    if (model == nullptr || boardCardLength == 0 || CtrUiPreference::ctrUiPreference == nullptr
        || !CtrUiPreference::ctrUiPreference->IsAllInExperience(slot)) {
        return;
    }
    const int32_t previous = boardCardLength < 4 ? 0 : boardCardLength - 1;
    const auto now = model->seatsEquites.find(boardCardLength);
    const auto before = model->seatsEquites.find(previous);
    // Both streets need a leader record. If the earlier one was never shown or had no equities,
    // there is nothing to compare and no effect plays.
    if (now == model->seatsEquites.end() || before == model->seatsEquites.end()) {
        return;
    }
    // The two fallbacks differ on purpose of the comparison: records that both lack a seat do not
    // pass for the same leader.
    const bool isSameLeader = PacketFields::intOr(now->second["seat"], -1) == PacketFields::intOr(before->second["seat"], -2);
    const double diffScore = now->second["diffScore"].asDouble();
    // A leader who shared the lead before and now holds it with a gain still counts as a change;
    // one who held it alone does not.
    if ((isSameLeader && !PacketFields::boolOr(before->second["isJointLead"], false)) || diffScore <= 0) {
        return;
    }
    const Impact impact = impactOf(model->round, diffScore);
    if (impact == Impact::None) {
        return;
    }
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(slot, inc_mode::SOUND_ALL_IN_IMPACT);
    }
    if (CtrUIAniCombination* effects = CtrUIAniCombination::ctrUIAniCombination) {
        if (impact == Impact::Big) {
            effects->startBigImpactAnimation(slot, boardCardLength - 1);
        } else {
            effects->startSmallImpactAnimation(slot, boardCardLength - 1);
        }
    }
}

std::string GamesApiPlay::handStrengthText(int32_t slot, const engine::Json& highHandStrength)
{
    if (highHandStrength.size() == 0) {
        return "";
    }
    const std::string name = highHandStrength[std::size_t{0}].asString();
    // The cards follow the name, or come as one list after it.
    Json cards = Json::array();
    // Both ["Flush", ["Ah", "Kh"]] and ["Flush", "Ah", "Kh"] end up as the same card list.
    if (highHandStrength.size() > 1 && highHandStrength[std::size_t{1}].isArray()) {
        cards = highHandStrength[std::size_t{1}];
    } else {
        for (std::size_t index = 1; index < highHandStrength.size(); ++index) {
            cards.push(highHandStrength[index]);
        }
    }
    std::string text = inc_serverdefine::PKHAND_STRING(slot, name);
    // A name without a display text adds no line break, so the text then begins with the space
    // before the cards.
    if (!text.empty()) {
        text += "\n";
    }
    return text + " " + lib_pokerrule::winningString(lib_pokerrule::getStringConvertedCardArray(cards), name);
}

std::string GamesApiPlay::lowHandStrengthText(int32_t slot, const engine::Json& lowHandStrength)
{
    // The first element is not used, as the name is always "LowCard"; a list without a second
    // element gives the name with an empty card list.
    const Json cards = lowHandStrength.size() > 1 ? lowHandStrength[std::size_t{1}] : Json::array();
    return inc_serverdefine::PKHAND_STRING(slot, "LowCard") + " "
        + lib_pokerrule::winningString(lib_pokerrule::getStringConvertedCardArray(cards), "LowCard");
}

void GamesApiPlay::pushHandStrength(int32_t slot, const engine::Json& payload)
{
    if (CtrUI::ctrUI == nullptr || handpacket::viewOf(slot) == nullptr) {
        return;
    }
    // The two texts are updated independently. An empty "highHandStrength" array is still an
    // array, so it sets the high text to an empty string rather than leaving the old one.
    if (payload["highHandStrength"].isArray()) {
        CtrUI::ctrUI->setHandStrengthText(slot, handStrengthText(slot, payload["highHandStrength"]));
    }
    if (payload["lowHandStrength"].isArray()) {
        CtrUI::ctrUI->setLowHandStrengthText(slot, lowHandStrengthText(slot, payload["lowHandStrength"]));
    }
}
