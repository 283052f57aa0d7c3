/*
 * Registers the scratch card's component classes and their enums with the type registry.
 * DescribeScratchCard is the common entry and runs the three Describe functions in turn. The
 * strings are the registered names and are independent of the C++ ones: renaming a member here
 * needs only its pointer changed, while changing a string changes the name that users of the
 * registry see.
 */
#include "game/scratch/scratch_card_manager.h"
#include "platform/base/types/registry.h"

namespace Game {

void ScratchCard::Describe(base::Registry& types) {
  using T = ScratchCard;
  // The enums are registered ahead of the class whose fields and properties use them.
  types.Enum<Quality>(
      "Game.ScratchCard.Quality",
      {{"Low", Quality::Low}, {"Medium", Quality::Medium}, {"High", Quality::High}});
  types.Enum<ScratchMode>("Game.ScratchCard.ScratchMode",
                          {{"Erase", ScratchMode::Erase}, {"Restore", ScratchMode::Restore}});
  // Mode is a property, not a field, because a write has to go through SetMode, which also
  // switches the Eraser's blend operation; IsScratching has no setter and is read-only. The three
  // ways to empty the mask differ: Clear waits for the next update, ClearInstantly acts within the
  // call, and Reset replaces the mask texture as well. Names labels the parameters of the method
  // just before it.
  types.Class<T, engine::Behaviour>("Game.ScratchCard")
      .Constant("MaskTexProperty", std::string(MaskTexProperty))
      .Constant("MainTexProperty", std::string(MainTexProperty))
      .Constant("SourceTexProperty", std::string(SourceTexProperty))
      .Constant("BlendOpShaderParam", std::string(BlendOpShaderParam))
      .Constant("TouchMaxCount", TouchMaxCount)
      .Field("ManualInitForTest", &T::ManualInitForTest)
      .Field("MainCamera", &T::MainCamera)
      .Field("Surface", &T::Surface)
      .Field("RenderTextureQuality", &T::RenderTextureQuality)
      .Field("Eraser", &T::Eraser)
      .Field("Progress", &T::Progress)
      .Field("ScratchSurface", &T::ScratchSurface)
      .StateField("RenderTexture", &T::RenderTexture)
      .Field("BrushScale", &T::BrushScale)
      .Field("posZ", &T::posZ)
      .Field("canScratch", &T::canScratch)
      .Property("Mode", &T::GetMode, &T::SetMode)
      .Property("IsScratching", &T::IsScratching)
      .Method("SimulateScratch", &T::SimulateScratch)
      .Names("startPos, endPos")
      .Method("FillInstantly", &T::FillInstantly)
      .Method("ClearInstantly", &T::ClearInstantly)
      .Method("Clear", &T::Clear)
      .Method("Reset", &T::Reset)
      .Method("InitScratch", &T::InitScratch);
}

void EraseProgress::Describe(base::Registry& types) {
  using T = EraseProgress;
  // The two listener lists are exposed as they are, and both hand over a float. GetProgress only
  // reads the last measured value. UpdateProgress is there to measure on demand, for instance
  // after FillInstantly, which changes the mask without marking any slot as scratching, so that
  // OnUpdate would not measure it.
  types.Class<T, engine::Behaviour>("Game.EraseProgress")
      .Field("Card", &T::Card)
      .Field("OnProgress", &T::OnProgress)
      .Field("OnCompleted", &T::OnCompleted)
      .Method("GetProgress", &T::GetProgress)
      .Method("UpdateProgress", &T::UpdateProgress)
      .Method("ResetProgress", &T::ResetProgress);
}

void ScratchCardManager::Describe(base::Registry& types) {
  using T = ScratchCardManager;
  using R = ScratchCardRenderType;
  types.Enum<R>("Game.ScratchCardManager.ScratchCardRenderType",
                {{"MeshRenderer", R::MeshRenderer},
                 {"SpriteRenderer", R::SpriteRenderer},
                 {"CanvasRenderer", R::CanvasRenderer}});
  // As in the card's table, each Names must stay directly behind its method: "sprite" belongs to
  // SetSprite and "texture" to SetEraseTexture.
  types.Class<T, engine::Behaviour>("Game.ScratchCardManager")
      .Constant("MaskProgressCutOffField", std::string(MaskProgressCutOffField))
      .Field("MainCamera", &T::MainCamera)
      .Field("RenderType", &T::RenderType)
      .Field("ScratchSurfaceSprite", &T::ScratchSurfaceSprite)
      .Field("ScratchSurfaceSpriteHasAlpha", &T::ScratchSurfaceSpriteHasAlpha)
      .Field("MaskProgressCutOffValue", &T::MaskProgressCutOffValue)
      .Field("EraseTexture", &T::EraseTexture)
      .Field("EraseTextureScale", &T::EraseTextureScale)
      .Field("Card", &T::Card)
      .Field("Mode", &T::Mode)
      .Field("Progress", &T::Progress)
      .Field("MeshCard", &T::MeshCard)
      .Field("SpriteCard", &T::SpriteCard)
      .Field("ImageCard", &T::ImageCard)
      .Field("MaskShader", &T::MaskShader)
      .Field("BrushShader", &T::BrushShader)
      .Field("MaskProgressShader", &T::MaskProgressShader)
      .Field("MaskProgressCutOffShader", &T::MaskProgressCutOffShader)
      .Method("SetSprite", &T::SetSprite)
      .Names("sprite")
      .Method("Init", &T::Init)
      .Method("SetEraseTexture", &T::SetEraseTexture)
      .Names("texture")
      .Method("ResetScratchCard", &T::ResetScratchCard);
}

// The card comes first; the Card field of EraseProgress refers to it.
void DescribeScratchCard(base::Registry& types) {
  ScratchCard::Describe(types);
  EraseProgress::Describe(types);
  ScratchCardManager::Describe(types);
}

}  // namespace Game
