// Replaces malloc, calloc and realloc for the whole process (an executable's definitions come
// before the C library's), forwarding to glibc's own entry points. operator new goes through
// malloc, so C++ allocations are counted as well.
#include "MallocCounter.h"

#include <atomic>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {

// Worker threads of the libraries allocate too.
std::atomic<std::size_t> allocations{0};

}  // namespace

std::size_t MallocCount() { return allocations.load(std::memory_order_relaxed); }

extern "C" {
void* malloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
}
