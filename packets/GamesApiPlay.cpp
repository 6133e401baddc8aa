// The hand packets of one table: hand start, cards, rounds, pots and results.
#include "packets/GamesApiPlay.h"

#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/log/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Node.h"
#include "platform/signal/Completion.h"
#include "session/PreferenceDocument.h"
#include "session/TableRoutes.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

GamesApiPlay* GamesApiPlay::gamesApiPlay = nullptr;

void GamesApiPlay::awake()
{
    keepInstanceIn(gamesApiPlay);
}

const TableRoutes& GamesApiPlay::routes()
{
    static const TableRoutes routes = TableRoutes::of(gamesApiPlay, {
        {"HandEquities", &GamesApiPlay::receiveMessage_HandEquities},
        {"CashStatistic", &GamesApiPlay::receiveMessage_CashStatistic},
        {"BombPotPromotionStart", &GamesApiPlay::receiveMessage_BombPotPromotionStart},
        {"ChangedAvatar", &GamesApiPlay::receiveMessage_ChangedAvatar},
        {"HandStart", &GamesApiPlay::receiveMessage_HandStart},
        {"HoleCards", &GamesApiPlay::receiveMessage_HoleCards},
        {"BoardCards", &GamesApiPlay::receiveMessage_BoardCards, {"cards"}},
        {"Round", &GamesApiPlay::receiveMessage_Round},
        {"PotGather", &GamesApiPlay::receiveMessage_PotGather},
        {"HandResult", &GamesApiPlay::receiveMessage_HandResult_RunCardHand},
        {"HandAbort", &GamesApiPlay::receiveMessage_HandAbort},
        {"CardHand", &GamesApiPlay::receiveMessage_CardHand},
        {"BombPotHandStart", &GamesApiPlay::receiveMessage_BombPotHandStart},
        {"BombPotWaiting", &GamesApiPlay::receiveMessage_BombPotWaiting},
        {"LessThanFullStarted", &GamesApiPlay::receiveMessage_LessThanFullStarted},
        {"LessThanFullEnd", &GamesApiPlay::receiveMessage_LessThanFullEnd},
    });
    return routes;
}

namespace {

using engine::Json;

GameView* viewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

constexpr int64_t kNoTableMark = -10000;
constexpr double kNoBettingRoundPause = 5;

std::vector<std::string> textsOf(const Json& list)
{
    std::vector<std::string> texts;
    for (const Json& item : list.items()) {
        texts.push_back(item.asString());
    }
    return texts;
}

// A hole-card entry's cards: "placeholderCards" face-down cards stand for cards not shown.
std::vector<std::string> holeCardsOf(const Json& entry)
{
    const int32_t placeholders = PacketFields::intOr(entry["placeholderCards"], 0);
    if (placeholders > 0) {
        return std::vector<std::string>(static_cast<std::size_t>(std::min(placeholders, 15)), "-");
    }
    return textsOf(entry["cards"]);
}

// Clears the rabbit-card window of a table after its 4 s. A lambda, not a free function: clang 14
// copies a free function's UBSan prologue into a coroutine's split parts, where its assembler
// cannot place it.
constexpr auto closeIsPossibleClickRabbitCardFlag = [](engine::WeakRef<gameModel> table) -> engine::Routine {
    co_await engine::WaitSeconds(GamesApiPlay::kRabbitCardSelectionSeconds);
    if (gameModel* model = table.get()) {
        model->isAvailableMinimumRabbitCardSelectionTime = false;
    }
};

void addWinner(std::vector<Json>& list, const Json& entry, int64_t amount)
{
    const int32_t seat = PacketFields::intOr(entry["seat"], -1);
    for (Json& record : list) {
        if (PacketFields::intOr(record["seat"], -1) == seat) {
            const int64_t sum = PacketFields::longOr(record["winChip"], 0);
            record.set("winChip", amount > std::numeric_limits<int64_t>::max() - sum ? std::numeric_limits<int64_t>::max() : sum + amount);
            return;
        }
    }
    Json record = Json::object();
    record.set("seat", seat);
    record.set("playerChip", PacketFields::longOr(entry["playerChip"], 0));
    record.set("winChip", amount);
    list.push_back(record);
}

} // namespace

// FIXME: of the hand packets only the hand's start and abort, the board, the pots, the hole cards
// and the result are built; the other handlers change nothing and each of their queued packets hands the turn back at once.

void GamesApiPlay::receiveMessage_HandEquities(int32_t /*slot*/, const engine::Json& /*payload*/, bool /*isUnfinished*/)
{
}

void GamesApiPlay::receiveMessage_CashStatistic(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_BombPotPromotionStart(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_ChangedAvatar(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::beforeQueueMessage_HandResult(int32_t slot, const engine::Json& packet)
{
    const engine::Json results = packet["payload"]["potResults"];
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || !results.isArray()) {
        return;
    }
    // Known before the packets queued ahead of the result are shown, for the second board's
    // winner highlight.
    for (const engine::Json& pot : results.items()) {
        const std::vector<engine::Json> winners(pot["winners"].items().begin(), pot["winners"].items().end());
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

void GamesApiPlay::receiveMessage_HandStart(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    GameView* view = turn.view();
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    if (CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        CtrUIAniCombination::ctrUIAniCombination->clearSplashPotHandAnimation(slot);
    }
    model->isReceivedFirstCard = false;
    model->checkHandStartFlag = true;
    model->isFirstHandStarted = true;
    model->initModel();
    if (tournamentModel* tournament = turn.tournament()) {
        tournament->initModel();
    }
    model->dealerSeat = PacketFields::intOr(payload["dealerSeat"], -1);
    const bool isParticipant = PacketFields::boolOr(payload["isParticipant"], false);
    model->isParticipant = isParticipant;
    model->isOriginParticipant = isParticipant;
    model->isgaming = isParticipant;
    model->participants = payload["participants"].isArray() ? payload["participants"] : Json::array();
    view->initLayer();
    if (PlayView* seats = view->playerView()) {
        seats->startTableSetting();
        seats->setDealer(model->dealerSeat);
    }
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setClearHandStrengthText(slot);
    }
    model->round = "NoRound";
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->OnHandStart(slot, PacketFields::longOr(payload["handNumber"], 0));
    }
    if (model->isParticipant && lib_pokerrule::isCashGame(slot)) {
        padViewController* pad = turn.pad();
        if (BookView* book = pad != nullptr ? pad->bookView() : nullptr) {
            book->setBButtonDisabled(BookView::kCodeSitOutNextBB, false);
        }
    }
    // The turn goes back before the first card is marked; the next packet starts once this
    // handler has returned, but the model is read again in case a caller runs it outside a turn.
    const engine::WeakRef<gameModel> table = model->weakRef(model);
    turn.handBack();
    if (gameModel* still = table.get()) {
        still->isReceivedFirstCard = true;
    }
}

void GamesApiPlay::receiveMessage_HoleCards(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    PlayView* seats = turn.seats();
    if (model == nullptr || seats == nullptr) {
        return;
    }
    model->isFirstHandStarted = true;
    const Json entries = payload["holeCards"];
    if (PacketFields::boolOr(payload["suggestion"], false)) {
        const Json first = entries.size() > 0 ? entries[std::size_t{0}] : Json();
        const int32_t seat = PacketFields::intOr(first["seat"], -1);
        if (!first.isEmpty() && !seats->getOpenCard(seat)) {
            Json cards = Json::array();
            for (const std::string& card : holeCardsOf(first)) {
                cards.push(card);
            }
            seats->flipCard(seat, cards, Json(), nullptr);
        }
        turn.handBackAfter(kHoleCardsPause);
        return;
    }
    // Every seat that exists is dealt at once; the turn comes back 0.5 s after the last landing.
    engine::Completion dealt = [turn = std::move(turn), table = model->weakRef(model)](engine::Completion::Ending ending) mutable {
        if (ending == engine::Completion::Ending::Dropped) {
            return; // a deal stopped on the way: the turn goes back with the context
        }
        turn.handBackAfter(kHoleCardsPause);
        if (gameModel* dealtTable = table.get()) {
            dealtTable->checkHandStartFlag = false;
        }
    };
    engine::Join landings(std::move(dealt));
    std::set<int32_t> dealtSeats;
    for (const Json& entry : entries.items()) {
        const int32_t seat = PacketFields::intOr(entry["seat"], -1);
        const std::vector<std::string> cards = holeCardsOf(entry);
        if (seats->player(seat) == nullptr || cards.empty() || !dealtSeats.insert(seat).second) {
            continue;
        }
        seats->GetCard(seat, cards, landings.part().share<int32_t>(), false);
    }
}

double GamesApiPlay::boardCardsPause(const engine::Json& previousPacket, const std::string& round, const std::string& limitType,
    bool isSeatAllIn)
{
    const bool afterRound = previousPacket["header"]["type"].asString() == "Round";
    if (!isSeatAllIn && !afterRound) {
        return 0;
    }
    if (round == "SecondBet" && limitType == "no betting") {
        return 5;
    }
    if (round == "SecondBet" || round == "ThirdBet") {
        return 1.5;
    }
    return round == "FourthBet" ? 0.5 : 0;
}

void GamesApiPlay::receiveMessage_BoardCards(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    BoardCardLayer* board = turn.board();
    const Json cards = payload["cards"];
    if (model == nullptr || board == nullptr || (board->cardCount == 3 && cards.size() == 3)) {
        // No board, or the flop again.
        return;
    }
    model->isFirstHandStarted = false;
    const bool isRush = model->category == "rush";
    const int64_t tableMark = isRush ? model->tableNumber : kNoTableMark;
    engine::Completion dealt = [turn = std::move(turn), table = model->weakRef(model), isRush, tableMark](
                                   engine::Completion::Ending ending) mutable {
        gameModel* dealtTable = table.get();
        if (ending == engine::Completion::Ending::Dropped || dealtTable == nullptr) {
            return; // the turn goes back with the context, where its table still has it
        }
        const double pause = boardCardsPause(dealtTable->prevPacket.value(), dealtTable->round, dealtTable->limitType, false);
        if (isRush && (tableMark == kNoTableMark || dealtTable->tableNumber != tableMark)) {
            // The player has moved on to another table of the pool; its own packets go on.
            turn.abandon();
            return;
        }
        turn.handBackAfter(pause);
    };
    // FIXME: the equities and the hand-strength texts of the deal come with the seats' equity
    // labels and the pad; the all-in test of the seats with their chips.
    board->setCardArry(cards, payload["cardsInRunItMore"], false, std::move(dealt).share<int32_t>());
}

void GamesApiPlay::receiveMessage_Round(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    const Json rabbits = payload["rabbitCards"];
    if (rabbits.isArray() && rabbits.size() > 0 && PreferenceDocument::gameOption("show-rabbit-cam") && model->mySeat >= 0
        && model->isParticipant) {
        if (BoardCardLayer* board = turn.board()) {
            board->setRabbitCard(rabbits, false);
        }
        model->isPossibleClickRabbitCard = true;
        model->isAvailableMinimumRabbitCardSelectionTime = true;
        model->rabbitCardClickTimerObj.stop();
        model->rabbitCardClickTimerObj = model->startRoutine(closeIsPossibleClickRabbitCardFlag(model->weakRef(model)));
    }
    if (payload.has("currentRound")) {
        model->round = payload["currentRound"].asString();
    }
    model->allInCnt = 0;
    // FIXME: the all-in pauses of community games come with the seats' chips; only the no-betting
    // pauses are kept.
    if (model->limitType == "no betting") {
        turn.handBackAfter(model->round == "FirstBet" || model->round == "SecondBet" ? kNoBettingRoundPause : 0);
    }
}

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
    if (!chips.empty() && potsInRunItMore.size() > 0) {
        chips[0] += PacketFields::longOr(potsInRunItMore[std::size_t{0}], 0);
    }
    if (!taken.empty() && rakesInRunItMore.size() > 0) {
        taken[0] += PacketFields::longOr(rakesInRunItMore[std::size_t{0}], 0);
    }
    int64_t rakeSum = 0;
    for (int64_t rake : taken) {
        rakeSum += rake;
    }
    if (rakeTotal != nullptr) {
        *rakeTotal = rakeSum;
    }
    std::vector<int64_t> net;
    for (std::size_t index = 0; index < chips.size(); ++index) {
        net.push_back(chips[index] - (index < taken.size() ? taken[index] : 0));
    }
    return net;
}

void GamesApiPlay::receiveMessage_PotGather(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    BoardCardLayer* board = turn.board();
    if (model == nullptr || board == nullptr) {
        return;
    }
    PlayView* seats = turn.seats();
    const Json uncalled = payload["uncalledChip"];
    if (seats != nullptr && uncalled.isObject()) {
        seats->returnChip(PacketFields::intOr(uncalled["seat"], -1), PacketFields::longOr(uncalled["betChip"], 0),
            PacketFields::longOr(uncalled["playerChip"], 0));
    }
    int64_t rakes = 0;
    const std::vector<int64_t> pots = netPots(payload["potChips"], payload["potRakes"], payload["potChipsInRunItMore"],
        payload["potRakesInRunItMore"], &rakes);
    int64_t sum = 0;
    for (int64_t pot : pots) {
        sum += pot;
    }
    const bool isAnteGathering = payload.has("assigned");
    if (isAnteGathering) {
        for (const Json& ante : payload["assigned"].items()) {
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
    if (!isAnteGathering) {
        board->setTotalPot(model->totalPot);
        // The bets fly into the pot; the turn comes back when the last has arrived.
        // FIXME: the pad's buttons are not reset after the gathering yet.
        if (seats != nullptr) {
            seats->collectChip(true, std::move(turn).completion());
        }
    }
    // FIXME: the antes' flight by pot is not built yet; their turn comes back at once.
}

GamesApiPlay::Winners GamesApiPlay::winnersOf(const engine::Json& potResults)
{
    Winners winners;
    winners.potCount = static_cast<int64_t>(potResults.size());
    auto collect = [&winners](const Json& entry) {
        const int64_t high = PacketFields::longOr(entry["highWinChip"], 0);
        const int64_t low = PacketFields::longOr(entry["lowWinChip"], 0);
        const int64_t win = PacketFields::longOr(entry["winChip"], 0);
        if (high > 0) {
            addWinner(winners.high, entry, high);
        }
        if (low > 0) {
            addWinner(winners.low, entry, low);
        }
        // "winChip" is the whole win of an entry that names no high and low parts; counted beside
        // them it would pay the pot twice.
        if (win > 0 && high <= 0 && low <= 0) {
            addWinner(winners.high, entry, win);
        }
    };
    for (const Json& pot : potResults.items()) {
        for (const Json& entry : pot["winners"].items()) {
            collect(entry);
        }
        const Json more = pot["winnersInRunItMore"];
        if (more.size() > 0) {
            for (const Json& entry : more[std::size_t{0}].items()) {
                collect(entry);
            }
        }
    }
    return winners;
}

void GamesApiPlay::receiveMessage_HandResult_RunCardHand(TableTurn turn, const engine::Json& payload)
{
    if (payload.has("winnerHands") || payload.has("loserHands")) {
        startRoutine(run_HandResult_RunCardHand(std::move(turn), payload));
        return;
    }
    receiveMessage_HandResult(std::move(turn), payload);
}

engine::Routine GamesApiPlay::run_HandResult_RunCardHand(TableTurn turn, engine::Json payload)
{
    co_await engine::WaitSeconds(kResultFlipWait);
    PlayView* seats = turn.isCurrent() ? turn.seats() : nullptr;
    if (seats == nullptr) {
        co_return;
    }
    // Each shown hand turns over once per list; the result is applied when the last has turned.
    engine::Completion flipped = [self = weakRef(this), turn = std::move(turn), payload](
                                     engine::Completion::Ending ending) mutable {
        GamesApiPlay* handler = self.get();
        if (ending == engine::Completion::Ending::Called && handler != nullptr && turn.isCurrent()) {
            handler->receiveMessage_HandResult(std::move(turn), payload);
        }
    };
    engine::Join turned(std::move(flipped));
    std::set<std::pair<int32_t, int32_t>> shown;
    for (int32_t list = 0; list < 2; ++list) {
        for (const Json& hand : payload[list == 0 ? "winnerHands" : "loserHands"].items()) {
            const int32_t seat = PacketFields::intOr(hand["seat"], -1);
            if (hand["holeCards"].size() == 0 || seats->player(seat) == nullptr || !shown.emplace(list, seat).second) {
                continue;
            }
            seats->flipCard(seat, hand["holeCards"], Json(), turned.part().share<int32_t>());
        }
    }
}

void GamesApiPlay::receiveMessage_HandResult(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    BoardCardLayer* board = turn.board();
    if (model == nullptr || board == nullptr) {
        return;
    }
    board->StartAllinCrackOutAnimation();
    if (model->isAllInSuspenseMusicOn) {
        if (lib_sound::sound != nullptr) {
            lib_sound::sound->stopSound(inc_mode::SOUND_ALL_IN_SUSPENSE);
        }
        model->isAllInSuspenseMusicOn = false;
        model->allInSuspenseTimestamp.reset();
    }
    model->resultAnimationOn = true;
    const Winners winners = winnersOf(payload["potResults"]);
    model->potCount = winners.potCount;
    model->handResultTimeStemp = payload["timestamp"].asString();
    if (payload.has("lastChips")) {
        model->lastChips = payload["lastChips"];
    }
    model->originIsGaming = model->isgaming;
    model->prevHandIsParticipant = model->isParticipant;
    model->isParticipant = false;
    model->lessThanFullStarted = false;
    if (CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        CtrUIAniCombination::ctrUIAniCombination->clearSplashPotHandAnimation(slot);
    }
    if (winners.potCount < 1) {
        // The hand finish hands the turn back from here.
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnHandFinished(slot, false, std::move(turn).completion());
        }
        return;
    }
    board->startWinChipAnimation(winners.high, winners.low, true, std::move(turn).completion());
}

void GamesApiPlay::receiveMessage_HandAbort(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    if (model == nullptr || CtrUI::ctrUI == nullptr) {
        return;
    }
    const engine::Json uncalled = payload["uncalledChips"];
    PlayView* seats = turn.seats();
    for (size_t index = 0; seats != nullptr && uncalled.isArray() && index < uncalled.size(); ++index) {
        const engine::Json entry = uncalled[index];
        seats->returnChip(PacketFields::intOr(entry["seat"], -1), PacketFields::longOr(entry["betChip"], 0),
            PacketFields::longOr(entry["playerChip"], 0));
    }
    model->handNumber = -1;
    CtrUI::ctrUI->OnResponseHandResult(slot, PacketFields::textOf(payload["timestamp"]));
    // The finish hands the turn back, once, when it has waited; it sends no second ready packet.
    CtrUI::ctrUI->OnHandFinished(slot, true, std::move(turn).completion());
}

void GamesApiPlay::receiveMessage_CardHand(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_BombPotHandStart(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_BombPotWaiting(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_LessThanFullStarted(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_LessThanFullEnd(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}
