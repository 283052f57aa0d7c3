/*
 * Makes the asset service callable from scripts by describing its types to the registry.
 * DescribeAssets runs DescribeNaming for the constants, settings and editor loaders, then
 * DescribeManager for the manager, its groups and the load types. Member functions are bound
 * directly where a script's arguments fit, and through small adapters where a script gives a type
 * as a table or name, one path instead of a list, or a list that must be changed in place. The
 * quoted names are the script interface, so they have to stay when a C++ name changes.
 */
#include "runtime/assets/assets_bindings.h"

#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset_types.h"
#include "runtime/assets/asset_bundle_const.h"
#include "runtime/assets/asset_display.h"
#include "runtime/assets/asset_manager.h"

namespace Framework {
namespace {

using Group = AssetManager::Group;

std::vector<std::string> Texts(std::span<const std::string_view> names) {
  // The iterator pair builds each std::string explicitly, which std::string requires of a
  // string_view. An empty span gives an empty list.
  return {names.begin(), names.end()};
}

void DescribeNaming(base::Registry& types) {
  // Constants are handed over by value: single texts as owned strings, lists through Texts.
  // LocalRemoteBundle is built here as an empty list instead of being read from AssetBundleConst.
  types.Statics("Framework.AssetBundleConst")
      .Constant("AssetBundleFolder", std::string(AssetBundleConst::AssetBundleFolder))
      .Constant("AssetBundleTempFolder", std::string(AssetBundleConst::AssetBundleTempFolder))
      .Constant("AssetBundleFiles", std::string(AssetBundleConst::AssetBundleFiles))
      .Constant("AssetBundleRemoteFiles", std::string(AssetBundleConst::AssetBundleRemoteFiles))
      .Constant("AssetBundleBuildInfo", std::string(AssetBundleConst::AssetBundleBuildInfo))
      .Constant("BundleManifestName", std::string(AssetBundleConst::BundleManifestName))
      .Constant("RemoteBundlePrefix", std::string(AssetBundleConst::RemoteBundlePrefix))
      .Constant("VariantsBundlePrefix", std::string(AssetBundleConst::VariantsBundlePrefix))
      .Constant("LuaBundlePrefix", std::string(AssetBundleConst::LuaBundlePrefix))
      .Constant("BaseLibBundleName", std::string(AssetBundleConst::BaseLibBundleName))
      .Constant("LuaFileExtension", std::string(AssetBundleConst::LuaFileExtension))
      .Constant("GameAssetsPath", std::string(AssetBundleConst::GameAssetsPath))
      .Constant("AtlasFolder", std::string(AssetBundleConst::AtlasFolder))
      .Constant("VariantsFolder", std::string(AssetBundleConst::VariantsFolder))
      .Constant("RemoteAssetsFolder", std::string(AssetBundleConst::RemoteAssetsFolder))
      .Constant("UseChunkBasedCompression", AssetBundleConst::UseChunkBasedCompression)
      .Constant("PackedRemoteBundlePrefix", Texts(AssetBundleConst::PackedRemoteBundlePrefix))
      .Constant("PackedRemoteBundle", Texts(AssetBundleConst::PackedRemoteBundle))
      .Constant("LocalRemoteBundle", std::vector<std::string>())
      .Constant("AssetBundleUploadFolder", std::string(AssetBundleConst::AssetBundleUploadFolder))
      .Constant("AssetBundleCompareInfo", std::string(AssetBundleConst::AssetBundleCompareInfo))
      .Constant("LuaBundleManifestName", std::string(AssetBundleConst::LuaBundleManifestName))
      .Constant("RemoteBundleManifestName", std::string(AssetBundleConst::RemoteBundleManifestName))
      .Constant("LuaTempFolder", std::string(AssetBundleConst::LuaTempFolder))
      .Constant("BuildInfoFolder", std::string(AssetBundleConst::BuildInfoFolder))
      .Constant("LocalAssetsFolder", std::string(AssetBundleConst::LocalAssetsFolder))
      .Constant("TextureFolder", std::string(AssetBundleConst::TextureFolder))
      .Constant("EffectFolder", std::string(AssetBundleConst::EffectFolder))
      .Constant("DevelopingFolder", std::string(AssetBundleConst::DevelopingFolder))
      .Constant("AnimationFolder", std::string(AssetBundleConst::AnimationFolder))
      .Constant("MaterialFolder", std::string(AssetBundleConst::MaterialFolder))
      .Constant("GameResourcesPath", std::string(AssetBundleConst::GameResourcesPath))
      .Constant("DefaultVariantsInEditor", Texts(AssetBundleConst::DefaultVariantsInEditor))
      .Constant("RemoteDependencyWhiteList", Texts(AssetBundleConst::RemoteDependencyWhiteList));
  // Bound as a getter and a setter, so a script's assignment goes through
  // SetSimulateAssetBundleInEditor instead of writing a field.
  types.Statics("Framework.AssetBundleSettings")
      .StaticProperty("SimulateAssetBundleInEditor",
                      &AssetBundleSettings::SimulateAssetBundleInEditor,
                      &AssetBundleSettings::SetSimulateAssetBundleInEditor);
  // The interface is abstract and has no constructor here; scripts can only receive one or create
  // the default loader below.
  types.Class<IEditorAssetLoader>("Framework.IEditorAssetLoader")
      .Method("LoadAsset",
              [](IEditorAssetLoader& self, const std::string& path, const base::Value& type) {
                // Scripts hold no base::Class, so the table or string they pass is resolved to one
                // before the virtual call.
                return self.LoadAsset(path, engine::AssetTypeOf(type));
              },
              {nullptr})
      .Names("path, type: table|string")
      .Method("SetActiveVariants", &IEditorAssetLoader::SetActiveVariants)
      .Names("variants")
      .Method("OnDestroy", &IEditorAssetLoader::OnDestroy);
  // Its constructor is bound, so a script can create one and assign it to the manager's
  // editorAssetLoader. Its LoadAsset returns a null value for every path.
  types.Class<DefaultEditorAssetLoader, IEditorAssetLoader>("Framework.DefaultEditorAssetLoader")
      .Constructor<>();
}

// A script's list of variants is lower-cased in place, as a native caller's is.
void SetActiveVariants(AssetManager& self, const base::Table& variants) {
  // A native vector is needed because the manager takes it by non-const reference: it carries the
  // names in and the lower-cased names out.
  std::vector<std::string> names;
  for (const base::Value& variant : variants.Elements()) names.push_back(variant.As<std::string>());
  self.SetActiveVariants(names);
  // Without a manifest the manager logs an error and returns before lower-casing, so there is
  // nothing to write back and the script's table stays as it was.
  if (!self.Manifest()) return;
  // Script lists count from 1 and the vector from 0. For {"EN", "Hd"}, i = 0 writes "en" to key 1
  // and i = 1 writes "hd" to key 2. The manager changes neither the number nor the order of the
  // names, so each returns to its own place.
  for (size_t i = 0; i < names.size(); ++i) variants.Set(static_cast<int>(i + 1), names[i]);
}

void DescribeManager(base::Registry& types) {
  types.Class<AssetDisplay, engine::Behaviour>("Framework.AssetDisplay")
      .Property("loadedBundles", &AssetDisplay::loadedBundles)
      .Property("referencedAssets", &AssetDisplay::referencedAssets)
      .Property("unreferencedAssets", &AssetDisplay::unreferencedAssets);
  using Type = AssetManager::BundleLoadType;
  // Each key repeats its enumerator letter for letter; scripts look the values up by these exact
  // names.
  types.Enum<Type>("Framework.BundleLoadType", {{"Default", Type::Default},
                                                {"Dependency", Type::Dependency},
                                                {"Manifeset", Type::Manifeset},
                                                {"LuaBundle", Type::LuaBundle},
                                                {"RemoteBundle", Type::RemoteBundle}});
  // No constructor is bound: a script gets a group from LoadAsset or LoadPrefab and holds its
  // assets until it calls Unload. OnLoadComplete is not offered, since it is what fires the
  // callbacks. The index of GetAsset is passed on unchanged and starts at 0, unlike script lists:
  // a group of three paths answers 0, 1 and 2, and 3 gives null.
  types.Class<AssetGroupRequest>("Framework.AssetGroupRequest")
      .Method("GetAsset", &AssetGroupRequest::GetAsset)
      .Names("index")
      .Method("Unload", &AssetGroupRequest::Unload)
      .Method("DisposeCallback", &AssetGroupRequest::DisposeCallback)
      .Method("IsLoadComplete", &AssetGroupRequest::IsLoadComplete);
  // LoadAsset and LoadPrefab are each registered twice under one name; the two forms differ in
  // their first argument, a single path or a list. SetActiveVariants binds the adapter above, not
  // the manager's method, because only the adapter writes the lower-cased names back to the
  // script's table. It takes effect only once the manifest is loaded, so scripts call LoadManifest
  // first.
  types.Class<AssetManager, FrameworkComponent>("Framework.AssetManager")
      .Instance()
      .Property("editorAssetLoader", &AssetManager::EditorAssetLoader,
                &AssetManager::SetEditorAssetLoader)
      .Method("LoadAsset",
              [](AssetManager& self, const std::string& path, const base::Value& type,
                 const base::Function& callback) -> Group {
                // The braces make a list of one path, so the single form shares the list form's
                // code. That is why the callback still gets a list and the group's only valid
                // index is 0.
                return self.LoadAsset({path}, engine::AssetTypeOf(type), callback);
              },
              {nullptr, nullptr})
      .Names("path, type: table|string, callback: fun(assets: any[])")
      .Doc(
          "Loads one asset; type is a class or its name, nil for any; the callback gets a list of "
          "the one asset")
      .Method("LoadAsset",
              [](AssetManager& self, const std::vector<std::string>& paths, const base::Value& type,
                 const base::Function& callback) -> Group {
                // The callback's list follows the order of the paths, so a script can match assets
                // to paths by position.
                return self.LoadAsset(paths, engine::AssetTypeOf(type), callback);
              },
              {nullptr, nullptr})
      .Names("paths, type: table|string, callback: fun(assets: any[])")
      .Method("LoadPrefab",
              [](AssetManager& self, const std::string& path, const base::Function& callback) {
                // There is no type argument to resolve here, unlike LoadAsset; the one path again
                // becomes a list of one.
                return self.LoadPrefab({path}, callback);
              },
              {nullptr})
      .Names("path, callback: fun(assets: any[])")
      .Doc("Loads an object template; the callback gets the templates, not instances")
      .Method("LoadPrefab",
              [](AssetManager& self, const std::vector<std::string>& paths,
                 const base::Function& callback) { return self.LoadPrefab(paths, callback); },
              {nullptr})
      .Names("paths, callback: fun(assets: any[])")
      .Method("LoadManifest", &AssetManager::LoadManifest)
      .Method("LoadLuaBundle", &AssetManager::LoadLuaBundle)
      .Method("SetActiveVariants", &SetActiveVariants)
      .Names("variants: string[]")
      .Doc("Lower-cases the names in the list in place")
      .Method("SetMaxCacheCount", &AssetManager::SetMaxCacheCount)
      .Names("count")
      .Method("SetMaxCacheTime", &AssetManager::SetMaxCacheTime)
      .Names("seconds")
      .Method("SetUnloadUnusedAssetsInterval", &AssetManager::SetUnloadUnusedAssetsInterval)
      .Names("seconds")
      .Method("UnloadCachedUnusedAssets", &AssetManager::UnloadCachedUnusedAssets)
      .Method("TryUnloadUnusedAssets", &AssetManager::TryUnloadUnusedAssets)
      .Method("ForceUnloadUnusedAssets", &AssetManager::ForceUnloadUnusedAssets)
      .Static("GetBundleNameByPath", &AssetManager::GetBundleNameByPath)
      .Names("path")
      .Doc(
          "The bundle that holds the asset at path: Remote/Dealer/10001/Head.png is in "
          "remote_dealer_10001")
      .Static("GetBundleNameByFloderPath", &AssetManager::GetBundleNameByFloderPath)
      .Names("folderPath")
      .Doc("The bundle of the assets in the folder, with or without a trailing /")
      .Static("GetAssetNameByPath", &AssetManager::GetAssetNameByPath)
      .Names("path")
      .Doc("The asset's name in its bundle: the last segment of path, extension included");
}

}  // namespace

void DescribeAssets(base::Registry& types) {
  // Naming goes first, so the editor loader types are already described when the manager's
  // editorAssetLoader property is.
  DescribeNaming(types);
  DescribeManager(types);
}

}  // namespace Framework
