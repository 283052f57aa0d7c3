#include "corvane/core/util/qm_file_utils.h"

#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/log/qm_logger.h"
#include "platform/base/system/files.h"
#include "platform/base/types/errors.h"

namespace QuenMoor::CorVane::Core {

std::string QMFileUtils::GetOrCreatePersistDirectory(const std::string& storageDir) {
  static const auto s_logger = QMLogger::GetLogger("QMFileUtils")->WithPrefixTag("CorVane");
  const auto root = CorVaneCoreConfig::APPLICATION_PERSISTENT_DATA_PATH();
  if (!root) throw base::Error("The persistent data folder is not known yet");
  if (!base::paths::StaysInside(storageDir)) {
    throw base::ArgumentError("The folder would lie outside the persistent data folder: " +
                              storageDir);
  }
  const std::string folder = base::paths::Join(*root, storageDir);
  if (!base::files::IsFolder(folder)) {
    s_logger->Debug("Create directory " + folder);
    base::files::CreateFolders(folder);
  }
  return folder;
}

}  // namespace QuenMoor::CorVane::Core
