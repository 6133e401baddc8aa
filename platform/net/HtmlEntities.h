// HTML character references: the encoding the connector page applies to packets, and its decoder.
#pragma once

#include <string>
#include <string_view>

namespace engine::html {

// Replaces "&", "<", ">", '"' and "'" with character references; everything else stays.
std::string encode(std::string_view text);
// The same into `out`, whose storage is reused.
void encodeInto(std::string_view text, std::string& out);

// Replaces the standard named references (the HTML 4 set and "&apos;") and decimal or hex
// numeric references, each terminated by ";", with their UTF-8 text. Unknown names and broken
// references stay as they stand; a numeric reference to NUL, a surrogate or a value beyond
// U+10FFFF becomes U+FFFD.
std::string decode(std::string_view text);
// The same into `out`, whose storage is reused.
void decodeInto(std::string_view text, std::string& out);

// Appends the UTF-8 form of a code point (U+FFFD for values that are not scalar values).
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace engine::html
