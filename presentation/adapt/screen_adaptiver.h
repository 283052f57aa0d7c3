// The canvas-size rule of the whole client and the small components that fit a screen's design
// of 810 x 1440 reference units onto real screens. Each acts once, when it wakes.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/behaviour.h"

namespace Framework {

class CustomConst {
 public:
  // The design size of every canvas, in reference units.
  static constexpr base::Vector2 ReferenceResolution{810, 1440};
  // What a full-screen object is drawn for unless its component says otherwise.
  static constexpr base::Vector2 FullScreenTargetSize{1080, 1754};
};

class AdaptiverSettings {
 public:
  // Reads false, and ignores writes, outside the editor.
  static bool SimulateSafeAreaInEditor();
  static void SetSimulateSafeAreaInEditor(bool simulate);
};

// Sets the width-or-height match of the canvas scaler on its object: the height on screens wider
// than the design, the width otherwise.
class ScreenAdaptiver : public engine::Behaviour {
 public:
  // Computed again on every call: the height stays 1440 on wider screens, the width 810 on taller
  // ones, in 32-bit floats.
  static base::Vector2 GetCanvasSize();
  void Adaptive();

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override { Adaptive(); }
};

// Scales its object up so that it covers the whole canvas, when the canvas is larger than the
// target size in either direction. It multiplies the scale it finds.
class FullScreenAdaptiver : public engine::Behaviour {
 public:
  enum class ScaleType { Both = 0, OnlyX = 1, OnlyY = 2 };

  base::Vector2 _targetSize = CustomConst::FullScreenTargetSize;
  ScaleType _scaleType = ScaleType::Both;
  // The factor last applied.
  float scale = 1;

  void Adaptive();

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override { Adaptive(); }
};

// Stretches a background over the unsafe borders, or centres an element between them.
class AntiSafeAreaAdaptiver : public engine::Behaviour {
 public:
  enum class AdaptiverType { FullScreen = 0, Bottom = 1, Top = 2, Center = 3 };

  AdaptiverType _adaptiverType = AdaptiverType::FullScreen;

  const base::Class* NeededTransform() const override;
  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
};

}  // namespace Framework
