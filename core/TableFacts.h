// What the core rules know of one open table: the game facts and the tournament format flags.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// The per-table models of the table scene carry these records, so the core rules read a table
// without knowing the scene that holds it.
struct TableFacts {
    // "cash", "rush", "sit-and-go" or "scheduled".
    std::string category;
    std::string limitType;
    std::string gameType;
    // "USD", "PLAY" or "TOURN" (tournament chips).
    std::string currencyType;
    int32_t capMultiple = 0;
    // Cards the player holds at this table, one JSON entry per card, in display order.
    std::vector<engine::Json> myHoleCards;
};

struct TournamentFacts {
    bool isJackpot = false;
    bool isMultiDay = false;
    bool isKrellis = false;
    bool isDornwick = false;
    bool isTimeBasedPlayOption = false;
    bool isChipsInDecimals = false;
    bool isFleetorSatellite = false;
    bool isSurvivorSates = false;
    bool isOndemand = false;
    bool isPKO = false;
    bool isMysteryBounty = false;
    bool bountyEnable = false;
    bool rebuyEnable = false;
    bool addonEnable = false;
    bool reEntryEnableOrigin = false;
};
