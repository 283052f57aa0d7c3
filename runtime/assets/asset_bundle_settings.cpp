/*
 * Keeps the simulation switch in one shared value that starts off, and asks on every read, not
 * just on writing, whether this is the authoring tool.
 */
#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"
#include "runtime/assets/asset_bundle_const.h"

namespace Framework {
namespace {

struct Simulation {
  bool simulate = false;
};

}  // namespace

bool AssetBundleSettings::SimulateAssetBundleInEditor() {
  return engine::Application::Facts().editor && base::Global<Simulation>().simulate;
}

void AssetBundleSettings::SetSimulateAssetBundleInEditor(bool simulate) {
  if (engine::Application::Facts().editor) base::Global<Simulation>().simulate = simulate;
}

}  // namespace Framework
