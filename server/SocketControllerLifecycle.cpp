// The connection lifecycle of the bridge: page loaded, opened, welcome, lost and reloads,
// closed by the server, joined and unjoined, the network popup and the resume check.
#include "server/SocketController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/FormatError.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "lobby/CashFilterController.h"
#include "lobby/LobbyController.h"
#include "lobby/SideNaviController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/ConnectionRecovery.h"
#include "server/RestCash.h"
#include "server/RestConfiguration.h"
#include "server/restAccount.h"
#include "session/GamesApiDataSet.h"
#include "table/scene/PokerModel.h"

#include <limits>
#include <utility>

namespace {

constexpr std::string_view kLog = "bridge: ";

// Clears the flag on the table model if there is one, and does nothing otherwise.
// callback_unjoined calls it before showing its popup.
void clearFirstTableState()
{
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->isGetStartFirstTableState = false;
    }
}

// The entry index of the table being entered: the first of the entry indexes when it is 0 or
// more, else the single entry index when it is, else the first of the list, else -1.
int32_t enteringEntryIndex(const Global& state)
{
    // With the list [3, 5] and a single index of 7 the result is 3. With [-1] and 7 it is 7,
    // because a negative first entry gives way to the single index. With an empty list and a
    // single index of -1 it is -1.
    const engine::Json& indexes = state.entryIndexes;
    const bool hasList = indexes.isArray() && indexes.size() > 0;
    const int32_t first = hasList ? PacketFields::intOr(indexes[0], -1) : -1;
    if (first >= 0) {
        return first;
    }
    return state.entryIndex >= 0 ? state.entryIndex : first;
}

} // namespace

// Opening.

void SocketController::onPageFinished(const std::string& path, bool loaded)
{
    // A page counts as ours only when it loaded and its path is exactly kPagePath. Any other page
    // ends here, before a connection is started.
    m_isOurPage = loaded && path == kPagePath;
    if (!m_isOurPage) {
        engine::log::error(std::string(kLog) + "the connector page did not load (" + path + ")");
        return;
    }
    // OnApplicationPause does nothing until this flag is set, so no resume check runs before the
    // connector page has loaded.
    webViewLoaded = true;
    connectSocketIO();
    // Only the table scene watches over its first connection. callback_socketOpened stops this
    // wait.
    if (isTableScene() && !isConnected) {
        m_recovery->startFirstConnectionWait();
    }
}

int32_t SocketController::reloadTries() const
{
    return m_recovery->tries();
}

// Handles the first opening: it ends the first-connection wait, sends "LiveConnectivity" with an
// empty payload and marks the bridge connected. A table scene also sets its reload count back to
// zero, since an opened connection ends the run of failed tries.
void SocketController::callback_socketOpened()
{
    m_recovery->stopFirstConnectionWait();
    sendCorePacket("LiveConnectivity", engine::Json::object());
    isConnected = true;
    if (isTableScene() && Global::global != nullptr) {
        Global::global->reloadGCcnt = 0;
    }
    engine::log::info(std::string(kLog) + "game-server connection opened");
}

// A reopened connection only restores the flag. The "LiveConnectivity" packet and the reset of the
// reload count belong to the first opening.
void SocketController::callback_socketReopened()
{
    isConnected = true;
    engine::log::info(std::string(kLog) + "game-server connection opened again");
}

// Completes the connection: it stores the server-time offset, announces the connection and then
// branches by scene. The lobby gets a further broadcast to load its page, while a table asks for
// the data sets of the game being entered.
void SocketController::callback_welcome(const std::string& diffServerTime)
{
    const std::optional<int64_t> difference = InvariantNumber::parseInteger(diffServerTime);
    // The range check comes before any state changes and keeps the cast below lossless. A text of
    // "3000000000" is above 2147483647, so it throws and the offset and the connected flag stay as
    // they were.
    if (!difference || *difference < std::numeric_limits<int32_t>::min() || *difference > std::numeric_limits<int32_t>::max()) {
        throw FormatError("the welcome's server-time difference \"" + diffServerTime + "\" is not a 32-bit integer");
    }
    Global* state = Global::global;
    if (state != nullptr) {
        state->diffServerTime = static_cast<int32_t>(*difference);
    }
    isConnected = true;
    engine::log::info(std::string(kLog) + "welcome from the game server (server-time offset " + diffServerTime + " ms)");
    node()->broadcastMessage(Broadcasts::kConnectedServer);
    // Also ends the spinner that checkAfterResume turns on before it reconnects the lobby.
    spinOff();
    if (!isTableScene()) {
        node()->broadcastMessage(Broadcasts::kInitWsPageLoad);
        return;
    }
    if (state == nullptr) {
        return;
    }
    // A player may hold several entries in one game, so the request names the entry as well as the
    // game and table numbers.
    const int32_t entryIndex = enteringEntryIndex(*state);
    if (GamesApiDataSet::gamesApiDataSet == nullptr) {
        engine::log::warn(std::string(kLog) + "no table data sets to ask the game being entered");
        return;
    }
    GamesApiDataSet::gamesApiDataSet->sendMessage_DataSetForGames(state->gameNumber, state->tableNumber, entryIndex,
        state->playType);
}

// Lost connection and the table scene's reloads.

void SocketController::callback_socketClosed()
{
    // The lobby only records the loss. A table scene goes on to the recovery object, which handles
    // its reloads.
    isConnected = false;
    engine::log::warn(std::string(kLog) + "game-server connection lost");
    if (!isTableScene()) {
        return;
    }
    m_recovery->onConnectionLost();
}

// Leaves the table for the lobby's login view. The target view goes into Global before the scene
// load, so it is already in place when the lobby starts. Without a Global the lobby is still
// loaded, only with no target.
void SocketController::backToLobbyLogin()
{
    if (Global::global != nullptr) {
        Global::global->targetIntroView = LobbyMenu::Login;
        Global::global->isFromGC = true;
    }
    engine().scenes().loadScene(std::string(kLobbyScene));
}

// Works inside the lobby scene only, because it needs the lobby root. Code running in a table
// scene uses backToLobbyLogin instead.
void SocketController::showLoginView()
{
    if (LobbyController* root = lobbyRoot()) {
        // A filter panel left open would stand over the login view.
        if (root->cashFilterView != nullptr && root->cashFilterView->activeSelf()) {
            if (auto* filter = root->cashFilterView->getComponent<CashFilterController>()) {
                filter->closeCashFilter();
            }
        }
        root->setActiveView(LobbyMenu::Login);
    } else {
        engine::log::warn(std::string(kLog) + "no lobby root to show the login view");
    }
}

// Closed by the server, unjoined, joined.

void SocketController::callback_socketForceClosed()
{
    if (isTableScene()) {
        return;
    }
    // The lobby must not go on believing in a connection the server has ended.
    isConnected = false;
    engine::log::warn(std::string(kLog) + "the game server closed the connection");
    // Whatever was waiting on the closed connection can no longer finish, so the spinner goes
    // before the status request starts.
    spinOff();
    startRoutine(askStatusAfterForceClose());
}

// Picks the error popup by asking the configuration service whether the server is down on purpose.
// The code stays "503" when there is no client or the request fails, and becomes "downTime" when a
// status arrives that does not say otherwise.
engine::Routine SocketController::askStatusAfterForceClose()
{
    std::string code = "503";
    if (RestConfiguration* rest = RestConfiguration::restConfiguration) {
        // Only an explicit "false" in isDownTime keeps the code at "503". A status of {} lacks the
        // field, so the condition holds and the popup shows "downTime".
        const engine::Settled<engine::Json> status = co_await rest->getStatusConfig();
        // A failed status request still tells the player the connection is gone.
        if (status && !(status->has("isDownTime") && Format::ToString((*status)["isDownTime"]) == "false")) {
            code = "downTime";
        }
    } else {
        engine::log::error(std::string(kLog) + "no configuration client for the status request");
    }
    spinOff();
    if (CommonUiPopup* box = popupBox()) {
        // The popup can stay open longer than this bridge lives, so its button holds a weak
        // reference and does nothing once the bridge is gone.
        auto self = weakRef(this);
        box->onErrorPopupRequest(code, [self] {
            if (self) {
                self->showLoginView();
            }
        });
    }
}

// Marks the bridge disconnected in both scenes, but only a table scene tells the player, through a
// popup with a single button.
void SocketController::callback_unjoined()
{
    isConnected = false;
    engine::log::warn(std::string(kLog) + "removed from the game server");
    if (!isTableScene()) {
        return;
    }
    clearFirstTableState();
    if (CommonUiPopup* box = popupBox()) {
        box->openPopUpWithOneButton(LanguageText::commonMessage("WL-interrupted"), inc_mode::ONE_WINDOWCLOSE_LOGOUT);
    }
}

void SocketController::callback_joined(const std::string& packetText)
{
    // Set before the scene test and the parsing, so a malformed joined message still leaves the
    // bridge connected.
    isConnected = true;
    if (scene != kLobbyScene) {
        return;
    }
    std::string error;
    std::optional<engine::Json> parsed = engine::Json::parseStrict(packetText, &error);
    if (!parsed || !parsed->isObject()) {
        engine::log::warn(std::string(kLog) + "the joined message is not a JSON object" + (error.empty() ? "" : ": " + error));
        return;
    }
    const engine::Json packet = *parsed;
    // The restrictions and the terms are handled in separate try blocks, so a failure in one does
    // not keep the other from being applied.
    if (packet.has("restrictions")) {
        try {
            // checkRestrictions is handed an object, so the packet's value is wrapped as
            // {"enabled": value} first.
            engine::Json notice = engine::Json::object();
            notice.set("enabled", packet["restrictions"]);
            startRoutine(applyRestrictionCheck(checkRestrictions(notice)));
        } catch (const std::exception& failure) {
            engine::log::warn(std::string(kLog) + "the joined restrictions were not applied: " + failure.what());
        }
    }
    if (packet.has("termsAndConditions")) {
        try {
            showTermsAndConditions(packet["termsAndConditions"]);
        } catch (const std::exception& failure) {
            engine::log::warn(std::string(kLog) + "the terms and conditions were not shown: " + failure.what());
        }
    }
}

// Waits for the check and passes on a successful result. The wait may outlast callback_joined and
// its try block, which is why onRestrictionsResolved catches its own exceptions.
engine::Routine SocketController::applyRestrictionCheck(engine::Promise<engine::Json> check)
{
    // A failed check is ignored.
    const engine::Settled<engine::Json> result = co_await check;
    if (result) {
        onRestrictionsResolved(result.value());
    }
}

// Updates the stored restrictions and then tells the lobby root and the side navigation. Both are
// optional, and they are told even when there is no Global to store anything in.
void SocketController::onRestrictionsResolved(const engine::Json& result)
{
    try {
        Global* state = Global::global;
        if (state != nullptr) {
            const engine::Json games = result["games"];
            // When restrictions are already stored, only "temporary" and "permanent" under "games"
            // are replaced, so the other stored keys survive. Otherwise a new object with just
            // those two is created.
            if (!state->playerRestrictions.isEmpty() && !state->playerRestrictions.isNull()) {
                engine::Json stored = state->playerRestrictions;
                if (!stored["games"].isObject()) {
                    stored.set("games", engine::Json::object());
                }
                stored["games"].set("temporary", games["temporary"]);
                stored["games"].set("permanent", games["permanent"]);
            } else {
                engine::Json copy = engine::Json::object();
                copy.set("temporary", games["temporary"]);
                copy.set("permanent", games["permanent"]);
                state->playerRestrictions = engine::Json::object();
                state->playerRestrictions.set("games", copy);
            }
        }
        // The listeners receive the complete check result under "restrictions", not the reduced
        // form kept in Global.
        engine::Json update = engine::Json::object();
        update.set("restrictions", result);
        if (LobbyController* root = lobbyRoot()) {
            root->onPlayerRestrictions(update);
        }
        if (SideNaviController* navigation = child<SideNaviController>("SideNavigation")) {
            navigation->onPlayerRestrictions(update);
        }
    } catch (const std::exception& failure) {
        engine::log::warn(std::string(kLog) + "the restrictions were not merged: " + failure.what());
    }
}

// Fills the text template and opens a popup with two buttons. Declining logs the player out
// through declineTerms, and accepting confirms the token with the account service.
void SocketController::showTermsAndConditions(const engine::Json& terms)
{
    std::string text = LanguageText::websiteView2("errorpopup", "terms-and-conditions-app");
    // The two markers wrap a part of the template in a span: "%1" becomes the opening tag built
    // from the message and "%2" the closing tag with a line break. A translated template therefore
    // needs both, in that order.
    text = TextReplace::replaceAll(text, "%1", "<span " + terms["message"].asString() + ">");
    text = TextReplace::replaceAll(text, "%2", "</span>\n");
    CommonUiPopup* box = popupBox();
    if (box == nullptr) {
        engine::log::warn(std::string(kLog) + "no popup for the terms and conditions");
        return;
    }
    // Taken out as a string so the accept handler can own it after the packet is gone.
    const std::string token = terms["token"].asString();
    auto self = weakRef(this);
    auto decline = [self] {
        if (SocketController* bridge = self.get()) {
            bridge->startRoutine(bridge->declineTerms());
        }
    };
    // Needs only the token and the account client, so it captures no reference to the bridge. A
    // failed confirmation is logged and the player is not told.
    auto accept = [token] {
        if (restAccount::raccount == nullptr) {
            engine::log::error(std::string(kLog) + "no account client for the terms confirmation");
            return;
        }
        restAccount::raccount->postTermsAndConditions(token).catchError([](const engine::Error& failure) {
            engine::log::warn(std::string(kLog) + "the terms confirmation failed (" + failure.describe() + ")");
        });
    };
    box->openPopUpWithTwoButtons(text, inc_mode::TWO_TERMS_AND_CONDITIONS_CALLBACK, decline, accept, 0);
}

engine::Routine SocketController::declineTerms()
{
    spinOn();
    if (restAccount::raccount == nullptr) {
        engine::log::error(std::string(kLog) + "no account client for the logout");
        spinOff();
        co_return;
    }
    // The session is dropped only after the service confirms the logout. If that fails, the tokens
    // and restrictions stay and the current view is kept.
    const engine::Settled<engine::Json> logout = co_await restAccount::raccount->LogOut();
    if (!logout) {
        spinOff();
        co_return;
    }
    if (Global* state = Global::global) {
        state->sessionToken.clear();
        state->internalToken.clear();
        state->playerRestrictions = engine::Json();
    }
    showLoginView();
}

// The network popup and the resume check.

void SocketController::raiseNetworkConnectionPopup()
{
    spinOff();
    CommonUiPopup* box = popupBox();
    if (box == nullptr) {
        engine::log::warn(std::string(kLog) + "no popup for the network error");
        return;
    }
    auto self = weakRef(this);
    // The scene is noted when the popup is raised, not when its button is pressed, so the button
    // acts for the scene in which the error appeared.
    const bool table = isTableScene();
    box->onErrorPopupRequest("503", [self, table] {
        if (SocketController* bridge = self.get()) {
            if (table) {
                bridge->backToLobbyLogin();
            } else {
                bridge->showLoginView();
            }
        }
    });
}

// Acts only on the return to the foreground, when pauseStatus is false. The login, account
// creation and forgotten-password views are skipped because the player has no session to check
// there.
void SocketController::OnApplicationPause(bool pauseStatus)
{
    if (pauseStatus || !webViewLoaded) {
        return;
    }
    if (scene == kLobbyScene && Global::global != nullptr) {
        const LobbyMenu view = Global::global->currentIntroView;
        if (view == LobbyMenu::Login || view == LobbyMenu::CreateAccount || view == LobbyMenu::ForgotPassword) {
            return;
        }
    }
    auto self = weakRef(this);
    // The connection state arrives through a callback, so the weak reference is tested again
    // before the routine starts.
    isSocketConnected([self](bool connected) {
        if (self) {
            self->startRoutine(self->checkAfterResume(connected));
        }
    });
}

// Decides what to do after a resume. A failed balance request brings up the network popup, even if
// the socket is still connected. With a good balance, a live connection needs nothing, a dead one
// reloads the table scene, and the lobby reconnects in place.
engine::Routine SocketController::checkAfterResume(bool connected)
{
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        engine::log::error(std::string(kLog) + "no balance client for the resume check");
        raiseNetworkConnectionPopup();
        co_return;
    }
    // The balance also proves that the back-end still accepts the login.
    const engine::Settled<engine::Json> balance = co_await cash->getCashBalance();
    if (!balance) {
        raiseNetworkConnectionPopup();
        co_return;
    }
    if (connected) {
        co_return;
    }
    if (isTableScene()) {
        engine().scenes().loadScene(std::string(kTableScene));
        co_return;
    }
    // The old connection is closed before a new one is opened. The spinner then stays on until
    // callback_welcome turns it off.
    closeCoreServer();
    spinOn();
    connectSocketIO();
}
