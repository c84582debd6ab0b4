// Runs a batch of independent jobs on worker threads and waits for all of them. A build
// without threads (LILYPATH_PICTURE_THREADS=0, as in the browser) runs them one after another
// on the calling thread.
#pragma once

#include <cstddef>
#include <functional>

namespace eng {

// Calls job(i) for every i below count, on up to `workers` threads; returns when all are done.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job, unsigned workers);
// The number of workers worth starting on this machine.
unsigned WorkerCount();

}  // namespace eng
