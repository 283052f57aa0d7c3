/*
 * Builds the edge-fade shader's source and, at start, writes the rectangle and the fade widths
 * into the material and hands it to the graphics below. The values are taken once, so a later
 * move, resize or change of thresholds does not reach the shader.
 */
#include "presentation/effects/edge_blur_ctrl.h"

#include "platform/engine/render/ui_vertex_stage.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game {

namespace {

constexpr const char* kEdgeFadeUniforms = R"(
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _CenterX;
uniform float _CenterY;
uniform float _Width;
uniform float _Height;
uniform float _TopThreshold;
uniform float _BottomThreshold;
uniform float _LeftThreshold;
uniform float _RightThreshold;
uniform float _MaskOn;
)";

// Each side has its own ramp and the four are multiplied, so corners fade more than edges. With a
// left width of 4, a point 1 unit inside gets 0.25; if it is also halfway up the top ramp, its
// alpha is scaled by 0.125.
constexpr const char* kEdgeFadeStages = R"(
#ifdef VERTEX
out vec2 vWorld;
void main() {
  UIVertex();
  vWorld = position.xy;
}
#endif
#ifdef FRAGMENT
in vec4 vColour;
in vec2 vUv;
in vec2 vWorld;
out vec4 fragment;
// 0 at the edge, 1 once `inside` is `width` within it; a width of 0 is a hard edge.
float Ramp(float inside, float width) {
  return width > 0.0 ? clamp(inside / width, 0.0, 1.0) : step(0.0, inside);
}
void main() {
  vec2 low = vec2(_CenterX - _Width * 0.5, _CenterY - _Height * 0.5);
  vec2 high = vec2(_CenterX + _Width * 0.5, _CenterY + _Height * 0.5);
  float fade = Ramp(vWorld.x - low.x, _LeftThreshold) * Ramp(high.x - vWorld.x, _RightThreshold) *
               Ramp(vWorld.y - low.y, _BottomThreshold) * Ramp(high.y - vWorld.y, _TopThreshold);
  fragment = texture(_MainTex, vUv) * vColour;
  fragment.a *= mix(1.0, fade, clamp(_MaskOn, 0.0, 1.0));
}
#endif
)";

}  // namespace

// The stages call UIVertex without declaring it, so the engine's part has to stand before them.
const std::string kEdgeFadeShader =
    std::string(kEdgeFadeUniforms) + engine::kUIVertexStage + kEdgeFadeStages;

void EdgeBlurCtrl::OnStart() {
  if (!mat) return;
  const base::Vector3 centre = GetTransform().Position();
  mat->SetFloat("_CenterX", centre.x);
  mat->SetFloat("_CenterY", centre.y);
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&GetTransform())) {
    // Corners 0 and 2 are opposite: (100, 50) and (500, 250) give a width of 400 and a height of
    // 200.
    const auto corners = rect->GetWorldCorners();
    mat->SetFloat("_Width", corners[2].x - corners[0].x);
    mat->SetFloat("_Height", corners[2].y - corners[0].y);
  }
  mat->SetFloat("_TopThreshold", thresholds.x);
  mat->SetFloat("_BottomThreshold", thresholds.y);
  mat->SetFloat("_LeftThreshold", thresholds.z);
  mat->SetFloat("_RightThreshold", thresholds.w);
  for (const auto& component : Owner().GetComponents(base::ClassOf<engine::Graphic>(),
                                                     engine::SceneObject::Search::Children, true)) {
    auto& graphic = static_cast<engine::Graphic&>(*component);
    if (graphic.Owner().Name() != _roundedImgName) {
      graphic.SetMaterial(mat);
      continue;
    }
    // Copied only after the values above are set, so that the copy carries them too; one copy
    // serves all the graphics of that name.
    if (!_maskedMat) {
      _maskedMat = engine::Material::CopyOf(*mat);
      _maskedMat->SetFloat("_MaskOn", 0);
    }
    graphic.SetMaterial(_maskedMat);
  }
}

}  // namespace Game
