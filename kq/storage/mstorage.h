// The blob storage: named byte arrays kept as files in one folder below a root of the scripts'
// choice, with an index of their names. Every write and clear reaches the disk at once; a write
// that fails leaves the blob and the index as they were.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kq/core/module.h"
#include "kq/storage/storage.h"

namespace kq {

class MStorage : public ObjectEx {
 public:
  static constexpr std::string_view FolderName = "mb382905_storage";
  static constexpr std::string_view ConfigName = "mb382905_storage_config";

  void OnInit(NoticeResult& result, const std::string& root);
  void OnWrite(NoticeResult& result, const std::string& name,
               const std::optional<base::Bytes>& data);
  void OnRead(NoticeResult& result, const std::string& name);
  void OnClear(NoticeResult& result, const std::optional<std::string>& name);
  void OnStatus(NoticeResult& result);

  std::string path;
  int64_t sizeCached = 0;
  std::vector<std::string> names;
  std::map<std::string, std::shared_ptr<Storage>> nameMap;
  std::vector<std::string> lines;

 private:
  std::string Folder() const;
  std::string FileOf(const Storage& entry) const;
  void Load();
  void Index(std::shared_ptr<Storage> entry);
  void DeleteUnlinked();
  std::vector<std::string>& Lines();
  // Logs a failure instead of throwing; false when the index could not be written.
  bool SaveConfig();
  bool Clear(const std::string& name);
  void LogStatus();
};

namespace Util {

bool InitStorage(const std::string& path);
bool WriteStorage(const std::string& name, const std::optional<base::Bytes>& data);
std::optional<base::Bytes> ReadStorage(const std::string& name);
// Every blob when no name is given.
void ClearStorage(const std::optional<std::string>& name = std::nullopt);

}  // namespace Util

void DescribeStorageModule(Library& library);

}  // namespace kq
