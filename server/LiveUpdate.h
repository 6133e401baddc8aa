// The launch update check: the published manifest, the version comparison, the installer
// download with its progress and the hand-over to the system installer.
#pragma once

#include "platform/http/HttpTransfer.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Image;
class Node;
class Text;
} // namespace engine

// The component of "LiveUpdateScene". It starts the manifest request when the scene starts; a
// newer published version is downloaded (after the player's OK, or at once when the lobby's
// version check sent the player here) and handed to the system installer. Every other outcome
// loads "IntroScene".
//
// The installer is kept only when it came from an allowed address (https, or plain http on the
// loopback network) on a host the packaged skin names, after every redirect, and its SHA-256
// matches the manifest's where the manifest gives one; the installer layer then checks that the
// package is this application's. Anything else shows the failure popup.
class LiveUpdate : public engine::Component {
public:
    static constexpr std::string_view kSkinInfoPath = "/local_www/skin-info/mobile-skin.json";
    static constexpr std::string_view kManifestPath = "/updapp/mobile-skin.json?timestamp=";
    static constexpr std::string_view kInstallerFileName = "downloaded.apk";
    static constexpr std::string_view kAlternativeFileName = "android.apk";
    static constexpr std::string_view kPlatformName = "android";
    static constexpr double kFirstTryTimeoutSeconds = 10;
    static constexpr double kProgressIntervalSeconds = 0.05;
    static constexpr double kInstallRetrySeconds = 2;
    static constexpr float kDownloadFontSize = 22;
    static constexpr float kStatusFontSize = 35;
    // The installer packages offered the package, in this order.
    static const std::vector<std::string>& installerPackages();

    engine::Text* statusLabel = nullptr;
    engine::Text* downloadStatusTxt = nullptr;
    engine::Text* verTxt = nullptr;
    std::vector<std::string> sprites;
    engine::Image* backGroundImage = nullptr;
    engine::Node* logo = nullptr;
    engine::Image* pinkRibbon = nullptr;
    engine::Json skinInfo;
    std::string oldVersion;
    std::string newVersion;
    float rotateSpeed = 200;
    std::string downloadURL;
    engine::Node* progressBar = nullptr;
    engine::Image* progressBarFill = nullptr;
    float smoothProgress = 0;
    bool isTriedToFallbackUrl = false;

    // Builds the scene: the canvas with background, logo, version and status texts, the progress
    // bar, the lobby popup, and this component.
    static void buildScene(engine::Engine& engine);

    void getVersions();
    void checkNewVersion(std::string_view platformName);
    void downloadApp(std::string_view platformName);
    // True when the system installer took the package.
    bool InstallAPK(const std::filesystem::path& filePath, const std::string& url);
    void showPopupOnDownloadOrUpdateFailed(const std::string& url);
    void goIntroScene();
    void CleanupDownloadedAPK();
    void loadRandomBackGroundImages();
    void UpdateViewWithReferenceResolution();

    // The alternative download controls, for buttons of the scene: open the development download
    // address (the skin's "developmentDownloadUrl") in the browser and quit, or download it.
    void downloadNewVersion();
    void radButton_upgrade_Click();

    // The SHA-256 the manifest gives for `downloadURL`; empty when it gives none.
    const std::string& expectedSha256() const { return m_expectedSha256; }
    // Whether an address may serve the installer (or be opened for a manual download).
    bool isAllowedInstallerUrl(std::string_view url) const;

protected:
    void awake() override;
    void start() override;
    void update(double deltaTime) override;
    void onDestroy() override;

private:
    void readSkinInfo();
    void onManifestFailed();
    void chooseDownloadUrl(const engine::Json& answer);
    engine::Routine followDownload(std::shared_ptr<engine::HttpTransfer> transfer, std::string url);
    engine::Routine followAlternativeDownload(std::shared_ptr<engine::HttpTransfer> transfer);
    engine::Routine installSchedule(std::filesystem::path file, std::string url);
    // Empty when the downloaded file may be installed, else why not.
    std::string refuseDownload(const engine::QelmWebResponse& response, const engine::HttpTransfer& transfer,
        const std::filesystem::path& file) const;
    void showInstallingUnavailable();
    void setStatus(const std::string& text);

    std::shared_ptr<engine::HttpTransfer> m_manifestRequest;
    std::shared_ptr<engine::HttpTransfer> m_download;
    std::string m_expectedSha256;
};
