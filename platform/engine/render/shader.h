// A program for the graphics card, from a GLSL ES 3 file that holds both stages: the vertex stage
// is compiled with VERTEX defined, the fragment stage with FRAGMENT. Its uniforms are the
// properties that materials may set; a texture `_X` also takes its tiling and offset as `_X_ST`.
//
// Vertex inputs: vec3 position (0), vec4 colour (1), vec2 uv0 (2), vec2 uv1 (3), vec3 normal (4),
// vec4 tangent (5). The renderer sets `_MatrixMVP`.
//
// How it blends is a line of its own: `#pragma blend One One` gives the factors of the source and
// of what is there, `#pragma blendop ReverseSubtract` the operation between them. Each word may
// instead name a float property in brackets, `#pragma blendop [_BlendOpValue]`, whose value is the
// number of the factor or operation, so that a material chooses. Without these lines it draws
// over what is there by its alpha.
#pragma once

#include <map>
#include <optional>

#include "platform/engine/assets/asset.h"

namespace engine {

enum class BlendMode {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10
};
enum class BlendOp { Add = 0, Subtract = 1, ReverseSubtract = 2, Min = 3, Max = 4 };

// One factor or operation of a shader's blending: a fixed number, or a material's property.
struct BlendSetting {
  int value = 0;
  std::string property;  // when not empty, the material's value of it stands for `value`
};

// What a shader's blend lines said; absent when it has none.
struct BlendState {
  BlendSetting source{int(BlendMode::SrcAlpha)}, destination{int(BlendMode::OneMinusSrcAlpha)};
  BlendSetting operation{int(BlendOp::Add)};
};

class Shader : public Asset {
 public:
  enum class PropertyKind { Float, Vector, Color, Matrix, Texture };

  Shader(std::string name, std::string source);
  ~Shader() override;

  // The built-in ones by name ("UI/Default"), or null.
  static std::shared_ptr<Shader> Find(const std::string& name);
  static std::shared_ptr<Shader> DefaultUI();
  // Makes Find know another shader by name, from the source given, for the whole process; the
  // layers above add theirs while they describe their classes. Add before the first Find
  // of the name.
  static void AddBuiltIn(const std::string& name, std::string source);

  const std::string& Source() const { return _source; }
  // What its text declares; a vec4 whose name ends in "Color" is a colour.
  const std::map<std::string, PropertyKind>& Properties() const { return _properties; }
  bool HasProperty(const std::string& property) const { return _properties.contains(property); }
  const std::optional<BlendState>& Blend() const { return _blend; }
  // Its render queue, from a line `#pragma queue 2000`; transparent (3000) without one.
  static constexpr int kDefaultQueue = 3000;
  int RenderQueue() const { return _queue; }

  // For the renderer: the linked program, or 0 when it does not build (logged once, naming it).
  unsigned Use();
  int Location(const std::string& uniform) const;

  static void Describe(Registry& types);

 private:
  void OnUnload() override;

  std::string _source;
  std::map<std::string, PropertyKind> _properties;
  std::optional<BlendState> _blend;
  int _queue = kDefaultQueue;
  unsigned _program = 0;
  uint64_t _generation = 0;
  bool _failed = false;
  std::map<std::string, int> _locations;
};

}  // namespace engine
