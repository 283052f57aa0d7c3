/*
 * Checks tween steps by what they do to scene objects: scripts or direct TweenExtends calls queue
 * the steps, Frame moves time on, and the objects' members are read back and compared with values
 * worked out by hand. Steps run one after another, so an expected value depends on the time used
 * up by the steps before it. Script globals stay in the fixture's Lua state, which lets later
 * snippets and the C++ checks reach the same objects. Curves need a stricter order of Begin,
 * points and End, and the record that holds the points passes through a shared cache.
 */
#include "kq/ulib/tween/tween_extends.h"
#include "kq/timer/timer.h"
#include "kq/ulib/display/sprite3d.h"
#include "kq/ulib/tween/tween_bezier_info.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using engine::SceneObject;
using kq::ulib::TweenBezierInfo;
using kq::ulib::TweenExtends;

namespace {

class TweenExtendsTest : public LauncherTest {
 protected:
  TweenExtendsTest() { Frame(); }

  // Globals set by one call are still there for the next, because both run in the same state.
  base::Value Run(std::string_view script) { return lua.DoString(script); }
  double Number(std::string_view expression) {
    return Run("return " + std::string(expression)).As<double>();
  }
  // The names of the classes of the tween's targets, in order.
  std::string Targets(std::string_view tween) {
    // A component's name has a space of its own, so "o o (Engine.Transform)" reads as two targets:
    // the object, then its transform.
    return Run("local names = {} for _, t in ipairs(" + std::string(tween) +
               ".Tween.Targets) do names[#names + 1] = tostring(t) end "
               "return table.concat(names, ' ')")
        .As<std::string>();
  }

  // As a member of the derived class it is destroyed before the LauncherTest base, so the scripts'
  // state goes first.
  script::State lua;
};

TEST_F(TweenExtendsTest, AFamilyStepReachesTheHolderOnceAndDrivesOnlyTheValuesGiven) {
  Run(R"(
    o = Engine.SceneObject.New("o")
    o:SetX(1):SetY(2):SetZ(3)
    t = kq.ulib.TweenToLua.New(kq.Util.Tween(o))
    same = t:MoveTo(5, nil, nil, 100) == t
    t:MoveBy(nil, 10, nil, 100, "Linear", false, nil)
  )");
  // Each step hands back the wrapper it was called on, which is what makes chaining work.
  EXPECT_EQ(Run("return same"), base::Value(true));
  EXPECT_EQ(Targets("t"), "o o (Engine.Transform)");
  EXPECT_EQ(Run("return #t.Tween.Targets"), base::Value(2));  // the second step adds nothing
  // Half of the first step: x goes from 1 to 5, so it reads 1 + 4 * 0.5 = 3.
  Frame(50);
  EXPECT_DOUBLE_EQ(Number("o:GetX()"), 3);
  EXPECT_DOUBLE_EQ(Number("o:GetY()"), 2);  // not driven by the first step
  // Now at 150 ms. The first step ended at 100, and the 50 ms left over go to the second, so y is
  // 2 + 10 * 0.5 = 7.
  Frame(100);
  EXPECT_DOUBLE_EQ(Number("o:GetY()"), 7);
  EXPECT_DOUBLE_EQ(Number("o:GetZ()"), 3);

  // A plain transform is no layout rectangle: the rectangle families add nothing for it.
  Run(R"(
    r = kq.ulib.TweenToLua.New(kq.Util.Tween(o)):AnchoredTo(1, 1, 100):SizeDeltaSetTo(3, 4)
    ui = Engine.SceneObject.New("ui")
    ui:AddComponent(Engine.Image)
    u = kq.ulib.TweenToLua.New(kq.Util.Tween(ui:GetComponent(Engine.Image)))
    u:SizeDeltaSetTo(30, nil):FillAmountSetTo(0.25):LocalRotateSetBy(nil, nil, 90)
  )");
  EXPECT_EQ(Targets("r"), "o");
  // The size and rotation steps share one RectTransform, which is added once; the fill step finds
  // its holder in the image the tween was made with.
  EXPECT_EQ(Targets("u"), "ui (Engine.Image) ui (Engine.RectTransform)");
  // The Set forms take no time, so a single frame carries out all three.
  Frame();
  EXPECT_DOUBLE_EQ(Number("ui:GetRectTransform().sizeDelta.x"), 30);
  // The nil height is not driven, so it still reads the 100 it had before the step.
  EXPECT_DOUBLE_EQ(Number("ui:GetRectTransform().sizeDelta.y"), 100);
  EXPECT_DOUBLE_EQ(Number("ui:GetComponent(Engine.Image).fillAmount"), 0.25);
  EXPECT_NEAR(Number("ui:GetRotationZ()"), 90, 1e-4);
}

TEST_F(TweenExtendsTest, AlphaDrivesOnlyTheHoldersTheChecksCounted) {
  Run(R"(
    both = Engine.SceneObject.New("both")
    both:AddComponent(Engine.Image)
    both:AddComponent(Engine.CanvasGroup)
    kq.ulib.TweenToLua.New(kq.Util.Tween(both)):AlphaTo(0, 100)
    bare = Engine.SceneObject.New("bare")
    finished = false
    kq.ulib.TweenToLua.New(kq.Util.Tween(bare)):AlphaTo(0, 100):Finally(function()
      finished = true
    end)
  )");
  // One alpha value drives both holders, the group and the image, each from 1 towards 0.
  Frame(50);
  EXPECT_DOUBLE_EQ(Number("both:GetComponent(Engine.CanvasGroup).alpha"), 0.5);
  EXPECT_NEAR(Number("both:GetComponent(Engine.Image).color.a"), 0.5, 1e-6);
  EXPECT_EQ(Run("return finished"), base::Value(false));  // the empty step takes its time
  Frame(50);
  EXPECT_EQ(Run("return finished"), base::Value(true));

  // The materials of a renderer are the colour holders when there is no graphic.
  const auto mesh = SceneObject::Create("mesh");
  const auto renderer = mesh->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterials = {std::make_shared<engine::Material>(),
                               std::make_shared<engine::Material>()};
  const auto tween = kq::Util::Tween(mesh);
  // A Set form called straight from C++, with its single value in the list and no duration.
  TweenExtends::Step(*tween, TweenExtends::FamilyNamed("Alpha"), TweenExtends::Form::SetTo, {0.25});
  // The step has already brought the holders in: a further check reports false, and the count
  // stays at three, the mesh object and one for each material.
  EXPECT_FALSE(TweenExtends::CheckAlphaTargets(*tween));
  EXPECT_EQ(tween->Targets.size(), 3u);
  Frame();
  for (const auto& material : renderer->Materials()) {
    EXPECT_FLOAT_EQ(material->GetMainColor().a, 0.25f);
  }
}

TEST_F(TweenExtendsTest, TheColourFormsTakeFractionsPackedIntegersOrChannelsOf255) {
  struct Case {
    std::string call;
    base::Color end;
  };
  // Every case starts from (0.1, 0.2, 0.3, 1). By forms add to it without clamping:
  // ColorBy256(255, 0, 0) gives 0.1 + 255 / 255 = 1.1, and the packed 0x000033 adds 51 / 255 = 0.2
  // to blue for 0.5.
  const Case cases[] = {
      {"ColorTo(0xFF8000, 100)", {1, 128.f / 255, 0, 1}},
      {"ColorTo256(255, 128, 0, 100)", {1, 128.f / 255, 0, 1}},
      {"ColorTo(1, nil, 0.5, 100)", {1, 0.2f, 0.5f, 1}},
      {"ColorSetTo(0x7FFF00FF)", {1, 0, 1, 1}},  // bits above the 24 are ignored
      {"ColorSetBy256(nil, 51, nil)", {0.1f, 0.4f, 0.3f, 1}},
      {"ColorBy256(255, 0, 0, 100)", {1.1f, 0.2f, 0.3f, 1}},
      // One fraction is the red channel, not a packed colour truncated to black.
      {"ColorSetTo(0.5)", {0.5f, 0.2f, 0.3f, 1}},
      {"ColorSetBy(0.25)", {0.35f, 0.2f, 0.3f, 1}},
      {"ColorTo(0.5, nil, nil, 100)", {0.5f, 0.2f, 0.3f, 1}},
      {"ColorBy(0.5, nil, nil, 100, 'Linear')", {0.6f, 0.2f, 0.3f, 1}},
      {"ColorSetTo(0xFF0000)", {1, 0, 0, 1}},
      {"ColorSetBy(0x000033)", {0.1f, 0.2f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    // The snippet ends right after the colon, so the case's text completes it as a method call.
    Run(R"(
      o = Engine.SceneObject.New("o")
      image = o:AddComponent(Engine.Image)
      image.color = Engine.Color.New(0.1, 0.2, 0.3, 1)
      kq.ulib.TweenToLua.New(kq.Util.Tween(o)):)" +
        c.call);
    // Long enough for the timed forms to finish; the Set forms are done by then as well.
    Frame(100);
    const auto color = Run("return image.color").As<base::Color>();
    EXPECT_NEAR(color.r, c.end.r, 1e-5) << c.call;
    EXPECT_NEAR(color.g, c.end.g, 1e-5) << c.call;
    EXPECT_NEAR(color.b, c.end.b, 1e-5) << c.call;
  }
}

TEST_F(TweenExtendsTest, ABezierIsDescribedPointByPointAndItsRecordIsReused) {
  Run(R"(
    o = Engine.SceneObject.New("o")
    t = kq.ulib.TweenToLua.New(kq.Util.Tween(o))
    t:BeginMoveTo(100):BezierMoveTo(0, 10):BezierMoveTo(10, 10):BezierMoveTo(10, 0)
  )");
  // The shared pointer gives the C++ side the very tween the script is building, so its steps and
  // open curve can be looked at between calls.
  const auto tween = Run("return t.Tween").As<std::shared_ptr<kq::Tween>>();
  const auto open = TweenExtends::OpenCurve(*tween);
  ASSERT_TRUE(open);
  // Points are stored per axis, not per point: x holds 0, 10, 10, and z stays empty because no
  // call gave it a value.
  EXPECT_EQ(open->Valueses()[0], (std::vector<double>{0, 10, 10}));
  EXPECT_EQ(open->Valueses()[2], std::vector<double>{});
  // A second curve can't begin while one is open, even for another member.
  EXPECT_ERROR(Run("t:BeginLocalMoveTo(100)"), "there is bezier no end");
  Run("t:EndMoveTo()");
  EXPECT_ERROR(Run("t:EndMoveTo()"), "there is no bezier begin");
  EXPECT_ERROR(Run("t:BezierAnchoredBy(1, 2)"), "there is no bezier begin");
  // The whole curve becomes one step, and the calls that failed added none.
  EXPECT_EQ(tween->Steps.size(), 1u);
  EXPECT_FALSE(TweenExtends::OpenCurve(*tween));
  // End puts the record back in the cache with its values cleared; the pointer kept here shows
  // that it is the same object.
  ASSERT_EQ(TweenBezierInfo::cacheList().size(), 1u);
  EXPECT_EQ(TweenBezierInfo::cacheList().front(), open);
  EXPECT_TRUE(open->Valueses()[0].empty());

  Frame(50);  // half way along the curve from (0, 0) through (0, 10), (10, 10) to (10, 0)
  // At half time a cubic weighs its points 1, 3, 3, 1 over 8: x is (0 + 0 + 30 + 10) / 8 = 5 and y
  // is (0 + 30 + 30 + 0) / 8 = 7.5.
  EXPECT_NEAR(Number("o:GetX()"), 5, 1e-4);
  EXPECT_NEAR(Number("o:GetY()"), 7.5, 1e-4);
  EXPECT_DOUBLE_EQ(Number("o:GetZ()"), 0);

  // The next curve takes the same record; a By curve adds to where the member is.
  Run("t2 = kq.ulib.TweenToLua.New(kq.Util.Tween(o)):BeginMoveBy(100)");
  const auto again = Run("return t2.Tween").As<std::shared_ptr<kq::Tween>>();
  EXPECT_EQ(TweenExtends::OpenCurve(*again), open);
  EXPECT_TRUE(TweenBezierInfo::cacheList().empty());
  Run("t2:BezierMoveBy(nil, nil, 4):EndMoveBy()");
  Frame(50);
  Frame(50);
  // Only z was given a point, so it goes from 0 to 0 + 4.
  EXPECT_NEAR(Number("o:GetZ()"), 4, 1e-4);
}

TEST_F(TweenExtendsTest, ACurveLeftOpenByADroppedTweenIsNoOtherTweensCurve) {
  auto dropped = kq::Util::Tween(SceneObject::Create("a"));
  // Begun and never ended, so this curve is still open when its tween goes away.
  TweenExtends::Begin(*dropped, TweenExtends::Curves()[0], {100});
  dropped->Stop();
  dropped.reset();
  Frame();                        // the module lets the stopped tween go
  for (int i = 0; i < 20; ++i) {  // whichever address a new one gets
    // A new tween may be allocated where the dropped one was. A lookup by address alone would then
    // find the old curve here.
    auto fresh = kq::Util::Tween(SceneObject::Create("b"));
    EXPECT_FALSE(TweenExtends::OpenCurve(*fresh));
    TweenExtends::Begin(*fresh, TweenExtends::Curves()[2], {100});
    // Closing the curve leaves nothing open for the next pass to trip over.
    TweenExtends::End(*fresh, TweenExtends::Curves()[2], true);
  }
}

TEST_F(TweenExtendsTest, AScriptChainsControlStepsAndSteersTheTween) {
  Run(R"(
    sprite = kq.ulib.Sprite3D.New("s")
    stage = kq.ulib.UtilEngine.GetStageFullScreen(0)
    stage:AddChild(sprite)
    sprite.GameObject:AddComponent(Engine.CanvasGroup)
    heard = ""
    t = kq.ulib.TweenToLua.New(sprite:Tween())
    t:MoveTo(10, nil, nil, 100):Sleep(100):AlphaTo(0, 100):Finally(function()
      heard = heard .. "done"
    end)
    t.Rate = 2
  )");
  EXPECT_DOUBLE_EQ(Number("t.Rate"), 2);
  // The rate of 2 halves every duration: the move ends at 50 ms, the sleep at 100 and the fade at
  // 150.
  Frame(50);
  EXPECT_NEAR(Number("sprite.GameObject:GetWorldX()"), 10, 1e-4);
  Frame(50);
  EXPECT_DOUBLE_EQ(Number("sprite.GameObject:GetCanvasGroup().alpha"), 1);
  // 25 ms count as 50 of the fade's 100, hence half alpha, and Finally has not run yet.
  Frame(25);
  EXPECT_DOUBLE_EQ(Number("sprite.GameObject:GetCanvasGroup().alpha"), 0.5);
  EXPECT_EQ(Run("return heard"), base::Value(""));
  Frame(25);
  EXPECT_EQ(Run("return heard"), base::Value("done"));

  Run(R"(
    heard = ""
    s = kq.ulib.TweenToLua.New(sprite:Tween(sprite.GameObject))
    s:ScaleTo(3, 3, nil, 1000):Finally(function() heard = "stopped" end)
    s:Stop(true, true)
  )");
  // No frame has passed: Stop(true, true) itself puts the scale at its end value and calls the
  // Finally function.
  EXPECT_DOUBLE_EQ(Number("sprite.GameObject:GetScaleX()"), 3);
  EXPECT_EQ(Run("return heard"), base::Value("stopped"));
  // The wrapper takes only some kinds of tween; what Delay returns is refused with an error.
  EXPECT_ERROR(Run("kq.ulib.TweenToLua.New(sprite:Delay(10, nil))"), "TweenToLua");
}

TEST_F(TweenExtendsTest, ATargetDestroyedMidwayIsSkippedAndLaterTweensGoOn) {
  Run(R"(
    a = Engine.SceneObject.New("a")
    b = Engine.SceneObject.New("b")
    kq.ulib.TweenToLua.New(kq.Util.Tween(a, b)):MoveTo(10, nil, nil, 100):LocalMoveSetBy(0, 1, 0)
    later = Engine.SceneObject.New("later")
    kq.ulib.TweenToLua.New(kq.Util.Tween(later)):MoveTo(10, nil, nil, 100)
  )");
  Frame(50);
  Run("Engine.Object.Destroy(a)");
  Frame();  // it goes at the end of the frame
  Frame(34);
  Frame();
  // The tween goes on with b alone: x reaches 10, and the following step still runs and adds 1 to
  // y.
  EXPECT_NEAR(Number("b:GetX()"), 10, 1e-5);
  EXPECT_NEAR(Number("b:GetY()"), 1, 1e-5);
  // A tween made after the one that lost its target must still get its updates.
  EXPECT_NEAR(Number("later:GetX()"), 10, 1e-5);
}

}  // namespace
