/*
 * Gathers the graphics below each batch root into one vertex and index list, split into runs that
 * share material, texture and stencil use, and draws those. In a frame, Layout settles sizes and
 * poses first, then Prepare gathers and rebuilds what changed, and the renderer's callbacks draw
 * the result. Setters that alter what is gathered call MarkStructure, which makes the next Prepare
 * walk the objects again. Changes that bear on interaction raise a separate count that others can
 * compare.
 */
#include "platform/engine/ui/canvas.h"

#include <utility>

#include <cmath>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/render/sorting.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/text.h"

namespace engine {
namespace {

constexpr float kRadians = 3.14159265f / 180;

// Writes only what differs, so that a canvas that stays put moves nothing.
void Pose(Transform& transform, Vector3 position, Quaternion rotation, Vector3 scale) {
  if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
  if (transform.LocalRotation() != rotation) transform.SetLocalRotation(rotation);
  if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
}

}  // namespace

void Canvas::SetSortingOrder(int order) {
  if (order == _sortingOrder) return;
  _sortingOrder = order;
  Global<CanvasSystem>().MarkStructure();
}

void Canvas::SetOverrideSorting(bool override) {
  if (override == _overrideSorting) return;
  _overrideSorting = override;
  Global<CanvasSystem>().MarkStructure();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused too; Fit divides by this factor.
  if (!(factor > 0)) throw ArgumentError("a canvas's scale factor is above 0");
  if (factor == _scaleFactor) return;
  _scaleFactor = factor;
  // Texts make their glyphs at the screen's size, so a new scale needs new glyphs.
  for (const auto& text :
       Owner().GetComponents(ClassOf<Text>(), SceneObject::Search::Children, true)) {
    static_cast<Text*>(text.Get())->SetVerticesDirty();
  }
}

// Walks up without gathering, since drawing asks at every frame.
static Canvas* CanvasAbove(const Component& component) {
  // The walk starts at the parent, so a canvas does not find itself.
  for (auto parent = component.GetTransform().Parent(); parent; parent = parent->Parent()) {
    if (auto canvas = parent->Owner().GetComponent<Canvas>()) return canvas.Get();
  }
  return nullptr;
}

bool Canvas::IsRootCanvas() const { return !CanvasAbove(*this); }

// A canvas with none above it is its own root, so the result is not null and EffectiveMode can
// dereference it unchecked.
Ref<Canvas> Canvas::RootCanvas() const {
  const Canvas* root = this;
  while (const Canvas* above = CanvasAbove(*root)) root = above;
  return const_cast<Canvas*>(root);
}

RenderMode Canvas::EffectiveMode() const {
  const Canvas& root = *RootCanvas();
  // The root's mode decides for nested canvases. Without a camera the canvas is drawn as an
  // overlay, which matches the pose Fit gives it in that case.
  if (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera) {
    return RenderMode::ScreenSpaceOverlay;
  }
  return root.renderMode;
}

// Fit casts the transform to RectTransform without a check and relies on this.
const Class* Canvas::NeededTransform() const { return &ClassOf<RectTransform>(); }

void Canvas::OnEnable() {
  auto& system = Global<CanvasSystem>();
  system._all.emplace_back(*this);
  system.MarkStructure();
  Fit();  // so that what is built below it sees the screen's size at once
}

void Canvas::OnDisable() {
  auto& system = Global<CanvasSystem>();
  std::erase(system._all, Ref<Canvas>(*this));
  system.MarkStructure();
}

void Canvas::Fit() {
  // A world-space canvas keeps the pose it was given, and a nested one is left to its own layout.
  if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  auto& rect = static_cast<RectTransform&>(GetTransform());
  const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  // A camera that draws into a texture gives the canvas that texture's size.
  const RenderTexture* target = camera ? camera->targetTexture.get() : nullptr;
  const float width = float(target ? target->Width() : Screen::Width());
  const float height = float(target ? target->Height() : Screen::Height());
  // The size is in layout units: a screen of 1920 by 1080 at scale factor 2 gives 960 by 540, and
  // the pose's scale of 2 stretches that back over the whole screen.
  const Vector2 size{width / _scaleFactor, height / _scaleFactor};
  // The poses below place the centre of the canvas, so the pivot has to be there.
  if (rect.Pivot() != Vector2{0.5f, 0.5f}) rect.SetPivot({0.5f, 0.5f});
  if (rect.GetRect().Size() != size) rect.SetSizeDelta(size);
  if (!camera) {
    Pose(rect, {width / 2, height / 2, 0}, {}, {_scaleFactor, _scaleFactor, 1});
    return;
  }
  // One layout unit covers as much of the plane as one pixel over the scale factor.
  const Transform& eye = camera->GetTransform();
  // The visible height of the plane divided by the pixels it covers. An orthographic size of 5
  // shows 10 units, so at 1000 pixels a pixel is 0.01 units, and scale factor 2 makes a layout
  // unit 0.02. In perspective the visible height grows with the plane's distance.
  const float perPixel =
      camera->orthographic
          ? 2 * camera->orthographicSize / height
          : 2 * planeDistance * std::tan(camera->fieldOfView * kRadians / 2) / height;
  const float scale = perPixel * _scaleFactor;
  Pose(rect, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), {scale, scale, scale});
}

// Walks depth first and adds an object's graphics before its children's, so children are drawn
// over their parents. `masks` counts the masks around the object. `top` marks the canvas the walk
// began at, which must not be skipped for overriding its own sorting.
void Canvas::Collect(SceneObject& object, float alpha, int masks, bool top) {
  if (!top) {
    const auto nested = object.GetComponent<Canvas>();
    // Leaves out the nested canvas with everything below it, since it is sorted apart from this
    // one.
    if (nested && nested->IsEnabled() && nested->OverrideSorting()) return;
  }
  if (const auto group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
    // A group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if it ignores its parents.
    alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
  }
  const auto mask = object.GetComponent<Mask>();
  Graphic* masking = nullptr;
  const StencilUse inside{masks ? StencilUse::Op::Test : StencilUse::Op::None, masks, true};
  for (const auto& component : object.GetComponents(ClassOf<Graphic>())) {
    auto* graphic = static_cast<Graphic*>(component.Get());
    if (!graphic->IsActiveAndEnabled()) continue;
    // The first active graphic on the object gives the mask its shape. If there is none, nothing
    // is raised and the children are gathered as if there were no mask.
    if (mask && mask->IsEnabled() && !masking) {
      masking = graphic;
      _entries.push_back(
          {graphic, alpha, {StencilUse::Op::Raise, masks + 1, mask->ShowMaskGraphic()}});
    } else {
      // Further graphics on the mask's own object are tested against the outer masks, not against
      // this one.
      const bool ownMask = mask && mask->IsEnabled();
      _entries.push_back({graphic, alpha, ownMask ? inside : graphic->StencilForRendering(inside)});
    }
  }
  // Entries are drawn in this order, so raise, children and lower must stay in sequence. For an
  // outermost mask the shape raises with 1, the children test against 1, and the shape lowers with
  // 1 again.
  const int below = masking ? masks + 1 : masks;
  for (SceneObject* child : object.Children()) {
    if (child->IsActiveInHierarchy()) Collect(*child, alpha, below, false);
  }
  // The same shape again, to take the mask away for what follows.
  if (masking) _entries.push_back({masking, alpha, {StencilUse::Op::Lower, masks + 1, false}});
}

// Writes the graphic's vertices in world space, so that drawing needs just the view and
// projection. `out` must have room for the whole built mesh. The world version noted here is how
// Rebuild later tells whether the graphic has moved.
void Canvas::Place(Entry& entry, UIVertex* out) {
  const Transform& transform = entry.graphic->GetTransform();
  entry.worldVersion = transform.WorldVersion();
  const Matrix4& toWorld = transform.LocalToWorld();
  const auto& local = entry.graphic->BuiltMesh().Vertices();
  const Color tint = entry.graphic->GetTint();
  const bool tinted = tint != kWhite;
  const auto scaled = [](uint8_t channel, float by) {
    // The clamp keeps a tint above 1 from wrapping round in the byte: 200 times 1.5 gives 255.
    // Halves round up, so 255 times 0.5 gives 128.
    return uint8_t(std::lround(std::clamp(static_cast<float>(channel) * by, 0.0f, 255.0f)));
  };
  for (size_t i = 0; i < local.size(); ++i) {
    out[i] = local[i];
    out[i].position = toWorld.TransformPoint(local[i].position);
    Color32& color = out[i].color;
    if (tinted) {
      color = {scaled(color.r, tint.r), scaled(color.g, tint.g), scaled(color.b, tint.b),
               scaled(color.a, tint.a)};
    }
    if (entry.alpha < 1) color.a = scaled(color.a, entry.alpha);
  }
}

// Without `whole`, moved entries are placed again in the slots they already have, which holds only
// while their meshes keep their vertex counts. Prepare therefore asks for a whole rebuild where it
// finds a dirty graphic.
void Canvas::Rebuild(bool whole) {
  if (!whole) {
    for (Entry& entry : _entries) {
      if (entry.graphic->GetTransform().WorldVersion() == entry.worldVersion) continue;
      Place(entry, _vertices.data() + entry.firstVertex);
      _changed = true;
    }
    return;
  }
  auto& system = Global<CanvasSystem>();
  _vertices.clear();
  _indices.clear();
  _runs.clear();
  for (Entry& entry : _entries) {
    Graphic& graphic = *entry.graphic;
    if (graphic.IsDirty()) {
      ++system._rebuilt;
      Log::Guard([&] { graphic.Rebuild(); });
    }
    const VertexHelper& mesh = graphic.BuiltMesh();
    entry.firstVertex = int(_vertices.size());
    entry.vertexCount = mesh.CurrentVertCount();
    // The resize may move the storage, so the pointer for Place is taken after it.
    _vertices.resize(_vertices.size() + entry.vertexCount);
    Place(entry, _vertices.data() + entry.firstVertex);
    // The vertices stay even if there are no indices, so the entry's slot is valid when it moves
    // later.
    if (mesh.CurrentIndexCount() == 0) continue;
    auto material = graphic.MaterialForRendering();
    auto texture = graphic.MainTexture();
    // Only neighbours are joined, because joining across others would change the drawing order:
    // materials A, A, B, A make three runs.
    if (_runs.empty() || _runs.back().material != material || _runs.back().texture != texture ||
        _runs.back().stencil != entry.stencil) {
      _runs.push_back(
          {std::move(material), std::move(texture), entry.stencil, int(_indices.size()), 0});
    }
    // A mesh counts its indices from its own first vertex: in a graphic whose vertices begin at 4,
    // index 2 becomes 6.
    for (uint32_t index : mesh.Indices()) _indices.push_back(index + entry.firstVertex);
    _runs.back().count += mesh.CurrentIndexCount();
  }
  _changed = true;
}

void Canvas::Draw(const Matrix4& viewProjection) {
  // Several cameras may draw the same canvas in a frame; the flag makes the first of them upload
  // for the rest.
  if (_changed) {
    _gpu.Upload(_vertices, _indices);
    _changed = false;
  }
  auto& renderer = Global<RenderSystem>();
  for (const Run& run : _runs) {
    renderer.Draw(_gpu, run.first, run.count, *run.material, run.texture.get(), viewProjection,
                  false, run.stencil);
  }
}

void Mask::SetShowMaskGraphic(bool show) {
  if (show == _showMaskGraphic) return;
  _showMaskGraphic = show;
  Global<CanvasSystem>().MarkStructure();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
  // A disabled mask blocks no pointer. An enabled one refuses a point outside its rectangle, or
  // one that cannot be mapped onto it.
  if (!IsActiveAndEnabled()) return true;
  const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
  if (!rect) return true;
  const auto local = rect->ScreenPointToLocal(screenPoint, eventCamera);
  return local && rect->GetRect().Contains(*local);
}

void Mask::OnEnable() { Global<CanvasSystem>().MarkStructure(); }
void Mask::OnDisable() { Global<CanvasSystem>().MarkStructure(); }

void CanvasGroup::SetAlpha(float alpha) {
  if (alpha == _alpha) return;
  _alpha = alpha;
  // Alpha is folded into the entries as they are gathered, so they must be gathered again. The
  // change count stays, as alpha has no say in AllowsInteraction.
  Global<CanvasSystem>().MarkStructure();
}

namespace {
struct GroupChanges {
  uint64_t count = 0;
};
}  // namespace

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  _ignoreParentGroups = ignore;
  Global<CanvasSystem>().MarkStructure();
  ++Global<GroupChanges>().count;
}

// Comparing this with a value kept earlier tells whether group settings that AllowsInteraction
// depends on may have changed since.
uint64_t CanvasGroup::ChangeCount() { return Global<GroupChanges>().count; }

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  _interactable = interactable;
  ++Global<GroupChanges>().count;
}

// Asks the groups from the object upwards. A group that is not interactable refuses even if it
// ignores its parents; an interactable one that ignores them ends the walk with true, whatever
// lies above.
bool CanvasGroup::AllowsInteraction(const SceneObject& start) {
  for (const SceneObject* object = &start; object;) {
    for (const auto& component : object->GetComponents(ClassOf<CanvasGroup>())) {
      const auto* group = static_cast<const CanvasGroup*>(component.Get());
      if (!group->IsActiveAndEnabled()) continue;
      if (!group->Interactable()) return false;
      if (group->IgnoreParentGroups()) return true;
    }
    const Ref<Transform> parent = object->GetTransform().Parent();
    object = parent ? &parent->Owner() : nullptr;
  }
  return true;
}

void CanvasGroup::OnEnable() {
  Global<CanvasSystem>().MarkStructure();
  ++Global<GroupChanges>().count;
}

void CanvasGroup::OnDisable() {
  Global<CanvasSystem>().MarkStructure();
  ++Global<GroupChanges>().count;
}

CanvasSystem::CanvasSystem() {
  OnPhase(Phase::Layout).Add([] { Global<CanvasSystem>().Layout(); });
  OnPhase(Phase::Meshes).Add([] { Global<CanvasSystem>().Prepare(); });
  auto& renderer = Global<RenderSystem>();
  renderer.onCamera.Add([](Camera* camera, const Matrix4& viewProjection) {
    Global<CanvasSystem>().DrawFor(camera, viewProjection);
  });
  renderer.onOverlay.Add([] { Global<CanvasSystem>().DrawOverlay(); });
}

void CanvasSystem::Layout() {
  for (size_t i = 0; i < scalers.size(); ++i) {
    if (CanvasScaler* scaler = scalers[i].Get()) Log::Guard([&] { scaler->Apply(); });
  }
  // Walked by index because a call in here may enable a canvas, which appends to this list and
  // would invalidate iterators.
  for (size_t i = 0; i < _all.size(); ++i) {
    if (Canvas* canvas = _all[i].Get()) Log::Guard([&] { canvas->Fit(); });
  }
  // After the fits, so that a layout sees the screen's size.
  Global<LayoutRebuilder>().RebuildMarked();
}

void CanvasSystem::Prepare() {
  _rebuilt = 0;
  const bool regather = _gathered != _structure || _hierarchy != Transform::HierarchyCount();
  if (regather) {
    _gathered = _structure;
    _hierarchy = Transform::HierarchyCount();
    // Canvases that are gone must leave first, as the loop below dereferences each reference
    // unchecked.
    std::erase_if(_all, [](const Ref<Canvas>& canvas) { return !canvas; });
    _batchRoots.clear();
    for (const Ref<Canvas>& canvas : _all) {
      if (canvas->IsBatchRoot()) _batchRoots.push_back(canvas.Get());
    }
    // A stable sort, so that canvases of equal order keep the order in which they were enabled.
    StableSortBy(_batchRoots, [](const Canvas* canvas) { return canvas->SortingOrder(); });
    for (Canvas* root : _batchRoots) {
      root->_entries.clear();
      root->Collect(root->Owner(), 1, 0, true);
    }
  }
  const bool moved = _moves != Transform::ChangeCount();
  // A graphic built here may mark others again, as a text does whose font's atlas grew and so
  // moved every glyph's UVs: those are built again before the frame is drawn.
  bool dirty = std::exchange(_meshesDirty, false);
  // The first pass handles regathered and moved canvases; later ones rebuild just those holding a
  // graphic that was marked during the pass before. The limit of three stops graphics that keep
  // marking each other from holding up the frame.
  for (int pass = 0; pass < 3; ++pass) {
    for (Canvas* root : _batchRoots) {
      bool whole = regather && pass == 0;
      if (!whole && dirty) {
        for (const Canvas::Entry& entry : root->_entries) whole = whole || entry.graphic->IsDirty();
      }
      if (whole || (moved && pass == 0)) root->Rebuild(whole);
    }
    dirty = std::exchange(_meshesDirty, false);
    if (!dirty) break;
  }
  // What is still dirty after the last pass is taken up in the next frame.
  _meshesDirty = dirty;
  _moves = Transform::ChangeCount();
}

void CanvasSystem::DrawFor(Camera* camera, const Matrix4& viewProjection) {
  for (Canvas* root : _batchRoots) {
    const RenderMode mode = root->EffectiveMode();
    // A camera-space canvas belongs to its root's camera alone, while a world-space one is drawn
    // by any camera that sees its layer. Overlays match neither case and wait for DrawOverlay.
    const bool mine = mode == RenderMode::ScreenSpaceCamera
                          ? root->RootCanvas()->worldCamera.Get() == camera
                          : mode == RenderMode::WorldSpace && camera->Sees(root->Owner().layer);
    if (mine) Log::Guard([&] { root->Draw(viewProjection); });
  }
}

void CanvasSystem::DrawOverlay() {
  // Screen pixels, y up; depth plays no part.
  Matrix4 pixels;
  // Maps pixels to the range -1 to 1: at a width of 1920, x = 0 lands on -1 and x = 1920 on 1. The
  // lower bound of 1 avoids dividing by zero when the window has no size.
  pixels.m[0] = 2.f / float(std::max(Screen::Width(), 1));
  pixels.m[5] = 2.f / float(std::max(Screen::Height(), 1));
  pixels.m[10] = 0;
  pixels.m[12] = pixels.m[13] = -1;
  for (Canvas* root : _batchRoots) {
    if (root->EffectiveMode() == RenderMode::ScreenSpaceOverlay) {
      Log::Guard([&] { root->Draw(pixels); });
    }
  }
}

}  // namespace engine
