#include "kq/timer/timer.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeTimer(base::Registry& types) {
  types.Class<Timer, Promise<>>("kq.Timer")
      .Property("Interval", &Timer::Interval)
      .Property("Count", &Timer::Count)
      .Field("Rate", &Timer::Rate)
      .Field("OnOnce", &Timer::OnOnce)
      .Field("OnComplete", &Timer::OnComplete)
      .Property("IsPaused", &Timer::IsPaused)
      .Property("IsStopped", &Timer::IsStopped)
      .Property("IsFinished", &Timer::IsFinished)
      .Method("Update", &Timer::Update)
      .Method("Pause", [](Timer& self) { return base::Shared(&self.Pause()); })
      .Method("Resume", [](Timer& self) { return base::Shared(&self.Resume()); })
      .Method("Stop", [](Timer& self, bool trigger) { return base::Shared(&self.Stop(trigger)); },
              {false});
  types.Statics("kq.Util")
      .Static("Delay", &Util::Delay, {nullptr})
      .Static("Later", &Util::Later, {nullptr})
      .Static("Loop", &Util::Loop, {0, 0, nullptr});
}

}  // namespace kq
