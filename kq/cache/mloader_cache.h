// The download cache: bytes of downloaded addresses kept in one folder with an index, so that a
// later load of the same address is served from the device. Off until opened; the size limit is
// enforced only when it is opened, by removing the oldest entries. A store that fails leaves the
// cached bytes and the index as they were.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kq/cache/loader_cache.h"
#include "kq/core/module.h"

namespace kq {

class MLoaderCache : public ObjectEx {
 public:
  static constexpr std::string_view cacheFolderName = "mb382905_loader_cache";
  static constexpr std::string_view cacheConfigFileName = "mb382905_loader_cache_config";

  // Sizes in MiB; false only when opening failed.
  void OnSetting(NoticeResult& result, bool on, const std::optional<std::string>& root,
                 uint32_t capacityMiB, uint32_t overLimitMiB);
  void OnGetAble(NoticeResult& result);
  void OnClear(NoticeResult& result, const std::optional<std::string>& url);
  void OnNew(NoticeResult& result, const std::string& url, const std::optional<base::Bytes>& bytes);
  void OnCheck(NoticeResult& result, const std::string& url);
  void OnExist(NoticeResult& result, const std::string& url);
  void OnStatus(NoticeResult& result);

  bool cache = false;
  std::optional<std::string> path;
  uint64_t capacity = 0;  // bytes
  uint64_t overLimit = 0;
  int64_t sizeCached = 0;
  std::vector<std::string> urlCaches;  // newest first
  std::map<std::string, std::shared_ptr<LoaderCache>> urlCacheMap;
  std::vector<std::string> lines;

 private:
  std::string Folder() const;
  std::string Config() const;
  std::string FileOf(const LoaderCache& entry) const;
  void Init();
  // True when lines were dropped for missing files.
  bool InitConfig();
  void Add(std::shared_ptr<LoaderCache> entry, bool atFront);
  bool TryClearOverLimit();
  void TryDeleteFileUnlinked();
  bool clear(const std::string& url);
  std::vector<std::string>& Lines();
  void SaveConfig();
  void LogStatus();
};

namespace Util {

// Sizes in MiB.
bool OpenLoaderCache(const std::string& path, uint32_t capacity, uint32_t overLimit);
void CloseLoaderCache();
bool IsLoaderCachable();
void LoaderCacheNew(const std::string& url, const std::optional<base::Bytes>& bytes);
// Every entry when no address is given.
void LoaderCacheClear(const std::optional<std::string>& url = std::nullopt);
// The cached file's full path, or the address itself.
std::string LoaderCacheCheck(const std::string& url);
bool IsLoaderCacheExist(const std::string& url);

}  // namespace Util

void DescribeLoaderCacheModule(Library& library);

}  // namespace kq
