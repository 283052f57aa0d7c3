/*
 * Registers the "ulib" settings section and the ComLauncher component with its public fields.
 * Defaults are not repeated here: they stay with the member initialisers in the header, except
 * EncryptKey, which the constructor copies from the settings section.
 */
#include "kq/ulib/launcher/com_launcher.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {

void DescribeLauncher(base::Registry& types) {
  types.Settings<UlibSettings>("ulib")
      .Field("encryptKey", &UlibSettings::encryptKey)
      .Doc(
          "The packaging tools' key for scripts and protocol files; nothing reads it at run time.");
  using L = ComLauncher;
  // The names are strings apart from the member pointers, so renaming a C++ member does not change
  // the registered name.
  types.Class<ComLauncher, engine::Behaviour>("kq.ulib.ComLauncher")
      .Field("SplashGO", &L::SplashGO)
      .Field("DesignedSize", &L::DesignedSize)
      .Field("SafeAreaSize", &L::SafeAreaSize)
      .Field("FirstZ", &L::FirstZ)
      .Field("PlaneDistance", &L::PlaneDistance)
      .Field("FieldOfView", &L::FieldOfView)
      .Field("SpacingOfStages", &L::SpacingOfStages)
      .Field("MainCameraDepth", &L::MainCameraDepth)
      .Field("MaxInterval", &L::MaxInterval)
      .Field("Frame", &L::Frame)
      .Field("SyncUTC", &L::SyncUTC)
      .Field("MainFileName", &L::MainFileName)
      .Field("Packages", &L::Packages)
      .Field("EncryptKey", &L::EncryptKey);
}

}  // namespace kq::ulib
