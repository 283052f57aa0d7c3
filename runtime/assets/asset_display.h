// The authoring tool's view of the asset service: once a second the manager writes here, sorted,
// which bundles are loaded and which asset paths are held or idle. Only made inside the tool.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/behaviour.h"

namespace Framework {

class AssetDisplay : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "AssetDisplayInEditor";

  std::vector<std::string> loadedBundles, referencedAssets, unreferencedAssets;
};

}  // namespace Framework
