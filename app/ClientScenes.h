// The scenes of the client executable and what each places in its first frame, and the
// connector page's settings.
#pragma once

namespace engine {
class Engine;
}

// Registers the scenes by name; the caller loads "LiveUpdateScene" first.
void registerClientScenes(engine::Engine& engine);
// Reads the packaged audio clips, which the sound manager finds by resource path.
void loadPackagedAudioClips();
// Tells the connector page the game-server address of the packaged skin's environment.
void configureConnectorPage();
