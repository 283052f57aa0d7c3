#include "kq/audio/maudio.h"
#include "kq/cache/mloader_cache.h"
#include "kq/crypto/hash_util.h"
#include "kq/socket/socket.h"
#include "kq/storage/mstorage.h"
#include "kq/text/address_util.h"
#include "kq/text/text_util.h"
#include "kq/time/mtime.h"
#include "kq/ulib/audio/audio_player_to_lua.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/core/util_to_lua.h"
#include "kq/ulib/display/stage.h"
#include "kq/ulib/tween/tween_to_lua.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle.h"

namespace kq::ulib {

void AddDeviceFacts(base::ClassBuilder<void>& statics);

namespace {

using base::Bytes;
using base::Function;
using base::Value;
using F = UtilToLua;
using U = UtilEngine;
using Builder = base::ClassBuilder<void>;
using Text = const std::string&;
using Optional = std::optional<std::string>;

void AddTimeAndLogging(Builder& facade) {
  const auto log = [](kq::LoggerLevel level) {
    return [level](Text content, const Value& args) { F::Log(level, content, args); };
  };
  facade.StaticProperty("Timestamp", &Util::Timestamp)
      .StaticProperty("TimeZone", [] { return Util::TimeZone(); })
      .StaticProperty("UTCTime", [] { return Util::UTCTime(); })
      .StaticProperty("TimeRunning", &Util::TimeRunning)
      .Static("LoggerDebug", &F::LoggerDebug)
      .Static("LoggerInfo", &F::LoggerInfo)
      .Static("LoggerWarn", &F::LoggerWarn)
      .Static("LoggerError", &F::LoggerError)
      .Static("Debug", log(kq::LoggerLevel::DEBUG), {nullptr})
      .Names("content, args: any[]")
      .Static("Info", log(kq::LoggerLevel::INFO), {nullptr})
      .Names("content, args: any[]")
      .Static("Warn", log(kq::LoggerLevel::WARN), {nullptr})
      .Names("content, args: any[]")
      .Static("Error", log(kq::LoggerLevel::ERROR), {nullptr})
      .Names("content, args: any[]")
      .Static("Notify",
              [](Text notice, const std::optional<base::List>& args) {
                return Util::NotifyArgs(notice, args ? base::Args(*args) : base::Args());
              },
              {nullptr})
      .Names("notice, args")
      .Static("ErrorCodeToString", [](int code) { return Util::ErrorCodeToString(code); })
      .Names("code");
}

void AddBytesAndNetwork(Builder& facade) {
  facade.Static("MD5", [](const Bytes& data) { return Util::MD5(data); })
      .Names("data")
      .Static("MD516", [](const Bytes& data) { return Util::MD516(data); })
      .Names("data")
      .Static("MD532", [](const Bytes& data) { return Util::MD532(data); })
      .Names("data")
      .Static("XOR", [](const Bytes& data, const Bytes& keys) { return Util::XOR(data, keys); })
      .Names("data, keys")
      .Static("AESEncrypt",
              [](const Bytes& data, const Bytes& key, const std::optional<Bytes>& iv) {
                return Util::AESEncrypt(data, key, iv);
              },
              {nullptr})
      .Names("data, key, iv")
      .Static("AESDecrypt",
              [](const Bytes& data, const Bytes& key, const std::optional<Bytes>& iv) {
                return Util::AESDecrypt(data, key, iv);
              },
              {nullptr})
      .Names("data, key, iv")
      .Static("HttpGet", &F::HttpGet, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Names(
          "url, onComplete: fun(result: any), headers, onRetry: fun(retries: integer), tryCount, "
          "tryDelay, timeout")
      .Doc("onComplete gets the body, or an error code; tryDelay and timeout are in ms")
      .Static("HttpPost", &F::HttpPost, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Names(
          "url, data, onComplete: fun(result: any), headers, onRetry: fun(retries: integer), "
          "tryCount, tryDelay, timeout")
      .Static("TCP", &Socket::TCP)
      .Static("UDP", &Socket::UDP)
      .Static("InitStorage", [](Text path) { return Util::InitStorage(path); })
      .Names("path")
      .Static("WriteStorage",
              [](Text name, const std::optional<Bytes>& data) {
                return Util::WriteStorage(name, data);
              })
      .Names("name, data")
      .Static("ReadStorage", [](Text name) { return Util::ReadStorage(name); })
      .Names("name")
      .Static("ClearStorage", [](const Optional& name) { Util::ClearStorage(name); }, {nullptr})
      .Names("name")
      .Static("OpenLoaderCache",
              [](Text path, uint32_t capacity, uint32_t overLimit) {
                return Util::OpenLoaderCache(path, capacity, overLimit);
              })
      .Names("path, capacity, overLimit")
      .Static("CloseLoaderCache", [] { Util::CloseLoaderCache(); })
      .Static("IsLoaderCachable", [] { return Util::IsLoaderCachable(); })
      .Static("LoaderCacheNew",
              [](Text url, const std::optional<Bytes>& bytes) { Util::LoaderCacheNew(url, bytes); })
      .Names("url, bytes")
      .Static("LoaderCacheClear", [](const Optional& url) { Util::LoaderCacheClear(url); },
              {nullptr})
      .Names("url")
      .Static("LoaderCacheCheck", [](Text url) { return Util::LoaderCacheCheck(url); })
      .Names("url")
      .Static("IsLoaderCacheExist", [](Text url) { return Util::IsLoaderCacheExist(url); })
      .Names("url")
      .Static("Load", &F::Load, {nullptr, nullptr, nullptr, nullptr, 10, 10000, 300000})
      .Names(
          "url, onComplete: fun(result: any), type, onProgress: fun(ratio: number), onRetry: "
          "fun(retries: integer), tryCount, tryDelay, timeout")
      .Doc("tryDelay and timeout are in ms; onComplete gets the content, or an error code");
}

void AddBundles(Builder& facade) {
  facade.Static("SetVariants", &U::SetVariants)
      .Names("group, variants")
      .Static("ClearVariants", &U::ClearVariants)
      .Names("group")
      .Static("SetCurVariant", &U::SetCurVariant)
      .Names("group, variant")
      .Static("GetCurVariant", &U::GetCurVariant)
      .Names("group")
      .Static("ValidateVariantName", &U::ValidateVariantName)
      .Names("variant")
      .Static("LoadBundle", &U::LoadBundle)
      .Names("url")
      .Static("UnloadBundle", &U::UnloadBundle, {nullptr})
      .Names("url")
      .Static("RetrieveFromLoadedBundle",
              [](Text nameOrURL) { return U::RetrieveFromLoadedBundle(nameOrURL); })
      .Names("nameOrURL")
      .Static("InitManifest", &U::InitManifest)
      .Static("GetAllBundleNames", &U::GetAllBundleNames)
      .Static("LoadBundleByName", &U::LoadBundleByName)
      .Names("name")
      .Static("UnloadBundleByName", &U::UnloadBundleByName, {nullptr})
      .Names("name")
      .Static("LoadBundleByAssetURL", &U::LoadBundleByAssetURL)
      .Names("assetURL")
      .Static("UnloadBundleByAssetURL", &U::UnloadBundleByAssetURL, {nullptr})
      .Names("assetURL")
      .Static("LoadBundleAsync", &F::LoadBundleAsync, {nullptr})
      .Names("url, onComplete: fun(bundle: Engine.Bundle?)")
      .Static("LoadBundleByNameAsync", &F::LoadBundleByNameAsync, {nullptr, nullptr})
      .Names(
          "name, onComplete: fun(bundle: Engine.Bundle?), onProgress: fun(loaded: integer, total: "
          "integer)")
      .Static("LoadBundleByAssetURLAsync", &F::LoadBundleByAssetURLAsync, {nullptr, nullptr})
      .Names(
          "assetURL, onComplete: fun(bundle: Engine.Bundle?), onProgress: fun(loaded: integer, "
          "total: integer)");
}

void AddDevice(Builder& facade) {
  facade.StaticProperty("IPV4", &Util::GetIPV4)
      .StaticProperty("IPV6", &Util::GetIPV6)
      .Static("CallByMainThread", &F::CallByMainThread)
      .Names("handler: fun()");
}

void AddDisplay(Builder& facade) {
  facade
      .Static("Tween",
              [](base::Args targets) {
                return F::Tween(std::vector<base::Value>(targets.begin(), targets.end()));
              })
      .Static("Play", &F::Play, {0, 1, 1000, 1, 0, 1, nullptr, nullptr})
      .Names(
          "url, group, volumeBegin, volumeTime, volume, delay, count, onOnce: fun(plays: integer), "
          "onComplete: fun()")
      .Static("Pause", [](std::optional<int> group) { Util::Pause(group); }, {nullptr})
      .Names("group")
      .Static("Resume", [](std::optional<int> group) { Util::Resume(group); }, {nullptr})
      .Names("group")
      .Static("Stop", [](std::optional<int> group, bool trigger) { Util::Stop(group, trigger); },
              {nullptr, false})
      .Names("group, trigger")
      .Static("SetVolume",
              [](double volume, std::optional<int> group) { Util::SetVolume(volume, group); },
              {nullptr})
      .Names("volume, group")
      .Static("ShowSplash", &F::ShowSplash)
      .Static("HideSplash", &F::HideSplash)
      .StaticProperty("RootGO", &F::RootGO)
      .StaticProperty("Lounge", &U::Lounge)
      .Static("GetStageFullScreen", &U::GetStageFullScreen, {0})
      .Names("layer")
      .Static("GetStageExpand", &U::GetStageExpand, {0, nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight")
      .Static("GetStageShrink", &U::GetStageShrink, {0, nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight")
      .Static("GetStageFullScreen2D", &U::GetStageFullScreen2D, {0, nullptr})
      .Names("layer, distance")
      .Static("GetStageExpand2D", &U::GetStageExpand2D, {0, nullptr, nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight, distance")
      .Static("GetStageShrink2D", &U::GetStageShrink2D, {0, nullptr, nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight, distance")
      .Static("GetStageFullScreen3D", &U::GetStageFullScreen3D, {0, nullptr, nullptr})
      .Names("layer, distance, fieldOfView")
      .Static("GetStageExpand3D", &U::GetStageExpand3D, {0, nullptr, nullptr, nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight, distance, fieldOfView")
      .Static("GetStageShrink3D", &U::GetStageShrink3D, {0, nullptr, nullptr, nullptr, nullptr})
      .Names("layer, designedWidth, designedHeight, distance, fieldOfView");
}

}  // namespace

void DescribeUtilToLua(base::Registry& types) {
  auto facade = types.Statics("kq.ulib.UtilToLua");
  AddTimeAndLogging(facade);
  AddBytesAndNetwork(facade);
  AddBundles(facade);
  AddDevice(facade);
  AddDeviceFacts(facade);
  AddDisplay(facade);
}

}  // namespace kq::ulib
