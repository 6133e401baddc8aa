// The desktop's local notifications: there is no facility, so nothing is taken.
#pragma once

#include "platform/device/LocalNotifications.h"

namespace engine {

class UnavailableLocalNotifications final : public LocalNotifications {
public:
    bool isAvailable() const override { return false; }
    bool registerChannel(const NotificationChannel&) override { return false; }
    int schedule(const LocalNotification&, std::string_view) override { return kNoNotification; }
    bool cancel(int) override { return false; }
    void cancelAll() override {}
    PermissionState permission() const override { return PermissionState::Unavailable; }
    void requestPermission() override {}
};

} // namespace engine
