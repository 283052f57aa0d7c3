/*
 * Describes bundles, resources, scenes and their helpers to the type registry under "Engine."
 * names, and registers the two asset makers of this layer. DescribeAssets is the entry point and
 * calls the two helpers above it. Members that take a `const Class&` in C++ are wrapped in lambdas
 * that accept a loose Value and pass it through AssetTypeOf, so a caller may give a class table, a
 * class name or nothing.
 */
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
  // What every request shares is described once on Operation; the two classes below name it as
  // their base and add only the result they deliver.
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
      .Names("path")
      .Static("OpenBytes", &Bundle::OpenBytes)
      .Names("bytes")
      .Static("OpenAsync", &Bundle::OpenAsync)
      .Names("path")
      .Static("OpenBytesAsync", &Bundle::OpenBytesAsync)
      .Names("bytes")
      .Static("OpenVersionAsync", &Bundle::OpenVersionAsync)
      .Names("address, hash")
      .Static("Find", &Bundle::FindLoaded)
      .Names("name")
      .Static("UnloadAll", &Bundle::UnloadAll)
      .Names("unloadAllLoadedObjects")
      .StaticProperty("loaded", &Bundle::AllLoaded)
      .Property("name", &Bundle::Name)
      .Property("assetNames", &Bundle::AssetNames)
      .Method("Contains", &Bundle::Contains)
      .Names("name")
      .Method("LoadAsset",
              [](Bundle& self, const std::string& name, const Value& type) {
                // Without a type this asks for Object, which any file can satisfy, if only as
                // text. The first file that matches the name then decides what comes back.
                return self.LoadAsset(name, AssetTypeOf(type));
              },
              {nullptr})
      .Names("name, type")
      .Method("LoadAssetAsync",
              [](Bundle& self, const std::string& name, const Value& type) {
                // The type is looked up before the request exists, so an unknown class name throws
                // from this call and does not end up in the request's `error`.
                return self.LoadAssetAsync(name, AssetTypeOf(type));
              },
              {nullptr})
      .Names("name, type")
      .Method("LoadAllAssets",
              [](Bundle& self, const Value& type) { return self.LoadAllAssets(AssetTypeOf(type)); },
              {nullptr})
      .Names("type")
      .Method("Unload", &Bundle::Unload)
      .Names("unloadAllLoadedObjects");
  // The manifest is itself an asset inside a bundle. `assetName` gives the name to load it by,
  // together with this class as the type, since no file extension leads to it.
  // AllBundlesWithVariant goes by the shorter name BundlesWithVariant here.
  types.Class<BundleManifest, Asset>("Engine.BundleManifest")
      .Constant("assetName", std::string(BundleManifest::kAssetName))
      .Method("AllBundles", &BundleManifest::AllBundles)
      .Method("BundlesWithVariant", &BundleManifest::AllBundlesWithVariant)
      .Method("DirectDependencies", &BundleManifest::DirectDependencies)
      .Names("bundle")
      .Method("AllDependencies", &BundleManifest::AllDependencies)
      .Names("bundle")
      .Method("HashOf", &BundleManifest::HashOf)
      .Names("bundle");
  // Described as statics because there is no cache object to hold: each entry is a function or
  // property of the class itself.
  types.Statics("Engine.BundleCache")
      .StaticProperty("folders", &BundleCache::Folders)
      .StaticProperty("ready", &BundleCache::IsReady)
      .Static("IsVersionCached", &BundleCache::IsVersionCached)
      .Names("name, hash")
      .Static("CachedVersions", &BundleCache::CachedVersions)
      .Names("name")
      .Static("ClearCachedVersion", &BundleCache::ClearCachedVersion)
      .Names("name, hash")
      .Static("ClearAllCachedVersions", &BundleCache::ClearAllCachedVersions)
      .Names("name")
      .Static("ClearOtherCachedVersions", &BundleCache::ClearOtherCachedVersions)
      .Names("name, hash")
      .Static("ClearCache", &BundleCache::ClearCache);
}

}  // namespace

void DescribeAssets(Registry& types) {
  types.Settings<BundleSettings>("bundles")
      .Field("cacheFolder", &BundleSettings::cacheFolder)
      .Doc("Where downloaded bundles are kept; empty is BundleCache in the data folder.");
  // `Of` is wrapped in a lambda that fixes its parameter as Bytes, and computes the hash of that
  // content; `Parse` reads a hash that is already written as text.
  types.Record<Hash128>("Engine.Hash128")
      .Static("Parse", &Hash128::Parse)
      .Names("text")
      .Static("Of", [](const Bytes& bytes) { return Hash128::Of(bytes); })
      .Names("bytes")
      .Property("isValid", &Hash128::IsValid)
      .Method("ToString", &Hash128::ToString)
      .ParsedBy([](std::string_view text) {
        // Text that is no hash becomes null here and does not throw, so the caller of this parser
        // has to deal with the null.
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
                // The same rule for types as in Bundle's LoadAsset: nothing means any asset, and
                // an unknown class name throws an ArgumentError.
                return Resources::Load(path, AssetTypeOf(type));
              },
              {nullptr})
      .Names("path, type")
      .Static("LoadAsync",
              [](const std::string& path, const Value& type) {
                return Resources::LoadAsync(path, AssetTypeOf(type));
              },
              {nullptr})
      .Names("path, type")
      .Static("UnloadUnusedAssets", &UnloadUnusedAssets);
  types.Statics("Engine.Scenes")
      .Static("Load", &Scenes::Load)
      .Names("name")
      .Static("LoadAsync", &Scenes::LoadAsync)
      .Names("name");

  // These makers are added on each call, in this order, and MakeAsset tries them in the order they
  // were added. Both extensions share one reader, as a scene file is a tree of objects just like a
  // template.
  AddAssetType(ClassOf<SceneObject>(), {".template", ".scene"}, ReadTemplateFile);
  // With no extensions, this maker is used only when exactly BundleManifest is asked for. A
  // request for any Asset passes it by, and the manifest's file can then come back as a TextAsset.
  AddAssetType(ClassOf<BundleManifest>(), {},
               [](const AssetFile& file) -> Value { return BundleManifest::Read(file); });
}

}  // namespace engine
