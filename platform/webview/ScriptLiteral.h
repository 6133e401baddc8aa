// Single-quoted script string literals: the bridge writes them, the connector page reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ScriptLiteral {
public:
    // The text as a single-quoted literal in which backslash, the quote, CR, LF, U+2028, U+2029
    // and every other control character (C0, DEL, C1) are escaped, so the page receives the value
    // exactly and the literal can never end early or break the line.
    static std::string quote(std::string_view text);

    // Reads one single- or double-quoted literal at the start of `source` and returns its value;
    // `consumed` receives the literal's length. Standard escapes are decoded (\n, \r, \t, \b, \f,
    // \v, \0, \xHH, \uHHHH with surrogate pairs, \u{...}, line continuations; any other escaped
    // character stands for itself). An unterminated literal or a raw line break is an error.
    static std::optional<std::string> unquote(std::string_view source, std::size_t& consumed, std::string* error = nullptr);
};

} // namespace engine
