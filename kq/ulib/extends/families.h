// The extension families as script methods, generated for any class whose instances lead to a
// transform or a scene object: transforms and scene objects themselves, and the sprites that
// forward to them. Setters give back the receiver, so calls chain.
#pragma once

#include <type_traits>

#include "kq/ulib/extends/game_object_extends.h"
#include "kq/ulib/extends/transform_extends.h"
#include "platform/base/types/registry.h"
#include "platform/engine/animation/animator.h"

namespace kq::ulib::families {

// The value that a setter gives back: the receiver itself.
template <class T>
base::Value Back(T& self) {
  if constexpr (std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::SceneObject>) {
    return base::Value(base::Ref<T>(&self));
  } else {
    return base::Value(base::Shared(&self));
  }
}

template <class T, class TransformOf>
void AddTransformFamily(base::ClassBuilder<T>& builder, TransformOf transformOf) {
  using Kind = TransformExtends::Kind;
  for (const TransformExtends::Operation& entry : TransformExtends::Operations()) {
    const TransformExtends::Operation* operation = &entry;
    switch (entry.kind) {
      case Kind::Get:
        builder.Method(entry.name, [operation, transformOf](T& self) {
          return TransformExtends::Get(transformOf(self), *operation);
        });
        break;
      case Kind::Set:
        builder
            .Method(entry.name,
                    [operation, transformOf](T& self, float value) {
                      TransformExtends::Apply(transformOf(self), *operation, value);
                      return base::Receiver();
                    })
            .Names("value");
        break;
      case Kind::SetAll:
        builder
            .Method(entry.name,
                    [operation, transformOf](T& self, float x, float y, float z) {
                      TransformExtends::Apply(transformOf(self), *operation, x, y, z);
                      return base::Receiver();
                    })
            .Names("x, y, z");
        break;
    }
    // Rotations are Euler angles in degrees.
    if (entry.quantity == TransformExtends::Quantity::WorldRotation ||
        entry.quantity == TransformExtends::Quantity::LocalRotation) {
      builder.Doc("In degrees");
    }
  }
  builder
      .Method("LocalToWorld",
              [transformOf](T& self, float x, float y, float z) {
                return TransformExtends::LocalToWorld(transformOf(self), x, y, z);
              })
      .Names("x, y, z")
      .Method("WorldToLocal",
              [transformOf](T& self, float x, float y, float z) {
                return TransformExtends::WorldToLocal(transformOf(self), x, y, z);
              })
      .Names("x, y, z");
}

// What sprites forward to their object, and scene objects have themselves.
template <class T, class ObjectOf>
void AddObjectFamily(base::ClassBuilder<T>& builder, ObjectOf objectOf) {
  using X = GameObjectExtends;
  builder.Method("GetVisible", [objectOf](T& self) { return X::GetVisible(objectOf(self)); })
      .Method("SetVisible",
              [objectOf](T& self, bool visible) {
                X::SetVisible(objectOf(self), visible);
                return Back(self);
              })
      .Names("visible")
      .Method("GetAlpha", [objectOf](T& self) { return X::GetAlpha(objectOf(self)); })
      .Method("SetAlpha",
              [objectOf](T& self, float alpha) {
                X::SetAlpha(objectOf(self), alpha);
                return Back(self);
              })
      .Names("alpha")
      .Method("SetColor",
              [objectOf](T& self, float r, float g, float b) {
                X::SetColor(objectOf(self), r, g, b);
                return Back(self);
              })
      .Names("r, g, b")
      .Method("SetColor255",
              [objectOf](T& self, int r, int g, int b) {
                X::SetColor255(objectOf(self), r, g, b);
                return Back(self);
              })
      .Names("r, g, b")
      .Method("GetAnimator",
              [objectOf](T& self, bool autoAdd) { return X::GetAnimator(objectOf(self), autoAdd); },
              {false})
      .Names("autoAdd")
      .Method("GetEventDispatcher",
              [objectOf](T& self, bool autoAdd) {
                return X::GetEventDispatcher(objectOf(self), autoAdd);
              },
              {false})
      .Names("autoAdd")
      .Method("GetHolderKeys", [objectOf](T& self) { return X::GetHolderKeys(objectOf(self)); })
      .Method("GetHolderValues", [objectOf](T& self) { return X::GetHolderValues(objectOf(self)); })
      .Method("GetFromHolder",
              [objectOf](T& self, const std::string& key) {
                return X::GetFromHolder(objectOf(self), key);
              })
      .Names("key");
}

}  // namespace kq::ulib::families
