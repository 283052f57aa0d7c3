// The global routine runner, for code that has no behaviour of its own to run a routine on, such
// as the delayed calls of the utilities. Main thread only.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace Framework {

// The runner's component; it does nothing by itself.
class CoroutineBehaviour : public engine::Behaviour {};

class CoroutineProxy {
 public:
  // Runs the routine on the runner, at once up to its first wait.
  static engine::Routine Start(engine::Routine routine);
  // A null handle does nothing.
  static void Stop(const engine::Routine& routine);
  static void StopAll();

  // The object "CoroutineProxy", made on first use and kept across scenes.
  static CoroutineBehaviour& Runner();

 private:
  static inline base::Ref<CoroutineBehaviour> _runner;
};

}  // namespace Framework
