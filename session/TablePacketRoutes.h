// The routing tables of table packets: the types handled on arrival, the types dropped, and the
// handlers of queued packets with the steps taken before them.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string_view>

// Receivers are reached through their components' static fields; a receiver missing from the
// scene is logged, and a queued packet without its receiver passes the turn on.
class TablePacketRoutes {
public:
    // Whether a routed handler now holds its table's turn, or the turn passes on at once.
    enum class Turn { Held, PassOn };

    // What the arrival of a packet came to: its receiver ran, it was dropped, or it waits for
    // its turn in the queue.
    enum class Arrival { Handled, Ignored, Queued };
    // Calls the receiver of a type handled on arrival, in one look-up that also tells the types
    // that are dropped from those that are queued.
    static Arrival arrive(std::string_view type, int32_t slot, const engine::Json& packet);

    static bool isOnArrival(std::string_view type);
    static bool isIgnored(std::string_view type);

    static bool hasTurnHandler(std::string_view type);
    // Takes the type's pre-steps and calls its handler; a type without one passes the turn on.
    static Turn routeTurn(std::string_view type, int32_t slot, const engine::Json& packet);
    // The same with the packet's "payload" member already at hand.
    static Turn routeTurn(std::string_view type, int32_t slot, const engine::Json& payload, const engine::Json& packet);
};
