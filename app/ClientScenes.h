// The scenes of the client executable and what each places in its first frame.
#pragma once

namespace engine {
class Engine;
}

// Registers the scenes by name; the caller loads "LiveUpdateScene" first.
void registerClientScenes(engine::Engine& engine);
