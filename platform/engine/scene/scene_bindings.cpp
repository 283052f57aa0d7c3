/*
 * Publishes the scene's classes, records and static functions to the type registry under their
 * script names. DescribeScene is the entry point and goes through them in an order that puts
 * Component before Behaviour and Transform, and Behaviour before Looper. Members given as Stored
 * hold an object's own state, which TreeBuilder copies from one object to another, while a
 * Property gives access to something derived or shared. The component lookups come from one
 * template, so that objects and components offer the same set.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/scene/curve.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/layers.h"
#include "platform/engine/scene/looper.h"
#include "platform/engine/scene/templates.h"

namespace engine {
namespace {

using Search = SceneObject::Search;

// Scripts give a class table or a name.
const Class& ClassFor(const Value& type) {
  // Anything but a string has to convert to a class. An unknown name throws here, so callers never
  // handle a missing class.
  if (!type.IsString()) return type.As<const Class&>();
  if (const Class* found = Types().Find(type.AsString())) return *found;
  throw ArgumentError("there is no class '" + type.AsString() + "'");
}

// These two overloads let one template serve both types. A lookup on a component starts from its
// owner, and so also finds the components beside it.
SceneObject& ObjectOf(SceneObject& object) { return object; }
SceneObject& ObjectOf(Component& component) { return component.Owner(); }

// Adds six methods, a single and a plural lookup for each of three scopes. The suffix "InParent"
// with Search::Parents, for example, gives GetComponentInParent and GetComponentsInParent.
template <class T>
void DescribeLookups(ClassBuilder<T>& type) {
  for (const auto& [where, scope] : {std::pair{"", Search::Self},
                                     {"InChildren", Search::Children},
                                     {"InParent", Search::Parents}}) {
    // The lambda copies the scope because it outlives the loop. The trailing {false} is the
    // default for inactiveToo, the same as in the C++ declaration.
    type.Method(std::string("GetComponent") + where,
                [search = scope](T& self, const Value& wanted, bool inactiveToo) {
                  return ObjectOf(self).GetComponent(ClassFor(wanted), search, inactiveToo);
                },
                {false})
        .Names("type: table|string, inactiveToo");
    type.Method(std::string("GetComponents") + where,
                [search = scope](T& self, const Value& wanted, bool inactiveToo) {
                  return ObjectOf(self).GetComponents(ClassFor(wanted), search, inactiveToo);
                },
                {false})
        .Names("type: table|string, inactiveToo");
  }
}

}  // namespace

void SceneObject::Describe(Registry& types) {
  auto type = types.Class<SceneObject>("Engine.SceneObject");
  ClassOf<SceneObject>().construct = nullptr;  // only the scene makes them
  // New is bound to Create, so an object made by a script is registered with the world and has its
  // Transform from the start, like one made in C++.
  type.Static("New", &Create)
      .Names("name, parent")
      .Static("Find", &Find)
      .Names("path")
      .Static("Instantiate", &Instantiate)
      .Names("original, parent")
      .Stored("name", &SceneObject::Name, &SceneObject::SetName)
      .Stored("active", &SceneObject::IsActive, &SceneObject::SetActive)
      .Field("layer", &SceneObject::layer)
      .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
      .Property("transform", &SceneObject::GetTransform)
      .Method("SetActive", &SceneObject::SetActive)
      .Names("active")
      .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
      .Method("Deliver", &SceneObject::Deliver)
      .Names("method, text")
      .Method("AddComponent",
              [](SceneObject& self, const Value& wanted) {
                // ClassFor settles the name first; AddComponent then throws for a class that is no
                // component or has no constructor, as is the case for SceneObject itself.
                return self.AddComponent(ClassFor(wanted));
              })
      .Names("type: table|string")
      .Doc("type is a component class or its name");
  DescribeLookups(type);
}

void Component::Describe(Registry& types) {
  auto type = types.Class<Component>("Engine.Component");
  // These have getters alone: a script can follow a component to its object but cannot move it to
  // another.
  type.Property("name", &Component::Name)
      .Property("sceneObject", &Component::Owner)
      .Property("transform", &Component::GetTransform);
  DescribeLookups(type);
}

void Behaviour::Describe(Registry& types) {
  // The component's own switch is stored. isActiveAndEnabled also depends on the object's place in
  // the tree, so it can only be read.
  types.Class<Behaviour, Component>("Engine.Behaviour")
      .Stored("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
      .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
      .Method("StartRoutine", &Behaviour::StartRoutine)
      .Names("routine")
      .Method("StopAllRoutines", &Behaviour::StopAllRoutines);
}

// The local pose is stored and the world pose is not, because world values follow from the parents
// and would be wrong for a copy under another parent. localRotation has to stay after
// localEulerAngles, so that a copy ends with the rotation itself and not with one rebuilt from
// angles. SetParent defaults to keeping the world pose, whereas the code that builds trees passes
// false to keep the local one.
void Transform::Describe(Registry& types) {
  using T = Transform;
  types.Class<T, Component>("Engine.Transform")
      .Stored("localPosition", &T::LocalPosition, &T::SetLocalPosition)
      .Stored("localEulerAngles", &T::LocalEulerAngles, &T::SetLocalEulerAngles)
      .Stored("localRotation", &T::LocalRotation, &T::SetLocalRotation)  // last: copies are exact
      .Stored("localScale", &T::LocalScale, &T::SetLocalScale)
      .Property("position", &T::Position, &T::SetPosition)
      .Property("rotation", &T::Rotation, &T::SetRotation)
      .Property("eulerAngles", &T::EulerAngles, &T::SetEulerAngles)
      .Property("worldScale", &T::WorldScale)
      .Property("right", &T::Right)
      .Property("up", &T::Up)
      .Property("forward", &T::Forward)
      .Property("parent", &T::Parent)
      .Property("childCount", &T::ChildCount)
      .Property("siblingIndex", &T::SiblingIndex, &T::SetSiblingIndex)
      .Method("SetParent", &T::SetParent, {true})
      .Names("parent, keepWorldPose")
      .Method("GetChild", &T::Child)
      .Names("index")
      .Method("Find", &T::Find)
      .Names("path")
      .Method("TransformPoint", &T::TransformPoint)
      .Names("point")
      .Method("InverseTransformPoint", &T::InverseTransformPoint)
      .Names("world");
}

void DescribeScene(Registry& types) {
  SceneObject::Describe(types);
  Component::Describe(types);
  Behaviour::Describe(types);
  Transform::Describe(types);
  // These go on the common base because the target may be a scene object, a component or an asset.
  types.Extend<Object>()
      .Static("Destroy", &Destroy)
      .Names("target")
      .Doc("Destroys an object with its children, a component or an asset at the end of the frame.")
      .Static("DestroyNow", &DestroyNow)
      .Names("target")
      .Doc("The same, but its handles test false at once.");
  // The Converter for Routine passes its shared pointer, so scripts see this class and not the
  // handle. It offers no Start; a script starts a routine through StartRoutine on a behaviour.
  types.Class<RoutineRun>("Engine.Routine")
      .Property("isDone", &RoutineRun::IsDone)
      .Method("Stop", &RoutineRun::Stop);
  // Each getter returns the address of what On refers to, so a script works with the shared object
  // and not with a copy.
  types.Class<Looper, Behaviour>("Engine.Looper")
      .StaticProperty("onFixedUpdate", [] { return &Looper::On(Hook::FixedUpdate); })
      .StaticProperty("onUpdate", [] { return &Looper::On(Hook::Update); })
      .StaticProperty("onLateUpdate", [] { return &Looper::On(Hook::LateUpdate); });
  types.Statics("Engine.LayerMask")
      .Static("NameToLayer", [](const std::string& name) { return LayerMask::NameToLayer(name); })
      .Names("name")
      .Static("LayerToName", &LayerMask::LayerToName)
      .Names("layer");
  // Only scale and fixedDelta have setters; the clock values and the frame number are read-only.
  types.Statics("Engine.Time")
      .StaticProperty("now", &Time::Now)
      .StaticProperty("unscaledNow", &Time::UnscaledNow)
      .StaticProperty("delta", &Time::Delta)
      .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
      .StaticProperty("frameNumber", &Time::FrameNumber)
      .StaticProperty("scale", &Time::Scale, &Time::SetScale)
      .StaticProperty("fixedDelta", &Time::FixedDelta, &Time::SetFixedDelta);
  // The two defaults belong to the last two parameters, so Keyframe(1, 5) is the value 5 at time 1
  // with both slopes 0.
  types.Record<Keyframe>("Engine.Keyframe")
      .Constructor<float, float, float, float>({0, 0})
      .Names("time, value, inSlope, outSlope")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inSlope", &Keyframe::inSlope)
      .Field("outSlope", &Keyframe::outSlope);
  // Follows Keyframe, since its constructor and its one field are lists of keyframes.
  types.Record<Curve>("Engine.Curve")
      .Constructor<std::vector<Keyframe>>()
      .Names("keys")
      .Field("keys", &Curve::keys)
      .Method("Evaluate", &Curve::Evaluate)
      .Names("time");
}

}  // namespace engine
