// The shapes and the send path the lobby request builders share.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>

class LobbyPacket {
public:
    LobbyPacket() = delete;

    // {"gameNumber"}.
    static engine::Json ofGame(int32_t gameNumber);
    // {"gameNumber", "request": request}.
    static engine::Json withRequest(int32_t gameNumber, const engine::Json& request);
    // Hands the packet to the bridge without a channel; an empty payload goes out as null.
    static void send(const std::string& type, const engine::Json& payload);
};
