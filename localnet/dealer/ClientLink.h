// Where the dealer's packets for one game client go: the client's connection while it is open.
// The dealer keeps weak handles, so a closed connection simply stops receiving.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace localnet::dealer {

// The text of a packet: {"header": {"type", "channel" (when 0 or more)}, "payload"}.
inline std::string packetFrame(std::string_view type, const engine::Json& payload, int64_t channel = -1)
{
    engine::Json header = engine::Json::object();
    header.set("type", type);
    if (channel >= 0) {
        header.set("channel", channel);
    }
    engine::Json packet = engine::Json::object();
    packet.set("header", header);
    packet.set("payload", payload);
    return packet.dump();
}

class ClientLink {
public:
    virtual ~ClientLink() = default;
    // One text frame, sent at once.
    virtual void send(const std::string& text) = 0;
};

} // namespace localnet::dealer
