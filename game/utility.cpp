/*
 * Answers questions about platform, channel and screen sizes by passing them on to the
 * application's facts and the layout framework. It keeps no state of its own, and the channel
 * tests differ only in the suffix they give to one shared helper.
 */
#include "game/utility.h"

#include "platform/engine/device/application.h"
#include "presentation/adapt/safe_area_adaptiver.h"
#include "presentation/adapt/screen_adaptiver.h"
#include "presentation/util/ui_utility.h"

namespace Game {
namespace {

engine::Platform PlatformNow() { return engine::Application::Facts().platform; }

}  // namespace

bool Utility::IsAndroid() { return PlatformNow() == engine::Platform::Android; }
bool Utility::IsiOS() { return PlatformNow() == engine::Platform::IOS; }
bool Utility::IsMacOS() { return PlatformNow() == engine::Platform::MacOS; }

bool Utility::IsGoogle() { return IsChannel("android"); }
bool Utility::IsAmazon() { return IsChannel("amazon"); }
bool Utility::IsHuaWei() { return IsChannel("huawei"); }

// The match is exact and minds upper and lower case. An identifier without a dot is compared
// whole, and one that ends in a dot leaves an empty part that matches none of the three channels.
bool Utility::IsChannel(const std::string& suffix) {
  if (!IsAndroid()) return false;
  const std::string& identifier = engine::Application::Facts().identifier;
  const size_t dot = identifier.rfind('.');
  return (dot == std::string::npos ? identifier : identifier.substr(dot + 1)) == suffix;
}

base::Vector2 Utility::GetReferenceResolution() {
  return Framework::CustomConst::ReferenceResolution;
}

base::Vector2 Utility::GetFullScreenTargetSize() {
  return Framework::CustomConst::FullScreenTargetSize;
}

base::Vector2 Utility::GetCanvasSize() { return Framework::UIUtility::CachedCanvasSize(); }

base::Rect Utility::GetReferenceSafeArea() {
  return Framework::SafeAreaAdaptiver::ReferenceSafeArea();
}

}  // namespace Game
