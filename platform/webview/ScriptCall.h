// A call of a global page function as the bridge writes it: "window.name('text', 3);".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptValue {
    enum class Type { String, Number, Bool, Null };

    Type type = Type::Null;
    std::string text;      // strings
    double number = 0;     // numbers
    bool isInteger = false;
    int64_t integer = 0;   // numbers without fraction or exponent
    bool boolean = false;

    bool isString() const { return type == Type::String; }
    bool isNumber() const { return type == Type::Number; }
};

struct ScriptCall {
    std::string function;
    std::vector<ScriptValue> arguments;

    // Reads one call expression: optional "window.", a name, parenthesised arguments (string
    // literals, decimal numbers, true, false, null, undefined), an optional ";" and nothing else.
    // Anything that is not exactly such a call is refused with the reason.
    static std::optional<ScriptCall> parse(std::string_view script, std::string* error = nullptr);
};

} // namespace engine
