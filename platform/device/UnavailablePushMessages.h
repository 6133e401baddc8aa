// The desktop's push messages: there is no service, so set-up reports it unavailable.
#pragma once

#include "platform/device/PushMessages.h"

namespace engine {

class UnavailablePushMessages final : public PushMessages {
public:
    bool isAvailable() const override { return false; }
    void initialize(ReadyCallback ready) override
    {
        if (ready)
            ready(false);
    }
    PermissionState permission() const override { return PermissionState::Unavailable; }
    void requestPermission() override {}
};

} // namespace engine
