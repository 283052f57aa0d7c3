/*
 * Tests the host that runs Lua scripts: where script text is found, how start, restart and close
 * proceed, and how C++ and Lua call each other. For each test the fixture puts a LuaManager on a
 * scene object; the tests feed it bundles or loose files written to disk, then look at the Lua
 * state, the log and the restart count. Start and restart finish inside their call, while update
 * listeners, key presses and a close asked for by a script take effect only when Step runs a
 * frame.
 */
#include "runtime/lua/lua_manager.h"

#include "kq/core/object_ex.h"
#include "kq/core/util.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/android_back_dispatcher.h"
#include "runtime/host/game_object_extensions.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/runtime.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

using namespace Framework;
using namespace base;

namespace {

// A global because no test holds a RestartListener it could ask; the fixture's constructor sets it
// back to zero.
int restarts = 0;

struct RestartListener : kq::ObjectEx {
  void OnRestart(kq::NoticeResult&) { ++restarts; }
};

// Built on first use and never deleted, so the class pointer handed to kq::Util::Init stays valid
// for later tests in the same process.
const kq::Library& ListenerLibrary() {
  static const kq::Library& library = *[] {
    auto* test = new kq::Library("test");
    test->Module<RestartListener>("test.RestartListener")
        .Handler("OnRestart", &RestartListener::OnRestart)
        .On("ni_lua_re_start");
    return test;
  }();
  return library;
}

struct Mark : engine::Behaviour {};

class LuaHostTest : public ProcessTest {
 protected:
  // Runs before the first fixture is constructed, so the types are known by the time a constructor
  // adds a LuaManager.
  static void SetUpTestSuite() {
    Types().Include(DescribeRuntime);
    Types().Include([](Registry& types) { types.Class<Mark, engine::Behaviour>("Test.Mark"); });
  }
  LuaHostTest() {
    restarts = 0;
    const kq::ModuleClass* classes[] = {ListenerLibrary().Classes().front().get()};
    kq::Util::Init(classes);
    boot = engine::SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
  }
  void Step() override { engine::RunFrame(0.1); }

  // A bundle of scripts as the packer names them: "Main.lua.bytes".
  std::shared_ptr<engine::Bundle> Scripts(const std::string& name,
                                          std::vector<engine::Archive::Entry> entries) {
    // The archive has to be on disk before Open can read it, and two calls with one name in the
    // same test would write the same path.
    const std::string path = Path(name + ".ab");
    engine::Archive::Write(path, name, std::move(entries));
    return engine::Bundle::Open(path);
  }
  // Copies the bytes into a string to compare with plain text, and keeps a missing script
  // (nullopt) apart from an empty one.
  std::optional<std::string> Read(const std::string& name) {
    const auto bytes = lua->Loader()->ReadFile(name);
    return bytes ? std::optional<std::string>(*bytes) : std::nullopt;
  }
  // Globals set by one call stay in the state, so a later call can read what an earlier one
  // counted.
  Value Run(std::string_view source) { return lua->State()->DoString(source); }

  Ref<engine::SceneObject> boot;
  Ref<LuaManager> lua;
};

// The first folder in lower case picks the key, and the rest of the path joined by underscores
// names the entry: Framework/UI/List.lua is UI_List.lua.bytes under lua_framework. Baselib keeps
// the folder in the name, so Game/Main is Game_Main there, and the empty first folder of /Lead
// leaves a leading underscore.
TEST_F(LuaHostTest, AScriptComesFromTheBundleOfItsFirstFolderElseFromBaselib) {
  lua->AddSearchBundle("lua_common", Scripts("lua_common", {{"Main.lua.bytes", "common"}}));
  lua->AddSearchBundle("lua_framework", Scripts("lua_framework", {{"UI_List.lua.bytes", "list"}}));
  lua->AddSearchBundle("lua_baselib", Scripts("lua_baselib", {{"Main.lua.bytes", "base"},
                                                              {"Game_Main.lua.bytes", "game"},
                                                              {"_Lead.lua.bytes", "lead"}}));
  lua->AddSearchBundle("lua_game", nullptr);  // no bundle: Game/ is still looked up in baselib
  struct Case {
    const char* name;
    std::optional<std::string> source;
  };
  for (const Case& c :
       {Case{"Common/Main", "common"}, Case{"COMMON/Main.lua", "common"}, Case{"Main", "base"},
        Case{"Game/Main", "game"}, Case{"Framework/UI/List.lua", "list"}, Case{"/Lead", "lead"},
        Case{"Common/None", std::nullopt}, Case{"", std::nullopt}}) {
    EXPECT_EQ(Read(c.name), c.source) << c.name;
  }
  // The text asset is let go once read, and reading again gives the same.
  EXPECT_EQ(Read("Common/Main"), "common");

  // A key added again takes the new bundle; after a clear nothing can be read.
  lua->AddSearchBundle("lua_common", Scripts("other", {{"Main.lua.bytes", "newer"}}));
  // The new bundle calls itself "other", so it is the key given to AddSearchBundle that counts,
  // not the bundle's own name.
  EXPECT_EQ(Read("Common/Main"), "newer");
  lua->ClearSearchBundle();
  EXPECT_EQ(Read("Main"), std::nullopt);
  // Where ReadFile answers a miss with nullopt, DoFile raises an error that carries the requested
  // path.
  EXPECT_ERROR(lua->DoFile("Common/Main"), "Common/Main");
}

TEST_F(LuaHostTest, StartingRunsTheEntryFileThenMainThenDrivesFramesAndTellsKq) {
  lua->AddSearchBundle("lua_common", Scripts("lua_common", {{"Main.lua.bytes", R"(
    local util = require("Common.Util")
    order = (order or "") .. "file "
    function Main()
      order = order .. "main" .. util.twice(1) .. " "
      frames = 0
      Engine.Looper.onUpdate:AddListener(function() frames = frames + 1 end)
      socketLoaded = require("socket.core") ~= nil and require("lpeg") ~= nil
        and require("cjson.safe") ~= nil and bit.band(6, 3) == 2 and require("pb").decode ~= nil
    end)"},
                                                            {"Util.lua.bytes", R"(
    return { twice = function(x) return x * 2 end })"}}));
  lua->InitStart();
  // The chunk itself runs first and appends "file "; then Main is called and appends "main" and
  // twice(1), which is 2.
  EXPECT_EQ(Run("return order"), Value("file main2 "));
  EXPECT_EQ(Run("return socketLoaded"), Value(true));
  // The first start sends the restart notice too, so the count is 1 here and 2 after RestartMain.
  EXPECT_EQ(restarts, 1);
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith("*** StartMain DoFile Main.lua")));
  Step();
  Step();
  EXPECT_EQ(Run("return frames"), Value(2.0));

  // A restart keeps the state and its looper.
  lua->RestartMain();
  // The old text is still in front because the global survived, and the second "file " shows that
  // the whole file runs again, not just Main.
  EXPECT_EQ(Run("return order"), Value("file main2 file main2 "));
  EXPECT_EQ(restarts, 2);
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith("*** Restart DoFile Main.lua")));
  EXPECT_EQ(boot->GetComponents(ClassOf<engine::Looper>()).size(), 1u);
}

TEST_F(LuaHostTest, ThePackagesLuaBundlesServeTheScripts) {
  const ProgramRun run =
      RunProgram({PACK_PROGRAM, std::string(FIXTURES) + "/game", Path("package")}, Path(""));
  // Without a package there is nothing to read below, so a failed pack stops the test and shows
  // the program's error output.
  ASSERT_EQ(run.status, 0) << run.err;
  for (const std::string& file : files::List(Path("package/AssetBundles"))) {
    // The file's name has to be reduced to the plain bundle name first, since that serves both for
    // the prefix check and as the search key.
    const std::string name = engine::naming::UnsignedFileName(paths::FileName(file));
    if (name.starts_with(engine::naming::kLuaPrefix)) {
      lua->AddSearchBundle(name, engine::Bundle::Open(file));
    }
  }
  lua->InitStart();
  EXPECT_THAT(LogLines(), testing::Contains("main hello"));
  EXPECT_EQ(Run("return require('Boot').kind .. require('Framework.UI.List').kind"),
            Value("bootlist"));
}

// The error leaves InitStart before the looper is added and before the notice goes out, so neither
// may be moved ahead of the call to Main.
TEST_F(LuaHostTest, AFailingMainLeavesTheStartBeforeTheLooper) {
  lua->AddSearchBundle(
      "lua_common", Scripts("lua_common", {{"Main.lua.bytes", "function Main() error('no') end"}}));
  EXPECT_ERROR(lua->InitStart(), "no");
  EXPECT_FALSE(boot->GetComponent<engine::Looper>());
  EXPECT_EQ(restarts, 0);
  lua->ClearSearchBundle();
  // A failed start does not block another try; this one fails sooner, because the entry file
  // itself can no longer be found.
  EXPECT_ERROR(lua->InitStart(), "Common/Main");
}

TEST_F(LuaHostTest, GlobalsAreCalledByNameAndTheirHandlesLetGo) {
  Run(R"(
    calls = 0
    function Count() calls = calls + 1 end
    function Fail() error("inside") end
    config = { speed = 3 })");
  // Counted before any call by name: CallFunction must give back the handle it looks up, or the
  // count below would be higher.
  const int held = lua->State()->ReferenceCount();
  lua->CallFunction("Count");
  lua->CallFunction("DestroyGame");  // absent: only the miss is logged
  EXPECT_EQ(Run("return calls"), Value(1.0));
  EXPECT_EQ(lua->State()->ReferenceCount(), held);
  // Reads only the last log line, so nothing that logs may be put between the DestroyGame call and
  // this check.
  EXPECT_THAT(LogLines().back(), testing::HasSubstr("DestroyGame"));
  EXPECT_ERROR(lua->CallFunction("Fail"), "inside");
  EXPECT_EQ(lua->GetTable("config").Get("speed"), Value(3.0));
  // Count exists but is a function; asked for as a table it gives an empty handle, not an error.
  EXPECT_FALSE(lua->GetTable("Count"));
  EXPECT_TRUE(lua->NewTable().Pairs().empty());
  EXPECT_EQ(lua->FindFile(""), std::nullopt);
  lua->LuaGC();

  // Scripts reach the same operations.
  Run(R"(
    local manager = Framework.LuaManager.Instance
    manager:CallFunction("Count")
    assert(manager:GetFunction("Fail") == Fail)
    assert(manager:GetTable("config").speed == 3))");
  // One call came from C++ and one through the manager that the script reached.
  EXPECT_EQ(Run("return calls"), Value(2.0));
}

TEST_F(LuaHostTest, SimulatedBundlesReadScriptsFromThePackageFolders) {
  // Set before InitStart, because the three folders searched (Editor, Scripts/Lua and Binding/Lua)
  // lie under streamingDataPath.
  auto& device = Settings<engine::DeviceSettings>();
  device.streamingDataPath = Path("package");
  device.editor = true;
  WriteFile("package/Scripts/Lua/Common/Main.lua", "from = 'scripts' function Main() end");
  WriteFile("package/Editor/Common/Main.lua", "from = 'editor' function Main() end");
  WriteFile("package/Binding/Lua/Tools.lua", "return 'tools'");
  WriteFile("outside.lua", "return 'outside'");
  // No bundle is added in this test, so InitStart finds its entry file only if the loader reads
  // loose files.
  lua->Loader()->SetReadFromBundles(false);
  lua->InitStart();
  // Both folders hold Common/Main.lua, and the one under Editor wins.
  EXPECT_EQ(Run("return from"), Value("editor"));
  EXPECT_EQ(Run("return require('Tools')"), Value("tools"));
  EXPECT_EQ(lua->FindFile("Common.Main"), Path("package/Editor/Common/Main.lua"));
  // Dots separate folders here, but a final .lua is still taken as the extension, so both
  // spellings find one file.
  EXPECT_EQ(lua->FindFile("Common.Main.lua"), Path("package/Editor/Common/Main.lua"));
  EXPECT_EQ(lua->FindFile("Common.None"), std::nullopt);
  // The file does exist two levels above package/Editor, so nullopt means that a name climbing out
  // of the folders is refused, not that nothing is there.
  EXPECT_EQ(lua->Loader()->ReadFile("../../outside"), std::nullopt);

  lua->RestartMain();  // the folders are not added twice
  EXPECT_EQ(lua->Loader()->SearchPaths().size(), 3u);
}

TEST_F(LuaHostTest, AScriptsCloseTakesEffectAtTheFrameEnd) {
  lua->AddSearchBundle("lua_common",
                       Scripts("lua_common", {{"Main.lua.bytes", "function Main() end"}}));
  lua->InitStart();
  // Held across the close to show that a C++ handle turns false once the state is gone.
  const Function kept = Run("return function() end").As<Function>();
  Run("Framework.LuaManager.Instance:Close()");
  // The script asking for the close is itself running in the state to be closed, so the request
  // waits for the end of the frame.
  EXPECT_FALSE(lua->IsClosed());
  EXPECT_TRUE(kept);
  Step();
  EXPECT_TRUE(lua->IsClosed());
  EXPECT_FALSE(kept);
  EXPECT_FALSE(boot->GetComponent<engine::Looper>());
  // Once closed, a lookup gives an empty handle and a call by name does nothing, but running a
  // file is an error.
  EXPECT_FALSE(lua->GetFunction("Main"));
  lua->CallFunction("Main");
  EXPECT_ERROR(lua->DoFile("Common/Main"), "closed");
  Step();
}

TEST_F(LuaHostTest, TheProfilerIsAttachedOnceAndForgetsItsSamples) {
  Run(R"(
    started, stopped, cleared = 0, 0, 0
    package.loaded.profiler = {
      start = function(self) started = started + 1 end,
      stop = function(self) stopped = stopped + 1 end,
      clear = function(self) cleared = cleared + 1 end,
    })");
  lua->AttachProfiler();
  lua->AttachProfiler();
  EXPECT_TRUE(lua->Profiler());
  lua->DetachProfiler();
  lua->DetachProfiler();
  EXPECT_FALSE(lua->Profiler());
  // Each counter takes one decimal digit: 1 + 10 + 100 = 111 means one start, one stop and one
  // clear, where a second start would give 112.
  EXPECT_EQ(Run("return started + 10 * stopped + 100 * cleared"), Value(111.0));

  // The real one counts calls while attached.
  Run("package.loaded.profiler = nil");
  // With the table gone from package.loaded, require loads the profiler module afresh.
  lua->AttachProfiler();
  Run("local function busy() return 1 end for i = 1, 3 do busy() end");
  EXPECT_GT(lua->Profiler().Get("samples").AsTable().Pairs().size(), 0u);
  lua->DetachProfiler();
  // next gives nil for an empty table, which arrives as an empty Value, so detaching has dropped
  // the samples.
  EXPECT_EQ(Run("return next(require('profiler').samples)"), Value());
}

TEST_F(LuaHostTest, TheCallHelperSkipsMissingFunctionsAndKeepsFailures) {
  const auto released = Run("return function() called = true end").As<Function>();
  // A released handle and one that never held a function are treated alike: the call is skipped
  // and does not count as a failure.
  released.Release();
  LuaFunctionHelper::Call(released);
  LuaFunctionHelper::Call(Function());
  EXPECT_FALSE(LuaFunctionHelper::CaughtException());
  EXPECT_EQ(Run("return called"), Value());

  const auto broken = Run("return function(x) error('broken ' .. x) end").As<Function>();
  // The error does not reach the caller: it is logged and remembered in CaughtException until a
  // later call succeeds.
  LuaFunctionHelper::Call(broken, 7);
  EXPECT_TRUE(LuaFunctionHelper::CaughtException());
  // Taking the errors also removes them, so the two counted further down come from the failing
  // Invoke calls alone.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken 7")));
  LuaFunctionHelper::Call(Run("return function() end").As<Function>());
  EXPECT_FALSE(LuaFunctionHelper::CaughtException());

  // Arguments of every kind the services pass, in order.
  const auto join = Run(R"(return function(...)
    local parts = {}
    for i = 1, select("#", ...) do
      local v = select(i, ...)
      parts[i] = type(v) == "table" and table.concat(v, "+") or tostring(v)
    end
    joined = table.concat(parts, ",")
  end)")
                        .As<Function>();
  // 4000000000 is too big for a signed 32-bit integer, and the zero byte would cut a text that is
  // passed without its length.
  LuaFunctionHelper::Call(join, true, -3, uint32_t{4000000000}, 0.5f, std::string("text"),
                          Bytes("a\0b", 3), std::vector<std::string>{"x", "y"});
  // The length of 35 is spelled out because the literal contains a zero byte, at which the string
  // would otherwise end.
  EXPECT_EQ(Run("return joined").As<std::string>(),
            std::string("true,-3,4000000000,0.5,text,a\0b,x+y", 35));

  const auto next = Run("return function(x) return x + 1 end").As<Function>();
  EXPECT_EQ(LuaFunctionHelper::Invoke<int>(next, 20), 21);
  // An int result falls back to 0 in three cases: no function, a function that fails, and a result
  // that is not a number. The last two also set CaughtException.
  EXPECT_EQ(LuaFunctionHelper::Invoke<int>(Function(), 20), 0);
  EXPECT_EQ(LuaFunctionHelper::Invoke<int>(broken, 1), 0);
  EXPECT_TRUE(LuaFunctionHelper::CaughtException());
  EXPECT_EQ(LuaFunctionHelper::Invoke<int>(Run("return function() return 'x' end").As<Function>()),
            0);
  EXPECT_TRUE(LuaFunctionHelper::CaughtException());
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
  EXPECT_FALSE(LuaFunctionHelper::Invoke<Table>(Function(), 1));
}

TEST_F(LuaHostTest, AFunctionThatDisposesItselfLivesUntilItsCallEnds) {
  // Assigned only after dispose has been registered, so the lambda has to capture it by reference.
  Function self;
  bool aliveInside = false;
  lua->State()->Globals().Set("dispose", [&] {
    LuaFunctionHelper::Dispose(self);
    aliveInside = static_cast<bool>(self);
  });
  self = Run("return function() dispose() end").As<Function>();
  LuaFunctionHelper::Call(self);
  EXPECT_TRUE(aliveInside);
  // Disposing from inside the call left the handle valid; the same request made outside any call
  // releases it.
  EXPECT_TRUE(self);
  LuaFunctionHelper::Dispose(self);
  EXPECT_FALSE(self);
  EXPECT_FALSE(LuaFunctionHelper::CaughtException());
}

TEST_F(LuaHostTest, GetOrAddComponentAddsOnlyWhatIsMissing) {
  const auto object = engine::SceneObject::Create("holder");
  const Ref<Mark> added = GameObjectExtensions::GetOrAddComponent<Mark>(object);
  EXPECT_TRUE(added);
  EXPECT_EQ(GameObjectExtensions::GetOrAddComponent<Mark>(object), added);
  EXPECT_EQ(object->GetComponents(ClassOf<Mark>()).size(), 1u);
  // The reference is still held here, but a destroyed object is treated like null: nothing is
  // added and the result is empty.
  engine::DestroyNow(Value(object));
  EXPECT_FALSE(GameObjectExtensions::GetOrAddComponent<Mark>(object));
  EXPECT_FALSE(GameObjectExtensions::GetOrAddComponent<Mark>(nullptr));
}

TEST_F(LuaHostTest, TheBackButtonReachesTheScriptsOnceEachTimeItGoesDown) {
  Run("backs = 0 function OnAndroidBackTouched() backs = backs + 1 end");
  boot->AddComponent<AndroidBackDispatcher>();
  // Runs a frame after each change of the key, so that a press and a release never fall into the
  // same frame.
  const auto press = [this](bool down) {
    down ? engine::Keyboard::Press("escape") : engine::Keyboard::Release("escape");
    Step();
  };
  press(true);
  Step();  // still held
  press(false);
  press(true);
  // Down, held, up and down again make four frames but only two presses.
  EXPECT_EQ(Run("return backs"), Value(2.0));
  EXPECT_TRUE(engine::Keyboard::IsHeld("escape"));

  // A failing handler is logged by the frame, which goes on.
  Run("function OnAndroidBackTouched() error('back broke') end");
  // The key is still held from above and must go up before it can go down again. The replaced
  // global is the one that runs, so the handler is looked up by name at each press.
  press(false);
  press(true);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("back broke")));

  // Away from Android the button does not exist.
  Settings<engine::DeviceSettings>().platform = engine::Platform::IOS;
  const auto other = engine::SceneObject::Create("other");
  other->AddComponent<AndroidBackDispatcher>();
  Step();
  Step();
  // The new dispatcher removes itself, while the one already running on boot is not affected by
  // the change of platform.
  EXPECT_FALSE(other->GetComponent<AndroidBackDispatcher>());
  EXPECT_TRUE(boot->GetComponent<AndroidBackDispatcher>());
}

}  // namespace
