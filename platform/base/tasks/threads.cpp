#include "platform/base/tasks/threads.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <mutex>
#include <thread>

#include "platform/base/system/log.h"

namespace base {
namespace {

using Job = std::function<void()>;

// More than there are cores: some jobs block on files or name lookups.
constexpr size_t kPoolThreads = 16;
// Jobs that jobs post run in the same frame, so that a chain of tasks ends together, but not
// without end.
constexpr int kRoundsPerFrame = 16;

const std::thread::id mainThread = std::this_thread::get_id();

std::mutex queuesMutex;
bool closed = false;
std::vector<Job> mainJobs;
std::unique_ptr<boost::asio::thread_pool> pool;

std::vector<Job> TakeMainJobs() {
  std::lock_guard lock(queuesMutex);
  return std::exchange(mainJobs, {});
}

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

void PostToMain(Job job) {
  std::lock_guard lock(queuesMutex);
  if (!closed) mainJobs.push_back(std::move(job));
}

void PostToPool(Job job) {
  std::lock_guard lock(queuesMutex);
  if (closed) return;
  if (!pool) pool = std::make_unique<boost::asio::thread_pool>(kPoolThreads);
  boost::asio::post(*pool, [job = std::move(job)] { Log::Guard(job); });
}

void RunMainThreadJobs() {
  for (int round = 0; round < kRoundsPerFrame; ++round) {
    const std::vector<Job> jobs = TakeMainJobs();
    if (jobs.empty()) return;
    for (const Job& job : jobs) Log::Guard(job);
  }
}

void detail::CloseQueues() {
  std::unique_lock lock(queuesMutex);
  closed = true;
  auto stopped = std::move(pool);
  lock.unlock();
  stopped.reset();
  TakeMainJobs();
}

void detail::OpenQueues() {
  std::lock_guard lock(queuesMutex);
  closed = false;
}

}  // namespace base
