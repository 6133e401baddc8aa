// Tests of the device services that carry logic: package identity checks, push listeners, haptics.
#include "platform/device/DeviceInfo.h"
#include "platform/device/Haptics.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/PackageInstaller.h"
#include "platform/device/PushMessages.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/device/RecordingPackageInstaller.h"
#include "platform/device/RecordingPushMessages.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class PackageInstallerTest : public ::testing::Test {
protected:
    // The members are set before this body runs, so the path is ready. The content is only a
    // marker: the tests give the installer the identity of the package directly.
    PackageInstallerTest() { std::ofstream(package, std::ios::binary) << "PK"; }

    // Must be declared before package, whose path is built from it.
    testsupport::ScratchFolder scratch;
    fs::path package = scratch / "downloaded.apk";
    // Name and signer together; the table below changes one at a time, and either difference is
    // enough for a refusal.
    PackageIdentity own{"com.example.pokerclient", "ab12"};
};

TEST_F(PackageInstallerTest, OnlyTheApplicationsOwnPackageReachesTheSystemInstaller)
{
    struct Row {
        const char* name;
        // Spoils one thing in a set-up that would otherwise install, so each row's result has a
        // single cause.
        std::function<void(RecordingPackageInstaller&, const fs::path&)> arrange;
        InstallResult expected;
    };
    const Row rows[] = {
        {"own package", [](auto&, auto&) {}, InstallResult::Started},
        {"no installer", [](auto& i, auto&) { i.setAvailable(false); }, InstallResult::Unavailable},
        {"file missing", [](auto&, auto& p) { fs::remove(p); }, InstallResult::FileMissing},
        {"unreadable", [](auto& i, auto& p) { i.setPackageIdentity(p, std::nullopt); }, InstallResult::UnreadablePackage},
        {"other name", [](auto& i, auto& p) { i.setPackageIdentity(p, PackageIdentity{"com.evil", "ab12"}); },
            InstallResult::ForeignPackage},
        {"other signer", [](auto& i, auto& p) { i.setPackageIdentity(p, PackageIdentity{"com.example.pokerclient", "ff"}); },
            InstallResult::ForeignPackage},
        {"own identity unknown", [](auto& i, auto&) { i.setOwnIdentity(std::nullopt); }, InstallResult::ForeignPackage},
        {"installer fails", [](auto& i, auto&) { i.setStartSucceeds(false); }, InstallResult::Failed},
    };
    for (const Row& row : rows) {
        // Written again for each row, because the "file missing" row deletes it and the rows after
        // it need it.
        std::ofstream(package, std::ios::binary) << "PK";
        log::LogCapture capture;
        RecordingPackageInstaller installer;
        installer.setOwnIdentity(own);
        installer.setPackageIdentity(package, own);
        // Comes after the default identities, so that what the row sets replaces them. An unknown
        // identity gives UnreadablePackage for the package but ForeignPackage for the application
        // itself, since then nothing can be shown to match.
        row.arrange(installer, package);
        EXPECT_EQ(installer.install(package), row.expected) << row.name;
        const bool started = row.expected == InstallResult::Started;
        EXPECT_EQ(installer.startedInstalls().size(), started ? 1u : 0u) << row.name;
        // Every result but Started must leave a "refused" error in the log, even when the system
        // installer itself failed to start.
        EXPECT_EQ(capture.contains(log::Level::Error, "refused"), !started) << row.name;
    }
}

TEST_F(PackageInstallerTest, DesktopHasNoInstaller)
{
    log::LogCapture capture;
    Engine engine;
    PackageInstaller& desktop = engine.services().installer();
    // The fixture has written the file, so the result comes from the missing installer and not
    // from a missing package.
    EXPECT_EQ(desktop.install(package), InstallResult::Unavailable);
    EXPECT_FALSE(desktop.canRequestPackageInstalls());
    EXPECT_FALSE(desktop.openInstallPermissionScreen());
}

TEST(PushMessagesTest, ListenersMayRemoveThemselvesAndOthersDuringDelivery)
{
    RecordingPushMessages push;
    std::vector<std::string> calls;
    // Declared ahead of both listeners because the first one captures the ids by reference. They
    // get their values when the listeners are added, before any message is delivered.
    int second = 0;
    int first = 0;
    first = push.addMessageListener([&](const PushMessage&) {
        calls.push_back("first");
        push.removeListener(first);
        // Removes a listener whose turn in this same delivery is still to come. It must be
        // skipped, and the third one must still be reached.
        push.removeListener(second);
    });
    second = push.addMessageListener([&](const PushMessage&) { calls.push_back("second"); });
    push.addMessageListener([&](const PushMessage& message) { calls.push_back(message.notification->title); });

    push.receiveMessage(PushMessage{"1", PushNotification{"Freeroll", "Starts soon"}, {}});
    push.receiveMessage(PushMessage{"2", PushNotification{"Again", ""}, {}});
    // The first message gives "first" and "Freeroll"; by the second message only the third
    // listener is left, which gives "Again".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "Freeroll", "Again"}));
}

TEST(PushMessagesTest, TokenIsKeptAndSetUpCompletesWhenTheServiceAnswers)
{
    RecordingPushMessages push;
    std::vector<bool> ready;
    push.initialize([&](bool available) { ready.push_back(available); });
    // The recording service holds the callback until the test completes the set-up, so an answer
    // given too early would be seen here.
    EXPECT_TRUE(ready.empty());
    push.completeInitialization(true);
    EXPECT_EQ(ready, std::vector<bool>{true});

    std::string seen;
    push.addTokenListener([&](const std::string& token) { seen = token; });
    push.receiveToken("token-1");
    EXPECT_EQ(seen, "token-1");
    EXPECT_EQ(push.token(), "token-1");

    // The desktop has no push service; set-up says so at once.
    std::optional<bool> desktopReady;
    Engine engine;
    // The optional tells "not called" from "called with false", so this also shows that the
    // callback ran before initialize returned.
    engine.services().push().initialize([&](bool available) { desktopReady = available; });
    EXPECT_EQ(desktopReady, false);
    EXPECT_EQ(engine.services().notifications().schedule(LocalNotification{}, "channel"), LocalNotifications::kNoNotification);
}

TEST(HapticsTest, ContinuousHapticsAreClampedAndNeedAPositiveDuration)
{
    RecordingHaptics haptics;
    log::LogCapture capture;
    // Intensity 1.5 is lowered to 1.0 and sharpness -0.2 is raised to 0.0. Values out of range are
    // corrected and the request still succeeds.
    EXPECT_TRUE(haptics.playContinuous(1.5f, -0.2f, 0.4f));
    // A duration of zero is refused, not corrected.
    EXPECT_FALSE(haptics.playContinuous(0.5f, 0.5f, 0.0f));
    haptics.setSupportsContinuous(false);
    EXPECT_FALSE(haptics.playContinuous(0.5f, 0.5f, 0.2f));
    // A single impact does not depend on support for continuous haptics, which has just been
    // switched off.
    EXPECT_TRUE(haptics.impact(ImpactStyle::Heavy));
    // Of the four requests only the first and the last were accepted, and refused ones are not
    // recorded, so the impact is at index 1.
    ASSERT_EQ(haptics.requests().size(), 2u);
    EXPECT_EQ(haptics.requests()[0].intensity, 1.0f);
    EXPECT_EQ(haptics.requests()[0].sharpness, 0.0f);
    EXPECT_EQ(haptics.requests()[1].style, ImpactStyle::Heavy);
    Engine engine;
    // The desktop engine has nothing to play haptics with and says so by returning false.
    EXPECT_FALSE(engine.services().haptics().impact(ImpactStyle::Light));
}

TEST(DeviceInfoTest, DefaultsDescribeTheAndroidPhoneBuildAndResetRestoresThem)
{
    DeviceInfo device;
    // Each value set here differs from its default, so reset() has something to restore in every
    // case.
    device.setPlatformKind(PlatformKind::IOS);
    device.setApiLevel(25);
    device.setNetworkReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(device.isNetworkReachable());
    device.reset();
    EXPECT_TRUE(device.isAndroid());
    EXPECT_EQ(device.apiLevel(), 33);
    // The system description has to name the same API level as apiLevel() after the reset.
    EXPECT_NE(device.operatingSystem().find("API-33"), std::string::npos);
    EXPECT_TRUE(device.isNetworkReachable());
}

} // namespace
} // namespace engine
