/*
 * Covers several small animation helpers that share little more than a fixture with a Lua state:
 * random ranges, a GIF player with a cache, a shader timer and two rotation components. Most tests
 * set a component up, pass it times or run frames of known length, and compare the result with a
 * value worked out by hand. Where scripts use the type as well, the same behaviour is reached
 * through Lua.
 */
#include <cmath>

#include "game/anim/flow_timer.h"
#include "game/anim/gif_dealer.h"
#include "game/anim/range_float.h"
#include "game/anim/rotations.h"
#include "game/game.h"
#include "platform/base/data/random.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace Game;
using base::Ref, base::Value;
using engine::SceneObject;

namespace {

// One white pixel.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

class SmallAnimationsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  SmallAnimationsTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<Framework::LuaManager>();
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }

  // A dealer whose holder has a GIF under each of `keys`.
  Ref<GifDealer> Dealer(std::initializer_list<const char*> keys) {
    // Keys and values are parallel lists, filled in step, and the object is activated after they
    // are complete.
    auto object = SceneObject::Create("gif");
    object->SetActive(false);
    auto holder = object->AddComponent<kq::ulib::ComHolder>();
    for (const char* key : keys) {
      auto asset = std::make_shared<engine::TextAsset>();
      asset->bytes = kGif;
      holder->Keys.push_back(key);
      holder->Values.push_back(asset);
    }
    auto dealer = object->AddComponent<GifDealer>();
    object->SetActive(true);
    return dealer;
  }

  Ref<SceneObject> boot;
  Ref<Framework::LuaManager> lua;
};

TEST_F(SmallAnimationsTest, RangesDrawBetweenTheirEndsInEitherOrder) {
  EXPECT_EQ((RangeFloat{2, 2}.Random()), 2);
  float low = 5, high = 1;
  // Values below 1.1 and above 4.9 each make up 2.5 % of the span from 1 to 5, so missing either
  // in 2000 draws is practically impossible.
  for (int i = 0; i < 2000; ++i) {
    const float value = RangeFloat{5, 1}.Random();
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_GE(low, 1);
  EXPECT_LE(high, 5);
  EXPECT_LT(low, 1.1f);
  EXPECT_GT(high, 4.9f);
  base::Random::Shared().Seed(7);
  const float first = Run("local r = Game.RangeFloat.New(0, 10); return r:Random()").As<float>();
  // The same seed repeats the same draw. Over 0 to 20 it is twice as large, so halving it and
  // adding the minimum of 0 gives the first value again, which shows that the new maximum was
  // used.
  base::Random::Shared().Seed(7);
  EXPECT_EQ(Run("local r = Game.RangeFloat.New(0, 10); r.max = 20; return r:Random() / 2 + r.min")
                .As<float>(),
            first);
}

TEST_F(SmallAnimationsTest, GifsStayCachedForTheirDurationAndTheOneOnShowStays) {
  auto dealer = Dealer({"a", "b", "c"});
  // A key the holder lacks leaves no trace in the usage record.
  dealer->PlayAction("missing", 0, 0, true);
  EXPECT_TRUE(dealer->_gifUsingRecord.empty());

  dealer->PlayAction("a", 0, 2, true);
  const auto firstA = dealer->_gifDict.at("a");
  EXPECT_EQ(dealer->_gif->GIF(), firstA);
  EXPECT_EQ(dealer->_gif->Loop, 2u);
  // The second argument is the time of use. At time 6, "a" was last used 6 ago and is dropped,
  // while "b" with an age of 3 stays.
  dealer->PlayAction("b", 3, 0, true);
  dealer->PlayAction("c", 6, 0, true);
  EXPECT_FALSE(dealer->_gifDict.contains("a"));
  EXPECT_TRUE(dealer->_gifDict.contains("b"));
  EXPECT_EQ(dealer->_gifUsingRecord.at("a"), 0u);  // the record outlives its GIF
  dealer->PlayAction("a", 7, 0, true);
  // The GIF was dropped, so playing it again builds a new one.
  EXPECT_NE(dealer->_gifDict.at("a"), firstA);

  // An earlier stamp wraps round and evicts whatever was used later; with no duration at all
  // the GIF on show still stays.
  dealer->PlayAction("b", 2, 0, true);
  EXPECT_FALSE(dealer->_gifDict.contains("a"));
  dealer->cacheDuration = 0;
  dealer->PlayAction("b", 8, 0, false);
  EXPECT_EQ(dealer->_gifDict.size(), 1u);
  EXPECT_EQ(dealer->_gif->GIF(), dealer->_gifDict.at("b"));
  engine::RunFrame(0.1);
}

TEST_F(SmallAnimationsTest, GifDealerIsDrivenFromLua) {
  auto dealer = Dealer({"idle"});
  lua->State()->Globals().Set(Value("dealer"), Value(dealer));
  Run("dealer.cacheDuration = 100; dealer:PlayAction('idle', 1, 0, true)");
  // The number set from Lua arrives in the unsigned C++ field.
  EXPECT_EQ(dealer->cacheDuration, 100u);
  EXPECT_TRUE(dealer->_gifDict.contains("idle"));
}

// One source serves both stages, chosen by the defines. The fragment stage reads _FlowTime because
// a GLSL compiler may drop a uniform that nothing uses.
constexpr const char* kFlowShader = R"(
uniform mat4 _MatrixMVP;
uniform float _FlowTime;
#ifdef VERTEX
layout(location = 0) in vec3 position;
void main() { gl_Position = _MatrixMVP * vec4(position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fragment;
void main() { fragment = vec4(_FlowTime); }
#endif
)";

TEST_F(SmallAnimationsTest, FlowTimerFeedsElapsedGameTimeOrDisablesItself) {
  auto plain = SceneObject::Create("plain");
  plain->AddComponent<engine::Image>();
  // The image's own material does not suit the timer, and the next object has no image at all;
  // both timers switch themselves off.
  EXPECT_FALSE(plain->AddComponent<FlowTimer>()->IsEnabled());
  EXPECT_FALSE(SceneObject::Create("bare")->AddComponent<FlowTimer>()->IsEnabled());

  auto flowing = SceneObject::Create("flowing");
  auto image = flowing->AddComponent<engine::Image>();
  auto material =
      std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Flow", kFlowShader));
  image->SetMaterial(material);
  // Half a second passes before the timer exists. If it fed the whole game time, the result would
  // be at least 1.5 and miss the range below.
  engine::RunFrame(0.5);
  auto timer = flowing->AddComponent<FlowTimer>();
  EXPECT_TRUE(timer->IsEnabled());
  for (int i = 0; i < 4; ++i) engine::RunFrame(0.25);
  // Four frames of 0.25 s make 1.0, and the tolerance allows for one frame more or less.
  EXPECT_NEAR(material->GetFloat("_FlowTime"), 1.0f, 0.26f);
  EXPECT_GT(material->GetFloat("_FlowTime"), 0.5f);
  timer->SetEnabled(false);
  EXPECT_EQ(material->GetFloat("_FlowTime"), 0);
}

TEST_F(SmallAnimationsTest, AntirotationKeepsLevelAndRotateSpins) {
  auto parent = SceneObject::Create("parent");
  parent->GetTransform().SetLocalEulerAngles({0, 0, 45});
  auto level = SceneObject::Create("level", &parent->GetTransform());
  // With destroyOnStart off the component goes on levelling; by default it levels once and removes
  // itself.
  level->AddComponent<Antirotation>()->destroyOnStart = false;
  auto once = SceneObject::Create("once", &parent->GetTransform());
  once->AddComponent<Antirotation>();
  engine::RunFrame(0.1);
  EXPECT_FALSE(once->GetComponent<Antirotation>());
  parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
  engine::RunFrame(0.1);
  // A w of 1 or -1 is no rotation, as a quaternion and its negative mean the same.
  EXPECT_NEAR(std::abs(level->GetTransform().Rotation().w), 1, 1e-5);
  // It was levelled under a parent at 45 degrees and then left alone, so it turns with the
  // parent's further 45.
  EXPECT_NEAR(once->GetTransform().EulerAngles().z, 45, 1e-3);

  auto spinner = SceneObject::Create("spinner");
  spinner->AddComponent<Rotate>();
  engine::RunFrame(0.1);
  // The angle is taken after a first frame, so the spin is measured over exactly the next second:
  // 100 degrees about y.
  const float started = spinner->GetTransform().EulerAngles().y;
  for (int i = 0; i < 4; ++i) engine::RunFrame(0.25);
  EXPECT_NEAR(spinner->GetTransform().EulerAngles().y - started, 100, 0.5);
  EXPECT_TRUE(Run("return Game.SkeletalPlayer ~= nil and Rotate ~= nil").As<bool>());
}

}  // namespace
