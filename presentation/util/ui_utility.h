// The toolkit's share of the scripts' Framework.Utility table: paths and layers of objects,
// canvases and sorting, mesh and material colours, text measuring, particle playback, video
// events, position constraints and an icon sheet drawn onto a copy of a sprite. The runtime's
// Utility gives the same table its files, times and texts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"

namespace Framework {

using base::Ref;
using engine::SceneObject;

class UIUtility {
 public:
  // The material properties that the operations below read and write.
  static constexpr const char* kTintColor = "_TintColor";
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";
  static constexpr const char* kMain_Tex = "_Main_Tex";

  // The screen's current size in pixels.
  static base::Vector2 GetResolution();
  // The canvas in reference units: the height stays 1440 on screens wider than the design of
  // 810 x 1440, the width 810 on taller ones. Computed again on every call.
  static base::Vector2 GetCanvasSize();
  // The same, computed on first use and kept for the run; (0, 0) counts as not yet computed.
  static base::Vector2 CachedCanvasSize();

  // "Root/Panel/Icon"; with editorOnly outside the editor only "Icon".
  static std::string GetTransformPath(const Ref<engine::Transform>& transform, bool editorOnly);
  static void ForceRebuildLayoutImmediate(const Ref<engine::RectTransform>& rect);
  // (0, 0) when the camera's ray runs along the rectangle's plane.
  static base::Vector2 ScreenPointToLocalPoint(const Ref<engine::RectTransform>& rect,
                                               base::Vector2 screenPoint,
                                               const Ref<engine::Camera>& camera);
  static std::vector<base::Vector2> ScreenPointToLocalPoints(
      base::Vector2 screenPoint, const Ref<engine::Camera>& camera,
      const std::vector<Ref<engine::RectTransform>>& rects);

  // A canvas of its own, sorted apart from its parent's, and a raycaster when it blocks rays.
  static void SetOverrideSorting(const Ref<SceneObject>& object, bool blockRaycaster, int order);
  static void ResetOverrideSorting(const Ref<SceneObject>& object);
  static Ref<engine::CanvasGroup> GetOrAddCanvasGroup(const Ref<SceneObject>& object);
  static void SetAdditionShaderChannelsTexCoord1(const Ref<engine::Canvas>& canvas);

  // The colour property of a material: "_TintColor" when it has one, else "_Color".
  static const char* TintFirst(const engine::Material& material);
  static void SetMeshRenderColor(const Ref<SceneObject>& object, base::Color color);
  static void SetMeshRenderColor(const Ref<SceneObject>& object,
                                 const std::vector<base::Color>& colors);
  // Tweens the alpha of each own material (tint-first) to alphas[i], 0 for all when none are
  // given, over the seconds; `onComplete` runs once for each material as its tween completes.
  static void MeshRendererFade(const Ref<SceneObject>& object, const std::vector<float>& alphas,
                               float seconds, const std::function<void()>& onComplete);
  static std::vector<float> GetMeshMaterialColors(const Ref<SceneObject>& object);
  static void SetMeshSprite(const Ref<engine::MeshRenderer>& renderer,
                            const std::shared_ptr<engine::Sprite>& sprite);
  static void SetMaterial(const Ref<SceneObject>& object,
                          const std::shared_ptr<engine::Material>& material);

  static void SetSkeletonGraphicAlpha(const Ref<SceneObject>& object, float alpha);
  // In layout units: the text's own settings at its pixels per unit.
  static float GetTextPreferredWidth(const Ref<SceneObject>& object, const std::string& text);
  // 0 upper left to 8 lower right, row by row.
  static void SetTextAlignment(const Ref<SceneObject>& object, int alignment);
  static void SetTextMeshPro(const Ref<SceneObject>& object, const std::string& text);
  // A Lua table of the four world corners from 1: bottom left, top left, top right, bottom right.
  static base::Table GetWorldCorners(const Ref<SceneObject>& object);

  // Over the active systems of the object and its children.
  static float GetParticleSystemLifeTime(const Ref<SceneObject>& object);
  // Plays them all from the start and calls onEnd once the longest start lifetime has passed.
  static void PlayParticles(const Ref<SceneObject>& object, const base::Function& onEnd);
  static void Set3DParticlesOrder(const Ref<SceneObject>& object, int order);

  // Plays the source's current state on the target, on the same layer at the same normalized
  // time, when the state is one of `names` (the first that matches); 0 then, else 1 and nothing.
  static int SyncAnimatorState(const Ref<engine::Animator>& source,
                               const Ref<engine::Animator>& target,
                               const std::vector<std::string>& names, int layer);
  // Gives the object a click sound unless it has one, or takes it away.
  static void DealClickAudio(const Ref<SceneObject>& object, bool add);

  // The object's component of that described type name, when it is a behaviour.
  static void SetBehaviourEnabled(const Ref<SceneObject>& object, const std::string& typeName,
                                  bool enabled);
  // Each handler stays for the player's life and calls the function every time.
  static void SetPlayVideoEnd(const Ref<SceneObject>& object, const base::Function& function);
  static void SetPlayVideoStart(const Ref<SceneObject>& object, const base::Function& function);
  // The object and all its children, inactive ones too.
  static void SetGameObjectLayer(const Ref<SceneObject>& object, int layer);
  static void SetLayerHierarchy(const Ref<engine::Transform>& transform, int layer);
  static void SetPosConstraintSource(const Ref<SceneObject>& object,
                                     const Ref<engine::Transform>& source);

  // The two colours of the object's two-colour gradient effect: the first at the top (or left).
  static void SetGradientColor(const Ref<SceneObject>& object, base::Color color1,
                               base::Color color2);

  // A copy of the base sprite's texture with `count` icons in up to three rows, filled from the
  // top; the caller owns the new sprite and texture.
  static std::shared_ptr<engine::Sprite> CreateSprite(const std::shared_ptr<engine::Sprite>& base,
                                                      const std::shared_ptr<engine::Sprite>& icon,
                                                      int count);
  // The cover over the background by the cover's alpha; the result is opaque.
  static base::Color NormalBlend(base::Color background, base::Color cover);
};

}  // namespace Framework
