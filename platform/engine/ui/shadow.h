// Mesh effects that draw copies of a graphic's mesh beneath it in one colour: a shadow, one copy
// moved by its distance, and an outline, four copies moved to the corners around it. They change
// the mesh after the graphic built it, in the order of the components, so effects on one object
// add up (an outline of a shadowed text outlines the shadow too).
#pragma once

#include "platform/engine/ui/mesh_effect.h"

namespace engine {

class Shadow : public MeshEffect {
 public:
  Color EffectColor() const { return _color; }
  void SetEffectColor(Color color);
  // In layout units, each part kept within 600 either way.
  Vector2 EffectDistance() const { return _distance; }
  void SetEffectDistance(Vector2 distance);
  // Whether each copy takes the alpha of the vertex it copies, times its own.
  bool UseGraphicAlpha() const { return _useGraphicAlpha; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(VertexHelper& mesh) override;

  static void Describe(Registry& types);

 protected:
  // Copies of the mesh, one for each offset, all beneath the mesh and in that order.
  void AddCopiesBeneath(VertexHelper& mesh, std::initializer_list<Vector2> offsets);

 private:
  Color _color{0, 0, 0, 0.5f};
  Vector2 _distance{1, -1};
  bool _useGraphicAlpha = true;
  // Kept between builds, so that a rebuild reuses their room.
  std::vector<UIVertex> _vertices;
  std::vector<uint32_t> _indices;
};

class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& mesh) override;
  static void Describe(Registry& types);
};

}  // namespace engine
