/*
 * Drives the scripts' facade through short Lua programs and checks a few behaviours end to end:
 * header splitting, a mixed script, logger levels, and the answers for missing sounds and bundles.
 * Scripts leave their results in Lua globals, which C++ then reads through Text() or Run().
 * Answers that come later are awaited with RunUntil, which needs frames and the main thread's jobs
 * to keep moving.
 */
#include <gmock/gmock.h>

#include "kq/audio/maudio.h"
#include "kq/ulib/core/util_to_lua.h"
#include "kq/ulib/display/stage.h"
#include "platform/base/tasks/threads.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using kq::ulib::UtilToLua;

namespace {

// Unlike a fixture that describes its own device, this one leaves the settings as they are, so the
// facts read below are the defaults.
class UtilToLuaTest : public LauncherTest {
 protected:
  UtilToLuaTest() { Frame(); }

  void Step() override {
    Frame();
    // Queued callbacks run here, after the frame; a wait for a loaded file or bundle depends on
    // it.
    base::RunMainThreadJobs();
  }
  base::Value Run(std::string_view script) { return lua.DoString(script); }
  std::string Text(std::string_view name) {
    // tostring turns nil into "nil", so a global that is not set yet can be compared like any
    // other text.
    return Run("return tostring(" + std::string(name) + ")").As<std::string>();
  }

  script::State lua;
};

TEST_F(UtilToLuaTest, HeadersAreOneTextSplitAtEveryComma) {
  using Headers = std::optional<std::vector<std::string>>;
  EXPECT_EQ(UtilToLua::SplitHeaders(std::nullopt), Headers());
  // Pieces are not trimmed: the space after the comma stays with " B: 2".
  EXPECT_EQ(UtilToLua::SplitHeaders("A: 1, B: 2"), Headers({"A: 1", " B: 2"}));
  EXPECT_EQ(UtilToLua::SplitHeaders("A: 1"), Headers({"A: 1"}));
  // Empty pieces count, also the one after a last comma, so three commas give four pieces.
  EXPECT_EQ(UtilToLua::SplitHeaders("A,,B,"), Headers({"A", "", "B", ""}));
}

TEST_F(UtilToLuaTest, ScriptsReachKqThroughTheFacade) {
  WriteFile("note.txt", "hello");
  // The results are globals on purpose, as U itself is local and gone when the chunk ends.
  Run(R"(
    local U = kq.ulib.UtilToLua
    facts = table.concat({U.DeviceUniqueIdentifier, U.EngineVersion, tostring(U.SystemLanguage),
                          tostring(U.ScreenWidth), tostring(U.IsAndroid)}, " ")
    digest = U.MD532("abc")
    secret = U.AESDecrypt(U.AESEncrypt("plain", "0123456789abcdef"), "0123456789abcdef")
    assert(U.TimeRunning >= 0 and U.Timestamp > 0)
    loaded = nil
    U.Load(")" +
      Path("note.txt") + R"(", function(text) loaded = text end)
    noted = U.Notify("ni_error_tostring", {1})
  )");
  EXPECT_EQ(Text("facts"), "desktop-stand-in 1.0.0 9 1080 true");
  EXPECT_EQ(Text("digest"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Text("secret"), "plain");
  EXPECT_EQ(Text("noted"), "timeout");
  // The load answers in a later step, and loaded stays nil until then.
  RunUntil([&] { return Text("loaded") != "nil"; });
  EXPECT_EQ(Text("loaded"), "hello");
}

TEST_F(UtilToLuaTest, TheLoggerLevelStopsWhatIsBelowIt) {
  Run(R"(
    local U = kq.ulib.UtilToLua
    U.LoggerWarn()
    U.Info("hidden {0}", {1})
    U.Warn("shown {0}", {2})
    U.Error("alone")
    U.LoggerDebug()
    U.Debug("back")
  )");
  const std::string log = testing::PrintToString(LogLines());
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("hidden")));
  EXPECT_THAT(log, testing::HasSubstr("shown 2"));
  EXPECT_THAT(log, testing::HasSubstr("alone"));
  EXPECT_THAT(log, testing::HasSubstr("back"));
  TakeErrors();
}

TEST_F(UtilToLuaTest, SoundGroupsStagesSplashAndBundlesAnswerWithTheirDefaults) {
  Run(R"(
    local U = kq.ulib.UtilToLua
    U.Play("missing.mp3", 2)
    U.Play("missing.mp3", 3)
    U.Pause(2)
  )");
  const auto audio = kq::Util::Instance<kq::MAudio>();
  ASSERT_TRUE(audio);
  // Even a sound that does not exist creates its group; at() would throw if it had not.
  EXPECT_TRUE(audio->groupMap.at(2)->IsPaused());
  EXPECT_FALSE(audio->groupMap.at(3)->IsPaused());
  // Without a group the pause reaches group 3 too, which the call for group 2 left running.
  Run("kq.ulib.UtilToLua.Pause()");
  EXPECT_TRUE(audio->groupMap.at(3)->IsPaused());

  Run(R"(
    local U = kq.ulib.UtilToLua
    U.ShowSplash()
    U.HideSplash()
    stage = U.GetStageFullScreen()
    camera = U.GetStageFullScreen3D(2)
    root = U.RootGO
    heard = "nothing"
    U.LoadBundleByNameAsync("no_such_bundle", function(bundle) heard = tostring(bundle) end)
    mover = Engine.SceneObject.New("mover")
    U.Tween(mover):LocalMoveSetBy(5)
  )");
  const auto stage = Run("return stage").As<std::shared_ptr<kq::ulib::Stage>>();
  EXPECT_TRUE(stage->Overlay());
  EXPECT_EQ(stage->Layer(), 0);
  EXPECT_EQ(Run("return camera.Overlay"), base::Value(false));
  Run("camera:Blocking3D()");
  EXPECT_EQ(Text("camera.GraphicRaycaster.blockingObjects"), "2");
  EXPECT_EQ(Run("return root"), base::Value(kq::ulib::UtilEngine::GetRoot()->GameObject()));
  // These steps also let the tween act, so the mover's position is read only afterwards.
  RunUntil([&] { return Text("heard") != "nothing"; });
  EXPECT_EQ(Text("mover.transform.localPosition.x"), "5");
  // The callback does come for an unknown bundle, with nil; "nothing" would mean that it had not
  // been called.
  EXPECT_EQ(Text("heard"), "nil");
  TakeErrors();
}

}  // namespace
