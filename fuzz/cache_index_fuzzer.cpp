// Any bytes as the download cache's index: opening never fails worse than answering false, a store
// after it succeeds, and unless the sizes call for eviction, the next opening still finds every
// entry that the first one found.
#include "fuzz/index_fuzzing.h"
#include "kq/cache/mloader_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace index_fuzzing;
  const std::string& root = Root();
  LayOut(root + "/mb382905_loader_cache", "mb382905_loader_cache_config",
         std::string_view(reinterpret_cast<const char*>(data), size),
         [](const std::string& url) { return kq::LoaderCache::FileNameOf(url); });

  kq::Util::OpenLoaderCache(root, 4096, 4095);
  const auto cache = kq::Util::Instance<kq::MLoaderCache>();
  const std::vector<std::string> found = cache->urlCaches;
  kq::Util::LoaderCacheNew("http://cdn/fuzz", base::Bytes("stored"));
  Require(kq::Util::IsLoaderCacheExist("http://cdn/fuzz"));
  const bool evicts = cache->sizeCached > static_cast<int64_t>(cache->capacity);
  Require(kq::Util::OpenLoaderCache(root, 4096, 4095));
  Require(kq::Util::IsLoaderCacheExist("http://cdn/fuzz") || evicts);
  for (const std::string& url : found) Require(evicts || cache->urlCacheMap.contains(url));
  return 0;
}
