/*
 * Tests a scrolling view by dragging, flicking and wheeling over it in a headless window, and by
 * setting its position from C++ and from scripts. MakeView builds the view and its content, Drag
 * and Frames feed it input over time, and Y reads back how far the content has moved. Some tests
 * also read pixels to see what is really shown. Most numbers follow from two lengths: a content of
 * 200 pixels in a view of 40 leaves 160 to scroll.
 */
#include "platform/engine/ui/scroll_rect.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Notes each drag phase before the view's own handling.
struct NotingScroll : ScrollRect {
  std::vector<std::string> phases;
  void OnBeginDrag(PointerEventData& data) override {
    phases.push_back("begin");
    // The base handler has to run as well, since it is what starts the drag; without it the
    // content would stay put.
    ScrollRect::OnBeginDrag(data);
  }
  void OnEndDrag(PointerEventData& data) override {
    phases.push_back("end");
    ScrollRect::OnEndDrag(data);
  }
};

// A view of 60 x 40 pixels at (20, 20) of a 100 x 80 screen, masked, over a content of 60 x 200
// whose top is at the view's top: red above, blue below.
class ScrollRectTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include(
        [](Registry& types) { types.Class<NotingScroll, ScrollRect>("Test.NotingScroll"); });
  }
  ScrollRectTest() {
    Global<Window>().Open({.width = 100, .height = 80, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto object = SceneObject::Create("Canvas");
    canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Input::MoveMouse({-1, -1});
  }

  template <class T = ScrollRect>
  Ref<T> MakeView() {
    auto view = SceneObject::Create("View", &canvas->GetTransform());
    auto back = view->AddComponent<Image>();
    // The black is what shows where the content does not reach or is cut off, so a pixel test can
    // tell it from both halves.
    back->SetColor(kBlack);
    Place(back->GetRectTransform(), {0, 0}, {0, 0}, {0, 0}, {20, 20}, {60, 40});
    view->AddComponent<Mask>();
    auto scroll = view->AddComponent<T>();
    auto content = SceneObject::Create("Content", &view->GetTransform());
    auto upper = SceneObject::Create("Upper", &content->GetTransform())->AddComponent<Image>();
    auto lower = SceneObject::Create("Lower", &content->GetTransform())->AddComponent<Image>();
    upper->SetColor({1, 0, 0, 1});
    lower->SetColor({0, 0, 1, 1});
    scroll->content = content->AddComponent<RectTransform>();
    // Anchored and pivoted at the top-left corner, the content has y 0 at the top of the list. Y
    // grows as the content moves up and reaches 200 - 40 = 160 at the end.
    Place(*scroll->content, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {60, 200});
    // The halves are tied to the content by anchors alone, with no size of their own. They take
    // 100 pixels each of its 200 and follow when a test resizes it.
    Place(upper->GetRectTransform(), {0, 0.5f}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
    Place(lower->GetRectTransform(), {0, 0}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 0});
    return scroll;
  }
  static void Place(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 size) {
    // The size is a size delta: it is the real size where the anchors meet, while {0, 0} between
    // spread anchors means as large as the span between them.
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // Presses at `from`, moves to `to` in `steps` frames and, unless `hold`, lets go there.
  static void Drag(Vector2 from, Vector2 to, int steps, bool hold = false) {
    Input::MoveMouse(from);
    Input::PressMouse(0);
    // The press gets a frame of its own before the first move, so the drag is measured from this
    // point.
    Frames();
    for (int i = 1; i <= steps; ++i) {
      // Splits the way into equal parts. The last step has a factor of exactly 1 and ends on the
      // target.
      Input::MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames();
    }
    // The button stays down, so the caller has to release it before the next Drag.
    if (hold) return;
    Input::ReleaseMouse(0);
    Frames();
  }
  // Reads what the last frame drew, so a change shows only after another Frames call. y counts
  // from the bottom, and the view spans 20 to 60.
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
  static float Y(const Ref<ScrollRect>& scroll) { return scroll->content->AnchoredPosition().y; }

  Ref<Canvas> canvas;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndAFlickGoesOnSlowingDownUntilItStops) {
  auto scroll = MakeView();
  scroll->horizontal = false;
  Frames();
  // The first 10 pixels only tell a drag from a press; the next 20 move the content with the
  // pointer, and sideways motion is ignored.
  Drag({50, 25}, {60, 55}, 6, true);
  EXPECT_NEAR(Y(scroll), 20, 0.01);
  EXPECT_EQ(scroll->content->AnchoredPosition().x, 0);
  EXPECT_TRUE(scroll->IsDragging());
  Input::ReleaseMouse(0);
  Frames();
  EXPECT_FALSE(scroll->IsDragging());
  // The pointer went 30 pixels up in 6 frames, 5 a frame or 300 a second, so well over 100 is left
  // after the first frame of slowing down.
  const float released = Y(scroll), speed = scroll->Velocity().y;
  EXPECT_GT(speed, 100);
  Frames();
  const float step = Y(scroll) - released;
  EXPECT_GT(step, 0);
  // The limit of 600 frames, ten seconds, keeps a view that never settles from hanging the test.
  // The speed has to become exactly zero, not just small.
  for (int i = 0; i < 600 && scroll->Velocity().y != 0; ++i) Frames();
  EXPECT_EQ(scroll->Velocity().y, 0);
  const float stopped = Y(scroll);
  EXPECT_GT(stopped, released + step);
  Frames(3);
  EXPECT_EQ(Y(scroll), stopped);

  // Without inertia a release stops the content where it is.
  scroll->inertia = false;
  // Drag has already run the frame of the release when it returns, so whatever the content does
  // later would be seen in the five frames that follow.
  Drag({50, 25}, {50, 45}, 4);
  const float here = Y(scroll);
  Frames(5);
  EXPECT_EQ(Y(scroll), here);
}

TEST_F(ScrollRectTest, PastTheTopEachMovementTypeHoldsPullsBackOrLeavesTheContent) {
  struct Case {
    ScrollRect::MovementType type;
    float lowestWhileHeld;   // how far below its top the content follows a 40-pixel pull
    float highestWhileHeld;  // in either direction
    float afterRelease;
  };
  // The pull goes 40 pixels down, of which the first 10 are spent on telling a drag from a press.
  // A content that follows freely ends at -30, and an elastic one resists and stays short of that.
  for (const Case& c : {
           Case{ScrollRect::MovementType::Clamped, 0, 0, 0},
           Case{ScrollRect::MovementType::Elastic, -30, -5, 0},
           Case{ScrollRect::MovementType::Unrestricted, -30, -30, -30},
       }) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto scroll = MakeView();
    scroll->movementType = c.type;
    // Without inertia the end position comes from the movement type alone, so Unrestricted has to
    // stay at exactly the -30 it was pulled to.
    scroll->inertia = false;
    Frames();
    Drag({50, 50}, {50, 10}, 4, true);
    EXPECT_GE(Y(scroll), c.lowestWhileHeld - 0.01);
    EXPECT_LE(Y(scroll), c.highestWhileHeld + 0.01);
    Input::ReleaseMouse(0);
    // Two seconds, enough for the elastic content to come back to its top.
    Frames(120);
    EXPECT_NEAR(Y(scroll), c.afterRelease, 0.01);
    // The next case builds its view at the same place on the same canvas, so this one must be gone
    // first.
    DestroyNow(Value(Ref<SceneObject>(&scroll->Owner())));
    Frames();
  }
}

TEST_F(ScrollRectTest, TheNormalisedPositionIsOneAtTheTopAndListenersHearItInTheirOrder) {
  auto scroll = MakeView();
  scroll->horizontal = false;
  std::vector<std::string> heard;
  scroll->onValueChanged.Add([&](Vector2 p) { heard.push_back("a " + std::to_string(p.y)); });
  scroll->onValueChanged.Add([&](Vector2 p) { heard.push_back("b " + std::to_string(p.y)); });
  Frames();
  // Building and first showing the view is no change, so nobody is told.
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  EXPECT_EQ(At(50, 50), (Color32{255, 0, 0, 255}));

  // 0 is the end of the list. The content moves at once, without waiting for a frame.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(scroll), 160, 0.01);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  Frames();
  // One change gives one call to each listener, in the order in which they were added.
  EXPECT_EQ(heard, (std::vector<std::string>{"a 0.000000", "b 0.000000"}));
  // The last 40 of the 200 pixels are in view, all from the blue half. The rest now reaches far
  // above the view's top at 60, so the black pixel tested next depends on the mask.
  EXPECT_EQ(At(50, 50), (Color32{0, 0, 255, 255}));
  // The mask keeps the content inside the view.
  EXPECT_EQ(At(50, 70), (Color32{0, 0, 0, 255}));

  scroll->SetNormalizedPosition({0.3f, 0.25f});
  // A quarter from the end is three quarters from the top: (1 - 0.25) x 160 = 120.
  EXPECT_NEAR(Y(scroll), 120, 0.01);
  EXPECT_EQ(scroll->content->AnchoredPosition().x, 0);  // as wide as the view
  // A content that fits the view reads 0 at its place and does not move.
  scroll->content->SetSizeDelta({60, 30});
  scroll->content->SetAnchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsByTheSensitivityAndAHorizontalViewTakesItSideways) {
  auto scroll = MakeView();
  scroll->scrollSensitivity = 10;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Frames();
  Input::MoveMouse({50, 40});
  Input::ScrollMouse({0, -2});  // towards the user: further down the list
  Frames();
  // Two steps of the wheel times the sensitivity of 10.
  EXPECT_NEAR(Y(scroll), 20, 0.01);
  // Five steps back would lead to 20 - 50 = -30, beyond the top.
  Input::ScrollMouse({0, 5});  // clamped at the top
  Frames();
  EXPECT_NEAR(Y(scroll), 0, 0.01);

  scroll->vertical = false;
  // 300 pixels in a view of 60 now leave 240 to scroll sideways, and none in height.
  scroll->content->SetSizeDelta({300, 40});
  Frames();
  Input::ScrollMouse({0, 3});
  Frames();
  // With only the horizontal axis open, the vertical wheel moves x: 3 steps times 10 shift the
  // content to the left.
  EXPECT_NEAR(scroll->content->AnchoredPosition().x, -30, 0.01);
  Input::ScrollMouse({0, -6});
  Frames();
  // Six steps the other way would lead to -30 + 60 = 30, so the clamp stops the content at its
  // left edge.
  EXPECT_NEAR(scroll->content->AnchoredPosition().x, 0, 0.01);
}

TEST_F(ScrollRectTest, AScrollbarShowsTheVisibleShareAndSetsThePositionWhileTheContentOutgrowsIt) {
  auto scroll = MakeView();
  scroll->horizontal = false;
  scroll->inertia = false;
  // A bar of 10 x 40 pixels beside the view, its handle on a sliding area as large as the bar.
  auto barObject = SceneObject::Create("Bar", &canvas->GetTransform());
  Place(barObject->AddComponent<Image>()->GetRectTransform(), {0, 0}, {0, 0}, {0, 0}, {85, 20},
        {10, 40});
  auto bar = barObject->AddComponent<Scrollbar>();
  // Makes the bar's value 1 at the top, which agrees with the view's normalised position.
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  auto area = SceneObject::Create("Sliding Area", &barObject->GetTransform());
  Place(*area->AddComponent<RectTransform>(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto handle = SceneObject::Create("Handle", &area->GetTransform())->AddComponent<Image>();
  handle->SetColor({0, 1, 0, 1});
  // No size of its own: the handle is as large as the part of the sliding area its anchors span.
  Place(handle->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  bar->SetHandleRect(&handle->GetRectTransform());
  scroll->SetVerticalScrollbar(bar);
  Frames();
  // The visible share is 40 / 200. On a bar of 40 pixels the handle is 8 high, and at value 1 it
  // covers y 52 to 60, so 56 is green and 44 is not.
  EXPECT_FLOAT_EQ(bar->GetSize(), 0.2f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 1);
  EXPECT_EQ(At(90, 56), (Color32{0, 255, 0, 255}));
  EXPECT_NE(At(90, 44), (Color32{0, 255, 0, 255}));

  scroll->SetVerticalNormalizedPosition(0);
  Frames();
  EXPECT_FLOAT_EQ(bar->GetValue(), 0);
  // The handle follows the pointer from its first pixel: 20 of the 32 it can travel.
  Drag({90, 24}, {90, 44}, 4);
  // The drag goes up 20 pixels, and the handle has 40 - 8 = 32 to travel, so the value is 20 / 32.
  // No pixels are lost to a threshold here, unlike in a drag on the content.
  EXPECT_NEAR(bar->GetValue(), 0.625f, 0.01f);
  // The bar drives the view in turn: 0.375 of the 160 pixels is 60.
  EXPECT_NEAR(Y(scroll), 160 * (1 - 0.625f), 0.5f);

  // Hidden while the content fits; the viewport then takes the bar's room.
  auto viewport = SceneObject::Create("Viewport", &scroll->GetTransform());
  auto& viewRect = *viewport->AddComponent<RectTransform>();
  // With the pivot on the left, a change of width moves the right edge, next to the bar.
  Place(viewRect, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
  scroll->content->SetParent(&viewRect, false);
  scroll->viewport = &viewRect;
  scroll->verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport;
  scroll->verticalScrollbarSpacing = 2;
  Frames();
  EXPECT_TRUE(barObject->IsActive());
  // The viewport gives up the bar's width of 10 and the spacing of 2.
  EXPECT_EQ(viewRect.SizeDelta(), (Vector2{-12, 0}));
  scroll->content->SetSizeDelta({60, 30});
  // 30 pixels fit into 40, so the frame hides the bar and returns its 12 pixels to the viewport.
  Frames();
  EXPECT_FALSE(barObject->IsActive());
  EXPECT_EQ(viewRect.SizeDelta(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, ASubclassAndACallerUseTheVirtualDragHandlers) {
  auto scroll = MakeView<NotingScroll>();
  scroll->horizontal = false;
  scroll->inertia = false;
  Frames();
  Drag({50, 25}, {50, 45}, 4);
  EXPECT_EQ(scroll->phases, (std::vector<std::string>{"begin", "end"}));
  // 20 pixels of pointer travel less the 10 that pass before the drag begins.
  EXPECT_NEAR(Y(scroll), 10, 0.01);

  // One that passes drags on calls the handlers itself, with data of its own.
  scroll->content->SetAnchoredPosition({0, 0});
  // This data does not come from the event system. It carries just what the handlers need: a
  // position and, by default, the primary button.
  PointerEventData data;
  data.position = {40, 30};
  scroll->OnInitializePotentialDrag(data);
  scroll->OnBeginDrag(data);
  data.position = {40, 55};
  scroll->OnDrag(data);
  // The full way of 55 - 30 = 25. The threshold belongs to the event system, so a direct call has
  // none.
  EXPECT_NEAR(Y(scroll), 25, 0.01);
  scroll->OnEndDrag(data);
  EXPECT_FALSE(scroll->IsDragging());
  // Only the primary button drags.
  data.button = InputButton::Right;
  scroll->OnBeginDrag(data);
  EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, ScriptsScrollAndHearTheView) {
  auto scroll = MakeView();
  Input::MoveMouse({40, 30});
  Frames();
  script::State lua;
  // The whole script runs between two frames. It moves the content three times: to half of 160,
  // which is 80, to the end at 160, and then by a drag of 10 pixels down to 150. The positions it
  // reads back are up to date at once.
  lua.DoString(R"(
    local view = Engine.SceneObject.Find("Canvas/View"):GetComponent(Engine.ScrollRect)
    heard = {}
    view.onValueChanged:AddListener(function(p) heard[#heard + 1] = string.format("%.2f", p.y) end)
    view.movementType = Engine.MovementType.Clamped
    autoHide = Engine.ScrollbarVisibility.AutoHide
    view.horizontal = false
    view.verticalNormalizedPosition = 0.5
    moved = view.content.anchoredPosition.y
    view.normalizedPosition = Engine.Vector2.New(0, 0)
    fell = view.verticalNormalizedPosition
    local data = Engine.EventSystem.current:GetPointerData(-1)
    data.position = Engine.Vector2.New(40, 30)
    view:OnBeginDrag(data)
    data.position = Engine.Vector2.New(40, 20)
    view:OnDrag(data)
    view:OnEndDrag(data)
    dragged = view.content.anchoredPosition.y
  )",
               "scroll");
  Frames();
  EXPECT_EQ(lua.DoString("return moved"), Value(80));
  EXPECT_EQ(lua.DoString("return fell"), Value(0));
  EXPECT_EQ(lua.DoString("return dragged"), Value(150));
  // Listeners are told once, in the next frame, and of the final position alone: 1 - 150 / 160 =
  // 0.0625, written with two decimals.
  EXPECT_EQ(lua.DoString("return table.concat(heard, ' ')"), Value("0.06"));
  // Enumerators reach scripts as plain numbers.
  EXPECT_EQ(lua.DoString("return Engine.MovementType.Elastic"), Value(1));
  EXPECT_EQ(lua.DoString("return autoHide"), Value(1));
  // The assignment in the script changed the C++ object itself.
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
}

}  // namespace
