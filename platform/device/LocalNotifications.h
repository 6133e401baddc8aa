// Notifications shown by the device itself, on registered channels.
#pragma once

#include "platform/device/Permission.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Android's importance levels, with their numeric values.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

enum class NotificationStyle { None, BigPicture };

struct BigPictureStyle {
    std::string picture; // path of a local image file
    std::string largeIcon;
    std::string contentTitle;
    std::string contentDescription;
    std::string summaryText;
    bool showWhenCollapsed = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime{};
    NotificationStyle style = NotificationStyle::None;
    BigPictureStyle bigPicture;
    bool showInForeground = true;
    bool shouldAutoCancel = false;
    std::string smallIcon; // empty: the facility's default
    std::string largeIcon;
};

class LocalNotifications {
public:
    static constexpr int kNoNotification = -1;

    virtual ~LocalNotifications() = default;

    virtual bool isAvailable() const = 0;
    virtual bool registerChannel(const NotificationChannel& channel) = 0;
    // The identifier of the scheduled notification, or kNoNotification when it was not taken.
    virtual int schedule(const LocalNotification& notification, std::string_view channelId) = 0;
    virtual bool cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual PermissionState permission() const = 0;
    virtual void requestPermission() = 0;
};

} // namespace engine
