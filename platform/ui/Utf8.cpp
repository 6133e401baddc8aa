// UTF-8 decoding and encoding.
#include "platform/ui/Utf8.h"

#include <cstdio>

namespace engine::utf8 {

namespace {

// Converts between UTF-8 bytes and code points, and sorts code points into classes for text layout
// by fixed ranges and character lists. Decoding and encoding both put this replacement character
// where a value is not a valid code point, so encoded output is well-formed UTF-8 whatever came
// in. The range tables are searched in order with an early exit, which depends on their being
// sorted.
constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes have the top bits 10, so 0xB8 is one and 0xE4, which leads a sequence, is
// not.
bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

} // namespace

// The lead byte gives the length and the first bits, and each further byte adds six. For E4 B8 AD
// the value goes from 0x4 to 0x138 to 0x4E2D.
std::u32string decode(std::string_view text)
{
    std::u32string result;
    // Each code point uses up at least one byte, so the byte count is enough room for the whole
    // result.
    result.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        auto lead = static_cast<unsigned char>(text[index]);
        std::size_t extra = 0;
        char32_t codePoint = 0;
        // The smallest value that needs this sequence length; C0 AF would give 0x2F, which is
        // below 0x80 and therefore refused as overlong.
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
            // Reached by a continuation byte without a lead and by bytes from 0xF8 up, which start
            // no sequence.
            result.push_back(kReplacement);
            ++index;
            continue;
        }
        // The last byte needed is at index + extra, so a sequence cut off by the end of the text
        // fails here before anything is read past it.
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
            // Only the lead is skipped, so whatever follows gets its own chance: E4 41 gives
            // U+FFFD and then "A", while a lone E4 B8 gives two replacements.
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
    // Surrogates and values past U+10FFFF have no UTF-8 form and are written as U+FFFD, which
    // takes three bytes.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacement;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits give 3, the lower six 0x29.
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
    // One byte for each code point is the least needed; text beyond ASCII makes the string grow.
    result.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) {
        append(result, codePoint);
    }
    return result;
}

// Decodes the whole text to count it, so the cost grows with its length, and each malformed byte
// that decode replaces counts as one character.
std::size_t length(std::string_view text)
{
    return decode(text).size();
}

namespace {

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;
};

// Stops at the first range that begins past the code point, so an entry out of ascending order
// could be missed.
template <std::size_t N>
bool inRanges(const Range (&ranges)[N], char32_t codePoint)
{
    for (const Range& range : ranges) {
        if (codePoint < range.first) {
            return false;
        }
        if (codePoint <= range.last) {
            return true;
        }
    }
    return false;
}

// In ascending order.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, // Hangul leading consonants
    {0x2E80, 0x303E}, // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF}, // kana, bopomofo, Hangul compatibility, CJK compatibility
    {0x3400, 0x4DBF}, // CJK extension A
    {0x4E00, 0x9FFF}, // CJK unified ideographs
    {0xA000, 0xA4CF}, // Yi
    {0xAC00, 0xD7A3}, // Hangul syllables
    {0xF900, 0xFAFF}, // CJK compatibility ideographs
    {0xFE30, 0xFE4F}, // CJK compatibility forms
    {0xFF00, 0xFF60}, // full-width forms
    {0xFFE0, 0xFFE6}, // full-width signs
    {0x20000, 0x2FFFD}, // CJK extensions B and later
    {0x30000, 0x3FFFD},
};

// Must stay in ascending order for inRanges. Hangul syllables are left out although kWide has
// them, so U+AC00 is wide but does not allow a break on either side.
constexpr Range kBreaksAnywhere[] = {
    {0x2E80, 0x2FDF}, // CJK radicals
    {0x3005, 0x3007}, // ideographic iteration mark, closing mark, number zero
    {0x3040, 0x30FF}, // kana
    {0x3100, 0x312F}, // bopomofo
    {0x3190, 0x31FF}, // kanbun, bopomofo extension, strokes, katakana extension
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xF900, 0xFAFF},
    {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

// A character can be here and in kBreaksAnywhere as well: U+30FC is both, so neither answer rules
// out the other.
constexpr std::u32string_view kClosing = U")]}>,.;:!?%\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011"
                                           U"\u3015\u3017\u301F\u30FC\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
constexpr std::u32string_view kOpening = U"([{<\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u301D"
                                           U"\uFF08\uFF3B\uFF5B";

} // namespace

std::string codePointName(char32_t codePoint)
{
    char name[16];
    // Pads to at least four digits, so 0x41 gives "U+0041"; even eight digits with the prefix and
    // the terminator fit the buffer.
    std::snprintf(name, sizeof(name), "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

bool isInvisible(char32_t codePoint)
{
    // The ranges stop short of the space (U+0020) and the no-break space (U+00A0), which keep
    // their width.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || (codePoint >= 0x200B && codePoint <= 0x200F)
        || (codePoint >= 0x2060 && codePoint <= 0x2064) || (codePoint >= 0xFE00 && codePoint <= 0xFE0F)
        || codePoint == 0xFEFF;
}

bool isWide(char32_t codePoint)
{
    // The first comparison answers for Latin text without a walk through the table.
    return codePoint >= kWide[0].first && inRanges(kWide, codePoint);
}

bool breaksAnywhere(char32_t codePoint)
{
    return codePoint >= kBreaksAnywhere[0].first && inRanges(kBreaksAnywhere, codePoint);
}

bool isClosingPunctuation(char32_t codePoint)
{
    return kClosing.find(codePoint) != std::u32string_view::npos;
}

bool isOpeningPunctuation(char32_t codePoint)
{
    return kOpening.find(codePoint) != std::u32string_view::npos;
}

} // namespace engine::utf8
