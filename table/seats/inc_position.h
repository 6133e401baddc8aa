// Fixed positions of the seats' popups: the player-note panel and the mystery-bounty prize table.
#pragma once

#include "platform/scene/Vec2.h"

#include <array>
#include <cstdint>

// Indexed by the screen row of a seat (row 0 is the bottom centre, the rows run clockwise).
// Table sizes without a table give the origin.
class inc_position {
public:
    // The local position of the player-note panel for a seat of a table of `maxSeat` seats.
    static engine::Vec2 getPlayerNotePosition(int32_t maxSeat, int32_t seat);

    // The origins of the two columns of the mystery-bounty prize table, in popup units.
    static constexpr std::array<engine::Vec2, 2> POS_MYSTERY_BOUNTY_TABLE_INFO_PRIZE{{{-112, 0}, {112, 0}}};
};
