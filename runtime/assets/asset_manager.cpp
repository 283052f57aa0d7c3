/*
 * Works through a queue of asset paths, one load at a time, over a table of requests that calls
 * share. LoadAsset queues the paths it does not know and wraps a call's requests in a group;
 * LoadNext loads the head, has CompleteGroups call back, then starts its successor. A request that
 * nobody holds keeps its object and its bundle's count until CheckIdle or UnloadCachedUnusedAssets
 * evicts it. Restart empties the tables and starts the idle check again.
 */
#include "runtime/assets/asset_manager.h"

#include <algorithm>

#include "platform/engine/assets/asset_types.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/assets/asset_bundle_const.h"
#include "runtime/assets/asset_display.h"
#include "runtime/util/utility.h"

namespace Framework {

AssetManager::Group AssetManager::LoadAsset(const std::vector<std::string>& paths,
                                            const base::Class& type, Callback callback,
                                            base::Function luaCallback) {
  std::vector<std::shared_ptr<AssetRequest>> requests;
  for (const std::string& path : paths) {
    if (path.empty()) {
      LogError("Path canot be empty.");
      continue;
    }
    if (const auto* known = _assetReqeustDict.Find(path)) {
      // Whatever became of it, and whatever type it was asked with: no second load.
      (*known)->Reload();
      // A path given twice in one call is listed twice, so the Unload of its group matches this
      // Reload with an Unload of its own.
      requests.push_back(*known);
      continue;
    }
    const auto bundleName = RemapVariantName(GetBundleNameByPath(path));
    auto request = std::make_shared<AssetRequest>(path, bundleName.value_or(""), type);
    _assetReqeustDict[path] = request;
    _assetReqeustQueue.push_back(request);
    // A size of one means that the queue was empty and no load is running; otherwise the running
    // LoadNext reaches this request in its turn.
    if (_assetReqeustQueue.size() == 1) StartRoutine(LoadNext(request));
    requests.push_back(request);
  }
  auto group =
      std::make_shared<AssetGroupRequest>(requests, std::move(callback), std::move(luaCallback));
  // A call without usable paths is complete as well and gets an empty list. If the group is
  // unloaded before the delay ends, its OnLoadComplete does nothing.
  if (group->IsLoadComplete()) {
    // Never inside the call, so that callers see the same order whether the assets were there.
    Utility::DelayCall(base::Function([group] { group->OnLoadComplete(); }), 0.02f);
  } else {
    _assetGroupRequestList.push_back(group);
  }
  return group;
}

AssetManager::Group AssetManager::LoadAsset(const std::vector<std::string>& paths,
                                            const base::Class& type, base::Function luaCallback) {
  return LoadAsset(paths, type, nullptr, std::move(luaCallback));
}

AssetManager::Group AssetManager::LoadPrefab(const std::vector<std::string>& paths,
                                             base::Function luaCallback) {
  return LoadAsset(paths, base::ClassOf<engine::SceneObject>(), nullptr, std::move(luaCallback));
}

AssetManager::BundleLoadType AssetManager::LoadTypeOf(const AssetRequest& request) const {
  if (request.assetType == &base::ClassOf<engine::BundleManifest>()) {
    return BundleLoadType::Manifeset;
  }
  if (request.bundleName.starts_with(AssetBundleConst::RemoteBundlePrefix)) {
    return BundleLoadType::RemoteBundle;
  }
  return BundleLoadType::Default;
}

engine::Routine AssetManager::LoadNext(std::shared_ptr<AssetRequest> request) {
  try {
    const std::string& name = request->bundleName;
    std::shared_ptr<engine::Bundle> bundle;
    if (!name.empty()) {
      const BundleLoadType type = LoadTypeOf(*request);
      bundle = GetLoadedAssetBundle(name);
      // Being loaded is not enough for a Default bundle. One that came in as another's dependency
      // may have no entry in _dependencyDict, which means that its own dependencies are not
      // counted; LoadBundle then walks them and raises its count, say from 1 to 2.
      if (bundle && (type != BundleLoadType::Default || _dependencyDict.contains(name))) {
        ++_loadedAssetBundleDict.Find(name)->referencedCount;
        request->_holdsBundle = true;
      } else {
        auto load = std::make_shared<BundleLoad>();
        co_await LoadBundle(name, type, load);
        // The count can be held although the lookup below gives null, when only a dependency
        // failed; Evict still has to give it back.
        request->_holdsBundle = load->counted;
        bundle = GetLoadedAssetBundle(name);
      }
    }
    // A path whose variant is not active fails like a bundle that failed.
    if (!bundle) {
      LogError("Load bundle failed:{0}", name.empty() ? request->path : name);
    } else {
      const auto load = bundle->LoadAssetAsync(request->assetName, *request->assetType);
      co_await load->Completion();
      request->asset = load->asset;
      // The reason, such as a broken template, is what the script's author needs.
      if (request->asset.IsNull() && load->Error().empty()) {
        LogError("Load asset failed:{0}", request->path);
      } else if (request->asset.IsNull()) {
        LogError("Load asset failed:{0} ({1})", request->path, load->Error());
      }
    }
  } catch (const std::exception& failure) {
    LogException("", failure);
  }
  // Groups first, while the request still heads the queue: a load started from a callback only
  // queues its path.
  CompleteGroups();
  if (!_assetReqeustQueue.empty() && _assetReqeustQueue.front() == request) {
    _assetReqeustQueue.pop_front();
  }
  // Also reached after a failure or an exception, so one bad path does not hold up the rest. With
  // an empty queue the chain ends, until LoadAsset queues a new path.
  if (!_assetReqeustQueue.empty()) StartRoutine(LoadNext(_assetReqeustQueue.front()));
}

void AssetManager::CompleteGroups() {
  // The newest group first; a callback may add groups or unload others.
  for (size_t i = _assetGroupRequestList.size(); i-- > 0;) {
    if (i >= _assetGroupRequestList.size()) continue;
    const Group group = _assetGroupRequestList[i];
    // A group unloaded while it waited also counts as complete, so it leaves the list here without
    // calling anyone.
    if (!group->IsLoadComplete()) continue;
    std::erase(_assetGroupRequestList, group);
    group->OnLoadComplete();
  }
}

// Both clean-ups spare the head. Were it evicted in mid-load, the queue could look empty, and the
// next LoadAsset would start a second load beside the running one.
bool AssetManager::IsLoading(const std::shared_ptr<AssetRequest>& request) const {
  return !_assetReqeustQueue.empty() && _assetReqeustQueue.front() == request;
}

// The caller must also erase the path from _assetReqeustDict: LoadAsset would otherwise find the
// emptied request and never load the path again. The exchange keeps a bundle's count from being
// given back twice.
void AssetManager::Evict(const std::shared_ptr<AssetRequest>& request) {
  std::erase(_assetReqeustQueue, request);
  if (std::exchange(request->_holdsBundle, false)) UnloadBundle(request->bundleName);
  request->Destroy();
}

// Evicts at most one path per pass, the one idle longest. With the limits at 100 paths and 10 s,
// the oldest of 101 idle paths goes even after 2 s, while one of five waits until it has been idle
// for more than 10 s.
engine::Routine AssetManager::CheckIdle() {
  for (;;) {
    co_await engine::Seconds(_unloadInterval);
    const float now = static_cast<float>(engine::Time::Now());
    float oldest = now;
    std::shared_ptr<AssetRequest> candidate;
    int idle = 0;
    for (const auto& [path, request] : _assetReqeustDict) {
      if (!request->IsUnloaded()) continue;
      ++idle;
      if (request->unloadTime < oldest && !IsLoading(request)) {
        candidate = request;
        oldest = request->unloadTime;
      }
    }
    if (candidate && (idle > _maxCacheCount || now - oldest > _maxCacheTime)) {
      Evict(candidate);
      _assetReqeustDict.erase(candidate->path);
      TryUnloadUnusedAssets();
    }
  }
}

void AssetManager::UnloadCachedUnusedAssets() {
  std::vector<std::shared_ptr<AssetRequest>> unused;
  for (const auto& [path, request] : _assetReqeustDict) {
    if (request->IsUnloaded() && !IsLoading(request)) unused.push_back(request);
  }
  for (const auto& request : unused) Evict(request);
  for (const auto& request : unused) _assetReqeustDict.erase(request->path);
}

void AssetManager::TryUnloadUnusedAssets() {
  const float now = static_cast<float>(engine::Time::Now());
  if (now - _lastUnloadUnusedAssetsTime <= _unloadUnusedAssetsInterval) return;
  _lastUnloadUnusedAssetsTime = now;
  engine::UnloadUnusedAssets();
}

void AssetManager::ForceUnloadUnusedAssets() {
  // Puts the last sweep a whole interval before time zero, so the test passes at any later time:
  // at 50 s with an interval of 120 s, 170 s seem to have gone by.
  _lastUnloadUnusedAssetsTime = -_unloadUnusedAssetsInterval;
  TryUnloadUnusedAssets();
}

const std::shared_ptr<IEditorAssetLoader>& AssetManager::EditorAssetLoader() {
  if (!_editorAssetLoader) _editorAssetLoader = std::make_shared<DefaultEditorAssetLoader>();
  return _editorAssetLoader;
}

void AssetManager::SetEditorAssetLoader(std::shared_ptr<IEditorAssetLoader> loader) {
  _editorAssetLoader = std::move(loader);
}

void AssetManager::OnWake() { Instance = this; }

void AssetManager::OnStart() { StartServices(); }

void AssetManager::StartServices() {
  StartRoutine(CheckIdle());
  if (engine::Application::Facts().editor) StartRoutine(ShowInEditor());
}

engine::Routine AssetManager::ShowInEditor() {
  for (;;) {
    if (!_display) {
      const auto shown = engine::SceneObject::Create(AssetDisplay::kObjectName, &GetTransform());
      _display = shown->AddComponent<AssetDisplay>();
    }
    _display->loadedBundles = LoadedBundleNames();
    _display->referencedAssets = AssetPaths(true);
    _display->unreferencedAssets = AssetPaths(false);
    co_await engine::Seconds(1);
  }
}

void AssetManager::OnDestroy() { EditorAssetLoader()->OnDestroy(); }

void AssetManager::Restart() {
  StopAllRoutines();
  _assetReqeustQueue.clear();  // nothing loads any more
  // The empty queue makes IsLoading false for all, so an idle path whose load was cut off goes
  // too. The flag below is still true here, so bundles without other holders take their objects
  // along.
  UnloadCachedUnusedAssets();
  // What was loaded from the bundles stays with whoever holds it.
  _unloadAllLoadedObjects = false;
  for (const Group& group : std::exchange(_assetGroupRequestList, {})) group->Unload();
  // A caller may still keep a finished group; its requests lose their objects here, and a later
  // Unload finds a count of zero and changes nothing.
  for (const auto& [path, request] : _assetReqeustDict) request->Destroy();
  _assetReqeustDict.clear();
  std::vector<std::string> names;
  for (const auto& [name, info] : _loadedAssetBundleDict) names.push_back(name);
  // Forced, so the counts are ignored; the names were copied first because each call erases an
  // entry.
  for (const std::string& name : names) UnloadBundleInternal(name, true);
  _loadedAssetBundleDict.clear();
  _dependencyDict.clear();
  _variants.reset();
  _bundlesWithVariant.reset();
  _variantDict.clear();
  _manifest = nullptr;
  _unloadAllLoadedObjects = true;
  _lastUnloadUnusedAssetsTime = -_unloadUnusedAssetsInterval;
  StartServices();
}

std::vector<std::string> AssetManager::LoadedBundleNames() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : _loadedAssetBundleDict) names.push_back(name);
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> AssetManager::AssetPaths(bool referenced) const {
  std::vector<std::string> paths;
  for (const auto& [path, request] : _assetReqeustDict) {
    if (request->IsUnloaded() != referenced) paths.push_back(path);
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace Framework
