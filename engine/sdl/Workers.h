// Runs a batch of independent jobs on worker threads and waits for all of them. A build
// without threads (LILYPATH_PICTURE_THREADS=0, as in the browser) runs them one after another
// on the calling thread.
#pragma once

#include <cstddef>
#include <functional>

namespace eng {

// One job at a time run beside the calling thread (the raster cache's writes, after a frame
// is shown); without threads it runs at once, on the calling thread.
class Background {
 public:
  Background() = default;
  ~Background() { Wait(); }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  // Waits for the job before, then starts this one.
  void Start(std::function<void()> job);
  // Returns once the job started last is done.
  void Wait();
  bool Busy() const;

 private:
  struct State;
  State* state_ = nullptr;
};

// Calls job(i) for every i below count, on up to `workers` threads; returns when all are done.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job, unsigned workers);
// The number of workers worth starting on this machine.
unsigned WorkerCount();

}  // namespace eng
