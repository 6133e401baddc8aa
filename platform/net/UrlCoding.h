// Percent-encoding of URL parts and form values, and parsing of query strings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::url {

// Every byte but the unreserved characters (letters, digits, "-", ".", "_", "~") becomes %XX,
// so the result is safe as a query value or a path segment.
// The value of one hexadecimal digit, or -1 when the character is none.
int hexDigitValue(char character);

std::string percentEncode(std::string_view text);

// application/x-www-form-urlencoded: letters, digits and "*-._" stay, a space becomes "+",
// every other byte %XX.
std::string formEncode(std::string_view text);

// Decodes %XX sequences (and "+" as a space when asked). A "%" that is not followed by two hex
// digits is kept as it stands, so broken input never fails.
std::string percentDecode(std::string_view text, bool plusAsSpace = false);

// The pairs of a query string ("a=1&b=x%20y", with or without the leading "?"), decoded, in
// their order; "+" reads as a space; a key without "=" has an empty value.
std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query);

// The same pairs as a map; when a key repeats, the first value wins.
std::map<std::string, std::string> queryArguments(std::string_view query);

} // namespace engine::url
