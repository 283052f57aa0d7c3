/*
 * Shows a row of numbered pages with just three objects, which take turns as the left, middle and
 * right page. Dragging, scrolling, jumps, spring and inertia all move the row through
 * PlaceObjects, which asks the scripts for content when the page number has changed. The logical
 * bounds are the edges the whole row would have, worked out from the middle object's place and the
 * current page. A page change shows as a difference between `currCount` and `_prevCount`; the late
 * update places it, lets Recycle turn the roles, and then makes the two equal.
 */
#include "game/widgets/full_width_switcher.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/data/numbers.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using engine::PointerEventData;
using engine::RectTransform;
using Framework::LuaFunctionHelper;

namespace {

// How many times the share of the way left that a jump covers in a second of game time.
constexpr float kJumpSpeed = 7.5f;

// How far content pulled `over` past an edge of a view `size` wide follows the pull.
float RubberBand(float over, float size) {
  if (size <= 0) return 0;
  // The result grows ever more slowly and stays below `size`: a pull of 100 in a view of 1000
  // moves about 52.
  return (1 - 1 / (std::abs(over) * 0.55f / size + 1)) * size * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring's step towards `target`, with no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps a smoothing time of zero from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target, temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  float result = target + (change + temp) * k;
  // A step that would pass the target stops on it with no speed left, so the content does not
  // swing about the edge.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

// Registering the function already held must not dispose of it, as it stays in use.
void Replace(base::Function& held, base::Function func) {
  if (held && !(held == func)) LuaFunctionHelper::Dispose(held);
  held = std::move(func);
}

base::Ref<RectTransform> RectOf(const base::Ref<engine::SceneObject>& object) {
  if (!object) return nullptr;
  return dynamic_cast<RectTransform*>(&object->GetTransform());
}

}  // namespace

void FullWidthSwitcher::OnWake() {
  _leftObj = RectOf(obj1);
  _midObj = RectOf(obj2);
  _rightObj = RectOf(obj3);
}

void FullWidthSwitcher::OnStart() {
  _viewRect = dynamic_cast<RectTransform*>(&GetTransform());
  if (const auto rect = RectOf(reference)) _preferredWidth = rect->GetRect().width;
  // The view's edges are measured from its centre: a width of 800 gives -400 and 400.
  _leftViewBound = -_preferredWidth / 2;
  _rightViewBound = _preferredWidth / 2;
  for (const auto& page : {_leftObj, _midObj, _rightObj}) {
    if (page) page->SetSizeDelta({_preferredWidth, page->SizeDelta().y});
  }
  // Listeners that are never removed hold handles, so a destroyed pager is never called.
  if (prevBtn) prevBtn->onClick.Add(base::Bind(this, &FullWidthSwitcher::PrevItem));
  if (nextBtn) nextBtn->onClick.Add(base::Bind(this, &FullWidthSwitcher::NextItem));
}

void FullWidthSwitcher::OnDestroy() {
  LuaFunctionHelper::Dispose(_requestItemContentUpdate);
  LuaFunctionHelper::Dispose(_requestAllContentUpdate);
}

// Equal counts mean that no page change is pending, so the scripts are asked once to fill all
// three objects around `originCount`. Dragging and pressing do nothing before this has run.
void FullWidthSwitcher::Setup(int totalCount, int originCount) {
  _totalCount = totalCount;
  currCount = _prevCount = originCount;
  _initialized = true;
  LuaFunctionHelper::Call(_requestAllContentUpdate, originCount);
}

void FullWidthSwitcher::RegRequestItemContentUpdate(base::Function func) {
  Replace(_requestItemContentUpdate, std::move(func));
}

void FullWidthSwitcher::RegRequestAllContentUpdate(base::Function func) {
  Replace(_requestAllContentUpdate, std::move(func));
}

// The roles move between the objects, so the scripts know an object by the digit its name ends
// with. Only the last one counts: a name ending in 12 gives 2.
int FullWidthSwitcher::GetFinalCharNumber(const std::string& objName) {
  if (objName.empty() || objName.back() < '0' || objName.back() > '9') {
    throw std::invalid_argument("FullWidthSwitcher: the page object \"" + objName +
                                "\" has no digit at the end of its name");
  }
  return objName.back() - '0';
}

// On page 3 of 5, with a width of 800 and the middle at 0, the row reaches from -2000 to 2000.
void FullWidthSwitcher::UpdateBounds() {
  if (!_midObj) return;
  const float x = _midObj->AnchoredPosition().x, w = _preferredWidth;
  _logicalLeftBound = x - w * (static_cast<float>(currCount) - 0.5f);
  _logicalRightBound = x + w * (static_cast<float>(_totalCount - currCount) + 0.5f);
}

// Moves the stored bounds by `delta` and returns what would bring the row back to the view's edge,
// or 0 when it covers the view. Because the bounds are changed, callers refresh them with
// UpdateBounds first. On the first page, with a left bound of -400, a delta of 50 returns -50.
float FullWidthSwitcher::CalculateOffset(float delta) {
  _logicalLeftBound += delta;
  _logicalRightBound += delta;
  float offset = 0;
  if (_logicalLeftBound > _leftViewBound) offset = _leftViewBound - _logicalLeftBound;
  if (_logicalRightBound < _rightViewBound) offset = _rightViewBound - _logicalRightBound;
  return offset;
}

// `x` is where the page `currCount` belongs. When that page has just changed by one, it is still
// on an outer object, as the roles turn later in Recycle, so that object is put at `x` and the
// other two beside it.
void FullWidthSwitcher::PlaceObjects(float x) {
  if (!_leftObj || !_midObj || !_rightObj) return;
  const float w = _preferredWidth;
  float left = x - w, middle = x, right = x + w;
  if (currCount == _prevCount - 1) {
    left = x;
    middle = x + w;
    right = x + 2 * w;
  } else if (currCount == _prevCount + 1) {
    left = x - 2 * w;
    middle = x - w;
    right = x;
  }
  _leftObj->SetAnchoredPosition({left, 0});
  _midObj->SetAnchoredPosition({middle, 0});
  _rightObj->SetAnchoredPosition({right, 0});
  if (currCount == _prevCount - 1) {
    // The object farthest from the new page is filled for the far side, where Recycle will take
    // it. Going from page 3 to 2, the right object, which held 4, is asked to show 1. The number
    // can be 0, or one past the total in the other direction; Recycle hides the outer object at an
    // end.
    LuaFunctionHelper::Call(_requestItemContentUpdate,
                            GetFinalCharNumber(_rightObj->Owner().Name()), currCount - 1);
  } else if (currCount == _prevCount + 1) {
    LuaFunctionHelper::Call(_requestItemContentUpdate, GetFinalCharNumber(_leftObj->Owner().Name()),
                            currCount + 1);
  } else if (currCount != _prevCount) {
    LuaFunctionHelper::Call(_requestAllContentUpdate, currCount);
  }
  UpdateBounds();
}

// 0 is the first page and 1 the last. On page 3 of 5, 800 wide, the left bound of -2000 gives 1600
// / 3200, or 0.5.
float FullWidthSwitcher::GetLogicalNormalizedPosition() {
  UpdateBounds();
  const float w = _preferredWidth;
  if (w <= 0) return 0;
  if (_totalCount >= 2) {
    return std::abs(_logicalLeftBound + w / 2) / (w * static_cast<float>(_totalCount - 1));
  }
  return _logicalLeftBound < -w / 2 ? 0.f : 1.f;
}

// The way back from GetLogicalNormalizedPosition: 0.5 of 5 pages of 800 gives a distance of 1600,
// a left bound of -2000 and page 3 placed at 0. The page number changes halfway between two pages.
void FullWidthSwitcher::SetLogicalNormalizedPosition(float value) {
  if (!std::isfinite(value) || _preferredWidth <= 0) return;
  value = std::clamp(value, 0.f, 1.f);
  UpdateBounds();
  const float w = _preferredWidth;
  const float d = value * w * static_cast<float>(std::max(0, _totalCount - 1));
  const float left = -w / 2 - d;
  if (std::abs(left - _logicalLeftBound) < 0.01f) return;
  // Set before the new page is worked out, so PlaceObjects can tell which way the page changed.
  _prevCount = currCount;
  _logicalLeftBound = left;
  currCount = static_cast<int>(std::nearbyint(d / w)) + 1;  // halves to the even one
  _velocity = {};
  PlaceObjects(left + w * (static_cast<float>(currCount) - 0.5f));
}

float FullWidthSwitcher::ConvertCountToLogicalNormalizedPosition(int count) const {
  // One page in all would divide by zero below. With no pages, a positive count is past the total
  // and gives 1.
  if (count <= 0 || _totalCount == 1) return 0;
  if (count > _totalCount) return 1;
  return static_cast<float>(count - 1) / static_cast<float>(_totalCount - 1);
}

void FullWidthSwitcher::SetActive(RectTransform& rect, bool active) {
  if (rect.Owner().IsActive() != active) rect.Owner().SetActive(active);
}

void FullWidthSwitcher::Recycle() {
  // A drag measures from where the middle object stood when it began, so the roles must not turn
  // during one.
  if (_dragging || !_leftObj || !_midObj || !_rightObj) return;
  const float x = _midObj->AnchoredPosition().x, w = _preferredWidth;
  // The roles turn only with the page that brought the objects there: turned by a drag alone, the
  // middle object would show another page than the one counted, and every later placement would
  // be a page off.
  if (x <= -w / 2 && _prevCount < _totalCount && currCount > _prevCount) {
    std::swap(_leftObj, _midObj);   // the middle becomes left, the old left waits in the middle
    std::swap(_midObj, _rightObj);  // the right becomes middle, the old left becomes right
    _rightObj->SetAnchoredPosition({_midObj->AnchoredPosition().x + w, 0});
    _rightObj->SetSiblingIndex(2);
  } else if (x >= w / 2 && _prevCount > 1 && currCount < _prevCount) {
    // The mirror of the turn above: objects A, B, C become C, A, B, and the old right one is moved
    // to the left end.
    std::swap(_rightObj, _midObj);
    std::swap(_midObj, _leftObj);
    _leftObj->SetAnchoredPosition({_midObj->AnchoredPosition().x - w, 0});
    _leftObj->SetSiblingIndex(0);
  }
  SetActive(*_leftObj, currCount != 1);
  SetActive(*_rightObj, currCount != _totalCount);
}

std::optional<base::Vector2> FullWidthSwitcher::PointerInView(const PointerEventData& data) const {
  if (!_viewRect) return std::nullopt;
  return _viewRect->ScreenPointToLocal(data.position, data.PressEventCamera());
}

void FullWidthSwitcher::OnInitializePotentialDrag(PointerEventData& data) {
  if (!_initialized || data.button != engine::InputButton::Left) return;
  // A press stops the coasting row even if no drag follows.
  _velocity = {};
}

void FullWidthSwitcher::OnBeginDrag(PointerEventData& data) {
  if (!Ready() || data.button != engine::InputButton::Left || !IsActiveAndEnabled()) return;
  UpdateBounds();
  const auto local = PointerInView(data);
  if (!local) return;
  _pointerStartLocation = *local;
  // Recycle does nothing during a drag and may change which object is the middle, so it runs
  // before the flag is set and before the start position is read.
  Recycle();
  _contentStartLocation = _midObj->AnchoredPosition();
  _dragging = true;
  _autoJumping = false;
}

void FullWidthSwitcher::OnDrag(PointerEventData& data) {
  if (!Ready() || !_dragging || data.button != engine::InputButton::Left || !IsActiveAndEnabled()) {
    return;
  }
  const auto local = PointerInView(data);
  if (!local) return;
  UpdateBounds();
  // Worked out from the start of the drag each time, so the resistance at the edge does not add up
  // from event to event.
  base::Vector2 position = _contentStartLocation + (*local - _pointerStartLocation);
  const float offset = CalculateOffset(position.x - _midObj->AnchoredPosition().x);
  position.x += offset;
  // The row is first put back on the edge, then let out by the damped share. Pulled 100 past the
  // first page in a view of 800, it ends about 51 past it.
  if (offset != 0) position.x -= RubberBand(offset, _viewRect->GetRect().width);
  PlaceObjects(position.x);
}

void FullWidthSwitcher::OnEndDrag(PointerEventData& data) {
  if (!_initialized || data.button != engine::InputButton::Left) return;
  if (!_dragging) return;
  FinishDrag(PointerInView(data));
}

void FullWidthSwitcher::OnDisable() {
  // There is no release event here, so a pointer position is worked out from how far the middle
  // has moved since the drag began.
  if (_dragging) FinishDrag(_pointerStartLocation + (MiddlePosition() - _contentStartLocation));
}

void FullWidthSwitcher::FinishDrag(std::optional<base::Vector2> pointer) {
  // Cleared before the checks, so the drag ends even when no page is chosen.
  _dragging = false;
  if (!enableFastSwipe || !Ready() || !pointer) return;
  UpdateBounds();
  const float x = _midObj->AnchoredPosition().x;
  const float offset =
      CalculateOffset(_contentStartLocation.x + (*pointer - _pointerStartLocation).x - x);
  int target = currCount;
  if (offset != 0) {
    // Pulled past an end. From the end page itself the spring brings it back; from a page
    // before it the last page goes to the end, as the objects are a page or more along.
    const int end = offset < 0 ? 1 : _totalCount;
    if (end != currCount) Jump(end);
    return;
  }
  // With a threshold of 100, letting go at -120 on page 3 goes to page 4, while at -60 it jumps
  // back to page 3.
  if (x <= -fastSwipeThreshold) {
    target = currCount + 1;
  } else if (x >= fastSwipeThreshold) {
    target = currCount - 1;
  }
  Jump(target);
}

void FullWidthSwitcher::OnScroll(PointerEventData& data) {
  if (!Ready() || !IsActiveAndEnabled()) return;
  UpdateBounds();
  base::Vector2 delta = data.scrollDelta;
  delta.y = -delta.y;
  // The axis with the larger movement counts, so a vertical wheel moves the sideways row too.
  const float amount = std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x;
  if (data.IsScrolling()) _scrolling = true;
  PlaceObjects(_midObj->AnchoredPosition().x + amount * scrollSensitivity);
  UpdateBounds();
}

// Only sets the goal; the late update does the moving. A page outside 1 to the total is ignored,
// so going on from the last page does nothing.
void FullWidthSwitcher::Jump(int target) {
  if (target < 1 || target > _totalCount) return;
  _autoJumping = true;
  _autoTargetNormalizedPosition =
      _totalCount == 1 ? 0.f : static_cast<float>(target - 1) / static_cast<float>(_totalCount - 1);
}

// Steps from the current page, which changes halfway through a jump: a second press before that
// aims at the same page again.
void FullWidthSwitcher::NextItem() { Jump(currCount + 1); }
void FullWidthSwitcher::PrevItem() { Jump(currCount - 1); }
void FullWidthSwitcher::JumpToIndex(int index) { Jump(index); }

void FullWidthSwitcher::OnLateUpdate() {
  if (!Ready()) return;
  const float dt = engine::Time::UnscaledDelta();
  UpdateBounds();
  const float offset = CalculateOffset(0);
  if (!_dragging && _autoJumping) {
    const float target = _autoTargetNormalizedPosition;
    // Covers a share of what is left, so the row slows as it arrives: a frame of 0.02 seconds
    // takes 0.15 of it. The jump counts as done within 0.00001 of the target.
    const float p =
        base::Lerp(GetLogicalNormalizedPosition(), target, engine::Time::Delta() * kJumpSpeed);
    if (std::abs(p - target) < 0.00001f) _autoJumping = false;
    SetLogicalNormalizedPosition(p);
  }
  if (!_dragging && (offset != 0 || _velocity.x != 0)) {
    float x = _midObj->AnchoredPosition().x;
    if (offset != 0) {
      float speed = _velocity.x;
      // Content scrolled past an edge in this frame is drawn back with three times the smoothing
      // time.
      x = SmoothDamp(x, x + offset, speed, _scrolling ? elasticity * 3 : elasticity, dt);
      _velocity.x = std::abs(speed) < 1 ? 0.f : speed;
    } else if (inertia) {
      // The power makes the slowing independent of the frame rate: at a rate of 0.1, a speed of
      // 1000 is 100 after one second.
      _velocity = _velocity * std::pow(decelerationRate, dt);
      if (std::abs(_velocity.x) < 1) _velocity = {};
      x += dt * _velocity.x;
    } else {
      _velocity = {};
    }
    PlaceObjects(x);
  }
  const base::Vector2 middle = _midObj->AnchoredPosition();
  // A frame of no time leaves the velocity as it was rather than dividing by zero.
  if (_dragging && inertia && dt > 0) {
    // Smooths the speed the drag leaves behind for inertia: from rest, 10 units in 0.02 seconds is
    // a speed of 500, of which a fifth, 100, is taken.
    _velocity.x = base::Lerp(_velocity.x, (middle.x - _prevPosition.x) / dt, dt * 10);
  }
  if (middle != _prevPosition) _prevPosition = middle;
  _scrolling = false;
  // Recycle tells a page change by the two counts differing, so it has to run before they are made
  // equal.
  Recycle();
  // The page change has been placed and recycled, so the next placement starts from it; left
  // behind, a jump ending on this frame would put every later drag a page off.
  _prevCount = currCount;
  if (progressNum)
    progressNum->SetText(std::to_string(currCount) + "/" + std::to_string(_totalCount));
}

}  // namespace Game
