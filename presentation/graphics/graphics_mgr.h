// Shows or hides groups of effect objects by the graphics level that the scripts choose: a switch
// keeps its objects by level, and a setter hands the level to every switch on its object and its
// active children.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::GraphicsMgr {

class IGraphicsSet {
 public:
  virtual ~IGraphicsSet() = default;
  // Whether the level was applied.
  virtual bool SetGraphics(int lv) = 0;
};

struct DictConfig {
  int key = 0;  // the level
  std::vector<base::Ref<engine::SceneObject>> obj;
};

class GraphicsCompObjSwitch : public engine::Behaviour, public IGraphicsSet {
 public:
  // Levels at or below the chosen one are shown when set; otherwise only the chosen level.
  bool isIncremental = true;
  std::vector<DictConfig> configList;
  std::map<int, std::vector<base::Ref<engine::SceneObject>>> efxDict;

  bool SetGraphics(int lv) override;
  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
};

class GraphicsCommonSetter : public engine::Behaviour {
 public:
  // Always true; a switch that fails is logged as a warning.
  bool SetGraphics(int lv);
  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;

 private:
  std::vector<base::Ref<GraphicsCompObjSwitch>> _setCompList;
};

}  // namespace Game::GraphicsMgr
