// Runs numbered jobs on several threads. Each job writes only its own result slot, so what
// comes out does not depend on which thread ran what or when.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace levelgen {

// Calls job(i) for every i in [0, count) on `threads` threads, and done(finished) on the
// calling thread about every `tickMs` milliseconds and once at the end.
inline void RunParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& job,
                        const std::function<void(std::size_t)>& done, int tickMs = 250) {
  std::atomic<std::size_t> next{0}, finished{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(threads, 1); ++t)
    pool.emplace_back([&] {
      for (std::size_t i; (i = next.fetch_add(1)) < count;) {
        job(i);
        finished.fetch_add(1);
      }
    });
  while (finished.load() < count) {
    std::this_thread::sleep_for(std::chrono::milliseconds(tickMs));
    done(finished.load());
  }
  for (std::thread& t : pool) t.join();
  done(count);
}

}  // namespace levelgen
