// The interface module: makes the stages on request and hands the same one out again for a
// layer, and turns the launcher's input broadcasts into view behaviour: Escape goes to the
// topmost view that takes the back key, a click to the topmost view that takes outside clicks.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "kq/core/module.h"
#include "platform/base/data/vectors.h"

namespace kq::ulib {

class Stage;
class View;

class MUI : public ObjectEx {
 public:
  void OnStage(NoticeResult& result, double layer, bool overlay, bool fullScreen, bool twoD,
               std::optional<float> designedWidth, std::optional<float> designedHeight, bool expand,
               std::optional<float> distance, std::optional<float> fieldOfView);
  void OnKeyUp(NoticeResult& result, int code);
  void OnButtonClick(NoticeResult& result, int pointerId, base::Vector2 position);

  // Only grow: a stage made for a layer is handed out for it for the rest of the run, unless it
  // was destroyed, when a new one takes its place.
  std::map<int, std::shared_ptr<Stage>> layerOverlayStageMap;
  std::map<float, std::shared_ptr<Stage>> layerCameraStageMap;

 private:
  // The first view from the top of the topmost stages that `takes`.
  template <class Takes>
  static std::shared_ptr<View> Topmost(Takes takes);
};

void DescribeUIModule(Library& library);

}  // namespace kq::ulib
