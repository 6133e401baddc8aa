// Fixed positions and angles of a table's seats.
#include "table/seats/inc_position.h"

#include "core/lib_pokerrule.h"
#include "platform/scene/Node.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <span>

namespace {

using engine::Vec2;

constexpr Vec2 POS_2SEAT_PLAYER_NOTE[] = {{0, 0}, {100, 250}};
constexpr Vec2 POS_3SEAT_PLAYER_NOTE[] = {{0, 0}, {-75, 150}, {80, 150}};
constexpr Vec2 POS_4SEAT_PLAYER_NOTE[] = {{0, 0}, {-75, 150}, {100, 250}, {80, 150}};
constexpr Vec2 POS_6SEAT_PLAYER_NOTE[] = {{0, 0}, {-90, -20}, {-75, 150}, {100, 250}, {80, 150}, {90, 0}};
constexpr Vec2 POS_8SEAT_PLAYER_NOTE[]
    = {{0, 0}, {-90, -20}, {-75, 150}, {-75, 300}, {100, 250}, {80, 350}, {80, 150}, {90, 0}};
constexpr Vec2 POS_9SEAT_PLAYER_NOTE[]
    = {{0, 0}, {-90, -20}, {-75, 150}, {-75, 300}, {100, 250}, {-100, 250}, {80, 350}, {80, 150}, {90, 0}};

std::span<const Vec2> noteTable(int32_t maxSeat)
{
    switch (maxSeat) {
    case 2:
        return POS_2SEAT_PLAYER_NOTE;
    case 3:
        return POS_3SEAT_PLAYER_NOTE;
    case 4:
        return POS_4SEAT_PLAYER_NOTE;
    case 6:
        return POS_6SEAT_PLAYER_NOTE;
    case 8:
        return POS_8SEAT_PLAYER_NOTE;
    case 9:
        return POS_9SEAT_PLAYER_NOTE;
    default:
        return {};
    }
}

constexpr float kHoldemFirstCard = 23;
constexpr float kFanEdge = 30;
constexpr float ANGLE_3_CARDS[] = {30, 0, -30};
constexpr float ANGLE_4_CARDS[] = {30, 10, -10, -30};
constexpr float ANGLE_5_CARDS[] = {30, 15, 0, -15, -30};
constexpr float ANGLE_6_CARDS[] = {30, 18, 6, -6, -18, -30};
constexpr float ANGLE_7_CARDS[] = {30, 20, 10, 0, -10, -20, -30};

// The listed angle of a card in a fan; an index past the end takes the last edge.
float fanAngle(std::span<const float> fan, int32_t card)
{
    if (card < 0) {
        return fan.front();
    }
    return static_cast<std::size_t>(card) < fan.size() ? fan[static_cast<std::size_t>(card)] : -kFanEdge;
}

std::span<const float> sevenCardFan(int32_t cardLength)
{
    switch (cardLength) {
    case 3:
        return ANGLE_3_CARDS;
    case 4:
        return ANGLE_4_CARDS;
    case 5:
        return ANGLE_5_CARDS;
    case 6:
        return ANGLE_6_CARDS;
    default:
        return ANGLE_7_CARDS;
    }
}

const GameView* viewOf(int32_t channel)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(channel) : nullptr;
}

} // namespace

float inc_position::getDegree(int32_t channel, int32_t cardCount, bool isOpenedCard, int32_t cardLength)
{
    const GameView* view = viewOf(channel);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const std::string gameType = model != nullptr ? model->gameType : "";
    float angle = 0;
    if (lib_pokerrule::isHoldem(gameType)) {
        angle = cardCount == 0 ? kHoldemFirstCard : -kHoldemFirstCard;
    } else if (lib_pokerrule::isOmaha(gameType)) {
        angle = fanAngle(ANGLE_4_CARDS, cardCount);
    } else if (lib_pokerrule::is5CardOmaha(gameType)) {
        angle = fanAngle(ANGLE_5_CARDS, cardCount);
    } else if (lib_pokerrule::is7Card(gameType)) {
        angle = fanAngle(sevenCardFan(cardLength), cardCount);
    }
    return isOpenedCard ? angle : -angle;
}

Vec2 inc_position::getPositionWithGameView(int32_t channel, float posX, float posY)
{
    const GameView* view = viewOf(channel);
    if (view == nullptr || view->node() == nullptr) {
        return {posX, posY};
    }
    return view->node()->worldPosition() + Vec2{posX, posY};
}

Vec2 inc_position::getPlayerNotePosition(int32_t maxSeat, int32_t seat)
{
    const std::span<const Vec2> table = noteTable(maxSeat);
    // A row beyond the table is a caller's mistake; it gets the origin rather than a stray read.
    if (seat < 0 || static_cast<std::size_t>(seat) >= table.size()) {
        return {};
    }
    return table[static_cast<std::size_t>(seat)];
}
