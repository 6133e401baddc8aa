// Fixed positions of the seats' popups.
#include "table/seats/inc_position.h"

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

} // namespace

Vec2 inc_position::getPlayerNotePosition(int32_t maxSeat, int32_t seat)
{
    const std::span<const Vec2> table = noteTable(maxSeat);
    // A row beyond the table is a caller's mistake; it gets the origin rather than a stray read.
    if (seat < 0 || static_cast<std::size_t>(seat) >= table.size()) {
        return {};
    }
    return table[static_cast<std::size_t>(seat)];
}
