#include "game/scratch/erase_progress.h"

namespace Game {

void EraseProgress::OnStart() {
  if (Card) _scratchMode = Card->GetMode();
  MakeDrawing();
}

void EraseProgress::MakeDrawing() {
  if (_commandBuffer) return;
  _commandBuffer = std::make_shared<engine::CommandBuffer>("EraseProgress");
  _renderPercent = std::make_shared<engine::RenderTexture>(1, 1);
  _renderPercent->name = "scratch progress";
  _renderPercent->BindTarget();  // created at once
  _mesh = std::make_shared<engine::Mesh>();
  _mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  _mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  _mesh->triangles = {0, 1, 2, 2, 3, 0};
  _mesh->colors.assign(4, base::Color{1, 1, 1, 1});
}

void EraseProgress::OnUpdate() {
  if (!Card) return;
  if (Card->GetMode() != _scratchMode) {
    _scratchMode = Card->GetMode();
    _isCompleted = false;
  }
  if (Card->IsScratching() && !_isCompleted) UpdateProgress();
}

void EraseProgress::UpdateProgress() {
  if (!Card || !Card->Progress) return;
  MakeDrawing();
  _commandBuffer->Clear();
  _commandBuffer->SetOrthographic(0, 1, 0, 1);
  _commandBuffer->SetRenderTarget(_renderPercent);
  // The reduction replaces the pixel, whatever it held.
  _commandBuffer->ClearRenderTarget(false, true, {0, 0, 0, 0});
  _commandBuffer->DrawMesh(_mesh, {}, Card->Progress);
  _commandBuffer->Execute();
  _commandBuffer->Clear();
  CalcProgress();
}

void EraseProgress::CalcProgress() {
  if (_isCompleted) return;
  const auto before = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(_renderPercent);
  engine::Texture2D read(1, 1);
  read.ReadPixels({0, 0, 1, 1}, 0, 0);
  engine::RenderTexture::SetActive(before);
  _currentProgress = read.GetPixel(0, 0).r;
  if (OnProgress.Count() > 0) OnProgress.Invoke(_currentProgress);
  // Heard whether or not anyone follows the progress.
  const bool done = _scratchMode == ScratchCard::ScratchMode::Erase ? _currentProgress == 1
                                                                    : _currentProgress == 0;
  if (!done) return;
  _isCompleted = true;
  if (OnCompleted.Count() > 0) OnCompleted.Invoke(_currentProgress);
}

}  // namespace Game
