// The logged-in client's background work: the balance fetch that keeps the back-end session
// alive, and the check for a newer published client version.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <string>

// One per scene that a logged-in player sees (the lobby and the table scene). Its two schedules
// start with the component and end with it: the keep-alive at once and every 300 s, the version
// check at once and every 600 s. A failed keep-alive is tried once more after 60 s; nothing of
// either is shown to the player except the update popup.
class SessionController : public engine::Component {
public:
    static constexpr double kKeepAliveSeconds = 300;
    static constexpr double kRetrySeconds = 60;
    static constexpr double kVersionCheckSeconds = 600;

    // The balance address of the latest keep-alive.
    std::string url__hardcoded;
    // Set while the one retry after a failed keep-alive is pending or has failed.
    bool isSecondTry = false;
    // The internal token the latest keep-alive was sent with.
    std::string internalToken;

    // The latest version check: the packaged skin document, its version, the published version
    // and whether the manifest asks for the one-button popup.
    engine::Json skinInfo;
    std::string oldVersion;
    std::string newVersion;
    bool isOneButton = false;

    // One keep-alive: a balance fetch, when the skin is loaded and the player is logged in.
    void extendSessionToken();
    // One version check: the packaged version against the published manifest's.
    void getVersion();

    // The update popup's text for the published version.
    std::string updateMessage() const;

protected:
    void start() override;

private:
    engine::Routine keepAlive(engine::Promise<engine::Json> balance);
    void onKeepAliveFailed();
    engine::Routine compareVersions(engine::Promise<engine::Json> manifest);
    void onManifest(const engine::Json& answer);
    void openUpdatePopup();
};
