// Threads are started for a batch and joined at its end: batches are rare (the first screen,
// a new screen size), so a pool that lives on would only hold threads idle.
#include "engine/sdl/Workers.h"

#ifndef LILYPATH_PICTURE_THREADS
#define LILYPATH_PICTURE_THREADS 1
#endif

#if LILYPATH_PICTURE_THREADS
#include <atomic>
#include <memory>
#include <thread>
#include <vector>
#endif

namespace eng {

#if LILYPATH_PICTURE_THREADS
struct Background::State {
  std::thread thread;
  std::atomic<bool> done{false};
};

void Background::Start(std::function<void()> job) {
  Wait();
  state_ = new State;
  auto shared = std::make_shared<std::function<void()>>(std::move(job));
  try {
    state_->thread = std::thread([state = state_, shared] {
      (*shared)();
      state->done = true;
    });
  } catch (...) {
    delete state_;
    state_ = nullptr;
    (*shared)();  // no thread to be had: done here and now
  }
}

void Background::Wait() {
  if (!state_) return;
  state_->thread.join();
  delete state_;
  state_ = nullptr;
}

bool Background::Busy() const { return state_ && !state_->done; }
#else
struct Background::State {};
void Background::Start(std::function<void()> job) { job(); }
void Background::Wait() {}
bool Background::Busy() const { return state_ != nullptr; }  // never: nothing runs beside
#endif

unsigned WorkerCount() {
#if LILYPATH_PICTURE_THREADS
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 2 : n > 8 ? 8 : n;
#else
  return 1;
#endif
}

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job, unsigned workers) {
#if LILYPATH_PICTURE_THREADS
  if (workers > 1 && count > 1) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> threads;
    const std::size_t extra = (workers < count ? workers : count) - 1;
    threads.reserve(extra);
    try {
      for (std::size_t t = 0; t < extra; ++t) threads.emplace_back(work);
    } catch (...) {
      // No more threads to be had: the ones running and this one share the rest.
    }
    work();
    for (std::thread& t : threads) t.join();
    return;
  }
#endif
  (void)workers;
  for (std::size_t i = 0; i < count; ++i) job(i);
}

}  // namespace eng
