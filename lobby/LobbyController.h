// The lobby scene's root: view switching, the connection hook, packet relay and restrictions.
#pragma once

#include "core/LobbyMenu.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

// Sits on the lobby canvas beside the server bridge, which reaches it there; it has no static
// field of its own. Only the parts that the server bridge relies on are built so far: the views
// themselves are not.
class LobbyController : public engine::Component {
public:
    // The root of the lobby canvas that carries this bridge node, or null.
    static LobbyController* find(const engine::Node* canvas);

    // The header's node (with its HeaderController) and the message-centre view's node (with its
    // MessageCenterController); null where the scene has none.
    engine::Node* headerView = nullptr;
    engine::Node* messageCenterView = nullptr;

    // Stores the view as the target and current lobby view. Leaving for anything but the account
    // pages drops the bridge's half-received pieces; the login view also logs the player out.
    void setActiveView(LobbyMenu view);
    // Receiver of the bridge's "ConnectedServer" broadcast.
    void ConnectedServer();
    // A lobby packet for the visible lobby view.
    void onSocketMessage(const engine::Json& packet);
    // {"restrictions": document}: takes its "temporary" and "permanent" game maps into the copy.
    void onPlayerRestrictions(const engine::Json& update);
    // Takes the preference document's disabled game groups into the lobby views.
    void setDisableGames();
    // Applies the current language tables to the lobby views' texts.
    void SetLocalizableString();
    // Lets the settings view mark the profile's language as selected.
    void SetLanguageForSettingView();
    // Refreshes the header's balance text from the balances of the global state.
    void updateBalanceText();

    // The root's copy of the play restrictions; empty until the first update.
    const engine::Json& restrictions() const { return m_restrictions; }
    // The last lobby packet relayed to the views.
    const engine::Json& lastSocketMessage() const { return m_lastSocketMessage; }

protected:
    void awake() override;

private:
    engine::Json m_restrictions;
    engine::Json m_lastSocketMessage;
};
