// What the asset manager keeps: one AssetRequest per asset path, one AssetGroupRequest per call
// (what the caller holds), one AssetBundleInfo per loaded bundle. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/assets/bundle.h"

namespace Framework {

class AssetRequest {
 public:
  AssetRequest(std::string path, std::string bundleName, const base::Class& type);

  // No group entry holds it.
  bool IsUnloaded() const { return _referencedCount <= 0; }
  // One more holder.
  void Reload();
  // One holder fewer; the last one stamps the game clock as the start of its idleness.
  void Unload();
  void Destroy();
  int ReferencedCount() const { return _referencedCount; }

  std::string bundleName;  // empty when no active variant maps it
  std::string assetName;
  const base::Class* assetType;
  base::Value asset;      // null until it has loaded
  float unloadTime = -1;  // game clock, s; -1 while held
  std::string path;

 private:
  friend class AssetManager;

  int _referencedCount = 1;
  // It raised its bundle's count, so evicting it lowers that count. A request that never got its
  // bundle loaded must not, or it would unload a bundle that others hold.
  bool _holdsBundle = false;
};

class AssetGroupRequest : public base::Object {
 public:
  using Callback = std::function<void(const base::List& assets)>;

  AssetGroupRequest(std::vector<std::shared_ptr<AssetRequest>> requests, Callback callback,
                    base::Function luaCallback);

  // Null outside 0..count-1, and before that entry has loaded.
  base::Value GetAsset(int index) const;
  // Lets go of its entries and callbacks; a second call does nothing.
  void Unload();
  // Forgets the callbacks and keeps the entries.
  void DisposeCallback();

  // True once every entry has its object, or after Unload.
  bool IsLoadComplete() const;
  // Calls the callbacks once with the objects in the order of the paths.
  void OnLoadComplete();

 private:
  std::optional<std::vector<std::shared_ptr<AssetRequest>>> _assetReqeustList;
  Callback _callback;
  base::Function _luaCallback;
};

struct AssetBundleInfo {
  std::shared_ptr<engine::Bundle> assetBundle;
  int referencedCount = 1;
};

}  // namespace Framework
