/*
 * Drags the mouse over nested scroll views and checks which of them follows. The inner view starts
 * out undecided and passes the drag to the outer one if it runs across its own direction, or else
 * keeps it. Tests build the views, press at the inner view's centre, move in small steps with a
 * frame for each and release. They then compare the positions of both contents and the drag
 * target, which returns to the inner view after a release.
 */
#include "presentation/inner_scroll_rect.h"

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "presentation/presentation.h"
#include "tests/support/process_test.h"

using namespace engine;
using Framework::InnerScrollRect;
using Target = InnerScrollRect::DragTarget;

namespace {

// A 400 x 400 screen that an outer view, scrolling up and down, fills; near the top of its
// content lies an inner view of 300 x 100 that scrolls sideways. The hand-off threshold is 5% of
// the screen: 20 pixels.
class InnerScrollRectTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Framework::DescribePresentation); }
  InnerScrollRectTest() {
    Global<Window>().Open({.width = 400, .height = 400, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto object = SceneObject::Create("Canvas");
    canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    // Puts the pointer outside the window, so it rests on no view until a test moves it there.
    Input::MoveMouse({-1, -1});
  }

  // Each view scrolls along exactly one axis. The image gives the pointer something to hit.
  // Clamping and the lack of inertia keep the content within its edges and stop it on release, so
  // positions can be compared directly.
  template <class T>
  Ref<T> MakeView(const Ref<Transform>& parent, Vector2 position, Vector2 size, Vector2 contentSize,
                  bool horizontal) {
    auto view = SceneObject::Create("View", parent);
    auto back = view->AddComponent<Image>();
    Place(back->GetRectTransform(), position, size);
    auto scroll = view->AddComponent<T>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    auto content = SceneObject::Create("Content", &view->GetTransform());
    scroll->content = content->AddComponent<RectTransform>();
    Place(*scroll->content, {0, 0}, contentSize);
    return scroll;
  }
  // From the top-left corner of the parent.
  static void Place(RectTransform& rect, Vector2 position, Vector2 size) {
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    // Positions count downwards while the canvas counts upwards, hence the sign. The inner view at
    // (50, 100) spans 50 to 350 across and, on a screen 400 high, 200 to 300 upwards; its centre
    // is (200, 250).
    rect.SetAnchoredPosition({position.x, -position.y});
  }
  // The inner view is placed in the outer one's content, so it moves along when that scrolls. The
  // contents leave 800 units to scroll downwards and 900 sideways.
  void MakeNested() {
    outer = MakeView<ScrollRect>(&canvas->GetTransform(), {0, 0}, {400, 400}, {400, 1200}, false);
    inner = MakeView<InnerScrollRect>(&outer->content.Get()->GetTransform(), {50, 100}, {300, 100},
                                      {1200, 100}, true);
    Frames();
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // From the inner view's centre, (200, 250) on the screen, by `by` in 3-pixel steps.
  static void Press() {
    Input::MoveMouse(kCentre);
    Input::PressMouse(0);
    Frames();
  }
  // The offset counts from the centre and not from the last position, so callers pass growing
  // values to move on.
  static void MoveBy(Vector2 by) {
    Input::MoveMouse(kCentre + by);
    Frames();
  }
  static void Release() {
    Input::ReleaseMouse(0);
    Frames();
  }
  Vector2 Outer() const { return outer->content->AnchoredPosition(); }
  Vector2 Inner() const { return inner->content->AnchoredPosition(); }

  static constexpr Vector2 kCentre{200, 250};
  Ref<Canvas> canvas;
  Ref<ScrollRect> outer;
  Ref<InnerScrollRect> inner;
};

TEST_F(InnerScrollRectTest, ADragAcrossTheInnerViewGoesToTheOuterOnePastTheThreshold) {
  MakeNested();
  Press();
  // Five steps up to 15 pixels, with a sideways part of 1 so that the direction is clearly, but
  // not perfectly, vertical.
  for (float y = 3; y <= 15; y += 3) MoveBy({1, y});
  // Past the event system's 10 pixels the drag has begun, but below 20 nobody scrolls.
  EXPECT_EQ(inner->CurrentDragTarget(), Target::Uncertain);
  EXPECT_EQ(Outer(), (Vector2{0, 0}));
  EXPECT_FALSE(outer->IsDragging());
  // The threshold of 20 is first passed at 21. The outer content is asked to have moved by more
  // than 30, not by the full 60, because it does not follow from the press onwards.
  for (float y = 18; y <= 60; y += 3) MoveBy({1, y});
  EXPECT_EQ(inner->CurrentDragTarget(), Target::Parent);
  EXPECT_TRUE(outer->IsDragging());
  EXPECT_GT(Outer().y, 30);
  EXPECT_EQ(Inner(), (Vector2{0, 0}));
  Release();
  EXPECT_FALSE(outer->IsDragging());
  EXPECT_EQ(inner->CurrentDragTarget(), Target::Self);
}

TEST_F(InnerScrollRectTest, DragsAlongTheInnerViewAndExactDiagonalsStayWithIt) {
  MakeNested();
  struct Case {
    const char* name;
    Vector2 step;
  };
  // After 15 steps these end at (-45, 7.5) and (-45, 45). The second has equal parts both ways,
  // and such a tie goes to the inner view.
  const Case cases[] = {{"sideways", {-3, 0.5f}}, {"diagonal", {-3, 3}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Noted anew for each case, since the second one starts where the first has left the inner
    // content.
    const Vector2 outerBefore = Outer(), innerBefore = Inner();
    Press();
    for (int i = 1; i <= 15; ++i) MoveBy(test.step * static_cast<float>(i));
    EXPECT_EQ(inner->CurrentDragTarget(), Target::Self);
    EXPECT_TRUE(inner->IsDragging());
    EXPECT_FALSE(outer->IsDragging());
    Release();
    EXPECT_LT(Inner().x, innerBefore.x - 20);
    EXPECT_EQ(Outer(), outerBefore);
  }
}

TEST_F(InnerScrollRectTest, WithoutDraggableAncestorsItIsAPlainScrollView) {
  inner =
      MakeView<InnerScrollRect>(&canvas->GetTransform(), {50, 100}, {300, 100}, {1200, 100}, true);
  Frames();
  Press();
  // The view takes the drag although it cannot scroll vertically: it counts as dragging, yet its
  // content stays in place.
  for (int i = 1; i <= 15; ++i) MoveBy({0, 3.f * static_cast<float>(i)});
  EXPECT_EQ(inner->CurrentDragTarget(), Target::Self);
  EXPECT_TRUE(inner->IsDragging());
  Release();
  EXPECT_EQ(Inner(), (Vector2{0, 0}));
  Press();
  // The pointer ends 45 pixels to the left. The fourth step, at 12, is the first past the event
  // system's 10, which leaves 45 - 12 = 33 to scroll.
  for (int i = 1; i <= 15; ++i) MoveBy({-3.f * static_cast<float>(i), 0});
  Release();
  // It follows from where the drag began, 12 pixels along.
  EXPECT_NEAR(Inner().x, -33, 0.01);
}

}  // namespace
