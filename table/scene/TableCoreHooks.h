// The hooks by which core reaches the table scene.
#pragma once

namespace engine {
class Engine;
}

class TableCoreHooks {
public:
    // Fills the table-scene part of the engine's core hooks: the facts of each slot's table,
    // the open tables, leaving them and the way back to the lobby.
    static void install(engine::Engine& engine);
};
