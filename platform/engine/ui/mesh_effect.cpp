/*
 * Marks the vertices of the graphic on the effect's own object dirty; an object without a graphic
 * is skipped.
 */
#include "platform/engine/ui/mesh_effect.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace engine {

void MeshEffect::SetGraphicDirty() {
  if (const auto graphic = Owner().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

const Class* MeshEffect::NeededTransform() const { return &ClassOf<RectTransform>(); }

}  // namespace engine
