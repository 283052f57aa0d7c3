// The timer module: creates timers on request and advances them on every tick, ahead of the tweens
// and of the scripts.
#pragma once

#include <vector>

#include "kq/core/module.h"
#include "kq/timer/timer.h"

namespace kq {

class MTimer : public ObjectEx {
 public:
  void OnTimer(NoticeResult& result, double elapsed);
  void OnNew(NoticeResult& result, double interval, int count, double rate, base::Function onOnce,
             base::Function onComplete);
  void OnStatus(NoticeResult& result);
  void OnReset(NoticeResult& result);

  std::vector<std::shared_ptr<Timer>> timers;  // in creation order

 private:
  // Drops the timer and its callbacks, so that no cycle through a script keeps it.
  void Leave(const std::shared_ptr<Timer>& timer);
};

void DescribeTimerModule(Library& library);

}  // namespace kq
