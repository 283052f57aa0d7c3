// Feeds a shader the seconds of game time since the component was enabled, through a float
// property of its graphic's material, for effects that flow over time.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/behaviour.h"

namespace Game {

class FlowTimer : public engine::Behaviour {
 public:
  float _startTime = 0;  // game time
  std::string _propertyName = "_FlowTime";
  std::shared_ptr<engine::Material> _material;

 protected:
  // Without a graphic, a material or that property it disables itself.
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
};

}  // namespace Game
