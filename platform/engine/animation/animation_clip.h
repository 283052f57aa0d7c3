// What an animation plays: curves over time that write number properties of the animated object
// and its children, and named events at points in time. A clip is JSON (".anim"):
//
//   {"length": 1, "loop": true,
//    "curves": [{"path": "Icon", "type": "Engine.Transform", "property": "localPosition.x",
//                "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}],
//    "events": [{"time": 0.5, "functionName": "DispatchEvent", "stringParameter": "hit"}]}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/curve.h"

namespace engine {

// One property of one component kind on the object at `path` below the animated one ("" for the
// animated one itself). The property is a dotted path of described members that ends at a
// number: "localPosition.x", "color.a", "alpha".
struct PropertyCurve {
  std::string path;
  std::string type;
  std::string property;
  Curve curve;
};

// Told to every component of the animated object that has a described method `functionName`,
// with the text as its one argument, when the clip's time passes `time`.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
};

class AnimationClip : public Asset {
 public:
  float length = 0;  // seconds; 0 makes a pose that holds from the start
  bool loop = false;
  std::vector<PropertyCurve> curves;
  std::vector<AnimationEvent> events;

  static void Describe(Registry& types);
};

}  // namespace engine
