// A bundle of assets: a zip file whose comment holds its name, opened from a file or from bytes.
// While it is loaded no other bundle of that name can be, and the references of templates and
// scenes into it resolve. Its assets are found by name in any case, with or without extension.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/assets/hash128.h"
#include "platform/engine/assets/operation.h"

namespace engine {

class Bundle : public Object {
 public:
  explicit Bundle(std::shared_ptr<Archive> archive);

  // These throw an error that names the file: unreadable, damaged, or named like a loaded bundle.
  static std::shared_ptr<Bundle> Open(const std::string& path);
  static std::shared_ptr<Bundle> OpenBytes(const Bytes& bytes);
  // Read on the pool; done in a later frame, with the error in the request.
  static std::shared_ptr<BundleRequest> OpenAsync(const std::string& path);
  static std::shared_ptr<BundleRequest> OpenBytesAsync(const Bytes& bytes);
  // One version of a bundle, by a path or a "file://" address and its hash. With the engine's
  // bundle cache set up, a cached version is read from there and a new one is first copied there. A
  // file that does not match its hash fails. A hash of zeros reads the file plainly.
  static std::shared_ptr<BundleRequest> OpenVersionAsync(const std::string& address,
                                                         const Hash128& hash);

  // In the order of loading.
  static std::vector<std::shared_ptr<Bundle>> AllLoaded();
  static std::shared_ptr<Bundle> FindLoaded(std::string_view name);
  // Destroys every bundle, and the objects loaded from them.
  static void UnloadAll(bool unloadAllLoadedObjects);

  const std::string& Name() const { return _name; }
  std::string ToString() const override { return _name; }
  const std::vector<std::string>& AssetNames() const { return _archive->Names(); }
  bool Contains(std::string_view name) const { return !Candidates(name).empty(); }

  // The same object each time, until it is unloaded or swept. Null when the bundle has no asset of
  // that name and type; a broken file throws.
  Value LoadAsset(const std::string& name, const Class& type);
  std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& name, const Class& type);
  List LoadAllAssets(const Class& type);

  // With `unloadAllLoadedObjects` the objects loaded from it are destroyed too; otherwise they live
  // on until nothing holds them and the sweep runs. The bundle tests as destroyed afterwards.
  void Unload(bool unloadAllLoadedObjects);

  // For the sweep: destroys the loaded objects that only the bundle holds.
  int SweepUnused() { return _objects.Sweep(); }

 private:
  friend Task<> OpenBundle(std::shared_ptr<BundleRequest>,
                           std::function<std::shared_ptr<Archive>()>);
  friend Task<> LoadBundled(std::shared_ptr<Bundle>, std::shared_ptr<AssetRequest>, std::string,
                            const Class*);

  static std::shared_ptr<Bundle> Adopt(std::shared_ptr<Archive> archive);
  static std::shared_ptr<BundleRequest> OpenLater(std::function<std::shared_ptr<Archive>()> open);
  // The files that the name may mean: exact names first, then names without their extension.
  std::vector<size_t> Candidates(std::string_view name) const;
  Value Make(size_t file, Bytes bytes, const Class& type);

  std::string _name;
  std::shared_ptr<Archive> _archive;                              // shared with the reads under way
  std::unordered_multimap<std::string, size_t> _byName, _byStem;  // lower case
  LoadedObjects _objects;
};

}  // namespace engine
