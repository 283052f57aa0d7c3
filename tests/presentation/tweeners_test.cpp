/*
 * Drives the Bezier and normalized tweeners through native calls and Lua scripts, then checks
 * positions, angles, delays and completion calls after a known number of frames. The fixture puts
 * the Lua state on one object and a RectTransform on another, and scripts reach the tweeners
 * through globals that the tests set. Completion functions made by the script's hear() append
 * marks to a Lua string, which Heard() reads and clears. Time moves when a test runs frames, so a
 * one-second tween is finished after four of them.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "presentation/presentation.h"
#include "presentation/tween/bezier.h"
#include "presentation/tween/bezier_tweener.h"
#include "presentation/tween/normalized_tweener.h"
#include "presentation/tween/normalized_tweener_editor.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;

namespace {

// From 0 to `end` in a straight line over the time from 0 to 1.
engine::Curve Line(float end = 1) { return {{{0, 0, end, end}, {1, end, end, end}}}; }

class TweenersTest : public ProcessTest {
 protected:
  // GoogleTest calls this once before the suite's first test, so the presentation types are
  // described before a constructor adds components or a script names a Framework type.
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  // The Lua manager has to exist before Run is called on the last line. hear('done') returns a
  // function that appends "done ", which is why the expected strings end in a space.
  TweenersTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
    mover = SceneObject::Create("mover");
    rect = mover->AddComponent<engine::RectTransform>();
    Run("heard = ''; function hear(mark) return function() heard = heard .. mark .. ' ' end end");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  void Set(const char* name, const Value& value) {
    lua->State()->Globals().Set(Value(name), value);
  }
  // Reading empties the log, so a second call without new completions gives "". Tests use this to
  // check one phase at a time.
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  // A quarter second is exact in binary, so four frames add up to exactly 1 and positions can be
  // compared with EXPECT_EQ.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(0.25);
  }
  // With a straight curve from 0 to 1 on all three axes, progress equals elapsed time over
  // duration. The component also becomes the Lua global `tweener`, so a test must call this before
  // its scripts use that name.
  Ref<NormalizedTweener> Normalized() {
    auto tweener = mover->AddComponent<NormalizedTweener>();
    tweener->_curveX = tweener->_curveY = tweener->_curveZ = Line();
    Set("tweener", Value(tweener));
    return tweener;
  }

  Ref<SceneObject> boot, mover;
  Ref<LuaManager> lua;
  Ref<engine::RectTransform> rect;
};

TEST_F(TweenersTest, BezierPointsAndSlopes) {
  // The quadratic point at 0.5 weighs a, b and c by 0.25, 0.5 and 0.25: x is 0.5 * 1 + 0.25 * 2 =
  // 1 and y is 0.5 * 2 = 1. Its slope is 2(1 - t)(b - a) + 2t(c - b), which at 1.5 gives (-1, -2)
  // + (3, -6) = (2, -8).
  const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{2, 0, 0}, d{3, 3, 3};
  EXPECT_EQ(Bezier::GetPoint(a, b, c, 0.5f), (Vector3{1, 1, 0}));
  EXPECT_EQ(Bezier::GetPoint(a, b, c, 1.5f), c);  // clamped
  EXPECT_EQ(Bezier::GetPoint(a, b, c, d, -1), a);
  const std::vector<Vector3> five{a, b, c, d, a}, six{a, b, c, d, a, d};
  EXPECT_EQ(Bezier::GetPoint(five, 1), a);
  EXPECT_EQ(Bezier::GetPoint(six, 1), d);
  EXPECT_EQ(Bezier::GetPoint(six, 0), a);
  // The quadratic slope takes t as it is; the cubic one clamps it.
  EXPECT_EQ(Bezier::GetFirstDerivative(a, b, c, 1.5f), (Vector3{2, -8, 0}));
  EXPECT_EQ(Bezier::GetFirstDerivative(a, b, c, d, 1.5f),
            Bezier::GetFirstDerivative(a, b, c, d, 1));
  EXPECT_ERROR(Bezier::GetPoint(std::vector<Vector3>{a, b}, 0), "3 to 6 points");
  EXPECT_FLOAT_EQ(Run("local V = Engine.Vector3; return Framework.Bezier.GetPoint(V.New(0, 0, 0), "
                      "V.New(1, 2, 0), V.New(2, 0, 0), 0.5).y")
                      .As<float>(),
                  1);
}

TEST_F(TweenersTest, BezierTweenerFollowsItsCurveAndRefusesBadPointCounts) {
  auto bezier = mover->AddComponent<BezierTweener>();
  Set("bezier", Value(bezier));
  // Two points and seven points lie just outside the accepted range of 3 to 6. To must then return
  // null and log one error, and TakeErrors has to leave the log empty for the next turn.
  for (const char* points : {"{V(0, 0), V(1, 1)}",
                             "{V(0, 0), V(1, 1), V(2, 2), V(3, 3), V(4, 4), "
                             "V(5, 5), V(6, 6)}"}) {
    Run(std::string(
            "V = function(x, y) return Engine.Vector3.New(x, y, 0) end; bezier:SetPoints(") +
        points + ")");
    EXPECT_TRUE(Run("return bezier:To(1, 0)").IsNull());
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[BezierTweener] Points can't be null, and it's length must be in the "
                             "range [3, 6]"),
              std::string::npos);
  }
  // V is still the two-argument helper that the loop above defined in Lua. Half way, the curve is
  // at 0.5 * (100, 200) + 0.25 * (200, 0) = (100, 100).
  Run("bezier:OnComplete(hear('done')); bezier:To({V(0, 0), V(100, 200), V(200, 0)}, 1, 0)");
  Frames(2);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, 100}));
  Frames(2);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{200, 0}));
  EXPECT_EQ(Heard(), "done ");

  // Points replaced by too few while it runs: the last value holds.
  bezier->SetTweenType(2);
  // No points are passed here: the tweener reuses those the script gave to the previous To. Type 2
  // writes the local position instead of the anchored one.
  ASSERT_TRUE(bezier->To(1, 0));
  Frames(1);
  const Vector3 reached = mover->GetTransform().LocalPosition();
  bezier->SetPoints({});
  Frames(1);
  EXPECT_EQ(mover->GetTransform().LocalPosition(), reached);
}

TEST_F(TweenersTest, ANormalizedTweenerBlendsThroughItsCurvesUnclamped) {
  auto tweener = Normalized();
  // The x curve ends at 1.2, so x finishes at 0 + (100 - 0) * 1.2 = 120, while y follows the plain
  // line to 10.
  tweener->_curveX = Line(1.2f);
  rect->SetAnchoredPosition({0, 0});
  Run("tweener:To(Engine.Vector3.New(100, 10, 0), 1, 0)");
  Frames(4);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 120);  // 20 per cent beyond
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 10);
}

TEST_F(TweenersTest, ByJumpsToTheStartAndReturns) {
  Normalized();
  rect->SetAnchoredPosition({100, 50});
  // By starts from the given value and ends where the rectangle stood when it was called. After
  // one frame of four that is a quarter of (100, 50), or (25, 12.5).
  Run("tweener:By(Engine.Vector3.New(0, 0, 0), 1, 0)");
  Frames(1);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{25, 12.5f}));
  Frames(3);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, 50}));
}

TEST_F(TweenersTest, DelaysAndTypes) {
  auto tweener = Normalized();
  Run("tweener:SetType(Framework.NormalizedTweener.TweenType.LocalPostion); delayed = "
      "tweener:To(Engine.Vector3.New(4, 4, 4), 1, 0.5)");
  EXPECT_FLOAT_EQ(Run("return delayed:GetTween().delay").As<float>(), 0.5f);
  // Half a second of delay and one second of movement take six frames.
  Frames(6);
  EXPECT_EQ(mover->GetTransform().LocalPosition(), (Vector3{4, 4, 4}));
  // Type 3 turns the local Euler angles. A negative delay is taken as 0, so two frames bring z to
  // half of 90.
  Run("tweener:SetType(3); t = tweener:To(Engine.Vector3.New(0, 0, 90), 1, -1)");
  EXPECT_FLOAT_EQ(Run("return t:GetTween().delay").As<float>(), 0);
  Frames(2);
  EXPECT_NEAR(mover->GetTransform().LocalEulerAngles().z, 45, 1e-3);
  // SetType kills the running tween.
  Run("tweener:SetType(2)");
  EXPECT_FALSE(Run("return t:GetTween().active").As<bool>());
}

TEST_F(TweenersTest, ANewTweenReplacesTheOldAndTheCompletionRunsOnce) {
  auto tweener = Normalized();
  int native = 0;
  // The replaced tween must not call this. The count of 2 at the end comes from the second and
  // third tweens.
  tweener->OnCompleteCS([&] { ++native; });
  Run("tweener:OnComplete(hear('done')); first = tweener:To(Engine.Vector3.New(10, 0, 0), 1, 0)");
  Frames(1);
  Run("tweener:To(Engine.Vector3.New(20, 0, 0), 1, 0)");
  EXPECT_FALSE(Run("return first:GetTween().active").As<bool>());
  Frames(4);
  EXPECT_EQ(Heard(), "done ");
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 20);
  // The native action stays for the next tween; the script's function was released.
  tweener->To({0, 0, 0}, 1, 0);
  Frames(4);
  EXPECT_EQ(native, 2);
  EXPECT_EQ(Heard(), "");
}

TEST_F(TweenersTest, ACompletionThatSetsTheNextOneKeepsIt) {
  Normalized();
  // The finished function is released when it has run, but that release must not drop the function
  // it registered meanwhile. The next tween starts inside the completion, so four more frames
  // finish it.
  Run("tweener:OnComplete(function() heard = heard .. 'first '; "
      "tweener:OnComplete(hear('second')); "
      "tweener:To(Engine.Vector3.New(0, 0, 0), 1, 0) end)"
      "; tweener:To(Engine.Vector3.New(10, 0, 0), 1, 0)");
  Frames(4);
  EXPECT_EQ(Heard(), "first ");
  Frames(4);
  EXPECT_EQ(Heard(), "second ");
  // The Bezier tweener alike.
  auto bezier = mover->AddComponent<BezierTweener>();
  Set("bezier", Value(bezier));
  Run("V = Engine.Vector3.New; pts = {V(0, 0, 0), V(1, 1, 0), V(2, 0, 0)}"
      "; bezier:OnComplete(function() bezier:OnComplete(hear('b2')); bezier:To(pts, 1, 0) end)"
      "; bezier:To(pts, 1, 0)");
  // Two tweens of one second, the second started by the first one's completion.
  Frames(8);
  EXPECT_EQ(Heard(), "b2 ");
}

TEST_F(TweenersTest, KillCompletesOnlyWhenAskedAndADestroyedTweenerIsDropped) {
  auto tweener = Normalized();
  Run("tweener:OnComplete(hear('done')); tweener:To(Engine.Vector3.New(10, 0, 0), 1, 0)");
  Frames(1);
  // Killing without completion keeps the registered function: the "done" heard after Kill(true)
  // below comes from this same registration. Kill(true) also moves the value to its end, x = 10.
  Run("tweener:Kill(false)");
  EXPECT_EQ(Heard(), "");
  EXPECT_FALSE(tweener->IsTweening());
  Run("tweener:To(Engine.Vector3.New(10, 0, 0), 1, 0); tweener:Kill(true)");
  EXPECT_EQ(Heard(), "done ");
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10);

  Run("tweener:OnComplete(hear('never')); tweener:To(Engine.Vector3.New(0, 0, 0), 1, 0)");
  // Destruction takes effect at the end of a frame, so the tween still advances once, from 10 to
  // 7.5. After that it must be gone from the engine's list and its completion stays silent.
  engine::Destroy(Value(tweener));
  Frames(6);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(engine::Tweens::Count(), 0);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10 - 10 * 0.25f);  // one frame before it went
}

TEST_F(TweenersTest, EditorsPreviewAndTheControllerDrivesThem) {
  auto host = SceneObject::Create("host");
  // The editor's object has to hang below the host before the controller is added, because the
  // controller looks for editors at that moment.
  mover->GetTransform().SetParent(&host->GetTransform());
  auto editor = mover->AddComponent<NormalizedTweenerEditor>();
  editor->curveX = editor->curveY = Line();
  editor->startValue = {0, 0};
  editor->endValue = {40, 80};
  editor->duration = 1;
  // It finds the editors below it when it wakes.
  auto controller = host->AddComponent<NormalizedTweenerController>();

  controller->play = true;
  Frames(1);  // the controller sets play; the editor starts in its own update
  Frames(2);
  // The controller's play flag acts as a button: it clears itself once the request is handed on.
  EXPECT_FALSE(controller->play);
  EXPECT_GT(rect->AnchoredPosition().x, 0);
  Frames(4);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{40, 80}));

  controller->reset = true;
  Frames(2);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0, 0}));

  // Setting the time previews that point directly: 0.5 of the way from (0, 0) to (40, 80) is (20,
  // 40). The time scale goes to the engine's global clock.
  controller->time = 0.5f;
  controller->timeScale = 0.5f;
  Frames(1);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{20, 40}));
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.5f);

  // A destroyed editor hands its settings to its template's editor.
  auto original = SceneObject::Create("template")->AddComponent<NormalizedTweenerEditor>();
  // The settings are handed over when the editor is really destroyed, hence the frame between
  // Destroy and the checks.
  editor->_templateScript = original;
  engine::Destroy(Value(editor));
  Frames(1);
  EXPECT_EQ(original->endValue, (Vector2{40, 80}));
  EXPECT_FLOAT_EQ(original->duration, 1);
}

}  // namespace
