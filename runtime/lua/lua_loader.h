// Where the Lua state's scripts come from: the Lua bundles that the asset manager has loaded, or,
// when bundles are simulated, script files below a few search folders. A script "Common/Main" is
// the asset "Main.lua.bytes" of the bundle "lua_common", and a script that no such bundle holds is
// looked up whole in "lua_baselib". Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/data/bytes.h"

namespace engine {
class Bundle;
}

namespace Framework {

class LuaLoader {
 public:
  static constexpr std::string_view kBaseLibBundle = "baselib";

  explicit LuaLoader(bool readFromBundles = true) : _readFromBundles(readFromBundles) {}

  bool ReadsFromBundles() const { return _readFromBundles; }
  void SetReadFromBundles(bool readFromBundles) { _readFromBundles = readFromBundles; }

  // Stored under the name without "lua_"; the same key again replaces the bundle. Null is ignored.
  void AddSearchBundle(const std::string& bundleName, std::shared_ptr<engine::Bundle> bundle);
  void ClearSearchBundle();
  // The bundles by their keys ("common", "baselib").
  const std::map<std::string, std::shared_ptr<engine::Bundle>>& SearchBundles() const {
    return _bundles;
  }

  // Folders that FindFile searches, in the order of adding.
  void AddSearchPath(const std::string& folder);
  const std::vector<std::string>& SearchPaths() const { return _searchPaths; }

  // The source of a script named as `require` and `dofile` name it, with or without ".lua";
  // nothing when no bundle or file holds it.
  std::optional<base::Bytes> ReadFile(const std::string& fileName) const;
  // The first existing "<folder>/<name>.lua" of the search folders.
  std::optional<std::string> FindFile(const std::string& fileName) const;

 private:
  std::optional<base::Bytes> ReadFromBundle(const std::string& fileName) const;

  bool _readFromBundles;
  std::map<std::string, std::shared_ptr<engine::Bundle>> _bundles;
  std::vector<std::string> _searchPaths;
};

}  // namespace Framework
