// A promise of a payload or an error code that is fetched in attempts. An attempt may time out,
// and only a time-out is retried; every other end settles the promise with what the attempt gave.
// HTTP requests and loaders share this machinery. Time comes from kq timers. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "kq/promise/promise.h"
#include "platform/base/types/value.h"

namespace kq {

class RetryingPromise : public Promise<base::Value> {
 public:
  using Over = std::function<void(const base::Value& result)>;
  using Progress = std::function<void(double ratio)>;

  RetryingPromise();

  bool IsStopped() const { return _stopped; }
  // Only the first call acts: rejects the promise without a reason, reports 2 to OnComplete when
  // `trigger` is set (also after a completion), then ends the run.
  void Stop(bool trigger = false);

  // Starts one attempt under the time-out.
  void AttemptWithTimeout();

  std::string ToString() const override { return KQID; }

  std::string KQID;
  int TryCount = 0;           // retries allowed after time-outs: 0 none, negative endless
  int TryDelay = 0;           // ms before each retry
  int Timeout = 0;            // ms of one attempt; 0 or less is no limit, and so no retry
  base::Function OnRetry;     // (retries so far)
  base::Function OnComplete;  // (payload or error code)
  // Set by the queue while it runs the work; called once when the work ends.
  std::function<void()> OnOver;

 protected:
  // The work of one attempt. It calls onOver exactly once, maybe before it returns; onProgress
  // may be called with ratios before that.
  virtual void Attempt(Over onOver, Progress onProgress) = 0;
  // A ratio that reaches the caller, while the work is not stopped.
  virtual void Progressed(double) {}

  int triedCount = 0;  // retries started so far, never reset

 private:
  struct Run;

  void OnAttemptOver(Run& run, const base::Value& result);
  void OnTimeout(Run& run);
  void RetryStep();
  // Settles with the result, tells the caller, and then ends the run in every case.
  void Complete(const base::Value& result);
  // OnOver, which may be cleared or replaced while it runs.
  void EndRun();

  bool _stopped = false;
};

}  // namespace kq
