// Building Json nodes from Boost.JSON's parser events.
#include "platform/json/JsonBuilder.h"

#include "platform/json/JsonNode.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <unordered_set>

namespace engine {

namespace {

// Objects in packets are small, so duplicate keys are looked for with a 64-bit filter of cheap
// key traits before any string comparison; large objects use a hash set instead.
constexpr size_t kLinearDuplicateLimit = 64;

uint64_t keyBit(const std::string& key)
{
    const size_t size = key.size();
    if (size == 0) {
        return 1;
    }
    const auto first = static_cast<unsigned char>(key.front());
    const auto last = static_cast<unsigned char>(key.back());
    return uint64_t{1} << ((size * 7 + first + last * 3) & 63);
}

// The decimal exponent of the first significant digit of a JSON number text ("1234.5" gives 3,
// "0.001" gives -3, "12e5" gives 6); saturates for absurd exponents. Only its sign is used.
int64_t leadingExponent(std::string_view text)
{
    size_t index = text.empty() || text.front() != '-' ? 0 : 1;
    int64_t position = 0;
    bool significant = false;
    bool fraction = false;
    for (; index < text.size() && text[index] != 'e' && text[index] != 'E'; ++index) {
        const char c = text[index];
        if (c == '.') {
            fraction = true;
        } else if (!significant && c == '0') {
            if (fraction) {
                --position;
            }
        } else if (!significant) {
            significant = true;
            position = fraction ? position - 1 : 0;
        } else if (!fraction) {
            ++position;
        }
    }
    int64_t exponent = 0;
    if (index < text.size()) {
        ++index;
        const bool negative = index < text.size() && text[index] == '-';
        if (index < text.size() && (text[index] == '-' || text[index] == '+')) {
            ++index;
        }
        for (; index < text.size(); ++index) {
            exponent = std::min<int64_t>(exponent * 10 + (text[index] - '0'), int64_t{1} << 40);
        }
        exponent = negative ? -exponent : exponent;
    }
    return position + exponent;
}

// The correctly rounded double of a JSON number text; nullopt beyond the double range. Values
// too small for a double round to zero, as the nearest double is.
std::optional<double> exactDouble(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size()) {
        return value;
    }
    if (result.ec == std::errc::result_out_of_range && leadingExponent(text) < 0) {
        return text.front() == '-' ? -0.0 : 0.0;
    }
    return std::nullopt;
}

} // namespace

template <size_t K, class... Args>
Json JsonBuilder::makeNode(Args&&... args)
{
    return Json(makeJsonNode<K>(std::forward<Args>(args)...));
}

bool JsonBuilder::isBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    });
}

std::optional<Json> JsonBuilder::parse(std::string_view text, std::string* error)
{
    if (isBlank(text)) {
        if (error != nullptr) {
            *error = "empty text";
        }
        return std::nullopt;
    }
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::basic_parser<JsonBuilder> parser(options);
    ErrorCode ec;
    const size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size()) {
        ec = boost::json::error::extra_data;
    }
    if (ec) {
        if (error != nullptr) {
            *error = ec.message() + " at offset " + std::to_string(used);
        }
        return std::nullopt;
    }
    return parser.handler().takeResult();
}

Json JsonBuilder::takeResult()
{
    Json result = m_values.empty() ? Json() : std::move(m_values.back());
    m_values.clear();
    m_keys.clear();
    return result;
}

bool JsonBuilder::on_document_begin(ErrorCode&)
{
    m_values.reserve(32);
    m_keys.reserve(32);
    return true;
}

bool JsonBuilder::on_document_end(ErrorCode&)
{
    return true;
}

bool JsonBuilder::on_array_begin(ErrorCode&)
{
    return true;
}

bool JsonBuilder::on_array_end(size_t n, ErrorCode&)
{
    const auto first = m_values.end() - static_cast<ptrdiff_t>(n);
    Json::Items items(std::make_move_iterator(first), std::make_move_iterator(m_values.end()));
    m_values.erase(first, m_values.end());
    m_values.push_back(makeNode<JsonNode::Array>(std::move(items)));
    return true;
}

bool JsonBuilder::on_object_begin(ErrorCode&)
{
    return true;
}

bool JsonBuilder::on_object_end(size_t n, ErrorCode&)
{
    const auto firstKey = m_keys.end() - static_cast<ptrdiff_t>(n);
    const auto firstValue = m_values.end() - static_cast<ptrdiff_t>(n);
    Json::Members members;
    members.reserve(n);

    // A repeated key keeps the position of its first appearance and the value of its last,
    // the same as set() does.
    auto findEarlier = [&members](const std::string& key) {
        return std::find_if(members.begin(), members.end(),
                            [&key](const auto& member) { return member.first == key; });
    };
    if (n <= kLinearDuplicateLimit) {
        uint64_t seen = 0;
        for (size_t i = 0; i < n; ++i) {
            std::string& key = firstKey[static_cast<ptrdiff_t>(i)];
            Json& value = firstValue[static_cast<ptrdiff_t>(i)];
            const uint64_t bit = keyBit(key);
            if ((seen & bit) != 0) {
                const auto earlier = findEarlier(key);
                if (earlier != members.end()) {
                    earlier->second = std::move(value);
                    continue;
                }
            }
            seen |= bit;
            members.emplace_back(std::move(key), std::move(value));
        }
    } else {
        std::unordered_set<std::string_view> seen;
        seen.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            std::string& key = firstKey[static_cast<ptrdiff_t>(i)];
            Json& value = firstValue[static_cast<ptrdiff_t>(i)];
            const auto earlier = seen.find(std::string_view(key));
            if (earlier != seen.end()) {
                findEarlier(key)->second = std::move(value);
                continue;
            }
            members.emplace_back(std::move(key), std::move(value));
            // Members never reallocate (reserved above), so the view stays valid.
            seen.insert(std::string_view(members.back().first));
        }
    }

    m_keys.erase(firstKey, m_keys.end());
    m_values.erase(firstValue, m_values.end());
    m_values.push_back(makeNode<JsonNode::Object>(std::move(members)));
    return true;
}

bool JsonBuilder::on_string_part(StringView s, size_t, ErrorCode&)
{
    m_partial.append(s.data(), s.size());
    return true;
}

bool JsonBuilder::on_string(StringView s, size_t, ErrorCode&)
{
    if (m_partial.empty()) {
        m_values.push_back(makeNode<JsonNode::String>(s.data(), s.size()));
    } else {
        m_partial.append(s.data(), s.size());
        m_values.push_back(makeNode<JsonNode::String>(std::move(m_partial)));
        m_partial.clear();
    }
    return true;
}

bool JsonBuilder::on_key_part(StringView s, size_t, ErrorCode&)
{
    m_partial.append(s.data(), s.size());
    return true;
}

bool JsonBuilder::on_key(StringView s, size_t, ErrorCode&)
{
    if (m_partial.empty()) {
        m_keys.emplace_back(s.data(), s.size());
    } else {
        m_partial.append(s.data(), s.size());
        m_keys.push_back(std::move(m_partial));
        m_partial.clear();
    }
    return true;
}

bool JsonBuilder::on_number_part(StringView s, ErrorCode&)
{
    m_number.append(s.data(), s.size());
    return true;
}

bool JsonBuilder::on_int64(int64_t i, StringView, ErrorCode&)
{
    m_number.clear();
    m_values.push_back(makeNode<JsonNode::Int>(i));
    return true;
}

bool JsonBuilder::on_uint64(uint64_t u, StringView, ErrorCode&)
{
    m_number.clear();
    // The parser reports only values beyond INT64_MAX here.
    m_values.push_back(makeNode<JsonNode::Unsigned>(u));
    return true;
}

bool JsonBuilder::on_double(double, StringView s, ErrorCode& ec)
{
    // The parser's own value is a fast approximation: it can be one unit off, and a zero with a
    // large exponent ("0e3082") comes out as NaN. The text is read again, correctly rounded.
    m_number.append(s.data(), s.size());
    const std::optional<double> value = exactDouble(m_number);
    m_number.clear();
    if (!value) {
        ec = boost::json::error::exponent_overflow;
        return false;
    }
    m_values.push_back(makeNode<JsonNode::Double>(*value));
    return true;
}

bool JsonBuilder::on_bool(bool b, ErrorCode&)
{
    m_values.push_back(makeNode<JsonNode::Bool>(b));
    return true;
}

bool JsonBuilder::on_null(ErrorCode&)
{
    m_values.push_back(makeNode<JsonNode::Null>());
    return true;
}

bool JsonBuilder::on_comment_part(StringView, ErrorCode&)
{
    return true;
}

bool JsonBuilder::on_comment(StringView, ErrorCode&)
{
    return true;
}

} // namespace engine
