// The my-tournaments list: the parts the lobby root uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// FIXME: the player's registered tournaments and their rows are not built yet.
class MyTournamentsController : public engine::Component {
public:
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);
    void SetLocalizableString();
};
