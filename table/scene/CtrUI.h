// The table controller: slot lookups and leaving tables.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class CtrUI : public engine::Component {
public:
    static CtrUI* ctrUI;

    // Closes the table of a slot while other tables stay open.
    void leaveChannel(int32_t slot, bool isConnected);
    // Sends the leave packet for every open table; the views stay.
    void leaveAllChannel();

protected:
    void awake() override;
    void onDestroy() override;
};
