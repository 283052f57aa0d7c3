// Fades the graphics under its object out towards the edges of its layout rectangle: it gives the
// edge-fade material the rectangle's centre, size and fade widths once, when it starts, and that
// material to every graphic below it. Graphics named "Avatar" get a copy that leaves the fade off,
// since they are already cut to their own round shape.
#pragma once

#include <string>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/behaviour.h"

namespace Game {

class EdgeBlurCtrl : public engine::Behaviour {
 public:
  static constexpr const char* _roundedImgName = "Avatar";

  // The edge-fade material, such as one of the shader "UI/EdgeFade".
  std::shared_ptr<engine::Material> mat;
  // The widths of the fade at the top, bottom, left and right, in world units.
  base::Vector4 thresholds;

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnDestroy() override { _maskedMat.reset(); }

 private:
  std::shared_ptr<engine::Material> _maskedMat;  // made on first use
};

// The source of "UI/EdgeFade": the default interface shader whose alpha falls to 0 over the fade
// widths inside the rectangle, and is 0 outside it, while "_MaskOn" is 1.
extern const std::string kEdgeFadeShader;

}  // namespace Game
