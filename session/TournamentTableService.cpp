// The choice of tickets for tournament registrations.
#include "session/TournamentTableService.h"

#include "core/PacketFields.h"

#include <vector>

TournamentTableService* TournamentTableService::tourneyTableService = nullptr;

void TournamentTableService::awake()
{
    tourneyTableService = this;
}

void TournamentTableService::onDestroy()
{
    if (tourneyTableService == this) {
        tourneyTableService = nullptr;
    }
}

int32_t TournamentTableService::getStakingTicketSerialNumberForReEnter(int32_t gameNumber,
    const engine::Json& reEnterResult, const std::map<std::string, engine::Json>& useableGameToStakingTicketsObj)
{
    const auto found = useableGameToStakingTicketsObj.find(std::to_string(gameNumber));
    if (found == useableGameToStakingTicketsObj.end() || !reEnterResult.has("firstStakingTicket")) {
        return -1;
    }
    const engine::Json offer = reEnterResult["firstStakingTicket"];
    const std::string staker = offer["stakerExternalName"].asString();
    const std::string offered = offer["offered"].asString();
    // The game's staking tickets come as an object of tickets or as a list of them.
    std::vector<engine::Json> tickets = found->second.items();
    for (const auto& [key, ticket] : found->second.members()) {
        tickets.push_back(ticket);
    }
    int32_t serial = -1;
    for (const engine::Json& ticket : tickets) {
        if (ticket["stakerExternalName"].asString() != staker || ticket["offered"].asString() != offered) {
            continue;
        }
        serial = PacketFields::intOr(ticket["serial"], -1);
        if (ticket["constraint"].asString() == "Bounded") {
            break;
        }
    }
    return serial;
}
