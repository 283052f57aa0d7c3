// The service through which scripts and native services get assets out of bundles. A caller names
// each asset by its path below the game's asset folder; the manager loads the bundle that holds it,
// with the bundles that bundle depends on and the active language variant, one asset path at a
// time, and calls back once every path of a call has its object. Reference counts per path and per
// bundle, and an idle check once a second, unload what nobody holds any more.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/data/ordered_map.h"
#include "platform/engine/assets/bundle_manifest.h"
#include "runtime/assets/asset_display.h"
#include "runtime/assets/asset_request.h"
#include "runtime/assets/editor_asset_loader.h"
#include "runtime/host/framework_component.h"

namespace Framework {

class AssetManager : public FrameworkComponent {
 public:
  enum class BundleLoadType : int32_t {
    Default = 0,     // with its dependencies
    Dependency = 1,  // because another bundle depends on it
    Manifeset = 2,   // the bundle that holds the bundle manifest
    LuaBundle = 3,
    RemoteBundle = 4,  // without dependencies
  };
  using Callback = AssetGroupRequest::Callback;
  using Group = std::shared_ptr<AssetGroupRequest>;

  static inline base::Ref<AssetManager> Instance;

  // The naming rules of the content: "UI/Lobby/Main.png" is the asset "Main.png" of "ui_lobby".
  static std::string GetBundleNameByPath(const std::string& path);
  static std::string GetBundleNameByFloderPath(const std::string& folderPath);
  static std::string GetAssetNameByPath(const std::string& path);

  // Every call gives a group to unload when done. An empty path is skipped with an error; a path
  // that the manager knows is not loaded again. A failed load never calls back.
  Group LoadAsset(const std::vector<std::string>& paths, const base::Class& type, Callback callback,
                  base::Function luaCallback);
  Group LoadAsset(const std::vector<std::string>& paths, const base::Class& type,
                  base::Function luaCallback);
  Group LoadPrefab(const std::vector<std::string>& paths, base::Function luaCallback);
  template <class T>
  Group LoadAsset(const std::vector<std::string>& paths, Callback callback) {
    return LoadAsset(paths, base::ClassOf<T>(), std::move(callback), nullptr);
  }

  // Routines for the caller to run: the bundle manifest, then the script bundles of the content.
  engine::Routine LoadManifest();
  engine::Routine LoadLuaBundle();
  const std::shared_ptr<engine::BundleManifest>& Manifest() const { return _manifest; }

  // Bundles named like "variants_ui.english" are chosen by the variant after the dot. The names
  // are lower-cased in place.
  void SetActiveVariants(std::vector<std::string>& variants);
  // The bundle of the active variant for a variant bundle of the manifest; the name itself for any
  // other. Nothing, with an error, when no active variant has that base.
  std::optional<std::string> RemapVariantName(const std::string& bundleName) const;

  void SetMaxCacheCount(int count) { _maxCacheCount = count; }
  void SetMaxCacheTime(float seconds) { _maxCacheTime = seconds; }
  void SetUnloadUnusedAssetsInterval(float seconds) { _unloadUnusedAssetsInterval = seconds; }
  // Evicts every path that nobody holds, except the one loading.
  void UnloadCachedUnusedAssets();
  // The engine's sweep of unreferenced objects, at most once per interval of game time.
  void TryUnloadUnusedAssets();
  void ForceUnloadUnusedAssets();

  const std::shared_ptr<IEditorAssetLoader>& EditorAssetLoader();
  void SetEditorAssetLoader(std::shared_ptr<IEditorAssetLoader> loader);

  // Drops every request, group and bundle; waiting groups never call back.
  void Restart() override;

  // Sorted, for the debug view: loaded bundles, held asset paths, idle asset paths.
  std::vector<std::string> LoadedBundleNames() const;
  std::vector<std::string> AssetPaths(bool referenced) const;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  struct BundleLoad {
    bool counted = false;  // the load raised the bundle's count, or made it
  };

  // One asset path; then the next of the queue.
  engine::Routine LoadNext(std::shared_ptr<AssetRequest> request);
  engine::Routine LoadBundle(std::string name, BundleLoadType type,
                             std::shared_ptr<BundleLoad> load);
  engine::Routine CheckIdle();
  // Inside the authoring tool only.
  engine::Routine ShowInEditor();
  void StartServices();

  BundleLoadType LoadTypeOf(const AssetRequest& request) const;
  // The bundle, when it and every bundle that it was found to depend on are loaded.
  std::shared_ptr<engine::Bundle> GetLoadedAssetBundle(const std::string& name) const;
  bool UnloadBundleInternal(const std::string& name, bool force);
  void UnloadBundle(const std::string& name);
  // Lowers the count of each bundle that the walk of this one counted, and forgets the walk.
  void ReleaseDependencies(const std::string& name);
  // Takes the request out of the queue and releases what it held of its bundle.
  void Evict(const std::shared_ptr<AssetRequest>& request);
  bool IsLoading(const std::shared_ptr<AssetRequest>& request) const;
  void CompleteGroups();

  std::shared_ptr<engine::BundleManifest> _manifest;
  base::OrderedMap<std::string, std::shared_ptr<AssetRequest>> _assetReqeustDict;
  std::vector<Group> _assetGroupRequestList;
  std::deque<std::shared_ptr<AssetRequest>> _assetReqeustQueue;  // the head is loading
  base::OrderedMap<std::string, std::vector<std::string>> _dependencyDict;
  base::OrderedMap<std::string, AssetBundleInfo> _loadedAssetBundleDict;
  std::shared_ptr<IEditorAssetLoader> _editorAssetLoader;
  base::Ref<AssetDisplay> _display;  // inside the authoring tool only

  std::optional<std::vector<std::string>> _variants, _bundlesWithVariant;
  base::OrderedMap<std::string, std::string> _variantDict;  // base name -> active variant's bundle

  float _unloadInterval = 1;  // s of game time between idle checks
  int _maxCacheCount = 100;   // idle paths tolerated
  float _maxCacheTime = 10;   // s of idleness tolerated
  bool _unloadAllLoadedObjects = true;
  float _lastUnloadUnusedAssetsTime = 0;
  float _unloadUnusedAssetsInterval = 120;
};

}  // namespace Framework
