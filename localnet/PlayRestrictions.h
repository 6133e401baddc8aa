// The local network's play-restriction document of one account: the changes a PUT asks for,
// checked whole before any is made.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace localnet {

class PlayRestrictions {
public:
    struct Outcome {
        // 200 with the document after the change, or the refusal's status and reason.
        int status = 200;
        std::string error;
    };

    PlayRestrictions() = delete;

    // Applies a PUT body to `document` at the UTC instant `nowMillis`. A body that is not an
    // object, names another section, group, period or play type, or holds an amount or duration
    // out of range is refused with 400; an exclusion that would end one for ever or end a running
    // one sooner with 409. A refused body changes nothing.
    //
    // "games" sets each named group's exclusion ({"duration": "P{n}D" or "Inf"}) and stamps its
    // "dateTime"; "debits" and "stakes" replace their sections whole, the back-end keeping what is
    // left of each spending limit ("available") and when its period starts again ("remainDate").
    static Outcome apply(engine::Json& document, const engine::Json& body, int64_t nowMillis);

    // "yyyy-MM-ddTHH:mm:ssZ".
    static std::string utcText(int64_t millis);

    // The longest exclusion and the highest amount, in days and in cents.
    static constexpr int64_t kLongestDays = 36500;
    static constexpr int64_t kHighestCents = 9'999'900;
};

} // namespace localnet
