// Hands the screen rectangle of an interface object to the effect-shader materials of the 3D
// models below it ("_RectSize", with "_ShowRectSize" 1), so that the shader can clip them to it,
// for instance inside a scroll view. The rectangle is measured once, when it starts; a scroll of
// the view named in `scroll` hands it again to the materials then below it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene_object.h"

class RectSize : public engine::Behaviour {
 public:
  base::Vector3 screen;                   // the object's screen position, in pixels
  float width = 0, height = 0;            // its size in screen pixels
  std::string layer = "UI";               // the layer whose camera sees the object
  base::Ref<engine::SceneObject> scroll;  // a scroll view whose scrolling hands the rectangle again
  bool isInner = false;                   // that scroll view is the inner one of a nested pair
  std::vector<base::Ref<engine::Renderer>> rendArray;
  std::vector<std::shared_ptr<engine::Material>> materials;

  // Every renderer below `gameObject`, inactive ones too; their own material copies; and the
  // rectangle for those of the effect shader.
  void GetModelAllMaterialsAndChange(engine::SceneObject& gameObject);
  void OnValueChanged(base::Vector2 value);

  const base::Class* NeededTransform() const override;
  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;

 private:
  void Measure();
  void Subscribe();
};
