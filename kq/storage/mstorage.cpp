#include "kq/storage/mstorage.h"

#include <algorithm>

#include "kq/core/index_file.h"
#include "kq/log/logging.h"
#include "platform/base/system/files.h"

namespace kq {
namespace {

namespace files = base::files;
namespace paths = base::paths;

}  // namespace

std::string MStorage::Folder() const { return paths::Join(path, FolderName); }

std::string MStorage::FileOf(const Storage& entry) const {
  return paths::Join(Folder(), entry.FileName);
}

void MStorage::OnInit(NoticeResult& result, const std::string& root) {
  path = root;
  sizeCached = 0;
  names.clear();
  nameMap.clear();
  try {
    Load();
    LogStatus();
    result.Data = true;
  } catch (const std::exception& failure) {
    Util::Error("init storage error : " + std::string(failure.what()));
    result.Data = false;
  }
}

// A damaged line costs only its own entry: the others load, and since it is not known which file
// the damaged line meant, no file is deleted and the index stays as it is until the next write.
void MStorage::Load() {
  files::CreateFolders(Folder());
  std::optional<std::string> fault;
  bool dropped = false;
  for (const std::string& line : ReadIndexLines(paths::Join(Folder(), ConfigName))) {
    std::shared_ptr<Storage> entry;
    try {
      entry = std::make_shared<Storage>(std::string_view(line));
    } catch (const std::exception& failure) {
      if (!fault) fault = failure.what();
      continue;
    }
    if (files::IsFile(FileOf(*entry))) {
      Index(std::move(entry));
    } else {
      dropped = true;
    }
  }
  if (fault) throw base::Error(*fault);
  DeleteUnlinked();
  if (dropped) SaveConfig();
}

void MStorage::Index(std::shared_ptr<Storage> entry) {
  auto& slot = nameMap[entry->Name];
  if (slot) {
    sizeCached -= slot->Size;
  } else {
    names.push_back(entry->Name);
  }
  sizeCached += entry->Size;
  slot = std::move(entry);
}

void MStorage::DeleteUnlinked() {
  std::vector<std::string> kept{std::string(ConfigName)};
  for (const auto& [name, entry] : nameMap) kept.push_back(entry->FileName);
  for (const std::string& file : files::List(Folder())) {
    if (std::find(kept.begin(), kept.end(), paths::FileName(file)) != kept.end()) continue;
    Util::Warn("storage deleted caused unlinked : " + file);
    files::Remove(file);
  }
}

std::vector<std::string>& MStorage::Lines() {
  lines.clear();
  for (const std::string& name : names) lines.push_back(nameMap.at(name)->ToString());
  return lines;
}

bool MStorage::SaveConfig() {
  try {
    WriteIndex(paths::Join(Folder(), ConfigName), Lines());
    return true;
  } catch (const std::exception& failure) {
    Util::Error("save storage config error : " + std::string(failure.what()));
    return false;
  }
}

// Memory changes first, so that the index is written from it, and goes back when the disk refused.
void MStorage::OnWrite(NoticeResult& result, const std::string& name,
                       const std::optional<base::Bytes>& data) {
  result.Data = false;
  const auto previousNames = names;
  const auto previousMap = nameMap;
  const int64_t previousSize = sizeCached;
  const auto restore = [&] {
    names = previousNames;
    nameMap = previousMap;
    sizeCached = previousSize;
  };
  try {
    if (path.empty()) throw base::Error("no storage is open");
    if (!data) throw base::ArgumentError("no data");
    if (!IndexLine::IsStorable(name)) {
      throw base::ArgumentError("a name with \"|\", a line break or NUL cannot be indexed");
    }
    auto entry = std::make_shared<Storage>(name, static_cast<int64_t>(data->size()));
    for (const auto& [other, known] : nameMap) {
      if (other != name && known->FileName == entry->FileName) {
        throw base::ArgumentError("its file belongs to \"" + other + "\"");
      }
    }
    const std::string file = FileOf(*entry);
    const auto oldLines = Lines();
    Index(std::move(entry));
    WriteEntry(file, *data, paths::Join(Folder(), ConfigName), Lines(), oldLines);
    result.Data = true;
  } catch (const IndexWriteError& failure) {
    restore();
    Util::Error("save storage config error : " + std::string(failure.what()));
  } catch (const std::exception& failure) {
    restore();
    Util::Error("write storage " + name + " error : " + failure.what());
  }
}

void MStorage::OnRead(NoticeResult& result, const std::string& name) {
  auto found = nameMap.find(name);
  if (found == nameMap.end()) return;
  try {
    result.Data = files::Read(FileOf(*found->second));
  } catch (const std::exception& failure) {
    Util::Error("read storage " + name + " error : " + failure.what());
  }
}

bool MStorage::Clear(const std::string& name) {
  auto found = nameMap.find(name);
  if (found == nameMap.end() || path.empty()) return false;
  const std::string file = FileOf(*found->second);
  sizeCached -= found->second->Size;
  nameMap.erase(found);
  names.erase(std::find(names.begin(), names.end(), name));
  try {
    if (files::IsFile(file)) files::Remove(file);
  } catch (const std::exception& failure) {
    Util::Error("clear storage " + file + " error : " + failure.what());
  }
  return true;
}

void MStorage::OnClear(NoticeResult&, const std::optional<std::string>& name) {
  bool cleared = false;
  if (name) {
    cleared = Clear(*name);
  } else {
    const auto all = names;
    for (auto each = all.rbegin(); each != all.rend(); ++each) cleared |= Clear(*each);
  }
  if (cleared) SaveConfig();
}

void MStorage::LogStatus() {
  Util::Info("storage : \npath : {0}\nsize : {1}\ncount : {2}", Folder(), sizeCached,
             static_cast<int64_t>(names.size()));
}

void MStorage::OnStatus(NoticeResult&) { LogStatus(); }

namespace Util {

bool InitStorage(const std::string& path) { return Notify<bool>(GID::ni_storage_init, path); }

bool WriteStorage(const std::string& name, const std::optional<base::Bytes>& data) {
  return Notify<bool>(GID::ni_storage_write, name, data);
}

std::optional<base::Bytes> ReadStorage(const std::string& name) {
  return Notify<std::optional<base::Bytes>>(GID::ni_storage_read, name);
}

void ClearStorage(const std::optional<std::string>& name) { Notify(GID::ni_storage_clear, name); }

}  // namespace Util

void DescribeStorageModule(Library& library) {
  library.Module<MStorage>("kq.MStorage")
      .Handler("OnInit", &MStorage::OnInit)
      .On(GID::ni_storage_init)
      .Handler("OnWrite", &MStorage::OnWrite)
      .On(GID::ni_storage_write)
      .Handler("OnRead", &MStorage::OnRead)
      .On(GID::ni_storage_read)
      .Handler("OnClear", &MStorage::OnClear)
      .On(GID::ni_storage_clear)
      .Handler("OnStatus", &MStorage::OnStatus)
      .On(GID::nb_status);
}

}  // namespace kq
