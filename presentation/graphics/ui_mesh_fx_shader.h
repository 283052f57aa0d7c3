// A UI mesh whose fields hold every parameter of the project's effect shader, copied into its
// material at every frame, so that the parameters can be animated, tweened and set from scripts
// like any component field. Properties that the material's shader lacks are skipped.
#pragma once

#include "presentation/graphics/fx_shader_properties.h"
#include "presentation/graphics/ui_mesh.h"

class UIMeshFXshader_01_2018 : public UIMesh {
 public:
  // The name of the effect shader, which the toolkit provides.
  static constexpr const char* kShaderName = "CustomShader/FX/FXshader_01_2018.4.36_BuildIn_V1";

#define FX_TEXTURE_FIELD(name)                   \
  std::shared_ptr<engine::Texture2D> m_m_##name; \
  base::Vector2 m_m_##name##Tiling{1, 1};        \
  base::Vector2 m_m_##name##Offset;
#define FX_COLOR_FIELD(name) base::Color m_m_##name = base::kWhite;
#define FX_VECTOR_FIELD(name) base::Vector4 m_m_##name;
#define FX_FLOAT_FIELD(name) float m_m_##name = 0;
  FX_SHADER_PROPERTIES(FX_TEXTURE_FIELD, FX_COLOR_FIELD, FX_VECTOR_FIELD, FX_FLOAT_FIELD)
#undef FX_TEXTURE_FIELD
#undef FX_COLOR_FIELD
#undef FX_VECTOR_FIELD
#undef FX_FLOAT_FIELD

  // Copies the fields into the graphic's own material; nothing without one.
  void CopyToMaterial();

  static void Describe(base::Registry& types);

 protected:
  void OnUpdate() override { CopyToMaterial(); }
};

// The source of the effect shader: its declarations come from the table; it draws the main
// texture tinted and brightened, cuts by alpha, dissolves by a noise texture and clips to a screen
// rectangle, and passes the other parameters on unused.
const std::string& FxShaderSource();
