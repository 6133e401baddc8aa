// The staking-ticket choices of the registration sheet: grouping the player's staking tickets and
// the order and texts of the groups.
#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

// Tickets of one staker, ticket amount and display ratio are one choice. A group keeps a copy of
// its first ticket, or of a "Bounded" one that came after a "Generic" first, with "ticketCnt" and
// "displayTicketCnt" (" (n) " from two tickets on). Groups are ordered by staker name, then the
// larger ratio, then more tickets, then bounded before generic.
class StakingTicketChoices {
public:
    // The groups of the tickets (a list, or an object of tickets), in the drop-down's order.
    static std::vector<engine::Json> groups(const engine::Json& stakingTickets);
    // The drop-down's text of a group.
    static std::string choiceText(const engine::Json& group);
    // Whether group `first` is listed before group `second`.
    static bool isChosenBefore(const engine::Json& first, const engine::Json& second);
};
