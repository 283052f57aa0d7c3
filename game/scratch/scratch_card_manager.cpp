/*
 * Builds the materials a card draws with and puts the chosen holder on screen as the card's
 * surface. Waking runs the whole set-up in Init, and SetSprite runs it again with another picture.
 * A material the card already has is kept on each run, while the brush scale, the mode and the
 * holder are applied anew. Init needs both a picture and a card, and changes nothing without them.
 */
#include "game/scratch/scratch_card_manager.h"

#include "game/scratch/scratch_shaders.h"
#include "platform/base/system/log.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"
#include "runtime/host/debug.h"

namespace Game {

ScratchCardManager::ScratchCardManager()
    : MaskShader(ScratchShader("Game/ScratchMask")),
      BrushShader(ScratchShader("Game/ScratchBrush")),
      MaskProgressShader(ScratchShader("Game/ScratchProgress")),
      MaskProgressCutOffShader(ScratchShader("Game/ScratchProgressCutOff")) {}

void ScratchCardManager::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
  Debug::LogWarning("set s");
  ScratchSurfaceSprite = std::move(sprite);
  Init();
}

// Works only on a brush material that Init made; a card that came with its own Eraser is left
// alone. Init gave the card this same material, so no new Init is needed for the change.
void ScratchCardManager::SetEraseTexture(std::shared_ptr<engine::Texture2D> texture) {
  if (eraserMaterial) eraserMaterial->SetMainTexture(std::move(texture));
}

void ScratchCardManager::ResetScratchCard() {
  if (Card) Card->Reset();
}

// A null argument matches no holder, so every holder that exists is switched off.
void ScratchCardManager::ShowOnly(const base::Ref<engine::SceneObject>& shown) {
  for (const auto* holder : {&MeshCard, &SpriteCard, &ImageCard}) {
    if (*holder) (*holder)->SetActive(*holder == shown);
  }
}

namespace {

// A sprite as a mesh: its rectangle in world units around its pivot, with its part of the texture.
std::shared_ptr<engine::Mesh> SpriteMesh(const engine::Sprite& sprite) {
  const base::Rect rect = sprite.GetRect();
  // A sprite without a positive scale is taken at 100 pixels to the unit, which also keeps the
  // division defined: 200 pixels become 2 units.
  const float perUnit = sprite.PixelsPerUnit() > 0 ? sprite.PixelsPerUnit() : 100;
  const float w = rect.width / perUnit, h = rect.height / perUnit;
  // The pivot is a fraction of the size and lands on the mesh's origin: with w 2 and a pivot of
  // 0.5, the mesh runs from -1 to 1.
  const float left = -sprite.Pivot().x * w, bottom = -sprite.Pivot().y * h;
  const base::Vector4 uv = sprite.OuterUV();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {
      {left, bottom, 0}, {left, bottom + h, 0}, {left + w, bottom + h, 0}, {left + w, bottom, 0}};
  // Same corner order as the vertices, from bottom-left clockwise; x and y hold the lower corner,
  // z and w the upper.
  mesh->uv = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
  mesh->colors.assign(4, base::Color{1, 1, 1, 1});
  mesh->triangles = {0, 1, 2, 2, 3, 0};
  return mesh;
}

}  // namespace

void ScratchCardManager::Init() {
  if (!ScratchSurfaceSprite) {
    base::Log::Warning("return");
    return;
  }
  if (!Card) return;
  // The card's own camera wins, then the manager's, then the main one.
  if (!Card->MainCamera) Card->MainCamera = MainCamera ? MainCamera : engine::Camera::Main();
  if (!Card->ScratchSurface) {
    auto surface = std::make_shared<engine::Material>(MaskShader);
    surface->SetMainTexture(ScratchSurfaceSprite->GetTexture());
    Card->ScratchSurface = surface;
  }
  if (!Card->Eraser) {
    eraserMaterial = std::make_shared<engine::Material>(BrushShader);
    eraserMaterial->SetMainTexture(EraseTexture);
    Card->Eraser = eraserMaterial;
  }
  Card->BrushScale = EraseTextureScale;
  Card->SetMode(Mode);
  if (!Card->Progress) {
    auto progress = std::make_shared<engine::Material>(
        ScratchSurfaceSpriteHasAlpha ? MaskProgressCutOffShader : MaskProgressShader);
    if (ScratchSurfaceSpriteHasAlpha) {
      progress->SetFloat(MaskProgressCutOffField, MaskProgressCutOffValue);
    }
    Card->Progress = progress;
  }
  // A card that had a surface material already keeps it, and its holder shows that one.
  const auto surface = Card->ScratchSurface;
  // The other holders are hidden even if the chosen one is missing; the card then keeps the
  // Surface it had.
  switch (RenderType) {
    case ScratchCardRenderType::MeshRenderer:
      ShowOnly(MeshCard);
      if (!MeshCard) return;
      Card->Surface = &MeshCard->GetTransform();
      if (auto renderer = MeshCard->GetComponent<engine::Renderer>()) {
        renderer->SetSharedMaterial(surface);
      }
      break;
    case ScratchCardRenderType::SpriteRenderer: {
      ShowOnly(SpriteCard);
      if (!SpriteCard) return;
      Card->Surface = &SpriteCard->GetTransform();
      auto renderer = SpriteCard->GetComponent<engine::MeshRenderer>();
      if (!renderer) renderer = SpriteCard->AddComponent<engine::MeshRenderer>();
      // Made anew on each run, so the mesh follows the size and pivot of the present sprite.
      renderer->mesh = SpriteMesh(*ScratchSurfaceSprite);
      renderer->SetSharedMaterial(surface);
      break;
    }
    case ScratchCardRenderType::CanvasRenderer:
      ShowOnly(ImageCard);
      if (!ImageCard) return;
      Card->Surface = &ImageCard->GetTransform();
      if (auto image = ImageCard->GetComponent<engine::Image>()) {
        image->SetSprite(ScratchSurfaceSprite);
        image->SetMaterial(surface);
      }
      break;
  }
}

}  // namespace Game
