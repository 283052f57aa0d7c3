// The section "objectStorage" of the settings: where uploads go.
#pragma once

#include <string>

namespace Game {

struct ObjectStorageSettings {
  // With {bucket}, {appID}, {region} and {key}; empty, every upload fails.
  std::string endpoint;
};

}  // namespace Game
