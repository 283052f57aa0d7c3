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
