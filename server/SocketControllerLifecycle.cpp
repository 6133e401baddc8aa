// The connection lifecycle of the bridge: page loaded, opened, welcome, lost and reloads,
// closed by the server, joined and unjoined, the network popup and the resume check.
#include "server/SocketController.h"

#include "core/Format.h"
#include "core/FormatError.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "lobby/LobbyController.h"
#include "lobby/SideNaviController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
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
    const engine::Json& indexes = state.entryIndexes;
    const bool hasList = indexes.isArray() && indexes.size() > 0;
    if (hasList && Format::ToInt(indexes[0]) >= 0) {
        return Format::ToInt(indexes[0]);
    }
    if (state.entryIndex >= 0) {
        return state.entryIndex;
    }
    return hasList ? Format::ToInt(indexes[0]) : -1;
}

} // namespace

// Opening.

void SocketController::onPageFinished(const std::string& path, bool loaded)
{
    m_isOurPage = loaded && path == kPagePath;
    if (!m_isOurPage) {
        engine::log::error(std::string(kLog) + "the connector page did not load (" + path + ")");
        return;
    }
    webViewLoaded = true;
    connectSocketIO();
    if (isTableScene() && !isConnected) {
        m_recovery->startFirstConnectionWait();
    }
}

int32_t SocketController::reloadTries() const
{
    return m_recovery->tries();
}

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

void SocketController::callback_socketReopened()
{
    isConnected = true;
    engine::log::info(std::string(kLog) + "game-server connection opened again");
}

void SocketController::callback_welcome(const std::string& diffServerTime)
{
    const std::optional<int64_t> difference = InvariantNumber::parseInteger(diffServerTime);
    if (!difference || *difference < std::numeric_limits<int32_t>::min() || *difference > std::numeric_limits<int32_t>::max()) {
        throw FormatError("the welcome's server-time difference \"" + diffServerTime + "\" is not a 32-bit integer");
    }
    Global* state = Global::global;
    if (state != nullptr) {
        state->diffServerTime = static_cast<int32_t>(*difference);
    }
    isConnected = true;
    engine::log::info(std::string(kLog) + "welcome from the game server (server-time offset " + diffServerTime + " ms)");
    node()->broadcastMessage("ConnectedServer");
    spinOff();
    if (!isTableScene()) {
        node()->broadcastMessage("initWsPageLoad");
        return;
    }
    if (state == nullptr) {
        return;
    }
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
    isConnected = false;
    engine::log::warn(std::string(kLog) + "game-server connection lost");
    if (!isTableScene()) {
        return;
    }
    m_recovery->onConnectionLost();
}

void SocketController::backToLobbyLogin()
{
    if (Global::global != nullptr) {
        Global::global->targetIntroView = LobbyMenu::Login;
        Global::global->isFromGC = true;
    }
    engine().scenes().loadScene(std::string(kLobbyScene));
}

void SocketController::showLoginView()
{
    if (LobbyController* root = lobbyRoot()) {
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
    spinOff();
    auto self = weakRef(this);
    auto showPopup = [self](const std::string& code) {
        SocketController* bridge = self.get();
        if (bridge == nullptr) {
            return;
        }
        bridge->spinOff();
        if (CommonUiPopup* box = bridge->popupBox()) {
            box->onErrorPopupRequest(code, [self] {
                if (self) {
                    self->showLoginView();
                }
            });
        }
    };
    RestConfiguration* rest = RestConfiguration::restConfiguration;
    if (rest == nullptr) {
        engine::log::error(std::string(kLog) + "no configuration client for the status request");
        showPopup("503");
        return;
    }
    engine::Promise<engine::Json> status = rest->getStatusConfig();
    status.then([showPopup](const engine::Json& answer) {
        const bool isUp = answer.has("isDownTime") && Format::ToString(answer["isDownTime"]) == "false";
        showPopup(isUp ? "503" : "downTime");
    });
    // A failed status request still tells the player the connection is gone.
    status.catchError([showPopup](const engine::Error&) { showPopup("503"); });
}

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
    if (packet.has("restrictions")) {
        try {
            engine::Json notice = engine::Json::object();
            notice.set("enabled", packet["restrictions"]);
            auto self = weakRef(this);
            checkRestrictions(notice).then([self](const engine::Json& result) {
                if (self) {
                    self->onRestrictionsResolved(result);
                }
            });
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

void SocketController::onRestrictionsResolved(const engine::Json& result)
{
    try {
        Global* state = Global::global;
        if (state != nullptr) {
            const engine::Json games = result["games"];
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

void SocketController::showTermsAndConditions(const engine::Json& terms)
{
    std::string text = LanguageText::websiteView2("errorpopup", "terms-and-conditions-app");
    text = TextReplace::replaceAll(text, "%1", "<span " + terms["message"].asString() + ">");
    text = TextReplace::replaceAll(text, "%2", "</span>\n");
    CommonUiPopup* box = popupBox();
    if (box == nullptr) {
        engine::log::warn(std::string(kLog) + "no popup for the terms and conditions");
        return;
    }
    const std::string token = terms["token"].asString();
    auto self = weakRef(this);
    auto decline = [self] {
        SocketController* bridge = self.get();
        if (bridge == nullptr) {
            return;
        }
        bridge->spinOn();
        if (restAccount::raccount == nullptr) {
            engine::log::error(std::string(kLog) + "no account client for the logout");
            bridge->spinOff();
            return;
        }
        engine::Promise<engine::Json> logout = restAccount::raccount->LogOut();
        logout.then([self](const engine::Json&) {
            if (Global* state = Global::global) {
                state->sessionToken.clear();
                state->internalToken.clear();
                state->playerRestrictions = engine::Json();
            }
            if (self) {
                self->showLoginView();
            }
        });
        logout.catchError([self](const engine::Error&) {
            if (self) {
                self->spinOff();
            }
        });
    };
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
    isSocketConnected([self](bool connected) {
        if (self) {
            self->onResumeConnectedAnswer(connected);
        }
    });
}

void SocketController::onResumeConnectedAnswer(bool connected)
{
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        engine::log::error(std::string(kLog) + "no balance client for the resume check");
        raiseNetworkConnectionPopup();
        return;
    }
    auto self = weakRef(this);
    engine::Promise<engine::Json> balance = cash->getCashBalance();
    balance.then([self, connected](const engine::Json&) {
        SocketController* bridge = self.get();
        if (bridge == nullptr || connected) {
            return;
        }
        if (bridge->isTableScene()) {
            bridge->engine().scenes().loadScene(std::string(kTableScene));
            return;
        }
        bridge->closeCoreServer();
        bridge->spinOn();
        bridge->connectSocketIO();
    });
    balance.catchError([self](const engine::Error&) {
        if (self) {
            self->raiseNetworkConnectionPopup();
        }
    });
}
