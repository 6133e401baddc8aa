// Where the dealer's packets for one game client go: the client's connection while it is open.
// The dealer keeps weak handles, so a closed connection simply stops receiving.
#pragma once

#include "localnet/PacketFrame.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace localnet::dealer {

// The text of a packet: {"header": {"type", "channel" (when 0 or more)}, "payload"}.
inline std::string packetFrame(std::string_view type, const engine::Json& payload, int64_t channel = -1)
{
    return localnet::packetFrame(type, payload, channel).dump();
}

class ClientLink {
public:
    virtual ~ClientLink() = default;
    // One text frame, sent at once.
    virtual void send(const std::string& text) = 0;
};

} // namespace localnet::dealer
