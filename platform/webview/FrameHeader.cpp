// Reading a frame's header with Boost.JSON's parser and a handler that builds nothing.
#include "platform/webview/FrameHeader.h"

#include "platform/json/Json.h"
#include "platform/json/JsonBuilder.h"

#include <boost/json/basic_parser_impl.hpp>

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

using ErrorCode = boost::json::error_code;
using StringView = boost::json::string_view;

// Two routes lead to the same routing facts: scan() runs raw text through a streaming parser whose
// events this handler receives, and of() looks them up in a document already built. The handler
// keeps only the nesting depth, the last relevant key and small text buffers. Depth 1 is the
// inside of the outermost value and depth 2 the inside of one of its members, so "type" and
// "custom" count only at depth 2 within "header". Both routes have to agree, so a change to one
// needs the same change in the other.
class HeaderHandler {
public:
    // The parser requires these four limits from its handler; the largest size_t means that none
    // of them restricts a frame.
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
        // Has to run before the depth grows, because it judges the value by the depth of the
        // object that holds it.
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
        // Keys deeper than this are never compared, so their text is not gathered.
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
            // A key split as "hea" and "der" has "hea" waiting in m_text, and the rest is added
            // here. An empty buffer means that the whole key is in s, and no copy is made.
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
        // The buffer is shared with string values, so it must be empty before the value after this
        // key is read.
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
                // Among strings, only the exact text "true" sets the flag; "1" or "TRUE" clears
                // it.
                header.custom = m_text == "true";
            }
            m_text.clear();
        } else {
            // Covers a frame such as {"header": "x"}, where the string replaces an earlier header
            // object.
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
        // The parser reports a number as unsigned only when it does not fit int64_t, so it cannot
        // be zero here.
        scalar(true);
        return true;
    }
    bool on_double(double, StringView s, ErrorCode& ec)
    {
        // Refused where the builder refuses it: beyond the double range.
        m_number.append(s.data(), s.size());
        // The value is worked out again from the complete literal, which is why the earlier parts
        // were gathered, instead of using the parser's own double.
        const std::optional<double> value = JsonBuilder::exactDouble(m_number);
        m_number.clear();
        if (!value) {
            // Returning false with the error set is how a handler stops the parser; scan() then
            // reports it like a syntax error.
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
        // For {"header": {"type": "a"}, "header": {}} the second member clears "a", leaving a
        // header object without a type.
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
        // Clears the flag first, so the truth has to be stored after this call or it would be
        // lost.
        valueBegins(Kind::Other);
        if (isHeaderMember() && m_headerKey == HeaderKey::Custom) {
            header.custom = truth;
        }
    }

    void leave()
    {
        --m_depth;
        // Leaving a value nested in the header, from depth 3 to 2, keeps the flag. Back at depth 1
        // it must go, or in {"header": {}, "body": {"type": "x"}} the body's type would be taken
        // for the header's.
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

} // namespace

BasicFrameHeader<std::string_view> FrameHeader::of(const Json& frame)
{
    BasicFrameHeader<std::string_view> header;
    header.isObject = frame.isObject();
    if (!header.isObject) {
        return header;
    }
    const Json& members = frame.member("header");
    header.hasHeaderObject = members.isObject();
    if (header.hasHeaderObject) {
        const Json& type = members.member("type");
        if (type.isString()) {
            header.type = type.stringView();
        }
        header.custom = members.member("custom").asBool();
    }
    return header;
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
    // The first argument says that no more text follows, so a frame cut off midway is an error and
    // not a pause.
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    // The parser stops after one complete document without complaint: for "{}x" it uses 2 of 3
    // bytes, and the leftover is turned into an error here.
    if (!ec && used < text.size()) {
        ec = boost::json::error::extra_data;
    }
    if (ec) {
        if (error != nullptr) {
            *error = ec.message() + " at offset " + std::to_string(used);
        }
        return std::nullopt;
    }
    // The header owns its type string, so the result outlives both the parser and the text.
    return parser.handler().header;
}

} // namespace engine
