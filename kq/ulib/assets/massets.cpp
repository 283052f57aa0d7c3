/*
 * Answers the asset notices by turning what a script or another module asks for into files for the
 * bundle cache. OnInitManifest has to succeed first: it fills the catalogue, the variant map and
 * mainManifest, and without mainManifest a load does nothing. An asset address becomes a bundle
 * name through the packages, the name becomes a list of files through BundlePaths, and each file
 * goes to the cache in a notice of its own. Remember keeps that list in _loaded, and Unload takes
 * it out again to send the matching releases.
 */
#include "kq/ulib/assets/massets.h"

#include "kq/log/logging.h"
#include "kq/ulib/assets/asset_notices.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/launcher/com_launcher.h"
#include "platform/base/system/files.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_manifest.h"
#include "platform/engine/device/application.h"

namespace kq::ulib {

namespace paths = base::paths;
namespace files = base::files;

namespace {

// A variant outside every group, or with nobody to ask, stays as it is.
std::string CurrentVariant(const std::string& variant) {
  // With en and de in one group and de current, asking for en gives de.
  const base::Value current = Util::Notify(notices::ni_variant_to_current, variant);
  return current.IsString() ? current.AsString() : variant;
}

}  // namespace

std::optional<std::string> MAssets::ToAbsolute(const std::string& path) {
  // Names come from downloaded catalogue files too: none may reach outside the roots.
  if (!paths::StaysInside(path)) return std::nullopt;
  const auto& facts = engine::Application::Facts();
  // The order matters: a file under the persistent root hides the one with the same relative path
  // under the streaming root.
  for (const std::string* root : {&facts.persistentDataPath, &facts.streamingDataPath}) {
    std::string absolute = paths::Join(*root, path);
    if (files::IsFile(absolute)) return absolute;
  }
  return std::nullopt;
}

void MAssets::OnToObsoluteURL(NoticeResult& result, const std::string& path) {
  // When neither root has the file, result.Data keeps what it held.
  if (auto absolute = ToAbsolute(path)) result.Data = *absolute;
}

namespace {

// The launcher that started the library, if it still lives.
base::Ref<ComLauncher> TheLauncher() {
  const auto root = UtilEngine::GetRoot();
  return root ? root->Launcher() : base::Ref<ComLauncher>();
}

}  // namespace

// The reference points into the launcher or into this module, so it must not be kept beyond their
// lives; OnInitManifest takes a copy.
const std::string& MAssets::CatalogueFolder() const {
  const auto launcher = TheLauncher();
  return launcher ? launcher->MainFileName : MainFileName;
}

// The launcher's list wins as soon as there is a launcher, even when that list is empty.
const std::vector<std::shared_ptr<PackageAsset>>& MAssets::CataloguePackages() const {
  const auto launcher = TheLauncher();
  return launcher ? launcher->Packages : Packages;
}

std::string MAssets::Relative(const std::string& fileName) const {
  return paths::Join(CatalogueFolder(), fileName);
}

// Reads in two steps: the index names the configuration files, and the records of each file go
// into nameCfgMap. A missing index leaves the map empty, while a missing configuration file costs
// only its own records.
void MAssets::ReadCatalogue() {
  nameCfgMap.clear();
  const std::string indexPath = Relative(std::string(kIndexName));
  const auto index = ToAbsolute(indexPath);
  if (!index) return Util::Warn("not found file " + indexPath);
  for (const auto& config : catalogue::ParseAssetConfig(files::Read(*index))) {
    const std::string configPath = Relative(config->ConfigName());
    const auto file = ToAbsolute(configPath);
    if (!file) {
      Util::Warn("not found file " + configPath);
      continue;
    }
    catalogue::ParseAssetConfig(files::Read(*file), [this](std::shared_ptr<AssetCfg> record) {
      // A name that occurs twice keeps its last record. The move is only a cast until the
      // assignment runs, so record->Name() still reads a valid pointer for the key.
      nameCfgMap[record->Name()] = std::move(record);
    });
  }
}

void MAssets::OnInitManifest(NoticeResult& result) {
  // Set first, so that every early return below reports failure.
  result.Data = false;
  // Must come before the manifest is sought, because the manifest's own file name may be given by
  // a catalogue record.
  ReadCatalogue();
  // The manifest bundle bears the name of its folder: with the default folder the file is
  // AssetsBundles inside AssetsBundles, unless a record of that name gives another bundle name.
  std::string name = CatalogueFolder();
  if (auto record = nameCfgMap.find(name); record != nameCfgMap.end()) {
    name = record->second->BundleName();
  }
  const auto path = ToAbsolute(Relative(name));
  // Cleared before anything can fail, so that a failed restart leaves no old manifest to answer
  // loads.
  bundleNameVariantMap.clear();
  mainManifest = nullptr;
  // A second start rereads the manifest: the first copy goes, since no two bundles may share a
  // name.
  if (_manifestBundle) _manifestBundle->Unload(true);
  _manifestBundle = nullptr;
  if (!path) return;
  // If the asset cannot be loaded after the bundle was opened, _manifestBundle stays set, and the
  // next start unloads it.
  try {
    _manifestBundle = engine::Bundle::Open(*path);
    mainManifest =
        _manifestBundle
            ->LoadAsset(std::string(kManifestAsset), base::ClassOf<engine::BundleManifest>())
            .As<std::shared_ptr<engine::BundleManifest>>();
  } catch (const std::exception& error) {
    Util::Warn(error.what());
  }
  if (!mainManifest) return;
  for (const std::string& bundle : mainManifest->AllBundlesWithVariant()) {
    // The last dot splits the name: "ui.main.en" is stored as "ui.main" with variant "en". If
    // "ui.main.de" follows, it replaces that entry; within one group either will do, since
    // ResolveVariant exchanges it for the current variant.
    const size_t dot = bundle.rfind('.');
    if (dot == std::string::npos || dot == 0) continue;
    bundleNameVariantMap[bundle.substr(0, dot)] = bundle.substr(dot + 1);
  }
  result.Data = true;
}

void MAssets::OnGetBundleNames(NoticeResult& result) {
  result.Data = mainManifest ? mainManifest->AllBundles() : std::vector<std::string>();
}

// A variant written in the name goes before the manifest's. With de current in the group of en,
// "ui.en" becomes "ui.de", and plain "ui" does too if the manifest lists it with either variant. A
// name with no variant anywhere is returned unchanged.
std::string MAssets::ResolveVariant(const std::string& name) const {
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) {
    return name.substr(0, dot + 1) + CurrentVariant(name.substr(dot + 1));
  }
  if (auto variant = bundleNameVariantMap.find(name); variant != bundleNameVariantMap.end()) {
    return name + "." + CurrentVariant(variant->second);
  }
  return name;
}

// The key includes the variant, so a name has to pass through ResolveVariant before it comes here.
// A name without a record is its own file name.
std::string MAssets::FileNameOf(const std::string& name) const {
  auto record = nameCfgMap.find(name);
  return record == nameCfgMap.end() ? name : record->second->BundleName();
}

std::vector<std::string> MAssets::BundlePaths(const std::string& name) const {
  // Each entry with the index of the entry that brought it in, so that a cycle in the manifest
  // skips a name already on its chain instead of growing the list for ever.
  std::vector<std::pair<std::string, size_t>> names{{name, SIZE_MAX}};
  // The list grows while it is walked, which is why the loop goes by index and reads the size anew
  // each time.
  for (size_t i = 0; i < names.size(); ++i) {
    if (!mainManifest) break;
    for (const std::string& dependency : mainManifest->AllDependencies(names[i].first)) {
      // Follows the indexes back from entry i to the requested bundle. If a needs b and b needs a,
      // the second a is found on the chain of b and dropped. If a needs b and c, and both need d,
      // then d is listed twice: the cache counts it twice, and the unload releases it twice.
      bool onChain = false;
      for (size_t at = i; at != SIZE_MAX && !onChain; at = names[at].second) {
        onChain = names[at].first == dependency;
      }
      if (!onChain) names.emplace_back(dependency, i);
    }
  }
  std::vector<std::string> paths;
  for (size_t i = 0; i < names.size(); ++i) {
    const auto path = ToAbsolute(Relative(FileNameOf(ResolveVariant(names[i].first))));
    // Without its own file the bundle is not there: a dependency must not stand in for it.
    if (!path && i == 0) return {};
    // A dependency without a file is left out silently, and the others are still loaded.
    if (path) paths.push_back(*path);
  }
  return paths;
}

std::vector<std::string> MAssets::Remember(const std::string& name) {
  std::vector<std::string> paths = BundlePaths(name);
  // Stored even when the list is empty, and before a file is opened, so that each load that gets
  // this far has an entry for its unload to take.
  _loaded[name].push_back(paths);
  return paths;
}

void MAssets::Load(NoticeResult& result, const std::optional<std::string>& name) {
  if (!mainManifest || !name) return;
  const auto paths = Remember(*name);
  // BundlePaths puts the requested bundle first, so going backwards loads it last, and its result
  // is the one that stays in result.Data.
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    result.Data = Util::Notify(notices::ni_bundle_load, *path);
  }
}

// Self, name and progress are held by value because the coroutine can outlive the handler's
// arguments. The result is only pointed to, so it must stay alive until the task has ended.
base::Task<> MAssets::LoadAsync(std::shared_ptr<MAssets> self, NoticeResult* result,
                                std::optional<std::string> name, base::Function progress) {
  if (!self->mainManifest || !name) co_return;
  const auto paths = self->Remember(*name);
  const int32_t count = static_cast<int32_t>(paths.size());
  // Three files report 0, 1, 2 and 3 of 3; an empty list reports only 0 of 0.
  if (progress) progress(0, count);
  int32_t loaded = 0;
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    // Each file is awaited before the next is asked for, so the loads of the dependencies have
    // ended before the requested bundle's begins.
    result->Data = co_await Util::NotifyAsync(notices::nia_bundle_load, *path);
    if (progress) progress(++loaded, count);
  }
}

void MAssets::Unload(const std::optional<std::string>& name, bool all) {
  if (all) {
    // All records go at once: an empty value in place of a path tells the cache to drop
    // everything, so there is nothing left to pair with later unloads.
    _loaded.clear();
    Util::Notify(notices::ni_bundle_unload, base::Value());
    return;
  }
  if (!name) return;
  std::vector<std::string> paths;
  if (auto loaded = _loaded.find(*name); loaded != _loaded.end()) {
    // If ui was loaded under en and again under de, the first unload releases the en files and the
    // second the de files. The list is moved out before pop_front destroys its place.
    paths = std::move(loaded->second.front());
    loaded->second.pop_front();
    if (loaded->second.empty()) _loaded.erase(loaded);
  } else if (mainManifest) {
    // With no load on record, the files are worked out from the manifest and the variants current
    // now.
    paths = BundlePaths(*name);
  }
  // The requested bundle is released before its dependencies, the reverse of loading.
  for (const std::string& path : paths) Util::Notify(notices::ni_bundle_unload, path);
}

void MAssets::OnLoadBundleByName(NoticeResult& result, const std::string& name) {
  Load(result, name);
}

base::Task<> MAssets::OnLoadBundleByNameAsync(NoticeResult& result, const std::string& name,
                                              const base::Function& progress) {
  base::Task<> routine = LoadAsync(base::Shared(this), &result, name, progress);
  routine.LogFailure();
  return routine;
}

void MAssets::OnUnloadByName(NoticeResult&, const std::optional<std::string>& name) {
  // A missing name stands for every bundle.
  Unload(name, !name);
}

std::shared_ptr<PackageAsset> MAssets::GetPackage(std::string_view address) const {
  std::shared_ptr<PackageAsset> found;
  for (const auto& package : CataloguePackages()) {
    // The list may hold null entries.
    if (!package || !package->ContainsURL(address)) continue;
    if (!found || package->Nest() > found->Nest()) found = package;
  }
  return found;
}

std::optional<std::string> MAssets::BundleOfAddress(std::string_view address) const {
  const auto package = GetPackage(address);
  if (!package) return std::nullopt;
  auto name = package->GetBundleName(address);
  if (!name) return std::nullopt;
  // The joined form, such as "ui.en", is what ResolveVariant splits again at its last dot, so the
  // variant may still be exchanged.
  if (const auto variant = package->GetVariantName(address)) *name += "." + *variant;
  return name;
}

void MAssets::OnLoadByAssetURL(NoticeResult& result, const std::string& address) {
  // An address outside every package yields no name, and Load then leaves the result alone.
  Load(result, BundleOfAddress(address));
}

base::Task<> MAssets::OnLoadByAssetURLAsync(NoticeResult& result, const std::string& address,
                                            const base::Function& progress) {
  base::Task<> routine = LoadAsync(base::Shared(this), &result, BundleOfAddress(address), progress);
  routine.LogFailure();
  return routine;
}

void MAssets::OnUnloadByAssetURL(NoticeResult&, const std::optional<std::string>& address) {
  // The two kinds of absence differ: no address at all releases everything, while an address that
  // no package holds releases nothing.
  if (!address) return Unload(std::nullopt, true);
  Unload(BundleOfAddress(*address), false);
}

// Each On binds the handler named just before it, so the two must stay together.
void DescribeAssetsModule(Library& library) {
  library.Module<MAssets>("kq.ulib.MAssets")
      .Handler("OnToObsoluteURL", &MAssets::OnToObsoluteURL)
      .On(notices::ni_assets_to_absolute_url)
      .Handler("OnInitManifest", &MAssets::OnInitManifest)
      .On(notices::ni_assets_bundle_init_manifest)
      .Handler("OnGetBundleNames", &MAssets::OnGetBundleNames)
      .On(notices::ni_assets_bundle_get_names)
      .Handler("OnLoadBundleByName", &MAssets::OnLoadBundleByName)
      .On(notices::ni_assets_bundle_load_name)
      .Handler("OnLoadBundleByNameAsync", &MAssets::OnLoadBundleByNameAsync)
      .On(notices::nia_assets_bundle_load_name)
      .Handler("OnUnloadByName", &MAssets::OnUnloadByName)
      .On(notices::ni_assets_bundle_unload_name)
      .Handler("OnLoadByAssetURL", &MAssets::OnLoadByAssetURL)
      .On(notices::ni_assets_bundle_load_asset_url)
      .Handler("OnLoadByAssetURLAsync", &MAssets::OnLoadByAssetURLAsync)
      .On(notices::nia_assets_bundle_load_asset_url)
      .Handler("OnUnloadByAssetURL", &MAssets::OnUnloadByAssetURL)
      .On(notices::ni_assets_bundle_unload_asset_url);
}

}  // namespace kq::ulib
