// The felt of one table view.
#include "table/controls/tableView.h"

#include "platform/log/Log.h"

// FIXME: the felt's texts and images are not built yet; the operations are logged.

void tableView::setStatus()
{
    engine::log::debug("felt: the table title is not built yet");
}

void tableView::setBgImg()
{
    engine::log::debug("felt: the table images are not built yet");
}
