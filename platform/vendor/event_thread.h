// The thread on which a desktop stand-in delivers its events, as an outside service calls back on
// a thread of its own. Jobs run one at a time, in the order posted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vendor {

class EventThread {
 public:
  EventThread();
  // Runs what is still queued, then ends the thread.
  ~EventThread();
  EventThread(const EventThread&) = delete;
  EventThread& operator=(const EventThread&) = delete;

  // Any thread. A job's exception is dropped: a real service would not hear of it either.
  void Post(std::function<void()> job);
  // Returns once every job posted before the call has run; for tests and orderly shutdown.
  void Drain();
  // Runs what is queued and ends the thread; later posts are dropped. Not from the thread itself.
  void Stop();
  // Whether the caller is this thread.
  bool IsCurrent() const { return std::this_thread::get_id() == _thread.get_id(); }

 private:
  void Loop();

  std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::deque<std::function<void()>> _jobs;
  bool _running = false, _stopping = false;
  std::thread _thread;
};

}  // namespace vendor
