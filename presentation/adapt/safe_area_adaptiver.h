// Where the screen is safe to draw on. The static half works it out once, at boot: whether the
// screen has an unsafe border (a notch, a cut-out, curved corners) and the safe area, in pixels
// and in canvas units. The component half fits its layout rectangle into that area when it wakes.
//
// The rectangle is always the reference notched phone's safe area scaled to the screen's height;
// what the platform reports is only trusted to tell whether there is a border at all.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/data/vectors.h"
#include "platform/engine/scene/behaviour.h"

namespace Framework {

class SafeAreaAdaptiver : public engine::Behaviour {
 public:
  // Height over width above which an Android screen without a reported safe area has a border.
  static constexpr float AspectRatioThreshold = 2.05f;
  // The reference notched phone, in pixels: a 72 px border at the bottom and 102 px at the top.
  static constexpr base::Vector2 ConstResolution{1125, 2436};
  static constexpr base::Rect ConstSafeArea{0, 72, 1125, 2262};

  // Set only by Initialize; false and all zero before.
  static bool HasDangerArea() { return State().hasDangerArea; }
  static base::Rect SafeArea() { return State().safeArea; }
  static base::Rect ReferenceSafeArea() { return State().referenceSafeArea; }

  // Points the safe-area test at the device's system version text (the Android API level); the
  // boot gives it the native utility's. Without one the version is "1".
  static void SetSystemVersionSource(std::function<std::string()> source);

  // Once, at boot, before the scripts start; the values hold for the rest of the run.
  static void Initialize();
  // From HasDangerArea and the resolution that Initialize took.
  static base::Rect GetSafeArea();
  const base::Class* NeededTransform() const override;
  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;

 private:
  static bool SupportEngineSafeArea();
  static bool IsIPhoneXLikeDevice();
  void ApplySafeArea(base::Rect area);

  // Process-wide, so that a test starts from before Initialize.
  struct Statics {
    bool hasDangerArea = false;
    base::Rect safeArea, referenceSafeArea;
    base::Vector2 s_resolution;
    std::function<std::string()> systemVersion;
  };
  static Statics& State();
};

}  // namespace Framework
