// Preparing the interface for a frame (layout and meshes, not the drawing) in which one image of
// 5,000 moves, against one in which all of them move: a small change should cost little.
#include <benchmark/benchmark.h>

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"

namespace {

using namespace engine;

constexpr int kImages = 5000;

// Image i sits in a grid of 100 columns, 8 units apart.
base::Vector2 Cell(int i) {
  const int row = i / 100;
  const int column = i % 100;
  return {float(column) * 8, float(row) * 8};
}

void Prepare(benchmark::State& state, int moving) {
  static const bool described = [] {
    Types().Include(DescribeEngine);
    return true;
  }();
  (void)described;
  auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  std::vector<Ref<RectTransform>> rects;
  for (int i = 0; i < kImages; ++i) {
    auto image = SceneObject::Create("Image", &canvas->GetTransform())->AddComponent<Image>();
    rects.emplace_back(image->GetRectTransform());
    rects.back()->SetSizeDelta({8, 8});
    rects.back()->SetAnchoredPosition(Cell(i));
  }
  RunFrame(1.0 / 60);
  float offset = 0;
  for (auto _ : state) {
    offset = offset == 0 ? 1 : 0;
    for (int i = 0; i < moving; ++i) {
      RectTransform& rect = *rects[i];
      rect.SetAnchoredPosition(Cell(i) + base::Vector2{offset, 0});
    }
    OnPhase(Phase::Layout).Invoke();
    OnPhase(Phase::Meshes).Invoke();
  }
  ResetProcess();
}

void OneMoves(benchmark::State& state) { Prepare(state, 1); }
void AllMove(benchmark::State& state) { Prepare(state, kImages); }

}  // namespace

BENCHMARK(OneMoves)->Name("ui_one_change");
BENCHMARK(AllMove)->Name("ui_one_change/reference");
