// UTF-8 decoding and encoding for the text widgets, which count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Malformed sequences decode to U+FFFD one byte at a time, so no input is ever dropped silently.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
void append(std::string& out, char32_t codePoint);
// The number of characters (code points) in the text.
std::size_t length(std::string_view text);

} // namespace engine::utf8
