// The choice of tickets for tournament registrations.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>

// FIXME: only the staking ticket of a re-entry is chosen here yet; the ticket priority and the
// tournament kind tests are not built.
class TournamentTableService : public engine::Component {
public:
    static TournamentTableService* tourneyTableService;

    // The serial of the player's staking ticket that matches the re-entry offer's
    // "firstStakingTicket" (same staker, same "offered" share) among the staking tickets usable
    // for the game (keyed by the game number in decimal); a "Bounded" match is taken at once,
    // else the last match. -1 when none matches.
    static int32_t getStakingTicketSerialNumberForReEnter(int32_t gameNumber, const engine::Json& reEnterResult,
        const std::map<std::string, engine::Json>& useableGameToStakingTicketsObj);

protected:
    void awake() override;
    void onDestroy() override;
};
