#include "platform/vendor/call_record.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"

namespace vendor {
namespace {

// One thread answers for every stand-in, so answers arrive in the order they were given, as an
// outside service's own thread would deliver them. What is still queued at a reset is dropped.
class Answers {
 public:
  Answers() : _thread([this] { Run(); }) {}
  ~Answers() {
    {
      std::lock_guard lock(_lock);
      _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
  }

  void Post(std::function<void()> answer) {
    {
      std::lock_guard lock(_lock);
      _queue.push_back(std::move(answer));
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    for (;;) {
      std::unique_lock lock(_lock);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      if (_stopping) return;
      std::function<void()> answer = std::move(_queue.front());
      _queue.pop_front();
      lock.unlock();
      try {
        answer();
      } catch (const std::exception& error) {
        base::Log::Exception(error);
      }
    }
  }

  std::mutex _lock;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _queue;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace

void Later(std::function<void()> answer) { base::Global<Answers>().Post(std::move(answer)); }

}  // namespace vendor
