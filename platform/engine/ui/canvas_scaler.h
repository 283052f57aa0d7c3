// Sets the scale factor of the root canvas on its object, once per frame before layout: a fixed
// factor, one that follows the screen's size against a reference resolution, or one that keeps
// physical sizes by the screen's density.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  // Expand keeps the whole reference area on the screen; Shrink fills the screen with it.
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // of the constant pixel size
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height, between on a log scale
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96;  // when the device reports no density
  float referencePixelsPerUnit = 100;

  // The factor for a screen of that size and density.
  float FactorFor(Vector2 screen, float dpi) const;
  // Sets it on the canvas now.
  void Apply();

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
