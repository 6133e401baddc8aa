// The table scene's top bar.
#include "table/controls/TableInfoViewController.h"

#include "platform/log/Log.h"

TableInfoViewController* TableInfoViewController::tableInfoViewController = nullptr;

void TableInfoViewController::awake()
{
    tableInfoViewController = this;
}

void TableInfoViewController::onDestroy()
{
    if (tableInfoViewController == this) {
        tableInfoViewController = nullptr;
    }
}

void TableInfoViewController::goLobby()
{
    // FIXME: the sound stop and the lobby page choice are not built yet.
    engine::log::info("table: goLobby");
}
