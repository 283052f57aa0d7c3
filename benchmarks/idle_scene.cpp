// A frame of a scene whose objects have no update hook, with 10,000 objects against one with 100:
// the cost of a frame should not grow with objects that ask for nothing.
#include <benchmark/benchmark.h>

#include "platform/base/system/global.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace {

using namespace engine;

// A behaviour with only the hooks of its life, as most are.
class Idle : public Behaviour {
  void OnStart() override {}
};

void Frames(benchmark::State& state, int objects) {
  for (int i = 0; i < objects; ++i) {
    SceneObject::Create("idle")->AddComponent<Idle>();
  }
  RunFrame(1.0 / 60);  // the starts
  for (auto _ : state) RunFrame(1.0 / 60);
  ResetProcess();
}

void Crowded(benchmark::State& state) { Frames(state, 10'000); }
void Sparse(benchmark::State& state) { Frames(state, 100); }

}  // namespace

BENCHMARK(Crowded)->Name("idle_scene");
BENCHMARK(Sparse)->Name("idle_scene/reference");
