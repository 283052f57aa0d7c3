// The asset manager's bundles: loading one with its dependencies, counting its holders, unloading
// it, and the two kinds that the boot loads: the manifest and the script bundles.
#include "platform/base/system/scope_exit.h"
#include "runtime/assets/asset_bundle_const.h"
#include "runtime/assets/asset_manager.h"
#include "runtime/assets/bundle_locator.h"
#include "runtime/lua/lua_manager.h"

namespace Framework {

std::shared_ptr<engine::Bundle> AssetManager::GetLoadedAssetBundle(const std::string& name) const {
  const AssetBundleInfo* info = _loadedAssetBundleDict.Find(name);
  if (!info) return nullptr;
  if (const auto* dependencies = _dependencyDict.Find(name)) {
    for (const std::string& dependency : *dependencies) {
      if (!_loadedAssetBundleDict.contains(dependency)) return nullptr;
    }
  }
  return info->assetBundle;
}

engine::Routine AssetManager::LoadBundle(std::string name, BundleLoadType type,
                                         std::shared_ptr<BundleLoad> load) {
  if (type == BundleLoadType::Default) {
    // Without a manifest a bundle has no dependencies. A dependency without an active variant
    // stays in the list unnamed, so that the bundle fails the loaded test.
    std::vector<std::string> dependencies;
    if (_manifest) {
      for (const std::string& dependency : _manifest->AllDependencies(name)) {
        dependencies.push_back(RemapVariantName(dependency).value_or(""));
      }
    }
    _dependencyDict[name] = dependencies;
    for (const std::string& dependency : dependencies) {
      if (dependency.empty()) continue;
      if (AssetBundleInfo* info = _loadedAssetBundleDict.Find(dependency)) {
        ++info->referencedCount;
      } else {
        co_await LoadBundle(dependency, BundleLoadType::Dependency, nullptr);
      }
    }
  }
  if (AssetBundleInfo* info = _loadedAssetBundleDict.Find(name)) {
    ++info->referencedCount;
    if (load) load->counted = true;
    co_return;
  }

  std::string address = name, error;
  std::shared_ptr<engine::BundleRequest> request;
  try {
    IBundleLocator* locator = IBundleLocator::Find();
    if (!locator) throw base::Error("nothing tells where bundles lie");
    address = locator->GetFileLocalURL(name);
    // The bare name is the answer for a bundle that the content does not list. Read as a path it
    // would be some file of the working folder.
    if (address == name) throw base::Error("the content does not list it");
    // The manifest is read as it is; every other bundle as the version that the content names,
    // which the engine's bundle cache keeps.
    const engine::Hash128 hash =
        type == BundleLoadType::Manifeset ? engine::Hash128() : locator->GetFileHash128(name);
    request = engine::Bundle::OpenVersionAsync(address, hash);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  if (request) {
    // Stopped before the bundle came, nobody would own it, and its name would stay taken.
    const base::ScopeExit abandon([request] {
      if (request->IsDone()) return;
      // Weak, or the request would hold itself through its own listeners; the read keeps it.
      request->completed.Add([weak = std::weak_ptr(request)] {
        const auto abandoned = weak.lock();
        if (abandoned && abandoned->assetBundle) abandoned->assetBundle->Unload(true);
      });
    });
    co_await request->Completion();
    error = request->Error();
  }

  if (AssetBundleInfo* info = _loadedAssetBundleDict.Find(name)) {
    LogError("[{0}] is already loaded.", name);
    ++info->referencedCount;
    if (load) load->counted = true;
  } else if (!error.empty()) {
    LogError("Load AssetBundle failed. BundleName: {0} Error: {1} URL: {2}", name, error, address);
  } else if (!request->assetBundle) {
    LogError("Load success, but get bundle failed: [{0}].", name);
  } else {
    _loadedAssetBundleDict[name] = {request->assetBundle, 1};
    if (load) load->counted = true;
  }
  // Nothing unloads a bundle that never loaded, so its walk gives back what it counted now;
  // otherwise the bundles that it depends on would stay loaded for good.
  if (type == BundleLoadType::Default && !_loadedAssetBundleDict.contains(name)) {
    ReleaseDependencies(name);
  }
}

bool AssetManager::UnloadBundleInternal(const std::string& name, bool force) {
  const auto entry = _loadedAssetBundleDict.find(name);
  if (entry == _loadedAssetBundleDict.end()) return false;
  if (!force && --entry->second.referencedCount > 0) return false;
  const auto bundle = entry->second.assetBundle;
  _loadedAssetBundleDict.erase(entry);
  bundle->Unload(_unloadAllLoadedObjects);
  return true;
}

void AssetManager::UnloadBundle(const std::string& name) {
  if (UnloadBundleInternal(name, false)) ReleaseDependencies(name);
}

void AssetManager::ReleaseDependencies(const std::string& name) {
  const auto entry = _dependencyDict.find(name);
  if (entry == _dependencyDict.end()) return;
  const std::vector<std::string> dependencies = entry->second;
  _dependencyDict.erase(entry);
  for (const std::string& dependency : dependencies) UnloadBundleInternal(dependency, false);
}

engine::Routine AssetManager::LoadManifest() {
  const std::string name(AssetBundleConst::BundleManifestName);
  if (_manifest) {
    UnloadBundleInternal(name, true);
    _manifest = nullptr;
  }
  co_await LoadBundle(name, BundleLoadType::Manifeset, nullptr);
  const auto bundle = GetLoadedAssetBundle(name);
  if (!bundle) {
    LogWarning("Load bundle failed:{0}", name);
    co_return;
  }
  try {
    _manifest = bundle
                    ->LoadAsset(std::string(engine::BundleManifest::kAssetName),
                                base::ClassOf<engine::BundleManifest>())
                    .As<std::shared_ptr<engine::BundleManifest>>();
  } catch (const std::exception& failure) {
    LogException("", failure);
  }
}

engine::Routine AssetManager::LoadLuaBundle() {
  IBundleLocator* locator = IBundleLocator::Find();
  if (!locator) {
    LogError("No script bundles: nothing tells where bundles lie.");
    co_return;
  }
  for (const std::string& name : locator->GetAllLuaFileNames()) {
    co_await LoadBundle(name, BundleLoadType::LuaBundle, nullptr);
    const auto bundle = GetLoadedAssetBundle(name);
    if (!bundle) continue;  // its failure is logged
    if (LuaManager::Instance) LuaManager::Instance->AddSearchBundle(name, bundle);
  }
}

}  // namespace Framework
