// The bridge to the game-server connector page of one scene.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <string>

class SocketController : public engine::Component {
public:
    // The bridge of the loaded scene; null when none.
    static SocketController* socketManager;

    // The game-server connection is open.
    bool isConnected = false;

    // Tells the connector page which game-server address to use.
    void setGsUrl(const std::string& url);
    // Sends a packet without a channel; no payload goes out as "{}".
    void sendCorePacket(const std::string& type, const engine::Json& payload = engine::Json());
    // Sends a table packet on the server's channel of that table.
    void sendCorePacketWithChannel(int32_t channel, const std::string& type, const engine::Json& payload);

    // Every packet handed to the page (channel -1 for packets without one), for observers such
    // as table packet logs and tests.
    engine::Signal<int32_t, const std::string&, const engine::Json&> onPacketSent;

    // The address last handed to the page.
    const std::string& gsUrl() const { return m_gsUrl; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::string m_gsUrl;
};
