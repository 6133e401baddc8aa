// The allocator that puts a Json node and its reference counts into one pool block.
#pragma once

#include "platform/json/JsonNodePool.h"

#include <cstddef>
#include <new>

namespace engine {

// Hands single nodes to the pool and anything else to the general allocator.
template <class T>
class JsonNodeAllocator {
public:
    using value_type = T;

    JsonNodeAllocator() = default;
    template <class U>
    JsonNodeAllocator(const JsonNodeAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t count)
    {
        if (fitsBlock(count)) {
            return static_cast<T*>(JsonNodePool::allocate());
        }
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }

    void deallocate(T* pointer, size_t count) noexcept
    {
        if (fitsBlock(count)) {
            JsonNodePool::deallocate(pointer);
        } else {
            ::operator delete(pointer);
        }
    }

    template <class U>
    bool operator==(const JsonNodeAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static constexpr bool fitsBlock(size_t count)
    {
        return count == 1 && sizeof(T) <= JsonNodePool::kBlockSize
            && alignof(T) <= alignof(std::max_align_t);
    }
};

} // namespace engine
