// The disable-games record: the game types the player hid in the settings.
#pragma once

#include "platform/json/Json.h"

#include <array>
#include <string_view>

class DisableGames {
public:
    // The record's members when the preference document has none of its own, in their order.
    static constexpr std::array<std::string_view, 13> kKeys = {"blackjack", "fleetor", "casino", "doubeOrNothing",
        "holdemCashGames", "jackpots", "noRathole", "omahaAndStud", "slot", "spinToGetIn", "spinToStake", "sports",
        "tournaments"};

    // The preference document's own "disableGames" object, shared so that later edits of the
    // preference are seen at once; without one (or when it is not an object) a new record with
    // every key false.
    static engine::Json fromPreference(const engine::Json& preference);
    static engine::Json defaults();
};
