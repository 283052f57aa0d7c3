// A recycling list for a scroll view. Of `itemCount` entries only those in the view, plus two
// default item sizes on each side, exist as item objects, children of "InnerList"; the spacers
// "Front" and "Behind" before and after it stand for the rest by their preferred size along the
// axis. The scripts own the content through five callbacks (create, bind, release and destroy an
// item object, and choose an entry's template); the list decides which entries live and keeps idle
// item objects, deactivated, in one queue per template. It sits on the scroll view's object and
// works in the late update. Callbacks may call back into the list, rebuilding it included: what an
// operation was doing when the list was rebuilt under it is dropped.
#pragma once

#include <deque>
#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_rect.h"
#include "presentation/virtual_list_item.h"

namespace Framework {

class VirtualList : public engine::Behaviour, public engine::RectListener {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  // Stored as the previous scroll value, it makes the next list update run.
  static constexpr int Rebuilding = -10000;

  // Seconds of game time between two list updates; 0 or less fills completely at each.
  float requestInterval = 0.015f;
  // Anchored at its end: a rebuild scrolls to the last entry, and the content's pivot follows.
  bool allowReverseRequest = false;

  int ItemCount() const { return _itemCount; }
  base::Ref<engine::ScrollRect> ScrollRect();

  void RegOnInitializeItem(const base::Function& function) { _onInitializeItem = function; }
  void RegOnRequestItem(const base::Function& function) { _onRequestItem = function; }
  void RegOnReleaseItem(const base::Function& function) { _onReleaseItem = function; }
  void RegOnDestroyItem(const base::Function& function) { _onDestroyItem = function; }
  // Kept only while there are two templates or more.
  void RegGetItemPrefabIndex(const base::Function& function);

  void SetItemPrefabs(const std::optional<std::vector<base::Ref<engine::SceneObject>>>& templates);
  const std::vector<base::Ref<engine::SceneObject>>& GetItemPrefabs() const { return _itemPrefabs; }
  std::vector<base::Ref<VirtualListItem>> GetRequestedItems() const { return _items; }

  void InitializeManually();
  // Sets the number of entries and starts over at the first (or, anchored at the end, the last).
  void Rebuild(int count);
  void AddItems(int count);
  void ClearList() { Rebuild(0); }
  void ForceUpdateList();
  void ForceRebuildLayout();
  void NotifyItemSizeChanging(int index, bool isChanging);
  void NotifyItemSizeChanged(int index);

  bool IsInitialized() const { return _initialized; }
  // A callback failed, or a template index was bad: the frames leave the list alone until a
  // rebuild.
  bool HasError() const { return _error; }

  void OnRectResized() override { _listSizeChanged = true; }

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  using Item = base::Ref<VirtualListItem>;

  void SetItemPrefabLength();
  bool Initialize();
  bool FindLayoutGroup();
  void MakeSpacers();
  void CopyLayoutGroupToInnerList();

  void UpdateList(bool requestAll);
  bool TryRequestItem(float value);
  bool RequestFirstItem(float value);
  bool RequestItem(bool isFront);
  void ReleaseItem(bool isFront, Item item);
  void ReleaseAll();
  // The item for entry `index`, bound by the scripts and measured; null when the template index
  // is bad or the list was rebuilt meanwhile.
  Item RequestItemInternal(int index);
  Item CreateItem(int prefabIndex);
  void Park(const Item& item);
  void OnItemSizeChanged(int index, float size);
  void SetContentPovit();

  float ScrollValue();
  void SetScrollValue(float value);
  float ViewSize() const;
  float Total() const;
  float SizeOf(const base::Ref<engine::LayoutElement>& spacer) const;
  void SetSize(const base::Ref<engine::LayoutElement>& spacer, float size);
  void AddSize(const base::Ref<engine::LayoutElement>& spacer, float change);
  bool Vertical() const { return _axis == Axis::Vertical; }
  engine::RectTransform& Content();

  // The safe call, noting whether it failed.
  template <class... Ts>
  void Call(const base::Function& function, const Ts&... arguments);

  int _itemCount = 0;
  base::Ref<engine::ScrollRect> _scrollRect;
  std::vector<base::Ref<engine::SceneObject>> _itemPrefabs{nullptr};
  std::vector<Item> _items;
  std::vector<std::deque<Item>> _releasedItems;
  std::vector<float> _itemSizes;
  std::vector<int> _sizeChangingItems;
  base::Ref<engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
  base::Ref<engine::RectTransform> _view;
  base::Rect _viewRect;
  base::Ref<engine::LayoutElement> _front, _list, _behind;
  base::Function _onInitializeItem, _onRequestItem, _onReleaseItem, _onDestroyItem,
      _getItemPrefabIndex;
  float _itemDefaultSize = 0;
  int _previousValutInt = Rebuilding;
  double _previousRequestTime = 0;
  float _spacing = 0, _paddingFront = 0, _paddingBehind = 0;
  int _scrollPrecision = 1000;
  base::Vector2 _contentPivot;
  Axis _axis = Axis::Vertical;
  bool _initialized = false, _itemSizeChanged = false, _listSizeChanged = false, _error = false,
       _layoutSizeChanged = false;
  // Counts rebuilds, so that an operation can tell that a callback rebuilt the list under it.
  int _generation = 0;
};

}  // namespace Framework
