// Gives scripts their frames: the hooks of `Engine.Looper`, and functions that can wait.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/script/state.h"

namespace engine {

class Looper : public Behaviour {
 public:
  // Scripts may subscribe before there is a looper. Listeners get the time step.
  static Listeners<float>& On(Hook hook);

  // Adds Engine.Start(function, ...), which runs it as a routine of `host`. Inside it
  // Engine.WaitFrame(), Engine.WaitSeconds(seconds) and Engine.WaitFor(routine, operation or
  // request) suspend it.
  static void OpenWaiting(script::State& state, Behaviour& host);
  // Those functions as annotations for the scripts' reference, which describes only classes.
  static std::string_view WaitingReference();

 private:
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
};

}  // namespace engine
