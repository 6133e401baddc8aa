// The lobby's entry gates.
#include "lobby/LobbyGate.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The value is the boolean, or a text of it in any case.
bool reads(const engine::Json& value, bool expected)
{
    // A JSON boolean is settled here and never reaches the text comparison.
    if (value.isBool()) {
        return value.asBool() == expected;
    }
    if (!value.isString()) {
        return false;
    }
    std::string text = value.asString();
    // std::tolower is only defined for values an unsigned char can hold, hence the lambda's
    // parameter type; a plain char may be negative. "FALSE" becomes "false" and matches.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == (expected ? "true" : "false");
}

} // namespace

bool LobbyGate::readsFalse(const engine::Json& value)
{
    return reads(value, false);
}

bool LobbyGate::readsTrue(const engine::Json& value)
{
    return reads(value, true);
}

bool LobbyGate::isExcluded(const engine::Json& restrictions, std::string_view group)
{
    const engine::Json games = restrictions["games"];
    return readsTrue(games["temporary"][group]) || readsTrue(games["permanent"][group]);
}

bool LobbyGate::isOpen(const engine::Json& restrictions, const engine::Json& disableGames, std::string_view group,
    std::optional<std::string_view> disableKey)
{
    if (restrictions.isEmpty() || restrictions.isNull()) {
        return false;
    }
    for (const char* kind : {"temporary", "permanent"}) {
        const engine::Json groups = restrictions["games"][kind];
        // The name must be present before its value counts. With "temporary" holding the group as
        // "False" the loop goes on to "permanent"; a null there closes the entry at once.
        if (groups.has(group) && !readsFalse(groups[group])) {
            return false;
        }
    }
    // Without a key the disable-games record is not consulted.
    if (!disableKey) {
        return true;
    }
    return disableGames.isObject() && disableGames.has(*disableKey) && readsFalse(disableGames[*disableKey]);
}
