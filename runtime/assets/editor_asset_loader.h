// How the authoring tool would load assets straight from their folders, bypassing bundles. The
// asset manager owns one; on a device the default loader is installed and never asked for an asset.
#pragma once

#include <string>
#include <vector>

#include "platform/base/types/value.h"

namespace Framework {

class IEditorAssetLoader : public base::Object {
 public:
  virtual base::Value LoadAsset(const std::string& path, const base::Class& type) = 0;
  virtual void SetActiveVariants(const std::vector<std::string>& variants) = 0;
  virtual void OnDestroy() = 0;
};

// Keeps the variants it is given and loads nothing.
class DefaultEditorAssetLoader : public IEditorAssetLoader {
 public:
  base::Value LoadAsset(const std::string& /*path*/, const base::Class& /*type*/) override {
    return {};
  }
  void SetActiveVariants(const std::vector<std::string>& variants) override {
    _variants = variants;
  }
  void OnDestroy() override {}

  const std::vector<std::string>& Variants() const { return _variants; }

 private:
  std::vector<std::string> _variants;
};

}  // namespace Framework
