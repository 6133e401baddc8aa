// The game front-end login of the session: authorising the account login's session token and
// bringing the lobby up, and the table scene's preference re-read.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <string>

class LobbyController;

// Sits on the lobby root's node, beside the server bridge, which the login's
// "OpenWebViewForSocketIO" broadcast must reach; it keeps no state of its own. What a login
// produces lives in the global state.
class Login : public engine::Component {
public:
    static Login* login;

    // Authorises the session token; on success stores the internal token, the profile and the
    // completed preference document in the global state, sends the login beacon, saves the
    // document without waiting, loads the profile's language, opens the connector page and sets
    // the lobby up. A rejection switches the spinner off and shows the login error box. The id is
    // the typed user id, sent in the beacon when the profile has no id.
    void runAuthorizeAndLoginToFrontend(const std::string& sessionToken, const std::string& id);
    // A successful account login (straight, or after its one-time password): the answer's
    // session token goes into the global state and the front-end login runs with it.
    static void continueAccountLogin(const engine::Json& accountAnswer, const std::string& id);

    // Re-reads the profile's avatar and the preference document for the table scene.
    virtual void requestLogin();

    // The global-state steps of a successful authorisation, in their order.
    static void storeFrontendLogin(const engine::Json& answer, const std::string& id);

protected:
    void awake() override;

private:
    engine::Routine frontendLogin(engine::Promise<engine::Json> authorisation, std::string id);
    // The steps that need the lobby: the connector page, the message centre and the views.
    void bringLobbyUp();
    LobbyController* lobbyRoot() const;
};
