// The lobby map: a tall picture of backgrounds, path lines and unlock points (buildings and event
// positions) inside a vertical scroll view. Whatever lies outside the visible band of the view is
// switched off, so that only what is on screen is drawn; the band is checked again after every
// `minDistance` pixels of scrolling. It gives the scripts the unlock points and lines in a fixed
// order, switches event points on from a table, zooms into an unlock point and back, and scrolls
// an unlock point into view, calling a script function when each ends.
//
// Unlock points go by (type, index): type 1 or 2, index from 1. The points are the children of
// `unlockPoints` whose names begin with "Building" or "EventPos", last child first; each index owns
// a pair, type 1 then type 2.
#pragma once

#include <vector>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "presentation/inner_scroll_rect.h"

namespace Game {

enum class LobbyMapHideNodeType { Self = 1, Container = 2 };

// Puts its object, or each of its direct children, under the map's visibility check.
class LobbyMapHideNode : public engine::Behaviour {
 public:
  LobbyMapHideNodeType type = LobbyMapHideNodeType::Self;
};

// An axis-aligned box in the viewport's coordinates.
struct MapBox {
  engine::Vector3 min, max;
};

class LobbyMapHelper : public engine::Behaviour {
 public:
  float minDistance = 3;  // pixels of scrolling, added up, between two checks
  float threshold = 120;  // pixels above and below the view that count as visible
  base::Ref<engine::RectTransform> viewRect, content;
  std::vector<int> buildingHideIndexes = {1, 2};
  base::Ref<engine::Transform> bgs, lines, unlockPoints;
  std::vector<base::Ref<LobbyMapHideNode>> toHideNodes;
  base::Ref<Framework::InnerScrollRect> scrollRect;
  float scale = 1, scaleDuration = 0, focusDuration = 0;
  // Walks only the edges of the visible band, from lists sorted once when it starts. It assumes
  // that the map's objects move with the content and not on their own.
  bool betaOptimization = false;

  void InitEventPointActivation(const base::Table& list);
  void GetUnlockPointObjs(const base::Table& res);
  void GetUnlockLineObjs(const base::Table& res);
  void ScaleBasedOnUnlockPoint(int type, int index);
  void ScaleBack(const base::Function& callback, bool immediate = false);
  void FocusOnUnlockPoint(const base::Function& callback, int type, int index, bool immediate,
                          bool customD, float duration, float fitLen = 0,
                          bool useInOutCurve = false);

  // The point, or null with an error logged.
  base::Ref<engine::SceneObject> GetUnlockPoint(int type, int index) const;
  // Switches what is in the band on and the rest off, now.
  void CheckVisibility();
  // The visible band, and an object's box, in the viewport's coordinates.
  MapBox SafeArea() const;
  MapBox BoxOf(const base::Ref<engine::RectTransform>& rect) const;
  static bool Overlaps(const MapBox& a, const MapBox& b);
  // Whether the visibility check has the object on.
  bool IsShown(const engine::RectTransform& rect) const;
  size_t CheckedCount() const { return _toHideRectTransforms.size(); }
  // The frame's step: adds up the scrolling and checks once it is far enough.
  void Follow();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override { Follow(); }
  void OnDestroy() override;

 private:
  struct Entry {
    base::Ref<engine::RectTransform> rect;
    float minKey = 0, maxKey = 0;  // bottom and top in the content's frame
    bool across = false;           // it overlaps the band sideways and in depth
    bool shown = false;
  };

  void Add(engine::Transform& transform);
  void SetShown(engine::RectTransform& rect, bool on);
  float ContentOffset() const;  // the content's place in the viewport, vertically
  void SortOrdered();
  void CheckOrdered();
  void ScaleBackEnd();
  void FocusEnd();
  static void TakeAndCall(base::Function& slot);

  MapBox _safeArea;
  std::vector<base::Ref<engine::RectTransform>> _toHideRectTransforms;
  std::vector<Entry> _entries;
  std::vector<int> _minPosAscendingList, _maxPosDescendingList, _shownList;
  int _minPosShowedIndex = -1, _maxPosShowedIndex = -1;
  float _prevContentPosY = 0, _accumulateDistance = 0;
  std::vector<base::Ref<engine::SceneObject>> _unlockPoints, _unlockLines;
  base::Function _onScaleBackEnd, _onFocusEnd;
  std::shared_ptr<engine::Tween> _focusTween, _scaleTween;
  bool _sorted = false;
};

}  // namespace Game
