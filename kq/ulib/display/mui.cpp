#include "kq/ulib/display/mui.h"

#include <algorithm>

#include "kq/ulib/core/gid.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/display/stage.h"
#include "kq/ulib/display/view.h"
#include "kq/ulib/launcher/com_launcher.h"

namespace kq::ulib {
namespace {

constexpr int kEscape = 27;

// The first value that was given, else the next.
float Or(std::optional<float> given, std::optional<float> next, float last) {
  return given ? *given : next ? *next : last;
}

void Scale(Stage& stage, bool fullScreen, bool expand, float width, float height) {
  if (fullScreen) {
    stage.FullScreen();
  } else if (expand) {
    stage.ScaleExpand(width, height);
  } else {
    stage.ScaleShrink(width, height);
  }
}

}  // namespace

void MUI::OnStage(NoticeResult& result, double layer, bool overlay, bool fullScreen, bool twoD,
                  std::optional<float> designedWidth, std::optional<float> designedHeight,
                  bool expand, std::optional<float> distance, std::optional<float> fieldOfView) {
  const auto launcher = UtilEngine::Launcher();
  const base::Vector2 designed = launcher ? launcher->DesignedSize : base::Vector2{810, 1440};
  const float planeDistance = launcher ? launcher->PlaneDistance : 10;
  const float launcherFieldOfView = launcher ? launcher->FieldOfView : 60;
  const float w = designedWidth.value_or(designed.x), h = designedHeight.value_or(designed.y);
  std::shared_ptr<Stage> stage;

  if (overlay) {
    const int key = static_cast<int>(layer);
    auto& entry = layerOverlayStageMap[key];
    if (entry && !entry->IsDestroyed()) {
      stage = entry;
      Scale(*stage, fullScreen, expand, Or(designedWidth, stage->DesignedWidth, designed.x),
            Or(designedHeight, stage->DesignedHeight, designed.y));
    } else {
      stage = fullScreen ? Stage::InstanceOverlay(key)
              : expand   ? Stage::InstanceOverlayExpand(key, w, h)
                         : Stage::InstanceOverlayShrink(key, w, h);
      entry = stage;
      if (const auto root = UtilEngine::GetRoot()) root->AddChild(stage);
    }
  } else {
    const float key = std::clamp(static_cast<float>(layer), 0.f, 31.f);
    auto& entry = layerCameraStageMap[key];
    const float d = distance.value_or(planeDistance);
    const float f = fieldOfView.value_or(launcherFieldOfView);
    if (entry && !entry->IsDestroyed()) {
      stage = entry;
      // A stage never asked for its distance falls back to what it was built with.
      const float again =
          Or(distance, stage->Distance ? stage->Distance : stage->BuiltDistance, planeDistance);
      if (twoD) {
        stage->TwoD(again);
      } else {
        stage->ThreeD(again, Or(fieldOfView,
                                stage->FieldOfView ? stage->FieldOfView : stage->BuiltFieldOfView,
                                launcherFieldOfView));
      }
      Scale(*stage, fullScreen, expand, Or(designedWidth, stage->DesignedWidth, designed.x),
            Or(designedHeight, stage->DesignedHeight, designed.y));
    } else {
      if (twoD) {
        stage = fullScreen ? Stage::InstanceCamera2D(key, d)
                : expand   ? Stage::InstanceCamera2DExpand(key, w, h, d)
                           : Stage::InstanceCamera2DShrink(key, w, h, d);
      } else {
        stage = fullScreen ? Stage::InstanceCamera3D(key, d, f)
                : expand   ? Stage::InstanceCamera3DExpand(key, w, h, d, f)
                           : Stage::InstanceCamera3DShrink(key, w, h, d, f);
      }
      entry = stage;
      if (const auto root = UtilEngine::GetRoot()) root->AddChild(stage);
    }
  }
  result.Data = stage;
}

template <class Takes>
std::shared_ptr<View> MUI::Topmost(Takes takes) {
  const auto root = UtilEngine::GetRoot();
  if (!root) return nullptr;
  for (int i = root->NumChildren() - 1; i >= 0; --i) {
    const auto stage = std::dynamic_pointer_cast<Stage>(root->GetChildAt(i));
    if (!stage) continue;
    for (int j = stage->NumChildren() - 1; j >= 0; --j) {
      const auto view = std::dynamic_pointer_cast<View>(stage->GetChildAt(j));
      if (view && !view->IsDestroyed() && view->ComView && takes(*view)) return view;
    }
  }
  return nullptr;
}

void MUI::OnKeyUp(NoticeResult&, int code) {
  if (code != kEscape) return;
  if (const auto view = Topmost([](View& view) { return view.Backable(); })) view->OnBack();
}

void MUI::OnButtonClick(NoticeResult&, int, base::Vector2 position) {
  const auto view = Topmost([](View& view) { return view.Emptyable(); });
  if (view && view->CheckEmpty(position)) view->OnEmpty(position);
}

void DescribeUIModule(Library& library) {
  library.Module<MUI>("kq.ulib.MUI")
      .Handler("OnStage", &MUI::OnStage)
      .On(GID::ni_ui_stage)
      .Handler("OnKeyUp", &MUI::OnKeyUp)
      .On(GID::nb_key_up)
      .Handler("OnButtonClick", &MUI::OnButtonClick)
      .On(GID::nb_button_click);
}

}  // namespace kq::ulib
