/*
 * Turns the screen's size or density into one factor and sets it on the root canvas beside it.
 * While enabled, a scaler is listed in the CanvasSystem's scalers; Apply reads the current screen
 * facts, asks FactorFor for a number and passes it on only when it is usable and new.
 */
#include "platform/engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"

namespace engine {

float CanvasScaler::FactorFor(Vector2 screen, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
      const float byWidth = screen.x / referenceResolution.x;
      const float byHeight = screen.y / referenceResolution.y;
      if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
      if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
      const float match = Clamp(matchWidthOrHeight, 0.f, 1.f);
      // Averaging the logarithms balances doubling against halving: ratios of 2 and 0.5 at match
      // 0.5 give 2^0 = 1, where a plain average would give 1.25.
      return std::exp2(std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match);
    }
    case ScaleMode::ConstantPhysicalSize: {
      static constexpr float kPerInch[] = {2.54f, 25.4f, 1, 72, 6};
      return (dpi > 0 ? dpi : fallbackScreenDPI) / kPerInch[int(physicalUnit)];
    }
  }
  return 1;
}

void CanvasScaler::Apply() {
  const auto canvas = Owner().GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas()) return;
  const float factor =
      FactorFor({float(Screen::Width()), float(Screen::Height())}, Application::Facts().screenDpi);
  // A screen with a zero side can yield 0 or NaN, and then the canvas keeps its last factor.
  if (factor > 0 && std::isfinite(factor) && factor != canvas->ScaleFactor()) {
    canvas->SetScaleFactor(factor);
  }
}

void CanvasScaler::OnEnable() { Global<CanvasSystem>().scalers.emplace_back(*this); }

void CanvasScaler::OnDisable() {
  std::erase(Global<CanvasSystem>().scalers, Ref<CanvasScaler>(*this));
}

}  // namespace engine
