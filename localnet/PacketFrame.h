// The frame of one game-server packet: its header (type, and a channel where one is meant) and
// payload.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string_view>

namespace localnet {

inline engine::Json packetFrame(std::string_view type, const engine::Json& payload, int64_t channel = -1)
{
    engine::Json header = engine::Json::object();
    header.set("type", type);
    if (channel >= 0) {
        header.set("channel", channel);
    }
    engine::Json frame = engine::Json::object();
    frame.set("header", header);
    frame.set("payload", payload);
    return frame;
}

} // namespace localnet
