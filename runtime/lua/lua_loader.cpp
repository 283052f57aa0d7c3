/*
 * Resolves a script name to the bytes of its source, or to nothing when no place holds it.
 * ReadFile picks one of two routes by a flag: ReadFromBundle maps the name to a bundle and an
 * asset in it, while FindFile tries the search folders. Both look only at what has been registered
 * by then, so bundles and folders must be added before the scripts that need them are read.
 */
#include "runtime/lua/lua_loader.h"

#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_naming.h"

namespace Framework {
namespace {

using namespace base;

constexpr std::string_view kLuaSuffix = ".lua";

}  // namespace

void LuaLoader::AddSearchBundle(const std::string& bundleName,
                                std::shared_ptr<engine::Bundle> bundle) {
  if (!bundle) return;
  _bundles[ReplaceAll(bundleName, engine::naming::kLuaPrefix, "")] = std::move(bundle);
}

void LuaLoader::ClearSearchBundle() { _bundles.clear(); }

void LuaLoader::AddSearchPath(const std::string& folder) { _searchPaths.push_back(folder); }

std::optional<Bytes> LuaLoader::ReadFile(const std::string& fileName) const {
  if (_readFromBundles) return ReadFromBundle(fileName);
  const std::optional<std::string> path = FindFile(fileName);
  if (!path) return std::nullopt;
  return files::Read(*path);
}

std::optional<std::string> LuaLoader::FindFile(const std::string& fileName) const {
  if (fileName.empty()) return std::nullopt;
  std::string name = fileName;
  // Cut and added again, so "Main" and "Main.lua" both end up as "Main.lua".
  if (name.ends_with(kLuaSuffix)) name.resize(name.size() - kLuaSuffix.size());
  name += kLuaSuffix;
  // A name may not climb out of the folders it is looked up in.
  if (!paths::StaysInside(name)) return std::nullopt;
  for (const std::string& folder : _searchPaths) {
    std::string path = paths::Join(folder, name);
    if (files::IsFile(path)) return path;
  }
  return std::nullopt;
}

std::optional<Bytes> LuaLoader::ReadFromBundle(const std::string& fileName) const {
  // The first folder names the bundle; without one of its own, "baselib" holds the whole path.
  std::string name = fileName;
  std::shared_ptr<engine::Bundle> bundle;
  // "Common/UI/Panel" looks up the key "common" and goes on as "UI/Panel", which becomes the asset
  // "UI_Panel.lua.bytes". A slash at the very start names no folder.
  if (const size_t slash = name.find('/'); slash != name.npos && slash > 0) {
    if (const auto found = _bundles.find(ToLower(name.substr(0, slash))); found != _bundles.end()) {
      bundle = found->second;
      name.erase(0, slash + 1);
    }
  }
  // The name is still uncut here: without a bundle "foo", "Foo/Bar" is sought as
  // "Foo_Bar.lua.bytes".
  if (!bundle) {
    const auto found = _bundles.find(std::string(kBaseLibBundle));
    if (found != _bundles.end()) bundle = found->second;
  }
  if (!bundle || bundle->IsDestroyed()) return std::nullopt;

  name = ReplaceAll(name, "/", "_");
  if (!name.ends_with(kLuaSuffix)) name += kLuaSuffix;
  name += engine::naming::kLuaExtension;
  const Value asset = bundle->LoadAsset(name, ClassOf<engine::TextAsset>());
  auto* text = asset.ObjectIf<engine::TextAsset>();
  if (!text) return std::nullopt;
  // Taken out before Unload, which gives up the asset that holds them.
  Bytes bytes = text->bytes;
  text->Unload();
  return bytes;
}

}  // namespace Framework
