// The game front-end login of the session.
#include "session/Login.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "lobby/MessageCenterController.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"
#include "server/RestRequest.h"
#include "server/restAccount.h"
#include "session/AccountApi.h"
#include "session/PreferenceDocument.h"

#include <exception>

// Carries an account login through to a usable lobby. The session token goes into the global
// state, and a routine waits for the authorisation made with it. A rejection ends in the log and
// the error box; an accepted answer first fills the global state and then sets up the lobby found
// above this node. The beacon and the preference save run beside that path, and their failures do
// not stop it.
Login* Login::login = nullptr;

namespace {

constexpr std::string_view kDefaultLanguage = "eng";

void showLoginFailure(const engine::Error& error)
{
    // The log line is written in any case; the spinner and the box are checked separately, so a
    // scene that has one without the other still shows what it can.
    engine::log::warn("session: front-end login failed (" + error.describe() + ")");
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOff();
    }
    if (CommonUiPopup::popup != nullptr) {
        CommonUiPopup::popup->onErrorPopupRequest(error.message, [] {}, true);
    }
}

} // namespace

void Login::awake()
{
    // The static continueAccountLogin reaches the component through this pointer.
    keepInstanceIn(login);
}

void Login::continueAccountLogin(const engine::Json& accountAnswer, const std::string& id)
{
    // The token is stored before the component is looked up, so it stays in the global state even
    // when the login cannot go on.
    const std::string sessionToken = Format::ToString(accountAnswer["sessionToken"]);
    if (Global::global != nullptr) {
        Global::global->sessionToken = sessionToken;
    }
    if (login == nullptr) {
        engine::log::error("session: no front-end login to continue the account login");
        return;
    }
    login->runAuthorizeAndLoginToFrontend(sessionToken, id);
}

void Login::runAuthorizeAndLoginToFrontend(const std::string& sessionToken, const std::string& id)
{
    restAccount* account = restAccount::raccount;
    // A missing account service becomes a rejected promise with code 503, so the routine reports
    // it the same way as a rejection by the server.
    const engine::Promise<engine::Json> answer = account != nullptr
        ? account->AuthorizeForAgentServer(sessionToken)
        : engine::Promise<engine::Json>::rejected(RestRequest::failure("503", "authorisation"));
    startRoutine(frontendLogin(answer, id));
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
engine::Routine Login::frontendLogin(engine::Promise<engine::Json> authorisation, std::string id)
{
    const engine::Settled<engine::Json> answer = co_await authorisation;
    if (!answer) {
        showLoginFailure(answer.error());
        co_return;
    }
    // The state is filled before the lobby is touched, so lobby code started below finds the new
    // login's values there.
    storeFrontendLogin(*answer, id);
    bringLobbyUp();
}

void Login::storeFrontendLogin(const engine::Json& answer, const std::string& id)
{
    Global* state = Global::global;
    if (state == nullptr) {
        engine::log::error("session: the front-end login answer came without a global state");
        return;
    }
    // An answer without the token stores an empty string, so a token of an earlier login does not
    // linger.
    state->internalToken = answer.has("internalToken") ? Format::ToString(answer["internalToken"]) : std::string();
    // The profile is kept as the answer's own object; without one the login goes on with an
    // empty profile, so the language and the later readers find an object.
    state->profile = answer["profile"].isObject() ? answer["profile"] : engine::Json::object();
    const engine::Json profile = state->profile;

    const std::string profileId = profile.has("id") ? Format::ToString(profile["id"]) : std::string();
    // With profile id 77 and typed id "anna" the beacon carries "77"; without a profile id it
    // carries "anna".
    const std::string beaconId = profileId.empty() ? id : profileId;
    if (RestConfiguration* configuration = RestConfiguration::restConfiguration) {
        // Neither awaited nor checked: the beacon is only counted by the back-end.
        configuration->pushLoginInfo(beaconId, Format::ToString(state->skinInfo["version"]))
            .catchError([](const engine::Error&) {});
    }

    // The document is completed before it is saved, so the save below already carries the
    // completed form.
    state->preference = PreferenceDocument::choose(answer);
    PreferenceDocument::complete(state->preference);
    if (RestConfiguration* configuration = RestConfiguration::restConfiguration) {
        // Nothing waits for the save; a failed one leaves the completed document here, and the
        // next save sends it whole.
        configuration->setPreference(state->preference).catchError([](const engine::Error&) {});
    }

    // Without an external id in the profile the stored one stays as it was.
    if (profile.has("externalId")) {
        state->externalId = Format::ToString(profile["externalId"]);
    }
    // The default is written into the stored profile, so the line that loads the language reads
    // one place in both cases.
    if (!profile.has("language")) {
        state->profile.set("language", kDefaultLanguage);
    }
    state->getLangInfo(Format::ToString(state->profile["language"]));
}

void Login::bringLobbyUp()
{
    // Sent before the lobby is looked up, so it goes out even when no lobby root is found.
    node()->broadcastMessage(Broadcasts::kOpenWebViewForSocketIO);
    LobbyController* lobby = lobbyRoot();
    if (lobby == nullptr) {
        engine::log::warn("session: the front-end login found no lobby root to set up");
        return;
    }
    if (lobby->messageCenterView != nullptr) {
        if (auto* messages = lobby->messageCenterView->getComponent<MessageCenterController>()) {
            messages->fetchClientMessage("LoginIn");
        }
    }
    lobby->setDisableGames();
    try {
        lobby->SetLocalizableString();
        lobby->SetLanguageForSettingView();
    } catch (const std::exception& exception) {
        // The texts are cosmetic; the login is complete without them.
        engine::log::warn(std::string("session: the lobby texts failed after login: ") + exception.what());
    }
}

LobbyController* Login::lobbyRoot() const
{
    // The search starts at this component's own node and climbs, so the nearest lobby controller
    // wins.
    for (engine::Node* current = node(); current != nullptr; current = current->parent()) {
        if (auto* lobby = current->getComponent<LobbyController>()) {
            return lobby;
        }
    }
    return nullptr;
}

void Login::requestLogin()
{
    if (AccountApi::accountApi == nullptr) {
        engine::log::warn("session: no account packets for the preference re-read");
        return;
    }
    AccountApi::accountApi->requestGetPreference();
}
