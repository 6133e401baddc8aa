// Fixed positions and angles of a table's seats: the player-note panel, the mystery-bounty prize
// table, the fan angles of a seat's cards, the dealer point and the splash-pot board.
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

    // The tilt (degrees) and the rise (world units) of board places 0 to 4 in a splash-pot hand.
    static constexpr std::array<float, 5> POS_BOARDCARD_ANGLE_FOR_SPLASHPOT{-10, 11, 2, -5, 12};
    static constexpr std::array<float, 5> POS_BOARDCARD_FOR_SPLASHPOT{0.15F, 0.25F, 0.3F, 0.3F, 0.1F};

    // The fan angle in degrees of card `cardCount` of a hand of `cardLength` cards for the game
    // type of the slot's table: as listed for an opened card, the other way round for a card
    // that is not.
    static float getDegree(int32_t channel, int32_t cardCount, bool isOpenedCard, int32_t cardLength = 0);
    // A position relative to the slot's table view as a world position; the offset alone when
    // the slot has no table view.
    static engine::Vec2 getPositionWithGameView(int32_t channel, float posX, float posY);
};
