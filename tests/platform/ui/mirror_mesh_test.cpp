#include <gtest/gtest.h>

#include "platform/engine/ui/mirror_mesh.h"

using namespace engine;

namespace {

// A 100 x 50 sprite over the whole texture, drawn into (0, 0)-(400, 200).
VertexHelper Build(MirrorSettings settings, Vector4 drawing = {0, 0, 400, 200}) {
  VertexHelper mesh;
  mesh.AddVert({9, 9, 9}, {}, {});  // cleared first
  BuildMirrorMesh(mesh, {drawing, {0, 0, 1, 1}, {100, 50}, {10, 20, 30, 40}}, settings);
  return mesh;
}

Vector2 At(const VertexHelper& mesh, int index) { return mesh.Vertices()[index].position.XY(); }
Vector2 UV(const VertexHelper& mesh, int index) { return mesh.Vertices()[index].uv0; }

TEST(MirrorMeshTest, EachLayoutAddsAllItsVerticesAndOnlyThePiecesItsBandsAllow) {
  struct Case {
    bool h, v;
    float hp, vp;
    bool fill;
    int vertices, triangles;
  } cases[] = {
      {false, false, 0, 0, true, 9, 2},   // the body alone: one quad
      {false, false, 0, 0, false, 9, 2},  // still the body, both below 1
      {false, false, 0.2f, 0.2f, true, 9, 8},
      {true, false, 0.2f, 0, true, 15, 8},  // bands along x only, and the body
      {false, true, 0, 0.2f, true, 15, 8},
      {true, true, 0, 0, true, 25, 8},
      {true, true, 0.2f, 0.2f, true, 25, 32},
      {true, true, 1, 1, false, 25, 8},      // only the corners remain
      {true, false, 1, 0, false, 15, 4},     // the band down the whole height, no body
      {true, false, 1, 0, true, 15, 8},      // the body too, from the band's last texel line
      {true, true, -0.5f, -2, true, 25, 8},  // negative fractions count as 0
  };
  for (const Case& c : cases) {
    const VertexHelper mesh = Build({c.h, c.v, c.hp, c.vp, c.fill});
    EXPECT_EQ(mesh.CurrentVertCount(), c.vertices) << c.h << c.v << c.hp << c.vp << c.fill;
    EXPECT_EQ(mesh.CurrentIndexCount(), c.triangles * 3) << c.h << c.v << c.hp << c.vp << c.fill;
    EXPECT_EQ(mesh.Vertices()[0].color, (Color32{10, 20, 30, 40}));
  }
}

TEST(MirrorMeshTest, WithoutMirroringItIsThePlainImage) {
  const VertexHelper mesh = Build({false, false, 0, 0, true});
  const std::vector<uint32_t> body{8, 7, 2, 2, 5, 8};
  EXPECT_EQ(mesh.Indices(), body);
  // With no band, vertex 8 is the corner (x0, y0) and 5 the corner (x0, y1).
  for (auto [index, position, uv] : {std::tuple{8, Vector2{0, 0}, Vector2{0, 0}},
                                     {2, Vector2{400, 200}, Vector2{1, 1}},
                                     {5, Vector2{0, 200}, Vector2{0, 1}},
                                     {7, Vector2{400, 0}, Vector2{1, 0}}}) {
    EXPECT_EQ(At(mesh, index), position) << index;
    EXPECT_EQ(UV(mesh, index), uv) << index;
  }
}

TEST(MirrorMeshTest, BothMirrorsShowTheWholeSpriteInEachQuarterFlippedAboutTheCentre) {
  const VertexHelper mesh = Build({true, true, 0, 0, true});
  EXPECT_EQ(At(mesh, 8), (Vector2{200, 100}));
  EXPECT_EQ(UV(mesh, 8), (Vector2{1, 1}));  // the centre shows the sprite's far corner
  EXPECT_EQ(UV(mesh, 2), (Vector2{0, 0}));  // and the top-right corner its near one again
  EXPECT_EQ(UV(mesh, 0), (Vector2{0, 0}));
  EXPECT_EQ(UV(mesh, 4), (Vector2{1, 0}));  // the middle of the bottom edge
  EXPECT_EQ(UV(mesh, 6), (Vector2{0, 1}));  // the middle of the left edge
}

TEST(MirrorMeshTest, ABandKeepsItsPixelSizeAndStopsAtTheMiddleOfAMirroredAxis) {
  // A quarter of a 100-pixel sprite in a 400-unit rectangle: 25 units at each side.
  VertexHelper mesh = Build({true, false, 0.25f, 0, true});
  EXPECT_EQ(At(mesh, 8), (Vector2{25, 0}));    // xa
  EXPECT_EQ(At(mesh, 10), (Vector2{375, 0}));  // xb
  EXPECT_EQ(UV(mesh, 8), (Vector2{0.25f, 0}));
  EXPECT_EQ(UV(mesh, 6), (Vector2{1, 0}));  // the stretched rest ends at the middle
  // A band of three sprites is cut at the middle, so the rest has no width.
  mesh = Build({true, false, 3, 0, true});
  EXPECT_EQ(At(mesh, 8).x, 200);
  EXPECT_EQ(At(mesh, 10).x, 200);
  EXPECT_EQ(UV(mesh, 8).x, 3);  // the texture line is not cut
  // Without mirroring it is cut at the far edge.
  mesh = Build({false, false, 0, 8, true});
  EXPECT_EQ(At(mesh, 6).y, 200);
  // A rectangle without width has no band along x.
  mesh = Build({false, false, 0.5f, 0, true}, {10, 0, 10, 200});
  EXPECT_EQ(At(mesh, 4).x, 10);
}

TEST(MirrorMeshTest, DrawingDimensionsTakeOffPaddingAndKeepTheAspectAroundThePivot) {
  EXPECT_EQ(MirrorDrawingDimensions({0, 0, 200, 100}, {100, 50}, {}, false, {}),
            (Vector4{0, 0, 200, 100}));
  EXPECT_EQ(MirrorDrawingDimensions({0, 0, 200, 100}, {100, 50}, {10, 5, 20, 10}, false, {}),
            (Vector4{20, 10, 160, 80}));
  // A square sprite in a wide rectangle: its width shrinks to 100, the rest goes by the pivot.
  EXPECT_EQ(MirrorDrawingDimensions({0, 0, 200, 100}, {10, 10}, {}, true, {0.25f, 0.5f}),
            (Vector4{25, 0, 125, 100}));
  EXPECT_EQ(MirrorDrawingDimensions({0, 0, 100, 200}, {10, 10}, {}, true, {0.5f, 1}),
            (Vector4{0, 100, 100, 200}));
  // No sprite: nothing to take off, nothing to keep.
  EXPECT_EQ(MirrorDrawingDimensions({1, 2, 3, 4}, {}, {}, true, {}), (Vector4{1, 2, 4, 6}));
}

}  // namespace
