// The felt of one table view.
#include "table/controls/tableView.h"

#include "platform/log/Log.h"

void tableView::initLayer()
{
    engine::log::debug("felt: the reset of the felt's texts is not built yet");
}

void tableView::stopTimersAndAnimations()
{
    engine::log::debug("felt: the felt's timers are not built yet");
}

void tableView::setStatus()
{
    engine::log::debug("felt: the table title is not built yet");
}

void tableView::setBgImg()
{
    engine::log::debug("felt: the table images are not built yet");
}
