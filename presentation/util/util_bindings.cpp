/*
 * Publishes the C++ UI helpers to the scripts through the type registry. DescribeUIUtilities is
 * the entry point and passes one registry through the describing functions here. Each chain opens
 * with what it describes (an extended engine type, a table of static functions, an enum or a
 * class) and then adds entries to it. A Names call belongs to the entry just before it and lists
 * the parameters in C++ order, so the two must stay together. Apart from one lambda for
 * MeshRendererFade, the entries point straight at the C++ functions.
 */
#include "platform/base/types/registry.h"
#include "presentation/util/particle_utility.h"
#include "presentation/util/render_queue.h"
#include "presentation/util/transform_utility.h"
#include "presentation/util/ui_utility.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {
namespace {

using engine::RectTransform, engine::Transform;

// The same names occur twice here with different parameters. SetLocalPos and SetAnchoredPos take
// separate coordinates as methods of the transform, but a target and one position as functions of
// Framework.TransformUtility. Check which group an entry belongs to before changing its names.
void DescribeTransforms(base::Registry& types) {
  using X = TransformExtensions;
  types.Extend<Transform>()
      .Method("SetScale", &X::SetScale)
      .Names("x, y")
      .Method("SetLocalPosX", &X::SetLocalPosX)
      .Names("x")
      .Method("SetLocalPosY", &X::SetLocalPosY)
      .Names("y")
      .Method("SetLocalPosZ", &X::SetLocalPosZ)
      .Names("z")
      .Method("SetLocalPos", &X::SetLocalPos)
      .Names("x, y, z");
  using R = RectTransformExtensions;
  types.Extend<RectTransform>()
      .Method("SetAnchoredPosX", &R::SetAnchoredPosX)
      .Names("x")
      .Method("SetAnchoredPosY", &R::SetAnchoredPosY)
      .Names("y")
      .Method("SetAnchoredPos", &R::SetAnchoredPos)
      .Names("x, y")
      .Method("SetLocalEulerAngles", &R::SetLocalEulerAngles)
      .Names("x, y, z");
  using U = TransformUtility;
  types.Statics("Framework.TransformUtility")
      .Static("SetLocalPosX", &U::SetLocalPosX)
      .Names("target, x")
      .Static("SetLocalPosY", &U::SetLocalPosY)
      .Names("target, y")
      .Static("SetLocalPosZ", &U::SetLocalPosZ)
      .Names("target, z")
      .Static("SetLocalPos", &U::SetLocalPos)
      .Names("target, position")
      .Static("SetAnchoredPosX", &U::SetAnchoredPosX)
      .Names("target, x")
      .Static("SetAnchoredPosY", &U::SetAnchoredPosY)
      .Names("target, y")
      .Static("SetAnchoredPos", &U::SetAnchoredPos)
      .Names("target, position")
      .Static("SetWidth", &U::SetWidth)
      .Names("target, width")
      .Static("SetHeight", &U::SetHeight)
      .Names("target, height")
      .Static("SetSize", &U::SetSize)
      .Names("target, size")
      .Static("SetScaleX", &U::SetScaleX)
      .Names("target, x")
      .Static("SetScaleY", &U::SetScaleY)
      .Names("target, y")
      .Static("SetScaleZ", &U::SetScaleZ)
      .Names("target, z")
      .Static("SetScale", &U::SetScale)
      .Names("target, scale");
}

// Nothing is attached to an engine type here: the target comes first, and the setters take one new
// value after it.
void DescribeParticles(base::Registry& types) {
  using P = ParticleUtility;
  types.Statics("Framework.ParticleUtility")
      .Static("SetParticleColor", &P::SetParticleColor)
      .Names("target, color")
      .Static("SetParticleScale", &P::SetParticleScale)
      .Names("target, scale")
      .Static("SetParticleScaleX", &P::SetParticleScaleX)
      .Names("target, x")
      .Static("SetParticleScaleY", &P::SetParticleScaleY)
      .Names("target, y")
      .Static("GetLoop", &P::GetLoop)
      .Names("target")
      .Static("SetLoop", &P::SetLoop)
      .Names("target, loop")
      .Static("GetDuration", &P::GetDuration)
      .Names("target")
      .Static("SetDuration", &P::SetDuration)
      .Names("target, seconds")
      .Static("SetRenderMaterial", &P::SetRenderMaterial)
      .Names("target, material")
      .Static("SetTrailRenderMaterial", &P::SetTrailRenderMaterial)
      .Names("target, material");
}

// CachedCanvasSize, TintFirst and NormalBlend of UIUtility are not registered, so they are for C++
// callers. A parameter added to one of the other functions has to be added to its Names string
// too.
void DescribeUtility(base::Registry& types) {
  using U = UIUtility;
  using OneColor = void (*)(const Ref<SceneObject>&, base::Color);
  using Colors = void (*)(const Ref<SceneObject>&, const std::vector<base::Color>&);
  // SetMeshRenderColor has two overloads, so its bare address would be ambiguous. The casts to
  // OneColor and Colors pick one each, and both are registered under the same name. GetResolution
  // and GetCanvasSize take no parameters and so have no Names call.
  types.Statics("Framework.Utility")
      .Static("GetResolution", &U::GetResolution)
      .Static("GetCanvasSize", &U::GetCanvasSize)
      .Static("GetTransformPath", &U::GetTransformPath)
      .Names("transform, editorOnly")
      .Static("ForceRebuildLayoutImmediate", &U::ForceRebuildLayoutImmediate)
      .Names("rect")
      .Static("ScreenPointToLocalPoint", &U::ScreenPointToLocalPoint)
      .Names("rect, screenPoint, camera")
      .Static("ScreenPointToLocalPoints", &U::ScreenPointToLocalPoints)
      .Names("screenPoint, camera, rects")
      .Static("SetOverrideSorting", &U::SetOverrideSorting)
      .Names("object, blockRaycaster, order")
      .Static("ResetOverrideSorting", &U::ResetOverrideSorting)
      .Names("object")
      .Static("GetOrAddCanvasGroup", &U::GetOrAddCanvasGroup)
      .Names("object")
      .Static("SetAdditionShaderChannelsTexCoord1", &U::SetAdditionShaderChannelsTexCoord1)
      .Names("canvas")
      .Static("SetMeshRenderColor", static_cast<OneColor>(&U::SetMeshRenderColor))
      .Names("object, color")
      .Static("SetMeshRenderColor", static_cast<Colors>(&U::SetMeshRenderColor))
      .Names("object, colors")
      .Static("MeshRendererFade",
              [](const Ref<SceneObject>& object, const std::optional<std::vector<float>>& alphas,
                 float seconds, const base::Function& onComplete) {
                // Stays an empty std::function when the script passes no callback, instead of
                // wrapping a function that is not there.
                std::function<void()> done;
                // The capture is by value, because the tweens complete after this call has
                // returned and its parameters are gone. With three own materials it runs three
                // times.
                if (onComplete) done = [onComplete] { LuaFunctionHelper::Call(onComplete); };
                // A script may leave out the alphas; the empty list then means a fade to 0 for all
                // the materials.
                U::MeshRendererFade(object, alphas.value_or(std::vector<float>{}), seconds, done);
              })
      .Names("object, alphas, seconds, onComplete: fun()")
      .Static("GetMeshMaterialColors", &U::GetMeshMaterialColors)
      .Names("object")
      .Static("SetMeshSprite", &U::SetMeshSprite)
      .Names("renderer, sprite")
      .Static("SetMaterial", &U::SetMaterial)
      .Names("object, material")
      .Static("SetSkeletonGraphicAlpha", &U::SetSkeletonGraphicAlpha)
      .Names("object, alpha")
      .Static("GetTextPreferredWidth", &U::GetTextPreferredWidth)
      .Names("object, text")
      .Static("SetTextAlignment", &U::SetTextAlignment)
      .Names("object, alignment: Engine.TextAnchor|integer")
      .Doc("alignment runs from 0 upper left to 8 lower right, row by row")
      .Static("SetTextMeshPro", &U::SetTextMeshPro)
      .Names("object, text")
      .Static("GetWorldCorners", &U::GetWorldCorners)
      .Names("object")
      .Static("GetParticleSystemLifeTime", &U::GetParticleSystemLifeTime)
      .Names("object")
      .Static("PlayParticles", &U::PlayParticles)
      .Names("object, onEnd: fun()")
      .Static("Set3DParticlesOrder", &U::Set3DParticlesOrder)
      .Names("object, order")
      .Static("SyncAnimatorState", &U::SyncAnimatorState)
      .Names("source, target, names, layer")
      .Static("DealClickAudio", &U::DealClickAudio)
      .Names("object, add")
      .Static("SetBehaviourEnabled", &U::SetBehaviourEnabled)
      .Names("object, typeName, enabled")
      .Static("SetPlayVideoEnd", &U::SetPlayVideoEnd)
      .Names("object, handler: fun()")
      .Static("SetPlayVideoStart", &U::SetPlayVideoStart)
      .Names("object, handler: fun()")
      .Static("SetGameObjectLayer", &U::SetGameObjectLayer)
      .Names("object, layer")
      .Static("SetLayerHierarchy", &U::SetLayerHierarchy)
      .Names("transform, layer")
      .Static("SetPosConstraintSource", &U::SetPosConstraintSource)
      .Names("object, source")
      .Static("SetGradientColor", &U::SetGradientColor)
      .Names("object, color1, color2")
      .Static("CreateSprite", &U::CreateSprite)
      .Names("base, icon, count");
}

}  // namespace

// As a static member this can take the address of the component's fields whatever their access.
// The strings are the registered names: renaming a C++ member does not change them.
void RenderQueue::Describe(base::Registry& types) {
  types.Enum<MaterialType>("Framework.MaterialType", {{"Shared", MaterialType::Shared},
                                                      {"Instance", MaterialType::Instance}});
  types.Class<RenderQueue, engine::Behaviour>("Framework.RenderQueue")
      .Field("_renderQueue", &RenderQueue::_renderQueue)
      .Field("_targetMaterial", &RenderQueue::_targetMaterial);
}

// There are no fields or methods to describe; this makes the component known by name, with
// Behaviour as its base.
void SetNativeSize::Describe(base::Registry& types) {
  types.Class<SetNativeSize, engine::Behaviour>("Framework.SetNativeSize");
}

// The describing functions above that belong to no class sit in an unnamed namespace, so other
// files reach them through this one. A new one takes effect once it is called here.
void DescribeUIUtilities(base::Registry& types) {
  DescribeTransforms(types);
  DescribeParticles(types);
  DescribeUtility(types);
  RenderQueue::Describe(types);
  SetNativeSize::Describe(types);
}

}  // namespace Framework
