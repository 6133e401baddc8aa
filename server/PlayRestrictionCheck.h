// The play-restriction check: turns a restriction notice of the game server and the back-end's
// restriction details into the restrictions document the lobby locks game groups with.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class PlayRestrictionCheck {
public:
    struct Options {
        // Server now in UTC milliseconds: the device clock plus the server-time offset.
        std::function<int64_t()> serverNowMillis;
        // A failed detail request shows its error popup (outside the table scene).
        bool showErrorPopup = true;
    };

    // Resolves with the working document: `playerRestrictions` of the global state when it
    // exists (changed in place), else a new {"games":{"temporary":{},"permanent":{}}}. A
    // "disabled" list naming Casino, Poker or Sports clears every listed group's flags at once;
    // an "enabled" list naming one of them asks the back-end and resolves after its answer. Stays
    // unsettled without a payload, for a malformed notice, and for an answer without "games".
    static engine::Promise<engine::Json> run(const engine::Json& payload, Options options);

    // Applies a restriction-detail answer to the working document. False (nothing changed) when
    // the answer has no "games".
    static bool evaluate(engine::Json& working, const engine::Json& answer, int64_t serverNowMillis);

    // "yyyy-MM-ddTHH:mm:ss" with optional fraction and zone designator ("Z", "+hh:mm", "-hh:mm");
    // the UTC milliseconds of the instant cut to whole seconds. A text without a designator is UTC.
    static std::optional<int64_t> parseBeginning(std::string_view text);
};
