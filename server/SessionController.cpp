// The keep-alive balance fetch and the version polling.
#include "server/SessionController.h"

#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/SceneNames.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "core/inc_path.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "server/ClientVersion.h"
#include "server/LiveUpdate.h"
#include "server/RestCash.h"
#include "server/RestRequest.h"

#include <algorithm>

namespace {

// Runs two separate schedules from start(). The keep-alive asks RestCash for the balance, awaits
// the answer in a routine and, after a first failure, books one retry. The version check reads the
// packaged skin document, requests the manifest from the host named there and compares the two
// versions in onManifest, which may open the update popup. The popup's confirm button loads the
// update scene. The two paths share no members, so a failure in one leaves the other as it was.
constexpr std::string_view kOneButtonKey = "APP-live-update-one-button";

// The update runs in the update scene, which downloads at once for a player sent from here.
void startLiveUpdate(engine::Engine& engine)
{
    if (Global::global != nullptr) {
        // Set before the scene is loaded, because the update scene needs it to know that the
        // player was sent from here.
        Global::global->isMovedForLiveUpdate = true;
    }
    engine.scenes().loadScene(std::string(SceneNames::kUpdateScene));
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
    // Only this run ends here. The schedule goes on, so a later run picks up a skin or a login
    // that arrives in the meantime.
    if (state == nullptr || state->skinInfo.size() == 0 || state->internalToken.empty()) {
        return;
    }
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        engine::log::warn("session: no balance client in this scene; the keep-alive is skipped");
        return;
    }
    // This address and the token below only record what the keep-alive belongs to. The request
    // itself is made by getCashBalance, which is given neither.
    url__hardcoded = RestRequest::apiHost() + std::string(inc_path::cashService::cashBalance);
    internalToken = state->internalToken;
    startRoutine(keepAlive(cash->getCashBalance()));
}

engine::Routine SessionController::keepAlive(engine::Promise<engine::Json> balance)
{
    const engine::Settled<engine::Json> answer = co_await balance;
    if (answer) {
        // A success gives a later failure its retry again.
        isSecondTry = false;
        co_return;
    }
    onKeepAliveFailed();
}

void SessionController::onKeepAliveFailed()
{
    // The flag allows one retry per scheduled run. If the run at 300 s fails, the flag is set and
    // a retry is booked for about 360 s. If that fails too, the flag is cleared and nothing is
    // booked, so the next try is the scheduled one at 600 s, again with a retry of its own.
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
    std::string text = engine().services().packagedFiles().readText(LiveUpdate::kSkinInfoPath).value_or("");
    // JSON accepts only double quotes, so single ones are turned before parsing. This touches
    // every one of them, so the texts in the packaged document must hold no apostrophe.
    std::replace(text.begin(), text.end(), '\'', '"');
    skinInfo = engine::Json::parse(text);
    oldVersion = Format::ToString(skinInfo["version"]);
    const std::string host = skinInfo["host"].asString();
    if (host.empty()) {
        engine::log::warn("session: the packaged skin names no update host; no version check");
        return;
    }
    // No time-out and no fallback host: a check that fails waits for the next one.
    engine::HttpRequest request = RestRequest::buildAt("GET",
        host + std::string(inc_path::updapp__mobile_skin) + "?timestamp=" + DateFormat::getLocalTimestamp(),
        inc_path::updapp__mobile_skin, RestRequest::Authorization::None);
    // The lambda holds the local request by reference and moves out of it, so it must run once at
    // most and before this method returns.
    startRoutine(compareVersions(
        RestRequest::standardCall("version check", [&request](RestRequest::Completion completion) {
            RestRequest::send(std::move(request), "version check", std::move(completion));
        })));
}

engine::Routine SessionController::compareVersions(engine::Promise<engine::Json> manifest)
{
    const engine::Settled<engine::Json> answer = co_await manifest;
    // Any failure ends the check silently; the next one comes in 600 s.
    if (answer) {
        onManifest(*answer);
    }
}

void SessionController::onManifest(const engine::Json& answer)
{
    // An answer without a version leaves the results of the previous check in the members.
    if (!answer.has("version")) {
        return;
    }
    newVersion = Format::ToString(answer["version"]);
    // Only the exact text "onebutton" selects that popup; a missing or different mode gives the
    // one with two buttons.
    isOneButton = answer.has("updateMode") && Format::ToString(answer["updateMode"]) == "onebutton";
    // The result has three cases: older, not older, and empty when the two texts cannot be
    // compared. Empty must not be read as "not older", hence the separate branch.
    const std::optional<bool> isOlder = ClientVersion::isOlder(oldVersion, newVersion);
    if (!isOlder.has_value()) {
        engine::log::info("session: the packaged or the published version is no version; the check ends");
        return;
    }
    // Only the marked version is held back. With "1.5.0" marked, a published "1.5.1" differs from
    // it and is offered again.
    if (*isOlder && Global::global != nullptr && Global::global->installUnavailableVersion == newVersion) {
        engine::log::info("session: v" + newVersion + " cannot be installed on this device; not offered again in this run");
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
    // The sign % stands for the version in the language text: with newVersion "2.1", "Install %
    // now" becomes "Install v2.1 now". The text can therefore hold no percent sign of its own.
    return TextReplace::replaceAll(std::move(text), "%", version);
}

void SessionController::openUpdatePopup()
{
    // At a table the box of the table on screen, elsewhere the lobby's.
    CommonUiPopup* box = CommonUi::frontPopup(engine());
    // Nothing is remembered about the missed popup, so the next scheduled check tries again.
    if (box == nullptr) {
        engine::log::warn("session: a newer client v" + newVersion + " is published, but no message box is there");
        return;
    }
    const bool isTable = engine().scenes().activeSceneName() == SceneNames::kTableScene;
    // The button may be pressed after this component has gone, so the callback holds the engine
    // and not this.
    engine::Engine* owner = &engine();
    auto startUpdate = [owner] { startLiveUpdate(*owner); };
    if (isOneButton) {
        std::string text = LanguageText::commonMessage(kOneButtonKey);
        if (text.empty()) {
            text = updateMessage();
        }
        box->openPopUpWithOneButton(text, inc_mode::ONE_CALLBACK, startUpdate);
    } else {
        // The box can be destroyed before the player answers; the weak reference then yields null
        // and cancel does nothing.
        auto weakBox = box->weakRef(box);
        auto cancel = [weakBox, isTable] {
            if (CommonUiPopup* shown = weakBox.get(); shown != nullptr && isTable) {
                shown->isLiveUpdatePopupOpenedInGC = false;
            }
        };
        box->openPopUpWithTwoButtons(updateMessage(), inc_mode::TWO_BUTTON_DEFAULT, cancel, startUpdate, 0);
    }
    // In the table scene the flag stays set while the question is open and is cleared by cancel.
    // In the lobby it is never touched here.
    if (isTable) {
        box->isLiveUpdatePopupOpenedInGC = true;
    }
}
