#include "kq/cache/cache_bindings.h"

#include "kq/cache/mloader_cache.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeLoaderCache(base::Registry& types) {
  types.Statics("kq.Util")
      .Static("OpenLoaderCache", &Util::OpenLoaderCache)
      .Static("CloseLoaderCache", &Util::CloseLoaderCache)
      .Static("IsLoaderCachable", &Util::IsLoaderCachable)
      .Static("LoaderCacheNew", &Util::LoaderCacheNew)
      .Static("LoaderCacheClear", &Util::LoaderCacheClear, {base::Value()})
      .Static("LoaderCacheCheck", &Util::LoaderCacheCheck)
      .Static("IsLoaderCacheExist", &Util::IsLoaderCacheExist);
}

}  // namespace kq
