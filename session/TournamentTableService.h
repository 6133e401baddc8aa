// Which of the player's tickets an entry spends, and the tournament kind tests of the lists.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A lobby-scene component without state; it sends nothing. The ticket lists and details come from
// the owned-tickets and usable-games answers kept in the global state.
class TournamentTableService : public engine::Component {
public:
    static TournamentTableService* tourneyTableService;

    using TicketDetails = std::map<std::string, engine::Json>;

    // The first ticket of the best class: game-bound, option-bound and satellite-bound tickets
    // first, then other bound tickets, then promotion and generic ones; staking tickets never.
    // {"serial", "ticketType"}, or none.
    static std::optional<engine::Json> getPriorityTicket(
        const engine::Json& ticketList, const TicketDetails& ticketDetailList);
    // Every ticket of the list by the same class order, list order within a class; a ticket bound
    // in more than one way is listed once, in its best class.
    static std::vector<std::string> getPriorityTicketArray(
        const engine::Json& ticketList, const TicketDetails& ticketDetailList);
    // The serial of the player's staking ticket that matches the re-entry offer's
    // "firstStakingTicket" (same staker, same "offered" share) among the staking tickets usable
    // for the game (keyed by the game number in decimal, an object or a list of tickets): the
    // first "Bounded" match, else the last match; -1 when none matches.
    static int32_t getStakingTicketSerialNumberForReEnter(
        int32_t gameNumber, const engine::Json& reEnterResult, const TicketDetails& useableGameToStakingTicketsObj);

    static bool isPko(const engine::Json& item);
    static bool isRandomBounty(const engine::Json& item);
    static bool isBountyTournament(const engine::Json& item);
    static bool isOndemandTournament(const engine::Json& item);

protected:
    void awake() override;
};
