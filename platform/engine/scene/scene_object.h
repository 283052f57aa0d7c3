// A named thing in the scene, made of components. The scene owns it; everyone else holds a Ref.
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/transform.h"

namespace engine {

class SceneObject : public Object {
 public:
  enum class Search { Self, Children, Parents };  // each begins with the object itself

  static Ref<SceneObject> Create(const std::string& name, const Ref<Transform>& parent = nullptr);
  // The first active object of that name, or at the end of a path such as "Root/Panel".
  static Ref<SceneObject> Find(const std::string& path);

  const std::string& Name() const { return _name; }
  void SetName(const std::string& name) { _name = name; }
  std::string ToString() const override { return _name; }
  Transform& GetTransform() const { return *_transform; }
  const std::vector<SceneObject*>& Children() const { return _children; }  // copy it to call out

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // Grows whenever any object becomes active or inactive in the hierarchy.
  static uint64_t ActivityCount();
  // Every object that is not yet destroyed, templates and inactive ones included.
  static size_t LiveCount();
  bool IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }
  // Loading a scene spares the tree that this object is in.
  void KeepAcrossScenes();

  // On an active object it wakes inside the call. A class derived from Transform takes the place of
  // a plain one, with its pose and every handle to it.
  Ref<Component> AddComponent(const Class& type);
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&Adopt(std::make_unique<T>()));
  }

  // `type` may be a base class or an interface. Inactive children and parents are skipped unless
  // they are asked for.
  std::vector<Ref<Component>> GetComponents(const Class& type, Search search = Search::Self,
                                            bool inactiveToo = false) const;
  // The same into a list that is kept, so that a frame allocates nothing; `into` is emptied first.
  void GetComponents(const Class& type, std::vector<Ref<Component>>& into,
                     Search search = Search::Self, bool inactiveToo = false) const;
  Ref<Component> GetComponent(const Class& type, Search search = Search::Self,
                              bool inactiveToo = false) const;
  template <class T>
  Ref<T> GetComponent(Search search = Search::Self, bool inactiveToo = false) const {
    return static_cast<T*>(GetComponent(ClassOf<T>(), search, inactiveToo).Get());
  }

  // Calls the described method of that name on each component that has one. False when none has.
  bool Deliver(const std::string& method, const std::string& text);

  static void Describe(Registry& types);

  int layer = 0;

 private:
  friend class Transform;
  friend class TreeBuilder;
  friend class World;

  // Until it answers false.
  bool Visit(Search search, bool inactiveToo, const std::function<bool(Component&)>& visit) const;
  Component& Adopt(std::unique_ptr<Component> component);
  Component& ReplaceTransform(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;
  bool Attach(SceneObject* parent);
  void Detach();
  void RefreshActive();
  void CollectChanged(std::vector<Behaviour*>& behaviours);

  std::string _name;
  bool _active = true, _activeInHierarchy = true;
  bool _dormant = false;  // the root of a template, or of a tree that is still being built
  bool _kept = false, _doomed = false, _dying = false;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Transform* _transform = nullptr;
};

// For an object with its children, a component or an asset; null is ignored. Destroy waits for the
// end of the frame. After DestroyNow handles test false at once, but memory lasts until then too.
void Destroy(const Value& target);
void DestroyNow(const Value& target);

}  // namespace engine
