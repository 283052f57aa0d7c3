// A tick of 10,000 tweens, each easing one member of its own object, against the plain loop that
// eases the same numbers and calls the same setters. The tick must not touch the heap: the
// benchmark fails when it does.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/allocations.h"
#include "kq/core/gid.h"
#include "kq/core/util.h"
#include "kq/kq_library.h"
#include "kq/tween/mtween.h"
#include "kq/tween/tween.h"
#include "platform/base/data/easing.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"

namespace {

constexpr int kTweens = 10'000;
constexpr double kTick = 16;
constexpr double kDuration = 1e12;  // ms: no tween ends while the benchmark runs

// Its setter is a call, as those of the scene's objects are, being defined in their own files.
class Sprite : public base::Object {
 public:
  [[gnu::noinline]] float Alpha() const { return _alpha; }
  [[gnu::noinline]] void SetAlpha(float alpha) { _alpha = alpha; }

 private:
  float _alpha = 0;
};

void DescribeSprite(base::Registry& types) {
  types.Class<Sprite>("Bench.Sprite").Property("alpha", &Sprite::Alpha, &Sprite::SetAlpha);
}

std::vector<std::shared_ptr<Sprite>> MakeSprites() {
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) sprites.push_back(std::make_shared<Sprite>());
  return sprites;
}

void CountAllocations(benchmark::State& state, long before) {
  const long made = bench::Allocations() - before;
  state.counters["allocations"] = static_cast<double>(made);
  if (made > 0) state.SkipWithError("the tick allocated");
}

void Tweens(benchmark::State& state) {
  base::Types().Include(DescribeSprite);
  // The tween module alone, so that no logger prints among the figures.
  kq::KqLibrary();
  kq::Util::RegisterModule(kq::ModuleOf<kq::MTween>());
  auto sprites = MakeSprites();
  for (const auto& sprite : sprites) {
    kq::Util::Tween(sprite)->To({{"alpha", 1}}, kDuration, false, kq::TweenEase::QuadraticInOut);
  }
  // The first tick resolves the paths and captures the begin values.
  kq::Util::Notify(kq::GID::nb_timer, kTick);
  const long before = bench::Allocations();
  for (auto _ : state) kq::Util::Notify(kq::GID::nb_timer, kTick);
  CountAllocations(state, before);
  benchmark::DoNotOptimize(sprites.back()->Alpha());
  base::ResetProcess();
}

// What each tween's step does, written out: advance the time, ease, call the setter.
void Reference(benchmark::State& state) {
  auto sprites = MakeSprites();
  struct Motion {
    double time = 0, begin = 0, change = 1;
  };
  std::vector<Motion> motions(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    motions[i].begin = sprites[i]->Alpha();
    motions[i].change = 1 - motions[i].begin;
  }
  const long before = bench::Allocations();
  for (auto _ : state) {
    for (size_t i = 0; i < sprites.size(); ++i) {
      Motion& motion = motions[i];
      motion.time += kTick;
      const double t = std::min(motion.time, kDuration);
      sprites[i]->SetAlpha(static_cast<float>(
          base::ease::QuadraticInOut(t, motion.begin, motion.change, kDuration)));
    }
  }
  CountAllocations(state, before);
  benchmark::DoNotOptimize(sprites.back()->Alpha());
}

}  // namespace

BENCHMARK(Tweens)->Name("kq_tweens");
BENCHMARK(Reference)->Name("kq_tweens/reference");
