// The settings section "attribution": what the build gives the attribution service's users.
#pragma once

#include <string>

namespace Game {

struct AttributionSettings {
  // The activity event's token; empty by default.
  std::string activityEventToken;
};

}  // namespace Game
