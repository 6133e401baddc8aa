// The bridge to the game-server connector page of one scene.
#pragma once

#include "platform/scene/Component.h"

#include <string>

class SocketController : public engine::Component {
public:
    // The bridge of the loaded scene; null when none.
    static SocketController* socketManager;

    // The game-server connection is open.
    bool isConnected = false;

    // Tells the connector page which game-server address to use.
    void setGsUrl(const std::string& url);
    // The address last handed to the page.
    const std::string& gsUrl() const { return m_gsUrl; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::string m_gsUrl;
};
