// A mesh effect that blends two colours across a graphic and multiplies them into its vertex
// colours, so that a text keeps its own colour under the blend. Vertically the first colour is at
// the top and the second at the bottom; horizontally the first is at the left. Locally each quad
// (each glyph of a text) gets the whole blend; globally it runs once across the whole mesh.
#pragma once

#include "platform/engine/ui/mesh_effect.h"

namespace engine {

enum class GradientMode { Global = 0, Local = 1 };
enum class GradientDirection { Vertical = 0, Horizontal = 1 };

class Gradient : public MeshEffect {
 public:
  GradientMode GetMode() const { return _mode; }
  void SetMode(GradientMode mode) { Change(_mode, mode); }
  GradientDirection GetDirection() const { return _direction; }
  void SetDirection(GradientDirection direction) { Change(_direction, direction); }
  Color32 GetVertex1() const { return _vertex1; }
  void SetVertex1(Color32 color) { Change(_vertex1, color); }
  Color32 GetVertex2() const { return _vertex2; }
  void SetVertex2(Color32 color) { Change(_vertex2, color); }

  // A mesh that is not whole quads, and a quad or mesh of no extent along the direction, keep
  // their colours.
  void ModifyMesh(VertexHelper& mesh) override;

  static void Describe(Registry& types);

 private:
  template <class T>
  void Change(T& member, T value) {
    if (member == value) return;
    member = value;
    SetGraphicDirty();
  }
  // Blends the vertices [first, end) by where they lie between their own extremes.
  void Blend(VertexHelper& mesh, int first, int end) const;

  GradientMode _mode = GradientMode::Local;
  GradientDirection _direction = GradientDirection::Vertical;
  Color32 _vertex1{255, 255, 255, 255}, _vertex2{0, 0, 0, 255};
};

}  // namespace engine
