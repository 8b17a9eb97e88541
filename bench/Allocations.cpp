#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement new and delete pair malloc and free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<int64_t> gAllocations{0};
}  // namespace

namespace vr::bench {
int64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace vr::bench

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
