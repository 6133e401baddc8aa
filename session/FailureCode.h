// Reading the code of a game-server failure: a number alone or at the start of a text, or the
// first number of a text that holds a comma.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>

class FailureCode {
public:
    // The decimal code of a failure value: a number, a text that begins with the code ("616
    // duplicate ip"), a text with a comma whose first run of digits is the code ("ERR-623, try
    // later"), or an object whose "reason" is one of those. Without a comma digits later in a
    // message never count, so "Error 5031" is no code at all.
    static std::optional<int32_t> leadingCode(const engine::Json& failure);
};
