/*
 * Reads and writes single settings of a particle system or its renderer on behalf of scripts.
 * Every operation first resolves its loosely typed target through GetParticle or
 * GetParticleRenderer, and a null result ends it there. Nothing is kept between calls, so the
 * target is looked up afresh each time.
 */
#include "presentation/util/particle_utility.h"

#include "platform/engine/scene/live_components.h"
#include "platform/engine/scene/scene_object.h"

namespace Framework {

using engine::ParticleSystem, engine::ParticleSystemRenderer;

// Tries the value as a system first, then as a scene object whose live component is looked up. The
// pointer carries no ownership, so use it at once, as the setters do, and do not store it.
ParticleSystem* ParticleUtility::GetParticle(const base::Value& target) {
  if (auto* system = target.ObjectIf<ParticleSystem>()) return system;
  if (auto* object = target.ObjectIf<engine::SceneObject>()) {
    return engine::LiveComponent<ParticleSystem>(*object).Get();
  }
  return nullptr;
}

ParticleSystemRenderer* ParticleUtility::GetParticleRenderer(const base::Value& target) {
  if (auto* renderer = target.ObjectIf<ParticleSystemRenderer>()) return renderer;
  if (auto* object = target.ObjectIf<engine::SceneObject>()) {
    return engine::LiveComponent<ParticleSystemRenderer>(*object).Get();
  }
  return nullptr;
}

void ParticleUtility::SetParticleColor(const base::Value& target, base::Color color) {
  if (ParticleSystem* system = GetParticle(target)) system->main.startColor = color;
}

void ParticleUtility::SetParticleScale(const base::Value& target, base::Vector3 scale) {
  if (ParticleSystem* system = GetParticle(target)) system->shape.scale = scale;
}

// Writes one component in place, so y and z of the shape's scale stay.
void ParticleUtility::SetParticleScaleX(const base::Value& target, float x) {
  if (ParticleSystem* system = GetParticle(target)) system->shape.scale.x = x;
}

void ParticleUtility::SetParticleScaleY(const base::Value& target, float y) {
  if (ParticleSystem* system = GetParticle(target)) system->shape.scale.y = y;
}

// False can mean a system that does not loop or a target without one; GetParticle tells them
// apart.
bool ParticleUtility::GetLoop(const base::Value& target) {
  const ParticleSystem* system = GetParticle(target);
  return system && system->main.loop;
}

void ParticleUtility::SetLoop(const base::Value& target, bool loop) {
  if (ParticleSystem* system = GetParticle(target)) system->main.loop = loop;
}

// As with GetLoop, 0 also stands for a target without a system.
float ParticleUtility::GetDuration(const base::Value& target) {
  const ParticleSystem* system = GetParticle(target);
  return system ? system->main.duration : 0;
}

void ParticleUtility::SetDuration(const base::Value& target, float seconds) {
  if (ParticleSystem* system = GetParticle(target)) system->main.duration = seconds;
}

void ParticleUtility::SetRenderMaterial(const base::Value& target,
                                        const std::shared_ptr<engine::Material>& material) {
  if (ParticleSystemRenderer* renderer = GetParticleRenderer(target)) {
    renderer->SetSharedMaterial(material);
  }
}

// Changes the trail's material alone; the one set by SetRenderMaterial stays.
void ParticleUtility::SetTrailRenderMaterial(const base::Value& target,
                                             const std::shared_ptr<engine::Material>& material) {
  if (ParticleSystemRenderer* renderer = GetParticleRenderer(target)) {
    renderer->trailMaterial = material;
  }
}

}  // namespace Framework
