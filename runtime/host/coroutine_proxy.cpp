#include "runtime/host/coroutine_proxy.h"

#include "platform/engine/scene/scene_object.h"

namespace Framework {

engine::Routine CoroutineProxy::Start(engine::Routine routine) {
  return Runner().StartRoutine(std::move(routine));
}

void CoroutineProxy::Stop(const engine::Routine& routine) {
  Runner();
  routine.Stop();
}

void CoroutineProxy::StopAll() { Runner().StopAllRoutines(); }

CoroutineBehaviour& CoroutineProxy::Runner() {
  // A reset of the process destroys the scene, and with it the runner: make a new one then.
  if (!_runner) {
    const auto object = engine::SceneObject::Create("CoroutineProxy");
    object->KeepAcrossScenes();
    _runner = object->AddComponent<CoroutineBehaviour>();
  }
  return *_runner;
}

}  // namespace Framework
