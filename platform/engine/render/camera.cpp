/*
 * A shared list of enabled cameras is kept here, and world, view and screen coordinates are
 * converted for each camera. OnEnable and OnDisable maintain the list, and CollectCameras turns it
 * into drawing order for AllCameras and Main. The conversions build on one another: PixelRect
 * gives the viewport, Aspect its shape, and Projection and the point functions use both. View
 * space has z pointing forward, so a view z is also the distance in front of the camera.
 */
#include "platform/engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/system/global.h"
#include "platform/engine/render/sorting.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/transform.h"

namespace engine {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> enabled;  // in the order they were enabled
};

constexpr float kRadians = 3.14159265f / 180;

}  // namespace

Ref<Camera> Camera::Main() {
  const auto all = AllCameras();
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Camera>> Camera::AllCameras() {
  std::vector<Ref<Camera>> all;
  CollectCameras(all);
  return all;
}

void Camera::CollectCameras(std::vector<Ref<Camera>>& into) {
  auto& enabled = Global<Cameras>().enabled;
  // Dead references must go before the sort, because its key reads through each one.
  std::erase_if(enabled, [](const Ref<Camera>& camera) { return !camera; });
  into.assign(enabled.begin(), enabled.end());
  // The sort is stable, so cameras of equal depth stay in enabling order: A, B and C with depths
  // 1, 0 and 0 come out as B, C, A, and Main returns B.
  StableSortBy(into, [](const Ref<Camera>& camera) { return camera->depth; });
}

// A camera that is disabled and enabled again goes to the end, so it then draws after others of
// the same depth.
void Camera::OnEnable() { Global<Cameras>().enabled.emplace_back(*this); }

void Camera::OnDisable() { std::erase(Global<Cameras>().enabled, Ref<Camera>(*this)); }

Rect Camera::PixelRect() const {
  const float width = float(targetTexture ? targetTexture->Width() : Screen::Width());
  const float height = float(targetTexture ? targetTexture->Height() : Screen::Height());
  return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // A viewport without height counts as square, which avoids a division by zero.
  return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::WorldToCamera() const {
  const Transform& transform = GetTransform();
  // The scale is fixed at one, so scaling the camera's object does not zoom or distort the view.
  return Matrix4::Compose(transform.Position(), transform.Rotation(), {1, 1, 1}).Inverse();
}

// Both branches map the near plane to depth -1 and the far plane to 1, and they divide by the
// distance between the planes, so these must differ. With near 1 and far 3 the perspective terms
// are 2 and -3: z 1 gives -1 / 1 = -1, and z 3 gives 3 / 3 = 1.
Matrix4 Camera::Projection() const {
  Matrix4 p;
  const float near = nearClipPlane, far = farClipPlane, depthRange = far - near;
  if (orthographic) {
    const float halfHeight = orthographicSize, halfWidth = halfHeight * Aspect();
    p.m[0] = 1 / halfWidth;
    p.m[5] = 1 / halfHeight;
    p.m[10] = 2 / depthRange;
    p.m[14] = -(far + near) / depthRange;
  } else {
    // z points forward, so clip w is the view z.
    const float focal = 1 / std::tan(fieldOfView * kRadians / 2);
    p.m[0] = focal / Aspect();
    p.m[5] = focal;
    p.m[10] = (far + near) / depthRange;
    p.m[11] = 1;
    p.m[14] = -2 * far * near / depthRange;
    p.m[15] = 0;
  }
  return p;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 view = WorldToCamera().TransformPoint(world);
  const Vector4 clip = Projection() * Vector4{view.x, view.y, view.z, 1};
  // A point level with the camera has w 0 and is left undivided. Behind a perspective camera w is
  // negative and mirrors x and y, so callers should look at the sign of the returned z.
  const float w = orthographic || clip.w == 0 ? 1 : clip.w;
  const Rect pixels = PixelRect();
  return {pixels.x + (clip.x / w + 1) / 2 * pixels.width,
          pixels.y + (clip.y / w + 1) / 2 * pixels.height, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  const float ndcX = pixels.width > 0 ? (screen.x - pixels.x) / pixels.width * 2 - 1 : 0;
  const float ndcY = pixels.height > 0 ? (screen.y - pixels.y) / pixels.height * 2 - 1 : 0;
  // In perspective the view widens with distance: at 90 degrees and z 10 the half height is 10 ×
  // tan 45° = 10. At z 0 every pixel therefore falls on the camera's own position.
  const float halfHeight =
      orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * kRadians / 2);
  const Vector3 view{ndcX * halfHeight * Aspect(), ndcY * halfHeight, screen.z};
  const Transform& transform = GetTransform();
  return Matrix4::Compose(transform.Position(), transform.Rotation(), {1, 1, 1})
      .TransformPoint(view);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The z passed in is ignored, and the ray starts on the near plane. In perspective that plane
  // must lie away from the camera, as the direction is the difference between the two points.
  const Vector3 start = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  if (orthographic) return {start, GetTransform().Forward()};
  return {start, (start - GetTransform().Position()).Normalized()};
}

}  // namespace engine
