// The node a Json handle points to; only the JSON facility's own files include it.
#pragma once

#include "platform/json/Json.h"
#include "platform/json/JsonNodeAllocator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct JsonNode {
    // The order matches Kind; unsigned integers get their own slot so that values beyond
    // INT64_MAX keep every digit.
    using Value = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string,
                               Json::Items, Json::Members>;

    enum Kind : size_t { Null, Bool, Int, Unsigned, Double, String, Array, Object };

    JsonNode() = default;

    template <size_t K, class... Args>
    explicit JsonNode(std::in_place_index_t<K> index, Args&&... args)
        : value(index, std::forward<Args>(args)...)
    {
    }

    explicit JsonNode(Value content)
        : value(std::move(content))
    {
    }

    Kind kind() const { return static_cast<Kind>(value.index()); }

    Value value;
    // The turn of the newest snapshot (JsonSnapshot) that took this node; 0 when none did.
    uint64_t sharedSince = 0;
};

// The node and its reference counts (two 32-bit counts and a vtable pointer) share one pool block.
static_assert(sizeof(JsonNode) + 2 * sizeof(void*) <= JsonNodePool::kBlockSize,
              "a Json node no longer fits its pool block");

// Every node is made here, in one pool block together with its reference counts.
template <size_t K, class... Args>
std::shared_ptr<JsonNode> makeJsonNode(Args&&... args)
{
    return std::allocate_shared<JsonNode>(JsonNodeAllocator<JsonNode>(), std::in_place_index<K>,
                                          std::forward<Args>(args)...);
}

inline std::shared_ptr<JsonNode> makeJsonNode(JsonNode::Value content)
{
    return std::allocate_shared<JsonNode>(JsonNodeAllocator<JsonNode>(), std::move(content));
}

} // namespace engine
