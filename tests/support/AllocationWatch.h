#pragma once

// The largest single heap block allocated while a watch is open, through the sanitizer runtime's
// allocation hook; so a test can tell that a decoder refused an image before allocating its pixels.
// Only in a build with AddressSanitizer (the debug preset); available() is false elsewhere.

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLMAR_ALLOCATION_WATCH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMAR_ALLOCATION_WATCH 1
#endif
#endif

#ifdef QUILLMAR_ALLOCATION_WATCH
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

class AllocationWatch {
public:
    AllocationWatch() {
        largest().store(0);
        watching().store(true);
    }
    ~AllocationWatch() { watching().store(false); }
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t largestBlock() const { return largest().load(); }

    static bool available() {
#ifdef QUILLMAR_ALLOCATION_WATCH
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
        return installed;
#else
        return false;
#endif
    }

private:
    static std::atomic<std::size_t>& largest() {
        static std::atomic<std::size_t> value{0};
        return value;
    }
    static std::atomic<bool>& watching() {
        static std::atomic<bool> value{false};
        return value;
    }
    static void onMalloc(const volatile void*, std::size_t size) {
        if (!watching().load(std::memory_order_relaxed)) return;
        std::size_t seen = largest().load(std::memory_order_relaxed);
        while (size > seen && !largest().compare_exchange_weak(seen, size)) {
        }
    }
    static void onFree(const volatile void*) {}
};
