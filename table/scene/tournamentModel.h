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
    bool isRebuyOption = false;
    bool isLowerSatellite = false;
    bool isDealMaking = false;
    bool isCashBack = false;
    bool isFreeBuy = false;
    bool isPrivateZephra = false;
    bool isFrozenPrizePool = false;
    bool isSplitGame = false;
    // The player has reserved the for-the-win purchase.
    bool isReservedFtw = false;

    // While set, the table's delayed packet queue takes no turn (long tournament animations).
    bool packetLock = false;
    // The seats that won and lost bounties in the latest "Bounties" packet.
    std::vector<int32_t> bountyWinner;
    std::vector<int32_t> bountyLoser;
    // The bounty list of the latest "AnnouncingRandomBounty", highest first; empty until one came.
    engine::Json randomBountyDistribution;
    // The player's seat was ranked.
    bool isRanked = false;
    // "Buy-In", "Rebuy", "Addon", or empty once answered.
    std::string rebuyType;
    // The buy-in methods a rebuy or add-on accepts, and its price in points.
    engine::Json buyInMethods = engine::Json::array();
    int64_t buyInPoint = 0;
    // Rebuys or add-ons left as the server counts them (-1 when not given), and as counted here
    // after a successful one.
    int32_t remainedRebuyOrAddonCount = -1;
    int32_t remainedRebuyCount = -1;
    int32_t remainedAddonCount = -1;
    // "Replay" while a replay offer waits for the balance; the re-entry view shows.
    std::string reGameType;
    bool isShowReEnterView = false;
    // The merged prize and rank rows keyed by position, and one {"place", "prizes"} per paid place.
    engine::Json prizeDataSet = engine::Json::object();
    std::vector<engine::Json> prizeArray;
    engine::Json rankDataSet = engine::Json::object();
    // Buy-in and fee in cents; at jackpot tables the price is the rebuy pair.
    int64_t buyIn = 0;
    int64_t buyInFee = 0;
    int64_t buyInOrigin = 0;
    int64_t buyInFeeOrigin = 0;
    // Rebuy and add-on prices and fees; -1 until known.
    int64_t rebuyIn = -1;
    int64_t rebuyInFee = -1;
    int64_t addonAmount = -1;
    int64_t addonFee = -1;
    // Chips given for a rebuy and for an add-on, and the last levels that allow them.
    int64_t chipToCharge = 0;
    int32_t rebuyAllowedLevel = 0;
    int32_t addonChipToCharge = 0;
    int32_t addonAllowedLevel = 0;
    // The fast-fold satellite's prize: its chips and its prize object.
    int64_t zonePrizeChip = 0;
    engine::Json zonePrizeItem;
    int64_t bountyPool = 0;
    // Jackpot games: the drawn multipliers, the prize, and the deal rates turned into amounts.
    std::vector<int32_t> multiplier;
    int32_t jackpotPrize = 0;
    std::vector<engine::Json> jackpotDealPrize;
    bool jackpotDealMaking = false;

    // The player's finishing place as an ordinal text ("1st") and the kind of the prize won.
    std::string myRank;
    std::string prizeType;
    // Seconds to answer the replay offer.
    int32_t timeout = 0;
    // The server's time stamp of the open deal-making request or replay offer; -1 once the deal
    // answer has been sent.
    int64_t timestamp = -1;
    // Whether the jackpot deal was agreed.
    bool isDealMakingAccomplished = false;
};
