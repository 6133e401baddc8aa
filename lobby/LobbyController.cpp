// The lobby scene's root.
#include "lobby/LobbyController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "lobby/RestrictionCopy.h"
#include "platform/log/Log.h"
#include "server/SocketController.h"

#include <string>

namespace {

// The account pages open over the view underneath, so the bridge keeps what it holds.
bool isAccountPage(LobbyMenu view)
{
    switch (view) {
    case LobbyMenu::Deposit:
    case LobbyMenu::Profile:
    case LobbyMenu::Cashier:
    case LobbyMenu::Refer:
    case LobbyMenu::Rewards:
    case LobbyMenu::SpinToGeInInfo:
        return true;
    default:
        return false;
    }
}

} // namespace

LobbyController* LobbyController::find(const engine::Node* canvas)
{
    return canvas != nullptr ? canvas->getComponent<LobbyController>() : nullptr;
}

void LobbyController::awake()
{
    onMessage("ConnectedServer", [this](const std::any&) { ConnectedServer(); });
}

void LobbyController::setActiveView(LobbyMenu view)
{
    Global* state = Global::global;
    if (state != nullptr) {
        state->targetIntroView = view;
        state->currentIntroView = view;
    }
    SocketController* bridge = SocketController::socketManager;
    const bool isFromGC = state != nullptr && state->isFromGC;
    if (!isAccountPage(view) && !isFromGC && bridge != nullptr) {
        bridge->cleanSplitStringsForWebView();
    }
    if (view == LobbyMenu::Login) {
        if (state != nullptr) {
            state->sessionToken.clear();
            state->internalToken.clear();
            state->playerRestrictions = engine::Json();
        }
        if (bridge != nullptr) {
            bridge->isConnected = false;
            bridge->closeCoreServer();
        }
    }
    // FIXME: the views, header and footer are not built yet; the switch only keeps the state.
    engine::log::info("lobby: view " + std::to_string(static_cast<int32_t>(view)));
    if (state != nullptr) {
        state->isFromGC = false;
    }
}

void LobbyController::ConnectedServer()
{
    Global* state = Global::global;
    if (state == nullptr || state->targetIntroView != LobbyMenu::Login) {
        return;
    }
    if (!state->isFromGC) {
        setActiveView(LobbyMenu::Intro);
    } else {
        setActiveView(LobbyMenu::Login);
        state->isFromGC = false;
    }
}

void LobbyController::onSocketMessage(const engine::Json& packet)
{
    // FIXME: the lobby views that take these packets are not built yet.
    m_lastSocketMessage = packet;
    engine::log::debug("lobby: packet " + Format::ToString(packet["header"]["type"]));
}

void LobbyController::onPlayerRestrictions(const engine::Json& update)
{
    RestrictionCopy::merge(m_restrictions, update);
}

void LobbyController::setDisableGames()
{
    // FIXME: the home view and the side navigation's game groups are not built yet.
    engine::log::debug("lobby: setDisableGames is not built yet");
}

void LobbyController::SetLocalizableString()
{
    // FIXME: the lobby views' texts are not built yet.
    engine::log::debug("lobby: SetLocalizableString is not built yet");
}

void LobbyController::SetLanguageForSettingView()
{
    // FIXME: the settings view is not built yet.
    engine::log::debug("lobby: SetLanguageForSettingView is not built yet");
}

void LobbyController::updateBalanceText()
{
    // FIXME: the header's balance text is not built yet.
    engine::log::debug("lobby: updateBalanceText is not built yet");
}
