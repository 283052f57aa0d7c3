// One drawing layer of the display tree: a canvas drawn straight onto the screen (an overlay
// stage, ordered by its canvas's sorting order) or through a camera of its own, orthographic or
// perspective (a camera stage, ordered by the camera's depth). The interface module makes them;
// the root keeps them apart in depth.
#pragma once

#include <optional>

#include "kq/ulib/display/sprite3d.h"
#include "platform/engine/input/raycaster.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_scaler.h"

namespace kq::ulib {

class Stage : public Sprite3D {
 public:
  // An overlay stage's object "Canvas<layer>".
  explicit Stage(int layer);
  // A camera stage "Stage<layer>" with the children "Camera" and "Canvas" at `distance`; a field
  // of view makes its camera perspective.
  Stage(float layer, float distance, std::optional<float> fieldOfView);

  static std::shared_ptr<Stage> InstanceOverlay(int layer);
  static std::shared_ptr<Stage> InstanceOverlayExpand(int layer, float designedWidth,
                                                      float designedHeight);
  static std::shared_ptr<Stage> InstanceOverlayShrink(int layer, float designedWidth,
                                                      float designedHeight);
  static std::shared_ptr<Stage> InstanceCamera2D(float layer, float distance);
  static std::shared_ptr<Stage> InstanceCamera2DExpand(float layer, float designedWidth,
                                                       float designedHeight, float distance);
  static std::shared_ptr<Stage> InstanceCamera2DShrink(float layer, float designedWidth,
                                                       float designedHeight, float distance);
  static std::shared_ptr<Stage> InstanceCamera3D(float layer, float distance, float fieldOfView);
  static std::shared_ptr<Stage> InstanceCamera3DExpand(float layer, float designedWidth,
                                                       float designedHeight, float distance,
                                                       float fieldOfView);
  static std::shared_ptr<Stage> InstanceCamera3DShrink(float layer, float designedWidth,
                                                       float designedHeight, float distance,
                                                       float fieldOfView);

  const base::Ref<engine::Canvas>& Canvas() const { return _canvas; }
  const base::Ref<engine::Transform>& CanvasTransform() const { return _canvasTransform; }
  const base::Ref<engine::CanvasScaler>& CanvasScaler() const { return _canvasScaler; }
  const base::Ref<engine::Camera>& Camera() const { return _camera; }
  // What finds the canvas's graphics under the pointer.
  const base::Ref<engine::GraphicRaycaster>& GraphicRaycaster() const { return _graphicRaycaster; }
  // Recorded by TwoD and ThreeD, and by the scale rules; empty until then.
  std::optional<float> Distance, FieldOfView, DesignedWidth, DesignedHeight;
  // What a camera stage was built with; a perspective one has a field of view.
  std::optional<float> BuiltDistance, BuiltFieldOfView;

  bool Overlay() const { return !_camera; }
  // The canvas's sorting order, or the camera's depth truncated toward zero.
  int Layer() const;
  // How far the camera sees; 0 for an overlay stage.
  float CameraLength() const;

  // One canvas unit per screen pixel.
  Stage& FullScreen();
  // The designed area scaled to the screen, whole (expand) or filling it (shrink).
  Stage& ScaleExpand(float designedWidth, float designedHeight);
  Stage& ScaleShrink(float designedWidth, float designedHeight);
  Stage& TwoD(float distance);
  Stage& ThreeD(float distance, float fieldOfView);
  Stage& CanvasScreenSpaceOverlay();
  Stage& CanvasScreenSpaceCamera();
  Stage& CanvasWorldSpace();
  // Which physics objects may stand between the pointer and the canvas: none, 2D, 3D or both.
  Stage& BlockingNone();
  Stage& Blocking2D();
  Stage& Blocking3D();
  Stage& BlockingAll();

  // Hosted transforms go under the canvas.
  std::shared_ptr<Node> AddChildAt(const std::shared_ptr<Node>& child, int index) override;

 private:
  Stage& Scale(float designedWidth, float designedHeight,
               engine::CanvasScaler::ScreenMatchMode mode);
  Stage& RenderMode(engine::RenderMode mode);
  Stage& Blocking(engine::GraphicRaycaster::BlockingObjects objects);
  // The canvas, its scaler and layout rectangle on `object`.
  void AddCanvas(engine::SceneObject& object);

  base::Ref<engine::Canvas> _canvas;
  base::Ref<engine::Transform> _canvasTransform;
  base::Ref<engine::CanvasScaler> _canvasScaler;
  base::Ref<engine::Camera> _camera;
  base::Ref<engine::GraphicRaycaster> _graphicRaycaster;
};

}  // namespace kq::ulib
