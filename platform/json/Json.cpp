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
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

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

// Up to this many members named at once are set or removed one by one; more use an index.
constexpr size_t kLinearMemberLimit = 8;

// An index of the keys a call names, by open addressing in a table of at least twice as many
// slots: a slot is eight bytes (half the key's hash and the key's number), so the table of a few
// thousand keys stays in the nearest cache, and a lookup is one hash and most often one slot.
// No more than `capacity` keys go in.
template <class Value>
class KeyIndex {
public:
    explicit KeyIndex(size_t capacity)
    {
        size_t size = 16;
        while (size < capacity * 2) {
            size *= 2;
        }
        m_slots.resize(size);
        m_mask = size - 1;
        m_keys.reserve(capacity);
        m_values.reserve(capacity);
    }

    Value* find(std::string_view key)
    {
        const size_t slot = slotOf(key, hashOf(key));
        return m_slots[slot] != 0 ? &m_values[numberIn(m_slots[slot])] : nullptr;
    }

    // The key's value, made (as Value{}) when the key is new.
    Value& operator[](std::string_view key)
    {
        const uint64_t hash = hashOf(key);
        const size_t slot = slotOf(key, hash);
        if (m_slots[slot] == 0) {
            m_slots[slot] = (hash & kTagBits) | (m_keys.size() + 1);
            m_keys.push_back(key);
            m_values.emplace_back();
        }
        return m_values[numberIn(m_slots[slot])];
    }

private:
    static constexpr uint64_t kTagBits = 0xffffffff00000000ULL;

    // Eight bytes of the key at a time (most keys, a row's position in decimal digits, are one
    // word), each word multiplied in, and the high bits mixed into the low ones that pick the slot.
    static uint64_t hashOf(std::string_view key)
    {
        uint64_t hash = 0x9e3779b97f4a7c15ULL ^ key.size();
        size_t offset = 0;
        for (; offset < key.size(); offset += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, key.data() + offset, std::min(sizeof(uint64_t), key.size() - offset));
            hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
            hash ^= hash >> 32;
        }
        hash = (hash ^ (hash >> 33)) * 0xc4ceb9fe1a85ec53ULL;
        return hash ^ (hash >> 33);
    }

    static size_t numberIn(uint64_t slot) { return static_cast<size_t>((slot & ~kTagBits) - 1); }

    // The key's slot, or the empty slot where it would go.
    size_t slotOf(std::string_view key, uint64_t hash) const
    {
        for (size_t index = static_cast<size_t>(hash) & m_mask;; index = (index + 1) & m_mask) {
            const uint64_t slot = m_slots[index];
            if (slot == 0 || ((slot & kTagBits) == (hash & kTagBits) && m_keys[numberIn(slot)] == key)) {
                return index;
            }
        }
    }

    std::vector<uint64_t> m_slots;
    size_t m_mask = 0;
    std::vector<std::string_view> m_keys;
    std::vector<Value> m_values;
};

// The members of an object node; an empty or null value becomes an empty object first.
Json::Members& objectMembersOf(std::shared_ptr<JsonNode>& node)
{
    if (!node) {
        node = makeJsonNode<JsonNode::Object>();
    } else if (node->kind() == JsonNode::Null) {
        node->value.emplace<JsonNode::Object>();
    }
    return std::get<JsonNode::Object>(node->value);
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
    Json::Members& all = objectMembersOf(m_node);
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

Json& Json::setAll(Json source)
{
    if (m_node && m_node->kind() != JsonNode::Object && m_node->kind() != JsonNode::Null) {
        return *this;
    }
    // The source's members stay as they were while this object changes, even when it is this one.
    const Members copied = source.sameNode(*this) ? source.members() : Members();
    const Members& incoming = source.sameNode(*this) ? copied : source.members();
    beforeChange();
    Json::Members& all = objectMembersOf(m_node);
    if (incoming.size() <= kLinearMemberLimit) {
        for (const auto& [key, value] : incoming) {
            // A named reference, since clang 14 lets no lambda capture a structured binding.
            const auto& name = key;
            const auto found = std::find_if(all.begin(), all.end(),
                                            [&name](const auto& member) { return isKey(member.first, name); });
            if (found != all.end()) {
                found->second = value;
            } else {
                all.emplace_back(key, value);
            }
        }
        return *this;
    }
    // The source's keys are indexed, and each member here is looked up once: a key replaces the
    // first member of its name or, when there is none, is appended. Of a key the source names
    // twice the last value stands, as it would one by one.
    struct Pending {
        size_t last = 0;
        bool isPlaced = false;
    };
    KeyIndex<Pending> pending(incoming.size());
    for (size_t index = 0; index < incoming.size(); ++index) {
        pending[incoming[index].first].last = index;
    }
    for (auto& [key, value] : all) {
        Pending* found = pending.find(key);
        if (found != nullptr && !found->isPlaced) {
            value = incoming[found->last].second;
            found->isPlaced = true;
        }
    }
    for (const auto& [key, value] : incoming) {
        Pending& entry = *pending.find(key);
        if (!entry.isPlaced) {
            all.emplace_back(key, incoming[entry.last].second);
            entry.isPlaced = true;
        }
    }
    return *this;
}

size_t Json::removeAll(const std::vector<std::string>& keys)
{
    if (!m_node || m_node->kind() != JsonNode::Object) {
        return 0;
    }
    if (keys.size() <= kLinearMemberLimit) {
        size_t removed = 0;
        for (const std::string& key : keys) {
            removed += remove(key) ? 1 : 0;
        }
        return removed;
    }
    Members& all = std::get<JsonNode::Object>(m_node->value);
    // A key named twice removes two members of that name, the first ones, as two removals would.
    KeyIndex<size_t> pending(keys.size());
    for (const std::string& key : keys) {
        ++pending[key];
    }
    std::vector<bool> isRemoved(all.size(), false);
    size_t removed = 0;
    for (size_t index = 0; index < all.size(); ++index) {
        size_t* found = pending.find(all[index].first);
        if (found != nullptr && *found > 0) {
            --*found;
            isRemoved[index] = true;
            ++removed;
        }
    }
    if (removed == 0) {
        return 0;
    }
    beforeChange();
    // The kept members move up in their order; the removed ones gather at the end.
    size_t kept = 0;
    for (size_t index = 0; index < all.size(); ++index) {
        if (!isRemoved[index]) {
            if (kept != index) {
                std::swap(all[kept], all[index]);
            }
            ++kept;
        }
    }
    // The removed values are released only after the object is consistent again, in case their
    // destruction reaches back into this node through a shared child.
    const auto first = all.begin() + static_cast<ptrdiff_t>(kept);
    Members gone(std::make_move_iterator(first), std::make_move_iterator(all.end()));
    all.erase(first, all.end());
    return removed;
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
    // An integer node is its own answer; the general reader is for doubles and numeric strings.
    if (m_node && m_node->kind() == JsonNode::Int) {
        return std::get<JsonNode::Int>(m_node->value);
    }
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
