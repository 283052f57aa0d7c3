#include <thread>

#include "kq/timer/timer.h"
#include "kq/ulib/assets/massets.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/input.h"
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

TEST_F(LauncherTest, TouchesGoDownMoveAndUpAndClickOnlyWithoutAMovedPhase) {
  using engine::Input;
  Frame();
  Take();
  launcher->MaxInterval = 0;  // no ticks in the way
  Input::TouchDown(0, {10, 20});
  Input::TouchDown(1, {30, 40});
  Input::TouchDown(2, {50, 60});
  Frame();
  EXPECT_EQ(Take(), "nb_button_down:0@10,20 nb_button_down:1@30,40 nb_button_down:2@50,60 ");
  // Finger 1 moves away and back within the frame: a moved phase at the old position, which
  // broadcasts no move but still rules out the click.
  Input::TouchMove(1, {31, 40});
  Input::TouchMove(1, {30, 40});
  Input::TouchMove(0, {12, 20});
  Frame();
  EXPECT_EQ(Take(), "nb_button_move:0@12,20 ");
  Input::TouchUp(0, {12, 20});
  Input::TouchCancel(1);
  Input::TouchUp(2, {50, 60});
  Frame();
  EXPECT_EQ(Take(),
            "nb_button_up:0@12,20 nb_button_up:1@30,40 nb_button_up:2@50,60 "
            "nb_button_click:2@50,60 ");
  Frame();  // the ended touches are gone
  EXPECT_EQ(Take(), "");

  // While a touch is present the mouse is not looked at.
  Input::PressMouse(0);
  Input::TouchDown(3, {5, 5});
  Frame();
  EXPECT_EQ(Take(), "nb_button_down:3@5,5 ");
  Input::TouchUp(3, {5, 5});
  Frame();
  EXPECT_EQ(Take(), "nb_button_up:3@5,5 nb_button_click:3@5,5 ");
  Input::ReleaseMouse(0);
  Frame();
  Take();

  // Beginnings missed while the launcher was off: finger 2 keeps the flag that its last touch
  // left and clicks again; finger 7 was never seen and only goes up.
  launcher->SetEnabled(false);
  Input::TouchDown(2, {1, 1});
  Input::TouchDown(7, {2, 2});
  Frame();
  launcher->SetEnabled(true);
  Input::TouchUp(2, {1, 1});
  Input::TouchUp(7, {2, 2});
  Frame();
  EXPECT_EQ(Take(), "nb_button_up:2@1,1 nb_button_click:2@1,1 nb_button_up:7@2,2 ");
}

TEST_F(LauncherTest, MouseButtonsShareThePointerEntriesAndMoveOnlyWhenThePositionChanges) {
  using engine::Input;
  Frame();
  Take();
  launcher->MaxInterval = 0;
  Input::MoveMouse({100, 200});
  Input::PressMouse(0);
  Input::PressMouse(2);
  Frame();
  EXPECT_EQ(Take(), "nb_button_down:0@100,200 nb_button_down:2@100,200 ");
  Frame();  // held still: nothing
  EXPECT_EQ(Take(), "");
  Input::MoveMouse({101, 200});
  Input::ReleaseMouse(2);
  Frame();
  EXPECT_EQ(Take(), "nb_button_move:0@101,200 nb_button_up:2@101,200 nb_button_click:2@101,200 ");
  Input::ReleaseMouse(0);
  Frame();
  EXPECT_EQ(Take(), "nb_button_up:0@101,200 ");
  // Finger 0 and button 0 are one entry: a touch that began shares the moved flag with the
  // mouse, so the button's release after the touch's down clicks.
  Input::TouchDown(0, {3, 3});
  Frame();
  Input::TouchUp(0, {3, 3});
  Frame();
  Frame();
  Take();
  launcher->SetEnabled(false);
  Input::PressMouse(0);
  Frame();
  launcher->SetEnabled(true);
  Input::ReleaseMouse(0);
  Frame();
  EXPECT_EQ(Take(), "nb_button_up:0@101,200 nb_button_click:0@101,200 ");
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
