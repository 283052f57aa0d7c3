/*
 * Checks how stages, sprites and roots behave as a tree, with the engine objects, cameras and
 * timers that follow it. The fixture runs the launch frame first, so the root exists and later
 * frames are plain ticks. Stages go under the root, which orders them, and sprites go under a
 * stage, which decides whether their timers run. Tests compare the node tree with the engine's
 * transforms, since the two are kept in step. Teardown is covered from single removals up to the
 * end of the process state.
 */
#include "kq/event/event.h"
#include "kq/timer/timer.h"
#include "kq/tween/tween.h"
#include "kq/ulib/display/stage.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/render/camera.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using kq::ulib::Root;
using kq::ulib::Sprite3D;
using kq::ulib::Stage;
using kq::ulib::UtilEngine;

namespace {

class DisplayTest : public LauncherTest {
 protected:
  DisplayTest() {
    Frame();
    root = UtilEngine::GetRoot();
  }

  // The sprite starts with no parent and so off stage; the returned pointer is what keeps it for
  // the test.
  std::shared_ptr<Sprite3D> Sprite(const std::string& name) {
    return std::make_shared<Sprite3D>(std::optional(name));
  }
  // "a b": the names of the objects under the transform, in sibling order.
  static std::string Objects(const engine::Transform& parent) {
    std::string names;
    for (int i = 0; i < parent.ChildCount(); ++i) {
      // The separator goes before a name unless it is the first, so an empty parent gives "" and
      // no result has a trailing space.
      names += (i ? " " : "") + parent.Child(i).Owner().Name();
    }
    return names;
  }

  // A strong reference for the length of the test; a test that ends the process state early has to
  // drop it first.
  std::shared_ptr<Root> root;
};

TEST_F(DisplayTest, TheRootOrdersCameraStagesByLayerApartInDepthAndOverlaysLast) {
  const auto overlay = Stage::InstanceOverlay(7);
  const auto three = Stage::InstanceCamera2D(3, 10);
  const auto one = Stage::InstanceCamera3D(1, 10, 60);
  // Added in the reverse of the expected order, so the positions below come from the root's
  // sorting and not from the calls.
  for (const auto& stage : {overlay, three, one}) root->AddChild(stage);
  ASSERT_EQ(root->NumChildren(), 3);
  EXPECT_EQ(root->GetChildAt(0), one);
  EXPECT_EQ(root->GetChildAt(1), three);
  EXPECT_EQ(root->GetChildAt(2), overlay);
  EXPECT_FLOAT_EQ(one->Transform()->LocalPosition().z, 10000 - 10.1f);
  // A camera stage takes up its camera length, here the distance 10 plus 0.1, and one unit is left
  // between neighbours: 9989.9 for the first stage, then 9989.9 - 1 - 10.1 = 9978.8. An overlay
  // has length 0.
  EXPECT_FLOAT_EQ(three->Transform()->LocalPosition().z, 10000 - 10.1f - 1 - 10.1f);
  EXPECT_EQ(overlay->Layer(), 7);
  EXPECT_EQ(overlay->CameraLength(), 0);
  EXPECT_TRUE(overlay->Overlay());
  EXPECT_FALSE(one->Camera()->orthographic);
  EXPECT_TRUE(three->Camera()->orthographic);
  EXPECT_TRUE(one->IsOnStage());
  // Anything but a stage is refused.
  EXPECT_FALSE(root->AddChild(Sprite("loose")));
  EXPECT_EQ(root->NumChildren(), 3);
}

// Insertion among equal layers is stable: the later stage goes behind the one already there.
TEST_F(DisplayTest, EqualLayersKeepTheirOrder) {
  const auto first = Stage::InstanceCamera2D(2, 10), second = Stage::InstanceCamera2D(2, 10);
  root->AddChild(first);
  root->AddChild(second);
  EXPECT_EQ(root->GetChildAt(0), first);
  EXPECT_EQ(root->GetChildAt(1), second);
}

TEST_F(DisplayTest, ACameraStageIsNamedAndCulledByItsWholeLayer) {
  struct Case {
    float layer;
    std::string name;
    int layerValue, mask;
  };
  // Name and layer drop the fraction while the camera depth keeps it: 10.5 gives "Stage10", layer
  // 10 and depth 10.5. The mask is the stage's own layer bit joined to the low seven bits, so
  // 0x400 | 0x7f = 0x47f, and layer 0 adds nothing to 0x7f.
  for (const Case& c : {Case{10.5f, "Stage10", 10, 0x47f}, Case{0, "Stage0", 0, 0x7f}}) {
    const auto stage = Stage::InstanceCamera2D(c.layer, 10);
    EXPECT_EQ(stage->GameObject()->Name(), c.name);
    EXPECT_EQ(stage->Layer(), c.layerValue);
    EXPECT_EQ(stage->Camera()->cullingMask, c.mask);
    EXPECT_FLOAT_EQ(stage->Camera()->depth, c.layer);
    EXPECT_EQ(stage->Camera()->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(Objects(*stage->Transform()), "Camera Canvas");
    EXPECT_FLOAT_EQ(stage->Canvas()->planeDistance, 10);
    stage->Destroy();
  }
}

TEST_F(DisplayTest, ScaleRulesRecordTheDesignedSizeAndFullScreenKeepsIt) {
  const auto stage = Stage::InstanceOverlayExpand(5, 810, 1440);
  EXPECT_EQ(stage->GameObject()->Name(), "Canvas5");
  EXPECT_EQ(stage->CanvasScaler()->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_EQ(stage->CanvasScaler()->referenceResolution, (base::Vector2{810, 1440}));
  // Full screen switches the scaler to constant pixels, so the designed size has to survive in the
  // stage's own fields.
  stage->FullScreen();
  EXPECT_EQ(stage->CanvasScaler()->uiScaleMode, engine::CanvasScaler::ScaleMode::ConstantPixelSize);
  EXPECT_EQ(stage->DesignedWidth, 810);
  EXPECT_EQ(stage->DesignedHeight, 1440);
  // An overlay has no camera, so its distance stays unset rather than zero.
  EXPECT_FALSE(stage->Distance);
  const auto camera = Stage::InstanceCamera2DShrink(2, 100, 200, 10);
  camera->ThreeD(20, 45);
  EXPECT_EQ(camera->Distance, 20);
  EXPECT_FALSE(camera->Camera()->orthographic);
  EXPECT_FLOAT_EQ(camera->CameraLength(), 20.1f);
  EXPECT_FLOAT_EQ(camera->Canvas()->planeDistance, 10);  // the canvas stays where it was built
}

TEST_F(DisplayTest, RemovingAStageFromTheRootDestroysIt) {
  const auto stage = Stage::InstanceOverlay(1);
  root->AddChild(stage);
  // An index past the end gives null and leaves the tree alone.
  EXPECT_FALSE(root->RemoveChildAt(5));
  EXPECT_EQ(root->RemoveChildAt(0), stage);
  // The local pointer keeps the node readable after its destruction, while its engine object is
  // let go at once, without a frame.
  EXPECT_TRUE(stage->IsDestroyed());
  EXPECT_FALSE(stage->GameObject());
}

TEST_F(DisplayTest, ARootGivesASceneWithoutACameraItsBlackMainCameraOnly) {
  const auto camera = object->GetComponent<engine::Camera>();
  ASSERT_TRUE(camera);
  // Far below the stage cameras, whose depth equals their layer.
  EXPECT_FLOAT_EQ(camera->depth, -10000);
  EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->backgroundColor, (base::Color{0, 0, 0, 1}));
  // A second root, as if another launcher woke in a scene that now has a camera.
  const auto other = engine::SceneObject::Create("other");
  Root second(other, -5);
  EXPECT_FALSE(other->GetComponent<engine::Camera>());
}

TEST_F(DisplayTest, ARootGivesASceneWithoutAnEventSystemOneAndLeavesAnExistingOneAlone) {
  const auto events = object->GetComponent<engine::EventSystem>();
  ASSERT_TRUE(events);
  // The launcher's object carries the event system and it is the current one, which a second root
  // must not replace.
  EXPECT_EQ(engine::EventSystem::Current().Get(), events.Get());
  const auto other = engine::SceneObject::Create("other");
  Root second(other, -5);
  EXPECT_FALSE(other->GetComponent<engine::EventSystem>());
}

TEST_F(DisplayTest, SpritesHostTheirTransformsInChildOrderAndRemovalParksThem) {
  const auto stage = Stage::InstanceOverlay(1);
  root->AddChild(stage);
  const auto a = Sprite("a"), b = Sprite("b"), c = Sprite("c");
  stage->AddChild(a);
  stage->AddChild(b);
  // Inserting at 0 moves the others up, giving c a b; index 2 below then counts with c taken out,
  // giving a b c.
  stage->AddChildAt(c, 0);
  EXPECT_EQ(Objects(*stage->CanvasTransform()), "c a b");
  stage->SetChildIndex(c.get(), 2);
  EXPECT_EQ(Objects(*stage->CanvasTransform()), "a b c");
  stage->RemoveChild(b.get());
  EXPECT_EQ(Objects(*stage->CanvasTransform()), "a c");
  // A removed sprite's transform goes under the lounge, an inactive object, instead of staying
  // under the canvas.
  EXPECT_EQ(b->Transform()->Parent().Get(), UtilEngine::Lounge().Get());
  // A sprite that does not host its transform leaves it where it is.
  const auto free = Sprite("free");
  // Hosting is switched off before the sprite is added, because adding is what would move the
  // transform. Switching it on again later moves it at once.
  free->SetIndexHosting(false);
  a->AddChild(free);
  EXPECT_FALSE(free->Transform()->Parent());
  free->SetIndexHosting(true);
  EXPECT_EQ(free->Transform()->Parent().Get(), a->Transform().Get());
  // A plain node has no transform to host, so a stage refuses it and returns null.
  EXPECT_FALSE(stage->AddChild(std::make_shared<kq::Node>()));
}

TEST_F(DisplayTest, BoundTimersPauseOffStageAndResumeOnIt) {
  const auto stage = Stage::InstanceOverlay(1);
  root->AddChild(stage);
  const auto parent = Sprite("parent"), child = Sprite("child");
  parent->AddChild(child);
  int fired = 0;
  // The interval equals the default frame of 16 ms, so a running timer fires once per Frame() and
  // the counts below can be exact.
  const auto timer = child->Loop(base::Function([&] { ++fired; }), 16);
  EXPECT_TRUE(timer->IsPaused());
  Frame();
  EXPECT_EQ(fired, 0);
  // Putting the parent on stage reaches down to the child and resumes its timer.
  stage->AddChild(parent);
  EXPECT_FALSE(timer->IsPaused());
  Frame();
  EXPECT_EQ(fired, 1);
  // Removal calls no OnHide: the timer goes on.
  stage->RemoveChild(parent.get());
  Frame();
  EXPECT_EQ(fired, 2);
  // An on-stage sprite moved under a detached parent hides that parent's whole tree.
  stage->AddChild(parent);
  const auto detached = Sprite("detached"), sibling = Sprite("sibling");
  detached->AddChild(sibling);
  const auto siblingTimer = sibling->Delay(1000, nullptr);
  // Resumed by hand although its sprite is off stage, so that the pause checked below can come
  // only from the hiding.
  siblingTimer->Resume();
  detached->AddChild(parent);
  EXPECT_TRUE(timer->IsPaused());
  EXPECT_TRUE(siblingTimer->IsPaused());
  child->unbindRunnable(timer.get());
  stage->AddChild(parent);
  EXPECT_TRUE(timer->IsPaused());  // no longer the sprite's to resume
}

TEST_F(DisplayTest, DestroyEndsChildrenLastFirstOnceAndEvenWhenARemovalIsRefused) {
  const auto stage = Stage::InstanceOverlay(1);
  root->AddChild(stage);
  const auto parent = Sprite("parent"), a = Sprite("a"), b = Sprite("b");
  stage->AddChild(parent);
  parent->AddChild(a);
  parent->AddChild(b);
  std::string order;
  // Both children record their removal, and b also refuses it by preventing the default. The
  // result "ba" shows that the last child goes first, that the refusal does not stop the
  // destruction, and that the second Destroy() repeats nothing.
  for (const auto& [sprite, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
    sprite->AddEventListener(kq::GID::e_remove, kq::EventHandler([&order, name](kq::Event& e) {
                               order += name;
                               if (std::string(name) == "b") e.PreventDefault();
                             }));
  }
  bool stopped = false;
  const auto timer = parent->Delay(1000, nullptr);
  // A timer ended by its sprite's destruction is rejected, not fulfilled, so the second callback
  // is the one that runs.
  timer->Then(nullptr, [&](const kq::Reason&) { stopped = true; });
  // Taken beforehand because destruction clears the sprite's own reference. It is checked after a
  // frame, by which time the engine object itself is gone.
  const auto objectOfA = a->GameObject();
  parent->Destroy();
  parent->Destroy();
  EXPECT_EQ(order, "ba");
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_TRUE(timer->IsStopped());
  EXPECT_TRUE(stopped);
  EXPECT_EQ(stage->NumChildren(), 0);
  EXPECT_FALSE(parent->GameObject());
  // A destroyed sprite throws when asked for a timer but answers a new child with a plain null.
  EXPECT_ERROR(parent->Delay(1, nullptr), "destroyed");
  EXPECT_FALSE(parent->AddChild(Sprite("late")));
  Frame();
  EXPECT_FALSE(objectOfA);
}

TEST_F(DisplayTest, ASpritesOwnPausedTweenLetsItGoWhenKqEnds) {
  std::weak_ptr<Sprite3D> weak;
  {
    const auto sprite = Sprite("alone");
    sprite->Tween()->To({{"x", 5}}, 100);
    // After this scope no strong pointer is left in the test, so whatever keeps the sprite alive
    // is the tween.
    weak = sprite;
  }
  EXPECT_FALSE(weak.expired());  // off stage, so paused, and held by the tween module
  root.reset();
  base::ResetProcess();
  CaptureLog();
  EXPECT_TRUE(weak.expired());
}

TEST_F(DisplayTest, UnnamedSpritesCountFromOne) {
  // Both forms without a name draw on one counter. The first sprite is gone before the second is
  // made, yet its number is not used again.
  EXPECT_EQ(std::make_shared<Sprite3D>()->GameObject()->Name(), "Sprite3D1");
  EXPECT_EQ(std::make_shared<Sprite3D>(std::optional<std::string>())->GameObject()->Name(),
            "Sprite3D2");
  // Wrapping a null object is allowed and gives a sprite without a transform.
  const Sprite3D empty(base::Ref<engine::SceneObject>(nullptr));
  EXPECT_FALSE(empty.Transform());
}

}  // namespace
