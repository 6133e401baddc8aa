// The lobby's routing of game-server packets: the bridge's own rules for connection errors,
// redirection, failures, kick-out, notices, restrictions and invitations, then the lobby's
// listeners and the pending promise-style requests.
#pragma once

#include "core/inc_mode.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"

#include <string>
#include <string_view>

class CommonUiPopup;
class SocketController;
class SpinToGetInPanelController;

// Owned by the lobby's bridge; every popup it shows is the lobby's shared one. The first rule
// that matches a packet applies.
class LobbyPacketRouting {
public:
    explicit LobbyPacketRouting(SocketController& bridge);

    void route(const engine::Json& packet);

    // The first three characters of a reason or failure text, the whole text when shorter.
    static std::string codeOf(std::string_view text);

private:
    engine::Routine answerInvitation(engine::Json payload);
    void onError(const engine::Json& packet, const engine::Json& payload);
    void onFailure(const std::string& type, const engine::Json& packet);
    // A join failure shown here that the tournament list does not receive.
    void tellListJoinFailed();
    void onKickOut(const engine::Json& payload);
    void toListeners(const engine::Json& packet);

    // Popups and their buttons.
    CommonUiPopup* popup() const;
    void errorPopup(const std::string& code, bool showsLoginView);
    void oneButton(const std::string& text, inc_mode::PopupKind kind, bool showsLoginViewInLobby);
    void spinOff() const;
    void tellSpinFailed(const engine::Json& packet) const;
    SpinToGetInPanelController* spinPanel() const;

    SocketController& m_bridge;
};
