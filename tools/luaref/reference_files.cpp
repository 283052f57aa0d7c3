/*
 * Compares a generated reference with the files on disk, either to bring them in line or to list
 * what differs. Both public functions use the same two helpers, so what the one would write or
 * remove is what the other reports.
 */
#include "tools/luaref/reference_files.h"

#include "platform/base/system/files.h"

namespace luaref {
namespace {

namespace files = base::files;
namespace paths = base::paths;

// A missing file counts as different; testing for it first keeps Read from being asked for one.
bool Holds(const std::string& path, const std::string& content) {
  return files::IsFile(path) && files::Read(path) == content;
}

// The Lua files of the folder that the reference does not write.
std::vector<std::string> LeftOver(const Reference& reference, const std::string& luaFolder) {
  std::vector<std::string> left;
  for (const std::string& path : files::List(luaFolder)) {
    if (paths::Extension(path) == ".lua" && !reference.luaFiles.contains(paths::FileName(path))) {
      left.push_back(path);
    }
  }
  return left;
}

}  // namespace

void WriteReference(const Reference& reference, const std::string& luaFolder,
                    const std::string& settingsFile) {
  files::CreateFolders(luaFolder);
  for (const auto& [name, content] : reference.luaFiles) {
    const std::string path = paths::Join(luaFolder, name);
    // An unchanged file is not rewritten, so it keeps its modification time.
    if (!Holds(path, content)) files::Write(path, content);
  }
  // LeftOver returns a finished list, so removing files here does not disturb the listing of the
  // folder.
  for (const std::string& path : LeftOver(reference, luaFolder)) files::Remove(path);
  if (!Holds(settingsFile, reference.settings)) files::Write(settingsFile, reference.settings);
}

std::vector<std::string> StaleFiles(const Reference& reference, const std::string& luaFolder,
                                    const std::string& settingsFile) {
  std::vector<std::string> stale;
  for (const auto& [name, content] : reference.luaFiles) {
    const std::string path = paths::Join(luaFolder, name);
    if (!Holds(path, content)) stale.push_back(path);
  }
  for (std::string& path : LeftOver(reference, luaFolder)) stale.push_back(std::move(path));
  if (!Holds(settingsFile, reference.settings)) stale.push_back(settingsFile);
  return stale;
}

}  // namespace luaref
