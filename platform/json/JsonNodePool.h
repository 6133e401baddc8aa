// Fixed-size blocks for Json nodes, kept on a free list per thread so that parsing a packet
// does not go through the general allocator once per value.
#pragma once

#include <cstddef>

namespace engine {

// Blocks are cut from slabs. A thread keeps the blocks it frees for reuse, so the pool grows to
// the largest number of nodes alive at one time; after a burst that will not soon come again (a
// flood of queued packets that has drained), releaseFreeSlabs gives the slabs whose blocks are
// all free back to the system. In a sanitized build the pool is bypassed and every block goes
// through the general allocator, so a use after release is still reported.
class JsonNodePool {
public:
    // Large enough for a node together with its shared reference count.
    static constexpr size_t kBlockSize = 64;
    // A slab is this many bytes on an address that is a multiple of it; its first block holds
    // the slab's own bookkeeping.
    static constexpr size_t kSlabBytes = 64 * 1024;
    static constexpr size_t kBlocksPerSlab = kSlabBytes / kBlockSize - 1;
    // Free blocks a thread keeps when it releases slabs (4 MB of nodes), for the traffic after.
    static constexpr size_t kRetainedBlocks = 64 * 1024;

    // One thread's free blocks. The pool keeps one per thread; tests make their own.
    class FreeList {
    public:
        constexpr FreeList() = default;
        // Slabs are never released at the end of a thread: nodes it made may outlive it.
        ~FreeList() = default;
        FreeList(const FreeList&) = delete;
        FreeList& operator=(const FreeList&) = delete;

        void* take();
        // A block of any free list's slab may come back to any free list.
        void give(void* block) noexcept;
        size_t freeBlocks() const { return m_freeCount; }
        // Gives back slabs whose blocks are all on this list, as long as more than keptBlocks
        // free blocks stay; returns how many.
        size_t releaseFreeSlabs(size_t keptBlocks) noexcept;

    private:
        struct FreeBlock {
            FreeBlock* next;
        };

        void refill();

        FreeBlock* m_free = nullptr;
        size_t m_freeCount = 0;
    };

    static void* allocate();
    static void deallocate(void* block) noexcept;
    // True in a sanitized build, where blocks come from the general allocator.
    static bool isBypassed();
    // The calling thread gives back its wholly free slabs beyond kRetainedBlocks free blocks;
    // nothing in a sanitized build.
    static void releaseFreeSlabs() noexcept;
    // The bytes of every slab held now, in use or free, by all threads.
    static size_t heldBytes();
};

} // namespace engine
