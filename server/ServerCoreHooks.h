// The hooks by which core reaches the server access.
#pragma once

namespace engine {
class Engine;
}

class ServerCoreHooks {
public:
    // Fills the server part of the engine's core hooks: the agent-attribute request and the
    // bridge's game-server address and connection state.
    static void install(engine::Engine& engine);
};
