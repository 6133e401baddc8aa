// The jackpot sit-and-go lobby: the parts the server bridge and the lobby root use.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// FIXME: the jackpot lists, auto-registration and waiting lists are not built yet.
class JackpotsController : public engine::Component {
public:
    // Receiver of the bridge's "initWsPageLoad" broadcast, also called when the list opens:
    // asks the data sets once the connection is up.
    void initWsPageLoad();
    // A lobby packet for this screen.
    void onSocketMessage(const engine::Json& packet);
    void SetLocalizableString();

protected:
    void awake() override;
};
