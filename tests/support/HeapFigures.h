// What the general allocator reports: the bytes in use now, and the largest single request made
// while a recorder is alive. The sanitized build asks the sanitizer's allocator (the test build
// is always sanitized); elsewhere the bytes in use come from the C library and the largest
// request is not known.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>

#if defined(CLIENT_SANITIZED)
extern "C" {
size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
    void (*freeHook)(const volatile void*));
}
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace testsupport {

// Bytes the program holds from the general allocator now.
inline size_t heapBytesInUse()
{
#if defined(CLIENT_SANITIZED)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 figures = mallinfo2();
    return figures.uordblks + figures.hblkhd;
#else
    return 0;
#endif
}

// The largest allocation requested while it lives (one recorder at a time); nullopt where the
// allocator cannot tell.
class LargestAllocation {
public:
    LargestAllocation()
    {
#if defined(CLIENT_SANITIZED)
        // Hooks cannot be removed once installed, so they are installed once and record only
        // while a recorder lives.
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
        m_isKnown = installed;
#endif
        largest().store(0);
        recording().store(true);
    }
    ~LargestAllocation() { recording().store(false); }
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    std::optional<size_t> bytes() const
    {
        return m_isKnown ? std::optional<size_t>(largest().load()) : std::nullopt;
    }

private:
    static std::atomic<size_t>& largest()
    {
        static std::atomic<size_t> value {0};
        return value;
    }
    static std::atomic<bool>& recording()
    {
        static std::atomic<bool> value {false};
        return value;
    }
    static void onMalloc(const volatile void* /*pointer*/, size_t size)
    {
        if (!recording().load(std::memory_order_relaxed)) {
            return;
        }
        size_t seen = largest().load(std::memory_order_relaxed);
        while (size > seen && !largest().compare_exchange_weak(seen, size)) {
        }
    }
    static void onFree(const volatile void* /*pointer*/) {}

    bool m_isKnown = false;
};

} // namespace testsupport
