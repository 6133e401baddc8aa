// UTF-8 decoding and encoding.
#include "platform/ui/Utf8.h"

namespace engine::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

} // namespace

std::u32string decode(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        auto lead = static_cast<unsigned char>(text[index]);
        std::size_t extra = 0;
        char32_t codePoint = 0;
        char32_t minimum = 0;
        if (lead < 0x80U) {
            result.push_back(lead);
            ++index;
            continue;
        }
        if ((lead & 0xE0U) == 0xC0U) {
            extra = 1;
            codePoint = lead & 0x1FU;
            minimum = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            extra = 2;
            codePoint = lead & 0x0FU;
            minimum = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            extra = 3;
            codePoint = lead & 0x07U;
            minimum = 0x10000;
        } else {
            result.push_back(kReplacement);
            ++index;
            continue;
        }
        bool valid = index + extra < text.size();
        for (std::size_t offset = 1; valid && offset <= extra; ++offset) {
            auto byte = static_cast<unsigned char>(text[index + offset]);
            if (!isContinuation(byte)) {
                valid = false;
                break;
            }
            codePoint = (codePoint << 6U) | (byte & 0x3FU);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (!valid || codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            result.push_back(kReplacement);
            ++index;
            continue;
        }
        result.push_back(codePoint);
        index += extra + 1;
    }
    return result;
}

void append(std::string& out, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacement;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0U | (codePoint >> 6U)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0U | (codePoint >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (codePoint >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (codePoint & 0x3FU)));
    }
}

std::string encode(std::u32string_view codePoints)
{
    std::string result;
    result.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) {
        append(result, codePoint);
    }
    return result;
}

std::size_t length(std::string_view text)
{
    return decode(text).size();
}

} // namespace engine::utf8
