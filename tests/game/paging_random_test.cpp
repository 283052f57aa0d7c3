// Seeded random drags, jumps, cut-short gestures and frames of no time over the pager and the
// page-snapping view: neither is ever left with an undefined position, and once at rest each
// shows the page it counts.
#include <cmath>
#include <random>

#include "game/game.h"
#include "game/widgets/full_width_switcher.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/page_snap_view.h"
#include "platform/script/state.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace engine;
using base::Value;

namespace {

// The pager test repeats this count as 7 in its Setup call and as 0 to 8 in its jumps, so all
// three have to change together.
constexpr int kPages = 7;
constexpr float kWidth = 300;

class PagingRandomTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  PagingRandomTest() {
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Global<Window>().Open({.width = 300, .height = 200, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    Input::MoveMouse({-1, -1});
  }
  static void Fill(RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
  }
  // A frame of 1/60 s mostly, now and then one of no time or a long one.
  void Frame() {
    // Of ten values, 0 gives no time and 1 gives 0.25 s. With no time, a speed found by dividing
    // by the frame's length would be infinite or undefined, which the isfinite checks would catch
    // once it reached a position.
    const int kind = std::uniform_int_distribution<>(0, 9)(random);
    RunFrame(kind == 0 ? 0.0 : kind == 1 ? 0.25 : 1 / 60.0);
  }
  // Presses somewhere, moves in random steps; lets go, or is cut short by switching `object` off
  // and on again.
  void Gesture(SceneObject& object) {
    std::uniform_real_distribution<float> along(-260, 260);
    Vector2 at{std::uniform_real_distribution<float>(20, 280)(random), 100};
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frame();
    const int steps = std::uniform_int_distribution<>(1, 12)(random);
    // The whole length of the drag, split evenly over the steps: 130 in 5 steps moves 26 a step.
    // The pointer may leave the window, getting as far as 540 from a start at 280.
    const float by = along(random);
    for (int i = 0; i < steps; ++i) {
      at.x += by / static_cast<float>(steps);
      Input::MoveMouse(at);
      Frame();
    }
    // One gesture in five, on average, ends with the object going off while the button is down.
    // The release comes while it is still off, so the object has to drop its drag without a
    // release of its own.
    if (std::uniform_int_distribution<>(0, 4)(random) == 0) {
      object.SetActive(false);
      Frame();
      Input::ReleaseMouse(0);
      Frame();
      object.SetActive(true);
    } else {
      Input::ReleaseMouse(0);
    }
    Frame();
  }

  Value Run(const std::string& source) { return lua->State()->DoString(source); }

  // The random draws of the fixture and the tests come from here, so adding or reordering one
  // changes what follows for a seed. The standard leaves the distributions' algorithms open, so
  // another library may give another sequence.
  std::mt19937 random;
  Ref<SceneObject> root;
  Ref<Framework::LuaManager> lua;
};

TEST_F(PagingRandomTest, ThePagerNeverEndsBetweenPagesOrShowingAnotherPage) {
  auto object = SceneObject::Create("Pager", &root->GetTransform());
  object->SetActive(false);
  Fill(object->AddComponent<Image>()->GetRectTransform());
  const auto pager = object->AddComponent<Game::FullWidthSwitcher>();
  pager->enableFastSwipe = true;
  pager->fastSwipeThreshold = 100;
  pager->reference = object;
  Ref<SceneObject>* slots[] = {&pager->obj1, &pager->obj2, &pager->obj3};
  for (int i = 0; i < 3; ++i) {
    // The digit that ends the name is the key under which the scripts record the object's page.
    // The items start at x -300, 0 and 300.
    auto page = SceneObject::Create("Item" + std::to_string(i + 1), &object->GetTransform());
    page->AddComponent<Image>()->GetRectTransform().SetAnchoredPosition(
        {kWidth * static_cast<float>(i - 1), 0});
    *slots[i] = page;
  }
  object->SetActive(true);
  lua->State()->Globals().Set(Value("pager"), Value(pager));
  // What the scripts put on each object, by the digit of its name.
  Run(R"(
    shows = {}
    local function digit(o) return tonumber(o.name:sub(-1)) end
    pager:RegRequestItemContentUpdate(function(d, page) shows[d] = page end)
    pager:RegRequestAllContentUpdate(function(page)
      local objects = {pager.obj1, pager.obj2, pager.obj3}
      table.sort(objects, function(a, b)
        return a.transform.anchoredPosition.x < b.transform.anchoredPosition.x
      end)
      for i = 1, 3 do shows[digit(objects[i])] = page + i - 2 end
    end)
  )");
  Frame();
  // Comes after the callbacks are registered, so that any content asked for during setup is
  // recorded. When all three objects are updated, the script sorts them by x and gives them the
  // page before, the page itself and the one after: 4 becomes 3, 4, 5.
  Run("pager:Setup(7, 1)");
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    // The pager lives on between seeds, so each later seed starts from where the one before came
    // to rest.
    random.seed(seed);
    for (int round = 0; round < 40; ++round) {
      const int what = std::uniform_int_distribution<>(0, 5)(random);
      if (what <= 2) {
        Gesture(*object);
      } else if (what == 3) {
        // 0 and 8 lie just outside the pages 1 to 7, so jumps out of range are tried too.
        Run("pager:JumpToIndex(" + std::to_string(std::uniform_int_distribution<>(0, 8)(random)) +
            ")");
      } else {
        Run(what == 4 ? "pager:NextItem()" : "pager:PrevItem()");
      }
      for (int i = 0; i < 3; ++i) Frame();
      for (const auto& slot : {pager->obj1, pager->obj2, pager->obj3}) {
        ASSERT_TRUE(
            std::isfinite(static_cast<RectTransform&>(slot->GetTransform()).AnchoredPosition().x));
      }
      ASSERT_TRUE(std::isfinite(pager->GetLogicalNormalizedPosition()));
    }
    // At rest: on a whole page, and the middle object shows the page counted.
    for (int i = 0; i < 600; ++i) RunFrame(1 / 60.0);
    ASSERT_GE(pager->currCount, 1);
    ASSERT_LE(pager->currCount, kPages);
    const float middle = pager->MiddlePosition().x;
    EXPECT_NEAR(middle, 0, 0.5);
    Ref<SceneObject> shown;
    for (const auto& slot : {pager->obj1, pager->obj2, pager->obj3}) {
      const float x = static_cast<RectTransform&>(slot->GetTransform()).AnchoredPosition().x;
      // The items rest 300 apart, so at most one lies within 1 of the middle; if none does, the
      // reference stays null and the assertion below fails.
      if (std::abs(x - middle) < 1) shown = slot;
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(Run("return shows[" + std::string(1, shown->Name().back()) + "]").ToString(),
              std::to_string(pager->currCount));
  }
}

TEST_F(PagingRandomTest, TheSnappingViewAlwaysComesToRestOnItsPage) {
  auto view = SceneObject::Create("View", &root->GetTransform());
  Fill(view->AddComponent<Image>()->GetRectTransform());
  const auto scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  scroll->content =
      SceneObject::Create("Content", &view->GetTransform())->AddComponent<RectTransform>();
  for (int i = 0; i < kPages; ++i) {
    SceneObject::Create("Page" + std::to_string(i), &scroll->content->GetTransform())
        ->AddComponent<Image>();
  }
  const auto snap = view->AddComponent<PageSnapView>();
  int starts = 0, ends = 0;
  snap->onChangeStarted.Add([&] { ++starts; });
  snap->onChangeEnded.Add([&](int) { ++ends; });
  Frame();
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    random.seed(seed);
    for (int round = 0; round < 40; ++round) {
      if (std::uniform_int_distribution<>(0, 2)(random) == 0) {
        // Asks for pages from -2 to 9 while 0 to 6 exist; the current page must stay in range all
        // the same. No frame runs here, so the next round can begin before the view has moved.
        snap->ChangePage(std::uniform_int_distribution<>(-2, kPages + 2)(random));
      } else {
        Gesture(*view);
      }
      ASSERT_TRUE(std::isfinite(scroll->content->LocalPosition().x));
      ASSERT_GE(snap->CurrentPage(), 0);
      ASSERT_LT(snap->CurrentPage(), kPages);
    }
    for (int i = 0; i < 600 && !snap->IsSettled(); ++i) RunFrame(1 / 60.0);
    ASSERT_TRUE(snap->IsSettled());
    EXPECT_FLOAT_EQ(scroll->content->LocalPosition().x,
                    snap->PositionForPage(snap->CurrentPage(), {}).x);
    // Compared only at rest, since a change under way has started but not ended. The counts run on
    // over the seeds, and changes cut short or replaced have to even out too.
    EXPECT_EQ(starts, ends);
  }
}

}  // namespace
