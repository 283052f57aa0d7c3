// Reads a source folder into the bundles that it makes, and checks it: scripts must compile, names
// must follow the bundle rules and references in assets must lead to assets that exist.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/assets/archive.h"

namespace pack {

struct BundleContent {
  std::vector<engine::Archive::Entry> entries;
  std::set<std::string> dependencies;  // other bundles that its assets refer to
};

struct Source {
  std::map<std::string, BundleContent> bundles;                // by bundle name
  std::map<std::string, std::string> configTables;             // Config/: file name -> bytes
  std::vector<std::pair<std::string, std::string>> resources;  // Resources/: path, bytes
};

// Throws a PackError for the first fault.
Source ReadSource(const std::string& folder);

}  // namespace pack
