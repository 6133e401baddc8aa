// The per-thread free lists of Json node blocks and the slabs they are cut from.
#include "platform/json/JsonNodePool.h"

#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define JSON_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define JSON_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define JSON_POOL_POISON(address, size) ((void)(address), (void)(size))
#define JSON_POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine {

namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr size_t kBlocksPerSlab = 256;

// A block freed on another thread joins that thread's list: the slabs belong to no thread and
// are never released, so a block stays valid wherever it travels.
thread_local FreeBlock* t_freeBlocks = nullptr;

struct alignas(std::max_align_t) Block {
    unsigned char bytes[JsonNodePool::kBlockSize];
};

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
        JSON_POOL_POISON(&slab[i], sizeof(Block));
    }
}

} // namespace

void* JsonNodePool::allocate()
{
    if (t_freeBlocks == nullptr) {
        refill();
    }
    FreeBlock* block = t_freeBlocks;
    JSON_POOL_UNPOISON(block, kBlockSize);
    t_freeBlocks = block->next;
    return block;
}

void JsonNodePool::deallocate(void* pointer) noexcept
{
    auto* block = static_cast<FreeBlock*>(pointer);
    block->next = t_freeBlocks;
    t_freeBlocks = block;
    JSON_POOL_POISON(block, kBlockSize);
}

} // namespace engine
