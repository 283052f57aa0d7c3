/*
 * Counts the holders of a path and tells when a call's objects are all there. The group hands them
 * over once, in the order of the call, to the native callback and then to the script. Its Unload
 * takes one hold off each request; the object itself stays until the manager destroys the request.
 */
#include "runtime/assets/asset_request.h"

#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/scene/frame.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {
namespace {

// A failure is logged and goes no further: the loads behind it must go on.
void CallGuarded(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    Debug::LogException(failure);
  }
}

}  // namespace

AssetRequest::AssetRequest(std::string path, std::string bundleName, const base::Class& type)
    : bundleName(std::move(bundleName)),
      assetName(engine::naming::AssetNameOfPath(path)),
      assetType(&type),
      path(std::move(path)) {}

void AssetRequest::Reload() {
  ++_referencedCount;
  unloadTime = -1;
}

// The last release only stamps the time from which idleness counts. A release at zero, as after
// Destroy, is ignored, so the count does not go negative.
void AssetRequest::Unload() {
  if (_referencedCount == 1) {
    _referencedCount = 0;
    unloadTime = static_cast<float>(engine::Time::Now());
  } else if (_referencedCount > 1) {
    --_referencedCount;
  }
}

void AssetRequest::Destroy() {
  asset = nullptr;
  unloadTime = -1;
  _referencedCount = 0;
}

AssetGroupRequest::AssetGroupRequest(std::vector<std::shared_ptr<AssetRequest>> requests,
                                     Callback callback, base::Function luaCallback)
    : _assetReqeustList(std::move(requests)),
      _callback(std::move(callback)),
      _luaCallback(std::move(luaCallback)) {}

base::Value AssetGroupRequest::GetAsset(int index) const {
  if (!_assetReqeustList || index < 0 || index >= static_cast<int>(_assetReqeustList->size()))
    return {};
  return (*_assetReqeustList)[index]->asset;
}

void AssetGroupRequest::Unload() {
  DisposeCallback();
  if (!_assetReqeustList) return;
  for (const auto& request : *_assetReqeustList) request->Unload();
  _assetReqeustList.reset();
}

void AssetGroupRequest::DisposeCallback() {
  LuaFunctionHelper::Dispose(std::exchange(_luaCallback, nullptr));
  _callback = nullptr;
}

// One null object, whether still loading or failed, keeps the group waiting. An unloaded group
// answers true, so that the manager drops it from its list.
bool AssetGroupRequest::IsLoadComplete() const {
  if (!_assetReqeustList) return true;
  for (const auto& request : *_assetReqeustList) {
    if (request->asset.IsNull()) return false;
  }
  return true;
}

void AssetGroupRequest::OnLoadComplete() {
  if (!_assetReqeustList) return;
  base::List assets;
  // Copied before any callback runs, so the script still gets the full list when the native
  // callback unloads the group.
  for (const auto& request : *_assetReqeustList) assets.push_back(request->asset);
  // Out of the fields first: a callback may unload this group or load again.
  const auto keepAlive = base::Shared(this);
  const Callback callback = std::exchange(_callback, nullptr);
  const base::Function luaCallback = std::exchange(_luaCallback, nullptr);
  if (callback) CallGuarded([&] { callback(assets); });
  LuaFunctionHelper::Call(luaCallback, assets);
  // Unload no longer reaches this function, since its field was emptied above, so it has to be
  // disposed of here.
  LuaFunctionHelper::Dispose(luaCallback);
}

}  // namespace Framework
