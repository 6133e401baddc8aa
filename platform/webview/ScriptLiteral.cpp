// Writing and reading script string literals.
#include "platform/webview/ScriptLiteral.h"

#include "platform/net/HtmlEntities.h"
#include "platform/net/UrlCoding.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

void appendUnicodeEscape(std::string& out, unsigned value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", value & 0xFFFFu);
    out += buffer;
}

bool readHex(std::string_view text, std::size_t at, std::size_t count, uint32_t& value)
{
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t index = at; index < at + count; ++index) {
        int digit = url::hexDigitValue(text[index]);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return true;
}

} // namespace

std::string ScriptLiteral::quote(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('\'');
    for (std::size_t index = 0; index < text.size(); ++index) {
        auto byte = static_cast<unsigned char>(text[index]);
        switch (byte) {
        case '\\': out += "\\\\"; continue;
        case '\'': out += "\\'"; continue;
        case '\r': out += "\\r"; continue;
        case '\n': out += "\\n"; continue;
        default: break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            appendUnicodeEscape(out, byte);
            continue;
        }
        // C1 controls U+0080..U+009F are C2 80..C2 9F in UTF-8.
        if (byte == 0xC2 && index + 1 < text.size()) {
            auto next = static_cast<unsigned char>(text[index + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                appendUnicodeEscape(out, next);
                ++index;
                continue;
            }
        }
        // U+2028 and U+2029 end a line in older script engines: E2 80 A8 and E2 80 A9.
        if (byte == 0xE2 && index + 2 < text.size() && static_cast<unsigned char>(text[index + 1]) == 0x80) {
            auto last = static_cast<unsigned char>(text[index + 2]);
            if (last == 0xA8 || last == 0xA9) {
                appendUnicodeEscape(out, 0x2000u + last - 0xA8u + 0x28u);
                index += 2;
                continue;
            }
        }
        out.push_back(static_cast<char>(byte));
    }
    out.push_back('\'');
    return out;
}

std::optional<std::string> ScriptLiteral::unquote(std::string_view source, std::size_t& consumed, std::string* error)
{
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    if (source.empty() || (source[0] != '\'' && source[0] != '"')) {
        return fail("expected a string literal");
    }
    char quoteChar = source[0];
    std::string value;
    uint32_t pendingHighSurrogate = 0;
    auto flushSurrogate = [&]() {
        if (pendingHighSurrogate != 0) {
            html::appendUtf8(value, 0xFFFD);
            pendingHighSurrogate = 0;
        }
    };
    auto appendCodeUnit = [&](uint32_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            flushSurrogate();
            pendingHighSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (pendingHighSurrogate != 0) {
                uint32_t combined = 0x10000 + ((pendingHighSurrogate - 0xD800) << 10) + (unit - 0xDC00);
                pendingHighSurrogate = 0;
                html::appendUtf8(value, combined);
                return;
            }
            html::appendUtf8(value, 0xFFFD);
            return;
        }
        flushSurrogate();
        if (unit == 0) {
            value.push_back('\0');
            return;
        }
        html::appendUtf8(value, unit);
    };

    std::size_t index = 1;
    while (index < source.size()) {
        char character = source[index];
        if (character == quoteChar) {
            flushSurrogate();
            consumed = index + 1;
            return value;
        }
        if (character == '\r' || character == '\n') {
            return fail("line break inside a string literal");
        }
        if (character != '\\') {
            flushSurrogate();
            value.push_back(character);
            ++index;
            continue;
        }
        if (index + 1 >= source.size()) {
            break;
        }
        char escaped = source[index + 1];
        index += 2;
        uint32_t code = 0;
        switch (escaped) {
        case 'n': appendCodeUnit('\n'); break;
        case 'r': appendCodeUnit('\r'); break;
        case 't': appendCodeUnit('\t'); break;
        case 'b': appendCodeUnit('\b'); break;
        case 'f': appendCodeUnit('\f'); break;
        case 'v': appendCodeUnit('\v'); break;
        case '0':
            if (index < source.size() && source[index] >= '0' && source[index] <= '9') {
                return fail("octal escape in a string literal");
            }
            appendCodeUnit(0);
            break;
        case 'x':
            if (!readHex(source, index, 2, code)) {
                return fail("broken \\x escape");
            }
            index += 2;
            appendCodeUnit(code);
            break;
        case 'u':
            if (index < source.size() && source[index] == '{') {
                std::size_t close = source.find('}', index);
                if (close == std::string_view::npos || close == index + 1 || close - index - 1 > 6
                    || !readHex(source, index + 1, close - index - 1, code) || code > 0x10FFFF) {
                    return fail("broken \\u{} escape");
                }
                index = close + 1;
                flushSurrogate();
                html::appendUtf8(value, code);
                break;
            }
            if (!readHex(source, index, 4, code)) {
                return fail("broken \\u escape");
            }
            index += 4;
            appendCodeUnit(code);
            break;
        case '\r':
            // A line continuation adds nothing; CR LF counts as one break.
            if (index < source.size() && source[index] == '\n') {
                ++index;
            }
            break;
        case '\n':
            break;
        default:
            if (static_cast<unsigned char>(escaped) == 0xE2 && index + 1 < source.size()
                && static_cast<unsigned char>(source[index]) == 0x80
                && (static_cast<unsigned char>(source[index + 1]) == 0xA8 || static_cast<unsigned char>(source[index + 1]) == 0xA9)) {
                index += 2; // continuation over U+2028 or U+2029
                break;
            }
            flushSurrogate();
            value.push_back(escaped);
            break;
        }
    }
    return fail("unterminated string literal");
}

} // namespace engine
