// The table scene's session flags, shared by every table of the scene.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

class PokerModel : public engine::Component {
public:
    // The instance of the loaded table scene; null outside it.
    static PokerModel* tessaryModel;

    // The entry index asked for the table being opened; -1 when none.
    int32_t reqEntryIndex = -1;
    // Cleared by the message box's sound-off button.
    bool isSoundOn = false;
    // The first snapshot after entering has been applied.
    bool isGetFirstTableState = false;
    // A snapshot has been handed to its handler since entering.
    bool isGetStartFirstTableState = false;
    // A snapshot has been applied in this scene.
    bool isGetGlobalFirstTableState = false;
    // "entranceExpiryTime" of the last invitation.
    std::string entranceExpiryTime;
    // A player-note change is being sent; cleared when the notes arrive.
    bool isReqNoteChanege = false;
    bool isGetFirstRegisteredGames = false;
    bool isFirstNoticedPostBet = false;
    // Milliseconds: rail viewing (5 h), the join restriction after watching (7 h), a rail-table
    // ticket's validity (24 h).
    int32_t railTableViewExpireTimeout = 18000000;
    int32_t railTableRestrictedJoinTableTimeout = 25200000;
    int32_t railTableTicketExpireTimeout = 86400000;

protected:
    void awake() override;
};
