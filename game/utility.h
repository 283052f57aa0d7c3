// Platform and distribution-channel tests for the scripts. The channel is the last dot-separated
// part of the application identifier on Android ("com.example.dice.amazon" is "amazon"); on any
// other platform no channel test holds.
#pragma once

#include <string>

#include "platform/base/data/vectors.h"

namespace Game {

class Utility {
 public:
  static bool IsAndroid();
  static bool IsiOS();
  static bool IsMacOS();  // the macOS editor or player

  static bool IsGoogle();  // "android"
  static bool IsAmazon();  // "amazon"
  static bool IsHuaWei();  // "huawei"

  // 810 x 1440, the size that screens are designed for, and 1080 x 1754, what a full-screen
  // picture is made to fill.
  static base::Vector2 GetReferenceResolution();
  static base::Vector2 GetFullScreenTargetSize();
  // The canvas in reference units, worked out on first use and kept for the run.
  static base::Vector2 GetCanvasSize();
  // The safe area in canvas units, as the boot found it.
  static base::Rect GetReferenceSafeArea();

  // Kept for the scripts that call it; there is nothing to check on a device.
  static void CheckEditorDebugFile() {}

 private:
  static bool IsChannel(const std::string& suffix);
};

}  // namespace Game
