// The reference as files in the tree: written by the build, and compared by a test so that the
// checked-in copy cannot fall behind the descriptions.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace luaref {

struct Reference {
  std::map<std::string, std::string> luaFiles;  // by name, within the Lua folder
  std::string settings;
};

// Writes what differs, and removes the Lua files that the reference no longer has. Other files of
// the folder, such as its README, stay.
void WriteReference(const Reference& reference, const std::string& luaFolder,
                    const std::string& settingsFile);

// The paths whose content is not the reference's: changed, missing or left over.
std::vector<std::string> StaleFiles(const Reference& reference, const std::string& luaFolder,
                                    const std::string& settingsFile);

}  // namespace luaref
