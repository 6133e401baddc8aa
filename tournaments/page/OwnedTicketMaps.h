// The player's owned tickets and the games each pays for, kept the same way by the tournament list
// and the tournament page from the "OwnedTicketsResult" and "TicketUsableGamesResult" answers.
#pragma once

#include "platform/json/Json.h"

#include <map>
#include <string>

namespace OwnedTicketMaps {

using TicketMap = std::map<std::string, engine::Json>;

// The owned tickets themselves are read by TicketMaps::readActiveTickets.
// The maps of an answer's "ticketGames" (serial to game numbers), each by game number: the usable
// serials, the bounded satellite tickets' serials and the staking tickets' records {"serial",
// "owner", "stakerExternalName", "offered", "ticketBuyInAmount", "displayRatio", "stakingNumber",
// "constraint"}. The maps are emptied first; a serial is listed once per game. The share text
// of a staking ticket drops trailing zeros when `shortShare` (12.5) and keeps two decimals
// otherwise (12.50).
void mapUsableGames(const engine::Json& ticketGames, const TicketMap& details, TicketMap& gameToTickets,
    TicketMap& gameToStructureTickets, TicketMap& gameToStakingTickets, bool shortShare);

} // namespace OwnedTicketMaps
