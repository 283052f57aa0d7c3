// Folders below the SDK's persistent data folder.
#pragma once

#include <string>

namespace QuenMoor::CorVane::Core {

class QMFileUtils {
 public:
  // The full path of `storageDir` below the persistent data folder, created when it is missing.
  // A name that would lead outside that folder is refused.
  static std::string GetOrCreatePersistDirectory(const std::string& storageDir);
};

}  // namespace QuenMoor::CorVane::Core
