// Merging play-restriction updates into a lobby screen's copy.
#include "lobby/RestrictionCopy.h"

// Builds and updates a screen's own copy of the play restrictions, whose "games" object holds a
// "temporary" and a "permanent" map.
engine::Json RestrictionCopy::empty()
{
    engine::Json games = engine::Json::object();
    games.set("temporary", engine::Json::object());
    games.set("permanent", engine::Json::object());
    engine::Json copy = engine::Json::object();
    copy.set("games", games);
    return copy;
}

bool RestrictionCopy::merge(engine::Json& copy, const engine::Json& update)
{
    // Gives the copy its "games" object, which the loop below writes into.
    if (copy.isEmpty() || copy.isNull()) {
        copy = empty();
    }
    const engine::Json games = update["restrictions"]["games"];
    if (!games.isObject()) {
        return false;
    }
    for (const char* key : {"temporary", "permanent"}) {
        const engine::Json entry = games[key];
        if (!entry.isEmpty() && !entry.isNull()) {
            // The whole map is replaced, not combined; an update with only "temporary" leaves
            // "permanent" as it was.
            copy["games"].set(key, entry);
        }
    }
    return true;
}
