// The component that starts kq's display library and then drives it: once per frame it turns the
// kq clock into the "nb_timer" tick that advances every kq timer and tween, the keys into key
// broadcasts, touches and mouse buttons into pointer broadcasts, and at the end runs what other
// threads queued for the main thread. It carries the library's settings. There is one, on the
// object of the boot's "KQLauncher" template.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kq/ulib/assets/package_asset.h"
#include "platform/base/data/vectors.h"
#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {

// The display library's settings section "ulib".
struct UlibSettings {
  // The packaging tools' key for scripts and protocol files; nothing reads it at run time.
  std::string encryptKey = "mb382905";
};

class ComLauncher : public engine::Behaviour {
 public:
  static constexpr float kFirstZ = 10000;
  static constexpr float kSpacingOfStages = 1;

  ComLauncher();

  base::Ref<engine::SceneObject> SplashGO;
  base::Vector2 DesignedSize{810, 1440};
  // Insets in pixels: x the top and y the bottom in portrait.
  base::Vector2 SafeAreaSize{110, 53};
  float FirstZ = kFirstZ;  // of the lowest stage layer
  float PlaneDistance = 10;
  float FieldOfView = 60;  // degrees
  float SpacingOfStages = kSpacingOfStages;
  int32_t MainCameraDepth = -10000;
  double MaxInterval = 1000;  // ms; a longer frame is dropped, not ticked
  uint32_t Frame = 0;         // most ticks a second; 0 ticks every frame
  bool SyncUTC = false;
  std::string MainFileName = "AssetsBundles";  // the asset catalogue's folder under both roots
  std::vector<std::shared_ptr<PackageAsset>> Packages;  // the catalogue's packages, in order
  std::string EncryptKey;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  // After the scripts' update hooks: kq's timers and tweens then move for this frame.
  int UpdateOrder() const override { return 100; }
  void OnFocus(bool focused) override;

 private:
  // The frame's work, under one guard: a failure skips the rest of it, quietly, until next frame.
  void FrameWork();
  // False when the frame is not a tick, which ends the frame's work.
  bool Tick();
  void KeysDown();
  void KeysUp();
  // Touches when there are any, else the mouse's buttons 0, 1 and 2.
  void Pointers();
  void Touches();
  void MouseButton(int button);
  void RunQueued();

  std::optional<double> _timestamp;
  std::vector<int32_t> keyCodes;  // down and not yet released, in the order they went down
  // By finger id or mouse button, which share them (finger 0 is button 0); never removed. The
  // position is the last one seen, in screen pixels; the flag says whether the pointer moved since
  // it went down, which decides whether its release also clicks.
  std::map<int32_t, base::Vector2> buttonPositionMap;
  std::map<int32_t, bool> buttonMovedMap;
};

}  // namespace kq::ulib
