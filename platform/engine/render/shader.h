// A program for the graphics card, from a GLSL ES 3 file that holds both stages: the vertex stage
// is compiled with VERTEX defined, the fragment stage with FRAGMENT. Its uniforms are the
// properties that materials may set; a texture `_X` also takes its tiling and offset as `_X_ST`.
//
// Vertex inputs: vec3 position (0), vec4 colour (1), vec2 uv0 (2), vec2 uv1 (3), vec3 normal (4),
// vec4 tangent (5). The renderer sets `_MatrixMVP`.
#pragma once

#include <map>

#include "platform/engine/assets/asset.h"

namespace engine {

class Shader : public Asset {
 public:
  enum class PropertyKind { Float, Vector, Color, Matrix, Texture };

  Shader(std::string name, std::string source);
  ~Shader() override;

  // The built-in ones by name ("UI/Default"), or null.
  static std::shared_ptr<Shader> Find(const std::string& name);
  static std::shared_ptr<Shader> DefaultUI();

  const std::string& Source() const { return _source; }
  // What its text declares; a vec4 whose name ends in "Color" is a colour.
  const std::map<std::string, PropertyKind>& Properties() const { return _properties; }
  bool HasProperty(const std::string& property) const { return _properties.contains(property); }

  // For the renderer: the linked program, or 0 when it does not build (logged once, naming it).
  unsigned Use();
  int Location(const std::string& uniform) const;

  static void Describe(Registry& types);

 private:
  void OnUnload() override;

  std::string _source;
  std::map<std::string, PropertyKind> _properties;
  unsigned _program = 0;
  uint64_t _generation = 0;
  bool _failed = false;
  std::map<std::string, int> _locations;
};

}  // namespace engine
