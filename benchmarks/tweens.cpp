// A frame of 10,000 engine tweens, each easing one number of its own object through a getter and
// a setter and targeting the object, against the plain loop that eases the same numbers and calls
// the same setters: the very functions the tweens were given. `tweens/direct` is that loop with
// the objects' own setters called directly, which no tween could do. The frame must not touch
// the heap: the benchmark fails when it does.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/allocations.h"
#include "platform/base/data/easing.h"
#include "platform/base/system/global.h"
#include "platform/engine/tween/tweens.h"

namespace {

constexpr int kTweens = 10'000;
constexpr float kFrame = 1.f / 60;
constexpr float kDuration = 1e9f;  // s: no tween ends while the benchmark runs

// Its setter is a call, as those of the scene's objects are, being defined in their own files.
class Sprite : public base::Object {
 public:
  [[gnu::noinline]] float Alpha() const { return _alpha; }
  [[gnu::noinline]] void SetAlpha(float alpha) { _alpha = alpha; }

 private:
  float _alpha = 0;
};

std::vector<std::shared_ptr<Sprite>> MakeSprites() {
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) sprites.push_back(std::make_shared<Sprite>());
  return sprites;
}

// What a script's tween is given: functions that reach the object through a handle.
using Setter = std::function<void(float)>;
Setter SetterOf(const std::shared_ptr<Sprite>& sprite) {
  return [target = base::Ref<Sprite>(sprite.get())](float alpha) { target->SetAlpha(alpha); };
}

void CountAllocations(benchmark::State& state, long before) {
  const long made = bench::Allocations() - before;
  state.counters["allocations"] = static_cast<double>(made);
  if (made > 0) state.SkipWithError("the frame allocated");
}

void Tweens(benchmark::State& state) {
  // From frame 0: a tween made in a later frame that no frame ends would never move.
  base::ResetProcess();
  auto sprites = MakeSprites();
  for (const auto& sprite : sprites) {
    const base::Ref<Sprite> target = sprite.get();
    engine::Tweens::To<float>([target] { return target->Alpha(); }, SetterOf(sprite), 1, kDuration)
        ->SetTarget(base::Ref<base::Object>(sprite.get()));
  }
  // The first frame reads the start values.
  engine::Tweens::Update(kFrame, kFrame);
  const long before = bench::Allocations();
  for (auto _ : state) engine::Tweens::Update(kFrame, kFrame);
  CountAllocations(state, before);
  benchmark::DoNotOptimize(sprites.back()->Alpha());
  base::ResetProcess();
}

struct Motion {
  double time = 0;
  float begin = 0, change = 1;
};

std::vector<Motion> MotionsOf(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  std::vector<Motion> motions(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    motions[i].begin = sprites[i]->Alpha();
    motions[i].change = 1 - motions[i].begin;
  }
  return motions;
}

// What each tween's step does, written out: advance the time, ease, call the setter.
float Step(Motion& motion) {
  motion.time += kFrame;
  const double t = std::min(motion.time, double{kDuration});
  return motion.begin +
         motion.change * static_cast<float>(base::ease::QuadraticOut(t, 0, 1, kDuration));
}

void Reference(benchmark::State& state) {
  auto sprites = MakeSprites();
  std::vector<Setter> setters;
  setters.reserve(sprites.size());
  for (const auto& sprite : sprites) setters.push_back(SetterOf(sprite));
  auto motions = MotionsOf(sprites);
  const long before = bench::Allocations();
  for (auto _ : state) {
    for (size_t i = 0; i < sprites.size(); ++i) setters[i](Step(motions[i]));
  }
  CountAllocations(state, before);
  benchmark::DoNotOptimize(sprites.back()->Alpha());
}

void Tweens2(benchmark::State& state) { Tweens(state); }

void Direct(benchmark::State& state) {
  auto sprites = MakeSprites();
  auto motions = MotionsOf(sprites);
  const long before = bench::Allocations();
  for (auto _ : state) {
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->SetAlpha(Step(motions[i]));
  }
  CountAllocations(state, before);
  benchmark::DoNotOptimize(sprites.back()->Alpha());
}

}  // namespace

BENCHMARK(Tweens)->Name("tweens");
BENCHMARK(Reference)->Name("tweens/reference");
BENCHMARK(Tweens2)->Name("tweens-direct");
BENCHMARK(Direct)->Name("tweens-direct/reference");
