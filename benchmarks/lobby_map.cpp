// A scrolling frame of an ordered lobby map of 5,000 rows against one of 100, with the same rows on
// screen: the ordered check looks only at the edges of the visible band, so the length of the map
// should cost nothing while it scrolls.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "tests/game/lobby_map_scene.h"

namespace {

void Scrolling(benchmark::State& state, int rows) {
  static const bool described = [] {
    base::Types().Include(Game::DescribeGame);
    return true;
  }();
  (void)described;
  const auto map = lobby_map_scene::Make(rows, true);
  for (int i = 0; i < 10; ++i) engine::RunFrame(1.0 / 60);
  // Back and forth over the first 2,400 units, which both maps have, 7 units a frame.
  float y = 0, step = 7;
  for (auto _ : state) {
    if (y + step > 2400 || y + step < 0) step = -step;
    y += step;
    map.content->SetAnchoredPosition({0, map.Top() + y});
    engine::RunFrame(1.0 / 60);
  }
  base::ResetProcess();
}

void Long(benchmark::State& state) { Scrolling(state, 5'000); }
void Short(benchmark::State& state) { Scrolling(state, 100); }

}  // namespace

BENCHMARK(Long)->Name("lobby_map");
BENCHMARK(Short)->Name("lobby_map/reference");
