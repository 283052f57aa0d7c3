// A frame of a scrolling virtual list of 100,000 entries against one of 100: only the entries in
// view exist, so the length of the list should cost nothing while it scrolls.
#include <benchmark/benchmark.h>

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_rect.h"
#include "presentation/presentation.h"
#include "presentation/virtual_list.h"

namespace {

using namespace engine;
using Framework::VirtualList;
using Framework::VirtualListItem;

// Where both anchors coincide, as for the list, the size is the rectangle's own 300 x 400; where
// they span the parent, as for the viewport, a size of zero fills it.
void Place(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({});
}

// A view of 300 x 400 over entries of 30 to 50 units, each an image that the request sizes.
Ref<RectTransform> MakeList(int entries) {
  auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  auto object = SceneObject::Create("List", &canvas->GetTransform());
  Place(*object->AddComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
        {300, 400});
  auto scroll = object->AddComponent<ScrollRect>();
  // Vertical only, clamped and without inertia, so the content gains no motion beyond what
  // Scrolling sets.
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  auto viewport = SceneObject::Create("Viewport", &object->GetTransform());
  scroll->viewport = viewport->AddComponent<RectTransform>();
  Place(*scroll->viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  auto content = SceneObject::Create("Content", &viewport->GetTransform());
  scroll->content = content->AddComponent<RectTransform>();
  // Hung from the viewport's top edge by a pivot at its own top, so its height grows downwards and
  // the positive y that Scrolling sets brings later entries into view.
  Place(*scroll->content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto group = content->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(4);
  group->SetChildForceExpandHeight(false);
  content->AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);

  auto prefab = SceneObject::Create("Item");
  prefab->AddComponent<Image>()->GetRectTransform().SetSizeDelta({300, 40});
  prefab->AddComponent<LayoutElement>()->SetPreferredHeight(40);
  prefab->SetActive(false);
  auto list = object->AddComponent<VirtualList>();
  list->SetItemPrefabs(std::vector<Ref<SceneObject>>{prefab});
  list->RegOnInitializeItem(base::Function([](const Ref<VirtualListItem>&) { return Value(); }));
  // The height depends on the index alone, so an entry has the same size when the scroll returns
  // to it: index 4 gives 30 + 1 * 10 = 40. With the gaps of 4, 100 entries come to about 4,390
  // units, enough for the short list to scroll 2,400 under a view of 400.
  list->RegOnRequestItem(base::Function([](const Ref<VirtualListItem>& item) {
    item->Owner().GetComponent<LayoutElement>()->SetPreferredHeight(
        static_cast<float>(30 + item->index % 3 * 10));
  }));
  list->RegOnDestroyItem(base::Function([](const Ref<VirtualListItem>&) {}));
  // Last, once the prefab and the handlers that the entries need are in place.
  list->Rebuild(entries);
  return scroll->content;
}

void Scrolling(benchmark::State& state, int entries) {
  static const bool described = [] {
    Types().Include(Framework::DescribePresentation);
    return true;
  }();
  (void)described;
  const Ref<RectTransform> content = MakeList(entries);
  // Untimed frames in which the first entries and their layout can settle.
  for (int i = 0; i < 10; ++i) RunFrame(1.0 / 60);
  // Back and forth over the first 2,400 units, which both lists have, 7 units a frame.
  float y = 0, step = 7;
  for (auto _ : state) {
    // Turning before the step keeps y between 0 and 2,394: 342 steps of 7 reach 2,394, the next
    // would give 2,401, so y goes to 2,387 instead, and at 0 it turns again.
    if (y + step > 2400 || y + step < 0) step = -step;
    y += step;
    content->SetAnchoredPosition({0, y});
    RunFrame(1.0 / 60);
  }
  ResetProcess();
}

void Long(benchmark::State& state) { Scrolling(state, 100'000); }
void Short(benchmark::State& state) { Scrolling(state, 100); }

}  // namespace

BENCHMARK(Long)->Name("virtual_list");
BENCHMARK(Short)->Name("virtual_list/reference");
