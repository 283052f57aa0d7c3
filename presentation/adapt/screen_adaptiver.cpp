/*
 * Fits canvases, full-screen objects and backgrounds to the real screen as they wake.
 * GetCanvasSize and ScreenAdaptiver::Adaptive make the same aspect comparison, one to compute the
 * canvas size and the other to set the scaler's match, so they must change together.
 * AntiSafeAreaAdaptiver works from the borders that SafeAreaAdaptiver::Initialize stored in canvas
 * units.
 */
#include "presentation/adapt/screen_adaptiver.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/live_components.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/rect_transform.h"
#include "presentation/adapt/safe_area_adaptiver.h"
#include "presentation/util/transform_utility.h"
#include "presentation/util/ui_utility.h"

namespace Framework {

using base::Vector2;

namespace {

struct Simulation {
  bool on = false;
};

}  // namespace

bool AdaptiverSettings::SimulateSafeAreaInEditor() {
  return engine::Application::Facts().editor && base::Global<Simulation>().on;
}

void AdaptiverSettings::SetSimulateSafeAreaInEditor(bool simulate) {
  if (engine::Application::Facts().editor) base::Global<Simulation>().on = simulate;
}

const base::Class* AntiSafeAreaAdaptiver::NeededTransform() const {
  return &base::ClassOf<engine::RectTransform>();
}

Vector2 ScreenAdaptiver::GetCanvasSize() {
  const Vector2 screen = UIUtility::GetResolution();
  const float w = screen.x, h = screen.y;
  const Vector2 reference = CustomConst::ReferenceResolution;
  const float aspect = reference.y / reference.x;
  // The design aspect is 1.78. A 1536 x 2048 screen has 1.33 and gets 1080 x 1440, while 1080 x
  // 2400 has 2.22 and gets 810 x 1800.
  if (h / w < aspect) return {w * (reference.y / h), reference.y};
  if (h / w > aspect) return {reference.x, h * (reference.x / w)};
  return reference;
}

void ScreenAdaptiver::Adaptive() {
  const auto scaler = engine::LiveComponent<engine::CanvasScaler>(Owner());
  if (!scaler) return;
  const Vector2 screen = UIUtility::GetResolution();
  const Vector2 reference = CustomConst::ReferenceResolution;
  // 1 matches the height and 0 the width. A screen of exactly the design aspect gets 0, where both
  // would give the same size.
  scaler->matchWidthOrHeight = screen.y / screen.x < reference.y / reference.x ? 1.0f : 0.0f;
}

void FullScreenAdaptiver::Adaptive() {
  const Vector2 canvas = UIUtility::GetCanvasSize();
  const float rx = canvas.x / _targetSize.x, ry = canvas.y / _targetSize.y;
  if (!(rx > 1) && !(ry > 1)) return;
  engine::Transform& transform = GetTransform();
  // The factor goes onto the current scale, so a second call of Adaptive enlarges the object
  // again.
  base::Vector3 local = transform.LocalScale();
  switch (_scaleType) {
    case ScaleType::OnlyY:
      scale = ry;
      local.y *= ry;
      break;
    case ScaleType::OnlyX:
      scale = rx;
      local.x *= rx;
      break;
    case ScaleType::Both:
      // The larger ratio covers both directions: a canvas of 810 x 1800 against 1080 x 1754 gives
      // 0.75 and 1.026, so 1.026 is applied.
      scale = std::max(rx, ry);
      local = {local.x * scale, local.y * scale, local.z * scale};
      break;
  }
  transform.SetLocalScale(local);
}

void AntiSafeAreaAdaptiver::OnWake() {
  // This is also false before Initialize, so the all-zero reference area is not used as if it were
  // real.
  if (!SafeAreaAdaptiver::HasDangerArea()) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
  if (!rect) return;
  const base::Rect r = SafeAreaAdaptiver::ReferenceSafeArea();
  const float top = r.y + r.height;
  const float height = UIUtility::GetCanvasSize().y;
  const bool down =
      _adaptiverType == AdaptiverType::FullScreen || _adaptiverType == AdaptiverType::Bottom;
  const bool up =
      _adaptiverType == AdaptiverType::FullScreen || _adaptiverType == AdaptiverType::Top;
  if (down) {
    Vector2 offset = rect->OffsetMin();
    // Lowering the minimum offset moves the bottom edge down by the bottom border. On a canvas
    // 1800 high with a safe area from 53.2 to 1724.6, that is 53.2 units.
    offset.y -= r.y;
    rect->SetOffsetMin(offset);
  }
  if (up) {
    Vector2 offset = rect->OffsetMax();
    // The top edge goes up by what lies above the safe area, 1800 - 1724.6 = 75.4 in the same
    // example.
    offset.y += height - top;
    rect->SetOffsetMax(offset);
  }
  if (_adaptiverType == AdaptiverType::Center) {
    const float cached = UIUtility::CachedCanvasSize().y;
    // Half the difference of the two borders, (75.4 - 53.2) / 2 = 11.1 units up, takes an element
    // from the middle of the safe area, 888.9, to the middle of the canvas, 900.
    RectTransformExtensions::SetAnchoredPosY(
        *rect, rect->AnchoredPosition().y + ((cached - top) - r.y) * 0.5f);
  }
}

}  // namespace Framework
