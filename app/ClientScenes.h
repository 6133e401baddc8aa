// The scenes of the client executable and what each places in its first frame, and the
// connector page's settings.
#pragma once

namespace engine {
class Engine;
}

// Registers the scenes by name; the caller loads "LiveUpdateScene" first.
void registerClientScenes(engine::Engine& engine);
// Reads the packaged audio clips, which the sound manager finds by resource path.
void loadPackagedAudioClips(engine::Engine& engine);
// Tells the engine's connector pages the game-server address of the packaged skin's environment.
void configureConnectorPage(engine::Engine& engine);
