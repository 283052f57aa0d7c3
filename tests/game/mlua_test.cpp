/*
 * Checks that broadcasts sent with Util::Notify arrive as calls of the Lua function kq.notify. The
 * fixture registers one module class, picked by name from the game library, and boots a Lua
 * manager. Each test writes an archive with its own Main.lua, adds it as a search bundle, starts
 * the scripts and then sends broadcasts. What the script hears gathers in the Lua global heard,
 * which is read back as text.
 */
#include "game/mlua.h"
#include "game/game.h"
#include "game/launcher.h"
#include "kq/core/util.h"
#include "kq/ulib/core/gid.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using GID = kq::ulib::GID;

namespace {

class LuaForwarderTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(Game::DescribeGame); }
  LuaForwarderTest() {
    for (const auto& type : Game::GameLibrary().Classes()) {
      if (type->fullName == "MLua") forwarder = type.get();
    }
    const kq::ModuleClass* classes[] = {forwarder};
    kq::Util::Init(classes);
    lua = engine::SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
  }

  // Main.lua: a kq.notify that writes down what it hears under `tag`.
  void Scripts(const std::string& tag) {
    // The tag is in the file name as well, so writing the second archive leaves alone the file the
    // first bundle was opened from.
    const std::string path = Path("lua_common_" + tag + ".ab");
    // The tag is spliced into the script, so each entry tells which run's function wrote it. A
    // click with 3 and (10, 20) under "first" becomes "first:nb_button_click 3 10,20 (2);", where
    // the last number counts the arguments. nb_status is written down before it raises its error.
    engine::Archive::Write(path, "lua_common_" + tag, {{"Main.lua.bytes", R"(
      heard = heard or ""
      kq = { notify = function(name, ...)
        heard = heard .. ")" + tag + R"(:" .. name
        for _, v in ipairs({...}) do
          heard = heard .. " " .. (type(v) == "number" and tostring(v) or tostring(v.x .. "," .. v.y))
        end
        heard = heard .. " (" .. select("#", ...) .. ");"
        if name == "nb_status" then error("broken notify") end
      end }
      function Main() end)"}});
    lua->AddSearchBundle("lua_common", engine::Bundle::Open(path));
  }
  std::string Heard() { return lua->State()->DoString("return heard or ''").ToString(); }

  const kq::ModuleClass* forwarder = nullptr;
  base::Ref<Framework::LuaManager> lua;
};

TEST_F(LuaForwarderTest, BroadcastsReachTheScriptsNotifyOnceTheyStarted) {
  ASSERT_TRUE(forwarder);
  // Before the scripts started nothing is called and nothing fails.
  EXPECT_NO_THROW(kq::Util::Notify(GID::nb_timer, 16.0));
  Scripts("first");
  lua->InitStart();
  // Still empty: the broadcast sent before the start was not kept for later.
  EXPECT_EQ(Heard(), "");
  kq::Util::Notify(GID::nb_timer, 16.5);
  kq::Util::Notify(GID::nb_pause);
  kq::Util::Notify(GID::nb_key_down, 27);
  kq::Util::Notify(GID::nb_button_click, 3, base::Vector2{10, 20});
  kq::Util::Notify(GID::nb_button_move, 1, base::Vector2{1.5f, 2});
  EXPECT_EQ(Heard(),
            "first:nb_timer 16.5 (1);first:nb_pause (0);first:nb_key_down 27 (1);"
            "first:nb_button_click 3 10,20 (2);first:nb_button_move 1 1.5,2 (2);");

  // A restart binds the function of the table the new run made.
  lua->State()->DoString("heard = ''");
  Scripts("second");
  lua->RestartMain();
  kq::Util::Notify(GID::nb_resume);
  kq::Util::Notify(GID::nb_key_up, 13);
  EXPECT_EQ(Heard(), "second:nb_resume (0);second:nb_key_up 13 (1);");

  // The script's failure reaches the sender.
  EXPECT_ERROR(kq::Util::Notify(GID::nb_status), "broken notify");
  TakeErrors();
}

TEST_F(LuaForwarderTest, WithoutTheScriptsNotifyNothingIsBound) {
  const std::string path = Path("lua_common.ab");
  // The kq table exists but has no notify, so the broadcasts below must pass without throwing,
  // with or without a vector argument.
  engine::Archive::Write(path, "lua_common",
                         {{"Main.lua.bytes", "kq = { other = 1 } function Main() end"}});
  lua->AddSearchBundle("lua_common", engine::Bundle::Open(path));
  lua->InitStart();
  EXPECT_NO_THROW(kq::Util::Notify(GID::nb_timer, 16.0));
  EXPECT_NO_THROW(kq::Util::Notify(GID::nb_button_down, 1, base::Vector2{0, 0}));
  TakeErrors();
}

}  // namespace
