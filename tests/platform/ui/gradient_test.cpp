/*
 * Applies a two-colour gradient to small hand-made meshes and checks the resulting vertex colours.
 * The gradient works directly on a VertexHelper, so no window or frame is needed. One test covers
 * the modes and directions, the other the meshes left as they were and when a text is marked for
 * rebuilding.
 */
#include "platform/engine/ui/gradient.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/text.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class GradientTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
};

// Two quads, one above the other, grey and white.
VertexHelper TwoQuads() {
  // The grey quad covers y from 0 to 10 and holds vertices 0 to 3, the white one 10 to 20 and 4 to
  // 7. Each runs top left, top right, bottom right, bottom left, and the checks pick corners by
  // these indices.
  VertexHelper mesh;
  const Color32 colours[] = {{128, 128, 128, 255}, {255, 255, 255, 255}};
  for (int q = 0; q < 2; ++q) {
    const float bottom = float(q * 10), top = bottom + 10;
    const int first = mesh.CurrentVertCount();
    mesh.AddVert({0, top, 0}, colours[q], {});
    mesh.AddVert({4, top, 0}, colours[q], {});
    mesh.AddVert({4, bottom, 0}, colours[q], {});
    mesh.AddVert({0, bottom, 0}, colours[q], {});
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
  }
  return mesh;
}

TEST_F(GradientTest, EachQuadRunsFromTheFirstColourAtTheTopMultipliedIntoItsOwn) {
  const auto gradient = SceneObject::Create("Text")->AddComponent<Gradient>();
  gradient->SetVertex1({255, 0, 0, 255});
  gradient->SetVertex2({0, 0, 255, 128});
  VertexHelper mesh = TwoQuads();
  gradient->ModifyMesh(mesh);
  const auto& v = mesh.Vertices();
  EXPECT_EQ(v[0].color, (Color32{128, 0, 0, 255}));  // grey quad's top: red x grey
  EXPECT_EQ(v[3].color, (Color32{0, 0, 128, 128}));
  EXPECT_EQ(v[4].color, (Color32{255, 0, 0, 255}));  // the white quad's own top
  EXPECT_EQ(v[6].color, (Color32{0, 0, 255, 128}));

  // Across the whole mesh: the middle is half way.
  gradient->SetMode(GradientMode::Global);
  // Built afresh, because ModifyMesh multiplies into the colours it finds and would otherwise tint
  // the mesh twice.
  mesh = TwoQuads();
  gradient->ModifyMesh(mesh);
  // At y 10 of 0 to 20 the red is half of 255, 127.5, rounded to 128.
  EXPECT_EQ(mesh.Vertices()[6].color.r, 128);  // the white quad's bottom, at half height
  EXPECT_EQ(mesh.Vertices()[4].color.r, 255);
  EXPECT_EQ(mesh.Vertices()[3].color, (Color32{0, 0, 128, 128}));

  // Horizontally the first colour is at the left.
  gradient->SetMode(GradientMode::Local);
  gradient->SetDirection(GradientDirection::Horizontal);
  mesh = TwoQuads();
  gradient->ModifyMesh(mesh);
  EXPECT_EQ(mesh.Vertices()[4].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(mesh.Vertices()[5].color, (Color32{0, 0, 255, 128}));
}

TEST_F(GradientTest, MeshesThatAreNotWholeQuadsOrHaveNoExtentKeepTheirColours) {
  const auto gradient = SceneObject::Create("Text")->AddComponent<Gradient>();
  VertexHelper odd = TwoQuads();
  // A ninth vertex, so the count no longer divides by four.
  odd.AddVert({1, 1, 0}, {10, 10, 10, 10}, {});
  gradient->ModifyMesh(odd);
  for (const UIVertex& v : odd.Vertices()) EXPECT_NE(v.color, (Color32{0, 0, 0, 255}));

  VertexHelper flat;
  // All four share y 3, which leaves no height to spread the colours over.
  for (int i = 0; i < 4; ++i) flat.AddVert({float(i), 3, 0}, {200, 200, 200, 255}, {});
  gradient->ModifyMesh(flat);
  for (const UIVertex& v : flat.Vertices()) EXPECT_EQ(v.color, (Color32{200, 200, 200, 255}));

  // A change marks the text for building again, the same value does not.
  const auto object = SceneObject::Create("Label");
  const auto text = object->AddComponent<Text>();
  text->SetText("x");
  const auto own = object->AddComponent<Gradient>();
  // The rebuild clears the mark left by the set-up, so that what IsDirty shows next comes from the
  // setter alone.
  text->Rebuild();
  own->SetVertex1({255, 255, 255, 255});
  EXPECT_FALSE(text->IsDirty());
  own->SetVertex1({1, 2, 3, 4});
  EXPECT_TRUE(text->IsDirty());
}

}  // namespace
