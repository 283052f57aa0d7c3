/*
 * Builds a scroll view with a VirtualList for tests, in a column or a row, and checks that its
 * live items match the entries they stand for. The constructor wires the scene, RegisterCallbacks
 * connects the list's events to counters and per-entry sizes, and the test then moves, resizes or
 * changes entries. Settle runs frames until the layout stops changing. CheckCoverage then compares
 * item order, sizes and positions with `sizes` and returns the first mismatch as text, or an empty
 * string when all agrees.
 */
#include "tests/presentation/virtual_list_scene.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/engine/scene/frame.h"

using namespace engine;
using base::Ref;
using base::Vector2;
using Framework::VirtualList;
using Framework::VirtualListItem;

namespace {

// The size is added to the box between the anchors. With anchors (0, 0) and (1, 1) a size of zero
// fills the parent; with both anchors on one point it is the full size.
void Place(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({});
}

// Where a rectangle starts and ends along the list's axis, in the viewport's coordinates, in the
// direction the entries follow (down for a column, right for a row).
struct Span {
  float start, end;
};

// Corner 0 is the bottom left and corner 2 the top right. For a column y is negated so that values
// grow downwards: an entry from y 200 down to y 100 becomes -200 to -100, with length 100.
Span SpanOf(const RectTransform& rect, const RectTransform& viewport, bool vertical) {
  const auto corners = rect.GetWorldCorners();
  const Vector3 low = viewport.InverseTransformPoint(corners[0]);
  const Vector3 high = viewport.InverseTransformPoint(corners[2]);
  return vertical ? Span{-high.y, -low.y} : Span{low.x, high.x};
}

}  // namespace

ListScene::ListScene(const ListOptions& given) : options(given) {
  const bool vertical = options.vertical;
  root = SceneObject::Create("Root");
  root->AddComponent<RectTransform>();
  listObject = SceneObject::Create("List", &root->GetTransform());
  auto& listRect = *listObject->AddComponent<RectTransform>();
  Place(listRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, options.size);
  scroll = listObject->AddComponent<ScrollRect>();
  scroll->horizontal = !vertical;
  scroll->vertical = vertical;
  // Clamped movement without inertia keeps the content from drifting on its own, which Settle
  // relies on to see a still layout.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = false;

  auto viewObject = SceneObject::Create("Viewport", &listObject->GetTransform());
  viewport = viewObject->AddComponent<RectTransform>();
  Place(*viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  auto contentObject = SceneObject::Create("Content", &viewObject->GetTransform());
  content = contentObject->AddComponent<RectTransform>();
  // The content hangs from the edge where entry 0 lies, with its pivot on that edge, so it grows
  // away from the start when its size changes.
  if (vertical) {
    Place(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  } else {
    Place(*content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0});
  }
  Ref<HorizontalOrVerticalLayoutGroup> group;
  if (vertical) {
    group = contentObject->AddComponent<VerticalLayoutGroup>().Get();
  } else {
    group = contentObject->AddComponent<HorizontalLayoutGroup>().Get();
  }
  RectOffset padding;
  (vertical ? padding.top : padding.left) = options.paddingFront;
  (vertical ? padding.bottom : padding.right) = options.paddingBehind;
  group->SetPadding(padding);
  group->SetSpacing(options.spacing);
  // Entries are stretched across the list but not along it, where they must keep the preferred
  // size of their LayoutElement.
  group->SetChildForceExpandWidth(vertical);
  group->SetChildForceExpandHeight(!vertical);
  // Makes the content as long as its layout asks for, which gives the scroll view its range.
  auto fitter = contentObject->AddComponent<ContentSizeFitter>();
  if (vertical) {
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  } else {
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  }
  scroll->viewport = viewport;
  scroll->content = content;

  // The template sits under the root, outside the content, so the layout does not count it and it
  // goes away with the scene. Its LayoutElement is needed because the callbacks below use that
  // component on the items without a null check.
  prefab = SceneObject::Create("ItemTemplate", &root->GetTransform());
  prefab->AddComponent<RectTransform>()->SetSizeDelta({options.itemSize, options.itemSize});
  auto element = prefab->AddComponent<LayoutElement>();
  if (vertical) {
    element->SetPreferredHeight(options.itemSize);
  } else {
    element->SetPreferredWidth(options.itemSize);
  }
  prefab->SetActive(false);

  list = listObject->AddComponent<VirtualList>();
  list->SetItemPrefabs(std::vector<Ref<SceneObject>>{prefab});
}

ListScene::~ListScene() {
  // The root may already be gone if a test destroyed it. This runs before the members are
  // destroyed, so list callbacks that captured `this` still find their counters and sizes.
  if (root) DestroyNow(base::Value(root));
}

void ListScene::RegisterCallbacks() {
  list->RegOnInitializeItem(base::Function([this](const Ref<VirtualListItem>&) {
    ++initialized;
    return base::Value();
  }));
  // `sizes` must have an element for each index the list requests, as at() throws
  // std::out_of_range otherwise. The size is written before onRequest, so a test's hook can still
  // change the item.
  list->RegOnRequestItem(base::Function([this](const Ref<VirtualListItem>& item) {
    ++requested;
    const float size = sizes.at(static_cast<size_t>(item->index));
    auto element = item->Owner().GetComponent<LayoutElement>();
    if (options.vertical) {
      element->SetPreferredHeight(size);
    } else {
      element->SetPreferredWidth(size);
    }
    if (onRequest) onRequest(*item);
  }));
  list->RegOnReleaseItem(base::Function([this](const Ref<VirtualListItem>& item) {
    ++released;
    if (onRelease) onRelease(*item);
  }));
  list->RegOnDestroyItem(base::Function([this](const Ref<VirtualListItem>&) { ++destroyed; }));
}

void ListScene::Frames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
}

// Returns true once three frames in a row match the one before, comparing spacers, content
// position and live indices. The first frame has nothing to match, so at least four frames are
// needed; a smaller maxFrames gives false.
bool ListScene::Settle(int maxFrames) {
  std::vector<float> last;
  int still = 0;
  for (int frame = 0; frame < maxFrames; ++frame) {
    Frames();
    std::vector<float> now{SpacerSize("Front"), SpacerSize("InnerList"), SpacerSize("Behind"),
                           content->AnchoredPosition().x, content->AnchoredPosition().y};
    for (const auto& item : list->GetRequestedItems()) now.push_back(float(item->index));
    still = now == last ? still + 1 : 0;
    if (still >= 3) return true;
    last = std::move(now);
  }
  return false;
}

// 0 is the start of the list and 1 its end in both directions. A vertical scroll position is 1 at
// the top, hence the flip, which Scroll() undoes.
void ListScene::SetScroll(float value) {
  if (options.vertical) {
    scroll->SetVerticalNormalizedPosition(1 - value);
  } else {
    scroll->SetHorizontalNormalizedPosition(value);
  }
}

float ListScene::Scroll() const {
  return options.vertical ? 1 - scroll->VerticalNormalizedPosition()
                          : scroll->HorizontalNormalizedPosition();
}

// The list's anchors share one point, so its size delta is its real size. The viewport is
// stretched over it and follows.
void ListScene::Resize(float along) {
  auto& rect = static_cast<RectTransform&>(listObject->GetTransform());
  Vector2 size = rect.SizeDelta();
  size[Axis()] = along;
  rect.SetSizeDelta(size);
}

void ListScene::SetEntrySize(int index, float size) {
  // The stored size changes first, so an entry requested later gets the new value. Live items are
  // updated next, and the list is told last, when their layout elements already hold the new size.
  // For an entry that is not live the loop changes nothing.
  sizes.at(static_cast<size_t>(index)) = size;
  for (const auto& item : list->GetRequestedItems()) {
    if (item->index != index) continue;
    auto element = item->Owner().GetComponent<LayoutElement>();
    if (options.vertical) {
      element->SetPreferredHeight(size);
    } else {
      element->SetPreferredWidth(size);
    }
  }
  list->NotifyItemSizeChanged(index);
}

Ref<LayoutElement> ListScene::Spacer(const char* name) const {
  for (SceneObject* child : content->Owner().Children()) {
    if (child->Name() == name) return child->GetComponent<LayoutElement>();
  }
  return nullptr;
}

// -1 means there is no such spacer, which differs from a spacer that has shrunk to 0.
float ListScene::SpacerSize(const char* name) const {
  const auto spacer = Spacer(name);
  if (!spacer) return -1;
  return options.vertical ? spacer->PreferredHeight() : spacer->PreferredWidth();
}

std::string ListScene::CheckCoverage() const {
  const bool vertical = options.vertical;
  const auto items = list->GetRequestedItems();
  const int count = list->ItemCount();
  const float spacing = options.spacing, eps = 0.75f;
  // A mismatch here lies in the test's own data, and the lookups by index below would otherwise
  // run past the end of `sizes`.
  if (static_cast<int>(sizes.size()) != count) return "the test's sizes do not match";
  const auto inner = Spacer("InnerList"), front = Spacer("Front"), behind = Spacer("Behind");
  if (!inner || !front || !behind) return "no spacers";

  // The right entries, in order, each its own size.
  float live = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    const VirtualListItem& item = *items[k];
    const int index = item.index;
    if (index < 0 || index >= count) return fmt::format("a live item shows entry {}", index);
    if (k > 0 && index != items[k - 1]->index + 1) return "the live entries are not consecutive";
    if (!item.Owner().IsActiveInHierarchy()) return fmt::format("item {} is inactive", index);
    if (item.Owner().Name() != std::to_string(index)) return "an item has another entry's name";
    if (item.GetTransform().Parent().Get() != &inner->GetTransform()) return "an item is astray";
    // Idle items stay under the inner list, inactive, so only the order counts.
    if (k > 0 &&
        item.GetTransform().SiblingIndex() <= items[k - 1]->GetTransform().SiblingIndex()) {
      return "items out of order";
    }
    const Span span = SpanOf(static_cast<RectTransform&>(item.GetTransform()), *viewport, vertical);
    const float truth = sizes[static_cast<size_t>(index)];
    if (std::abs(span.end - span.start - truth) > 0.05f) {
      return fmt::format("entry {} is {} long, not {}", index, span.end - span.start, truth);
    }
    // Spacing is counted after the last item too: three entries of 100 with spacing 10 make 330,
    // and InnerList must have that size.
    live += truth + spacing;
  }
  // Allows for rounding that grows with the number of entries: 0.5 plus 0.01 for each and one
  // more, so 1.51 for 100 entries.
  const float tolerance = 0.01f * static_cast<float>(count + 1) + 0.5f;
  if (std::abs(SpacerSize("InnerList") - live) > tolerance) {
    return fmt::format("InnerList is {} for items of {}", SpacerSize("InnerList"), live);
  }
  // When entry 0 is live nothing lies before it, so the front spacer must have collapsed. The same
  // holds for the last entry and the spacer behind it.
  if (!items.empty() && items.front()->index == 0 && SpacerSize("Front") > tolerance) {
    return fmt::format("Front is {} before entry 0", SpacerSize("Front"));
  }
  if (!items.empty() && items.back()->index == count - 1 && SpacerSize("Behind") > tolerance) {
    return fmt::format("Behind is {} after the last entry", SpacerSize("Behind"));
  }

  // The items lie end to end from the start of the inner list.
  const Span innerSpan =
      SpanOf(static_cast<RectTransform&>(inner->GetTransform()), *viewport, vertical);
  float expected = innerSpan.start;
  for (const auto& item : items) {
    const Span span =
        SpanOf(static_cast<RectTransform&>(item->GetTransform()), *viewport, vertical);
    if (std::abs(span.start - expected) > eps) {
      return fmt::format("entry {} starts at {}, not {}", item->index, span.start, expected);
    }
    // Continues from the measured end, not from the sum of the expected sizes, so small deviations
    // do not add up along the list.
    expected = span.end + spacing;
  }

  // Whatever part of the entries' area the view shows, live items cover.
  const Rect view = viewport->GetRect();
  const Span window = vertical ? Span{-view.Max().y, -view.Min().y} : Span{view.x, view.Max().x};
  const Span area{
      SpanOf(static_cast<RectTransform&>(front->GetTransform()), *viewport, vertical).start,
      SpanOf(static_cast<RectTransform&>(behind->GetTransform()), *viewport, vertical).end};
  // The overlap of the view with the entries' area. If they do not meet, the end lies before the
  // start and the coverage check is skipped.
  const Span shown{std::max(window.start, area.start), std::min(window.end, area.end)};
  if (count > 0 && shown.end - shown.start > eps) {
    if (items.empty()) return "the view shows entries but none is live";
    const Span first =
        SpanOf(static_cast<RectTransform&>(items.front()->GetTransform()), *viewport, vertical);
    const Span last =
        SpanOf(static_cast<RectTransform&>(items.back()->GetTransform()), *viewport, vertical);
    // A gap between entries may lie at the edge of the view, so one spacing is allowed on either
    // side. With spacing 10 and a view from 100, a first item at 108 passes (98) but one at 112
    // fails (102 is above 100.75).
    if (first.start - spacing > shown.start + eps || last.end + spacing < shown.end - eps) {
      return fmt::format("the view shows {}..{} but entries {}..{} cover {}..{}", shown.start,
                         shown.end, items.front()->index, items.back()->index, first.start,
                         last.end);
    }
  }
  return "";
}
