// The system packets of one table: notices, errors, kick-outs and the end of a game.
#include "packets/GamesApiSys.h"

#include "core/TextReplace.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBubblePopup.h"
#include "session/TableRoutes.h"
#include "core/PacketFields.h"

GamesApiSys* GamesApiSys::gamesApiSys = nullptr;

void GamesApiSys::awake()
{
    keepInstanceIn(gamesApiSys);
}

const TableRoutes& GamesApiSys::routes()
{
    static const TableRoutes routes = TableRoutes::of(gamesApiSys, {
        {"GameCancellation", &GamesApiSys::receiveMessage_GameCancellation},
        {"GameCompletion", &GamesApiSys::receiveMessage_GameCompletion},
        {"KickOut", &GamesApiSys::receiveMessage_KickOut},
        {"Notification", &GamesApiSys::ReceiveMessage_SystemWideMessage},
        {"Error", &GamesApiSys::ReceiveMessage_Error},
        {"TableDeletion", &GamesApiSys::ReceiveMessage_TableDeletion},
    });
    return routes;
}

// FIXME: the table work of the handlers other than the notice is not built yet: packets handled
// on arrival change nothing, and each queued packet hands the turn back at once.

void GamesApiSys::receiveMessage_GameCancellation(int32_t /*slot*/)
{
}

void GamesApiSys::receiveMessage_GameCompletion(int32_t /*slot*/)
{
}

void GamesApiSys::receiveMessage_KickOut(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiSys::ReceiveMessage_SystemWideMessage(int32_t slot, const engine::Json& payload)
{
    const engine::Json text = payload["content"]["text"];
    auto* bubble = CommonUi::ofChannel<CommonUiBubblePopup>(slot);
    if (!text.isString() || bubble == nullptr) {
        engine::log::warn("table notice: a notice without text or without a table at slot " + std::to_string(slot)
            + " was dropped");
        return;
    }
    // The notice keeps the escapes of its printed form; the bubble turns its escaped line breaks
    // into line breaks and drops every double quote.
    const std::string shown = TextReplace::replaceAll(text.dump(), "\\\"", "\"");
    bubble->SetAlertMsg(true, shown, PacketFields::intOr(payload["duration"], kDefaultNoticeSeconds), "");
}

void GamesApiSys::ReceiveMessage_Error(int32_t /*slot*/, const engine::Json& /*payload*/)
{
}

void GamesApiSys::ReceiveMessage_TableDeletion(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}
