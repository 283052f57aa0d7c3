/*
 * Initialize takes the resolution, decides whether the screen has a border and derives the safe
 * area in pixels and in canvas units, all kept in one process-wide state. Each component reads
 * that state in OnWake and turns the pixel area into anchors, so Initialize has to run before the
 * components wake. The system version source has to be set earlier still, since Initialize
 * consults it on Android.
 */
#include "presentation/adapt/safe_area_adaptiver.h"

#include "platform/base/system/global.h"
#include "platform/base/text/format.h"
#include "platform/base/text/strings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "presentation/adapt/screen_adaptiver.h"
#include "presentation/util/ui_utility.h"
#include "runtime/host/debug.h"

namespace Framework {

using base::Rect, base::Vector2;

SafeAreaAdaptiver::Statics& SafeAreaAdaptiver::State() { return base::Global<Statics>(); }

void SafeAreaAdaptiver::SetSystemVersionSource(std::function<std::string()> source) {
  State().systemVersion = std::move(source);
}

bool SafeAreaAdaptiver::SupportEngineSafeArea() {
  switch (engine::Application::Facts().platform) {
    case engine::Platform::IOS:
      return true;
    case engine::Platform::Android: {
      const auto& source = State().systemVersion;
      // The answer is false when the parse yields no number, and also for 27 or the default "1";
      // 28 gives true.
      const auto level = base::ParseNumber<int32_t>(source ? source() : "1");
      return level && *level > 27;
    }
    default:
      return false;
  }
}

bool SafeAreaAdaptiver::IsIPhoneXLikeDevice() {
  const Vector2 resolution = State().s_resolution;
  // A 1080 x 2400 screen has a ratio of 2.22 and passes; 1080 x 1920 has 1.78 and does not.
  return engine::Application::Facts().platform == engine::Platform::Android &&
         resolution.y / resolution.x > AspectRatioThreshold;
}

Rect SafeAreaAdaptiver::GetSafeArea() {
  const Vector2 resolution = State().s_resolution;
  if (!State().hasDangerArea) return {0, 0, resolution.x, resolution.y};
  // The height alone sets the scale, and the width is always the full screen's. On 1080 x 2400, k
  // is 2400 / 2436 = 0.985, which gives y 70.9 and height 2228.6.
  const float k = resolution.y / ConstResolution.y;
  return {0, ConstSafeArea.y * k, resolution.x, ConstSafeArea.height * k};
}

void SafeAreaAdaptiver::Initialize() {
  Statics& state = State();
  state.s_resolution = UIUtility::GetResolution();
  const bool support = SupportEngineSafeArea();
  const Rect reported = engine::Application::SafeArea();
  if (support) {
    const Vector2 gap{state.s_resolution.x - reported.width,
                      state.s_resolution.y - reported.height};
    // The length is squared, so this asks for a gap of more than one pixel; a smaller difference
    // does not count as a border.
    state.hasDangerArea = gap.SquaredLength() > 1;
  } else {
    state.hasDangerArea = IsIPhoneXLikeDevice() || AdaptiverSettings::SimulateSafeAreaInEditor();
  }
  // GetSafeArea reads s_resolution and hasDangerArea from the state, so both must be stored by
  // now.
  state.safeArea = GetSafeArea();
  // With a canvas 1800 units high on a 2400 px screen the factor is 0.75, and a bottom border of
  // 70.9 px becomes 53.2 units.
  const float toCanvas = UIUtility::GetCanvasSize().y / state.s_resolution.y;
  const Rect area = state.safeArea;
  state.referenceSafeArea = {area.x * toCanvas, area.y * toCanvas, area.width * toCanvas,
                             area.height * toCanvas};
  Debug::Log(
      base::Format("HasDangerArea:{0},SupportEngineSafeArea:{1},Resolution:{2},Screen.safeArea:{3}",
                   state.hasDangerArea, support,
                   base::Format("({0:F1}, {1:F1})", state.s_resolution.x, state.s_resolution.y),
                   base::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", reported.x,
                                reported.y, reported.width, reported.height)));
}

const base::Class* SafeAreaAdaptiver::NeededTransform() const {
  return &base::ClassOf<engine::RectTransform>();
}

void SafeAreaAdaptiver::OnWake() {
  const Statics& state = State();
  const Vector2 size{state.safeArea.width, state.safeArea.height};
  const Vector2 gap{size.x - state.s_resolution.x, size.y - state.s_resolution.y};
  // Without a border the area equals the screen, and the anchors stay as they were laid out.
  if (gap.SquaredLength() >= 1e-10f) ApplySafeArea(state.safeArea);
}

void SafeAreaAdaptiver::ApplySafeArea(Rect area) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
  if (!rect) return;
  const Vector2 resolution = State().s_resolution;
  // Anchors are fractions of the parent, so the result matches the screen only under a parent that
  // spans it. On 1080 x 2400 the vertical anchors become 0.030 and 0.958.
  rect->SetAnchorMin({area.x / resolution.x, area.y / resolution.y});
  rect->SetAnchorMax({(area.x + area.width) / resolution.x, (area.y + area.height) / resolution.y});
}

}  // namespace Framework
