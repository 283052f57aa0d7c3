/*
 * Reads a source folder into memory as bundles, tables and resources, checking the files on the
 * way; a fault that it finds in a file is thrown with the file's name and a line. Scripts come
 * first, in bundles whose prefix is refused to assets, so the two kinds never share one. Assets
 * written as JSON are searched for references, which must exist and which become dependencies
 * between bundles. All of this ends before publishing clears the package folder, so a fault here
 * leaves an earlier package as it was.
 */
#include "tools/pack/source.h"

#include <algorithm>
#include <regex>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_naming.h"
#include "tools/pack/lua_check.h"
#include "tools/pack/pack_error.h"

namespace pack {
namespace {

using namespace base;
namespace naming = engine::naming;

// Written by people, so they are checked, and their references give the dependencies.
constexpr std::string_view kJsonAssets[] = {".template", ".scene", ".material", ".curve", ".atlas"};

// Looks at the file name alone, so the dot of a folder does not count: `v1.2/readme` gives an
// empty text, and `Main.LUA` gives `.lua`.
std::string ExtensionOf(std::string_view path) {
  const std::string name = paths::FileName(path);
  const size_t dot = name.rfind('.');
  return dot == name.npos ? "" : ToLower(name.substr(dot));
}

// Below `root`, with "/" between the parts, sorted. Hidden files, which tools leave behind, are
// no content.
std::vector<std::string> FilesBelow(const std::string& root) {
  std::vector<std::string> found;
  for (const std::string& file : files::ListRecursively(root)) {
    // Drops the root and the slash after it: below `src/Lua`, `src/Lua/Common/Main.lua` becomes
    // `Common/Main.lua`. `root` must therefore not end in a slash.
    std::string path = file.substr(root.size() + 1);
    if (!path.starts_with('.') && !Contains(path, "/.")) found.push_back(std::move(path));
  }
  return found;
}

// `ui_main.en` passes; `UI` and `ui.en.gb` do not. A single dot leaves CheckVariants one way to
// split the name, and `|`, which separates the fields of the manifest files, cannot occur.
void CheckBundleName(const std::string& name, const std::string& file) {
  static const std::regex kRule("[a-z0-9_]+(\\.[a-z0-9_]+)?");
  if (!std::regex_match(name, kRule)) {
    throw PackError(file, 1,
                    "the bundle name \"" + name +
                        "\" may hold only a-z, 0-9 and _, with one . before a variant");
  }
}

// The first entry creates the bundle. Names that differ only in case clash, so `Icon.png` is
// refused beside `icon.png`.
void AddEntry(Source& source, const std::string& bundle, const std::string& asset,
              std::string bytes, const std::string& file) {
  auto& entries = source.bundles[bundle].entries;
  for (const auto& entry : entries) {
    if (EqualsIgnoringCase(entry.name, asset)) {
      throw PackError(file, 1,
                      "the bundle \"" + bundle + "\" already holds \"" + entry.name + "\"");
    }
  }
  entries.push_back({asset, std::move(bytes)});
}

void ReadScripts(Source& source, const std::string& root) {
  const std::string folder = paths::Join(root, "Lua");
  // Tested before the folder is listed, so a source without Lua/ gets this message too.
  if (!files::IsFile(paths::Join(folder, "Common/Main.lua"))) {
    throw PackError("Lua/Common/Main.lua", 1, "missing: it is where the scripts start");
  }
  for (const std::string& path : FilesBelow(folder)) {
    const std::string file = "Lua/" + path;
    if (ExtensionOf(path) != ".lua") throw PackError(file, 1, "only .lua files belong in Lua/");
    const std::string code = files::Read(paths::Join(folder, path));
    CheckLua(file, code);
    // The first folder is the bundle; what lies directly in Lua/ is the fallback library.
    const size_t slash = path.find('/');
    const std::string bundle = std::string(naming::kLuaPrefix) +
                               (slash == path.npos ? "baselib" : ToLower(path.substr(0, slash)));
    // Folders below the first are flattened into the name: `UI/a/b.lua` becomes `a_b.lua` plus the
    // extension. `UI/a_b.lua` would give the same name, which AddEntry refuses.
    const std::string rest = slash == path.npos ? path : path.substr(slash + 1);
    CheckBundleName(bundle, file);
    AddEntry(source, bundle, ReplaceAll(rest, "/", "_") + std::string(naming::kLuaExtension), code,
             file);
  }
}

int LineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  return at == text.npos
             ? 1
             : 1 + static_cast<int>(std::count(
                       text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Finds `asset` keys at any depth. A path that is used twice is listed twice.
void CollectReferences(const Value& value, std::vector<std::string>& paths) {
  if (value.Is(Kind::List)) {
    for (const Value& element : value.AsList()) CollectReferences(element, paths);
  } else if (value.Is(Kind::Map)) {
    for (const auto& [key, element] : value.AsMap()) {
      if (key == "asset" && element.Is(Kind::Text)) paths.push_back(element.AsString());
      CollectReferences(element, paths);
    }
  }
}

Value ReadJson(const std::string& file, const std::string& text) {
  try {
    return ParseJson(text);
  } catch (const Error& error) {
    std::smatch parts;
    const std::string message = error.what();
    static const std::regex kLine("line (\\d+)");
    throw PackError(file, std::regex_search(message, parts, kLine) ? std::stoi(parts[1]) : 1,
                    message);
  }
}

// Every variant of a group must hold the same names, or switching language would lose assets.
void CheckVariants(const Source& source) {
  std::map<std::string, std::pair<std::string, std::set<std::string>>> groups;
  for (const auto& [bundle, content] : source.bundles) {
    const size_t dot = bundle.find('.');
    if (dot == bundle.npos) continue;
    std::set<std::string> names;
    for (const auto& entry : content.entries) names.insert(ToLower(entry.name));
    // The first variant seen sets the names for its group: after `ui.de`, `ui.en` is compared with
    // it. Comparing with the first is enough, since sets that equal it equal each other.
    const auto [group, added] = groups.try_emplace(bundle.substr(0, dot), bundle, names);
    if (added || group->second.second == names) continue;
    throw PackError(
        "GameAssets/" + std::string(naming::kVariantsFolder), 1,
        "the variants \"" + group->second.first + "\" and \"" + bundle + "\" hold different files");
  }
}

void ReadAssets(Source& source, const std::string& root) {
  const std::string folder = paths::Join(root, "GameAssets");
  // Listed in full before the loop, because an asset may refer to one that comes later.
  const std::vector<std::string> all = FilesBelow(folder);
  for (const std::string& path : all) {
    const std::string file = "GameAssets/" + path;
    if (!Contains(path, "/")) throw PackError(file, 1, "an asset lies in a folder of GameAssets/");
    std::string bundle;
    try {
      bundle = naming::BundleNameOfFile(path);
    } catch (const Error& error) {
      throw PackError(file, 1, error.what());
    }
    CheckBundleName(bundle, file);
    // Publish adds the manifest bundle itself, and ReadScripts fills those with the Lua prefix.
    if (bundle == naming::kManifestBundle || bundle.starts_with(naming::kLuaPrefix)) {
      throw PackError(file, 1, "the bundle name \"" + bundle + "\" is reserved");
    }
    std::string bytes = files::Read(paths::Join(folder, path));
    if (std::ranges::count(kJsonAssets, ExtensionOf(path))) {
      std::vector<std::string> references;
      CollectReferences(ReadJson(file, bytes), references);
      for (const std::string& reference : references) {
        // The match is exact, including case, against paths relative to GameAssets/.
        if (!std::ranges::count(all, reference)) {
          throw PackError(file, LineOf(bytes, "\"" + reference + "\""),
                          "there is no asset \"" + reference + "\"");
        }
        // A reference within the same bundle is no dependency.
        if (const std::string other = naming::BundleNameOfFile(reference); other != bundle) {
          source.bundles[bundle].dependencies.insert(other);
        }
      }
    }
    // The bytes are moved away here, so the checks that read them come before.
    AddEntry(source, bundle, naming::AssetNameOfPath(path), std::move(bytes), file);
  }
  CheckVariants(source);
}

}  // namespace

Source ReadSource(const std::string& folder) {
  if (!files::IsFolder(folder)) throw Error(folder + ": no such folder");
  Source source;
  ReadScripts(source, folder);
  ReadAssets(source, folder);
  for (const std::string& path : FilesBelow(paths::Join(folder, "Config"))) {
    if (Contains(path, "/")) throw PackError("Config/" + path, 1, "tables lie directly in Config/");
    source.configTables[path] = files::Read(paths::Join(folder, "Config/" + path));
  }
  for (const std::string& path : FilesBelow(paths::Join(folder, "Resources"))) {
    std::string bytes = files::Read(paths::Join(folder, "Resources/" + path));
    // Only the syntax is checked: the parsed value is dropped, and references in Resources/ are
    // not looked up.
    if (std::ranges::count(kJsonAssets, ExtensionOf(path))) ReadJson("Resources/" + path, bytes);
    source.resources.emplace_back(path, std::move(bytes));
  }
  return source;
}

}  // namespace pack
