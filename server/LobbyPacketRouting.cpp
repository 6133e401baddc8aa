// The lobby's routing of game-server packets.
#include "server/LobbyPacketRouting.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/SceneNames.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "lobby/CashFilterController.h"
#include "lobby/LobbyController.h"
#include "lobby/MessageCenterController.h"
#include "lobby/SideNaviController.h"
#include "lobby/SngFilterController.h"
#include "lobby/TournamentFilterController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/RegisteredGamesController.h"
#include "session/gameTable.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/page/LobbyperController.h"

#include <array>
#include <exception>
#include <utility>

namespace {

using engine::Json;

constexpr std::string_view kLog = "lobby routing: ";

// Shown when the server reports an error without a reason and the language tables have no text.
constexpr std::string_view kDisconnectedKey = "ML-disconnected-reconnect";
constexpr std::string_view kDisconnectedText
    = "You have become disconnected. Check your network connection and tap ok to reconnect.";

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> choices)
{
    for (std::string_view choice : choices) {
        if (value == choice) {
            return true;
        }
    }
    return false;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The types that are handled without a payload, as if it were empty.
bool takesEmptyPayload(std::string_view type)
{
    return isOneOf(type, {"Invite", "Error", "ERROR", "Redirection"});
}

template <class T>
T* componentOf(engine::Node* node)
{
    return node != nullptr ? node->getComponent<T>() : nullptr;
}

bool isShown(const engine::Node* node)
{
    return node != nullptr && node->activeSelf();
}

} // namespace

LobbyPacketRouting::LobbyPacketRouting(SocketController& bridge)
    : m_bridge(bridge)
{
}

std::string LobbyPacketRouting::codeOf(std::string_view text)
{
    return std::string(text.substr(0, 3));
}

void LobbyPacketRouting::route(const Json& packet)
{
    const std::string type = Format::ToString(packet["header"]["type"]);
    if (!packet.has("payload") && !takesEmptyPayload(type)) {
        engine::log::debug(std::string(kLog) + "dropped \"" + type + "\" without a payload");
        return;
    }
    const Json payload = packet.has("payload") ? packet["payload"] : Json::object();

    if (type == "Invite") {
        m_bridge.startRoutine(answerInvitation(payload));
    } else if (type == "Error" || type == "ERROR") {
        spinOff();
        onError(packet, payload);
    } else if (type == "Redirection") {
        errorPopup("503", true);
    } else if (payload.has("failure") && type != "ReentranceStateResult") {
        spinOff();
        onFailure(type, packet);
        if (type == "StakingVerifiedAccountResult") {
            m_bridge.reject_deferredForVerifiedAccount();
        }
    } else if (payload["result"].has("joiningFailure")) {
        if (type == "SpinToJoinResult") {
            tellSpinFailed(packet);
        }
    } else if (type == "FetchRailTableTicketsResult") {
        if (Global::global != nullptr) {
            Global::global->railTableTickets = payload["tickets"].clone();
        }
    } else if (type == "KickOut") {
        onKickOut(payload);
    } else if (type == "NotifyClientMessage") {
        LobbyController* root = m_bridge.lobbyRoot();
        if (auto* messages = componentOf<MessageCenterController>(root != nullptr ? root->messageCenterView : nullptr)) {
            messages->fetchClientMessage("NotifyClientMessage");
        }
    } else if (type == "PlayerRestrictions") {
        m_bridge.startRoutine(m_bridge.applyRestrictionCheck(m_bridge.checkRestrictions(payload)));
    } else {
        toListeners(packet);
    }
}

// ---- Invitations ----

engine::Routine LobbyPacketRouting::answerInvitation(Json payload)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        engine::log::error(std::string(kLog) + "an invitation arrived without the registered-games tracker");
        spinOff();
        co_return;
    }
    const engine::Settled<int32_t> running = co_await tracker->GetRunningGamesCount();
    if (!running) {
        spinOff();
        co_return;
    }
    if (running.value() > RegisteredGamesController::kTableLimit) {
        // The box's own button returns to the login view.
        if (CommonUiPopup* box = popup()) {
            box->openPopUpWithOneButton(
                LanguageText::commonMessage("ML-mobile-limit-tables-alert-login"), inc_mode::ONE_WINDOWCLOSE_LOGOUT);
        }
        co_return;
    }
    m_bridge.sendInvitationAcknowledgement(payload);
    Json invited = payload.isObject() ? payload.clone() : Json::object();
    invited.set("isInvite", true);
    if (gameTable::gtable == nullptr) {
        engine::log::error(std::string(kLog) + "no table opener for an accepted invitation");
        co_return;
    }
    gameTable::gtable->gameStart(invited, Json(), false);
}

// ---- Errors ----

void LobbyPacketRouting::onError(const Json& packet, const Json& payload)
{
    if (Format::ToString(payload["context"]) == "ReadyForNextHand") {
        errorPopup("503", true);
        return;
    }
    if (!payload.has("reason")) {
        const std::string text = LanguageText::findCommonMessage(kDisconnectedKey).value_or(std::string(kDisconnectedText));
        oneButton(text, inc_mode::ONE_BUTTON_DEFAULT, true);
        return;
    }
    const std::string reason = Format::ToString(payload["reason"]);
    const std::string code = codeOf(reason);
    if (contains(reason, "lost the connection") || contains(reason, "By lease timer") || code == "202" || code == "214") {
        errorPopup("503", true);
    } else if (code == "200") {
        oneButton(LanguageText::commonMessage("ML-connection-limit"), inc_mode::ONE_BUTTON_DEFAULT, true);
    } else {
        CommonUiPopup* box = popup();
        if (box == nullptr) {
            return;
        }
        auto bridge = m_bridge.weakRef(&m_bridge);
        box->onErrorPopupRequest(code, [bridge] {
            SocketController* self = bridge.get();
            if (self == nullptr || self->engine().scenes().activeSceneName() != SceneNames::kLobbyScene) {
                return;
            }
            LobbyController* root = self->lobbyRoot();
            if (root != nullptr) {
                root->closeSettingView();
            }
            self->showLoginView();
        });
        if (Global::global != nullptr && Global::global->targetIntroView == LobbyMenu::BigLobby) {
            tellSpinFailed(packet);
        }
    }
}

// ---- Failures ----

void LobbyPacketRouting::tellListJoinFailed()
{
    // The list hears of join failures shown here only so that a re-entry under way ends.
    LobbyController* root = m_bridge.lobbyRoot();
    if (auto* list = componentOf<TournamentGamesController>(root != nullptr ? root->tournamentGamesView : nullptr)) {
        list->onJoinFailureShown();
    }
}

void LobbyPacketRouting::onFailure(const std::string& type, const Json& packet)
{
    const Json payload = packet["payload"];
    const std::string failure = Format::ToString(payload["failure"]);
    const std::string code = codeOf(failure);
    const bool isSpin = type == "SpinToJoinResult";
    const auto text = [](std::string_view key) { return LanguageText::commonMessage(key); };
    if (type == "JoinResult" && code != "614") {
        tellListJoinFailed();
    }

    if (isOneOf(code, {"610", "703", "713", "608", "809"})) {
        errorPopup(code, false);
    } else if (code == "609") {
        errorPopup("609", false);
        if (isSpin) {
            LobbyController* root = m_bridge.lobbyRoot();
            if (auto* page = componentOf<LobbyperController>(root != nullptr ? root->bigLobbyView : nullptr)) {
                page->onSocketMessage(packet);
            }
            tellSpinFailed(packet);
        }
    } else if (code == "614") {
        const LobbyMenu view = Global::global != nullptr ? Global::global->currentIntroView : LobbyMenu::None;
        LobbyController* root = m_bridge.lobbyRoot();
        if ((view == LobbyMenu::TournamentGames || view == LobbyMenu::SngGames) && root != nullptr) {
            if (auto* list = componentOf<TournamentGamesController>(root->tournamentGamesView)) {
                list->onSocketMessage(packet);
            }
        } else if (view == LobbyMenu::BigLobby && root != nullptr) {
            root->onSocketMessage(packet);
        } else {
            errorPopup("614", false);
        }
    } else if (code == "617") {
        // Nothing to tell the player.
    } else if (code == "625") {
        std::string message = text("ML-pause-registering");
        const std::string forum = Global::global != nullptr
            ? Format::ToString(Global::global->websiteConfig["siteUrl"]["desktopWebsite"]["forum"])
            : std::string();
        message = TextReplace::replaceAll(message, "%1", "<span " + forum + ">");
        message = TextReplace::replaceAll(message, "%2", "</span>");
        // The box turns the span into its link.
        oneButton(message, inc_mode::ONE_BUTTON_DEFAULT, false);
        if (isSpin) {
            tellSpinFailed(packet);
        }
    } else if (code == "605") {
        errorPopup("605", false);
        if (isSpin) {
            tellSpinFailed(packet);
        }
    } else if (code == "627") {
        if (payload.has("result")) {
            std::string names;
            for (const Json& name : payload["result"]["restrictionPlayers"].items()) {
                names += (names.empty() ? "" : ", ") + Format::ToString(name);
            }
            oneButton(TextReplace::replaceAll(text("WL-two-player-restrictions-error"), "%1", names),
                inc_mode::ONE_BUTTON_DEFAULT, false);
        }
    } else if (code == "628") {
        oneButton(failure, inc_mode::ONE_BUTTON_DEFAULT, false);
    } else if (code == "629") {
        oneButton(text("WL-restrict-unregistration"), inc_mode::ONE_CLOSE, false);
    } else if (code == "714") {
        oneButton(text("WL-714-error"), inc_mode::ONE_CLOSE, false);
        if (isSpin) {
            tellSpinFailed(packet);
        }
    } else if (type == "JoinResult") {
        if (code == "751" || code == "639" || code == "640") {
            errorPopup(code, false);
        } else if (code == "753") {
            oneButton(text("WL-game-restricted-error"), inc_mode::ONE_BUTTON_DEFAULT, false);
        } else {
            errorPopup("defaultError", false);
        }
    } else if (code == "814" || code == "815") {
        oneButton(text("WL-814-error"), inc_mode::ONE_CLOSE, false);
    } else if (type == "TrySpinToJoin") {
        oneButton(failure, inc_mode::ONE_BUTTON_DEFAULT, false);
        tellSpinFailed(packet);
    } else if (isSpin) {
        tellSpinFailed(packet);
    } else if (type == "SpinToStakesResult" || type == "SetAutoTopUpResult") {
        oneButton(failure, inc_mode::ONE_BUTTON_DEFAULT, false);
    } else if (type == "StakeOfferingResult") {
        if (code == "639") {
            errorPopup("639", false);
        }
    } else if (isOneOf(type, {"WatchFailure", "AutoRegistrationResult", "RegisteredGames", "DataSetResult", "DataSetsResult"})
        || (type == "LiveConnectivity" && contains(failure, "AskTimeoutException"))) {
        // Silent failures.
    } else {
        errorPopup(code, false);
    }
}

// ---- Kick-out ----

void LobbyPacketRouting::onKickOut(const Json& payload)
{
    if (Format::ToString(payload["reason"]) == "InvalidreCaptcha") {
        return;
    }
    if (Global* state = Global::global) {
        state->playerRestrictions = Json();
        state->sessionToken.clear();
        state->internalToken.clear();
    }
    CommonUiPopup* box = popup();
    if (box == nullptr) {
        return;
    }
    auto bridge = m_bridge.weakRef(&m_bridge);
    box->openPopUpWithOneButton(LanguageText::commonMessage("GC-notice-adminout"), inc_mode::ONE_BUTTON_DEFAULT, [bridge] {
        SocketController* self = bridge.get();
        if (self == nullptr) {
            return;
        }
        if (Global::global != nullptr) {
            Global::global->targetIntroView = LobbyMenu::Login;
        }
        if (auto* navigation = self->child<SideNaviController>("SideNavigation"); isShown(navigation ? navigation->node() : nullptr)) {
            navigation->closeSideNavigation();
        }
        if (LobbyController* root = self->lobbyRoot()) {
            if (isShown(root->settingView)) {
                root->closeSettingView();
            } else if (isShown(root->cashFilterView)) {
                componentOf<CashFilterController>(root->cashFilterView)->closeCashFilter();
            } else if (isShown(root->tournamentFilterView)) {
                componentOf<TournamentFilterController>(root->tournamentFilterView)->closeTournamentFilter();
            } else if (isShown(root->sngFilterView)) {
                componentOf<SngFilterController>(root->sngFilterView)->closeSngFilter();
            }
        }
        self->showLoginView();
    });
}

// ---- Everything else ----

void LobbyPacketRouting::toListeners(const Json& packet)
{
    if (LobbyController* root = m_bridge.lobbyRoot()) {
        root->onSocketMessage(packet);
    } else {
        engine::log::warn(std::string(kLog) + "no lobby root for " + Format::ToString(packet["header"]["type"]));
    }
    if (RegisteredGamesController* tracker = RegisteredGamesController::rgames) {
        try {
            tracker->onSocketMessage(packet);
        } catch (const std::exception& failure) {
            engine::log::warn(std::string(kLog) + "the registered-games tracker dropped a packet: " + failure.what());
        }
    }
    m_bridge.resolvePromiseAnswer(packet);
}

// ---- Popups ----

CommonUiPopup* LobbyPacketRouting::popup() const
{
    CommonUiPopup* box = m_bridge.popupBox();
    if (box == nullptr) {
        engine::log::warn(std::string(kLog) + "no popup to show");
    }
    return box;
}

void LobbyPacketRouting::errorPopup(const std::string& code, bool showsLoginView)
{
    CommonUiPopup* box = popup();
    if (box == nullptr) {
        return;
    }
    if (!showsLoginView) {
        box->onErrorPopupRequest(code);
        return;
    }
    auto bridge = m_bridge.weakRef(&m_bridge);
    box->onErrorPopupRequest(code, [bridge] {
        if (SocketController* self = bridge.get()) {
            self->showLoginView();
        }
    });
}

void LobbyPacketRouting::oneButton(const std::string& text, inc_mode::PopupKind kind, bool showsLoginViewInLobby)
{
    CommonUiPopup* box = popup();
    if (box == nullptr) {
        return;
    }
    if (!showsLoginViewInLobby) {
        box->openPopUpWithOneButton(text, kind);
        return;
    }
    auto bridge = m_bridge.weakRef(&m_bridge);
    box->openPopUpWithOneButton(text, kind, [bridge] {
        SocketController* self = bridge.get();
        if (self != nullptr && self->engine().scenes().activeSceneName() == SceneNames::kLobbyScene) {
            self->showLoginView();
        }
    });
}

void LobbyPacketRouting::spinOff() const
{
    m_bridge.spinOff();
}

SpinToGetInPanelController* LobbyPacketRouting::spinPanel() const
{
    LobbyController* root = m_bridge.lobbyRoot();
    if (root == nullptr || root->bigLobbyView == nullptr) {
        return nullptr;
    }
    return root->bigLobbyView->getComponentInChildren<SpinToGetInPanelController>(engine::Lookup::IncludeInactive);
}

void LobbyPacketRouting::tellSpinFailed(const Json& packet) const
{
    if (SpinToGetInPanelController* panel = spinPanel()) {
        panel->SpinToJoinResultFailure(packet);
    } else {
        engine::log::warn(std::string(kLog) + "no spin-to-get-in panel for a failed spin");
    }
}
