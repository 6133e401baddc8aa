// The lobby's message centre.
#include "lobby/MessageCenterController.h"

#include "platform/log/Log.h"

void MessageCenterController::fetchClientMessage(const std::string& /*whereIs*/)
{
    engine::log::debug("lobby: fetchClientMessage is not built yet");
}
