// The player's tickets as the tournament and jackpot lists keep them between a row press and the
// buy-in method choice.
#pragma once

#include "platform/json/Json.h"

#include <map>
#include <string>

class TicketMaps {
public:
    using BySerial = std::map<std::string, engine::Json>;

    TicketMaps() = delete;

    // The active tickets of an "OwnedTicketsResult" payload, each with its "displayName" (its
    // "name"/"text", empty without one), by serial; returns their serials in answer order.
    static engine::Json readActiveTickets(const engine::Json& payload, BySerial& details);
    // A "TicketUsableGamesResult"'s "ticketGames" (serial to game numbers) turned round: game
    // number to the serials it takes, each serial once per game.
    static BySerial gamesToTickets(const engine::Json& ticketGames);
};
