// What a desktop stand-in was asked to do, one line per call, so that a test or a person trying a
// flow can see it. Lines never hold a secret or a token. Any thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace vendor {

class CallRecord {
 public:
  void Add(std::string line) {
    std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace vendor
