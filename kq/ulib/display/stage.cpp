/*
 * Builds the two kinds of stage and keeps their canvas and camera settings. An overlay stage has
 * the canvas on its own object and no camera; a camera stage is a plain object holding a camera
 * object and a canvas object, drawn through that camera. In both, _canvasTransform is where hosted
 * children belong, and AddChildAt puts them there. The Instance functions construct a stage and
 * choose its scaling, but leave attaching it to the caller.
 */
#include "kq/ulib/display/stage.h"

#include <string>

namespace kq::ulib {
namespace {

using Match = engine::CanvasScaler::ScreenMatchMode;

// Render layers 0 to 6 and the stage's own.
int CullingMask(int layer) { return (1 << (layer & 31)) | 0x7f; }

std::string Named(std::string_view prefix, int layer) {
  return std::string(prefix) + std::to_string(layer);
}

}  // namespace

Stage::Stage(int layer) : Sprite3D(std::optional(Named("Canvas", layer)), true) {
  AddCanvas(RequireObject());
  _canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  _canvas->SetSortingOrder(layer);
}

Stage::Stage(float layer, float distance, std::optional<float> fieldOfView)
    : Sprite3D(std::optional(Named("Stage", static_cast<int>(layer))), true) {
  engine::Transform& stage = RequireTransform();
  const auto cameraObject = engine::SceneObject::Create("Camera");
  // The camera is made first because the canvas below takes it as its worldCamera.
  cameraObject->GetTransform().SetParent(&stage, true);
  _camera = cameraObject->AddComponent<engine::Camera>();
  _camera->orthographic = !fieldOfView;
  if (fieldOfView) _camera->fieldOfView = *fieldOfView;
  // A little beyond the canvas plane, so that the canvas is not cut off: a distance of 100 gives a
  // far plane of 100.1.
  _camera->farClipPlane = distance + 0.1f;
  _camera->clearFlags = engine::CameraClearFlags::Depth;  // over what earlier cameras drew
  _camera->depth = layer;
  // The layer loses its fraction, and only its low five bits count: 8.5 becomes 8 and gives 0x100
  // | 0x7f = 0x17f, while 33 wraps to 1, which 0x7f already holds.
  _camera->cullingMask = CullingMask(static_cast<int>(layer));

  const auto canvasObject = engine::SceneObject::Create("Canvas");
  canvasObject->GetTransform().SetParent(&stage, true);
  AddCanvas(*canvasObject);
  _canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  _canvas->worldCamera = _camera;
  _canvas->planeDistance = distance;
  // What the stage was built with; the field of view is empty for an orthographic camera. TwoD and
  // ThreeD write Distance and FieldOfView and leave these two alone.
  BuiltDistance = distance;
  BuiltFieldOfView = fieldOfView;
}

void Stage::AddCanvas(engine::SceneObject& object) {
  _canvas = object.AddComponent<engine::Canvas>();
  _canvasScaler = object.AddComponent<engine::CanvasScaler>();
  _graphicRaycaster = object.AddComponent<engine::GraphicRaycaster>();
  _canvasTransform = &object.GetTransform();
}

// The stage is held by a shared pointer from the start, since Destroy takes one to the sprite
// itself.
std::shared_ptr<Stage> Stage::InstanceOverlay(int layer) {
  auto stage = std::make_shared<Stage>(layer);
  stage->FullScreen();
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceOverlayExpand(int layer, float width, float height) {
  auto stage = std::make_shared<Stage>(layer);
  stage->ScaleExpand(width, height);
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceOverlayShrink(int layer, float width, float height) {
  auto stage = std::make_shared<Stage>(layer);
  stage->ScaleShrink(width, height);
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceCamera2D(float layer, float distance) {
  auto stage = std::make_shared<Stage>(layer, distance, std::nullopt);
  stage->FullScreen();
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceCamera2DExpand(float layer, float width, float height,
                                                     float distance) {
  auto stage = std::make_shared<Stage>(layer, distance, std::nullopt);
  stage->ScaleExpand(width, height);
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceCamera2DShrink(float layer, float width, float height,
                                                     float distance) {
  auto stage = std::make_shared<Stage>(layer, distance, std::nullopt);
  stage->ScaleShrink(width, height);
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceCamera3D(float layer, float distance, float fieldOfView) {
  auto stage = std::make_shared<Stage>(layer, distance, fieldOfView);
  stage->FullScreen();
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceCamera3DExpand(float layer, float width, float height,
                                                     float distance, float fieldOfView) {
  auto stage = std::make_shared<Stage>(layer, distance, fieldOfView);
  stage->ScaleExpand(width, height);
  return stage;
}
std::shared_ptr<Stage> Stage::InstanceCamera3DShrink(float layer, float width, float height,
                                                     float distance, float fieldOfView) {
  auto stage = std::make_shared<Stage>(layer, distance, fieldOfView);
  stage->ScaleShrink(width, height);
  return stage;
}

// A camera stage answers with its camera's depth cut to a whole number: 2.1 and 2.9 both give 2,
// though the cameras keep the full value.
int Stage::Layer() const {
  if (_camera) return static_cast<int>(_camera->depth);
  return _canvas ? _canvas->SortingOrder() : 0;
}

float Stage::CameraLength() const { return _camera ? _camera->farClipPlane : 0; }

// DesignedWidth and DesignedHeight keep what an earlier Scale stored.
Stage& Stage::FullScreen() {
  if (_canvasScaler)
    _canvasScaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  return *this;
}

Stage& Stage::Scale(float width, float height, Match mode) {
  DesignedWidth = width;
  DesignedHeight = height;
  if (_canvasScaler) {
    _canvasScaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    _canvasScaler->referenceResolution = {width, height};
    _canvasScaler->screenMatchMode = mode;
  }
  return *this;
}

Stage& Stage::ScaleExpand(float width, float height) { return Scale(width, height, Match::Expand); }
Stage& Stage::ScaleShrink(float width, float height) { return Scale(width, height, Match::Shrink); }

// Distance is recorded even when there is no camera to apply it to. The camera keeps its old field
// of view, which an orthographic view does not use.
Stage& Stage::TwoD(float distance) {
  Distance = distance;
  if (_camera) {
    _camera->orthographic = true;
    _camera->farClipPlane = distance + 0.1f;
  }
  return *this;
}

Stage& Stage::ThreeD(float distance, float fieldOfView) {
  Distance = distance;
  FieldOfView = fieldOfView;
  if (_camera) {
    _camera->orthographic = false;
    _camera->fieldOfView = fieldOfView;
    _camera->farClipPlane = distance + 0.1f;
  }
  return *this;
}

// Switches the mode alone: worldCamera and planeDistance stay set, so a camera stage can change to
// another mode and back.
Stage& Stage::RenderMode(engine::RenderMode mode) {
  if (_canvas) _canvas->renderMode = mode;
  return *this;
}
Stage& Stage::CanvasScreenSpaceOverlay() {
  return RenderMode(engine::RenderMode::ScreenSpaceOverlay);
}
Stage& Stage::CanvasScreenSpaceCamera() {
  return RenderMode(engine::RenderMode::ScreenSpaceCamera);
}
Stage& Stage::CanvasWorldSpace() { return RenderMode(engine::RenderMode::WorldSpace); }

std::shared_ptr<Node> Stage::AddChildAt(const std::shared_ptr<Node>& child, int index) {
  // The base parents the child to the stage's own transform and may send OnShow from there, so
  // during that callback the child is not yet under the canvas of a camera stage.
  auto added = Sprite3D::AddChildAt(child, index);
  const auto* sprite = dynamic_cast<Sprite3D*>(added.get());
  // On a camera stage the child would otherwise sit beside the canvas object, not under it. The
  // transform may be null by now if OnShow destroyed the child. RefreshIndex has to run again
  // because its first pass ordered the child under the other parent.
  if (sprite && sprite->IsIndexHosting() && sprite->Transform() && _canvasTransform) {
    sprite->Transform()->SetParent(_canvasTransform, false);
    RefreshIndex();
  }
  return added;
}

// Both kinds of stage have a raycaster, as each constructor runs AddCanvas; the four named forms
// below differ only in the value they pass.
Stage& Stage::Blocking(engine::GraphicRaycaster::BlockingObjects objects) {
  _graphicRaycaster->blockingObjects = objects;
  return *this;
}

Stage& Stage::BlockingNone() { return Blocking(engine::GraphicRaycaster::BlockingObjects::None); }
Stage& Stage::Blocking2D() { return Blocking(engine::GraphicRaycaster::BlockingObjects::TwoD); }
Stage& Stage::Blocking3D() { return Blocking(engine::GraphicRaycaster::BlockingObjects::ThreeD); }
Stage& Stage::BlockingAll() { return Blocking(engine::GraphicRaycaster::BlockingObjects::All); }

}  // namespace kq::ulib
