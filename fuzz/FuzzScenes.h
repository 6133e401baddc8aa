// The client's scenes as the fuzz targets build them: the repository's packaged files, no
// network, and the client's own table scene.
#pragma once

namespace engine {
class Engine;
}

namespace fuzz {

// Packaged files from the checkout and the client's core hooks; the engine has no HTTP client,
// so every back-end call ends at once, as with no network.
void useRepositoryWithoutNetwork(engine::Engine& engine);

enum class TableBridge { Quiet, Running };

// Registers the client's table scene ("GameScene", one table view in slot 0, the dispatcher, the
// registry and the handlers as they stand), its bridge quiet or running on the engine's web views.
void registerTableScene(engine::Engine& engine, TableBridge bridge);

} // namespace fuzz
