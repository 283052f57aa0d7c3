// The resources that the program carries: files compiled in with embed_folder, and folders that the
// start-up adds. A file of a later source hides one of the same path in an earlier source. Main
// thread only.
#pragma once

#include <span>

#include "platform/base/system/embedded_file.h"
#include "platform/engine/assets/operation.h"

namespace engine {

class Resources {
 public:
  static void AddEmbedded(std::span<const EmbeddedFile> files);
  // Its files as they are now.
  static void AddFolder(const std::string& folder);

  // "UI/LogViewer" finds "UI/LogViewer.template", in any case. The same object each time, until it
  // is swept. Null when there is none of that type; a broken file throws.
  static Value Load(const std::string& path, const Class& type);
  static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path, const Class& type);

  // For the sweep: destroys the loaded objects that only the resources hold.
  static int SweepUnused();
};

}  // namespace engine
