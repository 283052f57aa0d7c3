// The owner of every scene object, and the lists that the frame loop walks. For the engine only.
#pragma once

#include "platform/engine/scene/scene_object.h"

namespace engine {

class World {
 public:
  ~World();

  SceneObject& NewObject();
  void Doom(Object& target);
  void DestroyNow(Object& target);
  void Bury(std::unique_ptr<Object> object) { _buried.push_back(std::move(object)); }
  // Everything but templates and, unless `keptToo`, what is kept across scenes.
  void Clear(bool keptToo);
  // Objects not yet destroyed, templates and those kept across scenes included.
  size_t ObjectCount() const { return _objects.size(); }

  void Enlist(Behaviour& behaviour);
  void RunStarts(int frame);
  void RunHook(Hook hook);
  void FinishFrame();

  void TellPause(bool paused);
  void TellFocus(bool focused);
  void TellQuit();

  std::vector<SceneObject*> roots;

 private:
  struct PendingStart {
    Ref<Behaviour> behaviour;
    int frame;  // the first in which it may start
  };

  void DestroyObject(SceneObject& object);
  void DestroyComponent(Component& component);
  void Retire(Component& component);
  void Tell(const std::function<void(Behaviour&)>& hook);

  std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> _objects;
  std::vector<PendingStart> _starts;
  int _earliestStart = 0;
  std::vector<Ref<Behaviour>> _hooked[3];
  // A behaviour joined a list behind one of a higher order: sorted before the list next runs.
  bool _unsorted[3] = {};
  List _doomed;
  std::vector<std::unique_ptr<Object>> _buried;
};

}  // namespace engine
