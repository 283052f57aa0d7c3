/*
 * Drags and pages through a sideways scroll view and checks which page it settles on, where the
 * content rests and which events it reports. The constructor puts the scroll view, its content and
 * four pages in place before adding the snapping view, whose three events are written to one list
 * so that their order can be compared. A page change takes effect in the page number first and in
 * the content's position over the following frames, which Settle waits for.
 */
#include "platform/engine/ui/page_snap_view.h"

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// A 200 x 100 screen that a sideways view fills, over four pages that the snapping view lays out.
class PageSnapViewTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
  PageSnapViewTest() {
    Global<Window>().Open({.width = 200, .height = 100, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto object = SceneObject::Create("Canvas");
    canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Input::MoveMouse({-1, -1});
    auto view = SceneObject::Create("View", &canvas->GetTransform());
    RectTransform& rect = view->AddComponent<Image>()->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->content =
        SceneObject::Create("Content", &view->GetTransform())->AddComponent<RectTransform>();
    for (int i = 0; i < 4; ++i) {
      SceneObject::Create("Page" + std::to_string(i), &scroll->content->GetTransform())
          ->AddComponent<Image>();
    }
    snap = view->AddComponent<PageSnapView>();
    snap->onChangeStarted.Add([this] { events.push_back("start"); });
    snap->onPageChanged.Add([this](int page) { events.push_back("page " + std::to_string(page)); });
    snap->onChangeEnded.Add([this](int page) { events.push_back("end " + std::to_string(page)); });
    // Lays the pages out before the test body starts, so that rest positions can be read at once.
    Frames();
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(1 / 60.0);
  }
  // From the middle of the screen by `by` pixels across, in `steps` frames, then lets go.
  static void Drag(float by, int steps) {
    const Vector2 from{100, 50};
    Input::MoveMouse(from);
    Input::PressMouse(0);
    Frames();
    // The pointer moves in equal parts, so `steps` sets the speed: -60 over 5 frames is 12 pixels
    // a frame, over 60 frames it is 1. The last step lands exactly on the target.
    for (int i = 1; i <= steps; ++i) {
      Input::MoveMouse(from + Vector2{by * static_cast<float>(i) / static_cast<float>(steps), 0});
      Frames();
    }
    Input::ReleaseMouse(0);
    Frames();
  }
  float X() const { return scroll->content->LocalPosition().x; }
  float RestOf(int page) const { return snap->PositionForPage(page, {}).x; }
  void Settle() {
    // The bound of 300 frames, five seconds, turns a view that does not settle into a failed check
    // and not an endless loop.
    for (int i = 0; i < 300 && !snap->IsSettled(); ++i) Frames();
  }

  Ref<Canvas> canvas;
  Ref<ScrollRect> scroll;
  Ref<PageSnapView> snap;
  std::vector<std::string> events;
};

TEST_F(PageSnapViewTest, PagesLieSideBySideAndPositionsMapToPages) {
  EXPECT_EQ(snap->PageCount(), 4);
  EXPECT_FLOAT_EQ(RestOf(1) - RestOf(0), -200);
  EXPECT_FLOAT_EQ(X(), RestOf(0));
  for (int page = 0; page < 4; ++page) {
    // Pages lie 200 apart, so 90 either way is still short of the halfway point at 100.
    EXPECT_EQ(snap->PageForPosition({RestOf(page) + 90, 0, 0}), page);
    EXPECT_EQ(snap->PageForPosition({RestOf(page) - 90, 0, 0}), page);
  }
  EXPECT_EQ(snap->PageForPosition({RestOf(3) - 5000, 0, 0}), 3);
  EXPECT_EQ(snap->PageForPosition({RestOf(0) + 5000, 0, 0}), 0);
}

TEST_F(PageSnapViewTest, ASlowReleaseSnapsToTheNearestPage) {
  struct Case {
    float by;
    int page;
    std::vector<std::string> events;
  };
  // Each case starts on the page where the one before ended. From page 0, -120 passes halfway;
  // from page 1, -60 does not, so the view returns without a page event; 130 then leads back to
  // page 0.
  const Case cases[] = {{-120, 1, {"start", "page 1", "end 1"}},
                        {-60, 1, {"start", "end 1"}},
                        {130, 0, {"start", "page 0", "end 0"}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.by);
    events.clear();
    Drag(test.by, 60);
    Settle();
    EXPECT_EQ(snap->CurrentPage(), test.page);
    EXPECT_FLOAT_EQ(X(), RestOf(test.page));
    EXPECT_EQ(events, test.events);
    EXPECT_FALSE(snap->IsMoveStarted());
  }
}

TEST_F(PageSnapViewTest, AQuickSwipeTurnsOnePageEvenWhenShort) {
  Drag(-60, 5);
  // Asked before settling: the page number changes at the release, while the content is still on
  // its way.
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_TRUE(snap->IsMoveStarted());
  Settle();
  EXPECT_FLOAT_EQ(X(), RestOf(1));
  // One too short for a swipe goes back.
  Drag(-30, 5);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 1);
}

TEST_F(PageSnapViewTest, PageNumbersAreClampedAndTheEndsStayPut) {
  snap->ChangePage(10);
  EXPECT_EQ(snap->CurrentPage(), 3);
  Settle();
  EXPECT_FLOAT_EQ(X(), RestOf(3));
  events.clear();
  // Already on the last page, so not even a start is reported.
  snap->NextScreen();
  EXPECT_TRUE(events.empty());
  snap->ChangePage(-3);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 0);
  // The pages passed on the way from 3 to 0 are not reported.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "page 0", "end 0"}));
  snap->SetCurrentPage(7);
  EXPECT_EQ(snap->CurrentPage(), 3);
  // Pages count from 0, so 4 is one past the end.
  EXPECT_ERROR(snap->RemoveChild(4), "no page 4");
  const Ref<SceneObject> removed = snap->RemoveChild(3);
  EXPECT_EQ(removed->Name(), "Page3");
  EXPECT_EQ(snap->PageCount(), 3);
  // The current page was the one removed, so the last remaining page takes over, and the content
  // stands there without another frame.
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_FLOAT_EQ(X(), RestOf(2));
}

}  // namespace
