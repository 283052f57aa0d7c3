/*
 * Drives the tween functions that scripts use, from Lua source run inside the test, and checks the
 * results on engine components. Each test starts tweens through Run, advances time in fixed
 * quarter-second frames and then reads either the component values or the marks that callbacks
 * left in a Lua string. Time moves only through Frames, so each expected number follows from the
 * frame count, the duration and the ease. Ease 1 is linear and is set wherever a value halfway
 * through should be easy to work out.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "presentation/presentation.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;

namespace {

class TweenLayerTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  // The Lua state has to exist before Run or Set is used. The script defines hear(mark), which
  // returns a function that appends its mark and a space to the global heard, so the string
  // records both which callbacks ran and in what order.
  TweenLayerTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
    panel = SceneObject::Create("panel");
    rect = panel->AddComponent<engine::RectTransform>();
    Run("heard = ''; T = Framework.TweenFactory; function hear(mark) return function() heard = "
        "heard .. mark .. ' ' end end");
    Set("panel", Value(panel));
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  void Set(const char* name, const Value& value) {
    lua->State()->Globals().Set(Value(name), value);
  }
  // Reading also empties the record, so each check sees only the marks made since the previous
  // one.
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  // Frames of a quarter second.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(0.25);
  }

  Ref<SceneObject> boot, panel;
  Ref<LuaManager> lua;
  Ref<engine::RectTransform> rect;
};

TEST_F(TweenLayerTest, ATimerCallsItsCompletionOnceAfterItsDuration) {
  Run("timer = T.NoneTo(2):OnComplete(hear('done'))");
  // Seven frames are 1.75 seconds, just short of the duration; the eighth reaches it. Four more
  // show that the callback does not repeat.
  Frames(7);
  EXPECT_EQ(Heard(), "");
  Frames(1);
  EXPECT_EQ(Heard(), "done ");
  Frames(4);
  EXPECT_EQ(Heard(), "");
  EXPECT_TRUE(Run("return timer:IsComplete()").As<bool>());
}

TEST_F(TweenLayerTest, SettingCallsReturnTheSameHandle) {
  // Comparing with == shows that the chain hands back the very same table. The metatable check
  // shows that the factory's handles have the same class as ones made by Tweener.New.
  EXPECT_TRUE(Run("local t = T.NoneTo(1); return t:SetDelay(1):SetEase(1):SetLoops(2):Pause() == t "
                  "and getmetatable(t) == getmetatable(Framework.Tweener.New(t:GetTween()))")
                  .As<bool>());
  EXPECT_TRUE(Run("local s = Framework.Sequence.New(); return s:AppendInterval(1) == s and "
                  "s.sequence == s:GetTween() and T.NoneTo(1).tweener ~= nil")
                  .As<bool>());
}

TEST_F(TweenLayerTest, AddOnCompleteChainsAndOnCompleteReplacesTheChain) {
  Run("t = "
      "T.NoneTo(1):OnComplete(hear('first')):AddOnComplete(hear('a')):AddOnComplete(hear('b'))");
  Frames(4);
  EXPECT_EQ(Heard(), "first a b ");
  // AddOnComplete also works with no earlier callback. A later OnComplete then drops everything
  // gathered so far, so only c is heard.
  Run("t = T.NoneTo(1):AddOnComplete(hear('a')):AddOnComplete(hear('b')):OnComplete(hear('c'))");
  Frames(4);
  EXPECT_EQ(Heard(), "c ");
}

TEST_F(TweenLayerTest, TheCallbackSlotsCallLua) {
  // Two loops of half a second fill four frames, two per loop. Auto-kill is off so that the tween
  // survives its completion and can be rewound and played below.
  Run("t = T.NoneTo(0.5):SetLoops(2):SetAutoKill(false)"
      ":OnStart(hear('start')):OnPlay(hear('play')):OnUpdate(hear('u'))"
      ":OnStepComplete(hear('step')):OnComplete(hear('complete')):OnPause(hear('pause'))"
      ":OnRewind(hear('rewind')):OnKill(hear('kill'))");
  Frames(4);
  // By frame: play, start and u; u and step; u; then u, step and complete. Start comes once, not
  // once per loop.
  EXPECT_EQ(Heard(), "play start u u step u u step complete ");
  Run("t:Rewind(); t:Play(); t:Pause(); t:Kill()");
  // No frame runs between the calls and this check, so these four callbacks fire inside the calls
  // themselves.
  EXPECT_EQ(Heard(), "rewind play pause kill ");
  // A killed tween ignores calls.
  Run("t:Restart(); t:Play()");
  EXPECT_FALSE(Run("return t:IsPlaying()").As<bool>());
  EXPECT_EQ(Heard(), "");
}

TEST_F(TweenLayerTest, KillDoesNotCompleteUnlessAsked) {
  Run("a = T.DOAnchorPosX(panel, 100, 1):OnComplete(hear('a')); b = T.DOAnchorPosY(panel, 50, 1)"
      ":OnComplete(hear('b'))");
  Frames(1);
  // After one frame both are under way. A plain Kill leaves x where it is and skips the
  // completion; Kill(true) first moves y to its end value of 50 and calls it.
  Run("a:Kill(); b:Kill(true)");
  EXPECT_EQ(Heard(), "b ");
  EXPECT_LT(rect->AnchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 50);
}

TEST_F(TweenLayerTest, ValueToHandsEachValueToLuaAndRunsWithoutASetter) {
  Run("values = {}; v = T.ValueTo(function(x) values[#values + 1] = x end, 1, 3, 1):SetEase(1)"
      "; quiet = T.ValueTo(nil, 0, 1, 1)");
  Frames(4);
  // The first value delivered is the one after the first frame, 1 + 2 * 0.25 = 1.5; the starting 1
  // is not passed on.
  EXPECT_EQ(Run("return table.concat(values, ' ')").ToString(), "1.5 2 2.5 3");
  EXPECT_TRUE(Run("return quiet:IsComplete()").As<bool>());
  // Ease 0 is out-quad: halfway through it gives 1 - 0.5 * 0.5 = 0.75 of the range.
  EXPECT_FLOAT_EQ(Run("return T.EasedValue(0, 10, 0.5, 0)").As<float>(), 7.5f);
  EXPECT_FLOAT_EQ(Run("return T.EasedValue(0, 10, 0.5, 1)").As<float>(), 5);
}

TEST_F(TweenLayerTest, LoopsRestartByDefault) {
  Run("t = T.DOAnchorPosX(panel, 100, 1):SetEase(1):SetLoops(2)");
  Frames(5);
  // Five frames are 1.25 seconds, so the second loop is a quarter done and has started again from
  // 0.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 25);
  // The second argument picks the loop type; 1 runs the second loop backwards. After 1.5 seconds
  // that loop is half done, so y has come down from 100 to 50.
  Run("y = T.DOAnchorPosY(panel, 100, 1):SetEase(1):SetLoops(2, 1)");
  Frames(6);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 50);  // on its way back
  // The argument says whether loops are included: two loops of 1 second against a single one.
  EXPECT_FLOAT_EQ(Run("return y:Duration(true)").As<float>(), 2);
  EXPECT_FLOAT_EQ(Run("return y:Duration(false)").As<float>(), 1);
  EXPECT_EQ(Run("return y:CompletedLoops()").As<int>(), 1);
}

TEST_F(TweenLayerTest, SizeDeltaXKeepsTheHeightOfTheCall) {
  rect->SetSizeDelta({10, 20});
  Run("T.DOSizeDeltaX(panel, 110, 1):SetEase(1)");
  rect->SetSizeDelta({10, 60});  // the height changes before the tween starts
  Frames(2);
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 60);
  Frames(2);
  // The end value was fixed as (110, 20) when the shortcut was called, so the height of 60 set
  // afterwards is animated back to 20. The starting width of 10 gives 60 halfway.
  EXPECT_EQ(rect->SizeDelta(), (Vector2{110, 20}));
}

TEST_F(TweenLayerTest, ShortcutsAnimateTheirComponents) {
  auto image = panel->AddComponent<engine::Image>();
  image->SetColor({1, 1, 1, 1});
  image->SetFillAmount(0);
  // No CanvasGroup has been added to the panel, so the last shortcut has to create one; the
  // assertion below relies on that.
  Run("T.DOFade(panel, 0, 1):SetEase(1); T.DOFillAmount(panel, 1, 1):SetEase(1)"
      "; T.DOAnchorPos(panel, 40, 80, 1):SetEase(1); T.DOScale(panel, 3, 3, 3, 1):SetEase(1)"
      "; T.DORotate(panel, 0, 0, 90, 1):SetEase(1); T.DOCanvasGroupFade(panel, 0, 1):SetEase(1)");
  Frames(2);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.5f);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{20, 40}));
  EXPECT_EQ(rect->LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_NEAR(rect->LocalEulerAngles().z, 45, 1e-3);
  ASSERT_TRUE(panel->GetComponent<engine::CanvasGroup>());
  EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(TweenLayerTest, OffsetsStartFromTheOffsetAtTheStart) {
  rect->SetOffsetMin({0, 0});
  Run("T.DOOffsetMin(panel, 10, 20, 1):SetEase(1):SetDelay(0.5)");
  Frames(1);
  // The delay of 0.5 is not over yet, so the start has not been taken. After four frames the tween
  // is half done: from (-10, -20) to (10, 20) that is (0, 0). A start taken at the call would have
  // given (5, 10).
  rect->SetOffsetMin({-10, -20});
  Frames(3);
  EXPECT_EQ(rect->OffsetMin(), (Vector2{0, 0}));
}

TEST_F(TweenLayerTest, TextIsTypedInWithItsTags) {
  auto text = panel->AddComponent<engine::Text>();
  Run("T.DOText(panel, '<color=#ff0000>ab</color>cd', 1):SetEase(1)");
  Frames(2);
  // Tags do not count as typed characters: half of the four visible ones is ab, and the closing
  // tag is already there so that the markup stays balanced.
  EXPECT_EQ(text->GetText(), "<color=#ff0000>ab</color>");
  Frames(2);
  EXPECT_EQ(text->GetText(), "<color=#ff0000>ab</color>cd");
}

TEST_F(TweenLayerTest, AMissingTargetRaises) {
  // The panel has only a RectTransform here, so the fade finds nothing to colour. The error names
  // both the shortcut and the object.
  EXPECT_ERROR(Run("T.DOFade(panel, 0, 1)"), "TweenFactory.DOFade: \"panel\" has no Graphic");
  Set("plain", Value(SceneObject::Create("plain")));
  EXPECT_ERROR(Run("T.DOAnchorPos(plain, 0, 0, 1)"), "\"plain\" has no RectTransform");
  EXPECT_ERROR(Run("T.DOMaterialFade(plain, '_Color', 0, 1)"), "has no Renderer");
  EXPECT_ERROR(Run("T.NoneTo(1):SetEase(40)"), "ease kind 40");
}

TEST_F(TweenLayerTest, MaterialShortcutsFadeEverySharedMaterialSideBySide) {
  auto renderer = panel->AddComponent<engine::Renderer>();
  auto first = std::make_shared<engine::Material>(), second = std::make_shared<engine::Material>();
  renderer->sharedMaterials = {first, second};
  Run("fade = T.DOMaterialFade(panel, '_Color', 0, 2):SetEase(1)");
  // Two fades of 2 seconds still last 2 in total, so they run together rather than one after the
  // other.
  EXPECT_FLOAT_EQ(Run("return fade:Duration(true)").As<float>(), 2);
  Frames(4);
  // The sequence's ease is its time line's; each fade keeps its own, out-quad.
  EXPECT_FLOAT_EQ(first->GetMainColor().a, 0.25f);
  EXPECT_FLOAT_EQ(second->GetMainColor().a, 0.25f);
  Run("T.DOMaterialColor(panel, '_Tint', 0, 0, 0, 1, 1)");
  Frames(4);
  // The fade has gone on during these frames and reaches its full 2 seconds here, so its alpha is
  // 0 just as the one-second tint finishes.
  EXPECT_FLOAT_EQ(first->GetMainColor().a, 0);
  EXPECT_EQ(second->GetColor("_Tint"), (Color{0, 0, 0, 1}));
}

TEST_F(TweenLayerTest, SequencesFromLua) {
  // The time line is: x from 0 to 1, moved at 1, a pause until 1.5, y until 2. Insert and
  // InsertCallback place their items at absolute times, scale from 0 to 0.5 and rest at 1.25,
  // without lengthening the whole.
  Run("s = Framework.Sequence.New()"
      ":Append(T.DOAnchorPosX(panel, 100, 1):SetEase(1))"
      ":AppendCallback(hear('moved'))"
      ":AppendInterval(0.5)"
      ":Append(T.DOAnchorPosY(panel, 100, 0.5):SetEase(1))"
      ":Insert(0, T.DOScaleX(panel, 2, 0.5):SetEase(1))"
      ":InsertCallback(1.25, hear('rest'))"
      ":OnComplete(hear('done'))");
  EXPECT_FLOAT_EQ(Run("return s:Duration(true)").As<float>(), 2);
  Frames(2);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 50);
  // This brings the time to 1.25 exactly, which is enough for the inserted callback to fire, after
  // moved although it was added later.
  Frames(3);
  EXPECT_EQ(Heard(), "moved rest ");
  Frames(3);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, 100}));
  EXPECT_EQ(Heard(), "done ");
}

TEST_F(TweenLayerTest, ALuaErrorInACallbackIsAWarningAndATweenOfADestroyedObjectIsDropped) {
  Run("t = T.DOAnchorPosX(panel, 100, 1):OnUpdate(function() error('oops') end)");
  Frames(1);
  const auto lines = LogLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("update callback failed") != std::string::npos &&
           line.find("oops") != std::string::npos;
  }));
  EXPECT_TRUE(TakeErrors().empty());
  // Passing nil empties the update slot, so the failing function is not called again. The kill
  // callback is there to show that dropping a tween with its target does not call it.
  Run("t:OnUpdate(nil):OnKill(hear('kill'))");
  engine::Destroy(Value(panel));
  Frames(2);
  EXPECT_EQ(engine::Tweens::Count(), 0);
  EXPECT_EQ(Heard(), "");
}

}  // namespace
