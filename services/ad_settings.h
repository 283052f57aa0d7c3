// The settings section "ads": what the build gives the ad-mediation service.
#pragma once

#include <string>

namespace Game {

struct AdSettings {
  // Empty by default, so that a build that was given none starts no real service.
  std::string sdkKey;
};

}  // namespace Game
