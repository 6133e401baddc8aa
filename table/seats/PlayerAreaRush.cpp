// One seat's fast-fold slide: between hands of a fast-fold pool the other seats leave to the
// left and the new table's seats come in from the right round the user's seat.
#include "table/seats/PlayerArea.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "platform/scene/Node.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerBox.h"

#include <algorithm>
#include <utility>

bool PlayerArea::isRushSlideShown() const
{
    return isShownTable() && Global::global != nullptr
        && PacketFields::boolOr(Global::global->preference["general"]["game-options"]["show-animations"], false);
}

// The seat's place at its row in the normal layout (never the jackpot skin's).
engine::Vec2 PlayerArea::rushSeatPosition() const
{
    const gameModel* model = tableModel();
    const int32_t maxSeat = model != nullptr ? model->maxSeat : 0;
    return PlayView::seatPosition(positionNum, maxSeat, -1);
}

void PlayerArea::moveOutSeatForRush(CallbackMoveOutSeatsForRush callback)
{
    const bool isOwnSeat = isMySeat();
    model_isSeat = false;
    externalId.clear();
    stopTimerAnimation();
    if (isOwnSeat) {
        if (callback) {
            callback(playerNum);
        }
        return;
    }
    const engine::Vec2 position = rushSeatPosition();
    targetSeat = {position.x - kRushSlideDistance, position.y};
    movePerDistanceSeat = kRushSlideDistance / kRushSlideSeconds;
    seatAniDuration = kRushSlideSeconds;
    timePassedForSeat = 0;
    // A hidden seat (free at the last table) takes no frames, so it lands at once.
    if (isRushSlideShown() && node()->activeInHierarchy()) {
        moveSeatCallback = std::move(callback);
        isMovedSeat = true;
        return;
    }
    node()->transform().localPosition = targetSeat;
    if (callback) {
        callback(playerNum);
    }
}

void PlayerArea::moveInSeatForRush(int32_t newMySeat, CallbackMoveInSeatsForRush callback, bool isUnfinished)
{
    const engine::Vec2 position = rushSeatPosition();
    if (PlayerBox* box = playerBox()) {
        if (engine::Node* info = box->node()->find(PlayerBox::kInfoBox, engine::Lookup::IncludeInactive)) {
            info->setActive(true);
        }
    }
    if (playerNum == newMySeat) {
        node()->transform().localPosition = position;
        if (callback) {
            callback(playerNum);
        }
        return;
    }
    node()->transform().localPosition = {position.x + kRushSlideDistance, position.y};
    targetSeat = position;
    movePerDistanceSeat = kRushSlideDistance / kRushSlideSeconds;
    seatAniDuration = kRushSlideSeconds;
    timePassedForSeat = 0;
    if (!isUnfinished && isRushSlideShown()) {
        moveSeatInCallback = std::move(callback);
        isMovedSeat = true;
        return;
    }
    node()->transform().localPosition = targetSeat;
    if (callback) {
        callback(playerNum);
    }
}

void PlayerArea::stepSeatSlide(float deltaTime)
{
    if (timePassedForSeat >= seatAniDuration) {
        isMovedSeat = false;
        node()->transform().localPosition = targetSeat;
        // Each stored callback is taken before it runs: it may start the next move.
        if (CallbackMoveOutSeatsForRush out = std::exchange(moveSeatCallback, nullptr)) {
            out(playerNum);
        }
        if (CallbackMoveInSeatsForRush in = std::exchange(moveSeatInCallback, nullptr)) {
            in(playerNum);
        }
        return;
    }
    const float fraction = seatAniDuration > 0 ? std::clamp(timePassedForSeat / seatAniDuration, 0.0F, 1.0F) : 1.0F;
    engine::Vec2& position = node()->transform().localPosition;
    position = position + (targetSeat - position) * fraction;
    timePassedForSeat += deltaTime;
}
