// The mesh of a sprite drawn once and then mirrored into the other half of its rectangle (left to
// right, bottom to top, or into all four quarters), so that a symmetric picture needs only half or
// a quarter of its pixels in a texture. A band along the sprite's left and bottom edges may keep
// its pixel size while the rest stretches, like a sliced sprite measured from those two sides.
// The engine's mirror image builds its mesh here.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/ui/vertex_helper.h"

namespace engine {

struct MirrorSettings {
  bool hMirror = true;  // the right half shows the left half flipped
  bool vMirror = true;  // the top half shows the bottom half flipped
  // Fractions of the sprite's width (from its left edge) and height (from its bottom edge) that
  // keep their pixel size; below 0 counts as 0.
  float hPercent = 0, vPercent = 0;
  // Whether the stretched parts are drawn even when a band takes its whole axis.
  bool fillWithEdge = true;
};

// What the mesh is drawn from: (x0, y0, x1, y1) in layout units, the sprite's outer texture
// rectangle (u0, v0, u1, v1) and its size in texture pixels.
struct MirrorSource {
  Vector4 drawing;
  Vector4 uv;
  Vector2 spriteSize;
  Color32 color;
};

// The drawing rectangle of a simple image: `pixelRect` less the sprite's transparent `padding`
// (left, bottom, right, top, in pixels of a sprite `spriteSize` large), shrunk on one axis to the
// sprite's aspect around `pivot` when `preserveAspect`. Returns (x0, y0, x1, y1).
Vector4 MirrorDrawingDimensions(Rect pixelRect, Vector2 spriteSize, Vector4 padding,
                                bool preserveAspect, Vector2 pivot);

// Clears `mesh` and fills it: 9 vertices without mirroring, 15 with one axis mirrored, 25 with
// both, all added whichever pieces are drawn; at most 32 triangles.
void BuildMirrorMesh(VertexHelper& mesh, const MirrorSource& source,
                     const MirrorSettings& settings);

}  // namespace engine
