/*
 * Turns the bundles, tables and resources of a source into a package folder and, when a CDN folder
 * is given, adds signed files there too. A bundle goes first to a temporary name, is hashed, and
 * then moves to a name that carries its sign. The collected hashes and sizes become the text of
 * two manifest files, whose own signs are the result. So the order is fixed: bundles first, then
 * the manifest files that list them, then the build information that repeats both signs.
 */
#include "tools/pack/publish.h"

#include <algorithm>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/engine/assets/bundle_manifest.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/assets/hash128.h"

namespace pack {
namespace {

using namespace base;
namespace naming = engine::naming;
using engine::Hash128;

// The hash and the size are those of the finished file. They stay valid after the file at `path`
// has been removed from the package, which the remote manifest relies on.
struct Built {
  std::string name, path;  // path: the signed file in the package's bundle folder
  Hash128 hash;
  uint64_t size = 0;
};

// Takes characters 8 to 23 of the hash's text: of 32 digits, the first eight and the last eight
// fall away.
std::string SignOf(const Hash128& hash) { return hash.ToString().substr(8, 16); }

bool ShipsInPackage(const std::string& bundle) {
  if (!bundle.starts_with(naming::kRemotePrefix)) return true;
  return std::ranges::count(naming::kPackedRemoteBundles, bundle) ||
         std::ranges::any_of(naming::kPackedRemotePrefixes,
                             [&](std::string_view prefix) { return bundle.starts_with(prefix); });
}

class Writer {
 public:
  explicit Writer(const PublishOptions& options)
      : _options(options), _bundles(paths::Join(options.package, naming::kBundleFolder)) {
    // Signed names change with the content, so a new build would not overwrite the files of an
    // earlier one, and they would pile up. The CDN folder is not cleared, because it keeps other
    // versions.
    for (const char* folder : {"AssetBundles", "Config", "Resources", "AssetsBundles"}) {
      files::Remove(paths::Join(options.package, folder));
    }
    files::CreateFolders(_bundles);
    if (options.cdn) {
      _cdnBundles =
          paths::Join(*options.cdn, std::string(naming::kBundleFolder) + "/" + options.platform);
      files::CreateFolders(_cdnBundles);
    }
  }

  Built Bundle(const std::string& name, std::vector<engine::Archive::Entry> entries) {
    // The sign comes from the bytes of the file, so the file needs another name until it is
    // written.
    const std::string temporary = paths::Join(_bundles, "." + name + ".new");
    engine::Archive::Write(temporary, name, std::move(entries));
    return Place(name, temporary, true);
  }

  // A manifest file, signed like a bundle, in both places.
  Built Text(const std::string& fileName, const std::string& text) {
    const std::string temporary = paths::Join(_bundles, "." + fileName + ".new");
    files::Write(temporary, text);
    return Place(fileName, temporary, true);
  }

  // In the package only, and under its own name.
  void PackageFile(const std::string& relative, const std::string& bytes) const {
    const std::string path = paths::Join(_options.package, relative);
    files::CreateFolders(paths::Folder(path));
    files::Write(path, bytes);
  }

  void CdnFile(const std::string& relative, const std::string& bytes) const {
    if (!_options.cdn) return;
    const std::string path = paths::Join(*_options.cdn, relative);
    files::CreateFolders(paths::Folder(path));
    // Callers pass names signed with the content, so a file that is already there is kept. The
    // unsigned Config/ConfigManifest.txt must not come through here: its first version would stay
    // for good.
    if (!files::IsFile(path)) files::Write(path, bytes);
  }

  // In the package only: a copy of a built file under another name.
  void PackageCopy(const std::string& relative, const std::string& from) const {
    const std::string path = paths::Join(_options.package, relative);
    files::CreateFolders(paths::Folder(path));
    files::Copy(from, path);
  }

  const std::string& Package() const { return _options.package; }

  // A remote bundle that does not ship in the package leaves it once it is on the CDN.
  void LeaveOutOfPackage(const Built& built) const { files::Remove(built.path); }

 private:
  // The hash is taken before the move because it is part of the final name. The CDN copy is made
  // from the package's file, so LeaveOutOfPackage may run only after this returns.
  Built Place(const std::string& name, const std::string& temporary, bool published) {
    Built built{name};
    const Bytes bytes = files::Read(temporary);
    built.hash = Hash128::Of(bytes);
    built.size = bytes.size();
    built.path = paths::Join(_bundles, naming::SignedFileName(name, SignOf(built.hash)));
    files::Move(temporary, built.path);
    if (published && _options.cdn) {
      const std::string copy = paths::Join(_cdnBundles, paths::FileName(built.path));
      if (!files::IsFile(copy)) files::Copy(built.path, copy);
    }
    return built;
  }

  // A reference, so the options must outlive the writer.
  const PublishOptions& _options;
  std::string _bundles, _cdnBundles;
};

// A bundle `ui` of 2048 bytes gives the line `ui|<hash>|2048`. The text is signed, so the order of
// the bundles is part of the sign; no bundles give an empty text.
std::string ManifestText(const std::vector<Built>& bundles) {
  std::string text;
  for (const Built& built : bundles) {
    text += built.name + "|" + built.hash.ToString() + "|" + std::to_string(built.size) + "\n";
  }
  return text;
}

// Each table under a name signed with its content; the manifest maps its key to that name.
std::string PublishTables(const Source& source, const Writer& writer) {
  if (source.configTables.empty()) return "";
  Map tables;
  for (const auto& [file, bytes] : source.configTables) {
    // `items.csv` has the stem `items` and the key `items.bytes`; a name without a dot is its own
    // stem.
    const std::string stem = file.substr(0, file.rfind('.'));
    const std::string key = stem + ".bytes";
    const std::string name = naming::SignedFileName(key, SignOf(Hash128::Of(bytes)));
    tables[key] = name;
    writer.PackageFile("Config/" + name, bytes);
    writer.CdnFile("Config/" + name, bytes);
  }
  const std::string remote = ToJson(tables, true) + "\n";
  const std::string remoteName =
      naming::SignedFileName("ConfigManifest.txt", SignOf(Hash128::Of(remote)));
  writer.PackageFile("Config/" + remoteName, remote);
  writer.CdnFile("Config/" + remoteName, remote);
  // The name of the remote manifest is signed with its text, so that text cannot contain it. Only
  // the package's copy, under a fixed name, gets the extra key that points to it.
  Map packaged = tables;
  packaged["config_md5"] = remoteName;
  writer.PackageFile("Config/ConfigManifest.txt", ToJson(packaged, true) + "\n");
  return remoteName;
}

// The display library reads its own catalogue of the bundles that ship in the package, in the
// folder "AssetsBundles": the index "kq.txt" names one configuration file, whose lines name each
// bundle, its hash and its size, the file being the name and the hash joined by "_"; the bundle
// manifest lies in the file named like the folder.
void PublishCatalogue(const std::vector<Built>& shipped, const std::string& manifest,
                      const Writer& writer) {
  const std::string folder = "AssetsBundles";
  std::string lines;
  for (const Built& built : shipped) {
    const std::string hash = built.hash.ToString();
    lines += built.name + "|" + hash + "|" + std::to_string(built.size) + "\n";
    writer.PackageCopy(std::string(folder).append("/").append(built.name).append("_").append(hash),
                       built.path);
  }
  // The index needs the hash and the length of the finished lines, so they must be complete here.
  const std::string hash = Hash128::Of(lines).ToString();
  writer.PackageFile(folder + "/bundles_" + hash + ".txt", lines);
  writer.PackageFile(folder + "/kq.txt",
                     "bundles|" + hash + "|" + std::to_string(lines.size()) + "\n");
  // The PackageFile calls above have already created the folder, even when no bundle ships.
  engine::Archive::Write(paths::Join(writer.Package(), folder + "/" + folder), "kq_catalogue",
                         {{"AssetBundleManifest.json", manifest}});
}

}  // namespace

Published Publish(const Source& source, const PublishOptions& options) {
  Writer writer(options);
  std::vector<Built> local, remote;
  OrderedMap<std::string, engine::BundleManifest::Entry> manifest;
  for (const auto& [name, content] : source.bundles) {
    Built built = writer.Bundle(name, content.entries);
    // Local and remote bundles alike go into the bundle manifest, with the names of the bundles
    // that they depend on.
    manifest[name] = {built.hash, {content.dependencies.begin(), content.dependencies.end()}};
    if (!name.starts_with(naming::kRemotePrefix)) {
      local.push_back(built);
    } else {
      // The bundle has reached the CDN folder, if there is one, inside the call of Bundle. Its
      // entry still goes into `remote`, so the remote manifest lists it although the package lacks
      // it.
      if (!ShipsInPackage(name)) writer.LeaveOutOfPackage(built);
      remote.push_back(built);
    }
  }
  // Copied before the manifest bundle joins `local`, so the catalogue does not list that bundle;
  // PublishCatalogue stores the manifest's text in a file of its own.
  std::vector<Built> shipped = local;
  for (const Built& built : remote) {
    if (ShipsInPackage(built.name)) shipped.push_back(built);
  }
  const std::string manifestFile = std::string(engine::BundleManifest::kAssetName) + ".json";
  const std::string manifestText = engine::BundleManifest::Write(manifest);
  local.push_back(
      writer.Bundle(std::string(naming::kManifestBundle), {{manifestFile, manifestText}}));
  // The manifest bundle was appended last; sorting puts it in its place by name before the list is
  // signed.
  std::ranges::sort(local, {}, &Built::name);

  Published published;
  published.configSign =
      SignOf(writer.Text(std::string(naming::kBundleFiles), ManifestText(local)).hash);
  published.remoteConfigSign =
      SignOf(writer.Text(std::string(naming::kRemoteBundleFiles), ManifestText(remote)).hash);
  writer.PackageFile(
      std::string(naming::kBundleFolder) + "/" + std::string(naming::kBuildInfo),
      options.timestamp + "|" + published.configSign + "|" + published.remoteConfigSign);
  published.configManifest = PublishTables(source, writer);
  for (const auto& [path, bytes] : source.resources) writer.PackageFile("Resources/" + path, bytes);
  PublishCatalogue(shipped, manifestText, writer);
  return published;
}

}  // namespace pack
