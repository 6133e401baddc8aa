// The client's scenes as the fuzz targets build them: the repository's packaged files, no
// network, and the client's own table scene.
#pragma once

namespace engine {
class Engine;
class TestRunner;
} // namespace engine

namespace fuzz {

// Packaged files from the checkout and the client's core hooks; the engine has no HTTP client,
// so every back-end call ends at once, as with no network.
void useRepositoryWithoutNetwork(engine::Engine& engine);

enum class TableBridge { Quiet, Running };

// Registers the client's table scene ("GameScene", one table view in slot 0, the dispatcher, the
// registry and the handlers as they stand), its bridge quiet or running on the engine's web views.
void registerTableScene(engine::Engine& engine, TableBridge bridge);

// Loads the quiet table scene with the global state beside it, as the lobby leaves it, and opens
// the table chosen in the lobby (game 100, table 7) in slot 0; fails when the scene did not build.
void enterTableScene(engine::Engine& engine, engine::TestRunner& runner);

} // namespace fuzz
