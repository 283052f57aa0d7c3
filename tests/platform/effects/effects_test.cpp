/*
 * Steps particles, a position constraint, a video player and a skeleton graphic through simulated
 * frames and checks the state they reach. Each test builds its scene objects, advances game time
 * with Frame in chosen steps, then compares counts, positions, events or pixels. Where a component
 * acts on waking, its object is made inactive first, so that the settings are in place when it
 * becomes active.
 */
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/effects/particle_system.h"
#include "platform/engine/effects/skeleton_graphic.h"
#include "platform/engine/effects/video_player.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/position_constraint.h"
#include "platform/engine/scene/scene_object.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class EffectsTest : public ProcessTest {
 protected:
  // GoogleTest runs this once, before the first test of the suite, so the engine's types are
  // included before a test adds a component.
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
  static void Frame(double seconds = 0.1) { RunFrame(seconds); }
};

TEST_F(EffectsTest, ParticlesAreEmittedAtTheirRateLiveTheirLifetimeAndDraw) {
  Global<Window>().Open({.width = 64, .height = 48, .headless = true});
  auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 1;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 1, 1};
  camera->GetTransform().SetPosition({0, 0, -5});

  auto object = SceneObject::Create("Sparks");
  object->SetActive(false);
  auto system = object->AddComponent<ParticleSystem>();
  system->main.startLifetime = 1;
  // No speed and, below, an emitter of no extent keep the particles at the origin, behind the
  // centre pixel (32, 24) that the test reads.
  system->main.startSpeed = 0;
  system->main.startSize = 2;  // one particle covers the camera's view
  system->main.startColor = {1, 0, 0, 1};
  system->main.duration = 1;
  system->main.loop = false;
  system->emission.rateOverTime = 10;
  system->shape.scale = {0, 0, 0};
  object->SetActive(true);  // wakes playing, with its renderer
  ASSERT_TRUE(system->GetRenderer());
  EXPECT_TRUE(system->IsPlaying());

  // Quarter seconds are exact in binary, so these steps add up to the one-second limits without
  // rounding.
  Frame(0.25);
  EXPECT_EQ(system->ParticleCount(), 2);  // 2.5 owed, half a particle kept for later
  EXPECT_EQ(Screen::ReadPixels()->GetPixel32(32, 24), (Color32{255, 0, 0, 255}));
  Frame(0.25);
  // The half kept back joins the next 2.5 to make three, hence 5 and not 4.
  EXPECT_EQ(system->ParticleCount(), 5);
  Frame(0.25);
  Frame(0.25);  // the round of a second ends: emission stops
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_EQ(system->ParticleCount(), 10);
  Frame(0.25);  // the first two have lived their second
  EXPECT_EQ(system->ParticleCount(), 8);
  // Batches of 2, 3, 2 and 3 die in the order they came: five particles are left at 1.5 s, three
  // at 1.75 s and none at 2 s.
  Frame(0.25);
  Frame(0.25);
  EXPECT_EQ(system->ParticleCount(), 3);
  EXPECT_TRUE(system->IsAlive());
  Frame(0.25);
  EXPECT_FALSE(system->IsAlive());
  EXPECT_EQ(Screen::ReadPixels()->GetPixel32(32, 24), (Color32{0, 0, 255, 255}));

  // A full round owes ten particles, but the second frame already reaches the cap of 3, and none
  // of them dies within the four frames.
  system->main.maxParticles = 3;
  system->Play();
  for (int i = 0; i < 4; ++i) Frame(0.25);
  EXPECT_EQ(system->ParticleCount(), 3);
  // Clears the living particles at once; the count is 0 with no frame in between.
  system->Stop(true);
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(EffectsTest, AConstraintHoldsItsObjectAtTheWeightedMeanOfItsSources) {
  auto a = SceneObject::Create("A"), b = SceneObject::Create("B");
  a->GetTransform().SetPosition({0, 0, 0});
  b->GetTransform().SetPosition({10, 20, 0});
  auto follower = SceneObject::Create("Follower");
  follower->GetTransform().SetPosition({5, 5, 5});
  auto constraint = follower->AddComponent<PositionConstraint>();
  Frame();
  EXPECT_EQ(follower->GetTransform().Position(), (Vector3{5, 5, 5}));  // no source: left alone

  constraint->AddSource({&a->GetTransform(), 1});
  constraint->AddSource({&b->GetTransform(), 3});
  constraint->translationOffset = {0, 1, 0};
  Frame();
  // x is (1 * 0 + 3 * 10) / 4 = 7.5 and y is (3 * 20) / 4 = 15, plus the offset of 1. The
  // follower's own position has no share in it.
  EXPECT_EQ(follower->GetTransform().Position(), (Vector3{7.5f, 16, 0}));

  // Both sources are now B, so the mean is B's position whatever the weights, and only the offset
  // is added.
  constraint->SetSource(0, {&b->GetTransform(), 1});
  b->GetTransform().SetPosition({2, 2, 2});
  Frame();
  EXPECT_EQ(follower->GetTransform().Position(), (Vector3{2, 3, 2}));
  EXPECT_ERROR(constraint->SetSource(2, {}), "constraint source 2 is out of range");
  constraint->constraintActive = false;
  // An inactive constraint leaves its object where it last held it, although the source moves.
  b->GetTransform().SetPosition({0, 0, 0});
  Frame();
  EXPECT_EQ(follower->GetTransform().Position(), (Vector3{2, 3, 2}));
}

TEST_F(EffectsTest, AVideoPlayerPreparesInALaterFrameAndReachesItsEndByGameTime) {
  auto object = SceneObject::Create("Video");
  object->SetActive(false);
  auto player = object->AddComponent<VideoPlayer>();
  player->length = 1;
  player->playOnAwake = false;
  object->SetActive(true);
  std::string heard;
  player->prepareCompleted.Add([&](const Ref<VideoPlayer>& p) {
    EXPECT_EQ(p.Get(), player.Get());
    heard += "prepared;";
  });
  player->loopPointReached.Add([&](const Ref<VideoPlayer>&) { heard += "end;"; });
  Frame();
  EXPECT_EQ(heard, "");

  player->Play();
  EXPECT_FALSE(player->IsPrepared());
  // The frame that prepares the video does not advance it: the end comes four frames of 0.25 s
  // later, not three.
  Frame(0.25);
  EXPECT_EQ(heard, "prepared;");
  for (int i = 0; i < 3; ++i) Frame(0.25);
  EXPECT_EQ(heard, "prepared;");
  Frame(0.25);
  EXPECT_EQ(heard, "prepared;end;");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Time(), 1);

  player->isLooping = true;
  player->SetTime(0);
  player->Play();
  // Ten frames make 2.5 s of a video of 1 s: two ends are passed, and the third round is still
  // playing.
  for (int i = 0; i < 10; ++i) Frame(0.25);
  EXPECT_EQ(heard, "prepared;end;end;end;");  // no new prepare: it stayed prepared
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(EffectsTest, ASkeletonGraphicCompletesAnAnimationThatDoesNotLoopAndDrawsNothing) {
  auto object = SceneObject::Create("Hero");
  object->SetActive(false);
  auto skeleton = object->AddComponent<SkeletonGraphic>();
  skeleton->animationLengths = {{"idle", 1}, {"win", 0.5f}};
  skeleton->startingAnimation = "idle";
  skeleton->startingLoop = true;
  object->SetActive(true);
  std::vector<std::string> completed;
  skeleton->onComplete.Add([&](const std::string& name) { completed.push_back(name); });
  // 1.5 s into a looping animation of 1 s is 0.5 s into its second round. Passing the end of a
  // loop reports no completion. The comparison is a near one because steps of 0.1 are not exact.
  for (int i = 0; i < 15; ++i) Frame(0.1);
  EXPECT_TRUE(completed.empty());
  EXPECT_NEAR(skeleton->AnimationTime(), 0.5f, 1e-4);

  skeleton->SetAnimation("win", false);
  // The end at 0.5 s is crossed in the second frame; the third shows that completion is reported
  // once only.
  Frame(0.3);
  Frame(0.3);
  Frame(0.3);
  EXPECT_EQ(completed, std::vector<std::string>{"win"});
  EXPECT_TRUE(skeleton->IsComplete());
  skeleton->Rebuild();
  EXPECT_TRUE(skeleton->BuiltMesh().Vertices().empty());
}

}  // namespace
