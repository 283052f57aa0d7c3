/*
 * Runs posted jobs on an owned thread: Post and Stop change the state under the mutex and wake
 * Loop, which signals Drain once the queue is empty and no job runs.
 */
#include "platform/vendor/event_thread.h"

namespace vendor {

EventThread::EventThread() : _thread([this] { Loop(); }) {}

EventThread::~EventThread() { Stop(); }

void EventThread::Stop() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void EventThread::Post(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    _jobs.push_back(std::move(job));
  }
  _wake.notify_all();
}

void EventThread::Drain() {
  if (IsCurrent()) return;
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [&] { return _jobs.empty() && !_running; });
}

void EventThread::Loop() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
    // An empty queue gets past the wait only when stopping, so jobs queued before Stop still run.
    if (_jobs.empty()) return;
    auto job = std::move(_jobs.front());
    _jobs.pop_front();
    _running = true;
    lock.unlock();
    try {
      job();
    } catch (...) {  // NOLINT(bugprone-empty-catch)
      // A job's failure is its own; the thread goes on with the next.
    }
    // Destroys the captures while unlocked, as their destructors may call Post, which takes this
    // mutex.
    job = nullptr;
    lock.lock();
    _running = false;
    if (_jobs.empty()) _idle.notify_all();
  }
}

}  // namespace vendor
