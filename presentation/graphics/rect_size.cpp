/*
 * Works out an object's rectangle in screen pixels and writes it into the effect-shader materials
 * below it. Starting measures first, then hands the rectangle over, then listens to the scroll
 * view. Each scroll event gathers renderers and materials afresh, so models added since are
 * included, but reuses the stored measurements.
 */
#include "presentation/graphics/rect_size.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/layers.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "presentation/graphics/ui_mesh_fx_shader.h"
#include "presentation/inner_scroll_rect.h"

using engine::RectTransform;

// Guarantees the transform type that the static casts in this class rely on.
const base::Class* RectSize::NeededTransform() const { return &base::ClassOf<RectTransform>(); }

void RectSize::OnStart() {
  // Must come first: the hand-over reads the position and size stored here.
  Measure();
  GetModelAllMaterialsAndChange(Owner());
  Subscribe();
}

void RectSize::Measure() {
  const int seen = engine::LayerMask::NameToLayer(layer);
  for (const auto& camera : engine::Camera::AllCameras()) {
    // The first camera that sees the layer wins. If the layer name is unknown or no camera sees
    // it, `screen` keeps its earlier value.
    if (seen >= 0 && camera->Sees(seen)) {
      screen = camera->WorldToScreenPoint(GetTransform().Position());
      break;
    }
  }
  const auto canvas = Owner().GetComponent<engine::Canvas>(engine::SceneObject::Search::Parents);
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  const base::Vector2 size = static_cast<const RectTransform&>(GetTransform()).GetRect().Size();
  // The canvas scale turns interface units into pixels: 200 units at a scale of 1.5 are 300
  // pixels.
  width = size.x * scale;
  height = size.y * scale;
}

void RectSize::Subscribe() {
  if (!scroll) return;
  // The explicit conversion gives both branches the same type, as the conditional operator needs.
  const auto view =
      isInner ? base::Ref<engine::ScrollRect>(scroll->GetComponent<Framework::InnerScrollRect>())
              : scroll->GetComponent<engine::ScrollRect>();
  if (view) view->onValueChanged.Add(Bind(this, &RectSize::OnValueChanged));
}

void RectSize::OnValueChanged(base::Vector2) { GetModelAllMaterialsAndChange(Owner()); }

void RectSize::GetModelAllMaterialsAndChange(engine::SceneObject& gameObject) {
  // Both lists are rebuilt from nothing, or each scroll would append the same entries again.
  materials.clear();
  rendArray.clear();
  for (const auto& component : gameObject.GetComponents(
           base::ClassOf<engine::Renderer>(), engine::SceneObject::Search::Children, true)) {
    auto* renderer = static_cast<engine::Renderer*>(component.Get());
    rendArray.emplace_back(renderer);
    for (auto& material : renderer->Materials()) materials.push_back(std::move(material));
  }
  const base::Vector2 pivot = static_cast<const RectTransform&>(GetTransform()).Pivot();
  // Left, bottom, right, top. With screen.x 400, width 200 and pivot.x 0.5 the sides are 300 and
  // 500; with pivot.x 0 they are 400 and 600.
  const base::Vector4 area{screen.x - pivot.x * width, screen.y - pivot.y * height,
                           screen.x + width * (1 - pivot.x), screen.y + (1 - pivot.y) * height};
  for (const auto& material : materials) {
    // Skips empty material slots and other shaders, so that models with ordinary materials are
    // left untouched.
    if (!material || material->GetShader()->name != UIMeshFXshader_01_2018::kShaderName) continue;
    material->SetFloat("_ShowRectSize", 1);
    material->SetVector("_RectSize", area);
  }
}
