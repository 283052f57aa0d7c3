// Writes what a source folder makes: the bundles under their signed names, the bundle manifest, the
// two manifest files and the build information into a package, and, when asked, the same version
// into a CDN folder beside the versions that it already holds.
#pragma once

#include <optional>
#include <string>

#include "tools/pack/source.h"

namespace pack {

struct PublishOptions {
  std::string package;
  std::optional<std::string> cdn;
  std::string platform = "Android";
  std::string timestamp;  // of the build; a new one tells a device that a new package came
};

struct Published {
  std::string configSign, remoteConfigSign;
  std::string configManifest;  // the file name of the tables' manifest; empty without tables
};

Published Publish(const Source& source, const PublishOptions& options);

}  // namespace pack
