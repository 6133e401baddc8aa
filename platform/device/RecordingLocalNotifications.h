// A local-notification facility for tests: it keeps channels and scheduled notifications.
#pragma once

#include "platform/device/LocalNotifications.h"

#include <map>

namespace engine {

class RecordingLocalNotifications final : public LocalNotifications {
public:
    struct Scheduled {
        int id;
        std::string channelId;
        LocalNotification notification;
    };

    bool isAvailable() const override { return m_available; }
    // Registering a channel id again replaces its settings, as the device does.
    bool registerChannel(const NotificationChannel& channel) override;
    int schedule(const LocalNotification& notification, std::string_view channelId) override;
    bool cancel(int id) override;
    void cancelAll() override { m_scheduled.clear(); }
    PermissionState permission() const override { return m_permission; }
    void requestPermission() override { ++m_permissionRequests; }

    void setAvailable(bool available) { m_available = available; }
    void setPermission(PermissionState permission) { m_permission = permission; }

    const std::map<std::string, NotificationChannel>& channels() const { return m_channels; }
    int channelRegistrations() const { return m_channelRegistrations; }
    // Notifications scheduled and not cancelled, in scheduling order.
    const std::vector<Scheduled>& scheduled() const { return m_scheduled; }
    int permissionRequests() const { return m_permissionRequests; }

private:
    bool m_available = true;
    PermissionState m_permission = PermissionState::Granted;
    std::map<std::string, NotificationChannel> m_channels;
    int m_channelRegistrations = 0;
    std::vector<Scheduled> m_scheduled;
    int m_nextId = 1;
    int m_permissionRequests = 0;
};

} // namespace engine
