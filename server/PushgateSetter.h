// Push and local notifications: the notification channel and permission at start, and every
// received push message with a notification shown as a local notification.
#pragma once

#include "platform/device/LocalNotifications.h"
#include "platform/device/PushMessages.h"
#include "platform/http/HttpTransfer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The first instance keeps its root node across scene loads; a later one removes itself. At most
// one image download runs: a newer image message stops the older one, whose notification is then
// not shown. Every notification that reached the image download is shown, with its picture when
// the image could be fetched, decoded and stored, without one otherwise.
class PushgateSetter : public engine::Component {
public:
    static PushgateSetter* pushgateSetter;

    static constexpr std::string_view CHANNEL__ID = "VESK Channel";
    static constexpr std::string_view CHANNEL__NAME = "VESK";
    static constexpr std::string_view NOTIFICATION__DESCRIPTION = "Notification By VESK";
    // The one stored notification picture, in the writable folder; every image notification
    // replaces it.
    static constexpr std::string_view kImageFileName = "notification-image.png";

    engine::RoutineHandle downloadImageCoroutine;

    // The channel and permission, then the push service, again.
    void initializeLocalPush();
    void InitializeOnAndroidDevice();
    void InitializeAndroidNotificationChannel();
    void InitializePushgate();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);
    engine::LocalNotification InitializeAndroidNotification(
        const std::string& title, const std::string& body, const std::string& iconUrl) const;
    void SendNotificationToAndroid(const engine::LocalNotification& notification, std::string_view channelId);
    void SendNotificationToAndroidWithImage(const std::string& imageUrl, engine::LocalNotification notification);
    void InitializeIOSNotification();

    // The API level read from an operating-system description ("... API-33 ..." gives 33): the two
    // characters after its first "-"; nothing when they are no number.
    static std::optional<int> apiLevelOf(std::string_view operatingSystem);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine DownloadImageAndShowNotification(std::string imageUrl, engine::LocalNotification notification);
    void removeListeners();

    bool m_isDuplicate = false;
    int m_messageListener = 0;
    int m_tokenListener = 0;
    std::shared_ptr<engine::HttpTransfer> m_imageRequest;
};
