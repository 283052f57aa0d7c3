/*
 * Checks the native size of images and the conversions of the vertex builder. Both tests read
 * rects and vertex data directly, without opening a window or running a frame.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class GraphicTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
};

TEST_F(GraphicTest, NativeSizeIsThePicturesSizeInLayoutUnits) {
  auto texture = std::make_shared<Texture2D>(64, 32);
  struct Case {
    // 100 pixels per unit keeps the sprite's 64 x 32, and 200 halves it to 32 x 16.
    float pixelsPerUnit;
    Vector2 size;
  } cases[] = {{100, {64, 32}}, {200, {32, 16}}};
  for (const Case& c : cases) {
    auto image = SceneObject::Create("Image")->AddComponent<Image>();
    image->GetRectTransform().SetAnchorMax({1, 1});  // stretched, until the native size
    image->SetSprite(Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, c.pixelsPerUnit));
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().GetRect().Size(), c.size);
    // The native size also brings the anchors together; left apart, they would add the parent's
    // size to it.
    EXPECT_EQ(image->GetRectTransform().AnchorMax(), image->GetRectTransform().AnchorMin());
  }
  auto raw = SceneObject::Create("Raw")->AddComponent<RawImage>();
  raw->SetTexture(texture);
  raw->SetUVRect({0, 0, 0.5f, 1});
  raw->SetNativeSize();
  // Half of the texture's 64 across and all of its 32 down.
  EXPECT_EQ(raw->GetRectTransform().GetRect().Size(), (Vector2{32, 32}));
}

TEST_F(GraphicTest, TheVertexBuilderKeepsEveryChannelAndGoesToAndFromTriangles) {
  VertexHelper builder;
  builder.AddVert({1, 2, 3}, {10, 20, 30, 40}, {0.1f, 0.2f}, {0.3f, 0.4f}, {0, 1, 0}, {1, 0, 0, 1});
  builder.AddVert({4, 5, 6}, {}, {}, {}, {}, {});
  builder.AddVert({7, 8, 9}, {}, {}, {}, {}, {});
  builder.AddTriangle(0, 1, 2);
  builder.AddTriangle(2, 1, 0);
  // With three vertices the last valid index is 2. The refused triangle leaves nothing behind: the
  // stream below has the 6 entries of the two good ones.
  EXPECT_ERROR(builder.AddTriangle(0, 1, 3), "vertex 3");
  const UIVertex first = builder.PopulateUIVertex(0);
  EXPECT_EQ(first.color, (Color32{10, 20, 30, 40}));
  EXPECT_EQ(first.uv1, (Vector2{0.3f, 0.4f}));
  EXPECT_EQ(first.normal, (Vector3{0, 1, 0}));
  EXPECT_EQ(first.tangent, (Vector4{1, 0, 0, 1}));

  const auto stream = builder.GetUIVertexStream();
  ASSERT_EQ(stream.size(), 6u);
  // The stream writes out a vertex for each index, so entry 3 is the start of the second triangle,
  // vertex 2.
  EXPECT_EQ(stream[3].position, (Vector3{7, 8, 9}));
  VertexHelper again;
  again.AddUIVertexTriangleStream(stream);
  EXPECT_EQ(again.CurrentVertCount(), 6);
  EXPECT_EQ(again.CurrentIndexCount(), 6);
  EXPECT_EQ(again.GetUIVertexStream()[5].color, first.color);

  Mesh mesh;
  builder.FillMesh(mesh);
  // Unlike the stream, the mesh keeps the vertices shared: 3 of them for 6 indices.
  EXPECT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 1, 0}));
  EXPECT_EQ(mesh.uv2[0], (Vector2{0.3f, 0.4f}));
}

}  // namespace
