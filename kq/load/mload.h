// The load module: makes loaders by type name or by the address's extension, queues them and runs a
// limited number at once, the newest waiting one first. The display library registers its own
// loader classes for the same and further type names.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "kq/core/module.h"
#include "kq/http/work_queue.h"
#include "kq/load/loader.h"

namespace kq {

class MLoad : public ObjectEx {
 public:
  using Factory = std::function<std::shared_ptr<Loader>()>;

  MLoad();

  // A class that derives Loader and can be made without arguments; null removes the type.
  void OnRegister(NoticeResult& result, const std::string& type, const base::Class* loaderClass);
  // ".png" or "png"; null removes the extension.
  void OnDefault(NoticeResult& result, const std::string& extension,
                 std::optional<std::string> type);
  void OnMax(NoticeResult& result, int max);
  // The type null goes by the extension. An unknown type or extension loads bytes.
  void OnLoad(NoticeResult& result, const std::string& url, std::optional<std::string> type,
              int tryCount, int tryDelay, int timeout, base::Function onProgress,
              base::Function onRetry, base::Function onComplete);
  void OnStatus(NoticeResult& result);
  void OnReset(NoticeResult& result);

  // From the last point of the last path segment to the end, query included; may be empty.
  static std::string ExtensionOf(const std::string& url);

  std::map<std::string, Factory> typeLoaderMap;
  std::map<std::string, std::string> extensionTypeMap;  // compared exactly, point included
  WorkQueue loaders;
};

void DescribeLoadModule(Library& library);

namespace Util {

// Returns the queued loader, or null when no load module answers or no class can load the type.
// With the defaults a load may take eleven attempts of five minutes, ten seconds apart.
std::shared_ptr<Loader> Load(const std::string& url,
                             const std::optional<std::string>& type = std::nullopt,
                             const base::Function& onComplete = nullptr,
                             const base::Function& onProgress = nullptr,
                             const base::Function& onRetry = nullptr, int tryCount = 10,
                             int tryDelay = 10000, int timeout = 300000);
void LoaderClass(const std::string& type, const base::Class* loaderClass);
void LoaderDefault(const std::string& extension, const std::optional<std::string>& type);
void LoaderMax(int max);

}  // namespace Util
}  // namespace kq
