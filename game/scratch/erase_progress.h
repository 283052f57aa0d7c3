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
  // What hears the progress, 0 to 1.
  using ProgressHandler = base::Listeners<float>::Callback;

  base::Ref<ScratchCard> Card;
  base::Listeners<float> OnProgress, OnCompleted;  // of ProgressHandler

  float GetProgress() const { return currentProgress; }
  void UpdateProgress();
  // Completion may be heard again.
  void ResetProgress() { isCompleted = false; }

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  void MakeDrawing();
  void CalcProgress();

  ScratchCard::ScratchMode scratchMode = ScratchCard::ScratchMode::Erase;
  std::shared_ptr<engine::RenderTexture> renderPercent;
  std::shared_ptr<engine::CommandBuffer> commandBuffer;
  std::shared_ptr<engine::Mesh> mesh;
  float currentProgress = 0;
  bool isCompleted = false;
};

}  // namespace Game
