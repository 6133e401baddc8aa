// The seats of one table view.
#include "table/seats/PlayView.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "table/scene/CtrUI.h"
#include "table/scene/gameModel.h"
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

} // namespace

// FIXME: the seats' players, chips, timers and notes are not built yet; a seat place shows the
// empty box and deals, shows and clears its cards, and the other operations keep only the state
// they change.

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
        engine::Node* box = place->createChild("EmptyBox");
        box->transform().size = kSeatSize - kBoxInset;
        auto* fill = box->addComponent<engine::Image>();
        fill->setColor(kEmptyBox);
        fill->setRaycastTarget(false);
        const engine::Vec2 inwards = kSeatCentre - place->transform().localPosition;
        const float length = inwards.length();
        PlayerArea* area = PlayerArea::build(place, kSeatSize, length > 0 ? inwards * (1 / length) : engine::Vec2{});
        area->playerNum = seat;
        area->positionNum = seat;
    }
}

PlayerArea* PlayView::player(int32_t seat) const
{
    if (seat < 0) {
        return nullptr;
    }
    const engine::Node* place = node()->find(std::string(kSeatPrefix) + std::to_string(seat));
    return place != nullptr && !place->isDestroyPending() ? place->getComponent<PlayerArea>() : nullptr;
}

std::vector<PlayerArea*> PlayView::seats() const
{
    std::vector<PlayerArea*> found;
    for (engine::Node* child : node()->children()) {
        if (isSeatPlace(child)) {
            if (auto* area = child->getComponent<PlayerArea>()) {
                found.push_back(area);
            }
        }
    }
    return found;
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

void PlayView::setWinChip(const engine::Json& winData)
{
    // FIXME: the seat's stack and won-chips labels come with the seat chips; the win is logged.
    engine::log::debug("seats: the win at seat " + winData["seat"].dump() + " is not shown, the seat chips are not built yet");
}

int32_t PlayView::seatPlaceCount() const
{
    int32_t count = 0;
    for (const engine::Node* child : node()->children()) {
        count += isSeatPlace(child) ? 1 : 0;
    }
    return count;
}

void PlayView::clearSeat(int32_t seat)
{
    if (seat < 0) {
        return;
    }
    m_clearedSeats.push_back(seat);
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
        area->initCard();
    }
}

void PlayView::stopTimersAndAnimations()
{
    for (PlayerArea* area : seats()) {
        area->stopTimersAndAnimations();
    }
}

std::string PlayView::getPlayerExternalId(int32_t /*seat*/) const
{
    return "";
}

std::string PlayView::getPlayerNickname(int32_t /*seat*/) const
{
    return "";
}

int32_t PlayView::getSeatPlayerCount() const
{
    return 0;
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

int32_t PlayView::getSeatPlayerCountWithoutReserved() const
{
    return 0;
}

void PlayView::setNoteInfo(
    const std::string& /*nickName*/, const std::string& /*text*/, const std::string& style, bool /*isNote*/)
{
    engine::log::info("seats: the note mark \"" + style + "\" is not shown, the seats are not built yet");
}

void PlayView::setViewForTournament()
{
    engine::log::debug("seats: the tournament dress is not built yet");
}

void PlayView::updatePlayerBalance()
{
    engine::log::debug("seats: the balance labels are not built yet");
}

void PlayView::setJoinRestriction(bool isRestricted)
{
    m_isJoinRestricted = isRestricted;
}
