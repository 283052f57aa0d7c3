/*
 * Draws the card's mask through its Progress material into a one-pixel target and reads that pixel
 * back. OnUpdate asks for this while the card is being scratched and completion has not been
 * reported. UpdateProgress draws, then CalcProgress reads, tells the listeners and sets
 * isCompleted, which a change of mode or ResetProgress lowers again.
 */
#include "game/scratch/erase_progress.h"

namespace Game {

void EraseProgress::OnStart() {
  if (Card) scratchMode = Card->GetMode();
  MakeDrawing();
}

void EraseProgress::MakeDrawing() {
  if (commandBuffer) return;
  commandBuffer = std::make_shared<engine::CommandBuffer>("EraseProgress");
  renderPercent = std::make_shared<engine::RenderTexture>(1, 1);
  renderPercent->name = "scratch progress";
  renderPercent->BindTarget();  // created at once
  mesh = std::make_shared<engine::Mesh>();
  // A unit square, matching the 0 to 1 projection in UpdateProgress, so it covers the whole pixel.
  mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->triangles = {0, 1, 2, 2, 3, 0};
  mesh->colors.assign(4, base::Color{1, 1, 1, 1});
}

void EraseProgress::OnUpdate() {
  if (!Card) return;
  if (Card->GetMode() != scratchMode) {
    scratchMode = Card->GetMode();
    isCompleted = false;
  }
  if (Card->IsScratching() && !isCompleted) UpdateProgress();
}

void EraseProgress::UpdateProgress() {
  if (!Card || !Card->Progress) return;
  MakeDrawing();
  commandBuffer->Clear();
  commandBuffer->SetOrthographic(0, 1, 0, 1);
  commandBuffer->SetRenderTarget(renderPercent);
  // The reduction replaces the pixel, whatever it held.
  commandBuffer->ClearRenderTarget(false, true, {0, 0, 0, 0});
  commandBuffer->DrawMesh(mesh, {}, Card->Progress);
  commandBuffer->Execute();
  commandBuffer->Clear();
  CalcProgress();
}

void EraseProgress::CalcProgress() {
  // After completion a direct UpdateProgress still redraws the pixel, but the stored progress
  // stays as it was.
  if (isCompleted) return;
  const auto before = engine::RenderTexture::Active();
  // ReadPixels takes from the active target, so ours is active for the read and the former one is
  // put back.
  engine::RenderTexture::SetActive(renderPercent);
  engine::Texture2D read(1, 1);
  read.ReadPixels({0, 0, 1, 1}, 0, 0);
  engine::RenderTexture::SetActive(before);
  currentProgress = read.GetPixel(0, 0).r;
  if (OnProgress.Count() > 0) OnProgress.Invoke(currentProgress);
  // Heard whether or not anyone follows the progress.
  const bool done =
      scratchMode == ScratchCard::ScratchMode::Erase ? currentProgress == 1 : currentProgress == 0;
  if (!done) return;
  // Set before the listeners run, so that one calling ResetProgress has the last word.
  isCompleted = true;
  if (OnCompleted.Count() > 0) OnCompleted.Invoke(currentProgress);
}

}  // namespace Game
