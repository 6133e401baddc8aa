// Fixed-size blocks for Json nodes, kept on a free list per thread so that parsing a packet
// does not go through the general allocator once per value.
#pragma once

#include <cstddef>

namespace engine {

// Blocks are never given back to the system: the pool grows to the largest number of nodes
// alive at one time and reuses them from then on. In a sanitized build the pool is bypassed and
// every block goes through the general allocator, so a use after release is still reported.
class JsonNodePool {
public:
    // Large enough for a node together with its shared reference count.
    static constexpr size_t kBlockSize = 64;

    static void* allocate();
    static void deallocate(void* block) noexcept;
    // True in a sanitized build, where blocks come from the general allocator.
    static bool isBypassed();
};

} // namespace engine
