// The seats of one table view.
#include "table/seats/PlayView.h"

#include "core/InvariantNumber.h"
#include "core/PacketFields.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "table/scene/CtrUI.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayerArea.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr std::string_view kSeatPrefix = "Seat";
constexpr engine::Vec2 kBoxInset{0.08F, 0.08F};
constexpr engine::Color kSeatOutline = engine::Color::fromBytes(0x7D, 0x87, 0x91);
constexpr engine::Color kEmptyBox = engine::Color::fromBytes(0x1B, 0x1F, 0x24, 0xEB);

bool isSeatPlace(const engine::Node* child)
{
    return child->name().rfind(kSeatPrefix, 0) == 0 && !child->isDestroyPending();
}

engine::Vec2 unitTowards(engine::Vec2 from, engine::Vec2 to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    return length > 0 ? engine::Vec2{dx / length, dy / length} : engine::Vec2{};
}

} // namespace

// FIXME: the seats' avatars, notes and bounty boxes and the table speed's threshold for showing
// a turn timer are not built yet; a seat shows its player's name, stack, last action, a turn
// timer for the whole turn, its cards, and its bet, ante, equity and point labels.

engine::Vec2 PlayView::seatPosition(int32_t seat, int32_t seatCount)
{
    if (seatCount <= 0) {
        return kSeatCentre;
    }
    // Clockwise from the bottom centre.
    const double angle = -std::numbers::pi / 2 - 2 * std::numbers::pi * seat / seatCount;
    return {kSeatCentre.x + kSeatRadii.x * static_cast<float>(std::cos(angle)),
        kSeatCentre.y + kSeatRadii.y * static_cast<float>(std::sin(angle))};
}

void PlayView::setPlayersSeat()
{
    for (engine::Node* child : node()->children()) {
        if (isSeatPlace(child)) {
            child->destroy();
        }
    }
    const gameModel* model = node()->parent() != nullptr ? node()->parent()->getComponent<gameModel>() : nullptr;
    const int32_t count = model != nullptr ? model->maxSeat : 0;
    if (count > kMaxSeatCount) {
        engine::log::error("seats: a table of " + std::to_string(count) + " seats is refused");
        return;
    }
    for (int32_t seat = 0; seat < count; ++seat) {
        engine::Node* place = node()->createChild(std::string(kSeatPrefix) + std::to_string(seat));
        place->transform().size = kSeatSize;
        place->transform().localPosition = seatPosition(seat, count);
        auto* outline = place->addComponent<engine::Image>();
        outline->setColor(kSeatOutline);
        outline->setRaycastTarget(false);
        engine::Node* box = place->createChild(std::string(PlayerArea::kEmptyBox));
        box->transform().size = kSeatSize - kBoxInset;
        auto* fill = box->addComponent<engine::Image>();
        fill->setColor(kEmptyBox);
        fill->setRaycastTarget(false);
        PlayerArea* area = PlayerArea::build(place, kSeatSize, unitTowards(place->transform().localPosition, kSeatCentre));
        area->channel = model != nullptr ? model->channel : -1;
        area->positionNum = seat;
        area->initLayer(seat);
    }
}

void PlayView::GetCard(int32_t seat, const std::vector<std::string>& cards, PlayerArea::CallbackGetCard callback,
    bool isUnfinished)
{
    if (PlayerArea* area = player(seat)) {
        area->GetCard(cards, std::move(callback), isUnfinished);
    }
}

void PlayView::flipCard(int32_t seat, const engine::Json& cards, const engine::Json& dumpCards,
    PlayerArea::callbackFlipCard callback)
{
    if (PlayerArea* area = player(seat)) {
        area->flipCard(cards, std::move(callback), dumpCards);
    } else if (callback) {
        callback(seat);
    }
}

bool PlayView::getOpenCard(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr && area->getOpenCard();
}

int32_t PlayView::seatPlaceCount() const
{
    int32_t count = 0;
    for (const engine::Node* child : node()->children()) {
        count += isSeatPlace(child) ? 1 : 0;
    }
    return count;
}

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
    m_clearedSeats.push_back(seat);
    if (PlayerArea* area = player(seat)) {
        area->clearSeat(true);
    }
}

void PlayView::clearSeatAll()
{
    for (PlayerArea* area : seats()) {
        area->clearSeat(false);
    }
}

void PlayView::setPlayersSeatState(const engine::Json& sitter)
{
    if (PlayerArea* area = player(PacketFields::intOr(sitter["seat"], -1))) {
        area->setPlayerSeatState(sitter);
    }
}

void PlayView::forcedReservedForWaitPlayers()
{
    m_isReservedForWaitPlayers = true;
}

void PlayView::revertReservedForWaitPlayers()
{
    m_isReservedForWaitPlayers = false;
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
}

std::string PlayView::getPlayerExternalId(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr && area->model_isSeat ? area->externalId : "";
}

std::string PlayView::getPlayerNickname(int32_t seat) const
{
    const PlayerArea* area = player(seat);
    return area != nullptr && area->model_isSeat ? area->nickname : "";
}

int32_t PlayView::getSeatPlayerCount() const
{
    int32_t count = 0;
    for (const PlayerArea* area : seats()) {
        count += area->model_isSeat ? 1 : 0;
    }
    return count;
}

int32_t PlayView::getSeatPlayerCountWithoutReserved() const
{
    int32_t count = 0;
    for (const PlayerArea* area : seats()) {
        count += area->model_isSeat && !area->model_reserved ? 1 : 0;
    }
    return count;
}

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

void PlayView::startDealerRoundForBombPot(int32_t dealerSeat, std::function<void()> onEnd)
{
    // FIXME: the dealer button's round is not built yet; the round counts as ended at once.
    engine::log::debug("seats: the bomb-pot dealer round from seat " + std::to_string(dealerSeat) + " is not built yet");
    if (onEnd) {
        onEnd();
    }
}

void PlayView::clearMysteryBountyAnimation()
{
    engine::log::debug("seats: no mystery-bounty objects on the seats to clear");
}

void PlayView::setNoteInfo(
    const std::string& /*nickName*/, const std::string& /*text*/, const std::string& style, bool /*isNote*/)
{
    engine::log::info("seats: the note mark \"" + style + "\" is not shown, the seats' notes are not built yet");
}

void PlayView::setViewForTournament()
{
    engine::log::debug("seats: the tournament dress is not built yet");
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
    engine::log::debug("seats: the table speed's threshold for showing a turn timer is not built yet");
}

void PlayView::setJoinRestriction(bool isRestricted)
{
    m_isJoinRestricted = isRestricted;
}

void PlayView::setPlayerAction(int32_t seat, const std::string& action, int64_t chips, int64_t stack, bool /*isLast*/)
{
    PlayerArea* area = player(seat);
    if (area == nullptr) {
        return;
    }
    if (chips > 0) {
        area->model_betamount = chips;
        area->setChips(chips, area->chipColorType);
    }
    area->setPlayerAction(action, stack, chips);
}

void PlayView::setWinChip(const engine::Json& winData)
{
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

void PlayView::runTimerAnimation(int32_t seat, int32_t seconds, const std::string& status)
{
    if (PlayerArea* area = player(seat)) {
        area->runTimerAnimation(seconds, status);
    }
}

void PlayView::stopTimerAnimation(int32_t seat)
{
    if (PlayerArea* area = player(seat)) {
        area->stopTimerAnimation();
    }
}
