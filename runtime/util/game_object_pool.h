// Inactive copies of one object template kept for reuse, up to a size, under a container object
// that lives across scenes. Each pool has a holder object of its own in the container.
#pragma once

#include <list>

#include "platform/base/types/object.h"
#include "platform/base/types/ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Framework {

class GameObjectPool : public base::Object {
 public:
  GameObjectPool(const base::Ref<engine::SceneObject>& prefab, int size);

  // The oldest pooled copy, active again and still under the holder; a new copy of the template
  // when none is left.
  base::Ref<engine::SceneObject> Retrive();
  // Kept inactive under the holder while there is room, destroyed otherwise.
  void Recycle(const base::Ref<engine::SceneObject>& object);
  // Destroys the pooled copies and the holder; the container stays.
  void Destroy();

  // The container "GameObjectPool", made again when it has been destroyed.
  static base::Ref<engine::Transform> Container();

 private:
  static inline base::Ref<engine::Transform> s_poolContainer;
  std::list<base::Ref<engine::SceneObject>> _list;
  base::Ref<engine::SceneObject> _prefab;
  base::Ref<engine::SceneObject> _pool;
  int _size = 0;
};

}  // namespace Framework
