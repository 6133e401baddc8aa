// Records what a server bridge is asked to send, telling the two send forms apart.
#pragma once

#include "platform/json/Json.h"
#include "server/SocketController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SentPacket {
    SocketController::SendForm form = SocketController::SendForm::WithoutChannel;
    // The server channel; -1 for a packet sent without one.
    int32_t channel = -1;
    std::string type;
    engine::Json payload;

    bool hasChannel() const { return form == SocketController::SendForm::WithChannel; }
};

class RecordingBridge {
public:
    // Starts recording the bridge's sends; a bridge of a new scene is attached again.
    void attach(SocketController* bridge)
    {
        if (bridge == nullptr) {
            return;
        }
        bridge->onPacketSent.connect(
            [this](SocketController::SendForm form, int32_t channel, const std::string& type, const engine::Json& payload) {
                sent.push_back(SentPacket{form, channel, type, payload});
            });
    }

    // The packets of that type, in order.
    std::vector<SentPacket> sentOf(const std::string& type) const
    {
        std::vector<SentPacket> found;
        for (const SentPacket& packet : sent) {
            if (packet.type == type) {
                found.push_back(packet);
            }
        }
        return found;
    }
    // The types sent, in order.
    std::vector<std::string> types() const
    {
        std::vector<std::string> found;
        for (const SentPacket& packet : sent) {
            found.push_back(packet.type);
        }
        return found;
    }
    // "type@channel" per packet, a packet without a channel as "type".
    std::vector<std::string> described() const
    {
        std::vector<std::string> found;
        for (const SentPacket& packet : sent) {
            found.push_back(packet.hasChannel() ? packet.type + "@" + std::to_string(packet.channel) : packet.type);
        }
        return found;
    }
    // "type@channel payload" per packet, a packet without a channel as "type payload".
    std::vector<std::string> texts() const
    {
        std::vector<std::string> found;
        for (const SentPacket& packet : sent) {
            found.push_back((packet.hasChannel() ? packet.type + "@" + std::to_string(packet.channel) : packet.type) + " "
                + packet.payload.dump());
        }
        return found;
    }
    void clear() { sent.clear(); }

    std::vector<SentPacket> sent;
};

} // namespace testsupport
