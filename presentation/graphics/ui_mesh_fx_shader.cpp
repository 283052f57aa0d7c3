/*
 * Connects the property table with the material and with the shader text. Every frame the
 * component's fields are copied to the material, and the source is put together from generated
 * declarations, the engine's vertex stage and a handwritten body. All of them expand the same
 * table, so a field and its uniform share a name.
 */
#include "presentation/graphics/ui_mesh_fx_shader.h"

#include <string>

#include "platform/engine/render/ui_vertex_stage.h"

void UIMeshFXshader_01_2018::CopyToMaterial() {
  // Fields win over the material: a listed property set directly on it is overwritten at the next
  // update.
  const auto material = GetMaterial();
  if (!material) return;
  engine::Material& m = *material;
// Tiling and offset belong to the texture's property and are copied under the same check, so a
// shader without the texture gets none of the three.
#define FX_COPY_TEXTURE(name)                          \
  if (m.HasProperty("_" #name)) {                      \
    m.SetTexture("_" #name, m_m_##name);               \
    m.SetTextureScale("_" #name, m_m_##name##Tiling);  \
    m.SetTextureOffset("_" #name, m_m_##name##Offset); \
  }
#define FX_COPY_COLOR(name) \
  if (m.HasProperty("_" #name)) m.SetColor("_" #name, m_m_##name);
#define FX_COPY_VECTOR(name) \
  if (m.HasProperty("_" #name)) m.SetVector("_" #name, m_m_##name);
#define FX_COPY_FLOAT(name) \
  if (m.HasProperty("_" #name)) m.SetFloat("_" #name, m_m_##name);
  FX_SHADER_PROPERTIES(FX_COPY_TEXTURE, FX_COPY_COLOR, FX_COPY_VECTOR, FX_COPY_FLOAT)
#undef FX_COPY_TEXTURE
#undef FX_COPY_COLOR
#undef FX_COPY_VECTOR
#undef FX_COPY_FLOAT
}

namespace {

// The shader has 96 properties: 9 textures, 3 colours, 2 vectors and 82 floats.
struct Counts {
  int textures = 0, colors = 0, vectors = 0, floats = 0;
};
// Turns each table row into one increment, so the totals can be checked while compiling.
constexpr Counts CountProperties() {
  Counts counts;
#define FX_COUNT_TEXTURE(name) ++counts.textures;
#define FX_COUNT_COLOR(name) ++counts.colors;
#define FX_COUNT_VECTOR(name) ++counts.vectors;
#define FX_COUNT_FLOAT(name) ++counts.floats;
  FX_SHADER_PROPERTIES(FX_COUNT_TEXTURE, FX_COUNT_COLOR, FX_COUNT_VECTOR, FX_COUNT_FLOAT)
#undef FX_COUNT_TEXTURE
#undef FX_COUNT_COLOR
#undef FX_COUNT_VECTOR
#undef FX_COUNT_FLOAT
  return counts;
}
// Stops the build when a row is added, removed or moved to another kind without these totals being
// updated.
static_assert(CountProperties().textures == 9 && CountProperties().colors == 3 &&
              CountProperties().vectors == 2 && CountProperties().floats == 82);

// Holds both stages, parted by VERTEX and FRAGMENT. A brightness of 0, the field's default, counts
// as 1. With _Dissolve 0.4 and _DissolveSize 0.2, noise 0.3 is discarded, 0.4 takes the full
// dissolve colour, 0.5 half of it and 0.6 none. The minimum of 0.0001 keeps the two smoothstep
// edges apart, as equal ones give undefined results. The alpha cut comes after the tint, so vertex
// alpha counts towards it.
constexpr const char* kFxBody = R"(
#ifdef VERTEX
out vec2 vDissolveUv;
void main() {
  UIVertex();
  vDissolveUv = uv0 * _DissolveTex_ST.xy + _DissolveTex_ST.zw;
}
#endif
#ifdef FRAGMENT
in vec4 vColour;
in vec2 vUv;
in vec2 vDissolveUv;
out vec4 fragment;
void main() {
  // "_RectSize" is (left, bottom, right, top) in screen pixels.
  if (_ShowRectSize > 0.5 && (gl_FragCoord.x < _RectSize.x || gl_FragCoord.y < _RectSize.y ||
                              gl_FragCoord.x > _RectSize.z || gl_FragCoord.y > _RectSize.w)) {
    discard;
  }
  vec4 colour = texture(_MainTex, vUv) * vColour;
  colour.rgb *= _Brightness > 0.0 ? _Brightness : 1.0;
  if (_DissolveShown > 0.5) {
    float noise = texture(_DissolveTex, vDissolveUv).r;
    if (noise < _Dissolve) discard;
    float edge = 1.0 - smoothstep(_Dissolve, _Dissolve + max(_DissolveSize, 0.0001), noise);
    colour.rgb = mix(colour.rgb, _DissolveColor.rgb * max(_DissolveBrightness, 1.0), edge);
  }
  if (_AlphaCutout > 0.0 && colour.a < _AlphaCutout) discard;
  fragment = colour;
}
#endif
)";

std::string Declarations() {
  // The matrix is not a material property of the table, so it is declared by hand.
  std::string text = "uniform mat4 _MatrixMVP;\n";
// The "_ST" vector carries tiling in xy and offset in zw, as the body applies it to the dissolve
// coordinates.
#define FX_DECLARE_TEXTURE(name) \
  text += "uniform sampler2D _" #name ";\nuniform vec4 _" #name "_ST;\n";
#define FX_DECLARE_COLOR(name) text += "uniform vec4 _" #name ";\n";
#define FX_DECLARE_VECTOR(name) text += "uniform vec4 _" #name ";\n";
#define FX_DECLARE_FLOAT(name) text += "uniform float _" #name ";\n";
  FX_SHADER_PROPERTIES(FX_DECLARE_TEXTURE, FX_DECLARE_COLOR, FX_DECLARE_VECTOR, FX_DECLARE_FLOAT)
#undef FX_DECLARE_TEXTURE
#undef FX_DECLARE_COLOR
#undef FX_DECLARE_VECTOR
#undef FX_DECLARE_FLOAT
  return text;
}

}  // namespace

const std::string& FxShaderSource() {
  // Declarations come first because GLSL needs a uniform declared before its use. The text is
  // built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::string source = Declarations() + engine::kUIVertexStage + kFxBody;
  return source;
}
