// Fixed positions and angles of a table's seats.
#include "table/seats/inc_position.h"

#include "core/lib_pokerrule.h"
#include "platform/scene/Node.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <span>

namespace {

using engine::Vec2;

// Looks up seat positions and card angles in constant tables and keeps no state of its own. For
// most positions SizeTables::of picks the table by table size and rowOf reads the row, so an
// unknown size and a row out of range both end as the origin. Where the skin or the game type
// matters, the slot is resolved first, through CtrUiCondition or through Tessary's view and its
// model; when those are absent the ordinary layout or an empty game type applies. One seat number
// indexes all the tables of a size, so their rows must keep the same order.
constexpr Vec2 POS_2SEAT_PLAYER_AREA[] = {{0, -2.4F}, {-1.35F, 4.4F}};
constexpr Vec2 POS_3SEAT_PLAYER_AREA[] = {{0, -2.4F}, {-1.68F, 1.75F}, {1.68F, 1.75F}};
// Against the ordinary 3-seat layout the bottom seat moves left to x = -0.9 and the upper two rise
// from 1.75 to 3.
constexpr Vec2 POS_3SEAT_PLAYER_AREA__JACKPOT_UI[] = {{-0.9F, -2.4F}, {-1.51F, 3}, {1.51F, 3}};
constexpr Vec2 POS_4SEAT_PLAYER_AREA[] = {{0, -2.4F}, {-1.68F, 1.75F}, {-1.35F, 4.4F}, {1.68F, 1.75F}};
constexpr Vec2 POS_6SEAT_PLAYER_AREA[]
    = {{0, -2.4F}, {-1.68F, -0.9F}, {-1.68F, 1.75F}, {-1.35F, 4.4F}, {1.68F, 1.75F}, {1.68F, -0.9F}};
constexpr Vec2 POS_8SEAT_PLAYER_AREA[] = {{0, -2.4F}, {-1.68F, -0.9F}, {-1.68F, 1.75F}, {-1.68F, 3.3F},
    {-1.35F, 4.4F}, {1.68F, 3.3F}, {1.68F, 1.75F}, {1.68F, -0.9F}};
constexpr Vec2 POS_9SEAT_PLAYER_AREA[] = {{0, -2.4F}, {-1.68F, -0.9F}, {-1.68F, 1.75F}, {-1.68F, 3.3F},
    {-1.35F, 4.4F}, {1.35F, 4.4F}, {1.68F, 3.3F}, {1.68F, 1.75F}, {1.68F, -0.9F}};

constexpr Vec2 POS_2SEAT_PLAYER_NOTE[] = {{0, 0}, {100, 250}};
constexpr Vec2 POS_3SEAT_PLAYER_NOTE[] = {{0, 0}, {-75, 150}, {80, 150}};
constexpr Vec2 POS_4SEAT_PLAYER_NOTE[] = {{0, 0}, {-75, 150}, {100, 250}, {80, 150}};
constexpr Vec2 POS_6SEAT_PLAYER_NOTE[] = {{0, 0}, {-90, -20}, {-75, 150}, {100, 250}, {80, 150}, {90, 0}};
constexpr Vec2 POS_8SEAT_PLAYER_NOTE[]
    = {{0, 0}, {-90, -20}, {-75, 150}, {-75, 300}, {100, 250}, {80, 350}, {80, 150}, {90, 0}};
constexpr Vec2 POS_9SEAT_PLAYER_NOTE[]
    = {{0, 0}, {-90, -20}, {-75, 150}, {-75, 300}, {100, 250}, {-100, 250}, {80, 350}, {80, 150}, {90, 0}};

// The offsets point inwards from the seat: the bottom card moves up by 0.8, side cards move
// sideways, and the top seat at (-1.35, 4.4) sends its card right by 0.4 and down by 0.8.
constexpr Vec2 POS_2SEAT_FOLD_SHOW_CARD[] = {{0, 0.8F}, {0.4F, -0.8F}};
constexpr Vec2 POS_3SEAT_FOLD_SHOW_CARD[] = {{0, 0.8F}, {0.8F, 0}, {-0.8F, 0}};
constexpr Vec2 POS_3SEAT_FOLD_SHOW_CARD__JACKPOT_UI[] = {{0, 1.2F}, {1.4F, 0}, {-1.4F, 0}};
constexpr Vec2 POS_4SEAT_FOLD_SHOW_CARD[] = {{0, 0.8F}, {0.8F, 0}, {0.4F, -0.8F}, {-0.8F, 0}};
constexpr Vec2 POS_6SEAT_FOLD_SHOW_CARD[]
    = {{0, 0.8F}, {0.8F, 0}, {0.8F, 0}, {0.4F, -0.8F}, {-0.8F, 0}, {-0.8F, 0}};
constexpr Vec2 POS_8SEAT_FOLD_SHOW_CARD[]
    = {{0, 0.8F}, {0.8F, 0}, {0.8F, 0}, {0.8F, 0}, {0.4F, -0.8F}, {-0.8F, 0}, {-0.8F, 0}, {-0.8F, 0}};
constexpr Vec2 POS_9SEAT_FOLD_SHOW_CARD[] = {{0, 0.8F}, {0.8F, 0}, {0.8F, 0}, {0.8F, 0}, {0.4F, -0.8F},
    {-0.4F, -0.8F}, {-0.8F, 0}, {-0.8F, 0}, {-0.8F, 0}};

constexpr Vec2 POS_2SEAT_PKO_BOX[] = {{0.65F, -0.25F}, {0.84F, -0.19F}};
constexpr Vec2 POS_3SEAT_PKO_BOX[] = {{0.65F, -0.25F}, {0, -0.7F}, {0, -0.7F}};
constexpr Vec2 POS_4SEAT_PKO_BOX[] = {{0.65F, -0.25F}, {0, -0.7F}, {0.84F, -0.19F}, {0, -0.7F}};
constexpr Vec2 POS_6SEAT_PKO_BOX[]
    = {{0.65F, -0.25F}, {0, -0.7F}, {0, -0.7F}, {0.84F, -0.19F}, {0, -0.7F}, {0, -0.7F}};
constexpr Vec2 POS_8SEAT_PKO_BOX[] = {{0.65F, -0.25F}, {0, -0.7F}, {0, -0.7F}, {0.16F, -0.7F}, {0.84F, -0.19F},
    {-0.16F, -0.7F}, {0, -0.7F}, {0, -0.7F}};
constexpr Vec2 POS_9SEAT_PKO_BOX[] = {{0.65F, -0.25F}, {0, -0.7F}, {0, -0.7F}, {0.16F, -0.7F}, {0.84F, -0.19F},
    {-0.8F, -0.19F}, {-0.16F, -0.7F}, {0, -0.7F}, {0, -0.7F}};

// The tables of one kind for the sizes 2, 3, 4, 6, 8 and 9; a size without a table gets none.
struct SizeTables {
    std::span<const Vec2> two, three, four, six, eight, nine;

    // The spans view arrays with static storage, so a returned one stays valid. Size 5 takes the
    // default, and its empty span makes rowOf give the origin.
    std::span<const Vec2> of(int32_t maxSeat) const
    {
        switch (maxSeat) {
        case 2:
            return two;
        case 3:
            return three;
        case 4:
            return four;
        case 6:
            return six;
        case 8:
            return eight;
        case 9:
            return nine;
        default:
            return {};
        }
    }
};

// The initialisers are positional, in the member order two to nine; swapping two would still
// compile and lay seats out by the wrong table.
constexpr SizeTables kSeatTables{POS_2SEAT_PLAYER_AREA, POS_3SEAT_PLAYER_AREA, POS_4SEAT_PLAYER_AREA,
    POS_6SEAT_PLAYER_AREA, POS_8SEAT_PLAYER_AREA, POS_9SEAT_PLAYER_AREA};
constexpr SizeTables kNoteTables{POS_2SEAT_PLAYER_NOTE, POS_3SEAT_PLAYER_NOTE, POS_4SEAT_PLAYER_NOTE,
    POS_6SEAT_PLAYER_NOTE, POS_8SEAT_PLAYER_NOTE, POS_9SEAT_PLAYER_NOTE};
constexpr SizeTables kFoldShowTables{POS_2SEAT_FOLD_SHOW_CARD, POS_3SEAT_FOLD_SHOW_CARD, POS_4SEAT_FOLD_SHOW_CARD,
    POS_6SEAT_FOLD_SHOW_CARD, POS_8SEAT_FOLD_SHOW_CARD, POS_9SEAT_FOLD_SHOW_CARD};
constexpr SizeTables kPkoTables{POS_2SEAT_PKO_BOX, POS_3SEAT_PKO_BOX, POS_4SEAT_PKO_BOX, POS_6SEAT_PKO_BOX,
    POS_8SEAT_PKO_BOX, POS_9SEAT_PKO_BOX};

// A row beyond the table is a caller's mistake; it gets the origin rather than a stray read.
Vec2 rowOf(std::span<const Vec2> table, int32_t seat)
{
    // With three rows, seats 0 to 2 pass, while -1 and 3 give {0, 0}.
    if (seat < 0 || static_cast<std::size_t>(seat) >= table.size()) {
        return {};
    }
    return table[static_cast<std::size_t>(seat)];
}

bool isJackpotSkin(int32_t channel)
{
    // The order matters: slot -1 means no slot and is never looked up, and the null test comes
    // before the call. Both cases count as the ordinary skin.
    return channel != -1 && CtrUiCondition::ctrUiCondition != nullptr
        && CtrUiCondition::ctrUiCondition->isJackpotUi(channel);
}

// The single top seat of the 2-, 4-, 6-, 8- and 9-seat tables (the 9-seat table's left one).
int32_t singleTopRow(int32_t maxSeat)
{
    switch (maxSeat) {
    case 2:
        return 1;
    case 4:
        return 2;
    case 6:
        return 3;
    // The 9-seat table's other top seat, row 5, is left to the callers.
    case 8:
    case 9:
        return 4;
    // Callers must also test seat >= 0, or seat -1 of a 3-seat table would match this -1 and count
    // as a top seat.
    default:
        return -1;
    }
}

constexpr float kHoldemFirstCard = 23;
// Repeats the outer angle of the lists below, so an index past the end tilts like the last card;
// change them together.
constexpr float kFanEdge = 30;
constexpr float ANGLE_3_CARDS[] = {30, 0, -30};
constexpr float ANGLE_4_CARDS[] = {30, 10, -10, -30};
constexpr float ANGLE_5_CARDS[] = {30, 15, 0, -15, -30};
constexpr float ANGLE_6_CARDS[] = {30, 18, 6, -6, -18, -30};
constexpr float ANGLE_7_CARDS[] = {30, 20, 10, 0, -10, -20, -30};

// The listed angle of a card in a fan; an index past the end takes the last edge.
float fanAngle(std::span<const float> fan, int32_t card)
{
    // In the four-card fan, card -1 gives 30, card 2 gives -10 and card 4 gives -30. The front()
    // call relies on the fan not being empty.
    if (card < 0) {
        return fan.front();
    }
    return static_cast<std::size_t>(card) < fan.size() ? fan[static_cast<std::size_t>(card)] : -kFanEdge;
}

std::span<const float> sevenCardFan(int32_t cardLength)
{
    // Lengths outside 3 to 6 share the seven-card fan, getDegree's default of 0 included, so with
    // no length given cards 0 and 1 get 30 and 20.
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

std::string gameTypeOf(int32_t channel)
{
    // A missing view or model yields an empty string, so callers can pass the result on without
    // null checks.
    const GameView* view = viewOf(channel);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    return model != nullptr ? model->gameType : "";
}

} // namespace

// Takes the fan of the first rule that accepts the game type, then flips the sign for a card that
// is not opened: the first hold'em card gets 23 opened and -23 closed. A type that no rule accepts
// stays at 0. Only the seven-card branch reads cardLength.
float inc_position::getDegree(int32_t channel, int32_t cardCount, bool isOpenedCard, int32_t cardLength)
{
    const std::string gameType = gameTypeOf(channel);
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
    // Only the view node's world position is added; its scale and rotation do not affect the
    // offset.
    return view->node()->worldPosition() + Vec2{posX, posY};
}

Vec2 inc_position::getPlayerNotePosition(int32_t maxSeat, int32_t seat)
{
    return rowOf(kNoteTables.of(maxSeat), seat);
}

Vec2 inc_position::getPlayerAreaPosition(int32_t maxSeat, int32_t seat, int32_t channel)
{
    if (maxSeat == 3 && isJackpotSkin(channel)) {
        return rowOf(POS_3SEAT_PLAYER_AREA__JACKPOT_UI, seat);
    }
    return rowOf(kSeatTables.of(maxSeat), seat);
}

Vec2 inc_position::getFoldAndShowCardPosition(int32_t maxSeat, int32_t seat, int32_t channel)
{
    // This must be the same condition as in getPlayerAreaPosition, or a card would start from a
    // seat of one layout and move by the offset of the other.
    if (maxSeat == 3 && isJackpotSkin(channel)) {
        return rowOf(POS_3SEAT_FOLD_SHOW_CARD__JACKPOT_UI, seat);
    }
    return rowOf(kFoldShowTables.of(maxSeat), seat);
}

Vec2 inc_position::getPkoBoxPos(int32_t maxSeat, int32_t seat)
{
    return rowOf(kPkoTables.of(maxSeat), seat);
}

Vec2 inc_position::getPlayerBoxLocalPosition(int32_t maxSeat, int32_t seat, int32_t /*channel*/)
{
    // On a 6-seat table row 3 gets the box at its right, while row 2 falls through to the place
    // below the seat.
    if (seat >= 0 && seat == singleTopRow(maxSeat)) {
        return {0.84F, 0.15F};
    }
    // Row 5 is the right seat of the top pair, at x = 1.35, so its box goes to the left, mirroring
    // row 4.
    if (maxSeat == 9 && seat == 5) {
        return {-0.84F, 0.15F};
    }
    return {0, -0.37F};
}

bool inc_position::isTopPositionSeats(int32_t maxSeat, int32_t seat)
{
    // Repeats the two conditions of getPlayerBoxLocalPosition, so the seats reported here are
    // exactly those with the box beside them.
    return (seat >= 0 && seat == singleTopRow(maxSeat)) || (maxSeat == 9 && seat == 5);
}

Vec2 inc_position::getBettingAmountLocalPosition(std::string_view directionPosition, bool isMySeat6Seat, int32_t channel)
{
    const bool isLeft = directionPosition == kLeft;
    // The user's own seat is raised on one side only, and the skin decides which: "LEFT" gives {0,
    // 1.45} on the jackpot skin but the usual {0.3, 0.7} without it, where the other side rises to
    // 1.5.
    if (isJackpotSkin(channel)) {
        if (!isLeft) {
            return {-0.25F, -0.785F};
        }
        return isMySeat6Seat ? Vec2{0, 1.45F} : Vec2{0.25F, -0.785F};
    }
    if (isLeft) {
        return {0.3F, 0.7F};
    }
    return isMySeat6Seat ? Vec2{-0.3F, 1.5F} : Vec2{-0.3F, 0.7F};
}

Vec2 inc_position::getDealerChipPosition(
    int32_t channel, Vec2 centerTarget, std::string_view directionPosition, bool isMySeat6Seat, bool hasCard)
{
    const float x = centerTarget.x;
    const float y = centerTarget.y;
    const bool isLeft = directionPosition == kLeft;
    if (isJackpotSkin(channel)) {
        if (!isMySeat6Seat) {
            return isLeft ? Vec2{x - 0.41F, y - 0.41F} : Vec2{x + 0.41F, y - 0.41F};
        }
        // The side is ignored for the user's own seat here, and this is the only place that reads
        // hasCard: with cards the button sits further left and higher.
        return hasCard ? Vec2{x - 0.72F, y + 1.83F} : Vec2{x + 0.01F, y + 1.12F};
    }
    if (isMySeat6Seat) {
        const std::string gameType = gameTypeOf(channel);
        // These hands spread wider, so the button moves another 0.25 to the left, from 0.9 to
        // 1.15.
        const bool isWideHand = lib_pokerrule::isOmaha(gameType) || lib_pokerrule::is5CardOmaha(gameType)
            || lib_pokerrule::is7Card(gameType);
        return isWideHand ? Vec2{x - 1.15F, y + 0.5F} : Vec2{x - 0.9F, y + 0.5F};
    }
    return isLeft ? Vec2{x - 0.32F, y + 0.3F} : Vec2{x + 0.32F, y + 0.3F};
}

engine::Json inc_position::getCardTargetExtraPos(int32_t channel, int32_t cardIndex, int32_t /*cardLength*/)
{
    const std::string gameType = gameTypeOf(channel);
    double moveX = 0;
    double moveY = 0;
    if (lib_pokerrule::isHoldem(gameType)) {
        moveX = cardIndex == 0 ? 0.05 : -0.05;
        moveY = cardIndex == 0 ? 0 : 0.03;
    } else if (lib_pokerrule::isOmaha(gameType)) {
        constexpr double kOmahaMoves[] = {0.06, 0.02, -0.02, -0.06};
        // The clamp keeps the index inside the array: -1 reads 0.06 and 7 reads -0.06.
        moveX = kOmahaMoves[std::clamp(cardIndex, 0, 3)];
    }
    // Both keys are set for every game type, with zeros where no branch matched.
    engine::Json extra = engine::Json::object();
    extra.set("moveX", moveX);
    extra.set("moveY", moveY);
    return extra;
}
