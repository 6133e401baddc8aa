// The per-thread free lists of Json node blocks and the slabs they are cut from.
#include "platform/json/JsonNodePool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Under a sanitizer the pool steps aside: every block comes from the general allocator, whose
// sanitizer-aware bookkeeping poisons a freed block and keeps it out of reuse for a while, so a
// read through a reference into a freed node is reported. GCC names only AddressSanitizer; the
// build defines CLIENT_SANITIZED for every sanitized build of either compiler.
#if defined(CLIENT_SANITIZED) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define JSON_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define JSON_POOL_BYPASSED 1
#endif
#endif

namespace engine {

namespace {

struct alignas(std::max_align_t) Block {
    unsigned char bytes[JsonNodePool::kBlockSize];
};

// The first block of every slab.
struct SlabHeader {
    // Of this slab's blocks, how many the releasing free list holds; counted anew by each release.
    size_t freeOnList = 0;
    bool isReleased = false;
    SlabHeader* nextReleased = nullptr;
};
static_assert(sizeof(SlabHeader) <= JsonNodePool::kBlockSize);
static_assert((JsonNodePool::kSlabBytes & (JsonNodePool::kSlabBytes - 1)) == 0, "a slab's size is a power of two");

// Released slabs above this many are followed by asking the general allocator to return its
// free pages (the texts and lists of the nodes that went) to the system, which it does not do by
// itself for memory below the top of its heap.
constexpr size_t kTrimAfterSlabs = 16;

SlabHeader* headerOf(const void* block)
{
    return reinterpret_cast<SlabHeader*>(reinterpret_cast<uintptr_t>(block) & ~(JsonNodePool::kSlabBytes - 1));
}

// Every slab until it is released. The lock also guards the slab headers while a free list
// looks for slabs to release: lists of several threads may hold blocks of one slab.
struct Slabs {
    std::mutex mutex;
    std::vector<SlabHeader*> all;
};

Slabs& slabs()
{
    static auto* all = new Slabs();
    return *all;
}

// Slabs are mapped from the system directly, so a released slab's memory leaves the process at
// once. Twice the size is mapped and the parts beside the aligned slab are unmapped again.
void* mapSlab()
{
    constexpr size_t kMapped = 2 * JsonNodePool::kSlabBytes;
    void* mapped = ::mmap(nullptr, kMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t slab = (start + JsonNodePool::kSlabBytes - 1) & ~(JsonNodePool::kSlabBytes - 1);
    if (slab > start) {
        ::munmap(mapped, slab - start);
    }
    const uintptr_t end = slab + JsonNodePool::kSlabBytes;
    if (start + kMapped > end) {
        ::munmap(reinterpret_cast<void*>(end), start + kMapped - end);
    }
    return reinterpret_cast<void*>(slab);
}

#if !defined(JSON_POOL_BYPASSED)
// A block freed on another thread joins that thread's list: the slabs belong to no thread, so a
// block stays valid wherever it travels.
thread_local constinit JsonNodePool::FreeList t_freeBlocks;
#endif

} // namespace

void JsonNodePool::FreeList::refill()
{
    void* memory = mapSlab();
    auto* header = new (memory) SlabHeader();
    {
        Slabs& registry = slabs();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.all.push_back(header);
    }
    auto* blocks = static_cast<Block*>(memory);
    for (size_t i = kBlocksPerSlab; i > 0; --i) {
        auto* block = reinterpret_cast<FreeBlock*>(&blocks[i]);
        block->next = m_free;
        m_free = block;
    }
    m_freeCount += kBlocksPerSlab;
}

void* JsonNodePool::FreeList::take()
{
    if (m_free == nullptr) {
        refill();
    }
    FreeBlock* block = m_free;
    m_free = block->next;
    --m_freeCount;
    return block;
}

void JsonNodePool::FreeList::give(void* pointer) noexcept
{
    auto* block = static_cast<FreeBlock*>(pointer);
    block->next = m_free;
    m_free = block;
    ++m_freeCount;
}

size_t JsonNodePool::FreeList::releaseFreeSlabs(size_t keptBlocks) noexcept
{
    Slabs& registry = slabs();
    SlabHeader* released = nullptr;
    size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        for (FreeBlock* block = m_free; block != nullptr; block = block->next) {
            SlabHeader* header = headerOf(block);
            header->freeOnList = 0;
            header->isReleased = false;
        }
        size_t whollyFree = 0;
        for (FreeBlock* block = m_free; block != nullptr; block = block->next) {
            whollyFree += ++headerOf(block)->freeOnList == kBlocksPerSlab ? 1 : 0;
        }
        const size_t spare = m_freeCount > keptBlocks ? (m_freeCount - keptBlocks) / kBlocksPerSlab : 0;
        const size_t toRelease = std::min(whollyFree, spare);
        // The blocks of the slabs chosen leave the list; the slabs themselves are freed only
        // afterwards, since each block's header is read until the walk has passed it.
        FreeBlock** link = &m_free;
        while (*link != nullptr) {
            FreeBlock* block = *link;
            SlabHeader* header = headerOf(block);
            if (header->freeOnList == kBlocksPerSlab && !header->isReleased && count < toRelease) {
                header->isReleased = true;
                header->nextReleased = released;
                released = header;
                ++count;
            }
            if (!header->isReleased) {
                link = &block->next;
                continue;
            }
            *link = block->next;
            --m_freeCount;
        }
        if (count > 0) {
            std::erase_if(registry.all, [](const SlabHeader* slab) { return slab->isReleased; });
        }
    }
    while (released != nullptr) {
        SlabHeader* next = released->nextReleased;
        released->~SlabHeader();
        ::munmap(released, kSlabBytes);
        released = next;
    }
#if defined(__GLIBC__)
    if (count >= kTrimAfterSlabs) {
        malloc_trim(0);
    }
#endif
    return count;
}

bool JsonNodePool::isBypassed()
{
#if defined(JSON_POOL_BYPASSED)
    return true;
#else
    return false;
#endif
}

void* JsonNodePool::allocate()
{
#if defined(JSON_POOL_BYPASSED)
    return new Block;
#else
    return t_freeBlocks.take();
#endif
}

void JsonNodePool::deallocate(void* pointer) noexcept
{
#if defined(JSON_POOL_BYPASSED)
    delete static_cast<Block*>(pointer);
#else
    t_freeBlocks.give(pointer);
#endif
}

void JsonNodePool::releaseFreeSlabs() noexcept
{
#if !defined(JSON_POOL_BYPASSED)
    t_freeBlocks.releaseFreeSlabs(kRetainedBlocks);
#endif
}

size_t JsonNodePool::heldBytes()
{
    Slabs& registry = slabs();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return registry.all.size() * kSlabBytes;
}

} // namespace engine
