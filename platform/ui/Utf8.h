// UTF-8 decoding and encoding for the text widgets, which count characters, not bytes, and the
// classes of characters that text layout treats apart.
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

// "U+4E2D": the character's number as Unicode writes it, for logs.
std::string codePointName(char32_t codePoint);

// Control and format characters (tabs, zero-width spaces and joiners, variation selectors, the
// byte-order mark): text layout gives them no room and draws nothing for them.
bool isInvisible(char32_t codePoint);
// East Asian wide and full-width characters (CJK ideographs and punctuation, kana, Hangul,
// full-width forms): a font draws them about one font size wide, twice a Latin letter.
bool isWide(char32_t codePoint);
// Characters of scripts written without spaces between words (CJK ideographs, kana), after and
// before which a line may break.
bool breaksAnywhere(char32_t codePoint);
// Punctuation that never starts a line (closing brackets, commas, full stops) and that never ends
// one (opening brackets), in both Latin and CJK forms.
bool isClosingPunctuation(char32_t codePoint);
bool isOpeningPunctuation(char32_t codePoint);

} // namespace engine::utf8
