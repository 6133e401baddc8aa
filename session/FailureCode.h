// Reading the code of a game-server failure: a number alone or at the start of a text.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>

class FailureCode {
public:
    // The leading decimal code of a failure value: a number, a text that begins with the code
    // ("614, wrong password"), or an object whose "reason" is one of those. Digits later in a
    // message never count, so "Error 5031" is no code at all.
    static std::optional<int32_t> leadingCode(const engine::Json& failure);
};
