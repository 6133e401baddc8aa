// The keep-alive balance fetch and the version polling.
#include "server/SessionController.h"

#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "popups/CommonUiPopup.h"
#include "server/ClientVersion.h"
#include "server/RestCash.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

#include <algorithm>

namespace {

constexpr std::string_view kTableScene = "GameScene";
constexpr std::string_view kManifestRoute = "/updapp/mobile-skin.json";
constexpr std::string_view kOneButtonKey = "APP-live-update-one-button";
constexpr int32_t kOneButtonKind = 16;
constexpr int32_t kTwoButtonKind = 101;

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The update runs in the update scene, which downloads at once for a player sent from here.
void startLiveUpdate(engine::Engine& engine)
{
    if (Global::global != nullptr) {
        Global::global->isMovedForLiveUpdate = true;
    }
    engine.scenes().loadScene(std::string(SessionController::kUpdateScene));
}

} // namespace

void SessionController::start()
{
    isSecondTry = false;
    engine::RepeatOptions runNow;
    runNow.runNow = true;
    invokeRepeating("extendSessionToken", 0, kKeepAliveSeconds, [this] { extendSessionToken(); }, runNow);
    invokeRepeating("getVersion", 0, kVersionCheckSeconds, [this] { getVersion(); }, runNow);
}

// ---- Keep-alive ----

void SessionController::extendSessionToken()
{
    const Global* state = Global::global;
    if (state == nullptr || state->skinInfo.size() == 0 || state->internalToken.empty()) {
        return;
    }
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        engine::log::warn("session: no balance client in this scene; the keep-alive is skipped");
        return;
    }
    url__hardcoded = Format::ToString(state->websiteConfig["apiHost"]) + "/frontend/balance";
    internalToken = state->internalToken;
    auto self = weakRef(this);
    cash->getCashBalance()
        .then([self](const engine::Json&) {
            // A success gives a later failure its retry again.
            if (SessionController* controller = self.get()) {
                controller->isSecondTry = false;
            }
        })
        .catchError([self](const engine::Error&) {
            if (SessionController* controller = self.get()) {
                controller->onKeepAliveFailed();
            }
        });
}

void SessionController::onKeepAliveFailed()
{
    if (isSecondTry) {
        isSecondTry = false;
        return;
    }
    isSecondTry = true;
    invoke("extendSessionTokenRetry", kRetrySeconds, [this] { extendSessionToken(); });
}

// ---- Version check ----

void SessionController::getVersion()
{
    std::string text = engine::PackagedFiles::readText(kSkinInfoPath).value_or("");
    std::replace(text.begin(), text.end(), '\'', '"');
    skinInfo = engine::Json::parse(text);
    oldVersion = Format::ToString(skinInfo["version"]);
    const std::string host = skinInfo["host"].asString();
    if (host.empty()) {
        engine::log::warn("session: the packaged skin names no update host; no version check");
        return;
    }
    engine::HttpClient* http = engine::HttpClient::current();
    if (http == nullptr) {
        engine::log::warn("session: no HTTP client; no version check");
        return;
    }
    engine::HttpRequest request;
    request.method = "GET";
    request.url = host + std::string(kManifestPath) + DateFormat::getLocalTimestamp();
    request.route = std::string(kManifestRoute);
    request.header("Content-Type", "application/json");
    auto self = weakRef(this);
    http->send(std::move(request)).then([self](const engine::QelmWebResponse& response) {
        SessionController* controller = self.get();
        if (controller == nullptr || !response.IsSuccess || response.StatusCode != 200) {
            return;
        }
        controller->onManifest(engine::Json::parse(response.DataAsText));
    });
}

void SessionController::onManifest(const engine::Json& answer)
{
    if (!answer.has("version")) {
        return;
    }
    newVersion = Format::ToString(answer["version"]);
    isOneButton = answer.has("updateMode") && Format::ToString(answer["updateMode"]) == "onebutton";
    const std::optional<bool> isOlder = ClientVersion::isOlder(oldVersion, newVersion);
    if (!isOlder.has_value()) {
        engine::log::info("session: the packaged or the published version is no version; the check ends");
        return;
    }
    if (*isOlder) {
        openUpdatePopup();
    }
}

std::string SessionController::updateMessage() const
{
    const std::string version = "v" + newVersion;
    std::string text = LanguageText::websiteView2("login-popup", "mobile-app-apk-live-update");
    if (text.empty()) {
        return "New client version(" + version
            + ") is available. Pressing YES will update the app and may briefly interrupt any games in progress.";
    }
    replaceAll(text, "%", version);
    return text;
}

CommonUiPopup* SessionController::updatePopupBox() const
{
    if (engine().scenes().activeSceneName() == kTableScene) {
        const Tessary* root = Tessary::tessary;
        const GameView* view = root != nullptr ? root->viewAt(root->gameChannel) : nullptr;
        return view != nullptr ? view->messagePopup() : nullptr;
    }
    return CommonUiPopup::popup;
}

void SessionController::openUpdatePopup()
{
    CommonUiPopup* box = updatePopupBox();
    if (box == nullptr) {
        engine::log::warn("session: a newer client v" + newVersion + " is published, but no message box is there");
        return;
    }
    const bool isTable = engine().scenes().activeSceneName() == kTableScene;
    engine::Engine* owner = &engine();
    auto startUpdate = [owner] { startLiveUpdate(*owner); };
    if (isOneButton) {
        std::string text = LanguageText::commonMessage(kOneButtonKey);
        if (text.empty()) {
            text = updateMessage();
        }
        box->openPopUpWithOneButton(text, kOneButtonKind, startUpdate);
    } else {
        auto weakBox = box->weakRef(box);
        auto cancel = [weakBox, isTable] {
            if (CommonUiPopup* shown = weakBox.get(); shown != nullptr && isTable) {
                shown->isLiveUpdatePopupOpenedInGC = false;
            }
        };
        box->openPopUpWithTwoButtons(updateMessage(), kTwoButtonKind, cancel, startUpdate, 0);
    }
    if (isTable) {
        box->isLiveUpdatePopupOpenedInGC = true;
    }
}
