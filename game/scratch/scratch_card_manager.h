// Sets a scratch card up from a picture: makes the surface, brush and progress materials from its
// shaders (the card's own by default), chooses which of three holders shows the surface (a mesh, a
// sprite drawn as a mesh, or a UI image) and hands the card that holder's transform. The card
// makes its mask itself, when it starts with ManualInitForTest or when scripts call InitScratch.
#pragma once

#include "game/scratch/erase_progress.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

class ScratchCardManager : public engine::Behaviour {
 public:
  enum class ScratchCardRenderType { MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2 };
  static constexpr const char* MaskProgressCutOffField = "_CutOff";

  ScratchCardManager();

  base::Ref<engine::Camera> MainCamera;
  ScratchCardRenderType RenderType = ScratchCardRenderType::MeshRenderer;
  std::shared_ptr<engine::Sprite> ScratchSurfaceSprite;
  bool ScratchSurfaceSpriteHasAlpha = false;
  float MaskProgressCutOffValue = 0.33f;
  std::shared_ptr<engine::Texture2D> EraseTexture;
  base::Vector2 EraseTextureScale{1, 1};
  base::Ref<ScratchCard> Card;
  ScratchCard::ScratchMode Mode = ScratchCard::ScratchMode::Erase;
  base::Ref<EraseProgress> Progress;
  base::Ref<engine::SceneObject> MeshCard, SpriteCard, ImageCard;
  std::shared_ptr<engine::Shader> MaskShader, BrushShader, MaskProgressShader,
      MaskProgressCutOffShader;

  void SetSprite(std::shared_ptr<engine::Sprite> sprite);
  void Init();
  void SetEraseTexture(std::shared_ptr<engine::Texture2D> texture);
  void ResetScratchCard();

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override { Init(); }

 private:
  void ShowOnly(const base::Ref<engine::SceneObject>& shown);

  std::shared_ptr<engine::Material> eraserMaterial;
};

}  // namespace Game
