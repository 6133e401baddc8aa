// Push and local notifications.
#include "server/PushgateSetter.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/files/AppFolder.h"
#include "platform/http/HttpClient.h"
#include "platform/image/ImageCodec.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"

#include <charconv>
#include <chrono>
#include <exception>

// Prepares the device for notifications and shows received push messages as local ones. On start,
// initializeLocalPush first sets up the device side and then the push service, whose callbacks
// reach the component through weak references. A message with a notification part is either
// scheduled directly or handed to a routine that downloads its picture first and then schedules
// it. The running transfer is kept in m_imageRequest, so that a newer image message or the
// component's destruction can cancel it.
PushgateSetter* PushgateSetter::pushgateSetter = nullptr;

namespace {

// Android asks the user for the notification permission at run time from API 33 on, and has
// notification channels from API 26 on.
constexpr int kNotificationPermissionApiLevel = 33;
constexpr int kChannelApiLevel = 26;

} // namespace

// A later instance returns before keepInstanceIn, so it never takes the place of the first. The
// flag makes start do nothing should it still be called on the instance being removed.
void PushgateSetter::awake()
{
    if (pushgateSetter != nullptr && pushgateSetter != this) {
        m_isDuplicate = true;
        node()->destroyComponent(this);
        return;
    }
    keepInstanceIn(pushgateSetter);
    keepRootAcrossSceneLoads();
}

void PushgateSetter::start()
{
    if (m_isDuplicate) {
        return;
    }
    initializeLocalPush();
}

void PushgateSetter::onDestroy()
{
    removeListeners();
    if (m_imageRequest) {
        m_imageRequest->cancel();
    }
}

void PushgateSetter::removeListeners()
{
    engine::PushMessages& service = engine().services().push();
    // An id of 0 means no listener is registered. Going through pointers resets the fields
    // themselves, so calling this again removes nothing twice.
    for (int* id : {&m_messageListener, &m_tokenListener}) {
        if (*id != 0) {
            service.removeListener(*id);
            *id = 0;
        }
    }
}

void PushgateSetter::initializeLocalPush()
{
    // InitializeIOSNotification is empty, so on iOS only the push service is set up.
    if (engine().services().device().isIOS()) {
        InitializeIOSNotification();
    } else {
        InitializeOnAndroidDevice();
    }
    InitializePushgate();
}

std::optional<int> PushgateSetter::apiLevelOf(std::string_view operatingSystem)
{
    // In "API-33" the dash is at 3, and 3 + 3 fits the length of 6, so "33" is read. "API-9" is
    // one character too short and gives nothing.
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string_view::npos || dash + 3 > operatingSystem.size()) {
        return std::nullopt;
    }
    const std::string_view digits = operatingSystem.substr(dash + 1, 2);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // std::from_chars stops quietly at the first character that is no digit, so the end is
    // compared too; "9 " would otherwise pass as 9.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return level;
}

void PushgateSetter::InitializeOnAndroidDevice()
{
    const std::optional<int> level = apiLevelOf(engine().services().device().operatingSystem());
    // When the level cannot be read, the channel is registered anyway, but no permission is asked
    // for.
    if (!level) {
        InitializeAndroidNotificationChannel();
        return;
    }
    if (*level >= kNotificationPermissionApiLevel) {
        engine::LocalNotifications& notifications = engine().services().notifications();
        if (notifications.permission() != engine::PermissionState::Granted) {
            // The answer is not awaited: a refusal only keeps the notifications from showing.
            notifications.requestPermission();
        }
        InitializeAndroidNotificationChannel();
    } else if (*level >= kChannelApiLevel) {
        // Levels 26 to 32 need the channel but no run-time permission; below 26 neither is set up.
        InitializeAndroidNotificationChannel();
    }
}

void PushgateSetter::InitializeAndroidNotificationChannel()
{
    // The id must stay the one passed when scheduling, because Android assigns a notification to
    // its channel by id. Android does not let an app raise the importance of an existing channel,
    // so a higher value here takes effect only where the channel is new.
    engine::NotificationChannel channel;
    channel.id = std::string(CHANNEL__ID);
    channel.name = std::string(CHANNEL__NAME);
    channel.description = std::string(NOTIFICATION__DESCRIPTION);
    channel.importance = engine::NotificationImportance::High;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.lockScreenVisibility = engine::LockScreenVisibility::Public;
    if (!engine().services().notifications().registerChannel(channel)) {
        engine::log::info("notifications: no notification channel on this device");
    }
}

void PushgateSetter::InitializePushgate()
{
    // The service may answer after this component is gone. The weak reference is therefore checked
    // in the answer and again in each listener.
    auto self = weakRef(this);
    engine().services().push().initialize([self](bool available) {
        PushgateSetter* setter = self.get();
        if (setter == nullptr) {
            return;
        }
        if (!available) {
            engine::log::info("notifications: no push-notification service on this device");
            return;
        }
        // Old listeners go first, so running the set-up again leaves one of each kind and a
        // message is not shown twice.
        setter->removeListeners();
        engine::PushMessages& service = setter->engine().services().push();
        setter->m_tokenListener = service.addTokenListener([self](const std::string& token) {
            if (PushgateSetter* owner = self.get()) {
                owner->OnTokenReceived(token);
            }
        });
        setter->m_messageListener = service.addMessageListener([self](const engine::PushMessage& message) {
            if (PushgateSetter* owner = self.get()) {
                owner->OnMessageReceived(message);
            }
        });
    });
}

void PushgateSetter::OnTokenReceived(const std::string& /*token*/)
{
    // The client does not use the registration token.
}

void PushgateSetter::OnMessageReceived(const engine::PushMessage& message)
{
    try {
        // A message carrying only data is ignored, even when it has an "imageUrl".
        if (!message.notification) {
            return;
        }
        engine::LocalNotification notification
            = InitializeAndroidNotification(message.notification->title, message.notification->body, "");
        const auto image = message.data.find("imageUrl");
        // An empty "imageUrl" is treated like a missing one: the notification is scheduled at
        // once, without a download.
        if (image != message.data.end() && !image->second.empty()) {
            SendNotificationToAndroidWithImage(image->second, std::move(notification));
        } else {
            SendNotificationToAndroid(notification, CHANNEL__ID);
        }
    } catch (const std::exception& error) {
        engine::log::warn(std::string("notifications: a push message was not shown: ") + error.what());
    }
}

engine::LocalNotification PushgateSetter::InitializeAndroidNotification(
    const std::string& title, const std::string& body, const std::string& iconUrl) const
{
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = body;
    const int64_t nowMillis = engine().wallClock().nowUtcMillis();
    // The time is one second after the engine's wall clock: 5,000 ms becomes 6,000 ms since the
    // Unix epoch.
    notification.fireTime
        = std::chrono::system_clock::time_point(std::chrono::milliseconds(nowMillis) + std::chrono::seconds(1));
    notification.showInForeground = true;
    notification.shouldAutoCancel = true;
    if (!iconUrl.empty()) {
        notification.smallIcon = iconUrl;
        notification.largeIcon = iconUrl;
    }
    return notification;
}

void PushgateSetter::SendNotificationToAndroid(const engine::LocalNotification& notification, std::string_view channelId)
{
    if (engine().services().notifications().schedule(notification, channelId) == engine::LocalNotifications::kNoNotification) {
        engine::log::info("notifications: the device took no notification");
    }
}

void PushgateSetter::SendNotificationToAndroidWithImage(const std::string& imageUrl, engine::LocalNotification notification)
{
    // A stopped routine no longer reaches the line that releases its transfer, so the transfer is
    // cancelled and released here before the next routine stores its own.
    if (downloadImageCoroutine) {
        downloadImageCoroutine.stop();
    }
    if (m_imageRequest) {
        m_imageRequest->cancel();
        m_imageRequest.reset();
    }
    downloadImageCoroutine = startRoutine(DownloadImageAndShowNotification(imageUrl, std::move(notification)));
}

// Both parameters are taken by value because the routine goes on over later frames, when the
// caller's variables are gone. Each early exit schedules the notification without a picture.
engine::Routine PushgateSetter::DownloadImageAndShowNotification(std::string imageUrl, engine::LocalNotification notification)
{
    engine::HttpClient* http = engine().services().http();
    if (http == nullptr) {
        engine::log::warn("notifications: no HTTP client for the picture");
        SendNotificationToAndroid(notification, CHANNEL__ID);
        co_return;
    }
    engine::HttpRequest request;
    request.url = imageUrl;
    m_imageRequest = http->start(std::move(request));
    // Shared with the completion handler, which may still run after the routine has been stopped
    // and its locals destroyed. The optional stays empty until a response arrives, which is what
    // the loop waits for.
    auto record = std::make_shared<std::optional<engine::QelmWebResponse>>();
    m_imageRequest->completion().then([record](const engine::QelmWebResponse& response) { *record = response; });
    while (!record->has_value()) {
        co_await engine::NextFrame();
    }
    // The request is released in every case.
    m_imageRequest.reset();

    const engine::QelmWebResponse& response = **record;
    std::string error;
    std::optional<std::string> png;
    if (response.IsSuccess && response.StatusCode == 200) {
        // Decoding and writing the image again as PNG makes the content match the file name, and
        // data that is no readable image ends in the plain notification.
        png = engine::ImageCodec::reencodeAsPng(response.DataAsText, &error);
    } else {
        error = "status " + std::to_string(response.StatusCode);
    }
    if (!png) {
        engine::log::info("notifications: no picture for the notification: " + error);
        SendNotificationToAndroid(notification, CHANNEL__ID);
        co_return;
    }
    const std::optional<std::filesystem::path> file = engine().services().appFolder().pathFor(kImageFileName);
    if (!file || !engine().services().appFolder().writeFileAtomic(kImageFileName, *png)) {
        engine::log::warn("notifications: the picture could not be stored");
        SendNotificationToAndroid(notification, CHANNEL__ID);
        co_return;
    }
    // The picture style is set only after the file has been written, so the notification never
    // names a picture that failed to be stored.
    notification.style = engine::NotificationStyle::BigPicture;
    notification.bigPicture = engine::BigPictureStyle{};
    notification.bigPicture.picture = file->string();
    SendNotificationToAndroid(notification, CHANNEL__ID);
}

void PushgateSetter::InitializeIOSNotification() {}
