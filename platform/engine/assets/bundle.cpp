/*
 * Opens bundles, keeps the list of loaded ones and makes their assets on demand. Every way of
 * opening ends in Adopt, which refuses a second bundle of the same name and adds the new one to
 * the list. The async forms only open or read archives on the pool; adopting a bundle and making
 * objects happen after LeaveFrame, and failures go into the request. Each bundle remembers its
 * objects by file index, so repeated loads share one object until Unload destroys or abandons
 * them.
 */
#include "platform/engine/assets/bundle.h"

#include <algorithm>

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_cache.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

// What they loaded goes with the rest of the process state; the scene takes the templates.
struct LoadedBundles {
  std::vector<std::shared_ptr<Bundle>> bundles;
};

// A reference to the list itself, so changes through it count, whereas AllLoaded gives a copy.
auto& Loaded() { return Global<LoadedBundles>().bundles; }

// Serves as the label in errors and also as a mark: the constructor compares with it to know that
// there is no file name to fall back on.
constexpr const char* kInMemory = "a bundle in memory";

std::string PathOfAddress(const std::string& address) {
  if (address.starts_with("file://")) return address.substr(7);
  if (Contains(address, "://")) {
    throw FileError(address + ": a bundle is read from a file; download it first");
  }
  return address;
}

std::shared_ptr<Archive> OpenVersion(const std::string& address, const Hash128& hash) {
  const std::string path = PathOfAddress(address);
  // Without a valid hash there is no version to check or to look up, so the cache is left out
  // altogether.
  if (!hash.IsValid()) return Archive::OpenFile(path);
  const std::string name = paths::FileName(path);
  if (auto cached = BundleCache::PathOf(name, hash)) return Archive::OpenFile(*cached);
  Bytes bytes = files::Read(path);
  // Checked before storing, so a file with other content never enters the cache under this hash.
  if (Hash128::Of(bytes) != hash) {
    throw FileError(path + ": the file is not the version " + hash.ToString());
  }
  if (auto stored = BundleCache::Store(name, hash, bytes)) return Archive::OpenFile(*stored);
  // When the cache did not store the file, the bytes already read and checked serve directly.
  return Archive::OpenBytes(std::move(bytes), path);
}

}  // namespace

Bundle::Bundle(std::shared_ptr<Archive> archive) : _archive(std::move(archive)) {
  // A file made by hand may lack the name, which its file name then gives.
  _name = _archive->Comment();
  if (_name.empty() && _archive->Label() == kInMemory)
    throw FileError("a bundle in memory has no name");
  if (_name.empty()) _name = std::string(StemOf(paths::FileName(_archive->Label())));
  // Each file is listed in lower case under its full name and under its name without extension:
  // "Icons/Star.png" is found as "icons/star.png" and as "icons/star".
  const auto& names = _archive->Names();
  for (size_t i = 0; i < names.size(); ++i) {
    _byName.emplace(ToLower(names[i]), i);
    _byStem.emplace(ToLower(StemOf(names[i])), i);
  }
}

std::shared_ptr<Bundle> Bundle::Adopt(std::shared_ptr<Archive> archive) {
  auto bundle = std::make_shared<Bundle>(std::move(archive));
  if (FindLoaded(bundle->Name())) {
    throw FileError(bundle->_archive->Label() + ": another bundle named \"" + bundle->Name() +
                    "\" is loaded");
  }
  Loaded().push_back(bundle);
  return bundle;
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
  return Adopt(Archive::OpenFile(path));
}

std::shared_ptr<Bundle> Bundle::OpenBytes(const Bytes& bytes) {
  return Adopt(Archive::OpenBytes(bytes, kInMemory));
}

Task<> OpenBundle(std::shared_ptr<BundleRequest> request,
                  std::function<std::shared_ptr<Archive>()> open) {
  // Taken before the first wait, so LeaveFrame gets the frame in which the work began, however
  // long the pool takes.
  const int frame = Time::FrameNumber();
  std::string error;
  std::shared_ptr<Archive> archive;
  try {
    archive = co_await RunOnPool(std::move(open));
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& failure) {
    // Only the text is kept, because C++ allows no co_await inside a handler and the request must
    // not finish before LeaveFrame below.
    error = failure.what();
  }
  co_await LeaveFrame(frame);
  if (archive) {
    try {
      // Adopt can still refuse the bundle, for a name that is already loaded or missing; that too
      // becomes the request's error.
      request->assetBundle = Bundle::Adopt(std::move(archive));
    } catch (const Error& failure) {
      error = failure.what();
    }
  }
  request->Finish(error);
}

std::shared_ptr<BundleRequest> Bundle::OpenLater(std::function<std::shared_ptr<Archive>()> open) {
  auto request = std::make_shared<BundleRequest>();
  OpenBundle(request, std::move(open)).LogFailure();
  return request;
}

std::shared_ptr<BundleRequest> Bundle::OpenAsync(const std::string& path) {
  return OpenLater([path]() -> std::shared_ptr<Archive> { return Archive::OpenFile(path); });
}

std::shared_ptr<BundleRequest> Bundle::OpenBytesAsync(const Bytes& bytes) {
  // The bytes are captured by value, as the caller's own may be gone by the time the pool gets to
  // them.
  return OpenLater(
      [bytes]() -> std::shared_ptr<Archive> { return Archive::OpenBytes(bytes, kInMemory); });
}

std::shared_ptr<BundleRequest> Bundle::OpenVersionAsync(const std::string& address,
                                                        const Hash128& hash) {
  return OpenLater([address, hash] { return OpenVersion(address, hash); });
}

std::vector<std::shared_ptr<Bundle>> Bundle::AllLoaded() { return Loaded(); }

std::shared_ptr<Bundle> Bundle::FindLoaded(std::string_view name) {
  const auto& bundles = Loaded();
  // Compares the name as it is written, case included, unlike the names of assets.
  const auto found = std::ranges::find(bundles, name, &Bundle::Name);
  return found == bundles.end() ? nullptr : *found;
}

void Bundle::UnloadAll(bool unloadAllLoadedObjects) {
  // Walks a copy of the list, since each Unload erases its bundle from the original.
  for (const auto& bundle : AllLoaded()) bundle->Unload(unloadAllLoadedObjects);
}

// Files that match by full name come before those that match without extension, each group in the
// archive's order and no file twice. With "Icon" and "Icon.png" in the archive, "icon" finds the
// first by name, skips it among the stems and adds the second.
std::vector<size_t> Bundle::Candidates(std::string_view name) const {
  std::vector<size_t> found;
  const std::string key = ToLower(name);
  for (const auto* index : {&_byName, &_byStem}) {
    std::vector<size_t> group;
    const auto [first, last] = index->equal_range(key);
    for (auto it = first; it != last; ++it) {
      if (std::ranges::find(found, it->second) == found.end()) group.push_back(it->second);
    }
    std::ranges::sort(group);
    found.insert(found.end(), group.begin(), group.end());
  }
  return found;
}

Value Bundle::Make(size_t file, Bytes bytes, const Class& type) {
  // Asked again although callers have looked already: during an async read another load may have
  // made the same asset, and a second object for it must not appear.
  if (Value loaded = _objects.Find(file, type); !loaded.IsNull()) return loaded;
  Value made = MakeAsset({_archive->Names()[file], std::move(bytes)}, type);
  _objects.Add(file, made);
  return made;
}

Value Bundle::LoadAsset(const std::string& name, const Class& type) {
  Require(Shared(this));
  // A file that cannot be of this type gives null and the next is tried: "Menu" as a SceneObject
  // passes over "Menu.json" and takes "Menu.template".
  for (const size_t file : Candidates(name)) {
    Value loaded = _objects.Find(file, type);
    if (loaded.IsNull()) loaded = Make(file, _archive->Read(file), type);
    if (!loaded.IsNull()) return loaded;
  }
  return {};
}

// Takes the bundle, the request and the name by value, so they last across the waits. The class is
// only pointed to and must outlive the load.
Task<> LoadBundled(std::shared_ptr<Bundle> bundle, std::shared_ptr<AssetRequest> request,
                   std::string name, const Class* type) {
  const int frame = Time::FrameNumber();
  std::string error;
  try {
    for (const size_t file : bundle->Candidates(name)) {
      if (request->asset = bundle->_objects.Find(file, *type); !request->asset.IsNull()) break;
      // The pool's job holds the archive itself, so unloading the bundle meanwhile does not take
      // the zip away from under the read.
      const std::shared_ptr<Archive> archive = bundle->_archive;
      Bytes bytes = co_await RunOnPool([archive, file] { return archive->Read(file); });
      co_await LeaveFrame(frame);
      // The bundle may have been unloaded during the wait. Going on would add an object to a list
      // that has already been emptied.
      if (bundle->IsDestroyed()) throw Error("the bundle \"" + bundle->Name() + "\" was unloaded");
      if (request->asset = bundle->Make(file, std::move(bytes), *type); !request->asset.IsNull())
        break;
    }
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  co_await LeaveFrame(frame);
  // When no file fits, the request finishes with a null asset and an empty error, just as
  // LoadAsset gives null.
  request->Finish(error);
}

std::shared_ptr<AssetRequest> Bundle::LoadAssetAsync(const std::string& name, const Class& type) {
  auto request = std::make_shared<AssetRequest>();
  LoadBundled(Shared(&Require(Shared(this))), request, name, &type).LogFailure();
  return request;
}

List Bundle::LoadAllAssets(const Class& type) {
  Require(Shared(this));
  List all;
  // Gives at most one object for each file, in the archive's order, and leaves out files that
  // cannot be of this type.
  for (size_t file = 0; file < _archive->Names().size(); ++file) {
    Value loaded = _objects.Find(file, type);
    if (loaded.IsNull()) loaded = Make(file, _archive->Read(file), type);
    if (!loaded.IsNull()) all.push_back(loaded);
  }
  return all;
}

void Bundle::Unload(bool unloadAllLoadedObjects) {
  if (IsDestroyed()) return;
  // The list may hold the last reference, and erasing it would otherwise free this bundle before
  // its objects are dealt with below.
  const auto keepAlive = Shared(this);
  MarkDestroyed();
  std::erase(Loaded(), keepAlive);
  // Abandoned objects stay usable, but opening the bundle again starts with an empty list and
  // makes new ones beside them.
  unloadAllLoadedObjects ? _objects.DestroyAll() : _objects.Abandon();
}

}  // namespace engine
