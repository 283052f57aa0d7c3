// What timers, tweens and audio players share: their owner can pause, resume and stop them.
#pragma once

namespace kq {

class IRunnable {
 public:
  virtual ~IRunnable() = default;
  virtual bool IsPaused() const = 0;
  virtual bool IsStopped() const = 0;
  virtual IRunnable& Pause() = 0;
  virtual IRunnable& Resume() = 0;
  // `trigger` runs the completion callback although the runnable was stopped.
  virtual IRunnable& Stop(bool trigger = false) = 0;
};

}  // namespace kq
