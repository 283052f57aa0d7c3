/*
 * Helpers without state of their own that turn a leg's clock into progress and set up flying
 * objects, taking their chance values from the one shared random source.
 */
#include "game/anim/flight.h"

#include <algorithm>
#include <cmath>

#include "platform/base/data/random.h"
#include "platform/engine/render/renderer.h"

namespace Game {

float LegFraction(float time, float delay, float duration) {
  const float moving = std::max(0.0f, time - delay);
  // At time 1.5 with delay 0.5 and duration 2, the leg has moved for 1 second, so the result is
  // 0.5.
  if (duration > 0 && std::isfinite(duration)) return moving / duration;
  return time >= delay ? 1.0f : 0.0f;
}

void PutOnLayer(engine::SceneObject& object, int layer,
                const std::shared_ptr<engine::Material>& material) {
  object.layer = layer;
  const auto renderer =
      object.GetComponent<engine::MeshRenderer>(engine::SceneObject::Search::Children, true);
  if (!renderer) return;
  renderer->Owner().layer = layer;
  if (material) renderer->SetSharedMaterial(material);
}

void TurnRandomlyAboutUp(engine::Transform& transform) {
  const int degrees = base::Random::Shared().Range(0, 360);
  transform.SetLocalRotation(transform.LocalRotation() *
                             base::Quaternion::Euler({0, float(degrees), 0}));
}

base::Vector2 RandomInsideUnitCircle() {
  auto& random = base::Random::Shared();
  // Points in the corners of the square, about one in five, are drawn again, which keeps the
  // spread even over the disc.
  for (;;) {
    const base::Vector2 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (point.x * point.x + point.y * point.y <= 1) return point;
  }
}

float RandomSense() { return base::Random::Shared().Range(0, 2) == 0 ? 1.0f : -1.0f; }

}  // namespace Game
