// Tests of the notification set-up by API level and of received push messages shown as local
// notifications, with and without a picture.
#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingLocalNotifications.h"
#include "platform/device/RecordingPushMessages.h"
#include "platform/engine/Services.h"
#include "platform/files/AppFolder.h"
#include "platform/http/FakeHttpClient.h"
#include "server/PushgateSetter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <png.h>
#include <string>

namespace {

// Drives PushgateSetter with recording and fake services in place of the push, notification and
// HTTP ones, so no device or network is involved. A test creates the setter in a scene, runs a
// frame, completes the push initialisation and then feeds in messages. The outcome is read from
// the recorders: channels and permission requests after start-up, scheduled notifications after a
// message. Picture downloads need engine frames or advanced time before their result shows, while
// messages without a picture are checked with no frame in between.
constexpr const char* kImage = "https://images.test/promo.png";
constexpr const char* kOtherImage = "https://images.test/other.png";

// A 2 by 2 PNG.
std::string tinyPng()
{
    png_image image;
    // libpng's simplified API needs the structure zeroed, with only the version set, before the
    // other fields are filled in.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    // Four RGBA pixels of four bytes each, 2 * 2 * 4 = 16: red, green, blue and a fully
    // transparent white.
    const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the needed size, so the string can
    // be allocated before the second call does the real writing. The row stride of 0 means tightly
    // packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr);
    // The second call sets size to the bytes really written, so the string ends exactly where the
    // PNG does.
    bytes.resize(size);
    return bytes;
}

// Builds a pushed message whose body is derived from its title. With a notification the imageUrl
// entry is present even when it is empty; without a notification and without an address the data
// stays empty too.
engine::PushMessage message(const std::string& title, const std::string& imageUrl = "", bool withNotification = true)
{
    engine::PushMessage pushed;
    if (withNotification) {
        pushed.notification = engine::PushNotification{title, "Body of " + title};
    }
    if (!imageUrl.empty() || withNotification) {
        pushed.data["imageUrl"] = imageUrl;
    }
    return pushed;
}

// Swaps the services for recorders before any setter exists. The member order matters: the scratch
// folder is declared first and so outlives the scoped services.
class PushgateSetterTest : public testsupport::EngineFixture {
protected:
    PushgateSetterTest()
    {
        // Stored pictures land in the scratch folder, which lets a test compare the full path.
        engine.services().appFolder().setRoot(writable.path());
        notifications = notificationService.get();
    }
    // The scenes go first because this body runs before the members are destroyed, so a setter is
    // torn down while the replaced services are still in place.
    ~PushgateSetterTest() override { engine.scenes().destroyAll(); }

    // Returns a setter that has been through a frame and then been told that push is available. A
    // test of the failing case has to do these steps itself.
    PushgateSetter* startSetter()
    {
        PushgateSetter* setter = engine.scenes().createRoot("Notifications")->addComponent<PushgateSetter>();
        runner.frame();
        push->completeInitialization(true);
        return setter;
    }

    // Uses at(), so a wrong index throws instead of reading past the list.
    const engine::LocalNotification& shown(size_t index) const { return notifications->scheduled().at(index).notification; }

    testsupport::ScratchFolder writable;
    engine::ScopedService<engine::HttpClient, engine::FakeHttpClient> httpService{engine.services(), &engine};
    engine::FakeHttpClient& http = *httpService;
    engine::ScopedService<engine::PushMessages, engine::RecordingPushMessages> push{engine.services()};
    engine::ScopedService<engine::LocalNotifications, engine::RecordingLocalNotifications> notificationService{
        engine.services()};
    // Points at the recorder currently in use and does not own it; the API level test redirects it
    // for each row.
    engine::RecordingLocalNotifications* notifications = nullptr;
};

// The rows pin the limits from both sides: 33 asks for permission and 32 does not, 26 registers
// the channel and 25 does not. A text without a level registers the channel without asking, and
// the one-digit "API-9)" gives that same result instead of counting as a level below 26.
TEST_F(PushgateSetterTest, TheApiLevelDecidesThePermissionRequestAndTheChannel)
{
    struct Row {
        const char* operatingSystem;
        bool asksPermission;
        bool registersChannel;
    };
    const Row rows[] = {
        {"Android OS 13 / API-33 (TQ3A)", true, true},
        {"Android OS 14 / API-34 (UP1A)", true, true},
        {"Android OS 12 / API-32 (SQ3A)", false, true},
        {"Android OS 8.0 / API-26 (OPR6)", false, true},
        {"Android OS 7.1 / API-25 (NMF26)", false, false},
        {"Android OS without a level", false, true},
        {"Android OS 4.4 / API-9)", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operatingSystem);
        // A new recorder for each row starts with no channels and no requests, so the counts
        // belong to that row alone.
        auto fresh = std::make_unique<engine::RecordingLocalNotifications>();
        // The raw pointer must be taken before the move below empties fresh.
        notifications = fresh.get();
        // An undecided permission leaves the API level as what separates the rows that ask from
        // those that do not.
        notifications->setPermission(engine::PermissionState::NotDetermined);
        engine.services().exchange<engine::LocalNotifications>(std::move(fresh));
        // Has to be set before the setter starts, as the outcome of start-up is what the row
        // checks.
        engine.services().device().setOperatingSystem(row.operatingSystem);
        PushgateSetter* setter = startSetter();
        EXPECT_EQ(notifications->permissionRequests(), row.asksPermission ? 1 : 0);
        // Stops the test when the count is wrong, before at() below looks up a channel that may
        // not be there.
        ASSERT_EQ(notifications->channels().size(), row.registersChannel ? 1U : 0U);
        if (row.registersChannel) {
            const engine::NotificationChannel& channel = notifications->channels().at("VESK Channel");
            EXPECT_EQ(channel.name, "VESK");
            EXPECT_EQ(channel.description, "Notification By VESK");
            EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
            EXPECT_FALSE(channel.canBypassDnd);
            EXPECT_TRUE(channel.canShowBadge);
            EXPECT_TRUE(channel.enableLights);
            EXPECT_TRUE(channel.enableVibration);
            EXPECT_EQ(channel.lockScreenVisibility, engine::LockScreenVisibility::Public);
        }
        // A setter still alive would make the next row's setter remove itself as a second one. The
        // frame lets the removal finish before the loop goes on.
        setter->node()->destroy();
        runner.frame();
    }
}

// The static pointer keeps naming the first setter. The second loses its component within one
// frame while its node stays, and push is initialised once in total.
TEST_F(PushgateSetterTest, AGrantedPermissionIsNotAskedAgainAndASecondSetterRemovesItself)
{
    PushgateSetter* setter = startSetter();
    EXPECT_EQ(notifications->permissionRequests(), 0);
    engine::Node* second = engine.scenes().createRoot("Notifications2");
    second->addComponent<PushgateSetter>();
    runner.frame();
    EXPECT_EQ(PushgateSetter::pushgateSetter, setter);
    EXPECT_EQ(second->getComponent<PushgateSetter>(), nullptr);
    EXPECT_EQ(push->initializeCalls(), 1);
}

TEST_F(PushgateSetterTest, AMessageWithoutImageIsShownAtOnceAndOneWithoutNotificationIsIgnored)
{
    startSetter();
    // This message has neither a notification nor any data.
    push->receiveMessage(message("", "", false));
    EXPECT_TRUE(notifications->scheduled().empty());

    push->receiveMessage(message("Freeroll tonight"));
    ASSERT_EQ(notifications->scheduled().size(), 1U);
    EXPECT_EQ(notifications->scheduled()[0].channelId, "VESK Channel");
    EXPECT_EQ(shown(0).title, "Freeroll tonight");
    EXPECT_EQ(shown(0).text, "Body of Freeroll tonight");
    EXPECT_EQ(shown(0).style, engine::NotificationStyle::None);
    EXPECT_TRUE(shown(0).showInForeground);
    EXPECT_TRUE(shown(0).shouldAutoCancel);
    // The fire time lies exactly one second after the wall clock. No frame runs between receiving
    // and checking, so both sides use the same clock reading.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(shown(0).fireTime.time_since_epoch()).count(),
        wallClock->nowUtcMillis() + 1000);
    EXPECT_TRUE(http.requests().empty()) << "an empty imageUrl fetches nothing";
}

TEST_F(PushgateSetterTest, AnImageMessageShowsTheStoredPictureAndABadImageStillShowsTheNotification)
{
    startSetter();
    http.answer("GET", kImage, engine::FakeHttpClient::Answer::ok(tinyPng()));
    push->receiveMessage(message("With picture", kImage));
    // Nothing is shown until the download has been answered, which takes the frames that follow.
    EXPECT_TRUE(notifications->scheduled().empty());
    runner.frames(2);
    ASSERT_EQ(notifications->scheduled().size(), 1U);
    EXPECT_EQ(shown(0).style, engine::NotificationStyle::BigPicture);
    EXPECT_EQ(shown(0).bigPicture.picture, (writable.path() / "notification-image.png").string());
    EXPECT_TRUE(shown(0).bigPicture.contentTitle.empty());
    EXPECT_TRUE(engine.services().appFolder().exists("notification-image.png"));

    // Each of these answers must fall back to a plain notification, although an earlier message
    // did store a picture. The last one is cut after 40 bytes: the PNG signature (8) and header
    // chunk (25) fill 33, so the header is whole but the pixel data is missing.
    for (const engine::FakeHttpClient::Answer& bad : {engine::FakeHttpClient::Answer::ok("<html>not an image</html>"),
             engine::FakeHttpClient::Answer::withStatus(404), engine::FakeHttpClient::Answer::unreachable(),
             engine::FakeHttpClient::Answer::ok(tinyPng().substr(0, 40))}) {
        // Drops the previous row's answer, so that only the current one applies to the address.
        http.clearAnswers();
        http.answer("GET", kOtherImage, bad);
        // The count before the message is also the index of the notification it adds.
        const size_t before = notifications->scheduled().size();
        push->receiveMessage(message("Bad picture", kOtherImage));
        runner.frames(2);
        ASSERT_EQ(notifications->scheduled().size(), before + 1);
        EXPECT_EQ(shown(before).style, engine::NotificationStyle::None);
        EXPECT_EQ(shown(before).title, "Bad picture");
    }
}

// The first picture would need a second to arrive, and the second message comes one frame after
// the first. The first message is dropped altogether, not shown late or without its picture.
TEST_F(PushgateSetterTest, TwoImageMessagesInQuickSuccessionShowOnlyTheSecond)
{
    startSetter();
    engine::FakeHttpClient::Answer slow = engine::FakeHttpClient::Answer::ok(tinyPng());
    slow.delaySeconds = 1.0;
    http.answer("GET", kImage, slow);
    http.answer("GET", kOtherImage, engine::FakeHttpClient::Answer::ok(tinyPng()));
    push->receiveMessage(message("First", kImage));
    runner.frame();
    push->receiveMessage(message("Second", kOtherImage));
    // Runs well past the one-second delay, so a late notification for the first message would be
    // counted here.
    runner.advance(2.0);
    ASSERT_EQ(notifications->scheduled().size(), 1U);
    EXPECT_EQ(shown(0).title, "Second");
    // No download is left running, the replaced one included.
    EXPECT_EQ(http.activeCount(), 0U);
}

// Does not use startSetter(), which reports success. After a failed initialisation even a message
// with a full notification leaves no trace.
TEST_F(PushgateSetterTest, WithoutAPushServiceNothingIsSubscribed)
{
    engine.scenes().createRoot("Notifications")->addComponent<PushgateSetter>();
    runner.frame();
    push->completeInitialization(false);
    push->receiveMessage(message("Unheard"));
    EXPECT_TRUE(notifications->scheduled().empty());
}

} // namespace
