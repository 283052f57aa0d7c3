/*
 * Runs the object pool and the script-facing holders in a live scene that has a Lua state
 * attached. The fixture builds a boot object with the Lua manager and a prefab to copy; the tests
 * then work on the C++ objects and, for holders and atlases, pass them to Lua as globals and
 * compare what a script reads. Destroyed objects appear throughout, as a reference to one must
 * read as empty. Destruction may wait for a frame, so tests run one before they look.
 */
#include "kq/core/util.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/transform.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/runtime.h"
#include "runtime/util/game_object_pool.h"
#include "runtime/util/object_holder.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;

namespace {

class ObjectPoolTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeRuntime); }
  ObjectPoolTest() {
    kq::Util::Init();
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
    prefab = SceneObject::Create("Coin");
  }
  // A frame is 0.1 seconds of engine time.
  void Step() override { engine::RunFrame(0.1); }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }

  Ref<SceneObject> boot, prefab;
  Ref<LuaManager> lua;
};

TEST_F(ObjectPoolTest, APoolKeepsUpToItsSizeAndHandsOutTheOldestFirst) {
  GameObjectPool pool(prefab, 2);
  std::vector<Ref<SceneObject>> made;
  // The pool starts empty, so all three are new copies of the prefab.
  for (int i = 0; i < 3; ++i) made.push_back(pool.Retrive());
  EXPECT_EQ(made[0]->Name(), "Coin(Clone)");
  for (const auto& object : made) pool.Recycle(object);
  engine::RunFrame(0.1);
  EXPECT_FALSE(made[2]);  // no room for the third
  EXPECT_FALSE(made[0]->IsActive());
  const auto holder = SceneObject::Find("GameObjectPool/Coin");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->GetTransform().ChildCount(), 2);

  // A pooled copy that someone else destroyed is dropped, and makes room.
  engine::DestroyNow(Value(made[0]));
  // made[0] went back first and would be next, but it no longer exists, so the pool passes over it
  // to made[1].
  const auto first = pool.Retrive();
  EXPECT_EQ(first, made[1]);
  EXPECT_TRUE(first->IsActive());
  // Nothing is left in the pool, so this is a new copy.
  const auto fresh = pool.Retrive();
  EXPECT_NE(fresh, made[1]);

  pool.Destroy();
  engine::RunFrame(0.1);
  EXPECT_FALSE(SceneObject::Find("GameObjectPool/Coin"));
  // Only the prefab's own holder goes; the root above it stays.
  EXPECT_TRUE(SceneObject::Find("GameObjectPool"));
  pool.Recycle(fresh);  // no holder: nothing happens
  EXPECT_TRUE(fresh->IsActive());
}

TEST_F(ObjectPoolTest, HoldersHandTheScriptsWhatIsThere) {
  const auto object = SceneObject::Create("holder");
  auto holder = object->AddComponent<AssetHolder>();
  EXPECT_FALSE(holder->IsEnabled());
  auto atlas = std::make_shared<engine::SpriteAtlas>();
  atlas->SetTexture(std::make_shared<engine::Texture2D>(4, 4));
  atlas->Add("coin-big(Clone)", {0, 0, 2, 2});
  const auto gone = SceneObject::Create("gone");
  // Keys and objects pair up by index. The repeated "name" checks that the later object wins.
  holder->_keys = {"atlas", "gone", "name", "name"};
  const auto first = std::make_shared<engine::Texture2D>(1, 1);
  const auto second = std::make_shared<engine::Texture2D>(2, 2);
  second->name = "second";
  holder->_objects = {Value(atlas), Value(gone), Value(first), Value(second)};
  engine::DestroyNow(Value(gone));
  // Of four entries two remain: "gone" is destroyed and the two "name" entries fall together.
  EXPECT_EQ(holder->GetAssetDict().size(), 2u);
  EXPECT_EQ(holder->GetAssetDict().at("name"), Value(second));
  // The text, unlike the dictionary, still shows the destroyed object, as null.
  EXPECT_THAT(holder->ToString(), testing::MatchesRegex("atlas=[0-9]+\\|gone=null\\|name=.*"));

  auto options = object->AddComponent<PrefabOptions>();
  options->_boolKeys = {"shadow", "glow"};
  options->_boolValues = {true, false};
  // The fallback is the opposite of the stored value, so the answer can only come from the lists.
  EXPECT_TRUE(options->GetBoolValue("shadow", false));
  EXPECT_TRUE(options->GetBoolValue("absent", true));

  lua->State()->Globals().Set("holder", Value(holder));
  lua->State()->Globals().Set("options", Value(options));
  // The atlas arrives as a table of sprites, so "coin-big(Clone)" is read as t.atlas.coin_big. The
  // last call asks for an absent key and gets its fallback.
  EXPECT_EQ(Run(R"(
    local t = {}
    holder:CopyToLuaTable(t)
    local o = options:GetOptions()
    return tostring(t.gone) .. " " .. t.name.name .. " " .. tostring(t.atlas.coin_big ~= nil) .. " " ..
        tostring(o.shadow) .. tostring(o.glow) .. " " .. tostring(options:GetBoolValue("x", true))
  )"),
            Value("nil second true truefalse true"));
}

TEST_F(ObjectPoolTest, AnAtlasBecomesATableOfItsSpritesByCleanedNames) {
  auto atlas = std::make_shared<engine::SpriteAtlas>();
  atlas->SetTexture(std::make_shared<engine::Texture2D>(8, 8));
  atlas->Add("coin-big(Clone)", {0, 0, 2, 2});
  atlas->Add("a-b-c", {2, 0, 2, 2});
  atlas->Add("plain", {4, 0, 2, 2});
  lua->State()->Globals().Set("atlas", Value(atlas));
  // Only the keys are cleaned: "(Clone)" is dropped and each hyphen becomes an underscore, while
  // sprite.name keeps the original. The list is sorted because pairs has no fixed order.
  EXPECT_EQ(Run(R"(
    local sprites = Framework.Utility.GetAtlasSprites(atlas)
    local names = {}
    for name, sprite in pairs(sprites) do names[#names + 1] = name .. "=" .. sprite.name end
    table.sort(names)
    return table.concat(names, " ")
  )"),
            Value("a_b_c=a-b-c coin_big=coin-big(Clone) plain=plain"));
}

}  // namespace
