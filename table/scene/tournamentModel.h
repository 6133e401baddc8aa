// The per-table tournament model: the format flags of the tournament a table belongs to.
#pragma once

#include "core/TableFacts.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

// The format flags that the core rules read come from TournamentFacts.
class tournamentModel : public engine::Component, public TournamentFacts {
public:
    // While set, the table's delayed packet queue takes no turn (long tournament animations).
    bool packetLock = false;
    // The seats that won and lost bounties in the latest "Bounties" packet.
    std::vector<int32_t> bountyWinner;
    std::vector<int32_t> bountyLoser;
    // The bounty list of the latest "AnnouncingRandomBounty", highest first; empty until one came.
    engine::Json randomBountyDistribution;
    // The player's seat was ranked.
    bool isRanked = false;
    std::string rebuyType;
    // Buy-in and fee in cents; at jackpot tables the price is the rebuy pair.
    int64_t buyIn = 0;
    int64_t buyInFee = 0;
    int64_t rebuyIn = -1;
    int64_t rebuyInFee = -1;
};
