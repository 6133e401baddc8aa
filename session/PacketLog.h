// A table's packet log: the latest packet texts, newest first, kept for error reports.
#pragma once

#include "platform/json/Json.h"

#include <cstddef>
#include <string>

class PacketLog {
public:
    PacketLog() = delete;

    // The most text a table's packet log keeps.
    static constexpr std::size_t kLimit = 3000;

    // Puts the packet's text in front of the log and cuts the log to its limit, never inside a
    // UTF-8 sequence. A packet that carries a password anywhere is kept out of the log.
    static void prepend(std::string& log, const engine::Json& packet);
    // True when an object at any depth has a member "password".
    static bool carriesPassword(const engine::Json& value);
};
