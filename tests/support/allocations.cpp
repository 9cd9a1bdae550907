/*
 * Counts heap allocations for each thread, through the sanitizer's hook or by replacing the global
 * operators. CountAllocations gives the difference in the count around an action.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer has an allocator of its own, which calls this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for 0 bytes, which would pass for a lack of memory.
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif

std::size_t Testing::CountAllocations(const std::function<void()>& action) {
    const std::size_t before = allocations;
    action();
    return allocations - before;
}
