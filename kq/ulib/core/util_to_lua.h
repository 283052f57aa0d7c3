// The one place where scripts reach what they need of kq and of the display library: time,
// logging, notices, digests and ciphers, HTTP, sockets, storage, the download cache, loads,
// variants and bundles, device facts and folders, the main-thread queue, tweens and sounds, the
// splash page, the root and the stages. Most members forward to kq's `Util` or to `UtilEngine`
// as they are, in the bindings; these are the ones that add something on the way: defaults,
// header lists split from one text, wrappers for tweens and players, callbacks for awaited
// loads. No state. Main thread only, except CallByMainThread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kq/log/logging.h"
#include "platform/base/types/value.h"
#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {

class AudioPlayerToLua;
class TweenToLua;

class UtilToLua {
 public:
  // The level of kq's loggers, by notice.
  static void LoggerDebug();
  static void LoggerInfo();
  static void LoggerWarn();
  static void LoggerError();
  // One entry: the content and its argument list, which may be absent.
  static void Log(kq::LoggerLevel level, const std::string& content, const base::Value& args = {});

  // "a,b" gives {"a", "b"}: every comma splits, and white space stays; none stays none.
  static std::optional<std::vector<std::string>> SplitHeaders(
      const std::optional<std::string>& headers);
  static void HttpGet(const std::string& url, const base::Function& onComplete = nullptr,
                      const std::optional<std::string>& headers = std::nullopt,
                      const base::Function& onRetry = nullptr, int tryCount = 10,
                      int tryDelay = 1000, int timeout = 5000);
  static void HttpPost(const std::string& url, const std::optional<base::Bytes>& data,
                       const base::Function& onComplete = nullptr,
                       const std::optional<std::string>& headers = std::nullopt,
                       const base::Function& onRetry = nullptr, int tryCount = 10,
                       int tryDelay = 1000, int timeout = 5000);
  // The script gives the completion handler before the type.
  static void Load(const std::string& url, const base::Function& onComplete = nullptr,
                   const std::optional<std::string>& type = std::nullopt,
                   const base::Function& onProgress = nullptr,
                   const base::Function& onRetry = nullptr, int tryCount = 10, int tryDelay = 10000,
                   int timeout = 300000);

  // onComplete(bundle, or nil when the load gave none) in a later round of the main thread's
  // queue, once the load has succeeded; a failed load calls nothing.
  static void LoadBundleAsync(const std::string& url, base::Function onComplete);
  static void LoadBundleByNameAsync(const std::string& name, base::Function onComplete = nullptr,
                                    const base::Value& onProgress = {});
  static void LoadBundleByAssetURLAsync(const std::string& assetURL,
                                        base::Function onComplete = nullptr,
                                        const base::Value& onProgress = {});

  static void CallByMainThread(const base::Function& handler);

  static std::shared_ptr<TweenToLua> Tween(std::vector<base::Value> targets);
  static std::shared_ptr<AudioPlayerToLua> Play(const std::string& url, int group = 0,
                                                double volumeBegin = 1, double volumeTime = 1000,
                                                double volume = 1, double delay = 0, int count = 1,
                                                const base::Function& onOnce = nullptr,
                                                const base::Function& onComplete = nullptr);

  // The launcher's splash object shown or hidden; nothing without one.
  static void ShowSplash();
  static void HideSplash();
  static base::Ref<engine::SceneObject> RootGO();
};

}  // namespace kq::ulib
