/*
 * Turns the JSON of the manifest into a map from bundle name to hash and direct dependencies, and
 * answers queries from that map. Read checks the kind of each value on its way down and carries a
 * dotted path along, so that an error can name the field. The queries return lists of their own
 * and accept names that are not listed.
 */
#include "platform/engine/assets/bundle_manifest.h"

#include <algorithm>
#include <deque>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"

namespace engine {
namespace {

// The path serves only the error text. The result refers into `value`, which must outlive it.
const Map& MapAt(const Value& value, const std::string& path) {
  if (!value.Is(Kind::Map)) throw TypeError(path + ": expected an object");
  return value.AsMap();
}

const std::string& TextAt(const Value& value, const std::string& path) {
  if (!value.Is(Kind::Text)) throw TypeError(path + ": expected a text");
  return value.AsString();
}

}  // namespace

std::shared_ptr<BundleManifest> BundleManifest::Read(const AssetFile& file) {
  auto manifest = std::make_shared<BundleManifest>();
  manifest->name = StemOf(paths::FileName(file.name));
  const Value root = ParseJson(file.bytes);
  const Value* bundles = MapAt(root, "the manifest").Find("bundles");
  // Other keys beside "bundles" are ignored at this level, while an unknown key inside a bundle's
  // description throws.
  if (!bundles) throw TypeError("bundles: missing");
  for (const auto& [bundle, description] : MapAt(*bundles, "bundles")) {
    const std::string path = "bundles." + bundle;
    // Neither key is required: without "hash" the entry keeps the zeros that HashOf also gives for
    // an unlisted bundle, and without "dependencies" it has none.
    Entry entry;
    for (const auto& [key, field] : MapAt(description, path)) {
      if (key == "hash") {
        const auto hash = Hash128::Parse(TextAt(field, path + ".hash"));
        if (!hash) throw TypeError(path + ".hash: expected 32 hexadecimal digits");
        entry.hash = *hash;
      } else if (key == "dependencies") {
        if (!field.Is(Kind::List)) throw TypeError(path + ".dependencies: expected a list");
        for (const Value& dependency : field.AsList()) {
          entry.dependencies.push_back(TextAt(dependency, path + ".dependencies"));
        }
      } else {
        throw TypeError(std::string(path).append(".").append(key).append(": unknown key"));
      }
    }
    manifest->_bundles[bundle] = std::move(entry);
  }
  return manifest;
}

std::string BundleManifest::Write(const OrderedMap<std::string, Entry>& bundles) {
  Map all;
  for (const auto& [bundle, entry] : bundles) {
    all[bundle] = Map{{"hash", entry.hash.ToString()}, {"dependencies", entry.dependencies}};
  }
  return ToJson(Map{{"bundles", all}}, true) + "\n";
}

std::vector<std::string> BundleManifest::AllBundles() const {
  std::vector<std::string> names;
  for (const auto& [bundle, entry] : _bundles) names.push_back(bundle);
  return names;
}

std::vector<std::string> BundleManifest::AllBundlesWithVariant() const {
  auto names = AllBundles();
  // Keeps "ui.english" and drops "ui_lobby".
  std::erase_if(names, [](const std::string& bundle) { return !Contains(bundle, "."); });
  return names;
}

std::vector<std::string> BundleManifest::DirectDependencies(const std::string& bundle) const {
  const Entry* entry = _bundles.Find(bundle);
  return entry ? entry->dependencies : std::vector<std::string>();
}

// Walks the graph breadth first, which puts near dependencies ahead of far ones. If a needs b and
// c, and b needs d, the queue runs a, then b c, then c d, then d, and the result is b, c, d.
std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
  std::vector<std::string> all;
  std::deque<std::string> next = {bundle};
  while (!next.empty()) {
    for (const std::string& dependency : DirectDependencies(next.front())) {
      // This also ends the walk when bundles depend on each other in a circle, since a name is
      // queued at most once.
      if (dependency == bundle || std::ranges::count(all, dependency)) continue;
      all.push_back(dependency);
      next.push_back(dependency);
    }
    next.pop_front();
  }
  return all;
}

Hash128 BundleManifest::HashOf(const std::string& bundle) const {
  const Entry* entry = _bundles.Find(bundle);
  return entry ? entry->hash : Hash128();
}

}  // namespace engine
