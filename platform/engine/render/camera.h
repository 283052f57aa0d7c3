// A view of the world onto the screen. Enabled cameras draw in the order of their depth, the
// lowest first; each clears its viewport as its flags say and draws the objects on the layers of
// its culling mask. Screen points are pixels from the bottom-left corner; their z is the distance
// in front of the camera.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

struct Ray {
  Vector3 origin, direction;  // the direction has length 1
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
 public:
  // The first enabled camera in drawing order, or null; and all of them in that order.
  static Ref<Camera> Main();
  static std::vector<Ref<Camera>> AllCameras();
  // The same into a list that is kept, so that a frame allocates nothing.
  static void CollectCameras(std::vector<Ref<Camera>>& into);

  bool orthographic = false;
  float orthographicSize = 5;  // half the height of the view, in world units
  float fieldOfView = 60;      // vertical, in degrees
  float nearClipPlane = 0.3f, farClipPlane = 1000;
  float depth = 0;
  // There are no skies: Skybox clears to the background colour as SolidColor does.
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  int cullingMask = -1;   // bit n lets objects of layer n be drawn
  Rect rect{0, 0, 1, 1};  // of the screen, in fractions
  // Draws into it instead of the screen; then `rect` is a fraction of it.
  std::shared_ptr<RenderTexture> targetTexture;

  bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1; }
  // In pixels of the screen, or of the target texture.
  Rect PixelRect() const;
  float Aspect() const;
  Matrix4 WorldToCamera() const;
  Matrix4 Projection() const;
  Matrix4 ViewProjection() const { return Projection() * WorldToCamera(); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
