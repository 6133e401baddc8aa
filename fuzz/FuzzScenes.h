// The client's scenes as the fuzz targets build them: the repository's packaged files, no
// network, and a table scene with the dispatcher and the handlers as they stand.
#pragma once

namespace engine {
class Engine;
}

namespace fuzz {

// Packaged files from the checkout; every back-end call ends at once, as with no network.
void useRepositoryWithoutNetwork();

enum class TableBridge { Without, With };

// The table scene with one table view in slot 0, the dispatcher, the registry, the handlers and,
// when asked, the scene's bridge to the connector page.
void buildTableScene(engine::Engine& owner, TableBridge bridge);

} // namespace fuzz
