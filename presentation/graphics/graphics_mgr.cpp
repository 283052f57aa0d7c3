/*
 * Applies a graphics level from the top down: the setter passes it to the switches it collected on
 * waking, and each switch turns its objects on or off. Both work from lists built in OnWake, so
 * switches added below a setter later are not reached.
 */
#include "presentation/graphics/graphics_mgr.h"

#include "platform/base/system/log.h"
#include "platform/base/text/format.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::GraphicsMgr {

void GraphicsCompObjSwitch::OnWake() {
  // Of two entries with the same key the later replaces the earlier; their objects are not merged.
  for (const DictConfig& config : configList) efxDict[config.key] = config.obj;
}

bool GraphicsCompObjSwitch::SetGraphics(int lv) {
  for (const auto& [key, objects] : efxDict) {
    // With keys 0, 1, 2 and level 1, incremental shows 0 and 1, otherwise only 1. Keys run in
    // ascending order, so an object listed under several ends in the state of the highest.
    const bool show = isIncremental ? lv >= key : lv == key;
    for (const auto& object : objects) {
      if (object) object->SetActive(show);
    }
  }
  return true;
}

void GraphicsCommonSetter::OnWake() {
  _setCompList.clear();
  for (const auto& component : Owner().GetComponents(base::ClassOf<GraphicsCompObjSwitch>(),
                                                     engine::SceneObject::Search::Children)) {
    _setCompList.emplace_back(static_cast<GraphicsCompObjSwitch*>(component.Get()));
  }
}

bool GraphicsCommonSetter::SetGraphics(int lv) {
  for (const auto& setter : _setCompList) {
    if (!setter) continue;
    if (!setter->SetGraphics(lv)) {
      base::Log::Warning(
          base::Format("setter: {0} comp: {1} set fail", Owner().Name(), setter->Owner().Name()));
    }
  }
  return true;
}

}  // namespace Game::GraphicsMgr
