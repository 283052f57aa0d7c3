// A part of a scene object. The object owns it; everyone else holds a Ref.
#pragma once

#include "platform/base/types/value.h"
#include "platform/engine/engine.h"

namespace engine {

class SceneObject;
class Transform;

// Its constructor runs before it has an owner: set defaults there and nothing else.
class Component : public Object {
 public:
  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  std::string ToString() const override;

  // It, or its object, has been handed to Destroy and goes at the end of the frame.
  bool IsDoomed() const;

  // A class derived from Transform that the object must have for this component to work; adding
  // the component puts one in place of a plain transform first.
  virtual const Class* NeededTransform() const { return nullptr; }

  static void Describe(Registry& types);

 private:
  friend class Behaviour;
  friend class SceneObject;
  friend class World;

  SceneObject* _owner = nullptr;
  bool _doomed = false;
  bool _dying = false;  // its destruction has begun
};

}  // namespace engine
