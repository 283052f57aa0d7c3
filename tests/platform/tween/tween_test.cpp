/*
 * Advances tweens by frames of a quarter second and checks the values they write and the callbacks
 * they fire. A tween reads its start through a getter and writes through a setter, and it stays in
 * a shared list that RunFrame drives until it completes, is killed or loses its target. Expected
 * numbers follow from the time run, less a delay, divided by the duration; linear easing is set
 * where plain fractions are wanted. A sequence takes its parts out of that list and moves them
 * along its own time line.
 */
#include <cmath>

#include "platform/base/data/easing.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class TweenTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }

  // A tween of `value` to `end`.
  std::shared_ptr<ValueTweener<float>> Number(float end, float duration) {
    // Reads and writes the fixture's value, so a second tween made in the same test starts from
    // whatever the first has left there.
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                             duration);
  }
  // Frames of a quarter second.
  static void Frames(int count, double seconds = 0.25) {
    for (int i = 0; i < count; ++i) RunFrame(seconds);
  }
  // The callbacks of a tween, in the order they ran.
  std::string Record(Tween& tween) {
    using S = Tween::Slot;
    // The update callback has no entry, so it does not appear in what Heard returns.
    const std::pair<S, const char*> slots[] = {{S::Start, "start"},       {S::Play, "play"},
                                               {S::Pause, "pause"},       {S::Rewind, "rewind"},
                                               {S::StepComplete, "step"}, {S::Complete, "complete"},
                                               {S::Kill, "kill"}};
    for (const auto& [slot, name] : slots) {
      // The name is copied into a string of the lambda's own, and the callbacks write to the
      // fixture, which has to outlive the tween.
      tween.On(slot, [this, name = std::string(name)] { heard += name + " "; });
    }
    return {};
  }
  // Returns the record and empties it, so a check sees what has happened since the last call. A
  // bare call throws away what came before.
  std::string Heard() { return std::exchange(heard, ""); }

  float value = 0;
  std::string heard;
};

TEST_F(TweenTest, ANumberEasesOutQuadByDefaultAndIsKilledWhenComplete) {
  auto tween = Number(100, 1);
  Record(*tween);
  EXPECT_EQ(tween->GetEase(), Ease::OutQuad);
  EXPECT_TRUE(tween->IsPlaying());
  // Half of the second has passed, and out-quad gives 1 - (1 - 0.5)² = 0.75 of the way.
  Frames(2);
  EXPECT_FLOAT_EQ(value, 75);  // out-quad at half way
  EXPECT_EQ(Heard(), "play start ");
  Frames(2);
  EXPECT_FLOAT_EQ(value, 100);
  // A single loop counts as a step too, and its callback comes before those for completion and
  // removal.
  EXPECT_EQ(Heard(), "step complete kill ");
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  auto tween = Number(10, 1);
  tween->SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(1);
  value = 6;  // changed during the delay: the tween starts from here
  // The second frame uses up the 0.5 s delay exactly, so the start value 6 is read but nothing has
  // moved yet. Two more frames are half the duration: 6 + (10 - 6) * 0.5 = 8.
  Frames(1);
  EXPECT_FLOAT_EQ(value, 6);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_FLOAT_EQ(tween->StartValue(), 6);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    std::vector<float> seen;  // after each frame of 0.25 s, one loop lasting 0.5 s
  };
  // A frame is half a loop, so the odd frames stand in the middle of one. Restart stays at 10
  // after the last frame because no further loop follows; Incremental starts its second loop at 10
  // and adds another 10.
  const Case cases[] = {
      {LoopType::Restart, {5, 0, 5, 10}},
      {LoopType::Yoyo, {5, 10, 5, 0}},
      {LoopType::Incremental, {5, 10, 15, 20}},
  };
  for (const Case& c : cases) {
    // Put back before the tween is made, because the previous case leaves its last value behind.
    value = 0;
    auto tween = Number(10, 0.5f);
    tween->SetEase(Ease::Linear).SetLoops(2, c.type);
    int steps = 0;
    tween->OnStepComplete([&] { ++steps; });
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
      Frames(1);
      seen.push_back(value);
    }
    // At the end of its first loop Restart already shows the start of the second.
    EXPECT_EQ(seen, c.seen) << static_cast<int>(c.type);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(tween->CompletedLoops(), 2);
    EXPECT_FALSE(tween->IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndZeroLoopsPlayOnce) {
  auto endless = Number(10, 0.5f);
  endless->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  EXPECT_TRUE(std::isinf(endless->Duration()));
  // 41 frames are 10.25 s, which makes 20 whole loops of 0.5 s and half of the next.
  Frames(41);
  EXPECT_TRUE(endless->IsActive());
  EXPECT_EQ(endless->CompletedLoops(), 20);
  EXPECT_FLOAT_EQ(value, 5);
  endless->Complete();  // ends with the loop it is in, a backward one
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(endless->IsActive());

  auto once = Number(1, 0.5f);
  // Zero loops are stored as one, so the duration is that of a single play.
  once->SetLoops(0);
  EXPECT_EQ(once->Loops(), 1);
  EXPECT_FLOAT_EQ(once->Duration(), 0.5f);
}

TEST_F(TweenTest, SpeedAndUnscaledTime) {
  auto fast = Number(10, 1);
  fast->SetEase(Ease::Linear).SetSpeed(2);
  float other = 0;
  auto unscaled = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 1);
  unscaled->SetEase(Ease::Linear).SetUnscaled();
  Time::SetScale(0.5f);
  // The seconds given to RunFrame are real time; the time scale is applied to them for the first
  // tween and not for the unscaled one.
  Frames(2);
  EXPECT_FLOAT_EQ(value, 5);  // 0.25 s of game time at twice the speed
  EXPECT_FLOAT_EQ(other, 5);  // half of the real second
}

TEST_F(TweenTest, FromJumpsToTheEndValueAndReturns) {
  value = 3;
  auto tween = Number(10, 1);
  tween->From();
  tween->SetEase(Ease::Linear);
  // The value jumps within From itself, before a frame has run. The 3 it had becomes the end, so
  // half way gives 10 - 7 * 0.5 = 6.5.
  EXPECT_FLOAT_EQ(value, 10);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 6.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 3);

  value = 3;
  Number(2, 1)->From(true);  // relative: from 5 back to 3
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, VectorsColoursAndSnapping) {
  Vector3 position;
  auto move = Tweens::To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; },
                                  {10, 20, 30}, 1);
  move->SetSnapping().SetEase(Ease::Linear);
  Color colour{0, 0, 0, 1};
  auto paint =
      Tweens::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, {1, 0.5f, 0, 0}, 1);
  paint->SetEase(Ease::Linear);
  Frames(1);
  // 2.5 becomes 3 and not the even 2, so halves are rounded up here. The tween snaps what it
  // writes, on each of the three axes.
  EXPECT_EQ(position, (Vector3{3, 5, 8}));  // 2.5, 5, 7.5 rounded
  EXPECT_FLOAT_EQ(colour.r, 0.25f);
  EXPECT_FLOAT_EQ(colour.a, 0.75f);
}

TEST_F(TweenTest, MaterialColoursAndAlpha) {
  auto material = std::make_shared<Material>();
  material->SetColor("_Glow", {1, 0, 0, 1});
  // Nobody here keeps the returned pointer; the tween runs on because the shared list holds it.
  Tweens::ToMaterialAlpha(material, 0, 1, "_Glow")->SetEase(Ease::Linear);
  auto tint = Tweens::ToMaterialColor(material, {0, 0, 1, 1}, 1);
  tint->SetEase(Ease::Linear);
  Frames(2);
  // The alpha tween leaves red, green and blue of the named colour alone, and the tint works on
  // the main colour, so the two do not meet.
  EXPECT_EQ(material->GetColor("_Glow"), (Color{1, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(material->GetMainColor().r, 0.5f);  // from white
  material->Unload();
  // The tint has half its second left, so it is the unloading that ends it, at the next frame.
  Frames(1);
  EXPECT_FALSE(tint->IsActive());
}

TEST_F(TweenTest, RotationsByMode) {
  struct Case {
    RotateMode mode;
    Vector3 start, end;
    float halfwayY;  // the y angle half way, from 0 to 360
  };
  // Fast turns from 10 to 350 by -20 degrees, so half way is 0. FastBeyond360 runs the full 400
  // and passes 200. The two adding modes take the end as a turn on top of the start: 90 + 90 / 2 =
  // 135.
  const Case cases[] = {
      {RotateMode::Fast, {0, 10, 0}, {0, 350, 0}, 0},            // the short way, through 0
      {RotateMode::FastBeyond360, {0, 0, 0}, {0, 400, 0}, 200},  // the long way
      {RotateMode::LocalAxisAdd, {0, 90, 0}, {0, 90, 0}, 135},
      {RotateMode::WorldAxisAdd, {0, 90, 0}, {0, 90, 0}, 135},
  };
  for (const Case& c : cases) {
    Quaternion rotation = Quaternion::Euler(c.start);
    auto tween = Tweens::ToRotation([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
                                    c.end, 1, c.mode);
    tween->SetEase(Ease::Linear);
    Frames(2);
    float y = rotation.EulerAngles().y;
    // The short way passes through 0, where rounding may give an angle just under 360. Without
    // this step such a result would look a whole turn away from the expected 0.
    if (y > 359.99f) y -= 360;
    EXPECT_NEAR(y, c.halfwayY, 0.01f) << static_cast<int>(c.mode);
    // Finishes the tween while rotation still exists. Its getter and setter refer to that
    // variable, which goes at the end of this pass of the loop.
    Frames(2);
  }
}

TEST_F(TweenTest, TextIsTypedInWithTagsKeptWhole) {
  std::string text;
  std::vector<std::string> seen;
  auto tween = Tweens::ToText([&] { return text; },
                              [&](const std::string& t) {
                                text = t;
                                seen.push_back(t);
                              },
                              "a<b>bc</b>d", 1);
  tween->SetEase(Ease::Linear);
  Frames(4);
  // The text has four visible characters for four frames, so one is added per frame. Tags take no
  // time: the opening one comes along with "a" and the closing one with "c".
  EXPECT_THAT(seen, testing::ElementsAre("a<b>", "a<b>b", "a<b>bc</b>", "a<b>bc</b>d"));

  text = "xyz";  // the start text's rest follows what is typed
  Tweens::ToText([&] { return text; }, [&](const std::string& t) { text = t; }, "ab", 1)
      ->SetEase(Ease::Linear);
  Frames(2);
  // Half way, one of the two characters has been typed. It replaces the first of "xyz", and "yz"
  // still stands behind it.
  EXPECT_EQ(text, "ayz");
}

TEST_F(TweenTest, ControlsAndAKilledTweenIgnoresCalls) {
  auto tween = Number(10, 1);
  tween->SetEase(Ease::Linear).SetAutoKill(false).SetDelay(0.25f);
  Record(*tween);
  // 0.75 s less the delay of 0.25 s is half the duration.
  Frames(3);
  EXPECT_FLOAT_EQ(value, 5);
  tween->Pause();
  Frames(2);
  EXPECT_FLOAT_EQ(value, 5);
  tween->Play();
  Frames(1);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_EQ(Heard(), "play start pause play ");

  tween->Rewind();
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(tween->IsPlaying());
  tween->Restart();
  // One frame goes to the delay and one to the movement, which gives 2.5.
  Frames(2);  // the delay runs again
  EXPECT_FLOAT_EQ(value, 2.5f);
  // Restart rewinds by itself, so it adds a "rewind" to the one from Rewind. There is no second
  // "start".
  EXPECT_EQ(Heard(), "rewind rewind play ");

  tween->Complete();
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_TRUE(tween->IsActive());  // no auto-kill
  // Completed by a call, the tween reports no "step", unlike one that runs to its end by frames.
  EXPECT_EQ(Heard(), "complete ");
  tween->Kill();
  EXPECT_EQ(Heard(), "kill ");

  // After Kill the object can still be called, but nothing takes effect: the value, delay and loop
  // count stay as they were and no callback runs, not even for Kill(true).
  tween->Rewind();
  tween->Restart();
  tween->SetDelay(3).SetLoops(4);
  tween->Kill(true);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FLOAT_EQ(tween->Delay(), 0.25f);
  EXPECT_EQ(tween->Loops(), 1);
  EXPECT_EQ(Heard(), "");
}

TEST_F(TweenTest, KillWithCompleteEndsFirst) {
  auto plain = Number(10, 1);
  Record(*plain);
  Frames(1);
  Heard();
  plain->Kill();
  // Without the flag the value stays where the tween had brought it, and no completion is
  // reported.
  EXPECT_LT(value, 10);
  EXPECT_EQ(Heard(), "kill ");
  auto completed = Number(10, 1);
  Record(*completed);
  completed->Kill(true);
  EXPECT_FLOAT_EQ(value, 10);
  // This tween has not had a frame. Completing it still fires "start" first, but there is no
  // "play".
  EXPECT_EQ(Heard(), "start complete kill ");
}

TEST_F(TweenTest, ACallbackErrorIsAWarningAndTheTweenGoesOn) {
  auto tween = Number(10, 1);
  // Throws at every update. Four frames must give four warnings, which shows that the first
  // failure neither removed the callback nor stopped the tween.
  tween->OnUpdate([] { throw base::Error("broken"); });
  Frames(4);
  EXPECT_FLOAT_EQ(value, 10);
  const auto lines = LogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("update callback failed: broken") != std::string::npos;
                          }),
            4);
  // The failures are in the log as warnings and must not be counted among the errors.
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TweenTest, ATweenWhoseTargetDiedIsDroppedWithoutCallbacks) {
  auto object = SceneObject::Create("mover");
  Ref<Transform> transform = &object->GetTransform();
  auto byTarget = Number(10, 1);
  // This tween works on the fixture's value and is tied to the object by its target alone. The
  // next one has no target set; there, the reference inside its getter and setter is the tie.
  byTarget->SetTarget(Ref<Object>(object.Get()));
  Record(*byTarget);
  auto bySetter =
      Tweens::To<Vector3>([transform] { return transform->LocalPosition(); },
                          [transform](Vector3 v) { transform->SetLocalPosition(v); }, {1, 1, 1}, 1);
  Frames(1);
  Heard();
  Destroy(Value(object));
  Frames(2);  // destroyed at the end of the first
  EXPECT_FALSE(byTarget->IsActive());
  EXPECT_FALSE(bySetter->IsActive());
  // Dropping is not killing: not even the "kill" callback runs.
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ASequenceGoesWithATargetOfItsParts) {
  auto object = SceneObject::Create("part");
  auto later = Number(10, 1);
  // The target is set on the part and not on the sequence, which therefore has to look at the
  // targets of its parts, even of one that starts later.
  later->SetTarget(Ref<Object>(object.Get()));
  auto sequence = Tweens::NewSequence();
  sequence->AppendInterval(1).Append(later);
  Record(*sequence);
  Frames(1);
  Heard();
  Destroy(Value(object));
  Frames(2);  // destroyed at the end of the first; the part is not reached yet
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(Heard(), "");
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNext) {
  struct Maker : Behaviour {
    std::function<void()> make;
    void OnUpdate() override {
      // Empties make before calling it, so the tween is created in one frame only.
      if (make) std::exchange(make, nullptr)();
    }
  };
  Types().Include([](Registry& types) { types.Class<Maker, Behaviour>("Test.TweenMaker"); });
  auto maker = SceneObject::Create("maker")->AddComponent<Maker>();
  maker->make = [this] { Number(10, 1)->SetEase(Ease::Linear); };
  // The tween is created in the middle of this frame and must not be advanced by it; otherwise the
  // value would already be 2.5.
  Frames(1);
  EXPECT_FLOAT_EQ(value, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, EasesFollowTheSharedCurves) {
  using base::ease::Curve;
  // Unset is paired with the out-quad curve because that is the default ease.
  const std::pair<Ease, Curve> shared[] = {
      {Ease::Linear, base::ease::Linear},
      {Ease::InSine, base::ease::SineIn},
      {Ease::OutQuad, base::ease::QuadraticOut},
      {Ease::InOutCubic, base::ease::CubicInOut},
      {Ease::OutQuart, base::ease::QuarticOut},
      {Ease::InQuint, base::ease::QuinticIn},
      {Ease::InOutExpo, base::ease::ExponentialInOut},
      {Ease::OutCirc, base::ease::CircularOut},
      {Ease::InElastic, base::ease::ElasticIn},
      {Ease::OutBack, base::ease::BackOut},
      {Ease::InOutBounce, base::ease::BounceInOut},
      {Ease::Unset, base::ease::QuadraticOut},
  };
  for (const auto& [ease, curve] : shared) {
    for (float t : {0.f, 0.3f, 0.5f, 0.8f, 1.f}) {
      // Evaluate is given a duration of 2 and twice the time, while the shared curve runs from 0
      // by 1 over a duration of 1. Equal results show that the time is taken relative to the
      // duration.
      EXPECT_NEAR(Evaluate(ease, t * 2, 2), curve(t, 0, 1, 1), 1e-6) << static_cast<int>(ease);
    }
  }
  // Flashes run between start and end: three by default, ending at the end; an even count ends
  // at the start.
  EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1, 3), 1);
  // Three flashes over 3 s go up, down and up again, so 1.5 s is the middle of the way down.
  EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1.5f, 3), 0.5f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1, 1, {2, 0, true}), 0);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutFlash, 1, 1), 1);
  // A first parameter of 3 makes OutBack swing further past the end than its default does.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, 1, {3, 0, true}), Evaluate(Ease::OutBack, 0.7f, 1));
  EXPECT_FLOAT_EQ(Evaluate(Ease::InternalZero, 0, 1), 1);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0, 0), 1);  // no duration: at the end at once
}

TEST_F(TweenTest, SequencesPlacePartsOnOneTimeLine) {
  float x = 0, y = 0;
  auto moveX = Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 10, 1);
  auto moveY = Tweens::To<float>([&] { return y; }, [&](float v) { y = v; }, 10, 1);
  auto alsoX = Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 20, 0.5f);
  for (auto* t : {moveX.get(), moveY.get(), alsoX.get()}) t->SetEase(Ease::Linear);
  auto sequence = Tweens::NewSequence();
  std::string order;
  // The parts lie at 0 to 1 s, 1.5 to 2.5 s and 2.5 to 3 s. InsertCallback takes a time on the
  // line itself and does not move the end, so alsoX still follows moveY directly.
  sequence->AppendCallback([&] { order += "begin "; })
      .Append(moveX)
      .AppendInterval(0.5f)
      .Append(moveY)
      .InsertCallback(1.25f, [&] { order += "pause "; })
      .Append(alsoX);  // starts where moveX left x
  Record(*sequence);
  EXPECT_FLOAT_EQ(sequence->Duration(), 3);
  // The three tweens have left the shared list, and the sequence alone is counted.
  EXPECT_EQ(Tweens::Count(), 1);
  moveX->Kill();  // the sequence drives it
  EXPECT_TRUE(moveX->IsActive());

  Frames(2);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(order, "begin ");
  // Five frames in all are 1.25 s, the exact time of the inserted callback, in the gap between the
  // two moves.
  Frames(3);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_EQ(order, "begin pause ");
  Frames(3);
  EXPECT_FLOAT_EQ(y, 5);
  Frames(2);
  EXPECT_FLOAT_EQ(y, 10);
  // 2.75 s is half of alsoX, which goes from the 10 left by moveX to 20.
  Frames(1);
  EXPECT_FLOAT_EQ(x, 15);
  Frames(1);
  EXPECT_FLOAT_EQ(x, 20);
  EXPECT_FALSE(sequence->IsActive());
  // The parts end together with the sequence that drives them.
  EXPECT_FALSE(moveY->IsActive());
  EXPECT_EQ(Heard(), "play start step complete kill ");
}

TEST_F(TweenTest, SequencesNestLoopAndCompleteWithOrWithoutCallbacks) {
  int calls = 0;
  auto inner = Tweens::NewSequence();
  inner->Append(Number(10, 0.5f)).AppendCallback([&] { ++calls; });
  auto outer = Tweens::NewSequence();
  outer->AppendInterval(0.25f).Append(inner).SetLoops(3, LoopType::Restart);
  // At 0.75 s the inner callback has run once. Restart shows the second loop at its start, so the
  // value is 0 again and not 10.
  Frames(3);  // one loop of 0.75 s, and the second starts its parts again
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(value, 0);
  // 1.25 s is 0.5 s into the second loop. Less the interval, the inner tween is half way, and
  // out-quad gives 7.5.
  Frames(2);
  EXPECT_FLOAT_EQ(value, 7.5f);
  Frames(1);
  EXPECT_EQ(calls, 2);

  outer->Complete();  // without the placed callbacks
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(value, 10);

  auto again = Tweens::NewSequence();
  again->AppendCallback([&] { ++calls; }).AppendInterval(1);
  // With true, the callbacks placed on the time line are run as well.
  again->Complete(true);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, ASequenceThatStartedTakesNoParts) {
  auto sequence = Tweens::NewSequence();
  sequence->AppendInterval(1);
  Frames(1);
  sequence->Append(Number(1, 1));
  // The late tween is left out without an error, and the interval is length but not a part. A null
  // tween still throws, even though the sequence has started.
  EXPECT_EQ(sequence->PartCount(), 0u);
  EXPECT_FLOAT_EQ(sequence->Duration(), 1);
  EXPECT_ERROR(sequence->Append(nullptr), "a sequence takes a tween");
}

}  // namespace
