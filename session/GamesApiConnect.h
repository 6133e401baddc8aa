// The game-server session's table requests: joining, entering and leaving tables.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class GamesApiConnect : public engine::Component {
public:
    static GamesApiConnect* gamesApiConnect;

    // Sends "Leave" for the table of a slot.
    void sendMessage_Leave(int32_t slot);

protected:
    void awake() override;
    void onDestroy() override;
};
