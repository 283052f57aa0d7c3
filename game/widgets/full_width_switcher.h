// A sideways pager for any number of pages that shows them on three page objects. One page is as
// wide as the reference rectangle; the objects left and right of the middle one show the pages
// beside it. Once a page has been swiped past, the object that left the view on one side moves to
// the other, and the scripts fill it with the page that comes next. The pager drags, springs back
// at the ends and coasts like a scroll view, snaps to a page on release when fast swipe is on,
// turns pages with its two buttons, and writes "current/total" into its text. Pages count from 1.
// The last character of each page object's name is a digit that names the object to the scripts.
#pragma once

#include "platform/base/types/value.h"
#include "platform/engine/input/event_handlers.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game {

class FullWidthSwitcher : public engine::Behaviour,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IScrollHandler {
 public:
  // Set in the scene.
  base::Ref<engine::SceneObject> reference, obj1, obj2, obj3;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  bool enableFastSwipe = false;
  float fastSwipeThreshold = 200;
  base::Ref<engine::Text> progressNum;
  base::Ref<engine::Button> prevBtn, nextBtn;

  int currCount = 0;

  // Starts paging; the scripts are asked for all contents around `originCount`.
  void Setup(int totalCount, int originCount);
  void RegRequestItemContentUpdate(base::Function func);
  void RegRequestAllContentUpdate(base::Function func);

  void NextItem();
  void PrevItem();
  void JumpToIndex(int index);
  float GetLogicalNormalizedPosition();
  void SetLogicalNormalizedPosition(float value);
  float ConvertCountToLogicalNormalizedPosition(int count) const;
  static int GetFinalCharNumber(const std::string& objName);

  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnScroll(engine::PointerEventData& data) override;

  // Read by tests and scripts that watch the pager.
  bool IsDragging() const { return _dragging; }
  bool IsJumping() const { return _autoJumping; }
  base::Vector2 MiddlePosition() const {
    return _midObj ? _midObj->AnchoredPosition() : base::Vector2{};
  }
  int PreviousCount() const { return _prevCount; }

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
  void OnStart() override;
  // A drag cut short by the object's deactivation ends as a release would.
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void FinishDrag(std::optional<base::Vector2> pointer);
  bool Ready() const { return _initialized && _midObj && _leftObj && _rightObj; }
  void UpdateBounds();
  void PlaceObjects(float middleX);
  void Recycle();
  float CalculateOffset(float delta);
  void Jump(int target);
  std::optional<base::Vector2> PointerInView(const engine::PointerEventData& data) const;
  static void SetActive(engine::RectTransform& rect, bool active);

  int _totalCount = 0, _prevCount = 0;
  bool _initialized = false, _dragging = false, _scrolling = false, _autoJumping = false;
  float _autoTargetNormalizedPosition = 0;
  base::Ref<engine::RectTransform> _viewRect, _leftObj, _midObj, _rightObj;
  float _preferredWidth = 0, _leftViewBound = 0, _rightViewBound = 0;
  float _logicalLeftBound = 0, _logicalRightBound = 0;
  base::Vector2 _prevPosition, _velocity, _contentStartLocation, _pointerStartLocation;
  base::Function _requestItemContentUpdate, _requestAllContentUpdate;
};

}  // namespace Game
