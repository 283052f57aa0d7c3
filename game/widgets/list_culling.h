// Switch off the items of a long vertical list that lie outside the visible part, and check again
// after a few pixels of scrolling. The pass list's items are 320 high but for its last, 568 high;
// the privilege list's are all 252 high, and its content's height is counted from them. Both take
// their items once, at the start: the first child of each of the content's children.
#pragma once

#include <vector>

#include "platform/engine/ui/scroll_rect.h"

namespace Game {

class ListCulling : public engine::Behaviour {
 public:
  base::Ref<engine::RectTransform> _viewport, _content;
  base::Ref<engine::ScrollRect> _scrollRect;

 protected:
  void CollectItems();
  // How far the view's top lies below the content's top.
  float ViewTop();
  // Writes the state only when it differs.
  static void Show(engine::SceneObject& item, bool active);

  float _viewportHeight = 0, _contentHeight = 0, _prvContentPosY = 0, _accumulateDistance = 0;
  std::vector<base::Ref<engine::SceneObject>> _items;
};

class PassMainHelper : public ListCulling {
 public:
  int _threshold = 10;
  float _normalItemH = 320, _extraItemH = 568, _distanceTolerance = 3;

  void Check();
  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void ReadHeights();
};

class PrivilegePageHelper : public ListCulling {
 public:
  float _itemH = 252, _distance = 125;

  void Check();
  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void ReadHeights();
};

}  // namespace Game
