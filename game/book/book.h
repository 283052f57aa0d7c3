// An open book on a UI panel that turns its pages with a curl: the turning page is a pair of images
// whose free corner follows a point (the pointer, a tween or AutoFlip) while the page stays hinged
// at the binding, and two rotated masks cut the turning page and the page under it along the fold.
// Both directions run one curl anchored at the bottom-right corner of the book. The scripts own the
// content: when a flip completes the book calls their function, which moves `currentPage` and sets
// the pictures; the book itself never does. Points are in the panel's local space, origin at its
// centre.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/types/listeners.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"

namespace Game {

enum class FlipMode { RightToLeft = 0, LeftToRight = 1 };

class Book : public engine::Behaviour {
 public:
  base::Ref<engine::Canvas> canvas;
  base::Ref<engine::RectTransform> BookPanel;
  std::shared_ptr<engine::Sprite> background;
  std::vector<std::shared_ptr<engine::Sprite>> bookPages;
  bool interactable = true;
  bool enableShadowEffect = true;
  int currentPage = 0;  // the right-hand page of the open spread
  base::Ref<engine::Image> ClippingPlane, NextPageClip, Shadow, ShadowLTR, Left, LeftNext, Right,
      RightNext, LeftShadow;
  base::Listeners<> OnFlip;  // at the end of every completed flip

  // Where the corner may go: one page width around the binding's bottom, and within the page's
  // diagonal of its top.
  float radius1 = 0, radius2 = 0;
  base::Vector3 sb, st, c, ebr, ebl, f;
  bool pageDragging = false;
  FlipMode mode = FlipMode::RightToLeft;
  engine::Routine currentRoutine;  // the latest tween

  int TotalPageCount() const { return int(bookPages.size()); }
  float Height() const;

  // The function called, without arguments, at the end of each completed flip.
  void ReqOnFlipEndFunc(const base::Function& function) { _func = function; }

  // A screen point in the panel's space, z 0.
  base::Vector3 transformPoint(base::Vector3 mouseScreenPos) const;
  void UpdateBook();
  void UpdateBookLTRToPoint(base::Vector3 followLocation);
  void UpdateBookRTLToPoint(base::Vector3 followLocation);
  void DragRightPageToPoint(base::Vector3 point);
  void DragLeftPageToPoint(base::Vector3 point);
  // These read the pointer themselves, so that pointer events of the page areas can call them.
  void OnMouseDragRightPage();
  void OnMouseDragLeftPage();
  void OnMouseRelease();
  void ReleasePage();
  void TweenForward();
  void TweenBack();
  // Moves the corner to `to` in steps of 0.025 s, then calls `onFinish`.
  engine::Routine TweenTo(base::Vector3 to, float duration, std::function<void()> onFinish);

  base::Vector3 Calc_C_Position(base::Vector3 followLocation);
  // The fold's angle in degrees; `t1` is where the fold meets the bottom edge.
  float CalcClipAngle(base::Vector3 corner, base::Vector3 bookCorner, base::Vector3& t1) const;

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;

  // The pointer: the first touch, else the mouse.
  static base::Vector3 PointerPosition();
  void UpdateBookToPoint(base::Vector3 followLocation, bool rightToLeft);
  float normalizeT1X(float t1x, base::Vector3 bookCorner) const;
  void UpdateSprites();
  void Flip();
  void EndTweenBack();
  void Tween(base::Vector3 to, std::function<void()> onFinish);
  engine::Routine TweenSteps(base::Vector3 to, float duration, std::function<void()> onFinish);

  base::Function _func;
};

}  // namespace Game
