/*
 * Offers the engine helpers and kq's utilities in a form that Lua scripts can call. Header lists
 * arrive as one comma-separated text, and tweens and audio players go back wrapped in objects made
 * for scripts. The three asynchronous bundle loads share one path: the task is started, and its
 * result is put on the main thread's queue, so the handler runs when the queue is emptied and not
 * inside the call.
 */
#include "kq/ulib/core/util_to_lua.h"

#include "kq/audio/maudio.h"
#include "kq/http/mhttp.h"
#include "kq/load/mload.h"
#include "kq/ulib/audio/audio_player_to_lua.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/launcher/com_launcher.h"
#include "kq/ulib/tween/tween_to_lua.h"
#include "platform/engine/assets/bundle.h"

namespace kq::ulib {
namespace {

// The bundle, or nil, to the handler on the main thread once the load has succeeded.
void Deliver(const base::Task<std::shared_ptr<engine::Bundle>>& load, base::Function onComplete) {
  // With no handler the bundle interests nobody, but a failure would pass unseen, so it is still
  // logged.
  if (!onComplete) {
    load.LogFailure();
    return;
  }
  // The callback holds its own copy of the task, because the caller's is a temporary that is gone
  // by the time the load ends.
  load.OnDone([load, onComplete = std::move(onComplete)] {
    // A failed load goes to the log and the handler is not called, so a nil bundle means that the
    // load ended well but found none.
    if (load.Status() != base::TaskStatus::Succeeded) return load.LogFailure();
    // Queued instead of called, so that the handler runs on the main thread whichever thread
    // finishes the load. The queued action shares ownership of the bundle until then.
    UtilEngine::CallByMainThread([bundle = load.Result(), onComplete] {
      onComplete(bundle ? base::Value(bundle) : base::Value());
    });
  });
}

// Before the launcher has made the root there is no splash object to find either.
void ShowSplashObject(bool shown) {
  const std::shared_ptr<Root> root = UtilEngine::GetRoot();
  const base::Ref<ComLauncher> launcher = root ? root->Launcher() : nullptr;
  // The splash object is optional: with no launcher or no object, the call does nothing.
  if (launcher && launcher->SplashGO) launcher->SplashGO->SetActive(shown);
}

}  // namespace

void UtilToLua::LoggerDebug() { Util::LoggerLevel(kq::LoggerLevel::DEBUG); }
void UtilToLua::LoggerInfo() { Util::LoggerLevel(kq::LoggerLevel::INFO); }
void UtilToLua::LoggerWarn() { Util::LoggerLevel(kq::LoggerLevel::WARN); }
void UtilToLua::LoggerError() { Util::LoggerLevel(kq::LoggerLevel::ERROR); }

void UtilToLua::Log(kq::LoggerLevel level, const std::string& content, const base::Value& args) {
  // Any level other than the first three is sent as an error, so a level added later needs its own
  // branch.
  const std::string_view notice = level == kq::LoggerLevel::DEBUG  ? GID::ni_logger_debug
                                  : level == kq::LoggerLevel::INFO ? GID::ni_logger_info
                                  : level == kq::LoggerLevel::WARN ? GID::ni_logger_warn
                                                                   : GID::ni_logger_error;
  Util::Notify(notice, content, args);
}

// No headers stay none, while an empty text gives a list with one empty entry. "A:1,B:2" gives
// "A:1" and "B:2". Each comma separates and spaces are kept, so a header's own text must not hold
// a comma.
std::optional<std::vector<std::string>> UtilToLua::SplitHeaders(
    const std::optional<std::string>& headers) {
  if (!headers) return std::nullopt;
  std::vector<std::string> list;
  size_t start = 0;
  // The search goes on behind the comma just found, so two commas in a row give an empty entry
  // between them.
  for (size_t comma; (comma = headers->find(',', start)) != std::string::npos; start = comma + 1) {
    list.push_back(headers->substr(start, comma - start));
  }
  // What follows the last comma, or the whole text if there is none. After a closing comma this is
  // empty, which substr allows at the very end.
  list.push_back(headers->substr(start));
  return list;
}

void UtilToLua::HttpGet(const std::string& url, const base::Function& onComplete,
                        const std::optional<std::string>& headers, const base::Function& onRetry,
                        int tryCount, int tryDelay, int timeout) {
  Util::HttpGet(url, onComplete, SplitHeaders(headers), onRetry, tryCount, tryDelay, timeout);
}

void UtilToLua::HttpPost(const std::string& url, const std::optional<base::Bytes>& data,
                         const base::Function& onComplete,
                         const std::optional<std::string>& headers, const base::Function& onRetry,
                         int tryCount, int tryDelay, int timeout) {
  Util::HttpPost(url, data, onComplete, SplitHeaders(headers), onRetry, tryCount, tryDelay,
                 timeout);
}

void UtilToLua::Load(const std::string& url, const base::Function& onComplete,
                     const std::optional<std::string>& type, const base::Function& onProgress,
                     const base::Function& onRetry, int tryCount, int tryDelay, int timeout) {
  // The type comes before the handler here but after it in the script's call, where it can be left
  // out more easily; keep the two orders in mind when adding a parameter.
  Util::Load(url, type, onComplete, onProgress, onRetry, tryCount, tryDelay, timeout);
}

void UtilToLua::LoadBundleAsync(const std::string& url, base::Function onComplete) {
  Deliver(UtilEngine::LoadBundleAsync(url), std::move(onComplete));
}

void UtilToLua::LoadBundleByNameAsync(const std::string& name, base::Function onComplete,
                                      const base::Value& onProgress) {
  Deliver(UtilEngine::LoadBundleByNameAsync(name, onProgress), std::move(onComplete));
}

void UtilToLua::LoadBundleByAssetURLAsync(const std::string& assetURL, base::Function onComplete,
                                          const base::Value& onProgress) {
  Deliver(UtilEngine::LoadBundleByAssetURLAsync(assetURL, onProgress), std::move(onComplete));
}

void UtilToLua::CallByMainThread(const base::Function& handler) {
  // The handler is copied into the action, so it outlives this call. A missing handler is queued
  // as an empty action instead of a wrapper that would call nothing, which lets the taker
  // recognise it.
  UtilEngine::CallByMainThread(handler ? UtilEngine::Action([handler] { handler(); })
                                       : UtilEngine::Action());
}

std::shared_ptr<TweenToLua> UtilToLua::Tween(std::vector<base::Value> targets) {
  return std::make_shared<TweenToLua>(Util::Tween(std::move(targets)));
}

std::shared_ptr<AudioPlayerToLua> UtilToLua::Play(const std::string& url, int group,
                                                  double volumeBegin, double volumeTime,
                                                  double volume, double delay, int count,
                                                  const base::Function& onOnce,
                                                  const base::Function& onComplete) {
  return std::make_shared<AudioPlayerToLua>(
      Util::Play(url, group, volumeBegin, volumeTime, volume, delay, count, onOnce, onComplete));
}

void UtilToLua::ShowSplash() { ShowSplashObject(true); }
void UtilToLua::HideSplash() { ShowSplashObject(false); }

// Gives an empty reference before the root exists, so scripts can ask at any time and test the
// result.
base::Ref<engine::SceneObject> UtilToLua::RootGO() {
  const std::shared_ptr<Root> root = UtilEngine::GetRoot();
  return root ? root->GameObject() : base::Ref<engine::SceneObject>();
}

}  // namespace kq::ulib
