// The display library's cache of opened asset bundles, keyed by the absolute path of the bundle
// file and counted: every load takes one reference, every release gives one back, and the bundle
// is unloaded with its assets when none is left.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kq/core/module.h"
#include "kq/promise/promise.h"
#include "platform/base/data/ordered_map.h"

namespace engine {
class Bundle;
}

namespace kq::ulib {

class MBundle : public ObjectEx {
 public:
  using BundlePromise = Promise<std::shared_ptr<engine::Bundle>>;

  void OnLoad(NoticeResult& result, const std::string& url);
  base::Task<> OnLoadAsync(NoticeResult& result, const std::string& url);
  void OnUnload(NoticeResult& result, const std::optional<std::string>& url);
  void OnRetrieve(NoticeResult& result, const std::string& name);
  void OnStatus(NoticeResult& result);

  // In the order in which they were first loaded, so that a lookup by name is predictable.
  base::OrderedMap<std::string, std::shared_ptr<engine::Bundle>> urlMap;
  base::OrderedMap<std::string, int32_t> countMap;
  base::OrderedMap<std::string, std::shared_ptr<BundlePromise>> urlLoadingMap;

 private:
  static base::Task<> LoadAsync(std::shared_ptr<MBundle> self, NoticeResult* result,
                                std::string url);
  static base::Task<> OpenInto(std::shared_ptr<BundlePromise> promise, std::string url);
  void Keep(const std::string& url, const std::shared_ptr<engine::Bundle>& bundle);
};

void DescribeBundleModule(Library& library);

}  // namespace kq::ulib
