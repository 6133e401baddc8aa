// The router of table packets: the route rows of every handler class, the types dropped, and the
// dispatcher's own steps around some handlers.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string_view>
#include <vector>

class GameView;
struct TableRoute;

// Receivers are reached through their components' static fields; a receiver missing from the
// scene is logged, and a queued packet without its receiver passes the turn on.
class TablePacketRoutes {
public:
    // What the arrival of a packet came to: its receiver ran, it was dropped, or it waits for
    // its turn in the queue.
    enum class Arrival { Handled, Ignored, Queued };
    // Calls the receiver of a type handled on arrival, in one look-up that also tells the types
    // that are dropped from those that are queued.
    static Arrival arrive(std::string_view type, int32_t slot, const engine::Json& packet);

    static bool isOnArrival(std::string_view type);
    static bool isIgnored(std::string_view type);
    static bool hasTurnHandler(std::string_view type);

    // Takes the turn of the packet that the slot's queue has just started: makes the packet's turn
    // context, checks the payload members its handler needs, takes the dispatcher's steps before
    // it and calls it, then the steps after it. False, with nothing done, for a type without a
    // handler.
    static bool takeTurn(std::string_view type, GameView& view, int32_t slot, const engine::Json& payload,
        const engine::Json& header);

    // Every row of a queued type, in the order of the handler classes' route lists.
    static std::vector<const TableRoute*> turnRoutes();
};
