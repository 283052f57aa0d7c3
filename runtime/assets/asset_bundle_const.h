// The names that the runtime shares with the packer: folders, files, bundle prefixes and the remote
// bundles that ship inside the package. Those that the packer reads too come from the engine's
// naming rules, so that both always agree.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/engine/assets/bundle_naming.h"

namespace Framework {

struct AssetBundleConst {
  static constexpr std::string_view AssetBundleFolder = engine::naming::kBundleFolder;
  static constexpr std::string_view AssetBundleTempFolder = "AssetBundlesTemp";
  static constexpr std::string_view AssetBundleFiles = engine::naming::kBundleFiles;
  static constexpr std::string_view AssetBundleRemoteFiles = engine::naming::kRemoteBundleFiles;
  static constexpr std::string_view AssetBundleBuildInfo = engine::naming::kBuildInfo;
  static constexpr std::string_view BundleManifestName = engine::naming::kManifestBundle;
  static constexpr std::string_view RemoteBundlePrefix = engine::naming::kRemotePrefix;
  static constexpr std::string_view VariantsBundlePrefix = engine::naming::kVariantsPrefix;
  static constexpr std::string_view LuaBundlePrefix = engine::naming::kLuaPrefix;
  static constexpr std::string_view BaseLibBundleName = "baselib";
  static constexpr std::string_view LuaFileExtension = engine::naming::kLuaExtension;
  // Inside the authoring tool only: where the game's assets lie.
  static constexpr std::string_view GameAssetsPath = "Assets/GameAssets/";
  static constexpr std::string_view AtlasFolder = engine::naming::kAtlasFolder;
  static constexpr std::string_view VariantsFolder = engine::naming::kVariantsFolder;
  static constexpr std::string_view RemoteAssetsFolder = engine::naming::kRemoteFolder;
  // Bundles are read with their version hash, so the engine's bundle cache holds them and needs
  // cleaning of stale names.
  static constexpr bool UseChunkBasedCompression = false;

  static constexpr std::span<const std::string_view> PackedRemoteBundlePrefix =
      engine::naming::kPackedRemotePrefixes;
  static constexpr std::span<const std::string_view> PackedRemoteBundle =
      engine::naming::kPackedRemoteBundles;
  // Remote bundles that a device may take from the package instead of the CDN: none.
  static constexpr std::span<const std::string_view> LocalRemoteBundle = {};

  // Only the packer and the authoring tool read these; they are kept here so that all the names
  // that the content and the client share stay in one place.
  static constexpr std::string_view AssetBundleUploadFolder = "Upload";
  static constexpr std::string_view AssetBundleCompareInfo = "AssetBundleCompareInfo.txt";
  static constexpr std::string_view LuaBundleManifestName = "lua_assetbundles";
  static constexpr std::string_view RemoteBundleManifestName = "remote_assetbundles";
  static constexpr std::string_view LuaTempFolder = "LuaTemp";
  static constexpr std::string_view BuildInfoFolder = "BuildInfo";
  static constexpr std::string_view LocalAssetsFolder = "Assets";
  static constexpr std::string_view TextureFolder = "Textures";
  static constexpr std::string_view EffectFolder = "Effects";
  static constexpr std::string_view DevelopingFolder = "Developing";
  static constexpr std::string_view AnimationFolder = "Animations";
  static constexpr std::string_view MaterialFolder = "Materials";
  static constexpr std::string_view GameResourcesPath = "Assets/GameResources/";
  static constexpr std::array<std::string_view, 1> DefaultVariantsInEditor = {"English"};
  // The bundles that a remote bundle may depend on.
  static constexpr std::array<std::string_view, 1> RemoteDependencyWhiteList = {
      "assets_fonts_common"};
};

// The authoring tool's switch that reads assets from their folders instead of bundles. A device
// has no authoring tool, so there it always reads false and setting it does nothing.
class AssetBundleSettings {
 public:
  static bool SimulateAssetBundleInEditor();
  static void SetSimulateAssetBundleInEditor(bool simulate);
};

}  // namespace Framework
