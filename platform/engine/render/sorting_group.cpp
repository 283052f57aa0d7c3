/*
 * Finds a renderer's effective order afresh on each call; a disabled nearest group hides any
 * enabled group further up.
 */
#include "platform/engine/render/sorting_group.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

int SortingGroup::SortingOrderOf(const Renderer& renderer) {
  const auto group = renderer.Owner().GetComponent<SortingGroup>(SceneObject::Search::Parents);
  return group && group->IsEnabled() ? group->sortingOrder : renderer.sortingOrder;
}

}  // namespace engine
