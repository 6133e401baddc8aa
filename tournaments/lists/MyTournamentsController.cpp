// The my-tournaments list.
#include "tournaments/lists/MyTournamentsController.h"

#include "platform/log/Log.h"

void MyTournamentsController::onSocketMessage(const engine::Json& packet)
{
    engine::log::debug("my tournaments: packet " + packet["header"]["type"].asString());
}

void MyTournamentsController::SetLocalizableString()
{
    engine::log::debug("my tournaments: the texts are not built yet");
}
