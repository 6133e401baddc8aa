// The per-table tournament model: the format flags of the tournament a table belongs to.
#pragma once

#include "platform/scene/Component.h"

class tournamentModel : public engine::Component {
public:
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
