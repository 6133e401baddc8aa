// The seats of one table view.
#include "table/seats/PlayView.h"

#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "core/PacketFields.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUI.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AvatarWheel.h"
#include "table/seats/DealerChip.h"
#include "table/seats/MysteryBountyFireController.h"
#include "table/seats/PlayerArea.h"
#include "table/seats/PlayerBox.h"
#include "table/seats/inc_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Seat nodes are named by prefix and server seat, such as Seat0 and Seat8. setPlayersSeat writes
// these names and player() looks them up, so both must build them the same way.
constexpr std::string_view kSeatPrefix = "Seat";

// Destroyed nodes remain children until the engine removes them. Without the pending check, places
// rebuilt by setPlayersSeat would be counted together with the ones they replace.
bool isSeatPlace(const engine::Node* child)
{
    return child->name().rfind(kSeatPrefix, 0) == 0 && !child->isDestroyPending();
}

// The seat counts for which seatPosition asks inc_position for a laid-out place. Others, such as 5
// or 7, are spread along an ellipse instead.
bool hasSeatTable(int32_t seatCount)
{
    return seatCount == 2 || seatCount == 3 || seatCount == 4 || seatCount == 6 || seatCount == 8 || seatCount == 9;
}

} // namespace

void PlayView::awake()
{
    TableSlot::listen(*this, channel);
}

int32_t PlayView::getId() const
{
    return TableSlot::of(*this, channel);
}

void PlayView::onChannel(int32_t slot)
{
    channel = slot;
}

// Here row is the place on screen and not the server seat: row 0 is the place
// updatePlayersPosition gives to the player's own seat. The slot matters only for counts with a
// laid-out table.
engine::Vec2 PlayView::seatPosition(int32_t row, int32_t seatCount, int32_t slot)
{
    if (hasSeatTable(seatCount)) {
        return inc_position::getPlayerAreaPosition(seatCount, row, slot);
    }
    if (seatCount <= 0) {
        return kSeatCentre;
    }
    // Clockwise from the bottom centre.
    const double angle = -std::numbers::pi / 2 - 2 * std::numbers::pi * row / seatCount;
    // With 5 seats, row 0 has the angle -90 degrees and lands at the bottom centre. Row 1 has -90
    // - 72 = -162 degrees, with cosine about -0.95 and sine about -0.31, so it sits far left and a
    // little below the centre.
    return {kSeatCentre.x + kSeatRadii.x * static_cast<float>(std::cos(angle)),
        kSeatCentre.y + kSeatRadii.y * static_cast<float>(std::sin(angle))};
}

// The model is a component of the parent node, not of this one. Callers have to handle null, which
// comes back while the view has no parent or the parent has no model.
gameModel* PlayView::tableModel() const
{
    return node()->parent() != nullptr ? node()->parent()->getComponent<gameModel>() : nullptr;
}

// Rebuilds all places from the model's maxSeat. Any state the old places held is lost, and the new
// ones stand in plain seat order until updatePlayersPosition turns the table towards the player's
// own seat.
void PlayView::setPlayersSeat()
{
    for (engine::Node* child : node()->children()) {
        if (isSeatPlace(child)) {
            child->destroy();
        }
    }
    node()->transform().localPosition = {0, -kContainerDrop};
    const gameModel* model = tableModel();
    const int32_t count = model != nullptr ? model->maxSeat : 0;
    // The old places are already marked for destruction at this point, so a refused table ends up
    // with no seats rather than with the previous ones.
    if (count > kMaxSeatCount) {
        engine::log::error("seats: a table of " + std::to_string(count) + " seats is refused");
        return;
    }
    const int32_t slot = model != nullptr ? model->channel : -1;
    for (int32_t seat = 0; seat < count; ++seat) {
        engine::Node* place = node()->createChild(std::string(kSeatPrefix) + std::to_string(seat));
        place->transform().localPosition = seatPosition(seat, count, slot);
        PlayerArea* area = PlayerArea::build(place);
        // The channel and number are set before initLayer and clearSeat, so both already find the
        // place knowing its table and seat.
        area->channel = slot;
        area->positionNum = seat;
        area->initLayer(seat);
        area->clearSeat(true);
    }
}

void PlayView::setPlayersPosition(bool isUnfinished)
{
    updatePlayersPosition(isUnfinished);
}

// Turns the table so that the player's own seat takes row 0 and the others follow in seat order.
// Only the places move; the node names and server seat numbers stay as they are.
void PlayView::updatePlayersPosition(bool isUnfinished)
{
    const gameModel* model = tableModel();
    const std::vector<PlayerArea*> all = seats();
    const auto count = static_cast<int32_t>(all.size());
    if (model == nullptr || count == 0) {
        return;
    }
    // A negative mySeat, as for someone watching, starts the count at seat 0.
    const int32_t start = model->mySeat > 0 ? model->mySeat : 0;
    for (int32_t row = 0; row < count; ++row) {
        // The modulo wraps the seats around. With 9 places and start 4, row 0 shows seat 4, row 4
        // shows seat 8, row 5 shows seat 0 and row 8 shows seat 3.
        PlayerArea* area = player((start + row) % count);
        if (area == nullptr) {
            continue;
        }
        area->node()->transform().localPosition = seatPosition(row, model->maxSeat, model->channel);
        area->setPlayerPosition(row, isUnfinished);
    }
}

void PlayView::GetCard(int32_t seat, const std::vector<std::string>& cards, PlayerArea::CallbackGetCard callback,
    bool isUnfinished)
{
    if (PlayerArea* area = player(seat)) {
        area->GetCard(cards, std::move(callback), isUnfinished);
    }
}

// The callback is answered in both cases: the seat takes it over when it exists, and otherwise it
// runs here at once with the seat number, so a caller waiting for the flip can go on.
void PlayView::flipCard(int32_t seat, const engine::Json& cards, const engine::Json& dumpCards,
    PlayerArea::callbackFlipCard callback)
{
    if (PlayerArea* area = player(seat)) {
        area->flipCard(cards, std::move(callback), dumpCards);
        area->stopTimerAnimation();
    } else if (callback) {
        callback(seat);
    }
}

bool PlayView::getOpenCard(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr && area->getOpenCard();
}

// Counts the nodes themselves, whether or not they carry a PlayerArea, whereas seats() returns
// only those that do.
int32_t PlayView::seatPlaceCount() const
{
    int32_t count = 0;
    for (const engine::Node* child : node()->children()) {
        count += isSeatPlace(child) ? 1 : 0;
    }
    return count;
}

// Built on first use and found by name from then on, also while it is switched off, so there is
// one wheel per view. It gets the channel once, when it is built.
AvatarWheel* PlayView::avatarWheel()
{
    if (engine::Node* built = node()->find("AvatarWheel", engine::Lookup::IncludeInactive)) {
        return built->getComponent<AvatarWheel>();
    }
    AvatarWheel* wheel = AvatarWheel::build(node());
    wheel->channel = channel;
    return wheel;
}

// Returns a separate list, so callers may add or reorder children of this node while they walk it.
// It follows the child order and skips everything that is not a seat, such as the dealer chip.
std::vector<PlayerArea*> PlayView::seats() const
{
    std::vector<PlayerArea*> found;
    for (engine::Node* child : node()->children()) {
        if (!isSeatPlace(child)) {
            continue;
        }
        if (auto* area = child->getComponent<PlayerArea>()) {
            found.push_back(area);
        }
    }
    return found;
}

// The one way from a server seat number to its PlayerArea; null for a negative number, an unknown
// seat or a place being destroyed. Inactive places are included because moveInSeatsForRush
// switches empty ones off, and they must stay reachable.
PlayerArea* PlayView::player(int32_t seat) const
{
    if (seat < 0) {
        return nullptr;
    }
    const engine::Node* place = node()->find(std::string(kSeatPrefix) + std::to_string(seat), engine::Lookup::IncludeInactive);
    return place != nullptr && !place->isDestroyPending() ? place->getComponent<PlayerArea>() : nullptr;
}

void PlayView::clearSeat(int32_t seat)
{
    if (seat < 0) {
        return;
    }
    // Noted even when no such place exists, since this comes before the lookup.
    m_clearedSeats.push_back(seat);
    PlayerArea* area = player(seat);
    if (area == nullptr) {
        return;
    }
    area->setNoteInfo("", std::string(PlayerArea::kRemoveStyle), false);
    area->clearSeat(true);
    // In rush poker the id has to go too: moveInSeatsForRush takes a non-empty externalId as the
    // sign that a place is occupied, and a leftover id would bring an empty seat back into view.
    if (lib_pokerrule::isRushPoker(getId())) {
        area->externalId.clear();
    }
}

// Passes false to each seat, where clearSeat and clearSeatForceAll pass true. setPlayersSeatState
// and setViewForTournament rely on this milder form to go over the whole table after a change.
void PlayView::clearSeatAll()
{
    for (PlayerArea* area : seats()) {
        area->clearSeat(false);
    }
}

// Also lifts the join restriction of each place. The rush check is made once before the loop
// because it depends on the table and not on the seat.
void PlayView::clearSeatForceAll()
{
    const bool isRush = lib_pokerrule::isRushPoker(getId());
    for (PlayerArea* area : seats()) {
        area->setJoinRestriction(false);
        area->clearSeat(true);
        if (isRush) {
            area->externalId.clear();
            area->setPlayerOn(true);
        }
    }
}

// Applies one seat record from the server. The seat itself is updated first, and only then are the
// table-wide consequences drawn, since they look at the state just set.
void PlayView::setPlayersSeatState(const engine::Json& sitter)
{
    const int32_t seat = PacketFields::intOr(sitter["seat"], -1);
    if (seat != -1) {
        if (PlayerArea* area = player(seat)) {
            area->setPlayerSeatState(sitter);
        }
    }
    gameModel* model = tableModel();
    if (model == nullptr) {
        return;
    }
    // When the record concerns the player's own or reserved seat, all places are gone over again
    // and not just the one named.
    if (seat == model->mySeat || seat == model->reservedSeat) {
        clearSeatAll();
    }
    const int32_t slot = getId();
    // Only a record that explicitly says reserved is false gets past this; a missing or unreadable
    // value counts as reserved. It must also be a cash game other than rush, somebody else's seat,
    // and a record with a chip count.
    if (sitter.has("reserved") && !PacketFields::boolOr(sitter["reserved"], true) && lib_pokerrule::isCashGame(slot)
        && !lib_pokerrule::isRushPoker(slot) && seat != model->mySeat && sitter.has("chip")) {
        // The seat controller has nothing to redraw for the flag yet.
        model->isGetCard = PacketFields::longOr(sitter["chip"], 0) >= 0;
    }
    if (Tessary::tessary != nullptr && Tessary::tessary->tableInfoView != nullptr) {
        Tessary::tessary->tableInfoView->toggleXButton();
    }
}

// Fills each free place with a made-up reservation by sending it down the path a real seat record
// takes, so the seats need no second way of showing it. revertReservedForWaitPlayers undoes this.
void PlayView::forcedReservedForWaitPlayers()
{
    m_isReservedForWaitPlayers = true;
    const std::vector<PlayerArea*> all = seats();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        PlayerArea* area = *it;
        if (area->model_isSeat) {
            continue;
        }
        // The seat goes through the seat packet's own handling as a reservation.
        engine::Json record = engine::Json::object();
        record.set("reserved", true);
        record.set("chip", 0);
        record.set("name", "");
        record.set("avatar", "");
        record.set("seat", area->playerNum);
        record.set("country", "");
        record.set("id", "");
        record.set("sitIn", true);
        record.set("reservedForWaitPlayer", true);
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->runSeatRecord(getId(), record);
        }
        // The mark by which revertReservedForWaitPlayers later recognises the places reserved here
        // and leaves genuine reservations alone.
        area->model_reservedForWaitPlayer = true;
    }
}

// Empties only the marked places, through the same handling as a real empty-seat record. A second
// call finds no marks left and changes no seat.
void PlayView::revertReservedForWaitPlayers()
{
    m_isReservedForWaitPlayers = false;
    const std::vector<PlayerArea*> all = seats();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        PlayerArea* area = *it;
        if (!area->model_reservedForWaitPlayer) {
            continue;
        }
        engine::Json record = engine::Json::object();
        record.set("seat", area->playerNum);
        record.set("reason", "BuyInCancelled");
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->runEmptySeatRecord(getId(), record);
        }
        area->model_reservedForWaitPlayer = false;
    }
}

void PlayView::initLayer()
{
    for (PlayerArea* area : seats()) {
        area->initLayer(area->playerNum);
        area->initCard();
    }
}

void PlayView::stopTimersAndAnimations()
{
    for (PlayerArea* area : seats()) {
        area->stopTimersAndAnimations();
    }
    bombpotDealerAniObj.stop();
    if (DealerChip* chip = dealerChip()) {
        chip->stopTimersAndAnimations();
    }
}

// Empty for a place nobody occupies, even if its externalId still holds a value.
std::string PlayView::getPlayerExternalId(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr && area->model_isSeat ? area->externalId : "";
}

std::string PlayView::getPlayerNickname(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    const PlayerBox* box = area != nullptr ? area->playerBox() : nullptr;
    return area != nullptr && area->model_isSeat && box != nullptr ? box->GetNickName() : "";
}

int32_t PlayView::getSeatPlayerCount() const
{
    int32_t count = 0;
    for (const PlayerArea* area : seats()) {
        count += area->model_isSeat ? 1 : 0;
    }
    return count;
}

// Reserved places count as seated in getSeatPlayerCount; here they are left out. With four places
// taken and one of them only reserved, the two methods give 4 and 3.
int32_t PlayView::getSeatPlayerCountWithoutReserved() const
{
    int32_t count = 0;
    for (const PlayerArea* area : seats()) {
        count += area->model_isSeat && !area->model_reserved ? 1 : 0;
    }
    return count;
}

// A seat that does not exist gives 0, which cannot be told from an empty stack.
int64_t PlayView::getPlayerAmount(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr ? area->getPlayerAmount() : 0;
}

int64_t PlayView::getBetAmount(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr ? area->getBetAmount() : 0;
}

void PlayView::updateAmount(int32_t seat, int64_t amount)
{
    if (PlayerArea* area = player(seat)) {
        area->updateAmount(amount);
    }
}

// Clears the fires without creating any: seats that never burned have no controller and are
// skipped. MysteryBountyView::stopTimersAndAnimations calls this when the table is stopped.
void PlayView::clearMysteryBountyAnimation()
{
    for (PlayerArea* area : seats()) {
        if (auto* fire = area->node()->getComponent<MysteryBountyFireController>()) {
            fire->clearObjectsNotParentClearCall();
        }
    }
}

// The participants must not contain null, as each entry is used unchecked. The controller is added
// to a seat on its first fire and reused later.
void PlayView::runMysteryBountyFireFrameAnimation(int32_t slot, const std::vector<PlayerArea*>& participants)
{
    bool isFirstSeat = true;
    for (PlayerArea* area : participants) {
        auto* fire = area->node()->getComponent<MysteryBountyFireController>();
        if (fire == nullptr) {
            fire = area->node()->addComponent<MysteryBountyFireController>();
        }
        // Exactly one seat, the first in the list, is told that it leads. The mystery-bounty set
        // ends with the first seat's fire, so a flag on several seats would end it repeatedly.
        fire->startFireAnimation(slot, area->playerNum, isFirstSeat);
        isFirstSeat = false;
    }
}

// The nickName argument may hold either a nickname or an external id, and both are compared. The
// player's own id is turned away at the start, and the search stops at the first match from the
// back.
void PlayView::setNoteInfo(const std::string& nickName, const std::string& text, const std::string& style, bool isNote)
{
    if (Global::global != nullptr && nickName == Global::global->externalId) {
        return;
    }
    const std::vector<PlayerArea*> all = seats();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        PlayerArea* area = *it;
        const PlayerBox* box = area->playerBox();
        const std::string name = box != nullptr ? box->GetNickName() : std::string();
        // Empty names and ids never match, otherwise a call with an empty nickName would put the
        // note on a vacant place.
        if ((!name.empty() && name == nickName) || (!area->externalId.empty() && area->externalId == nickName)) {
            area->setNoteInfo(text, style, isNote);
            return;
        }
    }
}

engine::Json PlayView::getNoteInfo(int32_t seat) const
{
    const PlayerArea* area = seat >= 0 ? player(seat) : nullptr;
    if (area == nullptr || !area->model_isSeat) {
        return engine::Json();
    }
    return area->getNoteInfo();
}

// The argument lists the notes that stay, keyed by nickname or external id. A seat loses its note
// only if it has one and neither of its keys appears, so an empty object removes them all.
void PlayView::removeNoteInfo(const engine::Json& noteInfo)
{
    const std::vector<PlayerArea*> all = seats();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        PlayerArea* area = *it;
        const PlayerBox* box = area->playerBox();
        const std::string name = box != nullptr ? box->GetNickName() : std::string();
        if (area->noteInfo["isNote"].asBool(false) && !noteInfo.has(name) && !noteInfo.has(area->externalId)) {
            area->setNoteInfo("", std::string(PlayerArea::kRemoveStyle), false);
        }
    }
}

void PlayView::removeNoteAll()
{
    for (PlayerArea* area : seats()) {
        area->setNoteInfo("", std::string(PlayerArea::kRemoveStyle), false);
    }
}

int64_t PlayView::getAllPlayerBet() const
{
    int64_t sum = 0;
    for (const PlayerArea* area : seats()) {
        sum += area->getBetAmount();
    }
    return sum;
}

// Counts the seats that hold cards and have not folded. The seat passed in is counted even after
// folding, despite the parameter's name. With three hands dealt and seat 2 folded, passing 2 gives
// 3 and passing -1 gives 2.
int32_t PlayView::getHaveCardsPlayerCount(int32_t excludePlayerNum) const
{
    const gameModel* model = tableModel();
    // In this phase the count comes from the model's participants instead of the cards on the
    // seats, and the argument has no effect.
    if (model != nullptr && model->isReShuffle && model->round == "FifthBet") {
        return static_cast<int32_t>(model->participants.size());
    }
    int32_t count = 0;
    for (const PlayerArea* area : seats()) {
        const bool holdsCards = area->playercards[0].get() != nullptr;
        if (holdsCards && (area->playerNum == excludePlayerNum || area->model_action != "Fold")) {
            ++count;
        }
    }
    return count;
}

// True when at most one player in the hand still has chips to bet.
bool PlayView::checkAllin() const
{
    int32_t inHand = 0;
    int32_t allIn = 0;
    for (const PlayerArea* area : seats()) {
        if (!area->getPlayIn()) {
            continue;
        }
        ++inHand;
        // A negative stack is a hidden one, not an all-in.
        allIn += area->model_maxamount == 0 ? 1 : 0;
    }
    // With three in the hand and two all-in, 2 + 1 >= 3 holds; with one all-in, 1 + 1 >= 3 does
    // not. A hand with one player or none also gives true.
    return allIn + 1 >= inHand;
}

std::vector<int32_t> PlayView::getAllInSeats() const
{
    std::vector<int32_t> found;
    for (const PlayerArea* area : seats()) {
        if (area->getPlayIn() && area->model_maxamount == 0) {
            found.push_back(area->playerNum);
        }
    }
    return found;
}

// Asks whether the seat is occupied, not whether it plays in the hand, so a seated player with no
// chips counts here although getAllInSeats would leave them out.
bool PlayView::IsAllInStatus(int32_t seat) const
{
    const gameModel* model = tableModel();
    if (seat < 0 || (model != nullptr && seat >= model->maxSeat)) {
        return false;
    }
    const PlayerArea* area = player(seat);
    return area != nullptr && area->model_isSeat && area->model_maxamount == 0;
}

// Each seat gets its own part of the join, and done runs once all parts have finished, whether the
// chips slide or jump.
void PlayView::collectChip(bool isAnimation, engine::Completion done)
{
    engine::Join join(std::move(done));
    for (PlayerArea* area : seats()) {
        area->collectChip(isAnimation, join.part());
    }
}

void PlayView::collectAnte(bool isAnimation, const engine::Json& assigned, engine::Completion done)
{
    // Set up before the check below, so that done still runs when there is nothing to collect.
    engine::Join join(std::move(done));
    if (!assigned.isObject()) {
        return;
    }
    for (const auto& [key, value] : assigned.members()) {
        // The keys are seat numbers as text. Those that do not parse or fall outside 0 to
        // kMaxSeatCount - 1 are skipped, which also keeps the narrowing cast in range.
        const std::optional<int64_t> number = InvariantNumber::parseInteger(key);
        PlayerArea* area = number && *number >= 0 && *number < kMaxSeatCount ? player(static_cast<int32_t>(*number)) : nullptr;
        if (area == nullptr) {
            continue;
        }
        const int64_t ante = std::max<int64_t>(PacketFields::longOr(value, 0), 0);
        ChipAmount* bet = area->chipAmountGroup();
        // What the chip stack shows takes precedence over the seat's own figure, which serves only
        // where no stack exists.
        const int64_t shown = bet != nullptr ? bet->chip_amount : area->getBetAmount();
        // The ante leaves the bet in front of the seat before it travels to the pot. With 150
        // shown and an ante of 50, 100 stays.
        area->model_betamount = shown - ante;
        if (bet != nullptr) {
            bet->setChips(shown - ante, area->chipColorType);
            // When the ante was the whole bet, the stack is reset and hidden, so no empty pile is
            // left on the table.
            if (shown == ante) {
                bet->initLayer();
                bet->node()->setActive(false);
            }
        }
        area->collectAnte(isAnimation, PacketFields::longOr(value, 0), join.part());
    }
}

void PlayView::setViewForTournament()
{
    // Everybody at a tournament table takes part; the free places are dressed again.
    const gameModel* model = tableModel();
    const int32_t mySeat = model != nullptr ? model->mySeat : -1;
    const int32_t seatCount = model != nullptr ? std::max(model->maxSeat, 0) : 0;
    for (int32_t seat = 0; seat < seatCount; ++seat) {
        // The player's own seat keeps its state. With mySeat at -1 no seat is skipped.
        if (seat != mySeat) {
            setSitIn(seat);
        }
    }
    clearSeatAll();
}

int32_t PlayView::getSelectedDumpCard(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr ? area->selectedDumpCard : -1;
}

void PlayView::updatePlayerBalance()
{
    for (PlayerArea* area : seats()) {
        area->updatePlayerBalance();
    }
}

void PlayView::setAllAmountWithShowChipsModel()
{
    for (PlayerArea* area : seats()) {
        area->setAllAmountWithShowChipsModel();
    }
}

void PlayView::updateTimeToShowTimerBySpeedType()
{
    for (PlayerArea* area : seats()) {
        area->updateTimeToShowTimerBySpeedType();
    }
}

// Kept in the view as well as passed on to each existing place.
void PlayView::setJoinRestriction(bool isRestricted)
{
    m_isJoinRestricted = isRestricted;
    for (PlayerArea* area : seats()) {
        area->setJoinRestriction(isRestricted);
    }
}

void PlayView::setPlayerAction(int32_t seat, const std::string& action, int64_t chips, int64_t stack, bool /*isLast*/)
{
    PlayerArea* area = player(seat);
    // These two are answers about how to deal the board. They move no chips and must not overwrite
    // the action shown at the seat.
    if (area == nullptr || action == "RunItOnce" || action == "RunItTwice") {
        return;
    }
    // Handled apart from bets: the chips go to setPlayItSafeAction, and the return skips betChip
    // and the stopping of the timer. The sound is played only when it is the player's own seat.
    if (action == "PlayItSafe") {
        const gameModel* model = tableModel();
        if (model != nullptr && model->mySeat >= 0 && model->mySeat == seat && lib_sound::sound != nullptr) {
            lib_sound::sound->playSound(getId(), inc_mode::SOUND_PLAY_IT_SAFE);
        }
        area->setPlayItSafeAction(chips);
        return;
    }
    // Actions without chips, such as a check or a fold, skip the bet and only change the action
    // shown.
    if (chips > 0) {
        area->betChip(action, chips, false);
    }
    area->setPlayerAction(action, stack, chips);
    area->stopTimerAnimation();
}

void PlayView::setWinChip(const engine::Json& winData)
{
    // A record without a readable seat becomes -1, for which player() returns null, so it is
    // ignored.
    if (PlayerArea* area = player(PacketFields::intOr(winData["seat"], -1))) {
        area->setWinChip(PacketFields::longOr(winData["playerChip"], 0), PacketFields::longOr(winData["winChip"], 0));
    }
}

void PlayView::returnChip(int32_t seat, int64_t betChip, int64_t playerBalance)
{
    if (PlayerArea* area = player(seat)) {
        area->returnChip(betChip, playerBalance);
    }
}

// Puts the stacks back to the amounts kept in the model's lastChips, an object from seat number to
// chips. Keys that are not valid seats are skipped, and an unreadable amount counts as 0.
void PlayView::updateAmountByLastChips(int32_t /*slot*/)
{
    const gameModel* model = node()->parent() != nullptr ? node()->parent()->getComponent<gameModel>() : nullptr;
    if (model == nullptr || !model->lastChips.isObject()) {
        return;
    }
    for (const auto& [seat, chips] : model->lastChips.members()) {
        const std::optional<int64_t> number = InvariantNumber::parseInteger(seat);
        if (number && *number >= 0 && *number < kMaxSeatCount) {
            updateAmount(static_cast<int32_t>(*number), PacketFields::longOr(chips, 0));
        }
    }
}

void PlayView::unsetEquity()
{
    const tournamentModel* tournament =
        node()->parent() != nullptr ? node()->parent()->getComponent<tournamentModel>() : nullptr;
    // Survivor tables are left alone here, and setEquity likewise refuses to set anything on them.
    if (tournament != nullptr && tournament->isSurvivorSates) {
        return;
    }
    for (PlayerArea* area : seats()) {
        area->unsetEquity();
    }
}

bool PlayView::isRunningShowCardsAndReturnCardAnimation() const
{
    for (const PlayerArea* area : seats()) {
        if (area->isRunningShowCardsAndReturnCardAnimation()) {
            return true;
        }
    }
    return false;
}

bool PlayView::isSurvivorTable() const
{
    const tournamentModel* tournament =
        node()->parent() != nullptr ? node()->parent()->getComponent<tournamentModel>() : nullptr;
    return tournament != nullptr && tournament->isSurvivorSates;
}

void PlayView::initDumpCardForSurvivalSats()
{
    const gameModel* model = tableModel();
    if (model == nullptr || model->mySeat < 0) {
        return;
    }
    if (PlayerArea* mine = player(model->mySeat)) {
        mine->initDumpCardForSurvivalSats();
    }
}

void PlayView::startDiscardAnimationForSurvivorSats(
    int32_t seat, const engine::Json& discardCards, bool isUnfinished, engine::Completion done)
{
    // Without the seat no animation starts and done is not handed on.
    PlayerArea* area = player(seat);
    if (area == nullptr) {
        return;
    }
    // The seat keeps a copyable callback; an empty completion keeps nothing waiting.
    PlayerArea::CallbackStartDiscardAnimation callback;
    // The completion can only be moved, so it is turned into a shared callback first. If nothing
    // is waiting, the callback stays empty and the seat has nobody to notify.
    if (done.isPending()) {
        callback = std::move(done).share<>();
    }
    area->startDiscardAnimationForSurvivorSats(discardCards, isUnfinished, std::move(callback));
}

// Starts the clock for a turn. A seat that does not exist leaves the other clocks running, because
// the lookup comes before any of them is stopped.
void PlayView::runTimerAnimation(int32_t seat, int32_t seconds, const std::string& status)
{
    PlayerArea* area = player(seat);
    if (area == nullptr) {
        return;
    }
    // On a survivor table clocks may run at several seats together, so only this seat's is
    // restarted. Elsewhere one seat acts at a time and the remaining clocks must stop.
    if (isSurvivorTable()) {
        area->stopTimerAnimation();
    } else {
        stopAllPlayersTimer();
    }
    area->turnSeatStatus = status;
    area->setFocuse(false);
    area->runTimerAnimation(seconds, false, false);
}

void PlayView::runTimerAnimationForRebuy(int32_t seat, int32_t seconds)
{
    PlayerArea* area = player(seat);
    if (area == nullptr) {
        return;
    }
    area->stopTimerAnimation();
    area->setFocuse(false);
    // The last argument marks the clock as one for a rebuy. Unlike a turn, a rebuy leaves the
    // clocks of the other seats running, so a hand in progress is not disturbed.
    area->runTimerAnimation(seconds, false, true);
}

void PlayView::runTimerAnimationConcurrently(const engine::Json& seatList, int32_t seconds)
{
    // Stopped once before the loop: doing it per seat would end the clocks that the previous
    // rounds have just started.
    stopAllPlayersTimer();
    for (const engine::Json& entry : seatList.items()) {
        if (PlayerArea* area = player(PacketFields::intOr(entry, -1))) {
            area->setFocuse(false);
            area->runTimerAnimation(seconds, false, false);
        }
    }
}

void PlayView::RunTimerAnimationForSitOutTimeBank(int32_t seat, int32_t seconds)
{
    // Unlike runTimerAnimation, this stops the other clocks even if the seat turns out not to
    // exist. The true passed below as second argument sets the time-bank clock apart from turn and
    // rebuy clocks.
    stopAllPlayersTimer();
    if (PlayerArea* area = player(seat)) {
        area->setFocuse(false);
        area->runTimerAnimation(seconds, true, false);
    }
}

void PlayView::stopAllPlayersTimer()
{
    for (PlayerArea* area : seats()) {
        area->stopTimerAnimation();
    }
}

void PlayView::setFocuse(int32_t seat, bool isNoSound)
{
    if (PlayerArea* area = player(seat)) {
        area->setFocuse(isNoSound);
    }
}

bool PlayView::isRunningTimer(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr && area->isRunningTimer();
}

bool PlayView::isRunningTimerForRebuy(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr && area->isRunningTimer() && area->isSeatsOnRebuy;
}

void PlayView::setTurnSeatStatus(int32_t seat, const std::string& status)
{
    if (PlayerArea* area = player(seat)) {
        area->turnSeatStatus = status;
    }
}

std::string PlayView::getTurnSeatStatus(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr ? area->turnSeatStatus : std::string();
}

// Builds the chip if it is missing, although the method is const, so even hiding or stopping it
// creates one. Callers therefore need no set-up step of their own.
DealerChip* PlayView::dealerChip() const
{
    engine::Node* found = node()->find(DealerChip::kName, engine::Lookup::IncludeInactive);
    if (found == nullptr) {
        found = DealerChip::build(node())->node();
    }
    // Drawn over the seats.
    found->setAsLastSibling();
    return found->getComponent<DealerChip>();
}

void PlayView::setDealer(int32_t seat)
{
    // A negative seat leaves the button where it is and does not hide it; setDealerHidden is there
    // for that.
    if (seat < 0 || isSurvivorTable()) {
        return;
    }
    if (DealerChip* chip = dealerChip()) {
        chip->setDealer(seat);
    }
}

void PlayView::setDealerHidden(bool isHidden)
{
    if (DealerChip* chip = dealerChip()) {
        chip->setDealerHidden(isHidden);
    }
}

void PlayView::startTableSetting()
{
    for (PlayerArea* area : seats()) {
        // -1 stands for no cap. setPlayerCapChip accepts only values from 0 up, so it cannot bring
        // a seat back to this state.
        area->capChip = -1;
        area->isPlayItSafeDisplay = false;
        area->initPlayerBox();
    }
}

// The dealer chip is hidden even when the seat is negative or does not exist.
void PlayView::initLayerWithSeat(int32_t seat)
{
    if (PlayerArea* area = seat >= 0 ? player(seat) : nullptr) {
        area->initLayer(seat);
    }
    setDealerHidden(true);
}

void PlayView::setCardPosition()
{
    for (PlayerArea* area : seats()) {
        area->setCardPosition();
    }
}

void PlayView::runFoldAndShowCardAnimation(int32_t seat, const engine::Json& cards, std::function<void()> callback)
{
    PlayerArea* area = player(seat);
    if (area == nullptr) {
        // With no seat to animate, the callback runs at once, so the caller's next step still
        // happens. The check matters because calling an empty std::function throws.
        if (callback) {
            callback();
        }
        return;
    }
    area->beforeFoldAndShowCardsAnimation(cards, std::move(callback));
}

// Resets the flags only and stops no animation.
void PlayView::initRunningShowCardsAnimationState()
{
    for (PlayerArea* area : seats()) {
        area->isRunningShowCardsAnimation = false;
        area->isReturnCardAnimation = false;
    }
}

void PlayView::betChip(int32_t seat, const std::string& btnFlag, int64_t bet, bool isUnfinished)
{
    if (PlayerArea* area = player(seat)) {
        area->betChip(btnFlag, bet, isUnfinished);
    }
}

void PlayView::setPlayerCapChip(int32_t seat, int64_t capChip)
{
    PlayerArea* area = player(seat);
    if (area != nullptr && capChip >= 0) {
        area->setPlayerCapChip(capChip);
    }
}

void PlayView::setSitIn(int32_t seat)
{
    if (PlayerArea* area = player(seat)) {
        area->setSitIn();
    }
}

void PlayView::setLatestAction(int32_t seat, const std::string& action)
{
    if (PlayerArea* area = player(seat)) {
        area->setLatestAction(action);
    }
}

void PlayView::setPlayerOn(int32_t seat, bool isTrue)
{
    if (PlayerArea* area = player(seat)) {
        area->setPlayerOn(isTrue);
    }
}

void PlayView::setEquity(int32_t seat, const std::string& percentage, const std::string& color)
{
    if (isSurvivorTable()) {
        return;
    }
    if (PlayerArea* area = player(seat)) {
        area->setEquity(percentage, color);
    }
}

// Both halves belong together: the equities kept in the model and the marks drawn at the seats.
void PlayView::unsetPlayItSafeAction()
{
    if (gameModel* model = tableModel()) {
        model->handEquites.clear();
    }
    for (PlayerArea* area : seats()) {
        area->unsetPlayItSafeAction();
    }
}

void PlayView::hideBoxingMittGraphic()
{
    // FIXME: the seats draw no knock-out glove yet, so there is none to hide.
    engine::log::debug("seats: the knock-out glove is not built yet");
}

void PlayView::alertGrivelPoints(int32_t seat, int32_t points)
{
    if (PlayerArea* area = player(seat)) {
        area->setGrivelPoints(points);
    }
}

void PlayView::resetAllWinPotAnimation()
{
    for (PlayerArea* area : seats()) {
        // The glow is switched off and kept, so it can be shown again. Seats that have none are
        // passed over.
        if (engine::Node* glow = area->node()->find(PlayerArea::kWinPotAnimation, engine::Lookup::IncludeInactive)) {
            glow->setActive(false);
        }
    }
}

void PlayView::updateViewGetCardCondition()
{
    for (PlayerArea* area : seats()) {
        area->updateViewGetCardCondition();
    }
}

void PlayView::showPkoBoxWithPlayer(int32_t seat, bool isShow, int64_t value)
{
    if (PlayerArea* area = player(seat)) {
        area->showPkoBox(isShow, value);
    }
}

void PlayView::updatePkoBoxWithPlayer()
{
    for (PlayerArea* area : seats()) {
        const engine::Node* box = area->node()->find(PlayerArea::kPkoBox, engine::Lookup::IncludeInactive);
        // Only boxes already on show are refreshed; without this test the refresh would bring up
        // boxes at seats that should not have one.
        if (box != nullptr && box->activeSelf()) {
            area->showPkoBox(true, -1);
        }
    }
}

void PlayView::bindTargetBountyToPlayer(int32_t seat, bool isTarget)
{
    if (PlayerArea* area = player(seat)) {
        area->bindTargetBountyToPlayer(isTarget);
    }
}

void PlayView::initNicknameAndBoxForJackpotUi()
{
    for (PlayerArea* area : seats()) {
        if (PlayerBox* box = area->playerBox()) {
            box->setNicknameAndBox();
        }
    }
}

void PlayView::moveOutSeatsForRush(int32_t /*newMySeat*/, std::function<void()> callback)
{
    // The wrapper makes an empty callback acceptable to callers who do not need to know when the
    // seats have left.
    engine::Join join(engine::Completion([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    }));
    for (PlayerArea* area : seats()) {
        area->moveOutSeatForRush(join.part().share<int32_t>());
    }
}

// Shows the occupied places and lets them slide in, and hides the others. Occupied means a
// non-empty externalId, which is why clearSeat and clearSeatForceAll empty it for rush tables. The
// result is the number of seats moving: with ids at 4 of 6 places, 4.
int32_t PlayView::moveInSeatsForRush(int32_t newMySeat, std::function<void()> callback, bool isUnfinished)
{
    // The callback runs once in every case, at once when no seat has a player, so that the
    // caller waiting for it (the packet turn) is never left waiting.
    engine::Join join(engine::Completion([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    }));
    // Done in two passes, so that each place is already shown or hidden, and the number of movers
    // is settled, before the first seat starts to move.
    std::vector<PlayerArea*> moving;
    for (PlayerArea* area : seats()) {
        const bool isTaken = !area->externalId.empty();
        area->node()->setActive(isTaken);
        if (isTaken) {
            moving.push_back(area);
        }
    }
    for (PlayerArea* area : moving) {
        area->moveInSeatForRush(newMySeat, join.part().share<int32_t>(), isUnfinished);
    }
    return static_cast<int32_t>(moving.size());
}

void PlayView::stopTimerAnimation(int32_t seat)
{
    if (PlayerArea* area = player(seat)) {
        area->stopTimerAnimation();
    }
}
