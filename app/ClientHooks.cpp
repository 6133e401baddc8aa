// The hooks by which the client's core reaches the folders above it.
#include "app/ClientHooks.h"

#include "popups/PopupCoreHooks.h"
#include "server/ServerCoreHooks.h"
#include "table/scene/TableCoreHooks.h"

void installClientHooks(engine::Engine& engine)
{
    PopupCoreHooks::install(engine);
    ServerCoreHooks::install(engine);
    TableCoreHooks::install(engine);
}
