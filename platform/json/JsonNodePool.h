// Fixed-size blocks for Json nodes, kept on a free list per thread so that parsing a packet
// does not go through the general allocator once per value.
#pragma once

#include <cstddef>

namespace engine {

// Blocks are cut from slabs. A thread keeps the blocks it frees for reuse, but once it holds more
// free blocks than it needs for a while (a flood of queued packets that has drained), the slabs
// whose blocks are all free go back to the general allocator, and that to the system, so the
// pool does not stay at the largest number of nodes that were ever alive at one time. In a
// sanitized build the pool is bypassed and every block goes through the general allocator, so a
// use after release is still reported.
class JsonNodePool {
public:
    // Large enough for a node together with its shared reference count.
    static constexpr size_t kBlockSize = 64;
    // A slab is this many bytes on an address that is a multiple of it; its first block holds
    // the slab's own bookkeeping.
    static constexpr size_t kSlabBytes = 64 * 1024;
    static constexpr size_t kBlocksPerSlab = kSlabBytes / kBlockSize - 1;
    // Free blocks a thread keeps without looking for slabs to give back (4 MB of nodes).
    static constexpr size_t kRetainedBlocks = 64 * 1024;

    // One thread's free blocks. The pool keeps one per thread; tests make their own.
    class FreeList {
    public:
        // Constant-initialised, so a thread's list needs no guard on each use.
        constexpr explicit FreeList(size_t retainedBlocks = kRetainedBlocks)
            : m_retainedBlocks(retainedBlocks)
            , m_releaseAbove(retainedBlocks)
        {
        }
        // Slabs are never released at the end of a thread: nodes it made may outlive it.
        ~FreeList() = default;
        FreeList(const FreeList&) = delete;
        FreeList& operator=(const FreeList&) = delete;

        void* take();
        // A block of any free list's slab may come back to any free list.
        void give(void* block) noexcept;
        size_t freeBlocks() const { return m_freeCount; }
        // Gives back every slab whose blocks are all on this list; returns how many.
        size_t releaseFreeSlabs() noexcept;

    private:
        struct FreeBlock {
            FreeBlock* next;
        };

        void refill();

        FreeBlock* m_free = nullptr;
        size_t m_freeCount = 0;
        size_t m_retainedBlocks;
        // Past this many free blocks the list looks for slabs to give back; it doubles when a
        // look finds little, so the looks cost a constant share of the frees.
        size_t m_releaseAbove;
    };

    static void* allocate();
    static void deallocate(void* block) noexcept;
    // True in a sanitized build, where blocks come from the general allocator.
    static bool isBypassed();
    // The bytes of every slab held now, in use or free, by all threads.
    static size_t heldBytes();
};

} // namespace engine
