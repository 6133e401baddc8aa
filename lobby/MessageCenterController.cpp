// The lobby's message centre.
#include "lobby/MessageCenterController.h"

#include "platform/log/Log.h"

void MessageCenterController::fetchClientMessage(const std::string& /*whereIs*/)
{
    engine::log::debug("lobby: fetchClientMessage is not built yet");
}

void MessageCenterController::clearMessageCenterData()
{
    engine::log::debug("lobby: clearMessageCenterData is not built yet");
}

void MessageCenterController::setScrollUp()
{
    engine::log::debug("lobby: the message centre's scrolling is not built yet");
}

void MessageCenterController::updateData()
{
    engine::log::debug("lobby: the message centre's list is not built yet");
}

void MessageCenterController::UpdateMessageCnt()
{
    engine::log::debug("lobby: the unread count is not built yet");
}

void MessageCenterController::SetLocalizableString()
{
    engine::log::debug("lobby: the message centre's texts are not built yet");
}
