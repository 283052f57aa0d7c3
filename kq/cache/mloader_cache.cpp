/*
 * Keeps downloaded bytes as files in one folder, with an index file that lists address, size and
 * time. Opening the cache loads the index, evicts the oldest entries when the total is too large
 * and removes files that no entry names. After that, stores and clears change three things
 * together, which must agree: the map of entries, the list of addresses that gives their order,
 * and the total size. The Util functions at the end reach all this through notices.
 */
#include "kq/cache/mloader_cache.h"

#include <algorithm>

#include "kq/core/index_file.h"
#include "kq/log/logging.h"
#include "platform/base/system/files.h"

namespace kq {
namespace {

namespace files = base::files;
namespace paths = base::paths;

constexpr int kMiBShift = 20;

}  // namespace

std::string MLoaderCache::Folder() const { return paths::Join(path.value_or(""), cacheFolderName); }
std::string MLoaderCache::Config() const { return paths::Join(Folder(), cacheConfigFileName); }
std::string MLoaderCache::FileOf(const LoaderCache& entry) const {
  return paths::Join(Folder(), entry.FileName);
}

// Sizes are 64-bit: 4096 MiB is 4 GiB, not 0.
void MLoaderCache::OnSetting(NoticeResult& result, bool on, const std::optional<std::string>& root,
                             uint32_t capacityMiB, uint32_t overLimitMiB) {
  // Every setting starts from empty lists, closing included, but closing deletes nothing on disk:
  // the next open of the same folder reads it back.
  cache = on;
  path = on ? root : std::nullopt;
  capacity = on ? uint64_t{capacityMiB} << kMiBShift : 0;
  overLimit = on ? uint64_t{overLimitMiB} << kMiBShift : 0;
  sizeCached = 0;
  urlCaches.clear();
  urlCacheMap.clear();
  result.Data = true;
  if (!on) return;
  try {
    // A failure answers false but leaves the cache switched on, with whatever entries were loaded
    // before it.
    Init();
  } catch (const std::exception& failure) {
    Util::Error("open loader cache error : " + std::string(failure.what()));
    result.Data = false;
  }
}

// A damaged line costs only its own entry: the others load, and since it is not known which file
// the damaged line meant, nothing is evicted or deleted and the index stays until the next store.
void MLoaderCache::Init() {
  if (!path) throw base::Error("the cache has no folder");
  files::CreateFolders(Folder());
  const bool dropped = InitConfig();
  // Eviction comes before the removal of unlinked files, so a file that an eviction failed to
  // delete gets a second try there. The index is written last, and only when entries have gone.
  const bool evicted = TryClearOverLimit();
  TryDeleteFileUnlinked();
  if (dropped || evicted) SaveConfig();
  LogStatus();
}

// Loads the entries whose files exist and tells whether any were left out for want of a file, in
// which case the index needs rewriting.
bool MLoaderCache::InitConfig() {
  std::optional<std::string> fault;
  bool dropped = false;
  for (const std::string& line : ReadIndexLines(Config())) {
    std::shared_ptr<LoaderCache> entry;
    try {
      entry = std::make_shared<LoaderCache>(std::string_view(line));
    } catch (const std::exception& failure) {
      // The first fault is kept and thrown only after the sort, so the intact entries are already
      // listed in order by then.
      if (!fault) fault = failure.what();
      continue;
    }
    if (!files::IsFile(FileOf(*entry))) {
      dropped = true;
      continue;
    }
    Add(std::move(entry), false);
  }
  // Ties in any order.
  std::sort(urlCaches.begin(), urlCaches.end(), [&](const auto& a, const auto& b) {
    // Newest first, so that eviction can take the oldest from the back.
    return urlCacheMap.at(a)->Timestamp > urlCacheMap.at(b)->Timestamp;
  });
  if (fault) throw base::Error(*fault);
  return dropped;
}

// An address already listed keeps its place.
void MLoaderCache::Add(std::shared_ptr<LoaderCache> entry, bool atFront) {
  auto& slot = urlCacheMap[entry->URL];
  if (slot) {
    // A replaced entry's size is taken off first: storing 30 bytes over an entry of 50 in a total
    // of 200 gives 180.
    sizeCached -= slot->Size;
  } else {
    urlCaches.insert(atFront ? urlCaches.begin() : urlCaches.end(), entry->URL);
  }
  sizeCached += entry->Size;
  slot = std::move(entry);
}

bool MLoaderCache::TryClearOverLimit() {
  // Two thresholds, so that eviction is rare but then makes room. With capacity 100 MiB and
  // overLimit 20 MiB, a total of 120 MiB is left alone, while 121 MiB is cut, oldest first, until
  // it is below 100.
  if (sizeCached <= static_cast<int64_t>(capacity + overLimit)) return false;
  bool removed = false;
  while (!urlCaches.empty() && sizeCached >= static_cast<int64_t>(capacity)) {
    // A copy, because clear erases this very string from the list while still using its argument.
    removed |= clear(std::string(urlCaches.back()));
  }
  return removed;
}

void MLoaderCache::TryDeleteFileUnlinked() {
  // The index file is kept by name, as no entry stands for it. The folder must belong to the cache
  // alone: other files in it are deleted.
  std::vector<std::string> kept{std::string(cacheConfigFileName)};
  for (const auto& [url, entry] : urlCacheMap) kept.push_back(entry->FileName);
  for (const std::string& file : files::List(Folder())) {
    if (std::find(kept.begin(), kept.end(), paths::FileName(file)) != kept.end()) continue;
    Util::Warn("loader cache deleted caused unlinked : " + file);
    files::Remove(file);
  }
}

// Forgets the entry and deletes its file; true means that the index is now out of date, and saving
// it is left to the caller, so that many clears cost one write. If the deletion fails, the entry
// is gone all the same.
bool MLoaderCache::clear(const std::string& url) {
  auto found = urlCacheMap.find(url);
  if (found == urlCacheMap.end() || !path) return false;
  const std::string file = FileOf(*found->second);
  sizeCached -= found->second->Size;
  urlCacheMap.erase(found);
  urlCaches.erase(std::find(urlCaches.begin(), urlCaches.end(), url));
  try {
    if (files::IsFile(file)) files::Remove(file);
  } catch (const std::exception& failure) {
    Util::Error("clear loader cache " + url + " error : " + failure.what());
  }
  return true;
}

// Refills and returns one shared member, so a caller that needs the lines beyond the next call
// must copy them.
std::vector<std::string>& MLoaderCache::Lines() {
  lines.clear();
  for (const std::string& url : urlCaches) lines.push_back(urlCacheMap.at(url)->ToString());
  return lines;
}

void MLoaderCache::SaveConfig() {
  try {
    WriteIndex(Config(), Lines());
  } catch (const std::exception& failure) {
    Util::Error("save loader cache config error : " + std::string(failure.what()));
  }
}

// Needs a folder too: a cache opened without one is on but not usable.
void MLoaderCache::OnGetAble(NoticeResult& result) { result.Data = cache && path.has_value(); }

void MLoaderCache::OnClear(NoticeResult&, const std::optional<std::string>& url) {
  if (!cache) return;
  bool cleared = false;
  if (url) {
    cleared = clear(*url);
  } else {
    while (!urlCaches.empty()) cleared |= clear(std::string(urlCaches.back()));
  }
  if (cleared) SaveConfig();
}

// An address that the index cannot hold, or whose file another address already has, is refused:
// such entries would spoil the index or serve each other's bytes.
void MLoaderCache::OnNew(NoticeResult& result, const std::string& url,
                         const std::optional<base::Bytes>& bytes) {
  if (!cache) return;
  result.Data = false;
  // Copying the pointers is enough for the way back, since Add replaces an entry and never alters
  // one.
  const auto previousList = urlCaches;
  const auto previousMap = urlCacheMap;
  const int64_t previousSize = sizeCached;
  const auto restore = [&] {
    urlCaches = previousList;
    urlCacheMap = previousMap;
    sizeCached = previousSize;
  };
  try {
    if (!bytes) throw base::ArgumentError("no bytes");
    if (!IndexLine::IsStorable(url)) {
      throw base::ArgumentError("an address with \"|\", a line break or NUL cannot be indexed");
    }
    auto entry = std::make_shared<LoaderCache>(url, static_cast<int64_t>(bytes->size()));
    // The same address may be stored again over its own file; only another address with that file
    // name is a conflict.
    for (const auto& [other, known] : urlCacheMap) {
      if (other != url && known->FileName == entry->FileName) {
        throw base::ArgumentError("its file belongs to " + other);
      }
    }
    const std::string file = FileOf(*entry);
    // A copy of the index lines from before the change, taken before Add and before the next Lines
    // call overwrites them.
    const auto oldLines = Lines();
    Add(std::move(entry), true);
    WriteEntry(file, *bytes, Config(), Lines(), oldLines);
    result.Data = true;
  } catch (const IndexWriteError& failure) {
    restore();
    Util::Error("save loader cache config error : " + std::string(failure.what()));
  } catch (const std::exception& failure) {
    restore();
    Util::Error("add loader cache " + url + " error : " + failure.what());
  }
}

void MLoaderCache::OnCheck(NoticeResult& result, const std::string& url) {
  auto found = urlCacheMap.find(url);
  // An address that is not cached comes back unchanged, so the caller can load from the answer
  // either way. The file itself is not looked for here.
  result.Data = found != urlCacheMap.end() ? FileOf(*found->second) : url;
}

void MLoaderCache::OnExist(NoticeResult& result, const std::string& url) {
  result.Data = cache && urlCacheMap.contains(url);
}

void MLoaderCache::LogStatus() {
  Util::Info("loader cache : true\npath : {0}\nsize : {1}/{2}+{3}\ncount : {4}", Folder(),
             sizeCached, capacity, overLimit, static_cast<int64_t>(urlCaches.size()));
}

void MLoaderCache::OnStatus(NoticeResult&) {
  if (cache) {
    LogStatus();
  } else {
    Util::Info("loader cache : false");
  }
}

namespace Util {

bool OpenLoaderCache(const std::string& path, uint32_t capacity, uint32_t overLimit) {
  // The flag goes as a Value, so that it cannot be taken for the result's type.
  return Notify<bool>(GID::ni_loader_cache_setting, base::Value(true), path, capacity, overLimit);
}

void CloseLoaderCache() {
  // OnSetting ignores the folder and both sizes when the flag is false, so these only fill the
  // places.
  Notify(GID::ni_loader_cache_setting, false, base::Value(), uint32_t{0}, uint32_t{0});
}

bool IsLoaderCachable() { return Notify<bool>(GID::ni_loader_cache_able); }

void LoaderCacheNew(const std::string& url, const std::optional<base::Bytes>& bytes) {
  // Whether the store succeeded is not passed on; IsLoaderCacheExist can tell afterwards.
  Notify(GID::ni_loader_cache_new, url, bytes);
}

void LoaderCacheClear(const std::optional<std::string>& url) {
  Notify(GID::ni_loader_cache_clear, url);
}

std::string LoaderCacheCheck(const std::string& url) {
  // Falls back to the address itself when the notice brings no answer.
  return Notify<std::optional<std::string>>(GID::ni_loader_cache_check, url).value_or(url);
}

bool IsLoaderCacheExist(const std::string& url) {
  return Notify<bool>(GID::ni_loader_cache_exist, url);
}

}  // namespace Util

void DescribeLoaderCacheModule(Library& library) {
  // The Util functions above must send their arguments in the order of these handlers' parameters.
  library.Module<MLoaderCache>("kq.MLoaderCache")
      .Handler("OnSetting", &MLoaderCache::OnSetting)
      .On(GID::ni_loader_cache_setting)
      .Handler("OnGetAble", &MLoaderCache::OnGetAble)
      .On(GID::ni_loader_cache_able)
      .Handler("OnClear", &MLoaderCache::OnClear)
      .On(GID::ni_loader_cache_clear)
      .Handler("OnNew", &MLoaderCache::OnNew)
      .On(GID::ni_loader_cache_new)
      .Handler("OnCheck", &MLoaderCache::OnCheck)
      .On(GID::ni_loader_cache_check)
      .Handler("OnExist", &MLoaderCache::OnExist)
      .On(GID::ni_loader_cache_exist)
      .Handler("OnStatus", &MLoaderCache::OnStatus)
      .On(GID::nb_status);
}

}  // namespace kq
