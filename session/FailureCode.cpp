// Reading the code of a game-server failure.
#include "session/FailureCode.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace {

// More digits than a 32-bit code holds are no code.
constexpr std::size_t kMaxDigits = 9;

} // namespace

std::optional<int32_t> FailureCode::leadingCode(const engine::Json& failure)
{
    if (failure.isObject()) {
        return failure.has("reason") ? leadingCode(failure["reason"]) : std::nullopt;
    }
    if (failure.isInt()) {
        const int64_t value = failure.asInt();
        if (value < 0 || value > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }
    if (!failure.isString()) {
        return std::nullopt;
    }
    const std::string text = failure.asString();
    std::size_t position = 0;
    // A text with a comma carries its code as the first number anywhere in it ("ERR-623, try
    // later" is 623).
    const bool hasComma = text.find(',') != std::string::npos;
    if (hasComma) {
        while (position < text.size() && (text[position] < '0' || text[position] > '9')) {
            ++position;
        }
    }
    while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) {
        ++position;
    }
    int32_t code = 0;
    std::size_t digits = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        if (++digits > kMaxDigits) {
            return std::nullopt;
        }
        code = code * 10 + (text[position] - '0');
        ++position;
    }
    // Otherwise the code must stand alone: "614" and "616 duplicate ip" hold one, "614abc" does not.
    if (digits == 0
        || (!hasComma && position < text.size() && std::isalpha(static_cast<unsigned char>(text[position])) != 0)) {
        return std::nullopt;
    }
    return code;
}
