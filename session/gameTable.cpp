// Opening tables from the lobby, and the tests of a game's buy-in methods.
#include "session/gameTable.h"

#include "core/Format.h"
#include "platform/log/Log.h"

void gameTable::gameStart(const engine::Json& row, const engine::Json& /*entryIndexes*/, bool /*isBackPrevousSelectedView*/)
{
    engine::log::info("lobby: opening game " + Format::ToString(row["gameNumber"]) + " is not built yet");
}

bool gameTable::isSupportOnlyTicket(const engine::Json& methods)
{
    const auto holds = [&methods](std::string_view method) { return Format::indexOf(methods, method) >= 0; };
    const bool bothTickets = holds("Bounded Ticket") && holds("Generic Ticket");
    if (methods.size() == 2) {
        return bothTickets;
    }
    return methods.size() == 3 && bothTickets && holds("Promotion Ticket");
}
