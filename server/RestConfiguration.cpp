// The configuration calls of the web back-end.
#include "server/RestConfiguration.h"

#include "core/CivilTime.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/inc_path.h"
#include "core/lib_sound.h"
#include "lobby/HeaderController.h"
#include "lobby/LobbyController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestRequest.h"

#include <cstdio>
#include <utility>

RestConfiguration* RestConfiguration::restConfiguration = nullptr;

namespace {

using Authorization = RestRequest::Authorization;

// The skin acronym the page address call sends when the configuration names none.
constexpr std::string_view kDefaultSkinAcronym = "QXT";
// The message box kind whose button only closes it.
constexpr inc_mode::PopupKind kCloseOnlyButton = inc_mode::ONE_BUTTON_DEFAULT;

} // namespace

void RestConfiguration::awake()
{
    keepInstanceIn(restConfiguration);
}

// Preference document.

engine::Promise<engine::Json> RestConfiguration::getPreferenceAll()
{
    engine::Promise<engine::Json> promise;
    _getPreferenceAll([promise](const engine::QelmWebResponse* response) {
        if (!RestRequest::isOk(response)) {
            RestRequest::reject(promise, response, "preference read");
            return;
        }
        engine::Json document = engine::Json::parse(response->DataAsText);
        if (Global::global != nullptr) {
            Global::global->preference = document;
        }
        promise.resolve(document);
    });
    return promise;
}

void RestConfiguration::_getPreferenceAll(callbackGetPreferenceAll callback)
{
    RestRequest::send(
        RestRequest::build("GET", inc_path::configurationService::getPreferenceAll, Authorization::Internal),
        "preference read", std::move(callback));
}

engine::Promise<engine::Json> RestConfiguration::setPreference(const engine::Json& preference)
{
    engine::Promise<engine::Json> promise;
    _setPreference(preference, [promise, preference](const engine::QelmWebResponse* response) {
        if (!RestRequest::isOk(response)) {
            RestRequest::reject(promise, response, "preference write");
            return;
        }
        if (lib_sound::sound != nullptr) {
            lib_sound::sound->onPreferenceSet(preference);
        }
        promise.resolve(engine::Json::parse(response->DataAsText));
    });
    return promise;
}

void RestConfiguration::_setPreference(const engine::Json& preference, callBackSetPreference callback)
{
    engine::HttpRequest request
        = RestRequest::build("PUT", inc_path::configurationService::setPreference, Authorization::Internal);
    RestRequest::setJsonBody(request, preference);
    RestRequest::send(std::move(request), "preference write", std::move(callback));
}

// Status configuration.

engine::Promise<engine::Json> RestConfiguration::getStatusConfig()
{
    engine::Promise<engine::Json> promise;
    _getStatusConfig([promise](const engine::QelmWebResponse* response) {
        if (RestRequest::isOk(response)) {
            engine::Json answer = engine::Json::parse(response->DataAsText);
            if (Global::global != nullptr) {
                Global::global->isDownTime = answer.has("isDownTime") && Format::ToString(answer["isDownTime"]) == "true";
            }
            promise.resolve(answer);
            return;
        }
        engine::Json answer = engine::Json::object();
        answer.set("isDownTime", "false");
        promise.resolve(answer);
    });
    return promise;
}

void RestConfiguration::_getStatusConfig(callBackGetStatusConfig callback)
{
    RestRequest::send(RestRequest::build("GET", inc_path::configurationService::getStatusConfig, Authorization::None),
        "status configuration", std::move(callback));
}

// Agent attributes.

engine::Promise<engine::Json> RestConfiguration::getAgentAttributes(const std::string& agentNumber)
{
    return RestRequest::standardCall("agent attributes",
        [&](callGetAgentAttributes callback) { _getAgentAttributes(agentNumber, std::move(callback)); });
}

void RestConfiguration::_getAgentAttributes(const std::string& agentNumber, callGetAgentAttributes callback)
{
    const Global* state = Global::global;
    engine::HttpRequest request = RestRequest::build("GET",
        std::string(inc_path::accountService::getAgentAttributes) + "/{AGENTNUMBER}", Authorization::Internal,
        {{"{AGENTNUMBER}", agentNumber}});
    // The second try after the switch to the fallback addresses keeps the time-out of the first,
    // so a silent back-end never leaves the start-up spinner up for ever.
    const bool hasFallback = state != nullptr && (state->skinInfo.has("fallbackInfo") || state->isTriedToFallbackUrl);
    if (hasFallback) {
        request.timeoutSeconds = kFallbackTimeoutSeconds;
    }
    RestRequest::send(std::move(request), "agent attributes", std::move(callback));
}

// Network page address.

engine::Json RestConfiguration::veskPageBody(const std::string& pageCode)
{
    const Global* state = Global::global;
    const engine::Json config = state != nullptr ? state->websiteConfig : engine::Json();
    engine::Json body = engine::Json::object();
    body.set("SkinAcronym",
        config.has("veskSiteKey") ? Format::ToString(config["veskSiteKey"]) : std::string(kDefaultSkinAcronym));
    body.set("SectionAcronym", pageCode);
    body.set("SessionToken", state != nullptr ? state->sessionToken : std::string());
    body.set("Language", state != nullptr ? Format::ToString(state->profile["language"]) : std::string("null"));
    return body;
}

engine::Promise<engine::Json> RestConfiguration::getVeskPageUrl(const std::string& pageCode)
{
    engine::Promise<engine::Json> promise;
    auto self = weakRef(this);
    _postVeskPageUrl(pageCode, [promise, self](const engine::QelmWebResponse* response) {
        if (CommonUiLoading::loading != nullptr) {
            CommonUiLoading::loading->spinOff();
        }
        if (response == nullptr) {
            RestRequest::reject(promise, response, "page address");
            return;
        }
        if (RestRequest::isOk(response)) {
            promise.resolve(engine::Json::parse(response->DataAsText));
            return;
        }
        if (RestConfiguration* client = self.get()) {
            client->showPageFailure(RestRequest::statusText(response));
        }
        RestRequest::reject(promise, response, "page address");
    });
    return promise;
}

void RestConfiguration::_postVeskPageUrl(const std::string& pageCode, callPostVeskPageUrl callback)
{
    const Global* state = Global::global;
    const std::string address
        = state != nullptr ? Format::ToString(state->websiteConfig["siteUrl"]["desktopWebsite"]["veskPage"]) : "";
    // The address is the site's own page, so logs name only its origin.
    engine::HttpRequest request = RestRequest::buildAt("POST", address, {}, Authorization::None);
    RestRequest::setJsonBody(request, veskPageBody(pageCode));
    RestRequest::send(std::move(request), "page address", std::move(callback));
}

void RestConfiguration::showPageFailure(const std::string& statusText)
{
    const std::string message = LanguageText::commonMessage("WL-interrupted") + " (" + statusText + ")";
    if (LobbyController* lobby = node()->getComponent<LobbyController>()) {
        HeaderController* header
            = lobby->headerView != nullptr ? lobby->headerView->getComponent<HeaderController>() : nullptr;
        if (header != nullptr) {
            header->setActiveSideNaviIcon(true);
        }
    }
    if (CommonUiPopup::popup != nullptr) {
        CommonUiPopup::popup->openPopUpWithOneButton(message, kCloseOnlyButton);
    }
}

// Login beacon.

std::string RestConfiguration::loginBeaconAddress(
    const std::string& userId, const std::string& version, int64_t utcMillis, int offsetMinutes)
{
    const int64_t localTicks = CivilTime::kUnixEpochTicks
        + (utcMillis + static_cast<int64_t>(offsetMinutes) * 60000) * CivilTime::kTicksPerMillisecond;
    const CivilTime local = CivilTime::fromTicks(localTicks);
    char date[32];
    std::snprintf(date, sizeof date, "%04d%02d%02d%02d%02d%02d", local.year, local.month, local.day, local.hour,
        local.minute, local.second);
    std::string address = RestRequest::apiHost() + std::string(inc_path::configurationService::pushLoginInfo) + date;
    address += engine::Services::current().device().isIOS() ? "&platform=app:ios" : "&platform=app:android";
    if (!userId.empty()) {
        address += "&id=" + RestRequest::queryValue(userId);
    }
    if (!version.empty()) {
        address += "&version=" + RestRequest::queryValue(version);
    }
    return address;
}

engine::Promise<engine::Json> RestConfiguration::pushLoginInfo(const std::string& userId, const std::string& version)
{
    return RestRequest::standardCall(
        "login beacon", [&](callPushLoginInfo callback) { _pushLoginInfo(userId, version, std::move(callback)); });
}

void RestConfiguration::_pushLoginInfo(const std::string& userId, const std::string& version, callPushLoginInfo callback)
{
    const engine::WallClock& clock = engine().wallClock();
    const std::string address
        = loginBeaconAddress(userId, version, clock.nowUtcMillis(), clock.timeZoneOffsetMinutes());
    const std::string_view route = inc_path::configurationService::pushLoginInfo;
    RestRequest::send(RestRequest::buildAt("GET", address, route.substr(0, route.find('?')), Authorization::None),
        "login beacon", std::move(callback));
}

// Play restrictions.

engine::Promise<engine::Json> RestConfiguration::getPlayRestriction()
{
    return RestRequest::standardCall(
        "play restrictions", [&](callResonpse callback) { _getPlayRestriction(std::move(callback)); });
}

void RestConfiguration::_getPlayRestriction(callResonpse callback)
{
    RestRequest::send(
        RestRequest::build("GET", inc_path::configurationService::getPlayRestriction, Authorization::Internal),
        "play restrictions", std::move(callback));
}

engine::Promise<engine::Json> RestConfiguration::putPlayRestriction(const engine::Json& restriction)
{
    return RestRequest::standardCall("play restriction change",
        [&](callResonpse callback) { _putPlayRestriction(restriction, std::move(callback)); });
}

void RestConfiguration::_putPlayRestriction(const engine::Json& restriction, callResonpse callback)
{
    engine::HttpRequest request
        = RestRequest::build("PUT", inc_path::configurationService::putPlayRestriction, Authorization::Internal);
    RestRequest::setJsonBody(request, restriction);
    RestRequest::send(std::move(request), "play restriction change", std::move(callback));
}

engine::Promise<engine::Json> RestConfiguration::deletePlayRestrictionAccount(const engine::Json& reason)
{
    return RestRequest::standardCall("account closure",
        [&](callResonpse callback) { _deletePlayRestrictionAccount(reason, std::move(callback)); });
}

void RestConfiguration::_deletePlayRestrictionAccount(const engine::Json& reason, callResonpse callback)
{
    engine::HttpRequest request = RestRequest::build(
        "DELETE", inc_path::configurationService::deletePlayRestrictionAccount, Authorization::Internal);
    RestRequest::setJsonBody(request, reason);
    RestRequest::send(std::move(request), "account closure", std::move(callback));
}
