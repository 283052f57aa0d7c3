/*
 * Runs the client from its parsed command line to an exit code. RunClient describes the types,
 * installs the clock, applies the settings, reads the input script, opens the window and hands
 * over to FrameLoop; an exception from those steps is reported on one line and gives code 1.
 * FrameLoop repeats one cycle: decide about quitting, apply input, ask for a restart if one is
 * due, pace, run the frame. Quitting travels through Application: Quit leads to the exit callback,
 * which fills _exitCode and so ends the loop.
 */
#include "app/client.h"

#include <csignal>
#include <iostream>
#include <thread>

#include "app/app.h"
#include "app/client_options.h"
#include "app/game_manager.h"
#include "app/input_script.h"
#include "app/random_input.h"
#include "app/usage_report.h"
#include "corvane/core/async/async_utils.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/base/system/settings.h"
#include "platform/base/tasks/threads.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle_cache.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/host_events.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace app {
namespace {

using namespace base;
using engine::Application;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;

// A signal handler may write little more than this type. Zero means no signal yet, which no real
// signal number equals; a second signal before the next frame replaces the first.
volatile std::sig_atomic_t signalled = 0;

void OnSignal(int number) { signalled = number; }

void CatchSignals() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void Report(const std::string& text) {
  std::cerr << "client: " << text.substr(0, text.find('\n')) << '\n';
}

// The command line wins over the settings file.
void Prepare(const ClientOptions& options) {
  // Tested first, so that a wrong path ends the run before the data folder is created.
  if (!files::IsFolder(paths::Join(options.package, "AssetBundles"))) {
    throw Error(options.package + ": no package here (it has no AssetBundles folder)");
  }
  // Loaded before the assignments below, which then overwrite the file's values; the bundle cache
  // folder is the exception, filled in just when it is still empty.
  if (options.settings) LoadSettings(*options.settings);
  files::CreateFolders(options.data);
  auto& device = Settings<engine::DeviceSettings>();
  device.persistentDataPath = options.data;
  device.streamingDataPath = options.package;
  if (options.size) std::tie(device.screenWidth, device.screenHeight) = *options.size;
  auto& bundles = Settings<engine::BundleSettings>();
  if (bundles.cacheFolder.empty()) bundles.cacheFolder = paths::Join(options.data, "BundleCache");
  // The package's resources hide the built-in ones of the same name.
  engine::Resources::AddEmbedded(BuiltinResources());
  if (const std::string resources = paths::Join(options.package, "Resources");
      files::IsFolder(resources)) {
    engine::Resources::AddFolder(resources);
  }
}

// The screen of the device settings; without a display the same frames are drawn offscreen.
void OpenWindow(const ClientOptions& options) {
  auto& window = Global<engine::Window>();
  engine::WindowOptions wanted = engine::WindowOptions::ForDevice(options.headless);
  const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!wanted.headless && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    Log::Info("client: there is no display; drawing offscreen");
    wanted.headless = true;
  }
  try {
    window.Open(wanted);
  } catch (const std::exception& error) {
    // With --headless the first failure is final. Otherwise offscreen drawing is tried, and a
    // failure of that attempt goes up to RunClient.
    if (options.headless) throw;
    Log::Warning(std::string(error.what()) + "; drawing offscreen instead");
    wanted.headless = true;
    window.Open(wanted);
  }
}

// A fast run's clock moves with its frames, so that timers, timestamps and delays keep the frames'
// time. It starts at the real time of day, before any other thread reads it.
std::shared_ptr<ManualClock> FrameClock(const ClientOptions& options) {
  if (!options.fast) return nullptr;
  return ManualClock::InstallAtSystemTime();
}

class FrameLoop {
 public:
  FrameLoop(const ClientOptions& options, InputScript input, std::shared_ptr<ManualClock> clock)
      : _options(options), _input(std::move(input)), _clock(std::move(clock)) {
    if (options.randomInput) _random.emplace(*options.randomInput);
  }

  int Run() {
    Application::SetExit([this](int code) { _exitCode = code; });
    // The SDK's main-thread dispatch comes before any other SDK code.
    Application::BeforeFirstScene(&QuenMoor::CorVane::Core::AsyncUtils::Install);
    Application::OpeningScene();
    engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
    Log::Info("client: running the package in " + _options.package);
    // The screenshot shows the last frame: the one drawn once the program is quitting.
    if (_options.screenshot) {
      Global<engine::RenderSystem>().onDrawn.Add(
          [path = *_options.screenshot, taken = std::make_shared<bool>(false)] {
            // The order matters: before there is a quit code the test stops short and leaves taken
            // false, so the one capture is still to come.
            if (!Application::QuitCode() || std::exchange(*taken, true)) return;
            engine::Screen::Capture(path);
          });
    }
    while (!_exitCode) {
      BeforeFrame();
      const double seconds = FrameSeconds();
      engine::RunFrame(seconds);
      _elapsed += seconds;
      ++_frames;
      // With --report-every 100 a run of 250 frames reports at 100, at 200 and, as _exitCode is
      // set by then, at 250.
      if (_options.reportEvery && (_frames % *_options.reportEvery == 0 || _exitCode)) {
        Log::Info(Format("client: frame {0}: {1}", _frames, UsageReport()));
      }
    }
    return *_exitCode;
  }

 private:
  // What ends the program is decided before the frame, so that it ends at that frame's end.
  void BeforeFrame() {
    // Once a quit is under way, input and new restarts stop, and a signal that arrives later is
    // not looked at.
    if (Application::QuitCode()) return;
    if (const int number = signalled) {
      Log::Info(Format("client: quitting on signal {0}", number));
      // SIGINT, number 2, gives 130 and SIGTERM, number 15, gives 143.
      return Application::Quit(128 + number);
    }
    if (const auto& boot = Game::GameManager::Instance; boot && boot->BootFailure()) {
      Report("the boot failed: " + boot->BootFailure().value_or(""));
      return Application::Quit(1);
    }
    engine::PumpHostEvents();
    _input.ApplyDue(_elapsed);
    if (_random) {
      for (const InputEvent& event :
           _random->NextFrame(engine::Screen::Width(), engine::Screen::Height())) {
        ApplyEvent(event);
      }
    }
    RestartWhenDue();
    // With --frames 3 the quit comes when _frames is 2, before the third frame, which still runs
    // and is the last.
    if (_options.frames && _frames + 1 >= *_options.frames) Application::Quit(0);
  }

  // As a script asks for it: from the frame's main-thread jobs, once the boot is done and no
  // other restart is under way.
  void RestartWhenDue() {
    // Being due is kept in a flag, since the frame number matches for one frame while the boot or
    // another restart may last longer. Several that fall due in that time merge into one.
    if (_options.restartEvery && _frames > 0 && _frames % *_options.restartEvery == 0) {
      _restartDue = true;
    }
    const auto& boot = Game::GameManager::Instance;
    if (!_restartDue || !boot || !boot->IsRunning() || boot->IsRestarting()) return;
    _restartDue = false;
    Log::Info(Format("client: restart {0} at frame {1}", ++_restarts, _frames));
    PostToMain([boot] {
      if (boot) boot->RestartGame();
    });
  }

  // Real time, paced to 60 frames a second, unless the run is fast.
  double FrameSeconds() {
    if (_options.fast || _frames == 0) {
      _last = Clock::now();
      if (_clock && _frames > 0) _clock->Advance(kFrameSeconds);
      return kFrameSeconds;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    // After a frame of 10 ms this sleeps about 6.7 ms more; after one of 50 ms it does not sleep,
    // and the next frame is given 0.05 s, without extra frames to catch up.
    std::this_thread::sleep_until(_last + period);
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return seconds;
  }

  // A reference, so the options must outlive the loop, as they do in RunClient.
  const ClientOptions& _options;
  InputScript _input;
  std::shared_ptr<ManualClock> _clock;
  std::optional<RandomInput> _random;
  bool _restartDue = false;
  int _restarts = 0;
  std::optional<int> _exitCode;
  double _elapsed = 0;
  int _frames = 0;
  Clock::time_point _last;
};

}  // namespace

int RunClient(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  const ClientOptions& options = *parsed.options;
  Types().Include(DescribeApp);

  int code = 1;
  try {
    auto clock = FrameClock(options);
    Prepare(options);
    // Read before the window opens, so that a bad script ends the run without one.
    InputScript input = options.input ? InputScript::Read(*options.input) : InputScript();
    OpenWindow(options);
    CatchSignals();
    code = FrameLoop(options, std::move(input), std::move(clock)).Run();
  } catch (const std::exception& error) {
    Report(error.what());
  }
  // Counted before process-wide state is reset. Strict changes nothing but a 0: code 0 with 3
  // errors gives 1, while 130 stays 130.
  const int errors = Log::ErrorCount();
  ResetProcess();
  return options.strict && code == 0 && errors > 0 ? 1 : code;
}

}  // namespace app
