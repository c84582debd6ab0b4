// Pooled coroutine frames: one free list per 64-byte size class, so routines that start and
// end all the time reuse the same memory instead of reaching the heap. Sanitized builds skip
// the pool, so that a use of a destroyed frame is caught.
#include <cstddef>
#include <new>

#include "engine/Routine.h"

#if defined(__SANITIZE_ADDRESS__)
#define LILYPATH_NO_FRAME_POOL 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LILYPATH_NO_FRAME_POOL 1
#endif
#endif

namespace eng::detail {

#ifndef LILYPATH_NO_FRAME_POOL
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeBlock {
  FreeBlock* next;
};

// The game runs routines on one thread; tools that use threads get a pool each.
thread_local FreeBlock* freeLists[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace
#endif

void* AllocateRoutineFrame(std::size_t size) {
#ifndef LILYPATH_NO_FRAME_POOL
  const std::size_t c = ClassOf(size);
  if (c < kClasses) {
    if (FreeBlock* block = freeLists[c]) {
      freeLists[c] = block->next;
      return block;
    }
    return ::operator new(c * kGranule);
  }
#endif
  return ::operator new(size);
}

void FreeRoutineFrame(void* frame, [[maybe_unused]] std::size_t size) noexcept {
#ifndef LILYPATH_NO_FRAME_POOL
  const std::size_t c = ClassOf(size);
  if (c < kClasses) {
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = freeLists[c];
    freeLists[c] = block;
    return;
  }
#endif
  ::operator delete(frame);
}

}  // namespace eng::detail
