// Compact printing of Json nodes.
#include "platform/json/JsonWriter.h"

#include "platform/json/JsonNode.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Doubles with an integral value below this print as their exact digits; beyond it the
// shortest round-trip form is shorter and just as exact.
constexpr double kExactIntegralLimit = 1e17;

constexpr std::array<bool, 256> makeEscapeTable()
{
    std::array<bool, 256> table{};
    for (size_t c = 0; c < 0x20; ++c) {
        table[c] = true;
    }
    table['"'] = true;
    table['\\'] = true;
    return table;
}

constexpr std::array<bool, 256> kNeedsEscape = makeEscapeTable();

template <class Integer>
void writeInteger(Integer value, std::string& out)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// True when any of eight bytes is a control character, a quote or a backslash. The borrow
// tricks are exact about whether such a byte exists, which is all the caller asks.
bool wordNeedsEscape(const char* bytes)
{
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    const uint64_t control = (word - kOnes * 0x20) & ~word;
    const uint64_t quote = word ^ (kOnes * '"');
    const uint64_t backslash = word ^ (kOnes * '\\');
    const uint64_t hasQuote = (quote - kOnes) & ~quote;
    const uint64_t hasBackslash = (backslash - kOnes) & ~backslash;
    return ((control | hasQuote | hasBackslash) & kHighBits) != 0;
}

void writeEscape(unsigned char c, std::string& out)
{
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escaped, sizeof escaped);
        break;
    }
    }
}

} // namespace

void JsonWriter::write(const Json& value, std::string& out)
{
    if (const JsonNode* node = value.node()) {
        writeNode(*node, out);
    } else {
        out += "null";
    }
}

void JsonWriter::writeString(std::string_view text, std::string& out)
{
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    size_t runStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        // Most text needs no escapes: skip it eight bytes at a time.
        if (i + sizeof(uint64_t) <= text.size() && !wordNeedsEscape(text.data() + i)) {
            i += sizeof(uint64_t);
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (kNeedsEscape[c]) {
            out.append(text.data() + runStart, i - runStart);
            writeEscape(c, out);
            runStart = i + 1;
        }
        ++i;
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out += '"';
}

void JsonWriter::writeDouble(double value, std::string& out)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (std::fabs(value) < kExactIntegralLimit && std::trunc(value) == value) {
        // Negative zero prints as 0, as integers have no sign of zero.
        writeInteger(static_cast<int64_t>(value), out);
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::writeNode(const JsonNode& node, std::string& out)
{
    switch (node.kind()) {
    case JsonNode::Null:
        out += "null";
        break;
    case JsonNode::Bool:
        out += std::get<JsonNode::Bool>(node.value) ? "true" : "false";
        break;
    case JsonNode::Int:
        writeInteger(std::get<JsonNode::Int>(node.value), out);
        break;
    case JsonNode::Unsigned:
        writeInteger(std::get<JsonNode::Unsigned>(node.value), out);
        break;
    case JsonNode::Double:
        writeDouble(std::get<JsonNode::Double>(node.value), out);
        break;
    case JsonNode::String:
        writeString(std::get<JsonNode::String>(node.value), out);
        break;
    case JsonNode::Array: {
        out += '[';
        bool first = true;
        for (const Json& item : std::get<JsonNode::Array>(node.value)) {
            if (!first) {
                out += ',';
            }
            first = false;
            write(item, out);
        }
        out += ']';
        break;
    }
    case JsonNode::Object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : std::get<JsonNode::Object>(node.value)) {
            if (!first) {
                out += ',';
            }
            first = false;
            writeString(key, out);
            out += ':';
            write(member, out);
        }
        out += '}';
        break;
    }
    }
}

} // namespace engine
