// Content that is loaded from a file and shared. Hold one by shared_ptr and use it through Require.
#pragma once

#include "platform/base/types/value.h"
#include "platform/engine/engine.h"

namespace engine {

class Asset : public Object {
 public:
  std::string ToString() const override { return name; }

  // Frees its data at once; holders find it destroyed.
  void Unload() {
    MarkDestroyed();
    OnUnload();
  }

  std::string name;  // of its file, without the extension

 protected:
  virtual void OnUnload() {}
};

// Any file, as it is: scripts, tables, and the images, fonts, sounds and meshes that no later layer
// has taken over yet.
class TextAsset : public Asset {
 public:
  const std::string& Text() const { return bytes; }

  Bytes bytes;

 private:
  void OnUnload() override { Bytes().swap(bytes); }
};

}  // namespace engine
