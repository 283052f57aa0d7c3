// How much of a scratch card's mask is scratched, measured on the graphics card while the card is
// being scratched: the card's progress material reduces the mask to one pixel, whose red channel
// is read back. Subscribers hear the progress and, once, the completion: all scratched in Erase
// mode, nothing scratched in Restore mode.
#pragma once

#include "game/scratch/scratch_card.h"
#include "platform/base/types/listeners.h"

namespace Game {

class EraseProgress : public engine::Behaviour {
 public:
  base::Ref<ScratchCard> Card;
  // Each takes the progress, 0 to 1.
  base::Listeners<float> OnProgress, OnCompleted;

  float GetProgress() const { return _currentProgress; }
  void UpdateProgress();
  // Completion may be heard again.
  void ResetProgress() { _isCompleted = false; }

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  void MakeDrawing();
  void CalcProgress();

  ScratchCard::ScratchMode _scratchMode = ScratchCard::ScratchMode::Erase;
  std::shared_ptr<engine::RenderTexture> _renderPercent;
  std::shared_ptr<engine::CommandBuffer> _commandBuffer;
  std::shared_ptr<engine::Mesh> _mesh;
  float _currentProgress = 0;
  bool _isCompleted = false;
};

}  // namespace Game
