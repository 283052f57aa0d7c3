/*
 * Turns load requests, which arrive as notices, into configured loaders and hands them to a work
 * queue. The Util functions at the end send those notices, and the handlers of MLoad answer them.
 * Two maps steer the choice: an extension leads to a type name, and a type name leads to a
 * factory. Both can be changed at run time, which affects later requests but not loaders already
 * made.
 */
#include "kq/load/mload.h"

#include "kq/log/logging.h"
#include "platform/base/types/registry.h"

namespace kq {
namespace {

// Yields a factory, not an instance: every request needs a loader of its own, since it carries
// that request's address and callbacks.
template <class T>
MLoad::Factory Make() {
  return [] { return std::make_shared<T>(); };
}

}  // namespace

MLoad::MLoad()
    : typeLoaderMap{{std::string(GID::loader_binary), Make<BinaryLoader>()},
                    {std::string(GID::loader_string), Make<StringLoader>()},
                    {std::string(GID::loader_json), Make<JSONLoader>()},
                    {std::string(GID::loader_xml), Make<XMLLoader>()}},
      extensionTypeMap{{".bin", std::string(GID::loader_binary)},
                       {".txt", std::string(GID::loader_string)},
                       {".proto", std::string(GID::loader_string)},
                       {".json", std::string(GID::loader_json)},
                       {".xml", std::string(GID::loader_xml)}} {}

void MLoad::OnRegister(NoticeResult&, const std::string& type, const base::Class* loaderClass) {
  if (!loaderClass) {
    typeLoaderMap.erase(type);
    return;
  }
  // Refused here, rather than at every load that could not be made.
  if (!loaderClass->IsA(base::ClassOf<Loader>()) || !loaderClass->construct) {
    throw base::ArgumentError(loaderClass->Name() + " is no loader class that can be made");
  }
  // Replaces any earlier factory for the type. The class is held by plain pointer, so it must
  // outlive the entry; the check above is what lets the created object be taken as a Loader.
  typeLoaderMap[type] = [loaderClass] {
    return loaderClass->Create().As<std::shared_ptr<Loader>>();
  };
}

void MLoad::OnDefault(NoticeResult&, const std::string& extension,
                      std::optional<std::string> type) {
  // Both "png" and ".png" become the key ".png", the form that ExtensionOf returns.
  const std::string key = extension.starts_with('.') ? extension : "." + extension;
  if (type) {
    // The type name is not checked here; one without a factory falls back to the binary loader in
    // OnLoad.
    extensionTypeMap[key] = *type;
  } else {
    extensionTypeMap.erase(key);
  }
}

void MLoad::OnMax(NoticeResult&, int max) { loaders.SetMax(max); }

std::string MLoad::ExtensionOf(const std::string& url) {
  const size_t slash = url.rfind('/');
  const size_t segment = slash == std::string::npos ? 0 : slash + 1;
  const size_t point = url.rfind('.');
  // A point before the last slash belongs to a directory. For "a.b/c" the segment starts at 4 and
  // the point is at 1, so the result is empty; for "dir/a.json" they are 4 and 5, which gives
  // ".json".
  if (point == std::string::npos || point < segment) return {};
  return url.substr(point);
}

void MLoad::OnLoad(NoticeResult& result, const std::string& url, std::optional<std::string> type,
                   int tryCount, int tryDelay, int timeout, base::Function onProgress,
                   base::Function onRetry, base::Function onComplete) {
  if (!type) {
    const auto found = extensionTypeMap.find(ExtensionOf(url));
    type = found != extensionTypeMap.end() ? found->second : std::string(GID::loader_binary);
  }
  auto factory = typeLoaderMap.find(*type);
  // Covers a type named by the caller as well as one found by extension.
  if (factory == typeLoaderMap.end()) factory = typeLoaderMap.find(std::string(GID::loader_binary));
  // Reached only if the binary type has been removed too. The result stays unset, so Util::Load
  // returns null and onComplete is not called.
  if (factory == typeLoaderMap.end()) {
    Util::Error("no loader class for the type {0} of {1}", *type, url);
    return;
  }
  auto loader = factory->second();
  // Everything is set before the loader joins the queue, which may run it from then on.
  loader->URL = url;
  loader->TryCount = tryCount;
  loader->TryDelay = tryDelay;
  loader->Timeout = timeout;
  loader->OnProgress = std::move(onProgress);
  loader->OnRetry = std::move(onRetry);
  loader->OnComplete = std::move(onComplete);
  result.Data = loader;
  loaders.Add(loader);
}

void MLoad::OnStatus(NoticeResult&) {
  Util::Info("loader waiting count : {0}, loading count : {1}", loaders.WaitingCount(),
             loaders.RunningCount());
}

void MLoad::OnReset(NoticeResult&) { loaders.Reset(); }

// Ties each notice to its handler; the parameters of a handler must match, in order, what the Util
// functions below send.
void DescribeLoadModule(Library& library) {
  library.Module<MLoad>("kq.MLoad")
      .Handler("OnRegister", &MLoad::OnRegister)
      .On(GID::ni_loader_register)
      .Handler("OnDefault", &MLoad::OnDefault)
      .On(GID::ni_loader_default)
      .Handler("OnMax", &MLoad::OnMax)
      .On(GID::ni_loader_max)
      .Handler("OnLoad", &MLoad::OnLoad)
      .On(GID::ni_loader_load)
      .Handler("OnStatus", &MLoad::OnStatus)
      .On(GID::nb_status)
      .Handler("OnReset", &MLoad::OnReset)
      .On(GID::nb_reset);
}

namespace Util {

std::shared_ptr<Loader> Load(const std::string& url, const std::optional<std::string>& type,
                             const base::Function& onComplete, const base::Function& onProgress,
                             const base::Function& onRetry, int tryCount, int tryDelay,
                             int timeout) {
  // The callbacks change places here: onComplete comes first in this function's parameters but
  // last in the notice, as OnLoad expects.
  return Notify<std::shared_ptr<Loader>>(GID::ni_loader_load, url, type, tryCount, tryDelay,
                                         timeout, onProgress, onRetry, onComplete);
}

void LoaderClass(const std::string& type, const base::Class* loaderClass) {
  Notify(GID::ni_loader_register, type, loaderClass);
}

void LoaderDefault(const std::string& extension, const std::optional<std::string>& type) {
  Notify(GID::ni_loader_default, extension, type);
}

void LoaderMax(int max) { Notify(GID::ni_loader_max, max); }

}  // namespace Util
}  // namespace kq
