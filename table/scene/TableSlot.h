// How a per-table widget learns its table slot.
#pragma once

#include <cstdint>

namespace engine {
class Component;
}

// A widget keeps its slot in a field `channel`, -1 until known; its slot is that field when it is
// 0 or more, else the slot of the game model of the table view it sits in. The table view sends
// "onChannel" with the slot to all its components when its game's data set arrives.
class TableSlot {
public:
    static int32_t of(const engine::Component& widget, int32_t channel);
    // Makes the widget store the slot of every "onChannel" message in `channel`.
    static void listen(engine::Component& widget, int32_t& channel);
};
