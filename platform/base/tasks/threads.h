// The two kinds of thread: the main thread, which runs the frames, and a pool of workers.
#pragma once

#include <functional>

namespace base {

bool IsMainThread();

// Both are safe on any thread and never run the job inside the call. A job's failure is logged.
void PostToMain(std::function<void()> job);
void PostToPool(std::function<void()> job);

// Runs what was posted to the main thread. The frame loop calls it once a frame.
void RunMainThreadJobs();

namespace detail {
// While the queues are closed, jobs are dropped. Closing waits for the pool's running jobs.
void CloseQueues();
void OpenQueues();
}  // namespace detail

}  // namespace base
