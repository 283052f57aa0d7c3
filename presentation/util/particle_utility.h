// One property of a particle system at a time, for the scripts. The target is the system itself
// or a scene object that carries one (for the renderer operations, the particle renderer or its
// object); for anything else the getters answer false or 0 and the setters do nothing.
#pragma once

#include "platform/engine/effects/particle_system.h"

namespace Framework {

class ParticleUtility {
 public:
  static engine::ParticleSystem* GetParticle(const base::Value& target);
  static engine::ParticleSystemRenderer* GetParticleRenderer(const base::Value& target);

  static void SetParticleColor(const base::Value& target, base::Color color);
  static void SetParticleScale(const base::Value& target, base::Vector3 scale);
  static void SetParticleScaleX(const base::Value& target, float x);
  static void SetParticleScaleY(const base::Value& target, float y);
  static bool GetLoop(const base::Value& target);
  static void SetLoop(const base::Value& target, bool loop);
  static float GetDuration(const base::Value& target);
  static void SetDuration(const base::Value& target, float seconds);
  static void SetRenderMaterial(const base::Value& target,
                                const std::shared_ptr<engine::Material>& material);
  static void SetTrailRenderMaterial(const base::Value& target,
                                     const std::shared_ptr<engine::Material>& material);
};

}  // namespace Framework
