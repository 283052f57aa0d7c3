/*
 * Helpers for interface code: screen and canvas sizes, layout, canvas sorting, material colours,
 * text, particles, animators, video, layers and a composed icon sprite. The usual path is to take
 * a scene object, find its live component and act on it at once. What outlasts a call is the
 * cached canvas size, the fade tweens, the delayed particle callback and the video handlers.
 * Missing input is treated in two ways: some helpers return early or answer 0, while others
 * dereference directly and need both the object and the component to exist, so check which kind
 * you call.
 */
#include "presentation/util/ui_utility.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/effects/particle_system.h"
#include "platform/engine/effects/skeleton_graphic.h"
#include "platform/engine/effects/video_player.h"
#include "platform/engine/input/raycaster.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/live_components.h"
#include "platform/engine/scene/position_constraint.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/gradient.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/text.h"
#include "presentation/adapt/screen_adaptiver.h"
#include "presentation/audio/click_audio.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/util/utility.h"

namespace Framework {

using base::Color, base::Vector2;
using engine::Canvas, engine::MeshRenderer, engine::ParticleSystem;

namespace {

// The object and every descendant, inactive ones too.
void EachInTree(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  visit(object);
  // The list is a local copy taken after the visit, so the loop does not depend on the object's
  // own list staying unchanged while the descendants are visited.
  const std::vector<SceneObject*> children = object.Children();
  for (SceneObject* child : children) EachInTree(*child, visit);
}

// Null and doomed entries are dropped here, so PlayParticles and GetParticleSystemLifeTime can use
// every entry without a test.
std::vector<Ref<ParticleSystem>> ActiveSystems(const SceneObject& object) {
  std::vector<Ref<ParticleSystem>> systems;
  for (const auto& component :
       object.GetComponents(base::ClassOf<ParticleSystem>(), SceneObject::Search::Children)) {
    if (component && !component->IsDoomed()) {
      systems.emplace_back(static_cast<ParticleSystem*>(component.Get()));
    }
  }
  return systems;
}

}  // namespace

Vector2 UIUtility::GetResolution() {
  return {float(engine::Screen::Width()), float(engine::Screen::Height())};
}

Vector2 UIUtility::GetCanvasSize() { return ScreenAdaptiver::GetCanvasSize(); }

// Measures once and then keeps the answer, so a later change of the canvas does not show here;
// GetCanvasSize gives the current value.
Vector2 UIUtility::CachedCanvasSize() {
  struct Cache {
    Vector2 size;
  };
  Vector2& size = base::Global<Cache>().size;
  // A zero size doubles as the mark for "not measured yet", so a zero measurement is not kept and
  // the next call tries again.
  if (size == Vector2{}) size = GetCanvasSize();
  return size;
}

// Walks up the parents and puts each name in front: "Text" becomes "Panel/Text", then
// "Root/Panel/Text". With `editorOnly` set, a run outside the editor skips the walk and gets the
// object's bare name. The transform must not be null.
std::string UIUtility::GetTransformPath(const Ref<engine::Transform>& transform, bool editorOnly) {
  const engine::Transform& own = *transform;
  if (editorOnly && !engine::Application::Facts().editor) return own.Owner().Name();
  std::string path = own.Owner().Name();
  for (Ref<engine::Transform> up = own.Parent(); up; up = up->Parent()) {
    path.insert(0, "/").insert(0, up->Owner().Name());
  }
  return path;
}

void UIUtility::ForceRebuildLayoutImmediate(const Ref<engine::RectTransform>& rect) {
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// A point that cannot be converted comes back as (0, 0), which a caller cannot tell from a real
// hit on the local origin.
Vector2 UIUtility::ScreenPointToLocalPoint(const Ref<engine::RectTransform>& rect,
                                           Vector2 screenPoint, const Ref<engine::Camera>& camera) {
  return rect->ScreenPointToLocal(screenPoint, camera).value_or(Vector2{});
}

// The answers keep the order and number of `rects`, so the indexes match; a point that cannot be
// converted still takes its place, as (0, 0).
std::vector<Vector2> UIUtility::ScreenPointToLocalPoints(
    Vector2 screenPoint, const Ref<engine::Camera>& camera,
    const std::vector<Ref<engine::RectTransform>>& rects) {
  std::vector<Vector2> points;
  points.reserve(rects.size());
  for (const auto& rect : rects)
    points.push_back(ScreenPointToLocalPoint(rect, screenPoint, camera));
  return points;
}

// Reuses the canvas and raycaster when the object has them and adds them otherwise. Passing false
// for `blockRaycaster` adds none, but does not remove one that is already there.
void UIUtility::SetOverrideSorting(const Ref<SceneObject>& object, bool blockRaycaster, int order) {
  if (!object) return;
  const Ref<Canvas> canvas = engine::LiveOrAddedComponent<Canvas>(*object);
  if (blockRaycaster) engine::LiveOrAddedComponent<engine::GraphicRaycaster>(*object);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}

// Destroys the raycaster and then the canvas, the reverse of the order in which SetOverrideSorting
// obtains them. It does not know who added them, so components that the object had from the start
// go too.
void UIUtility::ResetOverrideSorting(const Ref<SceneObject>& object) {
  if (!object) return;
  if (const auto raycaster = engine::LiveComponent<engine::GraphicRaycaster>(*object)) {
    engine::Destroy(raycaster);
  }
  if (const auto canvas = engine::LiveComponent<Canvas>(*object)) engine::Destroy(canvas);
}

Ref<engine::CanvasGroup> UIUtility::GetOrAddCanvasGroup(const Ref<SceneObject>& object) {
  return engine::LiveOrAddedComponent<engine::CanvasGroup>(*object);
}

void UIUtility::SetAdditionShaderChannelsTexCoord1(const Ref<Canvas>& canvas) {
  canvas->additionalShaderChannels = engine::AdditionalCanvasShaderChannels::TexCoord1;
}

// Chooses the colour property to write: kTintColor when the material has it, otherwise kColor
// without testing for it. The setters and the fade all go through here, so they write the same
// property of a given material.
const char* UIUtility::TintFirst(const engine::Material& material) {
  return material.HasProperty(kTintColor) ? kTintColor : kColor;
}

// Colours the first material alone. It comes from the renderer's own copies, so other renderers
// that share the original keep their colour.
void UIUtility::SetMeshRenderColor(const Ref<SceneObject>& object, Color color) {
  const auto renderer = object ? engine::LiveComponent<MeshRenderer>(*object) : nullptr;
  if (!renderer) return;
  const auto materials = renderer->Materials();
  if (materials.empty() || !materials.front()) return;
  materials.front()->SetColor(TintFirst(*materials.front()), color);
}

void UIUtility::SetMeshRenderColor(const Ref<SceneObject>& object,
                                   const std::vector<Color>& colors) {
  const auto renderer = object ? engine::LiveComponent<MeshRenderer>(*object) : nullptr;
  if (!renderer) return;
  const auto materials = renderer->Materials();
  for (size_t i = 0; i < colors.size(); ++i) {
    // Each colour needs a material at the same index. Surplus materials are left as they are, but
    // a surplus colour fails in `at`, after the earlier ones have been applied.
    engine::Material& material = Require(materials.at(i));
    material.SetColor(TintFirst(material), colors[i]);
  }
}

// Starts one tween per material, each from the current colour to the same colour with a new alpha.
// `onComplete` is attached to every tween, so with three materials it runs three times, and with
// none it does not run.
void UIUtility::MeshRendererFade(const Ref<SceneObject>& object, const std::vector<float>& alphas,
                                 float seconds, const std::function<void()>& onComplete) {
  const auto renderer = object ? engine::LiveComponent<MeshRenderer>(*object) : nullptr;
  if (!renderer) return;
  const auto materials = renderer->Materials();
  for (size_t i = 0; i < materials.size(); ++i) {
    const auto& material = materials[i];
    if (!material) continue;
    const std::string property = TintFirst(*material);
    Color end = material->GetColor(property);
    // An empty list means fade out. Otherwise the index is that of the material, with empty slots
    // counted, and a list too short for a material throws.
    end.a = alphas.empty() ? 0 : alphas.at(i);
    const auto tween = engine::Tweens::ToMaterialColor(material, end, seconds, property);
    if (onComplete) tween->OnComplete(onComplete);
  }
}

// Gives one alpha per material slot, with 0 for an empty slot, so the list lines up with the
// `alphas` of MeshRendererFade. It looks for kColor before kTintColor, the reverse of TintFirst.
std::vector<float> UIUtility::GetMeshMaterialColors(const Ref<SceneObject>& object) {
  std::vector<float> alphas;
  const auto renderer = object ? engine::LiveComponent<MeshRenderer>(*object) : nullptr;
  if (!renderer) return alphas;
  for (const auto& material : renderer->Materials()) {
    float alpha = 0;  // no material, or one without a colour
    if (material && material->HasProperty(kColor)) {
      alpha = material->GetColor(kColor).a;
    } else if (material && material->HasProperty(kTintColor)) {
      alpha = material->GetColor(kTintColor).a;
    }
    alphas.push_back(alpha);
  }
  return alphas;
}

// Uses the sprite's whole texture; the part of it that the sprite covers is not taken into
// account. The texture goes to the renderer's own material, so others that share it do not change.
void UIUtility::SetMeshSprite(const Ref<MeshRenderer>& renderer,
                              const std::shared_ptr<engine::Sprite>& sprite) {
  renderer->OwnMaterial()->SetTexture(kMain_Tex, Require(sprite).GetTexture());
}

void UIUtility::SetMaterial(const Ref<SceneObject>& object,
                            const std::shared_ptr<engine::Material>& material) {
  if (!object) return;
  if (const auto image = engine::LiveComponent<engine::Image>(*object))
    image->SetMaterial(material);
}

// Keeps the colour and replaces its alpha. The object must carry a live graphic, since neither is
// tested here.
void UIUtility::SetSkeletonGraphicAlpha(const Ref<SceneObject>& object, float alpha) {
  const auto graphic = engine::LiveComponent<engine::SkeletonGraphic>(*object);
  Color color = graphic->GetColor();
  color.a = alpha;
  graphic->SetColor(color);
}

float UIUtility::GetTextPreferredWidth(const Ref<SceneObject>& object, const std::string& text) {
  const auto label = object ? engine::LiveComponent<engine::Text>(*object) : nullptr;
  if (!label) return 0;
  // Measured apart, so that what the text draws stays as it is.
  engine::TextGenerator generator;
  // The label supplies the settings, while the string measured is `text`, not the one the label
  // shows.
  return generator.GetPreferredWidth(text, label->GetGenerationSettings({0, 0}));
}

void UIUtility::SetTextAlignment(const Ref<SceneObject>& object, int alignment) {
  const auto label = engine::LiveComponent<engine::Text>(*object);
  // Tested before the cast, because converting an integer to the enum checks nothing.
  if (alignment < 0 || alignment > 8) {
    throw base::ArgumentError("a text alignment is a number from 0 to 8, not " +
                              std::to_string(alignment));
  }
  label->SetAlignment(engine::TextAnchor(alignment));
}

void UIUtility::SetTextMeshPro(const Ref<SceneObject>& object, const std::string& text) {
  if (!object) return;
  if (const auto label = engine::LiveComponent<engine::Text>(*object)) label->SetText(text);
}

// Scripts count from 1, so corner 0 goes under key 1, and so on in order. The object must exist;
// one with a plain transform raises an error instead of giving an empty table.
base::Table UIUtility::GetWorldCorners(const Ref<SceneObject>& object) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform());
  if (!rect) throw base::ArgumentError("'" + object->Name() + "' has no layout rectangle");
  base::Table table = LuaManager::Instance->NewTable();
  const auto corners = rect->GetWorldCorners();
  for (size_t i = 0; i < corners.size(); ++i) table.Set(int(i + 1), base::Value(corners[i]));
  return table;
}

// The longest start lifetime among the systems, not their sum: 1.5 and 3 give 3. Without an object
// or a system it is 0.
float UIUtility::GetParticleSystemLifeTime(const Ref<SceneObject>& object) {
  float longest = 0;
  if (!object) return longest;
  for (const auto& system : ActiveSystems(*object)) {
    longest = std::max(longest, system->main.startLifetime);
  }
  return longest;
}

// Starts every system found under the object and calls `onEnd` once, after the longest start
// lifetime. Without any system the delay is 0, and the call is still scheduled.
void UIUtility::PlayParticles(const Ref<SceneObject>& object, const base::Function& onEnd) {
  float longest = 0;
  for (const auto& system : ActiveSystems(*object)) {
    // A system that is already running is stopped first, so that Play does not meet it in mid-run.
    if (system->IsPlaying()) system->Stop();
    system->Play();
    longest = std::max(longest, system->main.startLifetime);
  }
  // The scripts' function is kept: they may hand the same one to the next playback.
  Utility::DelayCall(base::Function([onEnd] { LuaFunctionHelper::Call(onEnd); }), longest);
}

void UIUtility::Set3DParticlesOrder(const Ref<SceneObject>& object, int order) {
  if (!object) return;
  for (const auto& component : object->GetComponents(
           base::ClassOf<engine::ParticleSystemRenderer>(), SceneObject::Search::Children)) {
    if (component && !component->IsDoomed()) {
      static_cast<engine::Renderer*>(component.Get())->sortingOrder = order;
    }
  }
}

// Brings the target to the state that the source is playing, at the same normalized time: a source
// at 0.4 starts the target at 0.4. The playing state can only be compared with a name, so the
// candidates in `names` are tried in order and the first match wins. Returns 0 on a match and 1
// when none fits, in which case the target is untouched.
int UIUtility::SyncAnimatorState(const Ref<engine::Animator>& source,
                                 const Ref<engine::Animator>& target,
                                 const std::vector<std::string>& names, int layer) {
  const engine::PlayingState state = source->GetPlayingState(layer);
  for (const std::string& name : names) {
    if (!state.IsName(name)) continue;
    target->Play(name, layer, state.normalizedTime);
    target->Update(0);  // the pose at once, not at the next frame
    return 0;
  }
  return 1;
}

// Adding twice leaves one component, because an existing one is reused; removing where there is
// none does nothing.
void UIUtility::DealClickAudio(const Ref<SceneObject>& object, bool add) {
  if (add) {
    engine::LiveOrAddedComponent<ClickAudio>(*object);
  } else if (const auto sound = engine::LiveComponent<ClickAudio>(*object)) {
    engine::Destroy(sound);
  }
}

// An unknown type name is ignored.
void UIUtility::SetBehaviourEnabled(const Ref<SceneObject>& object, const std::string& typeName,
                                    bool enabled) {
  const base::Class* type = base::Types().Find(typeName);
  if (!object || !type) return;
  for (const auto& component : object->GetComponents(*type, SceneObject::Search::Self, true)) {
    if (!component || component->IsDoomed()) continue;
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.Get())) {
      behaviour->SetEnabled(enabled);
    }
    // Ends the search at the first live component, so further ones of the same type keep their
    // setting.
    return;
  }
}

// The handler is added to those already there, so setting a second function makes both run. The
// lambda keeps its own copy of the function for as long as the player holds the handler.
void UIUtility::SetPlayVideoEnd(const Ref<SceneObject>& object, const base::Function& function) {
  const auto player = engine::LiveComponent<engine::VideoPlayer>(*object);
  player->loopPointReached.Add(
      [function](const Ref<engine::VideoPlayer>&) { LuaFunctionHelper::Call(function); });
}

// Hooks the end of preparation, not playback itself. Handlers add up as in SetPlayVideoEnd.
void UIUtility::SetPlayVideoStart(const Ref<SceneObject>& object, const base::Function& function) {
  const auto player = engine::LiveComponent<engine::VideoPlayer>(*object);
  player->prepareCompleted.Add(
      [function](const Ref<engine::VideoPlayer>&) { LuaFunctionHelper::Call(function); });
}

void UIUtility::SetGameObjectLayer(const Ref<SceneObject>& object, int layer) {
  if (!object) return;
  EachInTree(*object, [layer](SceneObject& each) { each.layer = layer; });
}

void UIUtility::SetLayerHierarchy(const Ref<engine::Transform>& transform, int layer) {
  if (transform) SetGameObjectLayer(&transform->Owner(), layer);
}

// Sets the source at index 0 and leaves any others alone. The object must carry a live constraint.
void UIUtility::SetPosConstraintSource(const Ref<SceneObject>& object,
                                       const Ref<engine::Transform>& source) {
  const auto constraint = engine::LiveComponent<engine::PositionConstraint>(*object);
  constraint->SetSource(0, {source, 1});
}

void UIUtility::SetGradientColor(const Ref<SceneObject>& object, Color color1, Color color2) {
  const auto gradient = engine::LiveComponent<engine::Gradient>(*object);
  gradient->SetVertex1(base::Color32::From(color1));
  gradient->SetVertex2(base::Color32::From(color2));
}

Color UIUtility::NormalBlend(Color background, Color cover) {
  const float a = cover.a;
  return {cover.r * a + background.r * (1 - a), cover.g * a + background.g * (1 - a),
          cover.b * a + background.b * (1 - a), 1};
}

// Draws `count` copies of the icon on a copy of the base picture, in three rows filled from the
// top, and returns a new sprite with its pivot in the centre. The base texture itself is only
// read. Both sprites and their textures are required.
std::shared_ptr<engine::Sprite> UIUtility::CreateSprite(const std::shared_ptr<engine::Sprite>& base,
                                                        const std::shared_ptr<engine::Sprite>& icon,
                                                        int count) {
  const engine::Texture2D& from = Require(Require(base).GetTexture());
  const engine::Texture2D& picture = Require(Require(icon).GetTexture());
  const int W = from.Width(), H = from.Height();
  const int w = picture.Width(), h = picture.Height();
  auto sheet = std::make_shared<engine::Texture2D>(W, H);
  sheet->SetPixels32(from.GetPixels32());

  // A third of the count, rounded up: 14 icons give 16 / 3 = 5. A negative count is taken as 0.
  const int perRow = (std::max(count, 0) + 2) / 3;
  Debug::Log(perRow);
  // At least four columns, so small counts fill the upper rows first: 7 icons give 4, 3 and 0, and
  // 14 give 5, 5 and 4.
  const int columns = std::max(4, perRow);
  // The free width is shared by the gaps between icons and at both edges. A sheet 500 wide with
  // four icons of 80 gives (500 - 320) / 5 = 36, so the icons start at 36, 152, 268 and 384.
  const int g = (W - columns * w) / (columns + 1);
  // The 40 is the two margins of 20 below and above the rows. With a height of 400 and icons of
  // 100, the gap is 30, and the rows start at 20, 150 and 280.
  const int r = (H - 3 * h - 40) / 2;
  const int top = std::min(columns, count);
  const int middle = std::min(columns, std::max(count - columns, 0));
  const int bottom = std::min(columns, std::max(count - 2 * columns, 0));
  const std::pair<int, int> rows[] = {{20, bottom}, {20 + h + r, middle}, {20 + 2 * (h + r), top}};
  for (const auto& [y, icons] : rows) {
    for (int k = 0; k < icons; ++k) {
      const int x = k * w + (k + 1) * g;
      for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
          const int tx = x + i, ty = y + j;
          // Large icons make the gap negative and reach past the edge: on a width of 300, four
          // icons of 80 get a gap of -4 and start at -4. The pixels outside are skipped.
          if (tx < 0 || ty < 0 || tx >= W || ty >= H) continue;
          sheet->SetPixel(tx, ty, NormalBlend(sheet->GetPixel(tx, ty), picture.GetPixel(i, j)));
        }
      }
    }
  }
  // Called once, after the last pixel is written and before the sprite is made from the sheet.
  sheet->Apply();
  return engine::Sprite::Create(sheet, {0, 0, float(W), float(H)}, {0.5f, 0.5f});
}

}  // namespace Framework
