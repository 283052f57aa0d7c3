/*
 * Registers the timer class and its helper functions with the type registry, so that scripts can
 * reach them. Rate and the two callbacks are registered as fields, the rest of the state as
 * properties over const members and getters. Pause, Resume and Stop are wrapped to hand the timer
 * back as a shared pointer instead of a reference, so that calls chain.
 */
#include "kq/timer/timer.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeTimer(base::Registry& types) {
  types.Class<Timer, Promise<>>("kq.Timer")
      .Property("Interval", &Timer::Interval)
      .Property("Count", &Timer::Count)
      .Field("Rate", &Timer::Rate)
      .Field("OnOnce", &Timer::OnOnce)
      .Callback("elapsed: number, count: integer")
      .Doc("Called at each tick with the ms since the last one and the ticks so far")
      .Field("OnComplete", &Timer::OnComplete)
      .Callback("")
      .Property("IsPaused", &Timer::IsPaused)
      .Property("IsStopped", &Timer::IsStopped)
      .Property("IsFinished", &Timer::IsFinished)
      .Method("Update", &Timer::Update)
      .Names("time")
      .Method("Pause", [](Timer& self) { return base::Shared(&self.Pause()); })
      .Method("Resume", [](Timer& self) { return base::Shared(&self.Resume()); })
      .Method("Stop", [](Timer& self, bool trigger) { return base::Shared(&self.Stop(trigger)); },
              {false})
      .Names("trigger");
  // The braced values are defaults for the last parameters: Loop takes four and lists three, so
  // onOnce has to be given.
  types.Statics("kq.Util")
      .Static("Delay", &Util::Delay, {nullptr})
      .Names("time, handler: fun()")
      .Doc("Calls handler once after time ms")
      .Static("Later", &Util::Later, {nullptr})
      .Names("handler: fun()")
      .Doc("Calls handler at the next tick")
      .Static("Loop", &Util::Loop, {0, 0, nullptr})
      .Names("onOnce: fun(elapsed: number, count: integer), interval, count, onComplete: fun()")
      .Doc("Calls onOnce every interval ms, count times (0 for ever), then onComplete");
}

}  // namespace kq
