/*
 * Holds the lifecycle state of the application and passes its changes on to the scene. Pause and
 * focus reach the world as soon as they change, while Quit only notes the code and leaves
 * FinishQuit to the end of the frame. FinishQuit tells the world and then calls the exit function,
 * which is EndProcess unless the host set another. The hooks for the first scene wait in the same
 * state until OpeningScene runs them.
 */
#include "platform/engine/device/application.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/base/system/settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/world.h"

namespace engine {
namespace {

struct ApplicationState {
  bool paused = false, focused = true;
  // Empty until a quit is asked for, so a quit with code 0 differs from none.
  std::optional<int> quitCode;
  bool quitting = false;
  std::function<void(int)> exit;
  std::vector<std::function<void()>> beforeFirstScene;
  bool sceneOpened = false;
};

ApplicationState& State() { return Global<ApplicationState>(); }

// The orderly shutdown is ResetProcess. What is left (statics, and the locals of the callers
// that never return) goes with the process, so that no destructor runs after it.
void EndProcess(int code) {
  ResetProcess();
  // _Exit does not flush the C streams, so buffered output would be lost without this.
  std::fflush(nullptr);
  std::_Exit(code);
}

void FinishQuit() {
  auto& state = State();
  // Lets the quit go through once, even if this is called again while it is under way.
  if (std::exchange(state.quitting, true)) return;
  const int code = state.quitCode.value_or(0);
  // Taken as a copy before the world is told, so the function that is called does not live in the
  // state that a reset may clear.
  const auto exit = state.exit ? state.exit : EndProcess;
  Global<World>().TellQuit();
  exit(code);
}

}  // namespace

const DeviceSettings& Application::Facts() { return Settings<DeviceSettings>(); }

std::string_view Application::EngineVersion() { return "1.0.0"; }

// Appended to, never reordered: scripts keep these numbers.
constexpr std::string_view kLanguageNames[] = {
    "Unknown",    "Arabic",   "Bulgarian", "Chinese",   "ChineseSimplified", "ChineseTraditional",
    "Czech",      "Danish",   "Dutch",     "English",   "Finnish",           "French",
    "German",     "Greek",    "Hebrew",    "Hindi",     "Hungarian",         "Indonesian",
    "Italian",    "Japanese", "Korean",    "Malay",     "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian",   "Slovak",    "Spanish",           "Swedish",
    "Tagalog",    "Thai",     "Turkish",   "Ukrainian", "Vietnamese",
};

std::span<const std::string_view> Application::LanguageNames() { return kLanguageNames; }

int Application::LanguageNumber() {
  const std::string& language = Facts().language;
  // Starts at 1, as 0 is the answer for no match: "Arabic" gives 1, and both "Unknown" and a name
  // not listed give 0. The comparison is exact, including case.
  for (size_t i = 1; i < std::size(kLanguageNames); ++i) {
    if (kLanguageNames[i] == language) return static_cast<int>(i);
  }
  return 0;
}

Rect Application::SafeArea() {
  const DeviceSettings& facts = Facts();
  // For a screen of 1080 by 2340 and no area in the settings, this is Rect{0, 0, 1080, 2340}.
  return facts.safeArea.value_or(
      Rect{0, 0, static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight)});
}

// Turns false as soon as Quit is called, though the current frame still runs to its end.
bool Application::IsPlaying() { return Time::FrameNumber() > 0 && !State().quitCode; }

void Application::SetPaused(bool paused) {
  // The new value is stored before the world is told. AudioSource::Sound depends on that: it asks
  // IsPaused, and would stay silent on the way back if the old value were still there.
  if (std::exchange(State().paused, paused) != paused) Global<World>().TellPause(paused);
}

void Application::SetFocused(bool focused) {
  if (std::exchange(State().focused, focused) != focused) Global<World>().TellFocus(focused);
}

bool Application::IsPaused() { return State().paused; }
bool Application::IsFocused() { return State().focused; }

void Application::Quit(int code) {
  auto& state = State();
  if (state.quitCode) return;
  state.quitCode = code;
  // Added once at most, since a second Quit returns above.
  OnPhase(Phase::Ended).Add(FinishQuit);
}

std::optional<int> Application::QuitCode() { return State().quitCode; }

void Application::SetExit(std::function<void(int)> exit) { State().exit = std::move(exit); }

void Application::BeforeFirstScene(std::function<void()> hook) {
  // Nothing would run the list any more after the first scene, so a late hook is called here and
  // not stored.
  if (State().sceneOpened) return hook();
  State().beforeFirstScene.push_back(std::move(hook));
}

void Application::OpeningScene() {
  auto& state = State();
  // The flag is set before the hooks run. A hook added by another hook therefore does not touch
  // the list, which has also been moved out of the state before the loop.
  if (std::exchange(state.sceneOpened, true)) return;
  // A hook may add another, which then runs at once.
  for (const auto& hook : std::exchange(state.beforeFirstScene, {})) Log::Guard(hook);
}

}  // namespace engine
