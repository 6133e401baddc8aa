// Snapshots that share a value's nodes until one of them is about to change.
#include "platform/json/JsonSnapshot.h"

#include "platform/json/JsonNode.h"
#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace engine {

// What a snapshot took. While shared, the value is the taken value's own handle and the record
// is in its thread's list of shared records, oldest first; once copied, the value is the copy.
struct JsonSnapshot::Taken {
    Json value;
    Taken* older = nullptr;
    Taken* newer = nullptr;
    // Every node of the value carries this turn or a later one while the record is shared.
    uint64_t turn = 0;
    uint32_t minTextLength = 0;
    bool isShared = false;

    Taken() = default;
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;
    ~Taken();

    void share(const Json& taken, const std::string_view* key, bool& found);
    void makeCopy();
    void unlink();
};

thread_local JsonSnapshot::Taken* JsonSnapshot::s_oldestShared = nullptr;
thread_local JsonSnapshot::Taken* JsonSnapshot::s_newestShared = nullptr;
thread_local uint64_t JsonSnapshot::s_lastTurn = 0;

namespace {

std::size_t digitsOf(uint64_t value)
{
    // From the bit length an estimate that is exact or one short; the powers of ten settle it.
    static constexpr uint64_t kPowers[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
        10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
        10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
        100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};
    if (value < 10) {
        return 1;
    }
    const auto bits = static_cast<std::size_t>(std::bit_width(value));
    const std::size_t estimate = (bits * 1233) >> 12;
    return estimate + (value >= kPowers[estimate] ? 1 : 0);
}

std::size_t digitsOf(int64_t value)
{
    // The magnitude of the most negative value still fits the unsigned type.
    return value < 0 ? 1 + digitsOf(0 - static_cast<uint64_t>(value)) : digitsOf(static_cast<uint64_t>(value));
}

// The text length of a value that holds no others: null, a boolean, a number or a string (a
// lower bound where escapes or a double's digits are left out).
inline std::size_t scalarLength(const JsonNode& node)
{
    switch (node.kind()) {
    case JsonNode::Bool:
        return *std::get_if<JsonNode::Bool>(&node.value) ? 4 : 5;
    case JsonNode::Int:
        return digitsOf(*std::get_if<JsonNode::Int>(&node.value));
    case JsonNode::Unsigned:
        return digitsOf(*std::get_if<JsonNode::Unsigned>(&node.value));
    case JsonNode::Double:
        return 1;
    case JsonNode::String:
        return std::get_if<JsonNode::String>(&node.value)->size() + 2;
    default:
        return 4; // null
    }
}

} // namespace

JsonSnapshot::Taken::~Taken()
{
    if (isShared) {
        unlink();
    }
}

void JsonSnapshot::Taken::share(const Json& taken, const std::string_view* key, bool& found)
{
    value = taken;
    turn = ++s_lastTurn;
    // A lower bound stays one when it is cut down to fit.
    minTextLength = static_cast<uint32_t>(std::min<std::size_t>(markNodes(taken, turn, key, found), UINT32_MAX));
    isShared = !taken.isEmpty();
    if (isShared) {
        older = s_newestShared;
        newer = nullptr;
        if (older != nullptr) {
            older->newer = this;
        } else {
            s_oldestShared = this;
        }
        s_newestShared = this;
    }
}

void JsonSnapshot::Taken::makeCopy()
{
    if (!isShared) {
        return;
    }
    // Nothing has changed since the value was taken, or the copy would have been made then.
    value = value.clone();
    isShared = false;
    unlink();
}

void JsonSnapshot::Taken::unlink()
{
    if (older != nullptr) {
        older->newer = newer;
    } else {
        s_oldestShared = newer;
    }
    if (newer != nullptr) {
        newer->older = older;
    } else {
        s_newestShared = older;
    }
    older = nullptr;
    newer = nullptr;
}

std::size_t JsonSnapshot::markNodes(const Json& value, uint64_t turn, const std::string_view* key, bool& found)
{
    JsonNode* node = value.node();
    if (node == nullptr) {
        return 4; // null
    }
    node->sharedSince = turn;
    // Most values of a packet are scalars inside a container: those are marked and measured in
    // the container's loop, and only containers take a call of their own.
    const auto markChild = [turn, key, &found](const Json& child) {
        JsonNode* inner = child.node();
        if (inner == nullptr) {
            return std::size_t {4};
        }
        if (inner->kind() < JsonNode::Array) {
            inner->sharedSince = turn;
            return scalarLength(*inner);
        }
        return markNodes(child, turn, key, found);
    };
    switch (node->kind()) {
    case JsonNode::Array: {
        const Json::Items& items = *std::get_if<JsonNode::Array>(&node->value);
        std::size_t length = items.empty() ? 2 : 1 + items.size();
        for (const Json& item : items) {
            length += markChild(item);
        }
        return length;
    }
    case JsonNode::Object: {
        const Json::Members& members = *std::get_if<JsonNode::Object>(&node->value);
        std::size_t length = members.empty() ? 2 : 1 + members.size();
        for (const auto& [name, member] : members) {
            // The length is compared before the characters.
            if (key != nullptr && std::string_view(name) == *key) {
                found = true;
            }
            length += name.size() + 3 + markChild(member);
        }
        return length;
    }
    default:
        return scalarLength(*node);
    }
}

bool JsonSnapshot::mayBeShared(const JsonNode& node)
{
    // A node carries the turn of the newest snapshot that took it; the oldest shared record is
    // the earliest turn any shared record can have. Records let go of since then only make this
    // say yes more often than needed.
    return s_oldestShared != nullptr && node.sharedSince >= s_oldestShared->turn;
}

void JsonSnapshot::copyAllShared()
{
    while (s_oldestShared != nullptr) {
        s_oldestShared->makeCopy();
    }
}

JsonSnapshot::JsonSnapshot(const Json& value)
{
    bool found = false;
    take(value, nullptr, found);
}

JsonSnapshot::JsonSnapshot(const Json& value, std::string_view key, bool& hasKey)
{
    hasKey = false;
    take(value, &key, hasKey);
}

void JsonSnapshot::take(const Json& value, const std::string_view* key, bool& found)
{
    if (!value.isEmpty()) {
        // The records come and go with every logged packet: they share the nodes' pool, a record
        // and its reference counts (two 32-bit counts and a vtable pointer) in one block.
        static_assert(sizeof(Taken) + 2 * sizeof(void*) <= JsonNodePool::kBlockSize,
                      "a snapshot record no longer fits a pool block");
        m_taken = std::allocate_shared<Taken>(JsonNodeAllocator<Taken>());
        m_taken->share(value, key, found);
    }
}

JsonSnapshot& JsonSnapshot::operator=(const Json& value)
{
    JsonSnapshot taken(value);
    *this = std::move(taken);
    return *this;
}

bool JsonSnapshot::isEmpty() const
{
    return m_hasOwn ? m_own.isEmpty() : m_taken == nullptr;
}

const Json& JsonSnapshot::value() const
{
    if (!m_hasOwn) {
        // Copies of this snapshot may share the record, so the own copy is made apart from it.
        m_own = m_taken != nullptr ? m_taken->value.clone() : Json();
        m_hasOwn = true;
        m_taken.reset();
    }
    return m_own;
}

std::string JsonSnapshot::dump() const
{
    std::string out;
    out.reserve(minTextLength());
    dumpTo(out);
    return out;
}

void JsonSnapshot::dumpTo(std::string& out) const
{
    if (m_hasOwn) {
        JsonWriter::write(m_own, out);
    } else if (m_taken != nullptr) {
        JsonWriter::write(m_taken->value, out);
    } else {
        out += "null";
    }
}

std::size_t JsonSnapshot::minTextLength() const
{
    return m_taken != nullptr ? m_taken->minTextLength : 0;
}

bool JsonSnapshot::isSharing(const Json& value) const
{
    return !m_hasOwn && m_taken != nullptr && m_taken->isShared && m_taken->value.sameNode(value);
}

} // namespace engine
