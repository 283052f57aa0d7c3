#include "platform/base/types/registry.h"
#include "presentation/util/particle_utility.h"
#include "presentation/util/render_queue.h"
#include "presentation/util/transform_utility.h"
#include "presentation/util/ui_utility.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {
namespace {

using engine::RectTransform, engine::Transform;

void DescribeTransforms(base::Registry& types) {
  using X = TransformExtensions;
  types.Extend<Transform>()
      .Method("SetScale", &X::SetScale)
      .Method("SetLocalPosX", &X::SetLocalPosX)
      .Method("SetLocalPosY", &X::SetLocalPosY)
      .Method("SetLocalPosZ", &X::SetLocalPosZ)
      .Method("SetLocalPos", &X::SetLocalPos);
  using R = RectTransformExtensions;
  types.Extend<RectTransform>()
      .Method("SetAnchoredPosX", &R::SetAnchoredPosX)
      .Method("SetAnchoredPosY", &R::SetAnchoredPosY)
      .Method("SetAnchoredPos", &R::SetAnchoredPos)
      .Method("SetLocalEulerAngles", &R::SetLocalEulerAngles);
  using U = TransformUtility;
  types.Statics("Framework.TransformUtility")
      .Static("SetLocalPosX", &U::SetLocalPosX)
      .Static("SetLocalPosY", &U::SetLocalPosY)
      .Static("SetLocalPosZ", &U::SetLocalPosZ)
      .Static("SetLocalPos", &U::SetLocalPos)
      .Static("SetAnchoredPosX", &U::SetAnchoredPosX)
      .Static("SetAnchoredPosY", &U::SetAnchoredPosY)
      .Static("SetAnchoredPos", &U::SetAnchoredPos)
      .Static("SetWidth", &U::SetWidth)
      .Static("SetHeight", &U::SetHeight)
      .Static("SetSize", &U::SetSize)
      .Static("SetScaleX", &U::SetScaleX)
      .Static("SetScaleY", &U::SetScaleY)
      .Static("SetScaleZ", &U::SetScaleZ)
      .Static("SetScale", &U::SetScale);
}

void DescribeParticles(base::Registry& types) {
  using P = ParticleUtility;
  types.Statics("Framework.ParticleUtility")
      .Static("SetParticleColor", &P::SetParticleColor)
      .Static("SetParticleScale", &P::SetParticleScale)
      .Static("SetParticleScaleX", &P::SetParticleScaleX)
      .Static("SetParticleScaleY", &P::SetParticleScaleY)
      .Static("GetLoop", &P::GetLoop)
      .Static("SetLoop", &P::SetLoop)
      .Static("GetDuration", &P::GetDuration)
      .Static("SetDuration", &P::SetDuration)
      .Static("SetRenderMaterial", &P::SetRenderMaterial)
      .Static("SetTrailRenderMaterial", &P::SetTrailRenderMaterial);
}

void DescribeUtility(base::Registry& types) {
  using U = UIUtility;
  using OneColor = void (*)(const Ref<SceneObject>&, base::Color);
  using Colors = void (*)(const Ref<SceneObject>&, const std::vector<base::Color>&);
  types.Statics("Framework.Utility")
      .Static("GetResolution", &U::GetResolution)
      .Static("GetCanvasSize", &U::GetCanvasSize)
      .Static("GetTransformPath", &U::GetTransformPath)
      .Static("ForceRebuildLayoutImmediate", &U::ForceRebuildLayoutImmediate)
      .Static("ScreenPointToLocalPoint", &U::ScreenPointToLocalPoint)
      .Static("ScreenPointToLocalPoints", &U::ScreenPointToLocalPoints)
      .Static("SetOverrideSorting", &U::SetOverrideSorting)
      .Static("ResetOverrideSorting", &U::ResetOverrideSorting)
      .Static("GetOrAddCanvasGroup", &U::GetOrAddCanvasGroup)
      .Static("SetAdditionShaderChannelsTexCoord1", &U::SetAdditionShaderChannelsTexCoord1)
      .Static("SetMeshRenderColor", static_cast<OneColor>(&U::SetMeshRenderColor))
      .Static("SetMeshRenderColor", static_cast<Colors>(&U::SetMeshRenderColor))
      .Static("MeshRendererFade",
              [](const Ref<SceneObject>& object, const std::optional<std::vector<float>>& alphas,
                 float seconds, const base::Function& onComplete) {
                std::function<void()> done;
                if (onComplete) done = [onComplete] { LuaFunctionHelper::Call(onComplete); };
                U::MeshRendererFade(object, alphas.value_or(std::vector<float>{}), seconds, done);
              })
      .Static("GetMeshMaterialColors", &U::GetMeshMaterialColors)
      .Static("SetMeshSprite", &U::SetMeshSprite)
      .Static("SetMaterial", &U::SetMaterial)
      .Static("SetSkeletonGraphicAlpha", &U::SetSkeletonGraphicAlpha)
      .Static("GetTextPreferredWidth", &U::GetTextPreferredWidth)
      .Static("SetTextAlignment", &U::SetTextAlignment)
      .Static("SetTextMeshPro", &U::SetTextMeshPro)
      .Static("GetWorldCorners", &U::GetWorldCorners)
      .Static("GetParticleSystemLifeTime", &U::GetParticleSystemLifeTime)
      .Static("PlayParticles", &U::PlayParticles)
      .Static("Set3DParticlesOrder", &U::Set3DParticlesOrder)
      .Static("SyncAnimatorState", &U::SyncAnimatorState)
      .Static("DealClickAudio", &U::DealClickAudio)
      .Static("SetBehaviourEnabled", &U::SetBehaviourEnabled)
      .Static("SetPlayVideoEnd", &U::SetPlayVideoEnd)
      .Static("SetPlayVideoStart", &U::SetPlayVideoStart)
      .Static("SetGameObjectLayer", &U::SetGameObjectLayer)
      .Static("SetLayerHierarchy", &U::SetLayerHierarchy)
      .Static("SetPosConstraintSource", &U::SetPosConstraintSource)
      .Static("SetGradientColor", &U::SetGradientColor)
      .Static("CreateSprite", &U::CreateSprite);
}

}  // namespace

void RenderQueue::Describe(base::Registry& types) {
  types.Enum<MaterialType>("Framework.MaterialType", {{"Shared", MaterialType::Shared},
                                                      {"Instance", MaterialType::Instance}});
  types.Class<RenderQueue, engine::Behaviour>("Framework.RenderQueue")
      .Field("_renderQueue", &RenderQueue::_renderQueue)
      .Field("_targetMaterial", &RenderQueue::_targetMaterial);
}

void SetNativeSize::Describe(base::Registry& types) {
  types.Class<SetNativeSize, engine::Behaviour>("Framework.SetNativeSize");
}

void DescribeUIUtilities(base::Registry& types) {
  DescribeTransforms(types);
  DescribeParticles(types);
  DescribeUtility(types);
  RenderQueue::Describe(types);
  SetNativeSize::Describe(types);
}

}  // namespace Framework
