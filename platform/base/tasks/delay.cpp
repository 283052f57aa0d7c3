/*
 * Keeps a TaskSource per pending delay in a map sorted by due time. One thread, started by the
 * first Add, sleeps until the earliest is due and ends it; FinishDueDelays does the same on its
 * caller's thread. Sources are ended or dropped only with the mutex released, because a task's
 * callback comes back through Remove, which locks it.
 */
#include "platform/base/tasks/delay.h"

#include <condition_variable>
#include <map>
#include <thread>

#include "platform/base/data/numbers.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"

namespace base {
namespace {

int64_t NowMicroseconds() { return std::llround(Clock::UptimeSeconds() * 1e6); }

// Not an Asio timer: these follow the replaceable clock.
class Delays {
 public:
  using Key = std::pair<int64_t, uint64_t>;  // due time, then order of arrival

  Key Add(double seconds, const TaskSource<>& source) {
    // The cap of 1e10 seconds makes 1e16 microseconds, which int64_t holds; an infinite delay
    // could not be converted.
    const int64_t due = NowMicroseconds() + std::llround(std::min(seconds, 1e10) * 1e6);
    std::lock_guard lock(_mutex);
    const Key key{due, ++_serial};
    _waiting.emplace(key, source);
    if (!_thread.joinable() && !_stopping) _thread = std::thread([this] { Run(); });
    // The new entry may be due before the one that the thread is sleeping for.
    _changed.notify_one();
    return key;
  }

  void Remove(Key key) {
    std::unique_lock lock(_mutex);
    // Finds nothing when FinishDue has already taken the entry out.
    const auto removed = _waiting.extract(key);
    lock.unlock();
  }

  void FinishDue() {
    for (;;) {
      std::unique_lock lock(_mutex);
      if (_waiting.empty() || _waiting.begin()->first.first > NowMicroseconds()) return;
      const auto due = _waiting.extract(_waiting.begin());
      lock.unlock();
      due.mapped().Succeed();
    }
  }

  void StopThreads() {
    std::unique_lock lock(_mutex);
    _stopping = true;
    auto thread = std::move(_thread);
    // Destroyed on return, after the unlock; a source whose last copy goes here cancels its task.
    // `_stopping` stays set, so a later Add starts no thread.
    const auto abandoned = std::exchange(_waiting, {});
    lock.unlock();
    _changed.notify_one();
    if (thread.joinable()) thread.join();
  }

 private:
  void Run() {
    for (;;) {
      FinishDue();
      std::unique_lock lock(_mutex);
      if (_stopping) return;
      // At most a second: the wait does not count a device's sleep, while uptime does.
      int64_t wait = 1'000'000;
      // Zero or negative if an entry fell due since FinishDue; the wait then returns at once and
      // the loop goes round.
      if (!_waiting.empty())
        wait = std::min(wait, _waiting.begin()->first.first - NowMicroseconds());
      _changed.wait_for(lock, std::chrono::microseconds(wait));
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::map<Key, TaskSource<>> _waiting;
  uint64_t _serial = 0;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace

Task<> Delay(double seconds, const CancelToken& token) {
  TaskSource<> source;
  const Task<> task = token.Attach(source.GetTask());
  if (seconds > 0) {
    const auto key = Global<Delays>().Add(seconds, source);
    // Drops the entry early when the token cancels the task. If that has already happened, the
    // callback runs right here, so it must follow Add.
    task.OnDone([key] { Global<Delays>().Remove(key); });
  } else {
    source.Succeed();
  }
  return task;
}

void detail::FinishDueDelays() { Global<Delays>().FinishDue(); }

}  // namespace base
