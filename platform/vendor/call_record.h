// What a desktop stand-in of an outside service was asked to do, one line per call, for a person
// trying a flow or a test to read, and its way of answering later, on another thread, as the real
// services do. Lines never hold a secret or a token. Any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vendor {

class CallRecord {
 public:
  void Add(std::string call) {
    std::lock_guard lock(_lock);
    _calls.push_back(std::move(call));
  }
  std::vector<std::string> Calls() const {
    std::lock_guard lock(_lock);
    return _calls;
  }

 private:
  mutable std::mutex _lock;
  std::vector<std::string> _calls;
};

// Runs the answer on the stand-ins' own thread, in the order given, never inside the call that
// asked for it.
void Later(std::function<void()> answer);

}  // namespace vendor
