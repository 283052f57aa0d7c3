/*
 * Collects the map's objects once on wake, then on start and after enough scrolling compares their
 * boxes with the view's band and switches them, or parts of them, on or off. A plain check
 * measures everything again; an ordered one measures once and then works from sorted lists. Both
 * need OnWake to have filled the lists before OnStart runs. Zoom and focus find their point in the
 * same collected list, and keep the script callback in a slot that is emptied when the move ends
 * or the map is destroyed.
 */
#include "game/widgets/lobby_map_helper.h"

#include <algorithm>
#include <cmath>

#include "game/utility.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using engine::RectTransform, engine::SceneObject, engine::Transform, engine::Vector3;
using Framework::LuaFunctionHelper;

namespace {

RectTransform* AsRect(Transform& transform) { return dynamic_cast<RectTransform*>(&transform); }

// Leaves an object alone when it is already in the wanted state, so that repeated checks while
// scrolling do not switch it again.
void SetActive(SceneObject& object, bool on) {
  if (object.IsActive() != on) object.SetActive(on);
}

}  // namespace

// ---- collecting

void LobbyMapHelper::Add(Transform& transform) {
  // Boxes are measured from a rectangle's corners, so a plain Transform cannot be checked; the
  // visibility check leaves it as it is.
  RectTransform* rect = AsRect(transform);
  if (!rect) return;
  _toHideRectTransforms.emplace_back(rect);
}

// Nothing removes duplicates: an object that has a hide node and also lies directly under `bgs` is
// listed twice, and both entries get the same answer because they share one box.
void LobbyMapHelper::OnWake() {
  for (const auto& node : toHideNodes) {
    if (!node) continue;
    Transform& transform = node->GetTransform();
    if (node->type == LobbyMapHideNodeType::Self) {
      Add(transform);
    } else {
      for (int i = 0; i < transform.ChildCount(); ++i) Add(transform.Child(i));
    }
  }
  if (unlockPoints) {
    // With children A, B, C, D, all named as points, the list becomes D, C, B, A, so index 1 is D
    // as type 1 and C as type 2. The place among the children decides the type, not the name, so
    // adding or moving one renumbers those before it.
    for (int i = unlockPoints->ChildCount() - 1; i >= 0; --i) {
      SceneObject& point = unlockPoints->Child(i).Owner();
      if (point.Name().starts_with("Building") || point.Name().starts_with("EventPos")) {
        _unlockPoints.emplace_back(&point);
      }
    }
  }
  if (lines) {
    for (int i = 0; i < lines->ChildCount(); ++i)
      _unlockLines.emplace_back(&lines->Child(i).Owner());
  }
  for (const auto& group : {bgs, lines, unlockPoints}) {
    if (!group) continue;
    for (int i = 0; i < group->ChildCount(); ++i) Add(group->Child(i));
  }
}

void LobbyMapHelper::OnStart() {
  // Without this start value the first Follow would count the content's initial position as
  // scrolling.
  _prevContentPosY = content ? content->AnchoredPosition().y : 0;
  if (betaOptimization) {
    SortOrdered();
  } else {
    CheckVisibility();
  }
}

void LobbyMapHelper::OnDestroy() {
  // The tweens stop before the slots are emptied. Callbacks still waiting are disposed of without
  // being called.
  for (auto* tween : {&_focusTween, &_scaleTween}) {
    if (*tween) (*tween)->Kill();
    *tween = nullptr;
  }
  for (auto* slot : {&_onScaleBackEnd, &_onFocusEnd}) {
    if (*slot) LuaFunctionHelper::Dispose(*slot);
    *slot = nullptr;
  }
}

// ---- geometry

MapBox LobbyMapHelper::SafeArea() const {
  if (!viewRect) return {};
  const engine::Rect rect = viewRect->GetRect();
  const engine::Vector2 centre = rect.Center();
  // With a view 1000 high, centred on 0, and a threshold of 120, the band runs from -620 to 620.
  // It has no depth: both z values are 0, so an object must reach the view's plane to overlap it.
  const float halfHeight = rect.height / 2 + threshold;
  return {{centre.x - rect.width / 2, centre.y - halfHeight, 0},
          {centre.x + rect.width / 2, centre.y + halfHeight, 0}};
}

MapBox LobbyMapHelper::BoxOf(const base::Ref<RectTransform>& rect) const {
  if (!rect || !viewRect) return {};
  // The infinities make the first corner replace both ends.
  MapBox box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
  for (const Vector3& corner : rect->GetWorldCorners()) {
    const Vector3 local = viewRect->InverseTransformPoint(corner);
    box.min = {std::min(box.min.x, local.x), std::min(box.min.y, local.y),
               std::min(box.min.z, local.z)};
    box.max = {std::max(box.max.x, local.x), std::max(box.max.y, local.y),
               std::max(box.max.z, local.z)};
  }
  return box;
}

bool LobbyMapHelper::Overlaps(const MapBox& a, const MapBox& b) {
  // Touching edges count as overlap. The depth test needs that: a flat object at z 0 meets the
  // flat band only by equality.
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
         a.min.z <= b.max.z && a.max.z >= b.min.z;
}

float LobbyMapHelper::ContentOffset() const {
  if (!content || !viewRect) return 0;
  // Subtracting this from a height in the view gives one that scrolling does not change. An object
  // at 500 with the content at 200 has key 300; after 100 more it is at 600, the content at 300,
  // and the key is still 300.
  return viewRect->InverseTransformPoint(content->TransformPoint({0, 0, 0})).y;
}

// ---- switching

void LobbyMapHelper::SetShown(RectTransform& rect, bool on) {
  // For the three named kinds only certain children are switched and the object itself stays as it
  // is. IsShown reads the same children, so the two must change together.
  SceneObject& object = rect.Owner();
  const std::string& name = object.Name();
  if (name.starts_with("Building")) {
    for (int index : buildingHideIndexes) {
      if (index >= 0 && index < rect.ChildCount()) SetActive(rect.Child(index).Owner(), on);
    }
  } else if (name.starts_with("EventPos")) {
    // InitEventPointActivation switches the first child, this check a child below it, so scrolling
    // an event position out of view and back does not undo its activation.
    if (rect.ChildCount() > 0 && rect.Child(0).ChildCount() > 1) {
      SetActive(rect.Child(0).Child(1).Owner(), on);
    }
  } else if (name.starts_with("FX_l")) {
    for (int i = 0; i < rect.ChildCount(); ++i) SetActive(rect.Child(i).Owner(), on);
  } else {
    object.SetActive(on);
  }
}

bool LobbyMapHelper::IsShown(const RectTransform& rect) const {
  const SceneObject& object = rect.Owner();
  const std::string& name = object.Name();
  if (name.starts_with("Building")) {
    // The first index that exists speaks for the others, since SetShown gives them the same state.
    // With no such child there is nothing to switch, and the object counts as shown.
    for (int index : buildingHideIndexes) {
      if (index >= 0 && index < rect.ChildCount()) return rect.Child(index).Owner().IsActive();
    }
    return true;
  }
  if (name.starts_with("EventPos")) {
    if (rect.ChildCount() > 0 && rect.Child(0).ChildCount() > 1) {
      return rect.Child(0).Child(1).Owner().IsActive();
    }
    return true;
  }
  if (name.starts_with("FX_l")) {
    return rect.ChildCount() == 0 || rect.Child(0).Owner().IsActive();
  }
  return object.IsActive();
}

void LobbyMapHelper::CheckVisibility() {
  // Stored before the branch because CheckOrdered reads `_safeArea` and does not work it out.
  // Until SortOrdered has built the lists, the plain check runs even with betaOptimization set.
  _safeArea = SafeArea();
  if (betaOptimization && _sorted) {
    CheckOrdered();
    return;
  }
  for (const auto& rect : _toHideRectTransforms) {
    if (rect) SetShown(*rect, Overlaps(BoxOf(rect), _safeArea));
  }
}

void LobbyMapHelper::Follow() {
  if (!content) return;
  const float y = content->AnchoredPosition().y;
  // The sum is signed: with minDistance 3, moves of +2, -1 and +2 reach 3 and cause a check, while
  // +2 and -2 cancel, because the content is back where it was.
  _accumulateDistance += y - _prevContentPosY;
  _prevContentPosY = y;
  if (std::abs(_accumulateDistance) >= minDistance) {
    CheckVisibility();
    _accumulateDistance = 0;
  }
}

// The ordered check keeps the boxes in the content's frame, where they stay while the content
// scrolls, with one list sorted by bottom and one by top. What is on is exactly what overlaps the
// band: an object can only come on when the band's top has passed its bottom or the band's bottom
// its top since the last check, which the two lists find by search, and only what is on can go
// off. So a jump of any length leaves the same objects on as the plain check does.
void LobbyMapHelper::SortOrdered() {
  _safeArea = SafeArea();
  const float offset = ContentOffset();
  _entries.clear();
  for (const auto& rect : _toHideRectTransforms) {
    if (!rect) continue;
    const MapBox box = BoxOf(rect);
    // Giving the box the band's own height makes the vertical test pass, so the answer concerns
    // only x and z. It is not worked out again later, which holds as long as the content moves
    // only vertically.
    MapBox across = box;
    across.min.y = _safeArea.min.y;
    across.max.y = _safeArea.max.y;
    _entries.push_back({rect, box.min.y - offset, box.max.y - offset, Overlaps(across, _safeArea)});
  }
  const int count = int(_entries.size());
  _minPosAscendingList.resize(count);
  _maxPosDescendingList.resize(count);
  for (int i = 0; i < count; ++i) _minPosAscendingList[i] = _maxPosDescendingList[i] = i;
  // Ties keep the order of collection.
  std::ranges::sort(_minPosAscendingList, [&](int a, int b) {
    return std::pair(_entries[a].minKey, a) < std::pair(_entries[b].minKey, b);
  });
  std::ranges::sort(_maxPosDescendingList, [&](int a, int b) {
    return std::pair(-_entries[a].maxKey, a) < std::pair(-_entries[b].maxKey, b);
  });
  _sorted = true;
  // Everything once; from here on only the edges.
  const float top = _safeArea.max.y - offset, bottom = _safeArea.min.y - offset;
  _shownList.clear();
  for (int i = 0; i < count; ++i) {
    Entry& entry = _entries[i];
    entry.shown = entry.across && entry.minKey <= top && entry.maxKey >= bottom;
    SetShown(*entry.rect, entry.shown);
    if (entry.shown) _shownList.push_back(i);
  }
  // Nothing is left to switch by now. The call moves both remembered edges from -1 to their
  // places, so that the next check walks only what has been passed since.
  CheckOrdered();
}

void LobbyMapHelper::CheckOrdered() {
  const float offset = ContentOffset();
  // The band is brought into the content's frame instead of moving the boxes: -620 to 620 with an
  // offset of 200 becomes -820 to 420.
  const float top = _safeArea.max.y - offset, bottom = _safeArea.min.y - offset;
  // The last of each list that passes its own edge of the band.
  const int minEdge = int(std::ranges::upper_bound(_minPosAscendingList, top, {},
                                                   [&](int i) { return _entries[i].minKey; }) -
                          _minPosAscendingList.begin()) -
                      1;
  // upper_bound counts the entries that pass, and one less is the last index, or -1 for none.
  // Bottoms of 0, 100, 200, 300 with the band's top at 250 give edge 2; tops of 400, 300, 200, 100
  // with its bottom at 250 give edge 1.
  const int maxEdge = int(std::ranges::upper_bound(_maxPosDescendingList, bottom, std::greater<>(),
                                                   [&](int i) { return _entries[i].maxKey; }) -
                          _maxPosDescendingList.begin()) -
                      1;
  const auto visible = [&](const Entry& entry) {
    return entry.rect && entry.across && entry.minKey <= top && entry.maxKey >= bottom;
  };
  // What is on and has left the band goes off.
  std::erase_if(_shownList, [&](int i) {
    Entry& entry = _entries[i];
    if (visible(entry)) return false;
    entry.shown = false;
    // An entry whose rect has become null leaves the list without a switch.
    if (entry.rect) SetShown(*entry.rect, false);
    return true;
  });
  const auto showFrom = [&](const std::vector<int>& list, int from, int to) {
    for (int k = std::max(from, 0); k <= to; ++k) {
      Entry& entry = _entries[list[k]];
      // After a long jump an object that passed one edge may lie beyond the other, hence the full
      // test. The shown flag keeps an object found through both lists from entering `_shownList`
      // twice.
      if (entry.shown || !visible(entry)) continue;
      entry.shown = true;
      SetShown(*entry.rect, true);
      _shownList.push_back(list[k]);
    }
  };
  // An edge that moved back needs no walk: what it left behind has just gone off above. Its new
  // place is still stored, so that those objects are met again when it returns.
  if (minEdge > _minPosShowedIndex) showFrom(_minPosAscendingList, _minPosShowedIndex + 1, minEdge);
  if (maxEdge > _maxPosShowedIndex)
    showFrom(_maxPosDescendingList, _maxPosShowedIndex + 1, maxEdge);
  _minPosShowedIndex = minEdge;
  _maxPosShowedIndex = maxEdge;
}

// ---- points and lines

base::Ref<SceneObject> LobbyMapHelper::GetUnlockPoint(int type, int index) const {
  if (type != 1 && type != 2) {
    Debug::LogError(base::Value("Invalid point type: " + std::to_string(type)));
    return nullptr;
  }
  // Type 2 with index 3 gives 2 * 2 + 1 = 5, the sixth point. Index 0 gives a negative place,
  // which the range test refuses.
  const long at = 2L * (long(index) - 1) + (type - 1);
  if (at < 0 || at >= long(_unlockPoints.size())) {
    Debug::LogError(base::Value(std::string("[GetUnlockPoint] param id out of bounds!")));
    return nullptr;
  }
  return _unlockPoints[size_t(at)];
}

void LobbyMapHelper::InitEventPointActivation(const base::Table& list) {
  const base::List flags = list.Elements();
  for (size_t i = 0; i < flags.size(); ++i) {
    // The first flag belongs to index 1. Flags beyond the last point log an error and are skipped;
    // a flag that is not a bool counts as off.
    const auto point = GetUnlockPoint(2, int(i) + 1);
    if (!point || point->GetTransform().ChildCount() == 0) continue;
    SceneObject& child = point->GetTransform().Child(0).Owner();
    const bool on = flags[i].Fits<bool>() && flags[i].As<bool>();
    if (child.IsActive() == on) continue;
    child.SetActive(on);
    if (auto button = child.GetComponent<engine::Button>(SceneObject::Search::Self, true)) {
      button->SetEnabled(on);
    }
    if (auto animator = child.GetComponent<engine::Animator>(SceneObject::Search::Self, true)) {
      animator->SetEnabled(on);
    }
  }
}

void LobbyMapHelper::GetUnlockPointObjs(const base::Table& res) {
  // Keys start at 1, so a point sits at 2 * (index - 1) + type: type 2 of index 3 is key 6.
  for (size_t i = 0; i < _unlockPoints.size(); ++i)
    res.Set(base::Value(int(i) + 1), base::Value(_unlockPoints[i]));
  res.Release();
}

void LobbyMapHelper::GetUnlockLineObjs(const base::Table& res) {
  for (size_t i = 0; i < _unlockLines.size(); ++i)
    res.Set(base::Value(int(i) + 1), base::Value(_unlockLines[i]));
  res.Release();
}

// ---- zoom and focus

void LobbyMapHelper::ScaleBasedOnUnlockPoint(int type, int index) {
  const auto point = GetUnlockPoint(type, index);
  if (!point || !viewRect) return;
  if (scrollRect) scrollRect->SetEnabled(false);
  auto* rect = AsRect(point->GetTransform());
  const MapBox box = BoxOf(rect);
  const engine::Vector2 centre{(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2};
  const engine::Rect view = viewRect->GetRect();
  if (view.width == 0 || view.height == 0) return;
  // Box coordinates start at the view's pivot, so adding 0.5 is right while the pivot is in the
  // middle, where ScaleBackEnd returns it. A point 250 right of the centre of a view 1000 wide
  // gives 0.75, and the view then scales around that point.
  viewRect->SetPivot({centre.x / view.width + 0.5f, centre.y / view.height + 0.5f});
  viewRect->SetLocalScale({scale, scale, 1});
}

// The slot is emptied before the call, so that a callback that starts another wait keeps its own.
void LobbyMapHelper::TakeAndCall(base::Function& slot) {
  base::Function callback = std::move(slot);
  slot = nullptr;
  if (!callback) return;
  LuaFunctionHelper::Call(callback);
  LuaFunctionHelper::Dispose(callback);
}

void LobbyMapHelper::ScaleBack(const base::Function& callback, bool immediate) {
  _onScaleBackEnd = callback;
  // Two running tweens would both write the view's scale.
  if (_scaleTween) _scaleTween->Kill();
  _scaleTween = nullptr;
  if (!viewRect) return;
  if (immediate) {
    viewRect->SetLocalScale({1, 1, 1});
    ScaleBackEnd();
    return;
  }
  const auto view = viewRect;
  _scaleTween = engine::Tweens::To<Vector3>([view] { return view->LocalScale(); },
                                            [view](Vector3 v) { view->SetLocalScale(v); },
                                            {1, 1, 1}, scaleDuration);
  _scaleTween->SetTarget(base::Ref<base::Object>(view.Get()))
      .SetEase(engine::Ease::OutExpo)
      .OnComplete([self = base::Ref<LobbyMapHelper>(this)] {
        if (!self) return;
        // Cleared before the callback runs, since that may call ScaleBack again; clearing
        // afterwards would drop the new tween.
        self->_scaleTween = nullptr;
        self->ScaleBackEnd();
      });
}

void LobbyMapHelper::ScaleBackEnd() {
  // The pivot is centred and scrolling is on before the callback runs, so a script may zoom to
  // another point from inside it.
  if (viewRect) viewRect->SetPivot({0.5f, 0.5f});
  if (scrollRect) scrollRect->SetEnabled(true);
  TakeAndCall(_onScaleBackEnd);
}

void LobbyMapHelper::FocusOnUnlockPoint(const base::Function& callback, int type, int index,
                                        bool immediate, bool customD, float duration, float fitLen,
                                        bool useInOutCurve) {
  const auto point = GetUnlockPoint(type, index);
  if (!point) {
    // A copy, because TakeAndCall empties what it is given. `_onFocusEnd` is not touched, so an
    // earlier focus still under way keeps its callback.
    base::Function held = callback;
    TakeAndCall(held);
    return;
  }
  _onFocusEnd = callback;
  if (!content || !scrollRect) {
    FocusEnd();
    return;
  }
  const float y = point->GetTransform().LocalPosition().y;
  const float height = content->GetRect().height;
  const float canvasHeight = Utility::GetCanvasSize().y;
  const float span = height - canvasHeight;
  // With y measured from the content's middle, half the height plus y is the height above its
  // bottom; less half a canvas, it centres the point. Height 5000, canvas 2000, y 500 and fitLen 0
  // give (500 + 2500 - 1000) / 3000 = 0.667. The clamp stops points near the ends from asking for
  // more than the scroll range.
  const float target =
      std::clamp((fitLen / 2 + y + height / 2 - canvasHeight / 2) / span, 0.0f, 1.0f);
  // A content no taller than the canvas cannot scroll: the position stays.
  if (span == 0 || !std::isfinite(target)) {
    // Dividing by a zero span can give infinity, which the clamp turns into 0 or 1, so the finite
    // test alone would miss it.
    FocusEnd();
    return;
  }
  // Over a span of 3000 pixels this tolerance is 0.015 of a pixel.
  if (std::abs(target - scrollRect->VerticalNormalizedPosition()) <= 0.000005f) {
    FocusEnd();
    return;
  }
  // A focus that is still moving would go on overwriting the new position.
  if (_focusTween) _focusTween->Kill();
  _focusTween = nullptr;
  if (immediate) {
    scrollRect->SetVerticalNormalizedPosition(target);
    FocusEnd();
    return;
  }
  const auto view = scrollRect;
  _focusTween =
      engine::Tweens::To<float>([view] { return view->VerticalNormalizedPosition(); },
                                [view](float v) { view->SetVerticalNormalizedPosition(v); }, target,
                                customD ? duration : focusDuration);
  _focusTween->SetTarget(base::Ref<base::Object>(view.Get()))
      .SetEase(useInOutCurve ? engine::Ease::InOutSine : engine::Ease::OutSine)
      .OnComplete([self = base::Ref<LobbyMapHelper>(this)] {
        if (!self) return;
        self->_focusTween = nullptr;
        self->FocusEnd();
      });
}

void LobbyMapHelper::FocusEnd() { TakeAndCall(_onFocusEnd); }

}  // namespace Game
