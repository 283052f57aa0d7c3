/*
 * Keeps one global list of files, embedded or on disk, and makes assets from them on demand.
 * AddEmbedded and AddFolder append to the list; Load takes the matching indices from Candidates
 * and returns the object already made from a file, or makes and records one. LoadAsync runs the
 * same Load in a later frame and puts a failure into the request.
 */
#include "platform/engine/assets/resources.h"

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

struct ResourceFile {
  std::string path;          // below its source
  std::string key, stemKey;  // lower case, without and with the extension cut
  std::string_view embedded;
  std::string onDisk;  // when not embedded
};

struct ResourceState {
  std::vector<ResourceFile> files;  // newest last
  // Files are only ever appended, which keeps these indices valid; removing or reordering entries
  // would tie objects to the wrong files.
  LoadedObjects objects;            // by index into files
};

ResourceState& State() { return Global<ResourceState>(); }

void Add(std::string path, std::string_view embedded, std::string onDisk) {
  std::string key = ToLower(path), stemKey(StemOf(key));
  State().files.push_back({std::move(path), key, stemKey, embedded, std::move(onDisk)});
}

// Exact paths before paths without their extension, newer sources before older ones.
std::vector<size_t> Candidates(const std::string& path) {
  const std::string key = ToLower(path);
  const auto& files = State().files;
  std::vector<size_t> found;
  // The test comes before the decrement, so the loop runs from the last index down to 0 and an
  // empty list never wraps around.
  for (size_t i = files.size(); i-- > 0;) {
    if (files[i].key == key) found.push_back(i);
  }
  for (size_t i = files.size(); i-- > 0;) {
    // A file without an extension has equal keys; the second test keeps it from being listed
    // twice.
    if (files[i].stemKey == key && files[i].key != key) found.push_back(i);
  }
  return found;
}

// The path is taken by value because the coroutine outlives the call that started it.
Task<> LoadLater(std::shared_ptr<AssetRequest> request, std::string path, const Class* type) {
  co_await LeaveFrame(Time::FrameNumber());
  std::string error;
  try {
    request->asset = Resources::Load(path, *type);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Reached after a failure too, so whoever waits for the request is released either way.
  request->Finish(error);
}

}  // namespace

void Resources::AddEmbedded(std::span<const EmbeddedFile> files) {
  for (const EmbeddedFile& file : files) Add(std::string(file.path), file.bytes, "");
}

void Resources::AddFolder(const std::string& folder) {
  const std::string root = folder.ends_with('/') ? folder : folder + "/";
  for (const std::string& file : files::ListRecursively(folder)) {
    // The root ends in a slash, so with the folder "Data" the file "Data/UI/A.png" is stored as
    // "UI/A.png".
    Add(file.substr(root.size()), {}, file);
  }
}

Value Resources::Load(const std::string& path, const Class& type) {
  ResourceState& state = State();
  for (const size_t index : Candidates(path)) {
    if (Value loaded = state.objects.Find(index, type); !loaded.IsNull()) return loaded;
    const ResourceFile& file = state.files[index];
    // An empty `onDisk` marks an embedded file.
    Bytes bytes = file.onDisk.empty() ? Bytes(file.embedded) : files::Read(file.onDisk);
    Value made = MakeAsset({file.path, std::move(bytes)}, type);
    // This file does not yield the type, but a later candidate may: "UI/Main" matches both
    // "UI/Main.png" and "UI/Main.template".
    if (made.IsNull()) continue;
    state.objects.Add(index, made);
    return made;
  }
  return {};
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(const std::string& path, const Class& type) {
  auto request = std::make_shared<AssetRequest>();
  LoadLater(request, path, &type).LogFailure();
  return request;
}

int Resources::SweepUnused() { return State().objects.Sweep(); }

}  // namespace engine
