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

    // The player's finishing place as an ordinal text ("1st") and the kind of the prize won.
    std::string myRank;
    std::string prizeType;
    // Seconds to answer the replay offer.
    int32_t timeout = 0;
    // The server's time stamp of the open deal-making request or replay offer; -1 once the deal
    // answer has been sent.
    int64_t timestamp = -1;
    // A jackpot deal is offered or under way, and whether it was agreed.
    bool isDealMaking = false;
    bool isDealMakingAccomplished = false;
    // The prizes of a jackpot deal in cents as numeric texts, keyed by place ("1", "2", "3"): the
    // first object without the deal, the second with it.
    std::vector<engine::Json> jackpotDealPrize;
};
