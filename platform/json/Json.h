// A handle to a shared JSON node: reading, building, parsing and compact printing.
#pragma once

#include "platform/json/JsonFwd.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Copying a Json copies the handle, not the node: every copy sees the changes made through any
// other, which is how rows, caches and lists share one object. clone() makes a deep copy.
// Reading never fails: a missing member, an index out of range or a read through a handle of the
// wrong kind gives an empty handle, which reads as "", 0, false and no members, and prints null.
class Json {
public:
    enum class Type { Empty, Null, Bool, Int, Double, String, Array, Object };

    using Members = std::vector<std::pair<std::string, Json>>;
    using Items = std::vector<Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(unsigned value);
    Json(long value);
    Json(long long value);
    Json(unsigned long value);
    Json(unsigned long long value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(std::string_view value);

    static Json object();
    static Json array();

    // Lenient reading: an empty or broken text gives an object without members (broken text is
    // logged), so callers can read members from the result without checking it first.
    static Json parse(std::string_view text);
    // Reports broken or empty text as nullopt, with a message naming the error and its offset.
    static std::optional<Json> parseStrict(std::string_view text, std::string* error = nullptr);

    Type type() const;
    bool isEmpty() const { return m_node == nullptr; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return isInt() || isDouble(); }
    // Integers beyond the signed 64-bit range (up to 2^64-1) are kept exactly and are Int too.
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    // The member's own handle (an empty one when missing), without a copy of it: for readers on
    // hot paths. The reference lasts while this object keeps the member.
    const Json& member(std::string_view key) const;
    // The same, null when the object has no such member: has() and member() in one look.
    const Json* find(std::string_view key) const;
    Json operator[](const char* key) const;
    Json operator[](size_t index) const;
    Json operator[](int index) const;
    // Members of an object or items of an array; 0 for everything else.
    size_t size() const;

    // Mutation changes the shared node, so every handle to it sees the change. On an empty
    // handle or a null node, set() and push() first turn the node into an object or array; on a
    // node of another kind they change nothing, so a stray write never destroys data.
    // set() replaces an existing key in place, keeping its position, and otherwise appends.
    Json& set(std::string_view key, Json value);
    Json& push(Json value);
    bool remove(std::string_view key);
    // Sets every member of `source` in its order, as set() would one by one, and removes the
    // named keys, as remove() would for each; either takes one pass over this object's members,
    // however many members it names. removeAll gives the number of members removed.
    Json& setAll(Json source);
    size_t removeAll(const std::vector<std::string>& keys);
    // Removes the item (or the member, for an object) at a position; out of range does nothing.
    void removeAt(size_t index);
    void clear();
    // Replaces this node's content in place; containers take the other's children as shared
    // handles. Assigning an empty handle leaves a null node.
    void assign(Json value);

    const Members& members() const;
    const Items& items() const;
    std::vector<std::string> keys() const;

    // Strings as they are, numbers and booleans as printed; anything else gives the fallback.
    std::string asString(std::string_view fallback = "") const;
    // A string's text in place, empty for every other kind; it lasts while the node is unchanged.
    std::string_view stringView() const;
    // Integers, doubles truncated (clamped to the range), numeric strings; else the fallback.
    int64_t asInt(int64_t fallback = 0) const;
    // Like asInt for non-negative values up to 2^64-1; negative values give the fallback.
    uint64_t asUnsigned(uint64_t fallback = 0) const;
    double asDouble(double fallback = 0.0) const;
    // Booleans, numbers other than 0, and the strings "true" and "false".
    bool asBool(bool fallback = false) const;

    Json clone() const;
    std::string dump() const;
    // Appends the compact text to out, for callers that build a larger text.
    void dumpTo(std::string& out) const;

    bool sameNode(const Json& other) const { return m_node == other.m_node; }
    // Deep equality: objects compare their members regardless of order, numbers compare by
    // value across integers and doubles.
    bool operator==(const Json& other) const;
    explicit operator bool() const { return !isEmpty(); }

private:
    friend class JsonBuilder;
    friend class JsonSnapshot;
    friend class JsonWriter;

    // Every change to a node starts here: snapshots that may share the node take their copies first.
    void beforeChange() const;

    explicit Json(std::shared_ptr<JsonNode> node);
    JsonNode* node() const { return m_node.get(); }

    std::shared_ptr<JsonNode> m_node;
};

} // namespace engine
