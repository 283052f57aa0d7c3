/*
 * Registers the download cache's functions as statics of kq.Util, with names for their parameters.
 */
#include "kq/cache/cache_bindings.h"

#include "kq/cache/mloader_cache.h"
#include "platform/base/types/registry.h"

namespace kq {

// LoaderCacheClear has an empty Value as its default, so a script that leaves the address out
// clears the whole cache.
void DescribeLoaderCache(base::Registry& types) {
  types.Statics("kq.Util")
      .Static("OpenLoaderCache", &Util::OpenLoaderCache)
      .Names("path, capacity, overLimit")
      .Static("CloseLoaderCache", &Util::CloseLoaderCache)
      .Static("IsLoaderCachable", &Util::IsLoaderCachable)
      .Static("LoaderCacheNew", &Util::LoaderCacheNew)
      .Names("url, bytes")
      .Static("LoaderCacheClear", &Util::LoaderCacheClear, {base::Value()})
      .Names("url")
      .Static("LoaderCacheCheck", &Util::LoaderCacheCheck)
      .Names("url")
      .Static("IsLoaderCacheExist", &Util::IsLoaderCacheExist)
      .Names("url");
}

}  // namespace kq
