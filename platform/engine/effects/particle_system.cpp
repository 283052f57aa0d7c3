/*
 * Simulate does the work of a frame: it ages and moves the living particles, drops the expired,
 * emits what the rate owes and rebuilds the renderer's mesh. Play and Stop only switch emission,
 * so living particles carry on either way.
 */
#include "platform/engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/scene_object.h"

namespace engine {

void ParticleSystemRenderer::OnWake() {
  // Only what is missing is made, so a mesh or material already assigned stays.
  if (!mesh) mesh = std::make_shared<Mesh>();
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::make_shared<Material>());
}

Ref<ParticleSystemRenderer> ParticleSystem::GetRenderer() const {
  return Owner().GetComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnWake() {
  _woken = true;
  if (!GetRenderer()) Owner().AddComponent<ParticleSystemRenderer>();
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  // Before waking, the renderer may not have been added yet.
  if (_woken) WriteMesh();
}

void ParticleSystem::Play() {
  if (_playing) return;
  _playing = true;
  _time = 0;
  _owed = 0;
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  _particles.clear();
  WriteMesh();
}

void ParticleSystem::Simulate(float seconds) {
  // A zero, negative or non-finite step changes nothing.
  if (!std::isfinite(seconds) || seconds <= 0) return;
  for (Particle& particle : _particles) {
    particle.age += seconds;
    // The current speed applies to living particles too, not just to new ones.
    particle.position.y += main.startSpeed * seconds;
  }
  std::erase_if(_particles, [&](const Particle& p) { return p.age >= main.startLifetime; });
  if (_playing) {
    // A single round emits only up to its end: at 4.9 of 5 seconds, a step of 0.25 emits for 0.1.
    const float emitting =
        main.loop ? seconds : std::max(0.0f, std::min(seconds, main.duration - _time));
    // Fractions carry over between frames: at 10 a second and steps of 0.016, each adds 0.16, so
    // the seventh reaches 1.12, emits one and keeps 0.12.
    _owed += emitting * std::max(0.0f, emission.rateOverTime);
    // More than can ever live at once is as good as any larger number; no NaN is cast.
    _owed = std::isnan(_owed) ? 0 : std::min(_owed, float(std::max(0, main.maxParticles)));
    const int whole = int(_owed);
    _owed -= float(whole);
    Emit(whole);
    _time += seconds;
    if (_time >= main.duration) {
      if (main.loop && main.duration > 0) {
        // Keeps the overshoot, so 5.15 of 5 seconds goes on at 0.15.
        _time = std::fmod(_time, main.duration);
      } else {
        _time = main.duration;
        _playing = false;
      }
    }
  }
  WriteMesh();
}

void ParticleSystem::Emit(int count) {
  // Particles that find no room are dropped, not owed: with 995 of 1000 alive, 10 due become 5.
  count = std::min(count, std::max(0, main.maxParticles - int(_particles.size())));
  for (int i = 0; i < count; ++i) {
    const Vector3 half{shape.scale.x / 2, shape.scale.y / 2, shape.scale.z / 2};
    _particles.push_back({{_random.Range(-half.x, half.x), _random.Range(-half.y, half.y),
                           _random.Range(-half.z, half.z)},
                          0});
  }
}

void ParticleSystem::WriteMesh() {
  const Ref<ParticleSystemRenderer> renderer = GetRenderer();
  if (!renderer || !renderer->mesh) return;
  // An idle system leaves its empty mesh alone, so the card is not sent it every frame.
  if (_particles.empty() && renderer->mesh->vertices.empty()) return;
  Mesh& mesh = *renderer->mesh;
  mesh.Clear();
  const float half = main.startSize / 2;
  for (const Particle& particle : _particles) {
    // Indices start at this quad's first corner; the second particle uses 4, 5, 6 and 6, 7, 4.
    const int first = int(mesh.vertices.size());
    const Vector3 p = particle.position;
    mesh.vertices.insert(mesh.vertices.end(), {{p.x - half, p.y - half, p.z},
                                               {p.x - half, p.y + half, p.z},
                                               {p.x + half, p.y + half, p.z},
                                               {p.x + half, p.y - half, p.z}});
    mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.colors.insert(mesh.colors.end(), 4, main.startColor);
    mesh.triangles.insert(mesh.triangles.end(),
                          {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  mesh.MarkChanged();
}

}  // namespace engine
