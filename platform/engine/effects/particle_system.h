// A simple particle system: it emits quads from a box around its object at a steady rate, moves
// them along its local up axis and lets each live for the start lifetime. Its renderer, a mesh
// renderer on the same object, draws them with its material; the system writes the renderer's mesh
// once a frame, in the object's own space.
#pragma once

#include "platform/base/data/random.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/frame.h"

namespace engine {

class ParticleSystemRenderer : public MeshRenderer {
 public:
  // Kept for the trails of particles; this renderer draws none.
  std::shared_ptr<Material> trailMaterial;

  static void Describe(Registry& types);

 protected:
  void OnWake() override;
};

class ParticleSystem : public Behaviour {
 public:
  // What every new particle starts with, and how long one round of emission lasts.
  struct MainModule {
    float duration = 5;  // seconds
    bool loop = true;
    float startLifetime = 5;  // seconds, the same for every particle
    float startSpeed = 5;     // units a second along the local up axis
    float startSize = 1;      // edge of a particle's quad, in units
    Color startColor = kWhite;
    int maxParticles = 1000;
    bool playOnAwake = true;
  };
  struct EmissionModule {
    float rateOverTime = 10;  // particles a second
  };
  // The box that particles start in, centred on the object, in its own units.
  struct ShapeModule {
    Vector3 scale{1, 1, 1};
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;

  // From the start of the round; a system that is playing goes on.
  void Play();
  // Ends emission; the particles that live go on until their lifetime ends, unless cleared.
  void Stop(bool clear = false);
  void Clear();
  bool IsPlaying() const { return _playing; }
  // Playing, or with particles still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return int(_particles.size()); }
  // Seconds into the current round.
  float Time() const { return _time; }
  // Runs it for that much game time at once, as a frame would.
  void Simulate(float seconds);

  Ref<ParticleSystemRenderer> GetRenderer() const;

  static void Describe(Registry& types);

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  struct Particle {
    Vector3 position;
    float age = 0;
  };

  void OnUpdate() override { Simulate(engine::Time::Delta()); }
  void Emit(int count);
  void WriteMesh();

  std::vector<Particle> _particles;
  bool _playing = false, _woken = false;
  float _time = 0, _owed = 0;  // particles owed by the rate, not yet whole
  base::Random _random{0x5eed};
};

}  // namespace engine
