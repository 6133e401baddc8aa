// The table scene's session flags, shared by every table of the scene.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

class PokerModel : public engine::Component {
public:
    // The instance of the loaded table scene; null outside it.
    static PokerModel* tessaryModel;

    // The entry index of a multi-entry or fast-fold entry being opened; -1 when none.
    int32_t reqEntryIndex = -1;
    // Cleared by the message box's sound-off button.
    bool isSoundOn = false;
    bool isGetFirstTableState = false;
    bool isGetGlobalFirstTableState = false;
    // Set once a table snapshot has been taken in this scene.
    bool isGetStartFirstTableState = false;
    bool isGetFirstRegisteredGames = false;
    std::string entranceExpiryTime;
    // Set when a player note was sent; the notes packet that answers it is then expected.
    bool isReqNoteChanege = false;

protected:
    void awake() override;
    void onDestroy() override;
};
