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
      .Static("Info", log(kq::LoggerLevel::INFO), {nullptr})
      .Static("Warn", log(kq::LoggerLevel::WARN), {nullptr})
      .Static("Error", log(kq::LoggerLevel::ERROR), {nullptr})
      .Static("Notify",
              [](Text notice, const std::optional<base::List>& args) {
                return Util::NotifyArgs(notice, args ? base::Args(*args) : base::Args());
              },
              {nullptr})
      .Static("ErrorCodeToString", [](int code) { return Util::ErrorCodeToString(code); });
}

void AddBytesAndNetwork(Builder& facade) {
  facade.Static("MD5", [](const Bytes& data) { return Util::MD5(data); })
      .Static("MD516", [](const Bytes& data) { return Util::MD516(data); })
      .Static("MD532", [](const Bytes& data) { return Util::MD532(data); })
      .Static("XOR", [](const Bytes& data, const Bytes& keys) { return Util::XOR(data, keys); })
      .Static("AESEncrypt",
              [](const Bytes& data, const Bytes& key, const std::optional<Bytes>& iv) {
                return Util::AESEncrypt(data, key, iv);
              },
              {nullptr})
      .Static("AESDecrypt",
              [](const Bytes& data, const Bytes& key, const std::optional<Bytes>& iv) {
                return Util::AESDecrypt(data, key, iv);
              },
              {nullptr})
      .Static("HttpGet", &F::HttpGet, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Static("HttpPost", &F::HttpPost, {nullptr, nullptr, nullptr, 10, 1000, 5000})
      .Static("TCP", &Socket::TCP)
      .Static("UDP", &Socket::UDP)
      .Static("InitStorage", [](Text path) { return Util::InitStorage(path); })
      .Static("WriteStorage",
              [](Text name, const std::optional<Bytes>& data) {
                return Util::WriteStorage(name, data);
              })
      .Static("ReadStorage", [](Text name) { return Util::ReadStorage(name); })
      .Static("ClearStorage", [](const Optional& name) { Util::ClearStorage(name); }, {nullptr})
      .Static("OpenLoaderCache",
              [](Text path, uint32_t capacity, uint32_t overLimit) {
                return Util::OpenLoaderCache(path, capacity, overLimit);
              })
      .Static("CloseLoaderCache", [] { Util::CloseLoaderCache(); })
      .Static("IsLoaderCachable", [] { return Util::IsLoaderCachable(); })
      .Static("LoaderCacheNew",
              [](Text url, const std::optional<Bytes>& bytes) { Util::LoaderCacheNew(url, bytes); })
      .Static("LoaderCacheClear", [](const Optional& url) { Util::LoaderCacheClear(url); },
              {nullptr})
      .Static("LoaderCacheCheck", [](Text url) { return Util::LoaderCacheCheck(url); })
      .Static("IsLoaderCacheExist", [](Text url) { return Util::IsLoaderCacheExist(url); })
      .Static("Load", &F::Load, {nullptr, nullptr, nullptr, nullptr, 10, 10000, 300000});
}

void AddBundles(Builder& facade) {
  facade.Static("SetVariants", &U::SetVariants)
      .Static("ClearVariants", &U::ClearVariants)
      .Static("SetCurVariant", &U::SetCurVariant)
      .Static("GetCurVariant", &U::GetCurVariant)
      .Static("ValidateVariantName", &U::ValidateVariantName)
      .Static("LoadBundle", &U::LoadBundle)
      .Static("UnloadBundle", &U::UnloadBundle, {nullptr})
      .Static("RetrieveFromLoadedBundle",
              [](Text nameOrURL) { return U::RetrieveFromLoadedBundle(nameOrURL); })
      .Static("InitManifest", &U::InitManifest)
      .Static("GetAllBundleNames", &U::GetAllBundleNames)
      .Static("LoadBundleByName", &U::LoadBundleByName)
      .Static("UnloadBundleByName", &U::UnloadBundleByName, {nullptr})
      .Static("LoadBundleByAssetURL", &U::LoadBundleByAssetURL)
      .Static("UnloadBundleByAssetURL", &U::UnloadBundleByAssetURL, {nullptr})
      .Static("LoadBundleAsync", &F::LoadBundleAsync, {nullptr})
      .Static("LoadBundleByNameAsync", &F::LoadBundleByNameAsync, {nullptr, nullptr})
      .Static("LoadBundleByAssetURLAsync", &F::LoadBundleByAssetURLAsync, {nullptr, nullptr});
}

void AddDevice(Builder& facade) {
  facade.StaticProperty("IPV4", &Util::GetIPV4)
      .StaticProperty("IPV6", &Util::GetIPV6)
      .Static("CallByMainThread", &F::CallByMainThread);
}

void AddDisplay(Builder& facade) {
  facade
      .Static("Tween",
              [](base::Args targets) {
                return F::Tween(std::vector<base::Value>(targets.begin(), targets.end()));
              })
      .Static("Play", &F::Play, {0, 1, 1000, 1, 0, 1, nullptr, nullptr})
      .Static("Pause", [](std::optional<int> group) { Util::Pause(group); }, {nullptr})
      .Static("Resume", [](std::optional<int> group) { Util::Resume(group); }, {nullptr})
      .Static("Stop", [](std::optional<int> group, bool trigger) { Util::Stop(group, trigger); },
              {nullptr, false})
      .Static("SetVolume",
              [](double volume, std::optional<int> group) { Util::SetVolume(volume, group); },
              {nullptr})
      .Static("ShowSplash", &F::ShowSplash)
      .Static("HideSplash", &F::HideSplash)
      .StaticProperty("RootGO", &F::RootGO)
      .StaticProperty("Lounge", &U::Lounge)
      .Static("GetStageFullScreen", &U::GetStageFullScreen, {0})
      .Static("GetStageExpand", &U::GetStageExpand, {0, nullptr, nullptr})
      .Static("GetStageShrink", &U::GetStageShrink, {0, nullptr, nullptr})
      .Static("GetStageFullScreen2D", &U::GetStageFullScreen2D, {0, nullptr})
      .Static("GetStageExpand2D", &U::GetStageExpand2D, {0, nullptr, nullptr, nullptr})
      .Static("GetStageShrink2D", &U::GetStageShrink2D, {0, nullptr, nullptr, nullptr})
      .Static("GetStageFullScreen3D", &U::GetStageFullScreen3D, {0, nullptr, nullptr})
      .Static("GetStageExpand3D", &U::GetStageExpand3D, {0, nullptr, nullptr, nullptr, nullptr})
      .Static("GetStageShrink3D", &U::GetStageShrink3D, {0, nullptr, nullptr, nullptr, nullptr});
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
