// Reading the disable-games record.
#include "lobby/DisableGames.h"

#include "platform/log/Log.h"

engine::Json DisableGames::defaults()
{
    engine::Json record = engine::Json::object();
    for (std::string_view key : kKeys) {
        record.set(key, false);
    }
    return record;
}

engine::Json DisableGames::fromPreference(const engine::Json& preference)
{
    const engine::Json own = preference["disableGames"];
    if (own.isObject()) {
        return own;
    }
    // A preference without the member gets the defaults quietly; only a value of the wrong kind is
    // logged.
    if (!own.isEmpty()) {
        engine::log::warn("lobby: the preference's disableGames is not an object; no game type is hidden");
    }
    // The new record is not stored in the preference, so edits to it stay separate.
    return defaults();
}
