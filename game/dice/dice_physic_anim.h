// The recording of one dice's throw: its rig's pose at each simulation step, and the touches of
// the table bottom, played back later frame by frame. Each frame runs at most once.
#pragma once

#include <memory>

#include "game/dice/dice_pieces.h"

namespace Game {

class DiceSceneController;

class DicePhysicAnimFrame {
 public:
  explicit DicePhysicAnimFrame(int index) : index(index) {}
  virtual ~DicePhysicAnimFrame() = default;

  int index;  // the simulation step it belongs to
  bool _isExecute = false;

  virtual void Execute(DiceSceneController& sceneController, DiceController& diceController);
  DicePhysicAnimFrame& SetIndex(int value) {
    index = value;
    return *this;
  }
  bool isExecuted() const { return _isExecute; }

 protected:
  // False when it has run already; marks it as run.
  bool Begin();
};

class DicePhysicAnimFrameTransform : public DicePhysicAnimFrame {
 public:
  DicePhysicAnimFrameTransform(int index, engine::Vector3 position, engine::Quaternion rotation)
      : DicePhysicAnimFrame(index), position(position), rotation(rotation) {}
  engine::Vector3 position;
  engine::Quaternion rotation;
  void Execute(DiceSceneController& sceneController, DiceController& diceController) override;
};

class DicePhysicAnimFrameSmoke : public DicePhysicAnimFrame {
 public:
  using DicePhysicAnimFrame::DicePhysicAnimFrame;
  void Execute(DiceSceneController& sceneController, DiceController& diceController) override;
};

class DicePhysicAnimFrameCollision : public DicePhysicAnimFrame {
 public:
  using DicePhysicAnimFrame::DicePhysicAnimFrame;
  void Execute(DiceSceneController& sceneController, DiceController& diceController) override;
};

class DicePhysicAnim {
 public:
  DicePhysicAnim(base::Ref<DiceController> controller, DiceAxisType wanted)
      : diceController(std::move(controller)), wantToBeAxisType(wanted) {}

  base::Ref<DiceController> diceController;
  std::vector<std::unique_ptr<DicePhysicAnimFrame>> frames;
  DiceAxisType lastAxisType = DiceAxisType::PositiveY;  // on top when the simulation ended
  DiceAxisType wantToBeAxisType = DiceAxisType::PositiveY;
};

}  // namespace Game
