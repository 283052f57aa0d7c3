// The vertex stage that interface shaders share, to be placed in a shader's text after its
// uniforms `_MatrixMVP`, `_MainTex_ST` and `_Color`. It reads the mesh's position, colour and first
// uv and defines `UIVertex()`, which places the vertex and gives the fragment stage `vColour` (the
// vertex colour times `_Color`) and `vUv` (the uv tiled and offset by `_MainTex_ST`). The shader's
// own vertex `main` calls it first and then sets any outputs of its own.
#pragma once

namespace engine {

inline constexpr const char* kUIVertexStage = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv0;
out vec4 vColour;
out vec2 vUv;
void UIVertex() {
  gl_Position = _MatrixMVP * vec4(position, 1.0);
  vColour = colour * _Color;
  vUv = uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
}
#endif
)";

}  // namespace engine
