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

std::string TableInfoViewController::GetStakesText(int32_t slot) const
{
    // FIXME: the top bar's stakes text is not built yet; it is empty.
    engine::log::debug("table: the stakes text of slot " + std::to_string(slot) + " is not built yet");
    return {};
}
