// Fixed positions and angles of a table's seats: where each seat, its name box, bet label,
// bounty box, player note and dealer button go for each table size, the fold-and-show offsets,
// the fan angles of a seat's cards, the mystery-bounty prize boxes and the splash-pot board.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Vec2.h"

#include <array>
#include <cstdint>
#include <string_view>

// Indexed by the screen row of a seat (row 0 is the bottom centre, the rows run clockwise: up
// the left side, across the top, down the right side). Table sizes without a table (1, 5, 7, 10
// seats and any other) give the origin; a row past the table's seats does too. Seat, box, bet,
// dealer-button and fold-and-show positions are world units of the table view; note positions
// are units of the note popup.
class inc_position {
public:
    // The seat's side of the table that the bet label and the dealer button lean from.
    static constexpr std::string_view kLeft = "LEFT";

    // The centre of a seat inside the seat container. A 3-seat table of a slot (not -1) that shows
    // the jackpot skin takes the jackpot layout.
    static engine::Vec2 getPlayerAreaPosition(int32_t maxSeat, int32_t seat, int32_t channel = -1);
    // How far a folded card that its player shows moves towards the table's centre.
    static engine::Vec2 getFoldAndShowCardPosition(int32_t maxSeat, int32_t seat, int32_t channel = -1);
    // The local position of the player-note panel for a seat of a table of `maxSeat` seats.
    static engine::Vec2 getPlayerNotePosition(int32_t maxSeat, int32_t seat);
    // The local position of the progressive-knock-out box inside the seat.
    static engine::Vec2 getPkoBoxPos(int32_t maxSeat, int32_t seat);
    // The local position of the name box inside the seat: beside the single top seat, below
    // every other one.
    static engine::Vec2 getPlayerBoxLocalPosition(int32_t maxSeat, int32_t seat, int32_t channel = -1);
    // The seats across the top of the table (the single top seat, or the 9-seat table's pair).
    static bool isTopPositionSeats(int32_t maxSeat, int32_t seat);
    // The bet label's local position inside a seat on that side ("LEFT"; any other text counts
    // as "RIGHT"), for the user's own bottom seat or another one.
    static engine::Vec2 getBettingAmountLocalPosition(
        std::string_view directionPosition, bool isMySeat6Seat = false, int32_t channel = -1);
    // The dealer button's world position beside a seat whose reference point is `centerTarget`.
    static engine::Vec2 getDealerChipPosition(int32_t channel, engine::Vec2 centerTarget,
        std::string_view directionPosition, bool isMySeat6Seat = false, bool hasCard = false);

    // The origins of the two columns of the mystery-bounty prize boxes: at the table (world
    // units) and in the table-information popup (popup units).
    static constexpr std::array<engine::Vec2, 2> POS_MYSTERY_BOUNTY_PRIZE{{{-0.78F, 0.26F}, {0.78F, 0.26F}}};
    static constexpr std::array<engine::Vec2, 2> POS_MYSTERY_BOUNTY_TABLE_INFO_PRIZE{{{-112, 0}, {112, 0}}};

    // The tilt (degrees) and the rise (world units) of board places 0 to 4 in a splash-pot hand.
    static constexpr std::array<float, 5> POS_BOARDCARD_ANGLE_FOR_SPLASHPOT{-10, 11, 2, -5, 12};
    static constexpr std::array<float, 5> POS_BOARDCARD_FOR_SPLASHPOT{0.15F, 0.25F, 0.3F, 0.3F, 0.1F};

    // The fan angle in degrees of card `cardCount` of a hand of `cardLength` cards for the game
    // type of the slot's table: as listed for an opened card, the other way round for a card
    // that is not.
    static float getDegree(int32_t channel, int32_t cardCount, bool isOpenedCard, int32_t cardLength = 0);
    // The extra offset {"moveX", "moveY"} of card `cardIndex` on its way to the seat.
    static engine::Json getCardTargetExtraPos(int32_t channel, int32_t cardIndex, int32_t cardLength = 2);
    // A position relative to the slot's table view as a world position; the offset alone when
    // the slot has no table view.
    static engine::Vec2 getPositionWithGameView(int32_t channel, float posX, float posY);
};
