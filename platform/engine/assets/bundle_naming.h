// How the content of a game is cut into bundles, shared by the packer and the loaders. An asset is
// named by its path below the game's asset folder, such as "UI/Lobby/Main.png"; each folder is one
// bundle, except that every atlas is a bundle of its own, a language variant of a folder is one
// bundle per language, and a remote set keeps its first three levels together.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine::naming {

inline constexpr std::string_view kBundleFolder = "AssetBundles";
inline constexpr std::string_view kBundleFiles = "AssetBundleFiles.txt";
inline constexpr std::string_view kRemoteBundleFiles = "AssetBundleRemoteFiles.txt";
inline constexpr std::string_view kBuildInfo = "AssetBundleBuildInfo.txt";
inline constexpr std::string_view kManifestBundle = "assetbundles";
inline constexpr std::string_view kRemotePrefix = "remote_";
inline constexpr std::string_view kVariantsPrefix = "variants_";
inline constexpr std::string_view kLuaPrefix = "lua_";
inline constexpr std::string_view kLuaExtension = ".bytes";
inline constexpr std::string_view kAtlasFolder = "Atlas";
inline constexpr std::string_view kVariantsFolder = "Variants";
inline constexpr std::string_view kRemoteFolder = "Remote";

// Remote bundles that ship inside the package, besides those that begin with a packed prefix.
inline constexpr std::array<std::string_view, 1> kPackedRemotePrefixes = {"remote_props_"};
inline constexpr std::array<std::string_view, 19> kPackedRemoteBundles = {
    "remote_common_all",
    "remote_avatarframe_all",
    "remote_roomskin_10001",
    "remote_roomskin_10003",
    "remote_dealer_10001",
    "remote_dealer_10002",
    "remote_dealer_20001",
    "remote_dealerpreview_10001",
    "remote_dealerpreview_10002",
    "remote_dealerpreview_20001",
    "remote_dealerpreview_20002",
    "remote_dealerpreview_20003",
    "remote_dealerpreview_20004",
    "remote_dealerpreview_20005",
    "remote_dealerpreview_20006",
    "remote_dealerpreview_20007",
    "remote_dealerpreview_20008",
    "remote_dealerpreview_20009",
    "remote_badge_all"};

// "UI/Lobby/Main.png" -> "ui_lobby", "Variants/UI/English/Title.png" -> "variants_ui.english".
// A path without "/" stays as it is. A variant path of fewer than four parts throws an
// ArgumentError.
std::string BundleNameOfPath(std::string_view path);
// The bundle that holds the file at this path. Like BundleNameOfPath, except that an atlas is named
// without its extension, so that an atlas and its image share the bundle that "Atlas/UI/Common"
// names.
std::string BundleNameOfFile(std::string_view path);
// The bundle of the assets directly in a folder.
std::string BundleNameOfFolder(std::string_view folder);
// The last part of the path, extension included.
std::string AssetNameOfPath(std::string_view path);

// "AssetBundleFiles.txt" signed with S is "AssetBundleFiles-S.txt", and "ui.english" is
// "ui-S.english".
std::string SignedFileName(std::string_view fileName, std::string_view sign);
std::string UnsignedFileName(std::string_view signedName);

}  // namespace engine::naming
