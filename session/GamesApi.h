// The failure handler of table requests to the game server.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

// The handler is virtual so that tests can watch the failures handed to it.
class GamesApi : public engine::Component {
public:
    static GamesApi* gamesApi;

    // Turns a failure value (a code or a text) or {"reason", "context"} into the table's popup;
    // slot -1 means the focused table.
    virtual void receiveMessage_callback_failure(const engine::Json& payload, int32_t slot);
    // Wraps a reason text as {"reason": reason, "context": "-1"}.
    void receiveMessage_callback_failure(const std::string& reason, int32_t slot);

protected:
    void awake() override;
    void onDestroy() override;
};
