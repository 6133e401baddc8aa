// Reading a frame's header with Boost.JSON's parser and a handler that builds nothing.
#include "platform/webview/FrameHeader.h"

#include "platform/json/JsonBuilder.h"

#include <boost/json/basic_parser_impl.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {

namespace {

using ErrorCode = boost::json::error_code;
using StringView = boost::json::string_view;

class HeaderHandler {
public:
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);

    FrameHeader header;

    bool on_document_begin(ErrorCode&) { return true; }
    bool on_document_end(ErrorCode&) { return true; }

    bool on_object_begin(ErrorCode&)
    {
        if (m_depth == 0) {
            header.isObject = true;
        }
        valueBegins(Kind::Object);
        ++m_depth;
        return true;
    }
    bool on_object_end(std::size_t, ErrorCode&)
    {
        leave();
        return true;
    }
    bool on_array_begin(ErrorCode&)
    {
        valueBegins(Kind::Other);
        ++m_depth;
        return true;
    }
    bool on_array_end(std::size_t, ErrorCode&)
    {
        leave();
        return true;
    }

    bool on_key_part(StringView s, std::size_t, ErrorCode&)
    {
        if (m_depth <= 2) {
            m_text.append(s.data(), s.size());
        }
        return true;
    }
    bool on_key(StringView s, std::size_t, ErrorCode&)
    {
        if (m_depth == 1 || (m_depth == 2 && m_inHeader)) {
            // A key that came in parts is read whole from m_text; most come in one.
            std::string_view key(s.data(), s.size());
            if (!m_text.empty()) {
                m_text.append(s.data(), s.size());
                key = m_text;
            }
            if (m_depth == 1) {
                m_topKeyIsHeader = key == "header";
            } else {
                m_headerKey = key == "type" ? HeaderKey::Type : key == "custom" ? HeaderKey::Custom : HeaderKey::Other;
            }
        }
        m_text.clear();
        return true;
    }

    bool on_string_part(StringView s, std::size_t, ErrorCode&)
    {
        if (isHeaderMember()) {
            m_text.append(s.data(), s.size());
        }
        return true;
    }
    bool on_string(StringView s, std::size_t, ErrorCode&)
    {
        if (isHeaderMember()) {
            m_text.append(s.data(), s.size());
            if (m_headerKey == HeaderKey::Type) {
                header.type = m_text;
            } else if (m_headerKey == HeaderKey::Custom) {
                header.custom = m_text == "true";
            }
            m_text.clear();
        } else {
            valueBegins(Kind::Other);
        }
        return true;
    }

    bool on_number_part(StringView s, ErrorCode&)
    {
        m_number.append(s.data(), s.size());
        return true;
    }
    bool on_int64(int64_t value, StringView, ErrorCode&)
    {
        m_number.clear();
        scalar(value != 0);
        return true;
    }
    bool on_uint64(uint64_t, StringView, ErrorCode&)
    {
        m_number.clear();
        scalar(true);
        return true;
    }
    bool on_double(double, StringView s, ErrorCode& ec)
    {
        // Refused where the builder refuses it: beyond the double range.
        m_number.append(s.data(), s.size());
        const std::optional<double> value = JsonBuilder::exactDouble(m_number);
        m_number.clear();
        if (!value) {
            ec = boost::json::error::exponent_overflow;
            return false;
        }
        scalar(!std::isnan(*value) && *value != 0.0);
        return true;
    }
    bool on_bool(bool value, ErrorCode&)
    {
        scalar(value);
        return true;
    }
    bool on_null(ErrorCode&)
    {
        scalar(false);
        return true;
    }
    bool on_comment_part(StringView, ErrorCode&) { return true; }
    bool on_comment(StringView, ErrorCode&) { return true; }

private:
    enum class Kind { Object, Other };
    enum class HeaderKey { Type, Custom, Other };

    // A member value of the header object (depth 2) is being read.
    bool isHeaderMember() const { return m_depth == 2 && m_inHeader; }

    // A value starts at the current depth: a new "header" member replaces what an earlier one
    // said, and a header member that is not a string takes the type away.
    void valueBegins(Kind kind)
    {
        if (m_depth == 1 && m_topKeyIsHeader) {
            header.hasHeaderObject = kind == Kind::Object;
            header.type.reset();
            header.custom = false;
            m_inHeader = kind == Kind::Object;
        } else if (isHeaderMember()) {
            if (m_headerKey == HeaderKey::Type) {
                header.type.reset();
            } else if (m_headerKey == HeaderKey::Custom) {
                header.custom = false;
            }
        }
    }

    // A number, boolean or null: its truth counts for "custom".
    void scalar(bool truth)
    {
        valueBegins(Kind::Other);
        if (isHeaderMember() && m_headerKey == HeaderKey::Custom) {
            header.custom = truth;
        }
    }

    void leave()
    {
        --m_depth;
        if (m_depth == 1) {
            m_inHeader = false;
        }
    }

    std::size_t m_depth = 0;
    bool m_topKeyIsHeader = false;
    bool m_inHeader = false;
    HeaderKey m_headerKey = HeaderKey::Other;
    std::string m_text;
    std::string m_number;
};

// Where HTML encoding puts a reference, the reference as the bytes of one 8-byte store and its
// length; 0 for characters that stay as they are.
struct Reference {
    char bytes[8];
    std::size_t length;
};

constexpr std::array<Reference, 256> makeReferences()
{
    std::array<Reference, 256> references{};
    const auto put = [&references](char character, std::string_view reference) {
        Reference& entry = references[static_cast<unsigned char>(character)];
        for (std::size_t at = 0; at < reference.size(); ++at) {
            entry.bytes[at] = reference[at];
        }
        entry.length = reference.size();
    };
    put('&', "&amp;");
    put('<', "&lt;");
    put('>', "&gt;");
    put('"', "&quot;");
    put('\'', "&#39;");
    return references;
}

constexpr std::array<Reference, 256> kReferences = makeReferences();

// What a byte inside a string is to the plain reading.
enum class StringByte : unsigned char { Plain, Referenced, Lead, Quote, Refused };

constexpr std::array<StringByte, 256> makeStringBytes()
{
    std::array<StringByte, 256> bytes{};
    for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
        bytes[byte] = byte < 0x20 ? StringByte::Refused : byte >= 0x80 ? StringByte::Lead : StringByte::Plain;
    }
    bytes['"'] = StringByte::Quote;
    bytes['\\'] = StringByte::Refused;
    for (const char character : {'&', '<', '>', '\''}) {
        bytes[static_cast<unsigned char>(character)] = StringByte::Referenced;
    }
    return bytes;
}

constexpr std::array<StringByte, 256> kStringBytes = makeStringBytes();

// The length of the UTF-8 sequence at `at` when it is well formed (RFC 3629: no overlong forms,
// no surrogates, nothing beyond U+10FFFF), 0 otherwise.
std::size_t utf8Length(const unsigned char* at, const unsigned char* end)
{
    const unsigned char lead = at[0];
    const auto continuation = [&](std::size_t index, unsigned char low, unsigned char high) {
        return at + index < end && at[index] >= low && at[index] <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// One pass over a plain frame: the grammar of the plain subset, the header handler's events,
// and the HTML-encoded copy. Any byte outside the subset ends the reading with false.
class PlainReader {
public:
    PlainReader(std::string_view text, char* out)
        : m_at(reinterpret_cast<const unsigned char*>(text.data()))
        , m_end(m_at + text.size())
        , m_out(out)
    {
    }

    bool document()
    {
        whitespace();
        if (!value()) {
            return false;
        }
        whitespace();
        return m_at == m_end;
    }

    HeaderHandler handler;
    char* out() const { return m_out; }

private:
    bool value()
    {
        if (m_at == m_end) {
            return false;
        }
        switch (*m_at) {
        case '{':
            return object();
        case '[':
            return array();
        case '"': {
            std::string_view content;
            if (!string(content)) {
                return false;
            }
            handler.on_string(StringView(content.data(), content.size()), content.size(), m_ec);
            return true;
        }
        case 't':
            return literal("true") && handler.on_bool(true, m_ec);
        case 'f':
            return literal("false") && handler.on_bool(false, m_ec);
        case 'n':
            return literal("null") && handler.on_null(m_ec);
        default:
            return number();
        }
    }

    bool object()
    {
        if (m_depth == FrameHeader::kPlainDepth) {
            return false;
        }
        ++m_depth;
        handler.on_object_begin(m_ec);
        copy();
        whitespace();
        if (m_at != m_end && *m_at == '}') {
            copy();
            handler.on_object_end(0, m_ec);
            --m_depth;
            return true;
        }
        while (true) {
            std::string_view key;
            if (m_at == m_end || *m_at != '"' || !string(key)) {
                return false;
            }
            handler.on_key(StringView(key.data(), key.size()), key.size(), m_ec);
            whitespace();
            if (m_at == m_end || *m_at != ':') {
                return false;
            }
            copy();
            whitespace();
            bool more = false;
            if (!value() || !afterElement('}', more)) {
                return false;
            }
            if (more) {
                continue;
            }
            handler.on_object_end(0, m_ec);
            --m_depth;
            return true;
        }
    }

    bool array()
    {
        if (m_depth == FrameHeader::kPlainDepth) {
            return false;
        }
        ++m_depth;
        handler.on_array_begin(m_ec);
        copy();
        whitespace();
        if (m_at != m_end && *m_at == ']') {
            copy();
            handler.on_array_end(0, m_ec);
            --m_depth;
            return true;
        }
        while (true) {
            bool more = false;
            if (!value() || !afterElement(']', more)) {
                return false;
            }
            if (more) {
                continue;
            }
            handler.on_array_end(0, m_ec);
            --m_depth;
            return true;
        }
    }

    // After an element of a container: a comma before the next element (`more`), or the
    // container's closing character. False when neither follows.
    bool afterElement(char close, bool& more)
    {
        whitespace();
        if (m_at == m_end) {
            return false;
        }
        if (*m_at == ',') {
            copy();
            whitespace();
            more = true;
            return true;
        }
        if (*m_at != static_cast<unsigned char>(close)) {
            return false;
        }
        copy();
        more = false;
        return true;
    }

    // A string without escapes, from its opening quote; its content in place. The loop keeps
    // its positions in locals: a store through the output may alias anything else.
    bool string(std::string_view& content)
    {
        writeReference('"');
        const unsigned char* at = m_at + 1;
        const unsigned char* const begin = at;
        const unsigned char* const end = m_end;
        char* out = m_out;
        while (at != end) {
            // Runs of plain bytes are the common case, copied in a loop of their own.
            while (kStringBytes[*at] == StringByte::Plain) {
                *out++ = static_cast<char>(*at++);
                if (at == end) {
                    return false;
                }
            }
            const unsigned char character = *at;
            switch (kStringBytes[character]) {
            case StringByte::Plain:
                continue;
            case StringByte::Referenced: {
                const Reference& reference = kReferences[character];
                std::memcpy(out, reference.bytes, sizeof reference.bytes);
                out += reference.length;
                ++at;
                continue;
            }
            case StringByte::Lead: {
                const std::size_t length = utf8Length(at, end);
                if (length == 0) {
                    return false;
                }
                for (std::size_t index = 0; index < length; ++index) {
                    *out++ = static_cast<char>(*at++);
                }
                continue;
            }
            case StringByte::Quote:
                content = std::string_view(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(at - begin));
                m_at = at + 1;
                m_out = out;
                writeReference('"');
                return true;
            case StringByte::Refused:
                return false;
            }
        }
        return false;
    }

    bool number()
    {
        const unsigned char* at = m_at;
        const bool negative = *at == '-';
        if (negative) {
            ++at;
        }
        const unsigned char* const digits = at;
        int64_t magnitude = 0;
        while (at != m_end && *at >= '0' && *at <= '9') {
            if (at - digits == 18) {
                return false;
            }
            magnitude = magnitude * 10 + (*at - '0');
            ++at;
        }
        const auto count = at - digits;
        // No digits, a leading zero, a fraction or an exponent: not a plain integer.
        if (count == 0 || (count > 1 && *digits == '0')) {
            return false;
        }
        if (at != m_end && (*at == '.' || *at == 'e' || *at == 'E')) {
            return false;
        }
        const auto length = static_cast<std::size_t>(at - m_at);
        std::memcpy(m_out, m_at, length);
        m_out += length;
        m_at = at;
        handler.on_int64(negative ? -magnitude : magnitude, StringView(), m_ec);
        return true;
    }

    bool literal(std::string_view word)
    {
        if (static_cast<std::size_t>(m_end - m_at) < word.size()
            || std::string_view(reinterpret_cast<const char*>(m_at), word.size()) != word) {
            return false;
        }
        std::memcpy(m_out, word.data(), word.size());
        m_out += word.size();
        m_at += word.size();
        return true;
    }

    void whitespace()
    {
        const unsigned char* at = m_at;
        char* out = m_out;
        while (at != m_end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) {
            *out++ = static_cast<char>(*at++);
        }
        m_at = at;
        m_out = out;
    }

    void copy() { *m_out++ = static_cast<char>(*m_at++); }

    void writeReference(char character)
    {
        const Reference& reference = kReferences[static_cast<unsigned char>(character)];
        std::memcpy(m_out, reference.bytes, sizeof reference.bytes);
        m_out += reference.length;
    }

    const unsigned char* m_at;
    const unsigned char* m_end;
    char* m_out;
    std::size_t m_depth = 0;
    ErrorCode m_ec;
};

} // namespace

std::optional<FrameHeader> FrameHeader::scanPlain(std::string_view text, std::string& encoded)
{
    // Written into room for the worst case (no reference is longer than six characters, and the
    // last one is written as eight bytes), kept from call to call, then copied out at its length.
    thread_local std::unique_ptr<char[]> room;
    thread_local std::size_t roomSize = 0;
    const std::size_t needed = text.size() * 6 + sizeof(Reference::bytes);
    if (roomSize < needed) {
        room.reset(new char[needed]);
        roomSize = needed;
    }
    PlainReader reader(text, room.get());
    if (!reader.document()) {
        encoded.clear();
        return std::nullopt;
    }
    encoded.assign(room.get(), static_cast<std::size_t>(reader.out() - room.get()));
    return reader.handler.header;
}

std::optional<FrameHeader> FrameHeader::scan(std::string_view text, std::string* error)
{
    if (JsonBuilder::isBlank(text)) {
        if (error != nullptr) {
            *error = "empty text";
        }
        return std::nullopt;
    }
    boost::json::parse_options options;
    options.max_depth = JsonBuilder::kMaxDepth;
    boost::json::basic_parser<HeaderHandler> parser(options);
    ErrorCode ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size()) {
        ec = boost::json::error::extra_data;
    }
    if (ec) {
        if (error != nullptr) {
            *error = ec.message() + " at offset " + std::to_string(used);
        }
        return std::nullopt;
    }
    return parser.handler().header;
}

} // namespace engine
