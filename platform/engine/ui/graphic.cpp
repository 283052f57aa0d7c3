/*
 * Holds what drawable interface elements share: colour, tint, material, a cached mesh and the
 * pointer hit test. Setters only mark things dirty and tell the CanvasSystem whether meshes or the
 * batch structure changed; Rebuild later fills the mesh and runs the modifiers over it. Tint fades
 * live in one shared list that is advanced once a frame and writes through SetTint, so a moving
 * fade dirties the mesh like any other change.
 */
#include "platform/engine/ui/graphic.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"

namespace engine {

// One instance serves every graphic without a material, so a change to it shows on all of them.
std::shared_ptr<Material> Graphic::DefaultMaterial() {
  struct Default {
    std::shared_ptr<Material> material = std::make_shared<Material>();
  };
  return Global<Default>().material;
}

void Graphic::SetColor(Color color) {
  if (color == _color) return;
  _color = color;
  SetVerticesDirty();
}

namespace {

// The fades under way, moved once a frame.
struct Fades {
  struct Fade {
    Ref<Graphic> graphic;
    Color from, to;
    double start;
    float duration;
    bool unscaled;
  };

  // The handler looks the list up by type rather than capturing this object.
  Fades() {
    OnPhase(Phase::Tweens).Add([] { Global<Fades>().Advance(); });
  }

  // Stopping first keeps at most one fade per graphic; two would both write its tint in the same
  // frame.
  void Start(Graphic& graphic, Color to, float duration, bool unscaled) {
    Stop(graphic);
    // Zero, negative and NaN durations end here, which also keeps the division in Advance from
    // dividing by zero.
    if (!(duration > 0)) return graphic.SetTint(to);
    // Starts from the present tint, so a fade that replaces another goes on without a jump. The
    // start time must come from the same clock that Advance reads.
    running.push_back({&graphic, graphic.GetTint(), to,
                       unscaled ? Time::UnscaledNow() : Time::Now(), duration, unscaled});
  }

  void Stop(Graphic& graphic) {
    std::erase_if(running, [&](const Fade& fade) { return fade.graphic.Get() == &graphic; });
  }

  void Advance() {
    // The predicate both moves a fade and says whether to drop it. Nothing called from it may
    // start or stop a fade, since the vector is being compacted meanwhile.
    std::erase_if(running, [](const Fade& fade) {
      if (!fade.graphic) return true;
      const double now = fade.unscaled ? Time::UnscaledNow() : Time::Now();
      // With a duration of 0.2, 0.05 seconds in gives 0.25, so an alpha going from 1 to 0 stands
      // at 0.75. The clamp makes a long frame land on the target exactly.
      const float t = std::clamp(float((now - fade.start) / fade.duration), 0.0f, 1.0f);
      const auto mix = [t](float a, float b) { return a + (b - a) * t; };
      fade.graphic->SetTint({mix(fade.from.r, fade.to.r), mix(fade.from.g, fade.to.g),
                             mix(fade.from.b, fade.to.b), mix(fade.from.a, fade.to.a)});
      return t >= 1;
    });
  }

  std::vector<Fade> running;
};

}  // namespace

void Graphic::SetTint(Color tint) {
  if (tint == _tint) return;
  _tint = tint;
  SetVerticesDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
  if (!useRGB && !useAlpha) return;
  Color to = target;
  // Channels left out keep their present tint, so an alpha fade begun during a colour fade freezes
  // the RGB where it stands.
  if (!useRGB) to = {_tint.r, _tint.g, _tint.b, target.a};
  if (!useAlpha) to.a = _tint.a;
  // Already there, but an older fade could still carry the tint away, so it is stopped.
  if (to == _tint) return Global<Fades>().Stop(*this);
  Global<Fades>().Start(*this, to, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white is ignored, because RGB is switched off.
  CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::MaterialForRendering() const {
  auto material = _material ? _material : DefaultMaterial();
  for (const auto& component : Owner().GetComponents(ClassOf<Behaviour>())) {
    auto* modifier = dynamic_cast<MaterialModifier*>(component.Get());
    if (modifier && static_cast<Behaviour*>(component.Get())->IsEnabled()) {
      material = modifier->ModifyMaterial(std::move(material));
      // A modifier may return null; the default steps in, so neither the next modifier nor the
      // caller gets null.
      if (!material) material = DefaultMaterial();
    }
  }
  return material;
}

StencilUse Graphic::StencilForRendering(StencilUse inside) const {
  for (const auto& component : Owner().GetComponents(ClassOf<Behaviour>())) {
    auto* modifier = dynamic_cast<StencilModifier*>(component.Get());
    if (modifier && static_cast<Behaviour*>(component.Get())->IsEnabled()) {
      inside = modifier->ModifyStencil(inside);
    }
  }
  return inside;
}

std::shared_ptr<Texture2D> Graphic::MainTexture() const { return nullptr; }

RectTransform& Graphic::GetRectTransform() const {
  // The cast relies on NeededTransform, which asks for a RectTransform.
  return static_cast<RectTransform&>(GetTransform());
}

Ref<Canvas> Graphic::GetCanvas() const {
  return Owner().GetComponent<Canvas>(SceneObject::Search::Parents);
}

void Graphic::SetVerticesDirty() {
  _dirty = true;
  Global<CanvasSystem>().MarkMeshes();
}

// Batches are cut by material and texture, so a new one means gathering again.
void Graphic::SetMaterialDirty() {
  Global<CanvasSystem>().MarkStructure();
  SetVerticesDirty();
}

void Graphic::SetAllDirty() { SetMaterialDirty(); }

void Graphic::Rebuild() {
  if (!_dirty) return;
  // Cleared before building, so that a change marked during the build is kept for the next
  // Rebuild.
  _dirty = false;
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  for (const auto& component : Owner().GetComponents(ClassOf<Behaviour>())) {
    auto* modifier = dynamic_cast<MeshModifier*>(component.Get());
    if (modifier && static_cast<Behaviour*>(component.Get())->IsEnabled()) {
      modifier->ModifyMesh(_mesh);
    }
  }
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
  if (!IsActiveAndEnabled()) return false;
  // Kept, since rays are cast every frame; a filter that casts rays itself gets a list of its own.
  static std::vector<Ref<Component>> kept;
  static bool inUse = false;
  std::vector<Ref<Component>> own;
  // A nested call must not refill the list that the outer call is still looping over. The statics
  // are shared by all graphics, so calls have to stay on one thread.
  std::vector<Ref<Component>>& components = inUse ? own : kept;
  const bool outer = !std::exchange(inUse, true);
  struct Release {
    bool outer;
    // Runs on every return path; only the outermost call frees the kept list.
    ~Release() {
      if (outer) inUse = false;
    }
  } release{outer};
  bool ignoreParentGroups = false;
  for (SceneObject* object = &Owner(); object;) {
    bool further = true;
    object->GetComponents(ClassOf<Behaviour>(), components);
    for (const auto& component : components) {
      auto* behaviour = static_cast<Behaviour*>(component.Get());
      if (!behaviour->IsActiveAndEnabled()) continue;
      if (auto* canvas = dynamic_cast<Canvas*>(behaviour); canvas && canvas->OverrideSorting()) {
        // Ends the walk after this object; its remaining filters are still asked.
        further = false;
      }
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(behaviour);
      if (!filter) continue;
      // Only the nearest groups count, up to one that ignores those above it.
      if (auto* group = dynamic_cast<CanvasGroup*>(behaviour)) {
        // Skips only groups; other filters further up, such as masks, can still refuse the ray.
        // The group that sets the flag is itself asked below.
        if (ignoreParentGroups) continue;
        if (group->IgnoreParentGroups()) ignoreParentGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    const Ref<Transform> parent = object->GetTransform().Parent();
    object = further && parent ? &parent->Owner() : nullptr;
  }
  return true;
}

const Class* Graphic::NeededTransform() const { return &ClassOf<RectTransform>(); }

// Adds the corners in the order bottom left, top left, top right, bottom right, with two triangles
// sharing the diagonal from 0 to 2. Four vertices per quad is what a modifier such as Gradient
// counts on.
void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const Rect r = DrawingRect();
  const Color32 color = VertexColor();
  mesh.AddVert({r.x, r.y, 0}, color, {0, 0});
  mesh.AddVert({r.x, r.y + r.height, 0}, color, {0, 1});
  mesh.AddVert({r.x + r.width, r.y + r.height, 0}, color, {1, 1});
  mesh.AddVert({r.x + r.width, r.y, 0}, color, {1, 0});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

void Graphic::OnEnable() {
  Global<CanvasSystem>().MarkStructure();
  SetVerticesDirty();
}

// The mesh is left in place; OnEnable marks it for building again.
void Graphic::OnDisable() { Global<CanvasSystem>().MarkStructure(); }

}  // namespace engine
