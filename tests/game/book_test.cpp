#include <cmath>

#include "game/book/auto_flip.h"
#include "game/game.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace Game;
using namespace engine;
using base::Vector3;

namespace {

// A book of 200 x 100 layout units in the middle of a 400 x 300 screen, under an overlay canvas:
// its panel's point (x, y) is the screen's (200 + x, 150 + y). Three pages.
class BookTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  BookTest() {
    Global<Window>().Open({.width = 400, .height = 300, .headless = true});
    auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    auto panel = SceneObject::Create("Panel", &canvas->GetTransform());
    panel->AddComponent<Image>()->GetRectTransform().SetSizeDelta({200, 100});
    book = panel->AddComponent<Book>();
    book->BookPanel = &static_cast<RectTransform&>(panel->GetTransform());
    const auto page = [&](const char* name, Vector3 at) {
      auto image = SceneObject::Create(name, &panel->GetTransform())->AddComponent<Image>();
      image->GetRectTransform().SetSizeDelta({100, 100});
      image->GetRectTransform().SetLocalPosition(at);
      return image;
    };
    book->LeftNext = page("LeftNext", {-50, 0, 0});
    book->RightNext = page("RightNext", {50, 0, 0});
    book->ClippingPlane = page("ClippingPlane", {});
    book->NextPageClip = page("NextPageClip", {});
    book->Shadow = page("Shadow", {});
    book->ShadowLTR = page("ShadowLTR", {});
    book->Left = page("Left", {});
    book->Right = page("Right", {});
    book->LeftShadow = page("LeftShadow", {});
    for (int i = 0; i < 3; ++i) book->bookPages.push_back(nullptr);
    book->OnFlip.Add([this] { ++flips; });
    Frame();
  }
  static void Frame() { RunFrame(1 / 60.0); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  static bool Shown(const Ref<Image>& image) { return image->Owner().IsActive(); }

  Ref<Book> book;
  int flips = 0;
};

TEST_F(BookTest, TheCornerStaysWithinAPageOfTheBindingAndTheFoldNeverCrossesIt) {
  EXPECT_EQ(book->ebr, (Vector3{100, -50, 0}));
  EXPECT_EQ(book->ebl, (Vector3{-100, -50, 0}));
  EXPECT_EQ(book->st, (Vector3{0, 50, 0}));
  EXPECT_FLOAT_EQ(book->radius1, 100);
  EXPECT_FLOAT_EQ(book->radius2, std::sqrt(100.f * 100 + 100 * 100));
  EXPECT_EQ(book->NextPageClip->GetRectTransform().SizeDelta(), (base::Vector2{100, 300}));
  EXPECT_EQ(book->ClippingPlane->GetRectTransform().SizeDelta(), (base::Vector2{300, 300}));
  const float sh = 50 + std::sqrt(100.f * 100 + 100 * 100);
  EXPECT_EQ(book->Shadow->GetRectTransform().Pivot(), (base::Vector2{1, 50 / sh}));
  EXPECT_EQ(book->ShadowLTR->GetRectTransform().Pivot(), (base::Vector2{0, 50 / sh}));
  EXPECT_FALSE(Shown(book->Left) || Shown(book->Right) || Shown(book->LeftShadow));

  struct Case {
    Vector3 follow, corner;
  } cases[] = {
      {{50, -20, 0}, {50, -20, 0}},    // inside both circles: where it was asked to go
      {{300, -50, 0}, {100, -50, 0}},  // one page width to the side of the binding's bottom
      {{-300, 200, 0}, {-76.822f, 14.018f, 0}},  // and above it
      // Below it: on the page width's circle, then pulled up onto the diagonal's.
      {{0, -250, 0}, {0, 50 - std::sqrt(20000.f), 0}},
  };
  for (const Case& test : cases) {
    const Vector3 corner = book->Calc_C_Position(test.follow);
    EXPECT_NEAR(corner.x, test.corner.x, 1e-3) << test.follow.x << "," << test.follow.y;
    EXPECT_NEAR(corner.y, test.corner.y, 1e-3) << test.follow.x << "," << test.follow.y;
    EXPECT_LE(base::Distance(base::Vector2{corner.x, corner.y}, {0, 50}), book->radius2 + 1e-3);
  }

  Vector3 t1;
  book->CalcClipAngle({-100, -50, 0}, book->ebr, t1);  // corner at the far end: fold at binding
  EXPECT_NEAR(t1.x, 0, 1e-3);
  EXPECT_EQ(t1.y, -50);
  book->CalcClipAngle({80, -30, 0}, book->ebr, t1);  // a small curl folds near the corner
  EXPECT_GT(t1.x, 50);
}

TEST_F(BookTest, DraggingTheRightPageAcrossWithThePointerFlipsItOnce) {
  Frames(1);
  auto lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
  lua->State()->Globals().Set(base::Value("book"), base::Value(book));
  lua->State()->DoString(R"(
    book:ReqOnFlipEndFunc(function() book.currentPage = book.currentPage + 2 end)
  )");
  Input::MoveMouse({290, 110});
  Input::PressMouse(0);
  Frame();
  book->OnMouseDragRightPage();
  EXPECT_TRUE(book->pageDragging);
  EXPECT_TRUE(Shown(book->Left) && Shown(book->Right) && Shown(book->Shadow));
  EXPECT_EQ(book->Right->GetRectTransform().Parent().Get(), &book->ClippingPlane->GetTransform());
  for (float x = 290; x >= 120; x -= 10) {
    Input::MoveMouse({x, 110});
    Frame();
  }
  EXPECT_LT(book->c.x, 0);  // the corner followed the pointer over the binding
  Input::ReleaseMouse(0);
  book->OnMouseRelease();
  EXPECT_FALSE(book->pageDragging);
  Frames(20);
  EXPECT_EQ(flips, 1);
  EXPECT_EQ(book->currentPage, 2);  // the scripts moved it, not the book
  EXPECT_FALSE(Shown(book->Left) || Shown(book->Right) || Shown(book->Shadow) ||
               Shown(book->LeftShadow));
  EXPECT_EQ(book->RightNext->GetRectTransform().Parent().Get(), book->BookPanel.Get());

  // A page let go near where it started falls back without a flip.
  book->DragLeftPageToPoint({-90, -45, 0});
  book->ReleasePage();
  Frames(20);
  EXPECT_EQ(flips, 1);
  EXPECT_FALSE(Shown(book->Left) || Shown(book->Right));
  EXPECT_EQ(book->Left->GetRectTransform().Parent().Get(), book->BookPanel.Get());

  // On the last page the right one cannot be dragged.
  book->currentPage = 3;
  book->DragRightPageToPoint({90, -45, 0});
  EXPECT_FALSE(book->pageDragging);
}

TEST_F(BookTest, ATweenTakesSixStepsOrNoneAndThenFinishes) {
  book->DragRightPageToPoint({100, -50, 0});
  book->pageDragging = false;  // as a release leaves it
  int finished = 0, updates = 0;
  Vector3 last = book->f;
  const auto count = [&] {
    if (book->f != last) ++updates;
    last = book->f;
  };
  book->TweenTo({-100, -50, 0}, 0.15f, [&] { ++finished; });
  for (int i = 0; i < 20; ++i) {
    count();
    Frame();
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(updates, 5);
  EXPECT_NEAR(book->f.x, 100 - 200 * 5 / 6.f, 1e-3);  // the last at 5/6 of the way
  for (float duration : {0.02f, 0.f, -1.f, NAN}) {
    book->TweenTo({0, 0, 0}, duration, [&] { ++finished; });
  }
  EXPECT_EQ(finished, 5);
  EXPECT_NEAR(book->f.x, 100 - 200 * 5 / 6.f, 1e-3);

  auto lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
  lua->State()->Globals().Set(base::Value("book"), base::Value(book));
  lua->State()->DoString(
      "book:TweenTo(Engine.Vector3.New(0, 0, 0), 0, function() done = true end)");
  EXPECT_TRUE(lua->State()->DoString("return done").As<bool>());
}

TEST_F(BookTest, AutoFlipIgnoresTheLastPageAndIsFreeAgainAfterAPageFallsBack) {
  book->interactable = false;  // else a dragged page also follows the pointer
  auto flipper = book->Owner().AddComponent<AutoFlip>();
  flipper->AutoStartFlip = false;
  flipper->PageFlipTime = 0.2f;
  flipper->AnimationFramesCount = 10;
  Frame();
  EXPECT_EQ(flipper->ControledBook, book);

  flipper->FlipRightPage();
  flipper->FlipRightPage();  // ignored while the first runs
  Frames(40);
  EXPECT_EQ(flips, 1);

  // With no steps the corner stays at the right and the page falls back, without OnFlip.
  flipper->AnimationFramesCount = 0;
  flipper->FlipRightPage();
  Frames(20);
  EXPECT_EQ(flips, 1);
  flipper->AnimationFramesCount = 10;
  flipper->FlipRightPage();
  Frames(40);
  EXPECT_EQ(flips, 2);

  // The last page: nothing starts, and the flipper stays free for the other way.
  book->currentPage = 3;
  flipper->FlipRightPage();
  Frames(40);
  EXPECT_EQ(flips, 2);
  EXPECT_FALSE(book->pageDragging);
  flipper->FlipLeftPage();
  Frames(40);
  EXPECT_EQ(flips, 3);
  EXPECT_EQ(book->currentPage, 3);
}

TEST_F(BookTest, AutoFlipRunsToTheEndAsTheScriptsTurnThePages) {
  book->interactable = false;
  book->OnFlip.Add([this] { book->currentPage += 2; });
  auto flipper = book->Owner().AddComponent<AutoFlip>();
  flipper->PageFlipTime = 0.2f;
  flipper->TimeBetweenPages = 1;
  flipper->AnimationFramesCount = 10;
  Frames(240);
  EXPECT_EQ(flips, 2);
  EXPECT_EQ(book->currentPage, 4);
}

}  // namespace
