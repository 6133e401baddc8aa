// The local game server's data sets of one tournament's page: its "games" element, its details
// with the prize pool's parts and the qualifiers, blind levels, breaks, ranks, tables, prizes,
// prize structure and stakings, made from the listed element, and the watched table's timers.
#pragma once

#include "localnet/TournamentGames.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <vector>

namespace localnet {

class TournamentPageSets {
public:
    // The "DataSetResult" that answers a "DataSet" query of a tournament page for a listed game,
    // or the "TableState" with the level and break timers that answers a "Watch" of a running
    // tournament's table; none for any other packet or an unlisted game.
    static std::vector<engine::Json> answer(const engine::Json& packet, TournamentGames& games, int64_t nowMillis);

    // The sets of one element, each keyed as its data set delivers it.
    static engine::Json details(const engine::Json& element);
    static engine::Json levels(const engine::Json& element);
    static engine::Json breaks(const engine::Json& element);
    static engine::Json ranks(const engine::Json& element);
    static engine::Json tables(const engine::Json& element);
    static engine::Json prizes(const engine::Json& element);
    // The listed tournaments that qualify for a guaranteed scheduled one.
    static engine::Json qualifiers(const engine::Json& element, TournamentGames& games, int64_t nowMillis);
    // The shares per range of entrants, or a satellite's seat.
    static engine::Json prizeStructure(const engine::Json& element, TournamentGames& games, int64_t nowMillis);
    static engine::Json watchedTableState(const engine::Json& element, int64_t tableNumber);
};

} // namespace localnet
