// Keeps the layout rectangle it sits on fitted and aligned to a region: its parent, a target
// rectangle elsewhere in the tree, or the whole screen. Content designed for one size is resized
// or scaled by a scale mode, inset by fixed and per-cent paddings (0 to 100), aligned to one of
// nine points of the region, and optionally turned to stay upright on the screen. It recomputes
// every frame, or only when one of its inputs changed. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "kq/ulib/layout/matrix3x3.h"
#include "platform/base/types/ref.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class RectTransform;
}

namespace kq::ulib {

enum class ScaleMode : int32_t {
  NONE = 0,
  FULL = 1,
  FIT = 2,
  SHOW_ALL = 3,
  NO_BORDER = 4,
  EXPAND_FIT_SHOW_ALL = 5,
  EXPAND_FIT_NO_BORDER = 6,
  EXPAND_FIT_WIDTH = 7,
  EXPAND_FIT_HEIGHT = 8,
  EXPAND_FIT_NARROW = 9,
  EXPAND_FIT_WIDE = 10,
};

enum class Align : int32_t {
  NONE = 0,
  TOP_LEFT = 1,
  TOP_CENTER = 2,
  TOP_RIGHT = 3,
  MIDDLE_LEFT = 4,
  MIDDLE_CENTER = 5,
  MIDDLE_RIGHT = 6,
  BOTTOM_LEFT = 7,
  BOTTOM_CENTER = 8,
  BOTTOM_RIGHT = 9,
};

class ComScaler : public engine::Behaviour {
 public:
  bool UpdatePerFrame = true;  // else only when dirty
  bool ToScreen = false;
  bool CorrectRotationToScreen = true;
  // The region, unless it is the parent.
  base::Ref<engine::RectTransform> Target;
  // 0 or less means the rectangle's own size.
  float DesignedWidth = 0;
  float DesignedHeight = 0;
  kq::ulib::ScaleMode ScaleMode = kq::ulib::ScaleMode::NONE;
  kq::ulib::Align Align = kq::ulib::Align::NONE;
  float paddingLeftFixed = 0, paddingRightFixed = 0, paddingTopFixed = 0, paddingBottomFixed = 0;
  // Of the region's width (left, right) or height (top, bottom).
  float paddingLeftPercent = 0, paddingRightPercent = 0, paddingTopPercent = 0,
        paddingBottomPercent = 0;

  // Recomputes size, scale, rotation, pivot and position now.
  void Refresh();
  // Whether an input differs from what the last refresh recorded.
  bool dirty() const;
  // Maps region coordinates to the parent's.
  Matrix3x3& ScreenMatrix();

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Recorded {
    kq::ulib::ScaleMode oldScaleMode;
    kq::ulib::Align oldAlign;
    bool oldToScreen, oldCorrectRotationToScreen;
    const engine::RectTransform* oldTarget;
    float oldDesignedWidth, oldDesignedHeight;
    // The rectangle's own size, truncated toward zero.
    int32_t oldWidth, oldHeight;
    // Left, right, top, bottom fixed, then per cent.
    float oldPaddings[8];
    bool operator==(const Recorded&) const = default;
  };
  Recorded Current() const;
  void Record();

  engine::RectTransform* rectTransform = nullptr;
  std::optional<Recorded> recorded;
  std::optional<Matrix3x3> screenMatrix;
};

// One chainable setter per scale mode and per alignment; none refreshes by itself.
class ComScalerExtends {
 public:
  static ComScaler& ScaleModeNone(ComScaler& scaler);
  static ComScaler& ScaleModeFull(ComScaler& scaler);
  static ComScaler& ScaleModeFit(ComScaler& scaler);
  static ComScaler& ScaleShowAll(ComScaler& scaler);
  static ComScaler& ScaleModeNoBorder(ComScaler& scaler);
  static ComScaler& ScaleModeExpandFitShowAll(ComScaler& scaler);
  static ComScaler& ScaleModeExpandFitNoBorder(ComScaler& scaler);
  static ComScaler& ScaleModeExpandFitWidth(ComScaler& scaler);
  static ComScaler& ScaleModeExpandFitHeight(ComScaler& scaler);
  static ComScaler& ScaleModeExpandFitNarrow(ComScaler& scaler);
  static ComScaler& ScaleModeExpandFitWide(ComScaler& scaler);
  static ComScaler& AlignNone(ComScaler& scaler);
  static ComScaler& AlignTopLeft(ComScaler& scaler);
  static ComScaler& AlignTopCenter(ComScaler& scaler);
  static ComScaler& AlignTopRight(ComScaler& scaler);
  static ComScaler& AlignMiddleLeft(ComScaler& scaler);
  static ComScaler& AlignMiddleCenter(ComScaler& scaler);
  static ComScaler& AlignMiddleRight(ComScaler& scaler);
  static ComScaler& AlignBottomLeft(ComScaler& scaler);
  static ComScaler& AlignBottomCenter(ComScaler& scaler);
  static ComScaler& AlignBOTTOM_RIGHT(ComScaler& scaler);
};

}  // namespace kq::ulib
