// The per-thread free lists of Json node blocks and the slabs they are cut from.
#include "platform/json/JsonNodePool.h"

#include <cstddef>
#include <mutex>
#include <vector>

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

#if !defined(JSON_POOL_BYPASSED)

struct FreeBlock {
    FreeBlock* next;
};

constexpr size_t kBlocksPerSlab = 256;

// A block freed on another thread joins that thread's list: the slabs belong to no thread and
// are never released, so a block stays valid wherever it travels.
thread_local FreeBlock* t_freeBlocks = nullptr;

// Slabs stay reachable from here until the process ends, so leak checkers see them as owned.
std::vector<Block*>& slabs()
{
    static auto* all = new std::vector<Block*>();
    return *all;
}

std::mutex& slabMutex()
{
    static auto* mutex = new std::mutex();
    return *mutex;
}

void refill()
{
    Block* slab = new Block[kBlocksPerSlab];
    {
        std::lock_guard<std::mutex> lock(slabMutex());
        slabs().push_back(slab);
    }
    for (size_t i = kBlocksPerSlab; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(&slab[i]);
        block->next = t_freeBlocks;
        t_freeBlocks = block;
    }
}

#endif

} // namespace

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
    if (t_freeBlocks == nullptr) {
        refill();
    }
    FreeBlock* block = t_freeBlocks;
    t_freeBlocks = block->next;
    return block;
#endif
}

void JsonNodePool::deallocate(void* pointer) noexcept
{
#if defined(JSON_POOL_BYPASSED)
    delete static_cast<Block*>(pointer);
#else
    auto* block = static_cast<FreeBlock*>(pointer);
    block->next = t_freeBlocks;
    t_freeBlocks = block;
#endif
}

} // namespace engine
