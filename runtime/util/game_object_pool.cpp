/*
 * Lends out copies of a template and takes them back through a first-in, first-out list: Retrive
 * takes from the front, Recycle adds at the back. Destroy ends the pool's use, since it lets go of
 * the template that Retrive needs to make new copies.
 */
#include "runtime/util/game_object_pool.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/scene/transform.h"

namespace Framework {

base::Ref<engine::Transform> GameObjectPool::Container() {
  if (!s_poolContainer) {
    const auto container = engine::SceneObject::Create("GameObjectPool");
    container->KeepAcrossScenes();
    s_poolContainer = &container->GetTransform();
  }
  return s_poolContainer;
}

// The template must be present, as its name is read at once to name the holder.
GameObjectPool::GameObjectPool(const base::Ref<engine::SceneObject>& prefab, int size)
    : _prefab(prefab), _size(size) {
  _pool = engine::SceneObject::Create(prefab->Name());
  _pool->GetTransform().SetParent(Container(), false);
}

base::Ref<engine::SceneObject> GameObjectPool::Retrive() {
  // Copies that someone else destroyed are dropped rather than left to count towards the size.
  while (!_list.empty() && !_list.front()) _list.pop_front();
  if (_list.empty()) return engine::Instantiate(*_prefab);
  const auto object = _list.front();
  _list.pop_front();
  object->SetActive(true);
  return object;
}

void GameObjectPool::Recycle(const base::Ref<engine::SceneObject>& object) {
  if (!object || !_pool) return;
  // Destroyed copies anywhere in the list are dropped before the count, since they would take up
  // room; Retrive only clears them from the front.
  _list.remove_if([](const auto& pooled) { return !pooled; });
  // With a size of 0 or less nothing is kept and each recycled object is destroyed.
  if (static_cast<int>(_list.size()) >= _size) {
    engine::Destroy(base::Value(object));
    return;
  }
  object->SetActive(false);
  object->GetTransform().SetParent(&_pool->GetTransform(), false);
  _list.push_back(object);
}

void GameObjectPool::Destroy() {
  for (const auto& object : _list) {
    if (object) engine::Destroy(base::Value(object));
  }
  _list.clear();
  _prefab = nullptr;
  if (_pool) engine::Destroy(base::Value(_pool));
  // The empty holder makes a later Recycle return at once and leave its object untouched, and a
  // second Destroy finds nothing to do.
  _pool = nullptr;
}

}  // namespace Framework
