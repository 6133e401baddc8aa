// The hooks by which the client's core reaches the folders above it.
#pragma once

namespace engine {
class Engine;
}

// Fills every part of the engine's core hooks (popups, server access, table scene); the client
// does it once at start-up, before the first scene loads.
void installClientHooks(engine::Engine& engine);
