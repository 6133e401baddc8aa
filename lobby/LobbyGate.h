// The gates of the lobby's entries: the player's exclusions from game groups and the game types
// the player hid in the settings.
#pragma once

#include "platform/json/Json.h"

#include <optional>
#include <string_view>

class LobbyGate {
public:
    // An entry of the game group (and, when given, the disable-games key) is open only when the
    // restriction record exists, neither its "games" → "temporary" nor "permanent" excludes the
    // group, and the disable-games record holds the key as false. A group the record does not
    // name is open; a key the disable-games record lacks is closed. Anything but a false value
    // (true, a text, null) excludes, so a malformed record never opens an entry.
    static bool isOpen(const engine::Json& restrictions, const engine::Json& disableGames, std::string_view group,
        std::optional<std::string_view> disableKey);

    // True when "games" → "temporary" or "permanent" marks the group as true: the player is
    // excluded from it. Unlike the gate, a malformed value does not count as an exclusion.
    static bool isExcluded(const engine::Json& restrictions, std::string_view group);

    // True for JSON false and for the text "false" in any case.
    static bool readsFalse(const engine::Json& value);
    // True for JSON true and for the text "true" in any case.
    static bool readsTrue(const engine::Json& value);
};
