#include "game/scratch/scratch_shaders.h"

#include <map>

#include "platform/base/system/global.h"
#include "platform/engine/render/ui_vertex_stage.h"

namespace Game {
namespace {

// Comes first in the joined text, because GLSL needs a name declared before it is used.
constexpr const char* kMaskUniforms = R"(
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform sampler2D _MaskTex;
)";

// The mask is read at the mesh's unchanged uv0. Only alpha is cut: a mask value of 0.25 leaves
// three quarters of it.
constexpr const char* kMaskStages = R"(
#ifdef VERTEX
out vec2 vMaskUv;
void main() {
  UIVertex();
  vMaskUv = uv0;
}
#endif
#ifdef FRAGMENT
in vec4 vColour;
in vec2 vUv;
in vec2 vMaskUv;
out vec4 fragment;
void main() {
  vec4 colour = texture(_MainTex, vUv) * vColour;
  colour.a *= 1.0 - texture(_MaskTex, vMaskUv).r;
  fragment = colour;
}
#endif
)";

// Both blend factors are One, so a stamp's whole amount is added or taken away, and overlapping
// stamps build up: 0.3 added over 0.5 gives 0.8. The texture's colour plays no part, only its
// alpha.
constexpr const char* kBrush = R"(
#pragma blend One One
#pragma blendop [_BlendOpValue]
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _BlendOpValue;
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv0;
out float vAlpha;
out vec2 vUv;
void main() {
  gl_Position = _MatrixMVP * vec4(position, 1.0);
  vAlpha = colour.a;
  vUv = uv0;
}
#endif
#ifdef FRAGMENT
in float vAlpha;
in vec2 vUv;
out vec4 fragment;
void main() {
  float amount = texture(_MainTex, vUv).a * vAlpha;
  fragment = vec4(amount, amount, amount, amount);
}
#endif
)";

// A grid of at most kGrid x kGrid texels spread evenly over the mask is read: every texel of a
// smaller mask, and few enough of a large one that the reduction stays one short pass. A mask
// that is white throughout sums to its count exactly, so it reads an exact 1.
constexpr const char* kProgressHead = R"(
#pragma blend One Zero
#define kGrid 128
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
#ifdef VERTEX
layout(location = 0) in vec3 position;
void main() { gl_Position = _MatrixMVP * vec4(position, 1.0); }
#endif
)";

// The added half reads the middle of each grid cell. A mask 512 wide has a spacing of 4 and is
// read at 2, 6 and so on to 510; one 100 wide has a spacing of 1 and is read at every texel.
constexpr const char* kProgress = R"(
#ifdef FRAGMENT
out vec4 fragment;
void main() {
  ivec2 size = textureSize(_MainTex, 0);
  ivec2 steps = min(size, ivec2(kGrid));
  vec2 spacing = vec2(size) / vec2(steps);
  float sum = 0.0;
  for (int y = 0; y < steps.y; ++y) {
    for (int x = 0; x < steps.x; ++x) {
      sum += texelFetch(_MainTex, ivec2((vec2(x, y) + 0.5) * spacing), 0).r;
    }
  }
  fragment = vec4(sum / float(steps.x * steps.y), 0.0, 0.0, 1.0);
}
#endif
)";

// The picture is sampled at a 0 to 1 position, so it need not have the mask's size. If 10 texels
// pass the cut-off and 4 of them are white, the result is 0.4.
constexpr const char* kProgressCutOff = R"(
uniform sampler2D _SourceTex;
uniform float _CutOff;
#ifdef FRAGMENT
out vec4 fragment;
void main() {
  ivec2 size = textureSize(_MainTex, 0);
  ivec2 steps = min(size, ivec2(kGrid));
  vec2 spacing = vec2(size) / vec2(steps);
  float sum = 0.0;
  float count = 0.0;
  for (int y = 0; y < steps.y; ++y) {
    for (int x = 0; x < steps.x; ++x) {
      vec2 at = (vec2(x, y) + 0.5) * spacing;
      if (texture(_SourceTex, at / vec2(size)).a > _CutOff) {
        sum += texelFetch(_MainTex, ivec2(at), 0).r;
        count += 1.0;
      }
    }
  }
  // A surface with nothing to scratch is all scratched.
  fragment = vec4(count > 0.0 ? sum / count : 1.0, 0.0, 0.0, 1.0);
}
#endif
)";

struct ScratchShaders {
  std::map<std::string, std::shared_ptr<engine::Shader>> made;
};

}  // namespace

std::shared_ptr<engine::Shader> ScratchShader(const std::string& name) {
  // The leading std::string is what lets + join the pieces, as two plain character pointers cannot
  // be added.
  static const std::map<std::string, std::string> sources = {
      {"Game/ScratchMask", std::string(kMaskUniforms) + engine::kUIVertexStage + kMaskStages},
      {"Game/ScratchBrush", kBrush},
      {"Game/ScratchProgress", std::string(kProgressHead) + kProgress},
      {"Game/ScratchProgressCutOff", std::string(kProgressHead) + kProgressCutOff}};
  const auto source = sources.find(name);
  // Leaves before the table is indexed, which would otherwise gain an empty entry for the unknown
  // name.
  if (source == sources.end()) return nullptr;
  auto& shader = base::Global<ScratchShaders>().made[name];
  if (!shader) shader = std::make_shared<engine::Shader>(name, source->second);
  return shader;
}

}  // namespace Game
