// What the device utility class of a desktop run keeps: the one clipboard of the process, and a
// record of the requests that a phone would act on (settings and store pages, vibrations, ending
// the process), so that a person or a test can see them. Safe on any thread.
//
// A desktop run has no window system of its own to share a clipboard with (the renderer draws
// offscreen), so the clipboard lives here, for the whole process.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/stand_ins.h"

namespace android {

struct Vibration {
  std::vector<int64_t> timings;  // milliseconds, off and on in turn
  std::vector<int32_t> amplitudes;
  int32_t repeat = -1;  // index to repeat from, -1 for once
};

class DesktopDevice {
 public:
  static DesktopDevice& Instance();

  void SetClipboard(std::string text);
  std::string Clipboard() const;

  void Record(const std::string& request);
  void RecordVibration(Vibration vibration);
  // "openAppSettings", "toStore", "terminateApp", in the order asked.
  std::vector<std::string> Requests() const;
  std::vector<Vibration> Vibrations() const;

 private:
  mutable std::mutex _lock;
  std::string _clipboard;
  std::vector<std::string> _requests;
  std::vector<Vibration> _vibrations;
};

// What the social bridge of a desktop run is told to answer next, by a test or an input file.
// Safe on any thread.
class DesktopSocialBridge {
 public:
  // The next call of `operation` ("Login", "AppRequest", "ShareToMessenger" or "ShareLink") fails
  // with `code` and `message`; a code of -1 is a cancel by the person, which a link share answers
  // as a cancel. Throws base::ArgumentError for another operation.
  static void FailNext(const std::string& operation, int code, std::string message);
  // What both app-link queries answer from now on, over the settings' launch data and deferred
  // link; nothing goes back to the settings.
  static void SetAppLink(std::optional<std::string> url);
};

namespace detail {
using DefineClass = std::function<StandInClass&(const std::string& name)>;
// The device utility class and the game's activity, into the registry being filled.
void DefineDeviceClasses(const DefineClass& define);
// The maker's SDK and its social bridge (maker_sdk.cpp).
void DefineMakerSdkClasses(const DefineClass& define);
}  // namespace detail

}  // namespace android
