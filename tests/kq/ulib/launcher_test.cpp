#include <thread>

#include "kq/timer/timer.h"
#include "kq/ulib/assets/massets.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/keyboard.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using kq::ulib::UtilEngine;

namespace {

TEST_F(LauncherTest, TheFirstFrameStartsTheClockAndLaunchesAndEachLaterOneTicks) {
  Frame();
  EXPECT_EQ(Take(), "nb_launch ");
  Frame(16);
  Frame(33);
  EXPECT_EQ(Take(), "nb_timer:16 nb_timer:33 ");
  EXPECT_EQ(UtilEngine::FrameMS(), 33);
  EXPECT_TRUE(UtilEngine::GetRoot());
  EXPECT_EQ(UtilEngine::Launcher().Get(), launcher.Get());
  EXPECT_FALSE(UtilEngine::Lounge()->Owner().IsActive());
}

TEST_F(LauncherTest, TickLimitsAddShortFramesUpAndDropLongOnes) {
  launcher->Frame = 30;
  Frame();
  Take();
  struct Case {
    double ms;
    std::string heard;
    int frameMS;
  };
  const Case cases[] = {
      {20, "", 20},                    // below 1000 / 30: no tick, the time adds up
      {20, "nb_timer:40 ", 40},        // 40 since the last tick
      {1500, "", 1500},                // longer than MaxInterval: dropped
      {40, "nb_timer:40 ", 40},        // measured from the dropped frame
      {1000, "nb_timer:1000 ", 1000},  // exactly MaxInterval still ticks
  };
  for (const Case& c : cases) {
    Frame(c.ms);
    EXPECT_EQ(Take(), c.heard) << c.ms;
    EXPECT_EQ(UtilEngine::FrameMS(), c.frameMS) << c.ms;
  }
}

TEST_F(LauncherTest, AHeldKeyGoesDownOnceAndUpOnce) {
  Frame();
  Take();
  engine::Keyboard::Press("escape");
  engine::Keyboard::Press("a");
  Frame();
  Frame();
  engine::Keyboard::Release("a");
  Frame();
  engine::Keyboard::Release("escape");
  Frame();
  EXPECT_EQ(Take(),
            "nb_timer:16 nb_key_down:27 nb_key_down:97 nb_timer:16 nb_timer:16 nb_key_up:97 "
            "nb_timer:16 nb_key_up:27 ");
}

TEST_F(LauncherTest, FocusChangesArePauseAndResume) {
  Frame();
  Take();
  engine::Application::SetFocused(false);
  engine::Application::SetFocused(true);
  EXPECT_EQ(Take(), "nb_pause nb_resume ");
}

TEST_F(LauncherTest, QueuedActionsRunAtTheEndOfTheFrameAndAFailureDefersTheRest) {
  Frame();
  Take();
  std::thread([] { UtilEngine::CallByMainThread([] { Heard() += "pool "; }); }).join();
  UtilEngine::CallByMainThread([] {
    Heard() += "first ";
    UtilEngine::CallByMainThread([] { Heard() += "queued-meanwhile "; });
  });
  UtilEngine::CallByMainThread(nullptr);
  EXPECT_EQ(Take(), "");
  Frame();
  EXPECT_EQ(Take(), "nb_timer:16 pool first queued-meanwhile ");

  UtilEngine::CallByMainThread([] { throw base::Error("broken"); });
  UtilEngine::CallByMainThread([] { Heard() += "behind "; });
  Frame();
  EXPECT_EQ(Take(), "nb_timer:16 ");
  Frame();
  EXPECT_EQ(Take(), "nb_timer:16 behind ");
}

TEST_F(LauncherTest, AFailingTickHandlerSkipsTheRestOfThatFrameOnly) {
  Frame();
  Take();
  const auto timer = kq::Util::Delay(0, base::Function([] { throw base::Error("in a timer"); }));
  UtilEngine::CallByMainThread([] { Heard() += "action "; });
  // The timer module hears the tick first; its failure ends the dispatch and the frame's work.
  Frame();
  EXPECT_EQ(Take(), "");
  Frame();
  EXPECT_EQ(Take(), "nb_timer:16 action ");
}

TEST_F(LauncherTest, TheAssetCatalogueTakesItsFolderAndPackagesFromTheLauncher) {
  kq::ulib::MAssets assets;
  assets.MainFileName = "Own";  // only while there is no launcher
  launcher->MainFileName = "Catalogue";
  auto package = std::make_shared<kq::ulib::PackageAsset>();
  package->Path = "Assets/Res/UI";
  launcher->Packages = {package};
  EXPECT_EQ(assets.CatalogueFolder(), "Catalogue");
  EXPECT_EQ(assets.GetPackage("Assets/Res/UI/Button.png"), package);
}

}  // namespace
