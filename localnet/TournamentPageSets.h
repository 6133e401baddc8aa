// The local game server's data sets of one tournament's page: its "games" element, its details,
// blind levels, breaks, ranks, tables, prizes and prize structure, made from the listed element.
#pragma once

#include "localnet/TournamentGames.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <vector>

namespace localnet {

class TournamentPageSets {
public:
    // The "DataSetResult" that answers a "DataSet" query of a tournament page for a listed game;
    // none for any other packet or an unlisted game.
    static std::vector<engine::Json> answer(const engine::Json& packet, TournamentGames& games, int64_t nowMillis);

    // The sets of one element, each keyed as its data set delivers it.
    static engine::Json details(const engine::Json& element);
    static engine::Json levels(const engine::Json& element);
    static engine::Json breaks(const engine::Json& element);
    static engine::Json ranks(const engine::Json& element);
    static engine::Json tables(const engine::Json& element);
    static engine::Json prizes(const engine::Json& element);
};

} // namespace localnet
