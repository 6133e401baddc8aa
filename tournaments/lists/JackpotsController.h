// The jackpot sit-and-go lobby: the parts the server bridge uses.
#pragma once

#include "platform/scene/Component.h"

class JackpotsController : public engine::Component {
public:
    // Receiver of the bridge's "initWsPageLoad" broadcast: asks the data sets once the
    // connection is up.
    void initWsPageLoad();

protected:
    void awake() override;
};
