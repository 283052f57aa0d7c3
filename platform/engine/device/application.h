// The running application as scripts and the host see it: the device's facts from the settings,
// the lifecycle that reaches the scene (pause, focus, quit) and the hook before the first scene.
// Main thread only, except the facts, which only start-up writes.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/engine/device/device_settings.h"

namespace engine {

class Application {
 public:
  static const DeviceSettings& Facts();
  // The version of this engine.
  static std::string_view EngineVersion();
  // The device's language as a number: 0 for a name that is not among LanguageNames, else its
  // place there.
  static int LanguageNumber();
  static std::span<const std::string_view> LanguageNames();

  // The safe area in pixels; the whole screen unless the settings give one.
  static Rect SafeArea();
  // Frames are being run and no quit has been asked for.
  static bool IsPlaying();

  // The host reports the application going to the background and back, and losing and gaining
  // the input focus. Active behaviours hear each change once; a repeat is no change.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);
  static bool IsPaused();
  static bool IsFocused();

  // Ends the program with `code` at the end of the current frame, after the active behaviours have
  // heard of it; the scene is then destroyed and process-wide state reset. The first call decides.
  static void Quit(int code = 0);
  static std::optional<int> QuitCode();
  // What ends the process, by default at once after ResetProcess. A host that runs its own loop
  // may end that instead.
  static void SetExit(std::function<void(int code)> exit);

  // Runs `hook` once, just before the first scene opens; at once when one has already opened.
  static void BeforeFirstScene(std::function<void()> hook);
  // For whatever opens scenes. The first call runs the hooks, in the order they were given.
  static void OpeningScene();

  static void Describe(Registry& types);
};

}  // namespace engine
