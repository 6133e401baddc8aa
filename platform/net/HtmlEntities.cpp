// HTML character-reference encoding and the small decoder of our own.
#include "platform/net/HtmlEntities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::html {

namespace {

struct NamedReference {
    std::string_view name;
    char32_t codePoint;
};

// Sorted by name for binary search.
constexpr NamedReference kNamedReferences[] = {
    {"AElig", 0xC6},
    {"Aacute", 0xC1},
    {"Acirc", 0xC2},
    {"Agrave", 0xC0},
    {"Alpha", 0x391},
    {"Aring", 0xC5},
    {"Atilde", 0xC3},
    {"Auml", 0xC4},
    {"Beta", 0x392},
    {"Ccedil", 0xC7},
    {"Chi", 0x3A7},
    {"Dagger", 0x2021},
    {"Delta", 0x394},
    {"ETH", 0xD0},
    {"Eacute", 0xC9},
    {"Ecirc", 0xCA},
    {"Egrave", 0xC8},
    {"Epsilon", 0x395},
    {"Eta", 0x397},
    {"Euml", 0xCB},
    {"Gamma", 0x393},
    {"Iacute", 0xCD},
    {"Icirc", 0xCE},
    {"Igrave", 0xCC},
    {"Iota", 0x399},
    {"Iuml", 0xCF},
    {"Kappa", 0x39A},
    {"Lambda", 0x39B},
    {"Mu", 0x39C},
    {"Ntilde", 0xD1},
    {"Nu", 0x39D},
    {"OElig", 0x152},
    {"Oacute", 0xD3},
    {"Ocirc", 0xD4},
    {"Ograve", 0xD2},
    {"Omega", 0x3A9},
    {"Omicron", 0x39F},
    {"Oslash", 0xD8},
    {"Otilde", 0xD5},
    {"Ouml", 0xD6},
    {"Phi", 0x3A6},
    {"Pi", 0x3A0},
    {"Prime", 0x2033},
    {"Psi", 0x3A8},
    {"Rho", 0x3A1},
    {"Scaron", 0x160},
    {"Sigma", 0x3A3},
    {"THORN", 0xDE},
    {"Tau", 0x3A4},
    {"Theta", 0x398},
    {"Uacute", 0xDA},
    {"Ucirc", 0xDB},
    {"Ugrave", 0xD9},
    {"Upsilon", 0x3A5},
    {"Uuml", 0xDC},
    {"Xi", 0x39E},
    {"Yacute", 0xDD},
    {"Yuml", 0x178},
    {"Zeta", 0x396},
    {"aacute", 0xE1},
    {"acirc", 0xE2},
    {"acute", 0xB4},
    {"aelig", 0xE6},
    {"agrave", 0xE0},
    {"alefsym", 0x2135},
    {"alpha", 0x3B1},
    {"amp", 0x26},
    {"and", 0x2227},
    {"ang", 0x2220},
    {"apos", 0x27},
    {"aring", 0xE5},
    {"asymp", 0x2248},
    {"atilde", 0xE3},
    {"auml", 0xE4},
    {"bdquo", 0x201E},
    {"beta", 0x3B2},
    {"brvbar", 0xA6},
    {"bull", 0x2022},
    {"cap", 0x2229},
    {"ccedil", 0xE7},
    {"cedil", 0xB8},
    {"cent", 0xA2},
    {"chi", 0x3C7},
    {"circ", 0x2C6},
    {"clubs", 0x2663},
    {"cong", 0x2245},
    {"copy", 0xA9},
    {"crarr", 0x21B5},
    {"cup", 0x222A},
    {"curren", 0xA4},
    {"dArr", 0x21D3},
    {"dagger", 0x2020},
    {"darr", 0x2193},
    {"deg", 0xB0},
    {"delta", 0x3B4},
    {"diams", 0x2666},
    {"divide", 0xF7},
    {"eacute", 0xE9},
    {"ecirc", 0xEA},
    {"egrave", 0xE8},
    {"empty", 0x2205},
    {"emsp", 0x2003},
    {"ensp", 0x2002},
    {"epsilon", 0x3B5},
    {"equiv", 0x2261},
    {"eta", 0x3B7},
    {"eth", 0xF0},
    {"euml", 0xEB},
    {"euro", 0x20AC},
    {"exist", 0x2203},
    {"fnof", 0x192},
    {"forall", 0x2200},
    {"frac12", 0xBD},
    {"frac14", 0xBC},
    {"frac34", 0xBE},
    {"frasl", 0x2044},
    {"gamma", 0x3B3},
    {"ge", 0x2265},
    {"gt", 0x3E},
    {"hArr", 0x21D4},
    {"harr", 0x2194},
    {"hearts", 0x2665},
    {"hellip", 0x2026},
    {"iacute", 0xED},
    {"icirc", 0xEE},
    {"iexcl", 0xA1},
    {"igrave", 0xEC},
    {"image", 0x2111},
    {"infin", 0x221E},
    {"int", 0x222B},
    {"iota", 0x3B9},
    {"iquest", 0xBF},
    {"isin", 0x2208},
    {"iuml", 0xEF},
    {"kappa", 0x3BA},
    {"lArr", 0x21D0},
    {"lambda", 0x3BB},
    {"lang", 0x2329},
    {"laquo", 0xAB},
    {"larr", 0x2190},
    {"lceil", 0x2308},
    {"ldquo", 0x201C},
    {"le", 0x2264},
    {"lfloor", 0x230A},
    {"lowast", 0x2217},
    {"loz", 0x25CA},
    {"lrm", 0x200E},
    {"lsaquo", 0x2039},
    {"lsquo", 0x2018},
    {"lt", 0x3C},
    {"macr", 0xAF},
    {"mdash", 0x2014},
    {"micro", 0xB5},
    {"middot", 0xB7},
    {"minus", 0x2212},
    {"mu", 0x3BC},
    {"nabla", 0x2207},
    {"nbsp", 0xA0},
    {"ndash", 0x2013},
    {"ne", 0x2260},
    {"ni", 0x220B},
    {"not", 0xAC},
    {"notin", 0x2209},
    {"nsub", 0x2284},
    {"ntilde", 0xF1},
    {"nu", 0x3BD},
    {"oacute", 0xF3},
    {"ocirc", 0xF4},
    {"oelig", 0x153},
    {"ograve", 0xF2},
    {"oline", 0x203E},
    {"omega", 0x3C9},
    {"omicron", 0x3BF},
    {"oplus", 0x2295},
    {"or", 0x2228},
    {"ordf", 0xAA},
    {"ordm", 0xBA},
    {"oslash", 0xF8},
    {"otilde", 0xF5},
    {"otimes", 0x2297},
    {"ouml", 0xF6},
    {"para", 0xB6},
    {"part", 0x2202},
    {"permil", 0x2030},
    {"perp", 0x22A5},
    {"phi", 0x3C6},
    {"pi", 0x3C0},
    {"piv", 0x3D6},
    {"plusmn", 0xB1},
    {"pound", 0xA3},
    {"prime", 0x2032},
    {"prod", 0x220F},
    {"prop", 0x221D},
    {"psi", 0x3C8},
    {"quot", 0x22},
    {"rArr", 0x21D2},
    {"radic", 0x221A},
    {"rang", 0x232A},
    {"raquo", 0xBB},
    {"rarr", 0x2192},
    {"rceil", 0x2309},
    {"rdquo", 0x201D},
    {"real", 0x211C},
    {"reg", 0xAE},
    {"rfloor", 0x230B},
    {"rho", 0x3C1},
    {"rlm", 0x200F},
    {"rsaquo", 0x203A},
    {"rsquo", 0x2019},
    {"sbquo", 0x201A},
    {"scaron", 0x161},
    {"sdot", 0x22C5},
    {"sect", 0xA7},
    {"shy", 0xAD},
    {"sigma", 0x3C3},
    {"sigmaf", 0x3C2},
    {"sim", 0x223C},
    {"spades", 0x2660},
    {"sub", 0x2282},
    {"sube", 0x2286},
    {"sum", 0x2211},
    {"sup", 0x2283},
    {"sup1", 0xB9},
    {"sup2", 0xB2},
    {"sup3", 0xB3},
    {"supe", 0x2287},
    {"szlig", 0xDF},
    {"tau", 0x3C4},
    {"there4", 0x2234},
    {"theta", 0x3B8},
    {"thetasym", 0x3D1},
    {"thinsp", 0x2009},
    {"thorn", 0xFE},
    {"tilde", 0x2DC},
    {"times", 0xD7},
    {"trade", 0x2122},
    {"uArr", 0x21D1},
    {"uacute", 0xFA},
    {"uarr", 0x2191},
    {"ucirc", 0xFB},
    {"ugrave", 0xF9},
    {"uml", 0xA8},
    {"upsih", 0x3D2},
    {"upsilon", 0x3C5},
    {"uuml", 0xFC},
    {"weierp", 0x2118},
    {"xi", 0x3BE},
    {"yacute", 0xFD},
    {"yen", 0xA5},
    {"yuml", 0xFF},
    {"zeta", 0x3B6},
    {"zwj", 0x200D},
    {"zwnj", 0x200C},
};

constexpr std::size_t kLongestName = 8;

// How far after an "&" the terminating ";" may stand.
constexpr std::size_t kLookAhead = 32;

const NamedReference* findNamed(std::string_view name)
{
    auto begin = std::begin(kNamedReferences);
    auto end = std::end(kNamedReferences);
    auto found = std::lower_bound(begin, end, name, [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
    if (found != end && found->name == name) {
        return found;
    }
    return nullptr;
}

bool isHexDigit(char character)
{
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

// Reads a numeric reference body ("#123" or "#x1F", without "&" and ";"); false when it is not one.
bool readNumeric(std::string_view body, char32_t& codePoint)
{
    if (body.size() < 2 || body[0] != '#') {
        return false;
    }
    bool hex = body[1] == 'x' || body[1] == 'X';
    std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) {
        return false;
    }
    uint64_t value = 0;
    for (char digit : digits) {
        if (hex ? !isHexDigit(digit) : !(digit >= '0' && digit <= '9')) {
            return false;
        }
        int number = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
        value = value * (hex ? 16 : 10) + static_cast<uint64_t>(number);
        if (value > 0x10FFFF) {
            value = 0x110000; // keeps growing numbers from overflowing; still out of range
        }
    }
    codePoint = static_cast<char32_t>(value);
    return true;
}

// The characters encode() replaces, and their references.
struct Replaced {
    char character;
    std::string_view reference;
};

constexpr Replaced kReplaced[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

// Eight bytes of text with the first one lowest, whatever the machine's byte order.
uint64_t loadWord(const char* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

// Decodes one of the references encode() writes (and "&apos;") at the start of the text, which
// starts with "&": the character, and the number of characters taken (0 for any other text).
std::size_t takeCommon(std::string_view text, char& character)
{
    struct Common {
        uint64_t bytes;
        uint64_t mask;
        std::size_t length;
        char character;
    };
    // The references as the first bytes of a little-endian word, with the mask of their bytes.
    static constexpr auto word = [](std::string_view reference) {
        uint64_t bytes = 0;
        for (std::size_t at = reference.size(); at-- > 0;) {
            bytes = (bytes << 8) | static_cast<unsigned char>(reference[at]);
        }
        return bytes;
    };
    static constexpr auto mask = [](std::size_t length) { return length >= 8 ? ~uint64_t {0} : (uint64_t {1} << (8 * length)) - 1; };
    static constexpr Common kCommon[] = {
        {word("&quot;"), mask(6), 6, '"'},
        {word("&amp;"), mask(5), 5, '&'},
        {word("&lt;"), mask(4), 4, '<'},
        {word("&gt;"), mask(4), 4, '>'},
        {word("&#39;"), mask(5), 5, '\''},
        {word("&apos;"), mask(6), 6, '\''},
    };
    uint64_t ahead = 0;
    if (text.size() >= 8) {
        ahead = loadWord(text.data());
    } else {
        for (std::size_t at = text.size(); at-- > 0;) {
            ahead = (ahead << 8) | static_cast<unsigned char>(text[at]);
        }
    }
    for (const Common& common : kCommon) {
        if ((ahead & common.mask) == common.bytes && common.length <= text.size()) {
            character = common.character;
            return common.length;
        }
    }
    return 0;
}

// Room for the longest reference encode() writes, which is written as this many bytes at once.
constexpr std::size_t kPaddedReference = 8;

// Each character's reference as the bytes of one store, and its length (0: kept as it is).
struct PaddedReference {
    char bytes[kPaddedReference];
    std::size_t length;
};

constexpr std::array<PaddedReference, 256> makePaddedReferences()
{
    std::array<PaddedReference, 256> padded{};
    for (const Replaced& replaced : kReplaced) {
        PaddedReference& entry = padded[static_cast<unsigned char>(replaced.character)];
        for (std::size_t at = 0; at < replaced.reference.size(); ++at) {
            entry.bytes[at] = replaced.reference[at];
        }
        entry.length = replaced.reference.size();
    }
    return padded;
}

constexpr std::array<PaddedReference, 256> kPaddedReferences = makePaddedReferences();

// Writes the character's reference (all kPaddedReference bytes, of which the reference's own
// count) and returns the end of the reference.
char* writeReference(char character, char* out)
{
    const PaddedReference& reference = kPaddedReferences[static_cast<unsigned char>(character)];
    std::memcpy(out, reference.bytes, kPaddedReference);
    return out + reference.length;
}

constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of the word that equals the character. Only the lowest marked byte
// is sure (a borrow can mark bytes above it too), which is the only one the callers use.
constexpr uint64_t bytesEqualTo(uint64_t word, char character)
{
    const uint64_t difference = word ^ (kEveryByte * static_cast<unsigned char>(character));
    return (difference - kEveryByte) & ~difference & kHighBits;
}

// The same for the characters encode() replaces.
constexpr uint64_t encodedBytes(uint64_t word)
{
    return bytesEqualTo(word, '&') | bytesEqualTo(word, '<') | bytesEqualTo(word, '>') | bytesEqualTo(word, '"')
        | bytesEqualTo(word, '\'');
}

#if defined(__SSE2__)
constexpr std::size_t kBlock = 16;

// Encodes the first `count` (at most kBlock) bytes at `in`, reading up to 2 * kBlock bytes
// there, and returns the end of what it wrote; it stores up to kBlock bytes past that end.
char* encodeBlock(const char* in, std::size_t count, char* out)
{
    const auto load = [](const char* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); };
    const auto store = [](char* to, __m128i bytes) { _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes); };
    const __m128i block = load(in);
    const auto equal = [&block](char character) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(character)); };
    const __m128i found = _mm_or_si128(_mm_or_si128(_mm_or_si128(equal('&'), equal('<')), _mm_or_si128(equal('>'), equal('"'))), equal('\''));
    auto marks = static_cast<unsigned>(_mm_movemask_epi8(found)) & ((1U << count) - 1U);
    std::size_t copied = 0;
    // Each run before a reference goes as one whole block; the bytes it writes past the run are
    // written again.
    while (marks != 0) {
        const auto at = static_cast<std::size_t>(std::countr_zero(marks));
        store(out, load(in + copied));
        out += at - copied;
        out = writeReference(in[at], out);
        copied = at + 1;
        marks &= marks - 1;
    }
    store(out, load(in + copied));
    return out + (count - copied);
}

// The most a block writes: every byte as the longest reference, and the stores past the end.
constexpr std::size_t kBlockRoom = kBlock * 6 + kBlock + kPaddedReference;
#else
constexpr std::size_t kBlockRoom = 2 * kPaddedReference;
#endif

} // namespace

void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = 0xFFFD;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string encode(std::string_view text)
{
    std::string encoded;
    encodeInto(text, encoded);
    return encoded;
}

void encodeInto(std::string_view text, std::string& encoded)
{
    // Written in place, a block of text at a time, into room that is checked before each block
    // (JSON text has a quote in about every sixth character, so twice the text mostly suffices)
    // and doubled when short. A block writes at most kBlockRoom bytes, stores past its end
    // included.
    encoded.resize(text.size() * 2 + kBlockRoom);
    char* out = encoded.data();
    char* limit = encoded.data() + encoded.size();
    const auto ensureRoom = [&] {
        if (limit - out < static_cast<std::ptrdiff_t>(kBlockRoom)) {
            const auto written = static_cast<std::size_t>(out - encoded.data());
            encoded.resize(encoded.size() * 2);
            out = encoded.data() + written;
            limit = encoded.data() + encoded.size();
        }
    };
    const char* at = text.data();
    const char* const end = at + text.size();
#if defined(__SSE2__)
    // Blocks read up to twice their size ahead, so the last bytes are copied into padded room.
    while (end - at >= static_cast<std::ptrdiff_t>(2 * kBlock)) {
        ensureRoom();
        out = encodeBlock(at, kBlock, out);
        at += kBlock;
    }
    alignas(16) char tail[3 * kBlock] = {};
    const auto rest = static_cast<std::size_t>(end - at);
    if (rest > 0) {
        std::memcpy(tail, at, rest);
    }
    for (std::size_t done = 0; done < rest; done += kBlock) {
        ensureRoom();
        out = encodeBlock(tail + done, std::min(kBlock, rest - done), out);
    }
#else
    while (end - at >= 8) {
        ensureRoom();
        const uint64_t found = encodedBytes(loadWord(at));
        // Copying all eight is harmless: the bytes after a reference are written again.
        std::memcpy(out, at, 8);
        if (found == 0) {
            out += 8;
            at += 8;
            continue;
        }
        const auto before = static_cast<std::size_t>(std::countr_zero(found) / 8);
        out += before;
        at += before;
        out = writeReference(*at++, out);
    }
    for (; at != end; ++at) {
        ensureRoom();
        if (kPaddedReferences[static_cast<unsigned char>(*at)].length == 0) {
            *out++ = *at;
        } else {
            out = writeReference(*at, out);
        }
    }
#endif
    encoded.resize(static_cast<std::size_t>(out - encoded.data()));
}

std::string decode(std::string_view text)
{
    std::string decoded;
    decodeInto(text, decoded);
    return decoded;
}

void decodeInto(std::string_view text, std::string& decoded)
{
    // Every reference is at least as long as the UTF-8 text it stands for, so the decoded text is
    // never longer than the encoded one: it is written in place and cut to its length, copied
    // eight bytes at a time between the "&".
    decoded.resize(text.size());
    char* out = decoded.data();
    std::size_t index = 0;
    while (index < text.size()) {
        if (text.size() - index >= 8) {
            const uint64_t found = bytesEqualTo(loadWord(text.data() + index), '&');
            std::memcpy(out, text.data() + index, 8);
            if (found == 0) {
                out += 8;
                index += 8;
                continue;
            }
            const auto before = static_cast<std::size_t>(std::countr_zero(found) / 8);
            out += before;
            index += before;
        } else if (text[index] != '&') {
            *out++ = text[index++];
            continue;
        }
        // At an "&". The references the connector page writes are taken without a search.
        char common = 0;
        if (const std::size_t taken = takeCommon(text.substr(index), common)) {
            *out++ = common;
            index += taken;
            continue;
        }
        // Numeric references are at most "#x10FFFF" plus leading zeros; names are short. Only a
        // bounded stretch after the "&" is searched for the terminating ";", so a text of many
        // "&" without one is still decoded in one pass.
        const std::string_view ahead = text.substr(index + 1, kLookAhead);
        const std::size_t found = ahead.find(';');
        char32_t codePoint = 0;
        bool decodedOne = false;
        std::size_t semicolon = 0;
        if (found != std::string_view::npos) {
            semicolon = index + 1 + found;
            const std::string_view body = text.substr(index + 1, semicolon - index - 1);
            if (readNumeric(body, codePoint)) {
                decodedOne = true;
            } else if (body.size() <= kLongestName) {
                if (const NamedReference* named = findNamed(body)) {
                    codePoint = named->codePoint;
                    decodedOne = true;
                }
            }
        }
        if (!decodedOne) {
            *out++ = '&';
            ++index;
            continue;
        }
        std::string utf8;
        appendUtf8(utf8, codePoint);
        out = std::copy(utf8.begin(), utf8.end(), out);
        index = semicolon + 1;
    }
    decoded.resize(static_cast<std::size_t>(out - decoded.data()));
}

} // namespace engine::html
