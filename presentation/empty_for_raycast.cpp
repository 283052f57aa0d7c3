/*
 * Clears the mesh at each populate and adds nothing, so no geometry is drawn.
 */
#include "presentation/empty_for_raycast.h"

#include "platform/engine/ui/vertex_helper.h"

namespace Framework {

void EmptyForRaycast::OnPopulateMesh(engine::VertexHelper& mesh) { mesh.Clear(); }

}  // namespace Framework
