/*
 * Opens bundle files and hands out one shared bundle per path to direct and asynchronous loads
 * alike. urlMap and countMap change together: a path is in both or in neither. An asynchronous
 * load of a file not yet cached waits on a promise in urlLoadingMap, which later callers join
 * instead of opening the file again. Whoever resolves the promise first, OpenInto or a direct
 * load, supplies the bundle to all waiters, and each waiter then takes its own reference through
 * Keep.
 */
#include "kq/ulib/assets/mbundle.h"

#include "kq/log/logging.h"
#include "kq/text/text_util.h"
#include "kq/ulib/assets/asset_notices.h"
#include "platform/base/text/format.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/assets/bundle.h"

namespace kq::ulib {
namespace {

// A file that cannot be opened is no bundle: the caller sees nothing.
std::shared_ptr<engine::Bundle> OpenFile(const std::string& url) {
  try {
    return engine::Bundle::Open(url);
  } catch (const std::exception& error) {
    Util::Warn(error.what());
    return nullptr;
  }
}

}  // namespace

void MBundle::Keep(const std::string& url, const std::shared_ptr<engine::Bundle>& bundle) {
  // When several waiters wake for one file, the first stores the bundle and the others only add to
  // its count.
  if (auto* count = countMap.Find(url)) {
    ++*count;
    return;
  }
  urlMap[url] = bundle;
  countMap[url] = 1;
}

void MBundle::OnLoad(NoticeResult& result, const std::string& url) {
  if (auto* bundle = urlMap.Find(url)) {
    ++countMap[url];
    result.Data = *bundle;
    return;
  }
  // A direct load finishes now; the waiters of a load of the same file still under way share
  // its bundle, whose own read then fails against the name already loaded and is ignored.
  if (auto bundle = OpenFile(url)) {
    Keep(url, bundle);
    result.Data = bundle;
    // The waiters are not counted here. A direct load that meets two of them ends with a count of
    // 3: one from Keep above and one from each waiter.
    if (auto* loading = urlLoadingMap.Find(url)) (*loading)->Resolve(bundle);
  }
}

base::Task<> MBundle::OnLoadAsync(NoticeResult& result, const std::string& url) {
  base::Task<> routine = LoadAsync(base::Shared(this), &result, url);
  routine.LogFailure();
  return routine;
}

base::Task<> MBundle::LoadAsync(std::shared_ptr<MBundle> self, NoticeResult* result,
                                std::string url) {
  if (auto* bundle = self->urlMap.Find(url)) {
    ++self->countMap[url];
    result->Data = *bundle;
    co_return;
  }
  std::shared_ptr<BundlePromise> promise;
  if (auto* loading = self->urlLoadingMap.Find(url)) {
    promise = *loading;
  } else {
    promise = std::make_shared<BundlePromise>();
    // Registered before the open starts, so that a second caller finds the promise.
    self->urlLoadingMap[url] = promise;
    OpenInto(promise, url).LogFailure();
  }
  const std::shared_ptr<engine::Bundle> bundle = co_await *promise;
  // Done after a failure too, so that a later load tries the file again; for the remaining waiters
  // the erase has no effect.
  self->urlLoadingMap.erase(url);
  if (!bundle) co_return;
  self->Keep(url, bundle);
  result->Data = bundle;
}

base::Task<> MBundle::OpenInto(std::shared_ptr<BundlePromise> promise, std::string url) {
  const auto request = engine::Bundle::OpenAsync(url);
  co_await request->Completion();
  // Resolving belongs to whoever came first.
  if (!promise->IsPending()) co_return;  // a direct load gave the waiters their bundle
  if (!request->Error().empty()) Util::Warn(request->Error());
  promise->Resolve(request->assetBundle);
}

void MBundle::OnUnload(NoticeResult&, const std::optional<std::string>& url) {
  if (!url) {
    // Unloading may call back into the cache: empty it first.
    const auto bundles = std::move(urlMap);
    urlMap.clear();
    countMap.clear();
    for (const auto& [path, bundle] : bundles) bundle->Unload(true);
    return;
  }
  auto* count = countMap.Find(*url);
  if (!count) return;
  // With a count of 2, the first release leaves the bundle open and the second unloads it.
  if (--*count > 0) return;
  // Holds the bundle past the erasures, which come first so that a call back into the cache no
  // longer finds it.
  const auto bundle = urlMap[*url];
  urlMap.erase(*url);
  countMap.erase(*url);
  bundle->Unload(true);
}

void MBundle::OnRetrieve(NoticeResult& result, const std::string& name) {
  // Walks a copy, so that a change to the cache during the asset load cannot disturb the loop.
  const auto bundles = urlMap;
  for (const auto& [path, bundle] : bundles) {
    for (const std::string& asset : bundle->AssetNames()) {
      // Only the end has to match: "icon.png" finds "ui/icon.png", and the bundle loaded earliest
      // wins.
      if (!Util::EndsWith(asset, {name})) continue;
      result.Data = bundle->LoadAsset(asset, engine::AssetTypeOf(base::Value()));
      return;
    }
  }
}

void MBundle::OnStatus(NoticeResult&) {
  std::string text = "MBundle status : \n";
  for (const auto& [path, count] : countMap) {
    text += base::Format("\turl : {0}, count : {1}", path, count) + "\n";
  }
  Util::Debug(text);
}

void DescribeBundleModule(Library& library) {
  library.Module<MBundle>("kq.ulib.MBundle")
      .Handler("OnLoad", &MBundle::OnLoad)
      .On(notices::ni_bundle_load)
      .Handler("OnLoadAsync", &MBundle::OnLoadAsync)
      .On(notices::nia_bundle_load)
      .Handler("OnUnload", &MBundle::OnUnload)
      .On(notices::ni_bundle_unload)
      .Handler("OnRetrieve", &MBundle::OnRetrieve)
      .On(notices::ni_bundle_retrieve)
      .Handler("OnStatus", &MBundle::OnStatus)
      .On(notices::nb_status);
}

}  // namespace kq::ulib
