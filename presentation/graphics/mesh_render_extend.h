// Texture operations on mesh renderers for scripts.
#pragma once

#include <string>

#include "platform/engine/render/renderer.h"

namespace Game {

class MeshRenderExtend {
 public:
  // Sets `sprite` under `propertyName` on the shared material of `obj`, so that every object
  // drawn with that material changes. Nothing for a renderer without a material.
  static void SetMaterialsTexture(engine::MeshRenderer& obj, const std::string& propertyName,
                                  std::shared_ptr<engine::Texture2D> sprite);
};

}  // namespace Game
