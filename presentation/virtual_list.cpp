/*
 * Shows a long list in a scroll view with live items for just the entries near the view. The
 * content holds a front spacer, an inner list of live items and a spacer behind; entry sizes move
 * between the three, so that their sum keeps the content's length. OnLateUpdate initialises the
 * list, then UpdateList turns the scroll position into requests and releases at the ends of the
 * live run. Released items wait in one queue per template. Callbacks may rebuild the list, so
 * requests compare _generation before and after them and give up when it has changed.
 */
#include "presentation/virtual_list.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

using base::Ref;
using engine::LayoutElement;
using engine::RectTransform;
using engine::SceneObject;

// Each call overwrites _error, so the flag tells of the latest callback alone.
template <class... Ts>
void VirtualList::Call(const base::Function& function, const Ts&... arguments) {
  LuaFunctionHelper::Call(function, arguments...);
  _error = LuaFunctionHelper::CaughtException() != nullptr;
}

Ref<engine::ScrollRect> VirtualList::ScrollRect() {
  if (!_scrollRect) _scrollRect = Owner().GetComponent<engine::ScrollRect>();
  return _scrollRect;
}

RectTransform& VirtualList::Content() {
  const auto scroll = ScrollRect();
  if (!scroll || !scroll->content)
    throw base::NullError("VirtualList needs a scroll view with content");
  return *scroll->content;
}

// Without a viewport the scroll view's own ViewRect serves. With no scroll view at all _view stays
// unset, and Initialize throws on it.
void VirtualList::OnWake() {
  _previousValutInt = Rebuilding;
  if (const auto scroll = ScrollRect()) {
    _view = scroll->viewport ? scroll->viewport : Ref<RectTransform>(&scroll->ViewRect());
  }
  SetItemPrefabLength();
}

// One queue per template, at the same index. Assigning drops what the queues held, so it must not
// happen once items are parked there.
void VirtualList::SetItemPrefabLength() {
  if (_initialized) return;
  _releasedItems.assign(_itemPrefabs.size(), {});
}

// Ignored with fewer than two templates, where every entry uses template 0. The templates must
// therefore be in place before this is registered.
void VirtualList::RegGetItemPrefabIndex(const base::Function& function) {
  if (_itemPrefabs.size() > 1) _getItemPrefabIndex = function;
}

// Templates are fixed after initialisation because items refer to them by index. An empty list is
// accepted here but refused by Initialize.
void VirtualList::SetItemPrefabs(const std::optional<std::vector<Ref<SceneObject>>>& templates) {
  if (_initialized) {
    Debug::LogError("[VirtualList] Call SetItemPrefabs is not allowed After Initialize.");
    return;
  }
  if (!templates) {
    Debug::LogError("[VirtualList] ItemPrefabs cannot be null.");
    return;
  }
  _itemPrefabs = *templates;
  SetItemPrefabLength();
}

// Initialisation.

bool VirtualList::Initialize() {
  // These checks come before MakeSpacers changes the scene, so a refusal here leaves the content
  // as it was and a later frame can try again.
  if (!_onInitializeItem) {
    Debug::LogError("[VirtualList] Must call RegOnInitializeItem.");
    return false;
  }
  if (!_onRequestItem) {
    Debug::LogError("[VirtualList] Must call RegOnRequestItem.");
    return false;
  }
  if (!_onDestroyItem) {
    Debug::LogError("[VirtualList] Must call RegOnDestroyItem.");
    return false;
  }
  if (_itemPrefabs.size() >= 2 && !_getItemPrefabIndex) {
    Debug::LogError("[VirtualList] Must call RegGetItemPrefabIndex.");
    return false;
  }
  if (_itemPrefabs.empty() || !_itemPrefabs[0]) {
    Debug::LogError("[VirtualList] The item template 0 is missing.");
    return false;
  }
  if (!_view) throw base::NullError("VirtualList needs a scroll view");
  _viewRect = _view->GetRect();
  if (!FindLayoutGroup()) {
    Debug::LogError("[VirtualList] The content needs a vertical or horizontal layout group.");
    return false;
  }
  MakeSpacers();
  // Must be read before CopyLayoutGroupToInnerList sets the outer group's spacing to 0.
  _spacing = _layoutGroup->Spacing();
  _contentPivot = Content().Pivot();
  CopyLayoutGroupToInnerList();
  // Each spacer gets its pivot on the edge that faces the inner list: bottom and top in a vertical
  // list, right and left in a horizontal one.
  static_cast<RectTransform&>(_front->GetTransform())
      .SetPivot(Vertical() ? base::Vector2{0.5f, 0} : base::Vector2{1, 0.5f});
  static_cast<RectTransform&>(_behind->GetTransform())
      .SetPivot(Vertical() ? base::Vector2{0.5f, 1} : base::Vector2{0, 0.5f});

  // The size of this one item of template 0 stands for every entry not yet shown. The item is
  // parked, so the first request for that template can reuse it.
  const Item sample = CreateItem(0);
  if (!sample) return false;
  sample->Owner().SetActive(false);
  _releasedItems[0].push_back(sample);
  _itemDefaultSize = sample->CalculateSize(_spacing, Vertical());
  // Set last: a callback that calls Rebuild during CreateItem still finds it false and just stores
  // the count, which the Rebuild after Initialize then uses.
  _initialized = true;
  return true;
}

// A vertical group wins when the content has both kinds. Front means top or left, behind means
// bottom or right.
bool VirtualList::FindLayoutGroup() {
  SceneObject& content = Content().Owner();
  if (const auto group = content.GetComponent<engine::VerticalLayoutGroup>()) {
    _layoutGroup = group.Get();
    _axis = Axis::Vertical;
  } else if (const auto row = content.GetComponent<engine::HorizontalLayoutGroup>()) {
    _layoutGroup = row.Get();
    _axis = Axis::Horizontal;
  } else {
    return false;
  }
  const engine::RectOffset padding = _layoutGroup->Padding();
  _paddingFront = static_cast<float>(Vertical() ? padding.top : padding.left);
  _paddingBehind = static_cast<float>(Vertical() ? padding.bottom : padding.right);
  return true;
}

// The order of creation is the order in the layout. Each part starts with length 0 along the axis
// and spans the view across it, less the padding: a view 800 wide with padding 10 + 10 gives 780.
// _viewRect and _layoutGroup must be set by now.
void VirtualList::MakeSpacers() {
  const engine::RectOffset padding = _layoutGroup->Padding();
  const Ref<engine::Transform> parent(&Content());
  for (auto [name, spacer] : {std::pair{"Front", &_front}, std::pair{"InnerList", &_list},
                              std::pair{"Behind", &_behind}}) {
    const auto object = SceneObject::Create(name);
    object->AddComponent<RectTransform>();
    object->GetTransform().SetParent(parent, false);
    object->GetTransform().SetLocalPosition({});
    *spacer = object->AddComponent<LayoutElement>();
    if (Vertical()) {
      (*spacer)->SetPreferredWidth(_viewRect.width - static_cast<float>(padding.Horizontal()));
      (*spacer)->SetPreferredHeight(0);
    } else {
      (*spacer)->SetPreferredWidth(0);
      (*spacer)->SetPreferredHeight(_viewRect.height - static_cast<float>(padding.Vertical()));
    }
  }
}

void VirtualList::CopyLayoutGroupToInnerList() {
  SceneObject& inner = _list->Owner();
  Ref<engine::HorizontalOrVerticalLayoutGroup> group;
  if (Vertical()) {
    group = inner.AddComponent<engine::VerticalLayoutGroup>().Get();
  } else {
    group = inner.AddComponent<engine::HorizontalLayoutGroup>().Get();
  }
  group->SetSpacing(_layoutGroup->Spacing());
  group->SetChildAlignment(_layoutGroup->ChildAlignment());
  group->SetChildForceExpandWidth(_layoutGroup->ChildForceExpandWidth());
  group->SetChildForceExpandHeight(_layoutGroup->ChildForceExpandHeight());
  group->SetChildControlWidth(_layoutGroup->ChildControlWidth());
  group->SetChildControlHeight(_layoutGroup->ChildControlHeight());
  // The spacing now lives inside "InnerList" and in each item's size.
  _layoutGroup->SetSpacing(0);
}

void VirtualList::InitializeManually() {
  if (_initialized) return;
  if (Initialize()) Rebuild(_itemCount);
}

// Entries.

void VirtualList::Rebuild(int count) {
  _itemCount = std::max(0, count);
  // The scroll range is cut into at least 1000 steps, and into two per entry for long lists: 300
  // entries give 1000 steps, 800 give 1600.
  _scrollPrecision = std::max(2 * _itemCount, 1000);
  if (!_initialized) return;
  // Tells a request still running further up the stack that its item and sizes no longer count.
  ++_generation;
  // A release callback may rebuild again: it finds the items already parked.
  const std::vector<Item> live = std::move(_items);
  _items.clear();
  for (const Item& item : live) Park(item);
  for (const Item& item : live) {
    if (!item) continue;
    Call(_onReleaseItem, item);
    item->Owner().SetActive(false);
  }
  // Measured sizes are forgotten: 50 entries with a default size of 100 put 5000 into the spacer
  // behind and 0 into the other two parts.
  _itemSizes.assign(static_cast<size_t>(_itemCount), _itemDefaultSize);
  SetSize(_front, 0);
  SetSize(_list, 0);
  SetSize(_behind, _itemDefaultSize * static_cast<float>(_itemCount));
  // Also clears an earlier failure, so a rebuild sets a stopped list going again.
  _error = false;
  _previousValutInt = Rebuilding;
  // The content needs its new length before the scroll position, a fraction of it, is set. With
  // allowReverseRequest the list opens at its end.
  ForceRebuildLayout();
  SetScrollValue(allowReverseRequest ? 1.f : 0.f);
}

// Live items stay as they are. Before initialisation the count alone is kept, since Rebuild makes
// the sizes from it.
void VirtualList::AddItems(int count) {
  const int added = std::max(0, count);
  _itemCount += added;
  if (!_initialized) return;
  _itemSizes.insert(_itemSizes.end(), static_cast<size_t>(added), _itemDefaultSize);
  AddSize(_behind, _itemDefaultSize * static_cast<float>(added));
  // The scroll value may round to the same step as before, so the next update is forced.
  _previousValutInt = Rebuilding;
}

void VirtualList::ForceUpdateList() {
  InitializeManually();
  if (_initialized) UpdateList(true);
}

void VirtualList::ForceRebuildLayout() {
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Content());
}

// Marks an entry whose size is in motion: OnLateUpdate measures its live item again until the mark
// is taken off. An index is held at most once, so one call removes it.
void VirtualList::NotifyItemSizeChanging(int index, bool isChanging) {
  if (index < 0 || index >= _itemCount) return;
  const auto found = std::find(_sizeChangingItems.begin(), _sizeChangingItems.end(), index);
  if (isChanging && found == _sizeChangingItems.end()) _sizeChangingItems.push_back(index);
  if (!isChanging && found != _sizeChangingItems.end()) _sizeChangingItems.erase(found);
}

// Measures once. An entry without a live item keeps its stored size until it is requested.
void VirtualList::NotifyItemSizeChanged(int index) {
  if (index < 0 || index >= _itemCount) return;
  for (const Item& item : std::vector<Item>(_items)) {
    if (item && item->index == index) {
      OnItemSizeChanged(index, item->CalculateSize(_spacing, Vertical()));
    }
  }
}

// Frames.

void VirtualList::OnLateUpdate() {
  // A failed callback stops the frames' work here instead of being run again and again.
  if (_error) return;
  if (!_initialized && _itemCount > 0) {
    if (Initialize()) Rebuild(_itemCount);
  }
  // Without spacers there is nothing to update.
  if (!_initialized) return;
  if (_listSizeChanged) {
    _viewRect = _view->GetRect();
    _previousValutInt = Rebuilding;
    _listSizeChanged = false;
  }
  if (!_sizeChangingItems.empty()) {
    for (const Item& item : std::vector<Item>(_items)) {
      if (!item) continue;
      const int index = item->index;
      if (std::find(_sizeChangingItems.begin(), _sizeChangingItems.end(), index) !=
          _sizeChangingItems.end()) {
        OnItemSizeChanged(index, item->CalculateSize(_spacing, Vertical()));
      }
    }
  }
  if (_layoutSizeChanged) {
    SetContentPovit();
    _layoutSizeChanged = false;
  }
  const double now = engine::Time::Now();
  if (now - _previousRequestTime > requestInterval) {
    _previousRequestTime = now;
    // An empty list, or an interval of 0, is filled in one go. Otherwise each interval brings one
    // step, which spreads the cost over the frames.
    UpdateList(_items.empty() || requestInterval <= 0);
  }
}

// Live and parked items both go to the destroy callback, so the functions are disposed of after
// that loop and not before it.
void VirtualList::OnDestroy() {
  ++_generation;
  std::vector<Item> all = std::move(_items);
  _items.clear();
  for (auto& queue : _releasedItems) all.insert(all.end(), queue.begin(), queue.end());
  _releasedItems.clear();
  for (const Item& item : all) {
    if (item) LuaFunctionHelper::Call(_onDestroyItem, item);
  }
  _sizeChangingItems.clear();
  _itemSizes.clear();
  for (base::Function* function : {&_onInitializeItem, &_onRequestItem, &_onReleaseItem,
                                   &_onDestroyItem, &_getItemPrefabIndex}) {
    LuaFunctionHelper::Dispose(*function);
    *function = base::Function();
  }
}

// The list update.

void VirtualList::UpdateList(bool requestAll) {
  const float value = ScrollValue();
  const int quantised =
      static_cast<int>(std::nearbyint(value * static_cast<float>(_scrollPrecision)));
  // The same step means the view has hardly moved: with 1000 steps, 0.2498 and 0.2504 both give
  // 250. A changed item size gets past this test.
  if (_itemCount <= 0 || (quantised == _previousValutInt && !_itemSizeChanged)) return;
  // Cleared before the requests, not after: a size that changes during them sets it again and so
  // brings another update, although _previousValutInt is overwritten below.
  _itemSizeChanged = false;
  const int generation = _generation;
  bool done = TryRequestItem(value);
  if (_generation != generation) return;
  if (requestAll) {
    // Each step adds an entry or finds nothing to do; the bound only guards against a list that
    // a callback keeps changing. A failed callback ends the fill, as it ends the frames' work.
    for (int steps = 0; done && !_error && steps < 4 * _itemCount + 16; ++steps) {
      _previousValutInt = Rebuilding;
      done = TryRequestItem(value);
      if (_generation != generation) return;
    }
    _previousValutInt = quantised;
  } else {
    // A step that did something may leave more to do, so the next update is forced. Otherwise the
    // list rests until the scroll value or a size changes.
    _previousValutInt = done ? Rebuilding : quantised;
  }
}

bool VirtualList::TryRequestItem(float value) {
  if (_items.empty()) return RequestFirstItem(value);
  const float front = SizeOf(_front), list = SizeOf(_list), behind = SizeOf(_behind);
  const float total = Total(), viewSize = ViewSize();
  const float margin = 2 * _itemDefaultSize;
  // These gaps hold when everything fits the view: a spacer that still has length gives a negative
  // gap, so all the entries get requested.
  float frontGap = -front, behindGap = -behind;
  if (total > viewSize) {
    const float offset = (total - viewSize) * value;
    if (front + _paddingFront > viewSize + offset || offset > list + front + _paddingFront) {
      // The live items lie wholly outside the view, as after a jump. Finding the one live entry
      // again is no progress, or a padding larger than the view would make this run for ever.
      const int only = _items.size() == 1 && _items[0] ? _items[0]->index : -1;
      const int generation = _generation;
      ReleaseAll();
      if (_generation != generation) return false;
      const bool found = RequestFirstItem(value);
      return found && !(_items.size() == 1 && _items[0]->index == only);
    }
    // A negative gap means the spacer reaches into the view or its margin of two default sizes.
    // With entries of 100, a view of 500, a total of 5000, no padding and value 0.5, offset is
    // 2250. A front spacer of 2200 gives 2250 - 2200 - 200 = -150; two more entries shorten it to
    // 2000, and the gap of 50 ends the requests.
    frontGap = offset - front - _paddingFront - margin;
    behindGap = total - offset - viewSize - behind - _paddingBehind - margin;
  }
  const int generation = _generation;
  if (frontGap < 0 && RequestItem(true)) {
    // The last item goes when the gap behind exceeds its size. One item always stays, because
    // RequestItem counts on from the ends of the live run.
    if (_generation == generation && _items.size() > 1 &&
        behindGap > _itemSizes[static_cast<size_t>(_items.back()->index)]) {
      ReleaseItem(false, _items.back());
    }
    return true;
  }
  // The failed request may have run a callback that rebuilt the list, and the gaps above would
  // then be stale.
  if (_generation != generation) return false;
  if (behindGap < 0 && RequestItem(false)) {
    if (_generation == generation && _items.size() > 1 &&
        frontGap > _itemSizes[static_cast<size_t>(_items.front()->index)]) {
      ReleaseItem(true, _items.front());
    }
    return true;
  }
  return false;
}

bool VirtualList::RequestItem(bool isFront) {
  if (_items.empty()) return false;
  // The next index comes from the neighbour, which keeps the live run without holes.
  const int index = isFront ? _items.front()->index - 1 : _items.back()->index + 1;
  if (index < 0 || index >= _itemCount) return false;
  const int generation = _generation;
  const Item item = RequestItemInternal(index);
  if (_generation != generation || !item) return false;
  // The stored size moves from spacer to list, so the total stays the same. OnItemSizeChanged then
  // corrects it to the measured size, and for that the item must already be in _items.
  const float size = _itemSizes[static_cast<size_t>(index)];
  AddSize(_list, size);
  if (isFront) {
    _items.insert(_items.begin(), item);
    item->GetTransform().SetSiblingIndex(0);
    AddSize(_front, -size);
  } else {
    _items.push_back(item);
    // Parked items remain children of the inner list, so the position is taken from all its
    // children and not from _items.
    item->GetTransform().SetSiblingIndex(static_cast<int>(_list->Owner().Children().size()));
    AddSize(_behind, -size);
  }
  OnItemSizeChanged(index, item->size);
  return true;
}

// The item is a copy: the caller may pass an element of the list that this erases.
void VirtualList::ReleaseItem(bool isFront,
                              Item item) {  // NOLINT(performance-unnecessary-value-param)
  const auto found = std::find(_items.begin(), _items.end(), item);
  if (found == _items.end()) return;
  _items.erase(found);
  AddSize(_list, -item->size);
  AddSize(isFront ? _front : _behind, item->size);
  // Parked before the callback, so that a rebuild from within it finds the item in its queue. The
  // callback may also destroy the item, hence the test after it.
  Park(item);
  Call(_onReleaseItem, item);
  if (item) item->Owner().SetActive(false);
}

void VirtualList::ReleaseAll() {
  const std::vector<Item> live = std::move(_items);
  _items.clear();
  // The whole length goes behind for now. RequestFirstItem divides front and behind anew, so just
  // their sum matters.
  AddSize(_behind, SizeOf(_list));
  SetSize(_list, 0);
  for (const Item& item : live) Park(item);
  for (const Item& item : live) {
    if (!item) continue;
    Call(_onReleaseItem, item);
    item->Owner().SetActive(false);
  }
}

void VirtualList::Park(const Item& item) {
  if (!item) return;
  const auto queue = static_cast<size_t>(item->prefabIndex);
  // Once OnDestroy has cleared the queues, the item is simply not kept.
  if (queue < _releasedItems.size()) _releasedItems[queue].push_back(item);
}

// Starts a new live run from the entry at the view's leading edge. Ten entries of 100 in a view of
// 300 without padding, at value 0.5, give position 350: the search stops at entry 3, leaving 300
// in front and 600 behind.
bool VirtualList::RequestFirstItem(float value) {
  const float front = SizeOf(_front), list = SizeOf(_list), behind = SizeOf(_behind);
  const float rest = front + behind;
  const int count = _itemCount;
  int chosen = -1;
  float newFront = 0;
  const auto sizeOf = [&](int index) { return _itemSizes[static_cast<size_t>(index)]; };
  const auto atStart = [&] {
    chosen = 0;
    newFront = 0;
  };
  if (value == 0) {
    atStart();
  } else if (value == 1 && allowReverseRequest) {
    chosen = count - 1;
    newFront = rest - sizeOf(chosen);
  } else {
    if (list != 0) Debug::LogWarning(fmt::format("[VirtualList]List is not empty:{:.4f}", list));
    const float total = Total(), viewSize = ViewSize();
    if (viewSize >= total) {
      atStart();
    } else {
      const float position = (total - viewSize) * value;
      // The search starts from the nearer end. At value 0.9 the same ten entries give position
      // 630, and the walk back from 1000 stops at entry 6, where the sum is 600.
      if (value <= 0.5f) {
        float sum = 0;
        for (int i = 0; i < count; ++i) {
          if (position <= sum + _paddingFront + sizeOf(i)) {
            chosen = i;
            break;
          }
          sum += sizeOf(i);
        }
        newFront = sum;
      } else {
        // Entries start after the front padding, on this side as on the other.
        float sum = rest;
        for (int i = count - 1; i >= 0; --i) {
          sum -= sizeOf(i);
          if (position >= sum + _paddingFront) {
            chosen = i;
            break;
          }
        }
        newFront = chosen < 0 ? 0 : sum;
      }
    }
  }
  const float chosenSize = chosen < 0 ? 0 : sizeOf(chosen);
  SetSize(_front, newFront);
  SetSize(_behind, rest - newFront - chosenSize);
  SetSize(_list, chosenSize + list);
  if (chosen < 0) return false;
  const int generation = _generation;
  const Item item = RequestItemInternal(chosen);
  // Rebuild has already set all three lengths, so they are left alone.
  if (_generation != generation) return false;
  if (!item) {
    // The entry goes back to the spacer behind, so that the sizes still add up.
    AddSize(_list, -chosenSize);
    AddSize(_behind, chosenSize);
    return false;
  }
  _items.push_back(item);
  item->GetTransform().SetSiblingIndex(static_cast<int>(_list->Owner().Children().size()));
  OnItemSizeChanged(chosen, item->size);
  return true;
}

VirtualList::Item VirtualList::RequestItemInternal(int index) {
  int prefab = 0;
  if (_getItemPrefabIndex) {
    prefab = LuaFunctionHelper::Invoke<int>(_getItemPrefabIndex, index);
    _error = LuaFunctionHelper::CaughtException() != nullptr;
  }
  if (prefab < 0 || static_cast<size_t>(prefab) >= _itemPrefabs.size() ||
      static_cast<size_t>(prefab) >= _releasedItems.size() ||
      !_itemPrefabs[static_cast<size_t>(prefab)]) {
    Debug::LogError(fmt::format("[VirtualList] Entry {} asks for the item template {}, of {}.",
                                index, prefab, _itemPrefabs.size()));
    _error = true;
    return nullptr;
  }
  const int generation = _generation;
  Item item;
  auto& queue = _releasedItems[static_cast<size_t>(prefab)];
  while (!item && !queue.empty()) {
    item = queue.front();  // one that the scripts destroyed is dropped
    queue.pop_front();
  }
  if (!item) item = CreateItem(prefab);
  if (!item) return nullptr;
  // CreateItem ran a callback that rebuilt the list. This item was never handed out, so it is
  // parked without the release callback, unlike the one below.
  if (_generation != generation) {
    item->Owner().SetActive(false);
    Park(item);
    return nullptr;
  }
  // Set before the callback, which can then read the index and work on an active object.
  item->index = index;
  item->Owner().SetName(std::to_string(index));
  item->Owner().SetActive(true);
  Call(_onRequestItem, item);
  if (!item) return nullptr;
  if (_generation != generation) {
    // The list was rebuilt under the request: the item goes back, its entry given up.
    Park(item);
    Call(_onReleaseItem, item);
    if (item) item->Owner().SetActive(false);
    return nullptr;
  }
  // The callers read item->size right after this returns.
  item->CalculateSize(_spacing, Vertical());
  return item;
}

VirtualList::Item VirtualList::CreateItem(int prefabIndex) {
  const Ref<SceneObject> object =
      engine::Instantiate(*_itemPrefabs[static_cast<size_t>(prefabIndex)]);
  Item item = object->AddComponent<VirtualListItem>();
  // Park picks the queue by this index, so it must match the template the item was made from.
  item->prefabIndex = prefabIndex;
  object->GetTransform().SetParent(Ref<engine::Transform>(&_list->GetTransform()), false);
  base::Table target = LuaFunctionHelper::Invoke<base::Table>(_onInitializeItem, item);
  _error = LuaFunctionHelper::CaughtException() != nullptr;
  if (item) item->luaTarget = std::move(target);
  return item;
}

void VirtualList::OnItemSizeChanged(int index, float size) {
  if (index < 0 || index >= _itemCount || _items.empty()) return;
  float& stored = _itemSizes[static_cast<size_t>(index)];
  if (size == stored) return;
  _itemSizeChanged = true;
  // The difference goes to the part that holds the entry. With items 5 to 9 live, entry 3 growing
  // from 100 to 140 lengthens the front spacer by 40; entry 7 would lengthen the inner list.
  const auto& spacer = index < _items.front()->index  ? _front
                       : index > _items.back()->index ? _behind
                                                      : _list;
  AddSize(spacer, size - stored);
  stored = size;
  _previousValutInt = Rebuilding;
}

// In reverse mode, content longer than the view has its pivot at its end (bottom or right),
// shorter content at its start. The pivot across the axis stays as Initialize found it.
void VirtualList::SetContentPovit() {
  if (!allowReverseRequest) return;
  RectTransform& content = Content();
  base::Vector2 wanted = _contentPivot;
  if (Vertical()) {
    wanted.y = Total() > _viewRect.height ? 0.f : 1.f;
  } else {
    wanted.x = Total() > _viewRect.width ? 1.f : 0.f;
  }
  if (content.Pivot() != wanted) content.SetPivot(wanted);
}

// Measures.

float VirtualList::ScrollValue() {
  const auto scroll = ScrollRect();
  float value;
  if (Vertical()) {
    // The result runs from 0 at the start to 1 at the end on both axes. The vertical position
    // counts from the bottom, hence the subtraction. Content that fits counts as being at the
    // start.
    value = Content().SizeDelta().y <= _viewRect.height
                ? 0.f
                : 1.f - scroll->VerticalNormalizedPosition();
  } else {
    value = scroll->HorizontalNormalizedPosition();
  }
  // An overshoot while dragging, such as 1.05, counts as the end.
  return std::clamp(value, 0.f, 1.f);
}

void VirtualList::SetScrollValue(float value) {
  const auto scroll = ScrollRect();
  value = std::clamp(value, 0.f, 1.f);
  if (Vertical()) {
    scroll->SetVerticalNormalizedPosition(1 - value);
  } else {
    scroll->SetHorizontalNormalizedPosition(value);
  }
}

float VirtualList::ViewSize() const { return Vertical() ? _viewRect.height : _viewRect.width; }

// Spacing is not added here, because the item sizes include it.
float VirtualList::Total() const {
  return SizeOf(_list) + SizeOf(_front) + SizeOf(_behind) + _paddingFront + _paddingBehind;
}

// Reads the preferred size, not the laid-out one, so sums are right before the next layout pass.
float VirtualList::SizeOf(const Ref<LayoutElement>& spacer) const {
  return Vertical() ? spacer->PreferredHeight() : spacer->PreferredWidth();
}

void VirtualList::SetSize(const Ref<LayoutElement>& spacer, float size) {
  // Sums and differences of floats can end slightly below 0.
  size = std::max(size, 0.f);
  if (Vertical()) {
    spacer->SetPreferredHeight(size);
  } else {
    spacer->SetPreferredWidth(size);
  }
  _layoutSizeChanged = true;
}

void VirtualList::AddSize(const Ref<LayoutElement>& spacer, float change) {
  SetSize(spacer, SizeOf(spacer) + change);
}

}  // namespace Framework
