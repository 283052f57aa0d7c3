#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_cache.h"
#include "platform/engine/assets/bundle_manifest.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/scenes.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {
namespace {

void DescribeOperations(Registry& types) {
  types.Class<Operation>("Engine.Operation")
      .Property("isDone", &Operation::IsDone)
      .Property("progress", &Operation::Progress)
      .Property("error", &Operation::Error)
      .Field("completed", &Operation::completed);
  types.Class<BundleRequest, Operation>("Engine.BundleRequest")
      .Property("bundle", &BundleRequest::assetBundle);
  types.Class<AssetRequest, Operation>("Engine.AssetRequest")
      .Property("asset", &AssetRequest::asset);
}

void DescribeBundle(Registry& types) {
  types.Class<Bundle>("Engine.Bundle")
      .Static("Open", &Bundle::Open)
      .Static("OpenBytes", &Bundle::OpenBytes)
      .Static("OpenAsync", &Bundle::OpenAsync)
      .Static("OpenBytesAsync", &Bundle::OpenBytesAsync)
      .Static("OpenVersionAsync", &Bundle::OpenVersionAsync)
      .Static("Find", &Bundle::FindLoaded)
      .Static("UnloadAll", &Bundle::UnloadAll)
      .StaticProperty("loaded", &Bundle::AllLoaded)
      .Property("name", &Bundle::Name)
      .Property("assetNames", &Bundle::AssetNames)
      .Method("Contains", &Bundle::Contains)
      .Method("LoadAsset",
              [](Bundle& self, const std::string& name, const Value& type) {
                return self.LoadAsset(name, AssetTypeOf(type));
              },
              {nullptr})
      .Method("LoadAssetAsync",
              [](Bundle& self, const std::string& name, const Value& type) {
                return self.LoadAssetAsync(name, AssetTypeOf(type));
              },
              {nullptr})
      .Method("LoadAllAssets",
              [](Bundle& self, const Value& type) { return self.LoadAllAssets(AssetTypeOf(type)); },
              {nullptr})
      .Method("Unload", &Bundle::Unload);
  types.Class<BundleManifest, Asset>("Engine.BundleManifest")
      .Constant("assetName", std::string(BundleManifest::kAssetName))
      .Method("AllBundles", &BundleManifest::AllBundles)
      .Method("BundlesWithVariant", &BundleManifest::AllBundlesWithVariant)
      .Method("DirectDependencies", &BundleManifest::DirectDependencies)
      .Method("AllDependencies", &BundleManifest::AllDependencies)
      .Method("HashOf", &BundleManifest::HashOf);
  types.Statics("Engine.BundleCache")
      .StaticProperty("folders", &BundleCache::Folders)
      .StaticProperty("ready", &BundleCache::IsReady)
      .Static("IsVersionCached", &BundleCache::IsVersionCached)
      .Static("CachedVersions", &BundleCache::CachedVersions)
      .Static("ClearCachedVersion", &BundleCache::ClearCachedVersion)
      .Static("ClearAllCachedVersions", &BundleCache::ClearAllCachedVersions)
      .Static("ClearOtherCachedVersions", &BundleCache::ClearOtherCachedVersions)
      .Static("ClearCache", &BundleCache::ClearCache);
}

}  // namespace

void DescribeAssets(Registry& types) {
  types.Settings<BundleSettings>("bundles")
      .Field("cacheFolder", &BundleSettings::cacheFolder)
      .Doc("Where downloaded bundles are kept; empty is BundleCache in the data folder.");
  types.Record<Hash128>("Engine.Hash128")
      .Static("Parse", &Hash128::Parse)
      .Static("Of", [](const Bytes& bytes) { return Hash128::Of(bytes); })
      .Property("isValid", &Hash128::IsValid)
      .Method("ToString", &Hash128::ToString)
      .ParsedBy([](std::string_view text) {
        const auto hash = Hash128::Parse(text);
        return hash ? Value(*hash) : Value();
      });
  types.Class<Asset>("Engine.Asset").Property("name", &Asset::name);
  types.Class<TextAsset, Asset>("Engine.TextAsset")
      .Property("text", &TextAsset::Text)
      .Property("bytes", &TextAsset::bytes);
  DescribeOperations(types);
  DescribeBundle(types);
  types.Statics("Engine.Resources")
      .Static("Load",
              [](const std::string& path, const Value& type) {
                return Resources::Load(path, AssetTypeOf(type));
              },
              {nullptr})
      .Static("LoadAsync",
              [](const std::string& path, const Value& type) {
                return Resources::LoadAsync(path, AssetTypeOf(type));
              },
              {nullptr})
      .Static("UnloadUnusedAssets", &UnloadUnusedAssets);
  types.Statics("Engine.Scenes")
      .Static("Load", &Scenes::Load)
      .Static("LoadAsync", &Scenes::LoadAsync);

  AddAssetType(ClassOf<SceneObject>(), {".template", ".scene"}, ReadTemplateFile);
  AddAssetType(ClassOf<BundleManifest>(), {},
               [](const AssetFile& file) -> Value { return BundleManifest::Read(file); });
}

}  // namespace engine
