/*
 * Changes a texture on the material a renderer shares, without making a copy for that renderer.
 */
#include "presentation/graphics/mesh_render_extend.h"

namespace Game {

void MeshRenderExtend::SetMaterialsTexture(engine::MeshRenderer& obj,
                                           const std::string& propertyName,
                                           std::shared_ptr<engine::Texture2D> sprite) {
  // The null check makes a renderer without a material a silent no-op.
  if (const auto material = obj.SharedMaterial()) {
    material->SetTexture(propertyName, std::move(sprite));
  }
}

}  // namespace Game
