// The launch update check and installer.
#include "server/LiveUpdate.h"

#include "core/Common.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "core/InvariantNumber.h"
#include "core/inc_mode.h"
#include "platform/device/BrowserOpener.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/PackageInstaller.h"
#include "platform/engine/Services.h"
#include "platform/engine/DisplaySettings.h"
#include "platform/engine/Engine.h"
#include "platform/files/AppFolder.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/net/Sha256.h"
#include "platform/net/UrlPolicy.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "server/ClientVersion.h"

#include <algorithm>
#include <random>
#include <system_error>

namespace {

constexpr double kBytesPerMegabyte = 1048576.0;
constexpr float kReferenceHeight = 600;
constexpr float kSmoothing = 0.1F;

// The text of a JSON value that is a non-empty string, or nothing.
std::optional<std::string> presentText(const engine::Json& value)
{
    if (!value.isString() || value.asString().empty()) {
        return std::nullopt;
    }
    return value.asString();
}

std::string megabytes(int64_t bytes)
{
    return InvariantNumber::fixed(static_cast<double>(bytes) / kBytesPerMegabyte, 2, InvariantNumber::Grouping::None)
        + " MB";
}

std::string lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

CommonUiPopup* lobbyPopup()
{
    return CommonUiPopup::popup;
}

template <class T>
T* componentAt(const engine::Node* root, std::string_view path)
{
    engine::Node* found = root->find(path, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

} // namespace

const std::vector<std::string>& LiveUpdate::installerPackages()
{
    static const std::vector<std::string> packages = {
        "com.samsung.android.packageinstaller",
        "com.google.android.packageinstaller",
        "com.android.packageinstaller",
        "com.google.android.permissioncontroller",
        "com.android.permissioncontroller",
    };
    return packages;
}

void LiveUpdate::buildScene(engine::Engine& engine)
{
    const float width = Common::getCanvasReferenceWidth();
    // The canvas matches the screen's width, so on a screen taller than the reference the root
    // reaches further up and down: the background fills the screen and the corner texts stand in
    // its corners.
    const engine::ScreenSize device = engine.services().device().screenSize();
    const float height = device.width > 0 && device.height > 0
        ? std::max(kReferenceHeight, width * static_cast<float>(device.height) / static_cast<float>(device.width))
        : kReferenceHeight;
    const engine::Vec2 screen{width, height};
    engine::Node* root = engine.scenes().createRoot("LiveUpdate");
    root->transform().size = screen;
    root->addComponent<engine::Canvas>()->setReferenceResolution({width, kReferenceHeight});
    auto place = [root](const char* name, engine::Vec2 size, engine::Vec2 position, engine::Node* parent = nullptr) {
        engine::Node* created = (parent != nullptr ? parent : root)->createChild(name);
        created->transform().size = size;
        created->transform().localPosition = position;
        return created;
    };
    place("BackGround", screen, {})->addComponent<engine::Image>();
    place("Logo", {360, 150}, {0, 120})->addComponent<engine::Image>()->setSprite("liveupdate_logo");
    place("PinkRibbon", {50, 80}, {screen.x / 2 - 60, screen.y / 2 - 60})
        ->addComponent<engine::Image>()
        ->setSprite("liveupdate_pink_ribbon");
    auto addText = [&place](const char* name, engine::Vec2 size, engine::Vec2 position, float fontSize,
                       engine::TextAlignment alignment) {
        engine::Text* text = place(name, size, position)->addComponent<engine::Text>();
        text->setFontSize(fontSize);
        text->setAlignment(alignment);
        text->setColor(engine::Color::kWhite);
        return text;
    };
    addText("VersionText", {300, 40}, {screen.x / 2 - 170, -screen.y / 2 + 30}, 20, engine::TextAlignment::MiddleRight);
    addText("StatusLabel", {screen.x - 60, 60}, {0, -110}, kStatusFontSize, engine::TextAlignment::MiddleCenter);
    addText("DownloadStatusText", {200, 40}, {0, -220}, 20, engine::TextAlignment::MiddleCenter);
    engine::Node* bar = place("ProgressBar", {600, 24}, {0, -160});
    bar->addComponent<engine::Image>()->setSprite("liveupdate_progress_back");
    engine::Image* fill = place("Fill", {600, 24}, {}, bar)->addComponent<engine::Image>();
    fill->setSprite("liveupdate_progress_fill");
    fill->setFillAmount(0);
    bar->setActive(false);
    CommonUi::build(root);
    root->addComponent<LiveUpdate>();
}

void LiveUpdate::awake()
{
    const engine::Node* root = node();
    statusLabel = componentAt<engine::Text>(root, "StatusLabel");
    downloadStatusTxt = componentAt<engine::Text>(root, "DownloadStatusText");
    verTxt = componentAt<engine::Text>(root, "VersionText");
    backGroundImage = componentAt<engine::Image>(root, "BackGround");
    logo = root->find("Logo", engine::Lookup::IncludeInactive);
    pinkRibbon = componentAt<engine::Image>(root, "PinkRibbon");
    progressBar = root->find("ProgressBar", engine::Lookup::IncludeInactive);
    progressBarFill = componentAt<engine::Image>(root, "ProgressBar/Fill");
    if (sprites.empty()) {
        sprites = {"liveupdate_background_1", "liveupdate_background_2", "liveupdate_background_3"};
    }
    setWantsUpdate(true);
}

void LiveUpdate::onDestroy()
{
    // A request still running belongs to a scene that is gone; its completion must not come back.
    if (m_manifestRequest) {
        m_manifestRequest->cancel();
    }
    if (m_download) {
        m_download->cancel();
    }
}

void LiveUpdate::start()
{
    if (Global::global != nullptr && Global::global->isMovedForLiveUpdate) {
        getVersions();
        return;
    }
    UpdateViewWithReferenceResolution();
    engine::DisplaySettings& display = engine().services().display();
    display.setRunInBackground(true);
    display.setTargetFrameRate(60);
    display.setNeverSleeps(true);
    engine::Autorotation rotation = display.autorotation();
    rotation.landscapeRight = false;
    rotation.portrait = true;
    rotation.portraitUpsideDown = true;
    display.setAutorotation(rotation);
    getVersions();
    loadRandomBackGroundImages();
    CleanupDownloadedAPK();
}

void LiveUpdate::update(double /*deltaTime*/)
{
    const engine::EventSystem* events = engine().services().findEvents();
    if (engine().services().device().isAndroid() && events != nullptr && events->backPressedThisFrame()) {
        engine().requestQuit();
    }
}

void LiveUpdate::UpdateViewWithReferenceResolution()
{
    if (auto* canvas = node()->getComponent<engine::Canvas>()) {
        canvas->setReferenceResolution({Common::getCanvasReferenceWidth(), kReferenceHeight});
    }
}

void LiveUpdate::loadRandomBackGroundImages()
{
    if (sprites.empty() || backGroundImage == nullptr) {
        return;
    }
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sprites.size() - 1);
    backGroundImage->setSprite(sprites[pick(device)]);
}

void LiveUpdate::CleanupDownloadedAPK()
{
    if (engine().services().appFolder().exists(kInstallerFileName) && !engine().services().appFolder().removeFile(kInstallerFileName)) {
        engine::log::warn("update: the installer of an earlier run could not be deleted");
    }
}

void LiveUpdate::setStatus(const std::string& text)
{
    if (statusLabel != nullptr) {
        statusLabel->setText(text);
    }
}

void LiveUpdate::readSkinInfo()
{
    std::string text = engine().services().packagedFiles().readText(kSkinInfoPath).value_or("");
    std::replace(text.begin(), text.end(), '\'', '"');
    skinInfo = engine::Json::parse(text);
    oldVersion = Format::ToString(skinInfo["version"]);
    if (verTxt != nullptr) {
        verTxt->setText("Ver. " + oldVersion);
    }
}

void LiveUpdate::getVersions()
{
    readSkinInfo();
    const bool hasFallback = skinInfo.has("fallbackInfo");
    std::string host = Format::ToString(skinInfo["host"]);
    if (isTriedToFallbackUrl && hasFallback) {
        host = Format::ToString(skinInfo["fallbackInfo"]["host"]);
    }
    engine::HttpClient* http = engine().services().http();
    if (http == nullptr) {
        engine::log::error("update: no HTTP client; the update check is skipped");
        goIntroScene();
        return;
    }
    engine::HttpRequest request;
    request.url = host + std::string(kManifestPath) + DateFormat::getLocalTimestamp();
    request.header("Content-Type", "application/json");
    // Only the first try is cut short, and only when a fallback host is left to try.
    request.timeoutSeconds = !isTriedToFallbackUrl && hasFallback ? kFirstTryTimeoutSeconds : 0;
    m_manifestRequest = http->start(std::move(request));
    auto self = weakRef(this);
    m_manifestRequest->completion().then([self](const engine::QelmWebResponse& response) {
        LiveUpdate* update = self.get();
        if (update == nullptr) {
            return;
        }
        update->m_manifestRequest.reset();
        if (!response.IsSuccess || response.StatusCode != 200) {
            engine::log::warn("update: the manifest request failed (status " + std::to_string(response.StatusCode) + ")");
            update->onManifestFailed();
            return;
        }
        const std::optional<engine::Json> answer = engine::Json::parseStrict(response.DataAsText);
        if (!answer || !answer->isObject() || !answer->has("version")) {
            engine::log::warn("update: the manifest names no version; the lobby opens");
            update->goIntroScene();
            return;
        }
        update->newVersion = Format::ToString((*answer)["version"]);
        update->chooseDownloadUrl(*answer);
        update->checkNewVersion(kPlatformName);
    });
}

void LiveUpdate::onManifestFailed()
{
    if (isTriedToFallbackUrl || !skinInfo.has("fallbackInfo")) {
        goIntroScene();
        return;
    }
    isTriedToFallbackUrl = true;
    getVersions();
}

void LiveUpdate::chooseDownloadUrl(const engine::Json& answer)
{
    // The address and its digest come from the same entry.
    auto fromEntry = [this](const engine::Json& packages, const engine::Json& hostOwner) {
        const engine::Json android = packages["android"];
        if (std::optional<std::string> url = presentText(android["url"])) {
            downloadURL = *url;
            m_expectedSha256 = lowercase(presentText(android["sha256"]).value_or(""));
        } else {
            downloadURL = Format::ToString(hostOwner["host"]);
            m_expectedSha256.clear();
        }
    };
    fromEntry(answer["packages"], answer);
    if (isTriedToFallbackUrl) {
        if (answer.has("fallbackInfo")) {
            fromEntry(answer["fallbackInfo"]["packages"], answer);
        } else {
            // The packaged skin names no digest.
            fromEntry(skinInfo["fallbackInfo"]["packages"], skinInfo);
            m_expectedSha256.clear();
        }
    }
}

void LiveUpdate::checkNewVersion(std::string_view platformName)
{
    const std::optional<bool> older = ClientVersion::isOlder(oldVersion, newVersion);
    if (!older.value_or(false)) {
        goIntroScene();
        return;
    }
    if (Global::global != nullptr && Global::global->isMovedForLiveUpdate) {
        Global::global->isMovedForLiveUpdate = false;
        downloadApp(platformName);
        return;
    }
    CommonUiPopup* popup = lobbyPopup();
    if (popup == nullptr) {
        engine::log::error("update: no popup to offer version " + newVersion);
        goIntroScene();
        return;
    }
    auto self = weakRef(this);
    const std::string platform(platformName);
    popup->openPopUpWithOneButton("New client version(v" + newVersion
            + ") is available. Click the OK button to start downloading the new version.",
        inc_mode::ONE_BUTTON_DEFAULT, [self, platform] {
            if (LiveUpdate* update = self.get()) {
                update->downloadApp(platform);
            }
        });
}

bool LiveUpdate::isAllowedInstallerUrl(std::string_view url) const
{
    std::string reason;
    if (!engine::UrlPolicy::isAllowedWebUrl(url, &reason)) {
        engine::log::warn("update: installer address refused: " + reason);
        return false;
    }
    const std::optional<engine::UrlOrigin> origin = engine::UrlPolicy::originOf(url);
    const engine::Json fallback = skinInfo["fallbackInfo"];
    for (const engine::Json& named : {skinInfo["host"], skinInfo["packages"]["android"]["url"], fallback["host"],
             fallback["packages"]["android"]["url"]}) {
        const std::optional<engine::UrlOrigin> allowed = engine::UrlPolicy::originOf(Format::ToString(named));
        if (origin && allowed && origin->host == allowed->host) {
            return true;
        }
    }
    engine::log::warn("update: the installer host is none the packaged skin names");
    return false;
}

void LiveUpdate::downloadApp(std::string_view /*platformName*/)
{
    const std::string url = downloadURL + "?timestamp=" + DateFormat::getLocalTimestamp();
    engine::HttpClient* http = engine().services().http();
    const std::optional<std::filesystem::path> file = engine().services().appFolder().pathFor(kInstallerFileName);
    if (http == nullptr || !file || !isAllowedInstallerUrl(url)) {
        showPopupOnDownloadOrUpdateFailed(url);
        return;
    }
    if (statusLabel != nullptr) {
        statusLabel->setFontSize(kDownloadFontSize);
    }
    if (progressBar != nullptr) {
        progressBar->setActive(true);
    }
    engine::HttpRequest request;
    request.url = url;
    request.downloadFile = *file;
    m_download = http->start(std::move(request));
    startRoutine(followDownload(m_download, url));
}

engine::Routine LiveUpdate::followDownload(std::shared_ptr<engine::HttpTransfer> transfer, std::string url)
{
    auto record = std::make_shared<std::optional<engine::QelmWebResponse>>();
    transfer->completion().then([record](const engine::QelmWebResponse& response) { *record = response; });
    while (!record->has_value()) {
        const std::string downloaded = megabytes(transfer->bytesReceived());
        const std::string total = transfer->contentLength() > 0 ? megabytes(transfer->contentLength()) : "0 MB";
        smoothProgress += (static_cast<float>(transfer->progress()) - smoothProgress) * kSmoothing;
        if (progressBarFill != nullptr) {
            progressBarFill->setFillAmount(smoothProgress);
        }
        setStatus("Downloading "
            + InvariantNumber::fixed(transfer->progress() * 100, 1, InvariantNumber::Grouping::None) + "% | "
            + downloaded + " | Total Size: " + total);
        co_await engine::WaitSeconds(kProgressIntervalSeconds);
    }
    m_download.reset();
    if (progressBar != nullptr) {
        progressBar->setActive(false);
    }
    if (statusLabel != nullptr) {
        statusLabel->setFontSize(kStatusFontSize);
    }
    const std::filesystem::path file = transfer->request().downloadFile;
    const std::string refusal = refuseDownload(**record, *transfer, file);
    if (!refusal.empty()) {
        engine::log::error("update: the downloaded installer is not used: " + refusal);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        showPopupOnDownloadOrUpdateFailed(url);
        co_return;
    }
    if (progressBarFill != nullptr) {
        progressBarFill->setFillAmount(1);
    }
    setStatus("Installing New Version (v" + newVersion + ")...");
    startRoutine(installSchedule(file, url));
}

std::string LiveUpdate::refuseDownload(const engine::QelmWebResponse& response, const engine::HttpTransfer& transfer,
    const std::filesystem::path& file) const
{
    if (!response.IsSuccess || response.StatusCode != 200) {
        return "download failed (status " + std::to_string(response.StatusCode) + ") " + transfer.errorText();
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return "no file was written";
    }
    if (!transfer.finalUrl().empty() && !isAllowedInstallerUrl(transfer.finalUrl())) {
        return "it was redirected to an address that may not serve it";
    }
    if (!m_expectedSha256.empty()) {
        const std::optional<std::string> digest = engine::sha256FileHex(file);
        if (!digest || *digest != m_expectedSha256) {
            return "its SHA-256 differs from the manifest's";
        }
    }
    return {};
}

engine::Routine LiveUpdate::installSchedule(std::filesystem::path file, std::string url)
{
    co_await engine::WaitSeconds(kInstallRetrySeconds);
    if (!InstallAPK(file, url)) {
        co_return;
    }
    // The system installer taking the screen removes the focus and ends the retries.
    for (int retry = 0; retry < 2; ++retry) {
        co_await engine::WaitSeconds(kInstallRetrySeconds);
        if (!engine().hasFocus()) {
            co_return;
        }
        if (!InstallAPK(file, url)) {
            co_return;
        }
    }
    co_await engine::WaitSeconds(kInstallRetrySeconds);
    if (engine().hasFocus()) {
        showPopupOnDownloadOrUpdateFailed(url);
    }
}

bool LiveUpdate::InstallAPK(const std::filesystem::path& filePath, const std::string& url)
{
    std::error_code error;
    if (filePath.empty() || !std::filesystem::exists(filePath, error)) {
        showPopupOnDownloadOrUpdateFailed(url);
        return false;
    }
    engine::InstallHandOver handOver;
    handOver.contentAuthority = engine().services().device().applicationIdentifier() + ".fileprovider";
    handOver.installerPackages = installerPackages();
    const engine::InstallResult result = engine().services().installer().install(filePath, handOver);
    switch (result) {
    case engine::InstallResult::Started:
        return true;
    case engine::InstallResult::Unavailable:
        showInstallingUnavailable();
        return false;
    case engine::InstallResult::Failed:
        setStatus("Installation Failed.");
        showPopupOnDownloadOrUpdateFailed(url);
        return false;
    case engine::InstallResult::FileMissing:
    case engine::InstallResult::UnreadablePackage:
    case engine::InstallResult::ForeignPackage:
        break;
    }
    if (result != engine::InstallResult::FileMissing) {
        // A package of another application or signer is never kept.
        std::filesystem::remove(filePath, error);
    }
    showPopupOnDownloadOrUpdateFailed(url);
    return false;
}

void LiveUpdate::showInstallingUnavailable()
{
    setStatus("Installing is not available on this device.");
    if (Global::global != nullptr) {
        Global::global->installUnavailableVersion = newVersion;
    }
    CommonUiPopup* popup = lobbyPopup();
    if (popup == nullptr) {
        goIntroScene();
        return;
    }
    auto self = weakRef(this);
    popup->openPopUpWithOneButton("The new client version(v" + newVersion
            + ") was downloaded and checked, but installing is not available on this device. Press OK to continue.",
        inc_mode::ONE_BUTTON_DEFAULT, [self] {
            if (LiveUpdate* update = self.get()) {
                update->goIntroScene();
            }
        });
}

void LiveUpdate::showPopupOnDownloadOrUpdateFailed(const std::string& url)
{
    setStatus("Download failed.");
    CommonUiPopup* popup = lobbyPopup();
    if (popup == nullptr) {
        engine::log::error("update: no popup for the failed download");
        return;
    }
    auto self = weakRef(this);
    popup->openPopUpWithOneButton("We couldn't complete the download. Press OK to manually download and install the app.",
        inc_mode::ONE_BUTTON_DEFAULT, [self, url] {
            LiveUpdate* update = self.get();
            if (update != nullptr && update->isAllowedInstallerUrl(url)) {
                update->engine().services().browser().open(url);
            }
        });
}

void LiveUpdate::goIntroScene()
{
    engine().scenes().loadScene(std::string(SceneNames::kLobbyScene));
}

void LiveUpdate::downloadNewVersion()
{
    const std::string url = Format::ToString(skinInfo["developmentDownloadUrl"]);
    if (url.empty() || !isAllowedInstallerUrl(url)) {
        engine::log::warn("update: no usable development download address");
        return;
    }
    engine().services().browser().open(url);
    engine().requestQuit();
}

void LiveUpdate::radButton_upgrade_Click()
{
    const std::string url = Format::ToString(skinInfo["developmentDownloadUrl"]);
    engine::HttpClient* http = engine().services().http();
    const std::optional<std::filesystem::path> file = engine().services().appFolder().pathFor(kAlternativeFileName);
    if (url.empty() || http == nullptr || !file || !isAllowedInstallerUrl(url)) {
        engine::log::warn("update: no usable development download address");
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.downloadFile = *file;
    startRoutine(followAlternativeDownload(http->start(std::move(request))));
}

engine::Routine LiveUpdate::followAlternativeDownload(std::shared_ptr<engine::HttpTransfer> transfer)
{
    while (!transfer->isDone()) {
        if (downloadStatusTxt != nullptr) {
            downloadStatusTxt->setText(
                InvariantNumber::fixed(transfer->progress() * 100, 0, InvariantNumber::Grouping::None) + "%");
        }
        co_await engine::WaitSeconds(kProgressIntervalSeconds);
    }
}
