#include "platform/engine/animation/animator.h"

#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

std::vector<std::string> told;

// Hears animation events through a described method, as any component can.
struct Listener : Behaviour {
  void Hit(const std::string& what) {
    told.push_back(what);
    if (what == "switch") Owner().GetComponent<Animator>()->Play("Idle");
    if (what == "destroy") Destroy(Value(Ref<SceneObject>(&Owner())));
  }
};

// A clip from its file.
std::shared_ptr<AnimationClip> Clip(std::string_view json) {
  return MakeAsset({"Clip.anim", Bytes(json)}, ClassOf<AnimationClip>())
      .As<std::shared_ptr<AnimationClip>>();
}

// Two layers: Base has a looping move of the child "Icon" on x (0 to 10 in a second) with
// events, and a one-second squash that holds; Extra scales the object itself. The clips are
// named in the controller's file as "{"asset": path}", which only bundles resolve, so the test
// fills them in.
constexpr std::string_view kController = R"({"layers": [
  {"name": "Base", "defaultState": "Move", "states": [
    {"name": "Idle"}, {"name": "Move"}, {"name": "Fade", "speed": 2}, {"name": "Switch"},
    {"name": "Destroy"}]},
  {"name": "Extra", "states": [{"name": "Grow"}]}]})";

constexpr std::string_view kClips[] = {
    R"({"length": 1})",
    R"({"length": 1, "loop": true,
      "curves": [{"path": "Icon", "type": "Engine.Transform", "property": "localPosition.x",
                  "curve": {"keys": [{"time": 0, "value": 0, "outSlope": 10},
                                     {"time": 1, "value": 10, "inSlope": 10}]}}],
      "events": [{"time": 0.5, "functionName": "Hit", "stringParameter": "half"},
                 {"time": 0, "functionName": "Hit", "stringParameter": "start"},
                 {"time": 0.5, "functionName": "Hit", "stringParameter": "half-too"}]})",
    R"({"length": 1,
      "curves": [{"path": "", "type": "Engine.Transform", "property": "localScale.y",
                  "curve": {"keys": [{"time": 0, "value": 1, "outSlope": -1},
                                     {"time": 1, "value": 0, "inSlope": -1}]}},
                 {"path": "", "type": "Engine.Transform", "property": "nothing.x",
                  "curve": {"keys": [{"time": 0, "value": 1}]}},
                 {"path": "Missing", "type": "Engine.Transform", "property": "localScale.x",
                  "curve": {"keys": [{"time": 0, "value": 1}]}}]})",
    R"({"length": 1, "loop": true, "events": [
      {"time": 0.2, "functionName": "Hit", "stringParameter": "switch"},
      {"time": 0.4, "functionName": "Hit", "stringParameter": "after"}]})",
    R"({"length": 1, "events": [
      {"time": 0.2, "functionName": "Hit", "stringParameter": "destroy"},
      {"time": 0.4, "functionName": "Hit", "stringParameter": "after"}]})",
    R"({"length": 2, "curves": [
      {"path": "", "type": "Engine.Transform", "property": "localScale.z",
       "curve": {"keys": [{"time": 0, "value": 1, "outSlope": 1},
                          {"time": 2, "value": 3, "inSlope": 1}]}}]})",
};

class AnimatorTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include([](Registry& types) {
      types.Class<Listener, Behaviour>("Test.AnimationListener").Method("Hit", &Listener::Hit);
    });
  }
  AnimatorTest() {
    told.clear();
    object = SceneObject::Create("Dice");
    icon = SceneObject::Create("Icon", &object->GetTransform());
    object->AddComponent<Listener>();
    animator = object->AddComponent<Animator>();
    const auto controller =
        MakeAsset({"Dice.controller", Bytes(kController)}, ClassOf<AnimatorController>())
            .As<std::shared_ptr<AnimatorController>>();
    size_t clip = 0;
    for (AnimatorLayer& layer : controller->layers) {
      for (AnimatorState& state : layer.states) state.clip = Clip(kClips[clip++]);
    }
    animator->SetController(controller);
  }
  float IconX() const { return icon->GetTransform().LocalPosition().x; }
  static std::vector<std::string> Told() { return std::exchange(told, {}); }

  Ref<SceneObject> object, icon;
  Ref<Animator> animator;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AnimatorTest, FramesMoveTheDefaultStatesAndWriteTheirKeyedProperties) {
  EXPECT_EQ(animator->LayerCount(), 2);
  EXPECT_EQ(animator->GetLayerName(1), "Extra");
  EXPECT_TRUE(animator->GetPlayingState(0).IsName("Move"));
  EXPECT_TRUE(animator->GetPlayingState(1).IsName("Grow"));  // the first state
  RunFrame(0.25);
  EXPECT_FLOAT_EQ(IconX(), 2.5f);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().z, 1.25f);
  animator->speed = 2;
  RunFrame(0.25);
  RunFrame(0.25);  // 1.25 s in: the loop has started over
  EXPECT_FLOAT_EQ(IconX(), 2.5f);
  EXPECT_FLOAT_EQ(animator->GetPlayingState(0).normalizedTime, 1.25f);
  // A clip that does not loop holds its last pose.
  for (int i = 0; i < 4; ++i) RunFrame(0.25);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().z, 3);
  EXPECT_FLOAT_EQ(animator->GetPlayingState(1).normalizedTime, 1);
  // Disabled, it stands still.
  animator->SetEnabled(false);
  RunFrame(0.25);
  EXPECT_FLOAT_EQ(IconX(), 2.5f);
}

TEST_F(AnimatorTest, PlaySwitchesStatesByNameAtTheGivenTime) {
  animator->Play("Fade", 0, 0.5f);
  EXPECT_TRUE(animator->GetPlayingState(0).IsName("Fade"));
  EXPECT_FLOAT_EQ(animator->GetPlayingState(0).normalizedTime, 0.5f);
  animator->Update(0);  // the pose at once
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().y, 0.5f);
  // The state's own speed: 0.1 s moves it 0.2 s on.
  animator->Update(0.1f);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().y, 0.3f);
  // The same state without a time goes on where it is; with one it starts there.
  animator->Play("Fade");
  EXPECT_FLOAT_EQ(animator->GetPlayingState(0).normalizedTime, 0.7f);
  animator->Play("Fade", 0, 0);
  EXPECT_FLOAT_EQ(animator->GetPlayingState(0).normalizedTime, 0);
  // A property that is not there is said once; a child that is not there is no fault.
  animator->Update(0);
  animator->Update(0);
  const auto lines = LogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("no property 'nothing'") != std::string::npos;
                          }),
            1);

  animator->Play("Nothing");
  EXPECT_TRUE(animator->GetPlayingState(0).IsName("Fade"));
  EXPECT_FALSE(animator->HasState(0, "Nothing"));
  EXPECT_TRUE(animator->HasState(1, "Grow"));
  EXPECT_THROW(animator->Play("Grow", 2), ArgumentError);
  EXPECT_THROW(animator->GetPlayingState(-1), ArgumentError);
}

TEST_F(AnimatorTest, EventsAreToldInTimeOrderAsTheirTimePasses) {
  animator->Update(0);  // the start of the state
  EXPECT_THAT(Told(), ElementsAre("start"));
  animator->Update(0.5f);
  EXPECT_THAT(Told(), ElementsAre("half", "half-too"));
  animator->Update(0.25f);
  EXPECT_THAT(Told(), IsEmpty());
  // One step over two plays of the loop.
  animator->Update(1.5f);
  EXPECT_THAT(Told(), ElementsAre("start", "half", "half-too", "start"));
}

TEST_F(AnimatorTest, AnEventThatSwitchesOrDestroysEndsTheStep) {
  animator->Play("Switch");
  animator->Update(0.5f);
  EXPECT_THAT(Told(), ElementsAre("switch"));
  EXPECT_TRUE(animator->GetPlayingState(0).IsName("Idle"));

  animator->Play("Destroy");
  RunFrame(0.5f);
  EXPECT_THAT(Told(), ElementsAre("destroy"));
  EXPECT_FALSE(object);
}

TEST_F(AnimatorTest, ScriptsPlayAndReadStates) {
  script::State lua;
  lua.Globals().Set("animator", animator);
  EXPECT_EQ(lua.DoString(R"(
    animator:Play("Fade", 0, 0.25)
    animator:Update(0)
    local info = animator:GetPlayingState()
    return string.format("%s %s %g %d", tostring(info:IsName("Fade")), info.name,
                         info.normalizedTime, animator.layerCount)
  )"),
            Value("true Fade 0.25 2"));
}

}  // namespace
