/*
 * Replaces the global operator new and delete with versions over malloc and free that count each
 * call to new in an atomic, which Allocations reads.
 */
#include "benchmarks/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> count = 0;
}

void* operator new(size_t size) {
  ++count;
  // malloc(0) may return null, which would pass for a failure.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }

namespace bench {

long Allocations() { return count.load(std::memory_order_relaxed); }

}  // namespace bench
