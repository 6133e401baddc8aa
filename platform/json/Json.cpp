// The Json handle: construction, reading, mutation, conversion and comparison.
#include "platform/json/Json.h"

#include "platform/json/JsonBuilder.h"
#include "platform/json/JsonNode.h"
#include "platform/json/JsonNumber.h"
#include "platform/json/JsonSnapshot.h"
#include "platform/json/JsonWriter.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

std::shared_ptr<JsonNode> makeUnsignedNode(unsigned long long value)
{
    if (value <= static_cast<unsigned long long>(std::numeric_limits<int64_t>::max())) {
        return makeJsonNode<JsonNode::Int>(static_cast<int64_t>(value));
    }
    return makeJsonNode<JsonNode::Unsigned>(static_cast<uint64_t>(value));
}

bool isNumberKind(JsonNode::Kind kind)
{
    return kind == JsonNode::Int || kind == JsonNode::Unsigned || kind == JsonNode::Double;
}

// Keys of an object mostly differ in their length or their first character: those are
// compared before the characters are, which are few, so they are compared here rather than by
// a call to the library.
bool isKey(std::string_view candidate, std::string_view key)
{
    if (candidate.size() != key.size()) {
        return false;
    }
    for (std::size_t at = 0; at < key.size(); ++at) {
        if (candidate[at] != key[at]) {
            return false;
        }
    }
    return true;
}

Json::Members::const_iterator findMember(const Json::Members& members, std::string_view key)
{
    return std::find_if(members.begin(), members.end(),
                        [key](const auto& member) { return isKey(member.first, key); });
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) : m_node(makeJsonNode<JsonNode::Null>()) {}
Json::Json(bool value) : m_node(makeJsonNode<JsonNode::Bool>(value)) {}
Json::Json(int value) : m_node(makeJsonNode<JsonNode::Int>(value)) {}
Json::Json(unsigned value) : m_node(makeJsonNode<JsonNode::Int>(value)) {}
Json::Json(long value) : m_node(makeJsonNode<JsonNode::Int>(value)) {}
Json::Json(long long value) : m_node(makeJsonNode<JsonNode::Int>(value)) {}
Json::Json(unsigned long value) : m_node(makeUnsignedNode(value)) {}
Json::Json(unsigned long long value) : m_node(makeUnsignedNode(value)) {}
Json::Json(double value) : m_node(makeJsonNode<JsonNode::Double>(value)) {}
Json::Json(const char* value)
    : m_node(value != nullptr ? makeJsonNode<JsonNode::String>(value) : makeJsonNode<JsonNode::Null>())
{
}
Json::Json(std::string value) : m_node(makeJsonNode<JsonNode::String>(std::move(value))) {}
Json::Json(std::string_view value) : m_node(makeJsonNode<JsonNode::String>(value)) {}
Json::Json(std::shared_ptr<JsonNode> node) : m_node(std::move(node)) {}

void Json::beforeChange() const
{
    if (m_node && JsonSnapshot::mayBeShared(*m_node)) {
        JsonSnapshot::copyAllShared();
    }
}

Json Json::object()
{
    return Json(makeJsonNode<JsonNode::Object>());
}

Json Json::array()
{
    return Json(makeJsonNode<JsonNode::Array>());
}

Json Json::parse(std::string_view text)
{
    std::string error;
    if (std::optional<Json> parsed = JsonBuilder::parse(text, &error)) {
        return std::move(*parsed);
    }
    // An empty body is an ordinary answer; only broken text is worth a line. The text itself
    // is left out of the log, as it may carry a session's secrets.
    if (!JsonBuilder::isBlank(text)) {
        log::warn("json: broken text of " + std::to_string(text.size())
                  + " bytes read as an empty object (" + error + ")");
    }
    return object();
}

std::optional<Json> Json::parseStrict(std::string_view text, std::string* error)
{
    return JsonBuilder::parse(text, error);
}

Json::Type Json::type() const
{
    if (!m_node) {
        return Type::Empty;
    }
    switch (m_node->kind()) {
    case JsonNode::Null: return Type::Null;
    case JsonNode::Bool: return Type::Bool;
    case JsonNode::Int: return Type::Int;
    case JsonNode::Unsigned: return Type::Int;
    case JsonNode::Double: return Type::Double;
    case JsonNode::String: return Type::String;
    case JsonNode::Array: return Type::Array;
    case JsonNode::Object: return Type::Object;
    }
    return Type::Empty;
}

bool Json::has(std::string_view key) const
{
    const Members& all = members();
    return findMember(all, key) != all.end();
}

Json Json::operator[](std::string_view key) const
{
    const Members& all = members();
    const auto found = findMember(all, key);
    return found != all.end() ? found->second : Json();
}

const Json& Json::member(std::string_view key) const
{
    static const Json kMissing;
    const Members& all = members();
    const auto found = findMember(all, key);
    return found != all.end() ? found->second : kMissing;
}

const Json* Json::find(std::string_view key) const
{
    const Members& all = members();
    const auto found = findMember(all, key);
    return found != all.end() ? &found->second : nullptr;
}

Json Json::operator[](const char* key) const
{
    return key != nullptr ? (*this)[std::string_view(key)] : Json();
}

Json Json::operator[](size_t index) const
{
    const Items& all = items();
    return index < all.size() ? all[index] : Json();
}

Json Json::operator[](int index) const
{
    return index >= 0 ? (*this)[static_cast<size_t>(index)] : Json();
}

size_t Json::size() const
{
    if (!m_node) {
        return 0;
    }
    if (m_node->kind() == JsonNode::Object) {
        return std::get<JsonNode::Object>(m_node->value).size();
    }
    if (m_node->kind() == JsonNode::Array) {
        return std::get<JsonNode::Array>(m_node->value).size();
    }
    return 0;
}

Json& Json::set(std::string_view key, Json value)
{
    if (m_node && m_node->kind() != JsonNode::Object && m_node->kind() != JsonNode::Null) {
        return *this;
    }
    beforeChange();
    if (!m_node) {
        m_node = makeJsonNode<JsonNode::Object>();
    } else if (m_node->kind() == JsonNode::Null) {
        m_node->value.emplace<JsonNode::Object>();
    }
    Members& all = std::get<JsonNode::Object>(m_node->value);
    const auto found = std::find_if(all.begin(), all.end(),
                                    [key](const auto& member) { return isKey(member.first, key); });
    if (found != all.end()) {
        found->second = std::move(value);
    } else {
        all.emplace_back(std::string(key), std::move(value));
    }
    return *this;
}

Json& Json::push(Json value)
{
    if (m_node && m_node->kind() != JsonNode::Array && m_node->kind() != JsonNode::Null) {
        return *this;
    }
    beforeChange();
    if (!m_node) {
        m_node = makeJsonNode<JsonNode::Array>();
    } else if (m_node->kind() == JsonNode::Null) {
        m_node->value.emplace<JsonNode::Array>();
    }
    std::get<JsonNode::Array>(m_node->value).push_back(std::move(value));
    return *this;
}

bool Json::remove(std::string_view key)
{
    if (!m_node || m_node->kind() != JsonNode::Object) {
        return false;
    }
    Members& all = std::get<JsonNode::Object>(m_node->value);
    const auto found = std::find_if(all.begin(), all.end(),
                                    [key](const auto& member) { return isKey(member.first, key); });
    if (found == all.end()) {
        return false;
    }
    beforeChange();
    // The removed value is released only after the vector is consistent again, in case its
    // destruction reaches back into this node through a shared child.
    Json removed = std::move(found->second);
    all.erase(found);
    return true;
}

void Json::removeAt(size_t index)
{
    if (index >= size()) {
        return;
    }
    beforeChange();
    if (m_node->kind() == JsonNode::Array) {
        Items& all = std::get<JsonNode::Array>(m_node->value);
        if (index < all.size()) {
            Json removed = std::move(all[index]);
            all.erase(all.begin() + static_cast<ptrdiff_t>(index));
        }
    } else if (m_node->kind() == JsonNode::Object) {
        Members& all = std::get<JsonNode::Object>(m_node->value);
        if (index < all.size()) {
            Json removed = std::move(all[index].second);
            all.erase(all.begin() + static_cast<ptrdiff_t>(index));
        }
    }
}

void Json::clear()
{
    if (!m_node) {
        return;
    }
    beforeChange();
    if (m_node->kind() == JsonNode::Array) {
        Items removed = std::move(std::get<JsonNode::Array>(m_node->value));
        std::get<JsonNode::Array>(m_node->value).clear();
    } else if (m_node->kind() == JsonNode::Object) {
        Members removed = std::move(std::get<JsonNode::Object>(m_node->value));
        std::get<JsonNode::Object>(m_node->value).clear();
    }
}

void Json::assign(Json value)
{
    if (value.m_node == m_node && m_node) {
        return;
    }
    beforeChange();
    // Copy first: the old content may be what keeps the new one alive.
    JsonNode::Value content = value.m_node ? value.m_node->value : JsonNode::Value();
    if (!m_node) {
        m_node = makeJsonNode(std::move(content));
    } else {
        std::swap(m_node->value, content);
    }
}

const Json::Members& Json::members() const
{
    static const Members kNoMembers;
    if (m_node && m_node->kind() == JsonNode::Object) {
        return std::get<JsonNode::Object>(m_node->value);
    }
    return kNoMembers;
}

const Json::Items& Json::items() const
{
    static const Items kNoItems;
    if (m_node && m_node->kind() == JsonNode::Array) {
        return std::get<JsonNode::Array>(m_node->value);
    }
    return kNoItems;
}

std::vector<std::string> Json::keys() const
{
    std::vector<std::string> result;
    const Members& all = members();
    result.reserve(all.size());
    for (const auto& member : all) {
        result.push_back(member.first);
    }
    return result;
}

std::string Json::asString(std::string_view fallback) const
{
    if (!m_node) {
        return std::string(fallback);
    }
    switch (m_node->kind()) {
    case JsonNode::String:
        return std::get<JsonNode::String>(m_node->value);
    case JsonNode::Bool:
        return std::get<JsonNode::Bool>(m_node->value) ? "true" : "false";
    case JsonNode::Int:
    case JsonNode::Unsigned:
    case JsonNode::Double:
        return dump();
    default:
        return std::string(fallback);
    }
}

std::string_view Json::stringView() const
{
    if (m_node && m_node->kind() == JsonNode::String) {
        return std::get<JsonNode::String>(m_node->value);
    }
    return {};
}

int64_t Json::asInt(int64_t fallback) const
{
    const std::optional<JsonNumber> number = JsonNumber::read(m_node.get());
    return number ? number->toInt().value_or(fallback) : fallback;
}

uint64_t Json::asUnsigned(uint64_t fallback) const
{
    const std::optional<JsonNumber> number = JsonNumber::read(m_node.get());
    return number ? number->toUnsigned().value_or(fallback) : fallback;
}

double Json::asDouble(double fallback) const
{
    const std::optional<JsonNumber> number = JsonNumber::read(m_node.get());
    return number ? number->toDouble() : fallback;
}

bool Json::asBool(bool fallback) const
{
    if (!m_node) {
        return fallback;
    }
    switch (m_node->kind()) {
    case JsonNode::Bool:
        return std::get<JsonNode::Bool>(m_node->value);
    case JsonNode::Int:
        return std::get<JsonNode::Int>(m_node->value) != 0;
    case JsonNode::Unsigned:
        return true;
    case JsonNode::Double: {
        const double value = std::get<JsonNode::Double>(m_node->value);
        return std::isnan(value) ? fallback : value != 0.0;
    }
    case JsonNode::String: {
        const std::string& text = std::get<JsonNode::String>(m_node->value);
        if (text == "true") {
            return true;
        }
        if (text == "false") {
            return false;
        }
        return fallback;
    }
    default:
        return fallback;
    }
}

Json Json::clone() const
{
    if (!m_node) {
        return Json();
    }
    switch (m_node->kind()) {
    case JsonNode::Array: {
        const Items& source = std::get<JsonNode::Array>(m_node->value);
        Items copy;
        copy.reserve(source.size());
        for (const Json& item : source) {
            copy.push_back(item.clone());
        }
        return Json(makeJsonNode<JsonNode::Array>(std::move(copy)));
    }
    case JsonNode::Object: {
        const Members& source = std::get<JsonNode::Object>(m_node->value);
        Members copy;
        copy.reserve(source.size());
        for (const auto& [key, member] : source) {
            copy.emplace_back(key, member.clone());
        }
        return Json(makeJsonNode<JsonNode::Object>(std::move(copy)));
    }
    default:
        return Json(makeJsonNode(m_node->value));
    }
}

std::string Json::dump() const
{
    std::string out;
    dumpTo(out);
    return out;
}

void Json::dumpTo(std::string& out) const
{
    JsonWriter::write(*this, out);
}

bool Json::operator==(const Json& other) const
{
    if (m_node == other.m_node) {
        return true;
    }
    if (!m_node || !other.m_node) {
        return false;
    }
    const JsonNode::Kind kind = m_node->kind();
    const JsonNode::Kind otherKind = other.m_node->kind();
    if (isNumberKind(kind) && isNumberKind(otherKind)) {
        return *JsonNumber::read(m_node.get()) == *JsonNumber::read(other.m_node.get());
    }
    if (kind != otherKind) {
        return false;
    }
    switch (kind) {
    case JsonNode::Object: {
        const Members& mine = members();
        const Members& theirs = other.members();
        if (mine.size() != theirs.size()) {
            return false;
        }
        // Keys are unique within an object, so equal sizes and matching members suffice.
        return std::all_of(mine.begin(), mine.end(), [&theirs](const auto& member) {
            const auto found = findMember(theirs, member.first);
            return found != theirs.end() && found->second == member.second;
        });
    }
    case JsonNode::Array:
        return items() == other.items();
    default:
        return m_node->value == other.m_node->value;
    }
}

} // namespace engine
