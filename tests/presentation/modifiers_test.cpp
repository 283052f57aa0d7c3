/*
 * Checks the effects that move the vertices of a built mesh: a slant per glyph, a tilt of a whole
 * line, and an image whose corners are shifted. The first tests call ModifyMesh directly on meshes
 * from Quads, and the later ones let a text or an image build its mesh, with properties set from
 * Lua. Italic and Perspective work on the triangle stream, six vertices to a glyph, while the skew
 * tests look at the shared vertices. Most expectations compare positions before and after, so the
 * untouched mesh has to be captured first.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/text.h"
#include "presentation/modifiers/italic.h"
#include "presentation/modifiers/perspective.h"
#include "presentation/modifiers/skew_image.h"
#include "presentation/presentation.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;
using engine::UIVertex;
using engine::VertexHelper;

namespace {

class ModifiersTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }

  // Glyph quads of the given corners (left, bottom, right, top), four vertices and two triangles
  // each, as a text builds them.
  static VertexHelper Quads(std::initializer_list<Vector4> boxes) {
    VertexHelper mesh;
    for (Vector4 b : boxes) {
      // Indices count from the vertices already in the mesh. Corners go top-left, top-right,
      // bottom-right, bottom-left, so the stream of one glyph begins at its top-left corner and
      // names two of the corners twice.
      const int first = mesh.CurrentVertCount();
      mesh.AddVert({b.x, b.w, 0}, {255, 255, 255, 255}, {0, 1});
      mesh.AddVert({b.z, b.w, 0}, {255, 255, 255, 255}, {1, 1});
      mesh.AddVert({b.z, b.y, 0}, {255, 255, 255, 255}, {1, 0});
      mesh.AddVert({b.x, b.y, 0}, {255, 255, 255, 255}, {0, 0});
      mesh.AddTriangle(first, first + 1, first + 2);
      mesh.AddTriangle(first + 2, first + 3, first);
    }
    return mesh;
  }
  static std::vector<Vector3> Positions(const std::vector<UIVertex>& vertices) {
    std::vector<Vector3> positions;
    for (const UIVertex& v : vertices) positions.push_back(v.position);
    return positions;
  }
  template <class T>
  Ref<T> Effect() {
    // The object has no text or other graphic on it, since these tests hand the mesh to the effect
    // themselves.
    return SceneObject::Create("Text")->AddComponent<T>();
  }
};

TEST_F(ModifiersTest, ItalicMovesAllButTheLowestVerticesOfEachGlyphBySlope) {
  const auto italic = Effect<Italic>();
  for (float slope : {2.5f, -1.f}) {
    italic->slope = slope;
    // The second glyph reaches down to -4, below the first one's 0. An effect that looked for the
    // lowest vertex of the whole mesh would wrongly shift the bottom of the first glyph.
    VertexHelper mesh = Quads({{0, 0, 10, 20}, {12, -4, 20, 8}});
    const auto before = mesh.GetUIVertexStream();
    italic->ModifyMesh(mesh);
    const auto after = mesh.GetUIVertexStream();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      // Stream vertices 0 to 5 belong to the first glyph and 6 to 11 to the second.
      const float lowest = i < 6 ? 0 : -4;
      const float moved = before[i].position.y == lowest ? 0 : slope;
      EXPECT_EQ(after[i].position.x, before[i].position.x + moved) << i;
      EXPECT_EQ(after[i].position.y, before[i].position.y) << i;
      EXPECT_EQ(after[i].uv0, before[i].uv0) << i;
    }
  }

  // A flat glyph, slope 0, a mesh that is not whole glyphs and a disabled effect change nothing.
  italic->slope = 3;
  // Top and bottom are both 5, so every vertex is a lowest one and stays.
  VertexHelper flat = Quads({{0, 5, 10, 5}});
  const auto flatBefore = Positions(flat.GetUIVertexStream());
  italic->ModifyMesh(flat);
  EXPECT_EQ(Positions(flat.GetUIVertexStream()), flatBefore);

  VertexHelper odd;
  // Three vertices make half a glyph's six. The x of the last one must still be 2, not 5.
  for (int i = 0; i < 3; ++i) odd.AddVert({float(i), float(i), 0}, {}, {});
  odd.AddTriangle(0, 1, 2);
  italic->ModifyMesh(odd);
  EXPECT_EQ(odd.CurrentVertCount(), 3);
  EXPECT_EQ(odd.Vertices()[2].position.x, 2);

  for (const auto& [slope, enabled] : {std::pair{0.f, true}, {3.f, false}}) {
    italic->slope = slope;
    italic->SetEnabled(enabled);
    // Four vertices is the indexed form. A mesh written back from its stream would have six, so
    // the count shows that the effect returned early.
    VertexHelper mesh = Quads({{0, 0, 10, 20}});
    italic->ModifyMesh(mesh);
    EXPECT_EQ(mesh.CurrentVertCount(), 4);  // untouched: still the indexed quad
  }
}

TEST_F(ModifiersTest, PerspectiveRaisesTheLineByItsWidthTimesTheTangent) {
  const auto perspective = Effect<Perspective>();
  perspective->angle = 45;
  VertexHelper mesh = Quads({{0, 0, 4, 10}, {6, 0, 10, 10}});
  const auto before = mesh.GetUIVertexStream();
  perspective->ModifyMesh(mesh);
  const auto after = mesh.GetUIVertexStream();
  ASSERT_EQ(after.size(), 12u);
  for (size_t i = 0; i < after.size(); ++i) {
    // From -5 at the left edge to +5 at the right: tan 45 degrees over a width of 10.
    const Vector3 was = before[i].position;
    EXPECT_EQ(after[i].position.x, was.x);
    // A vertex at x = 0 drops by 5, one at x = 4 by 1, and one at x = 10 rises by 5. The tolerance
    // is there for the rounding of the tangent.
    EXPECT_NEAR(after[i].position.y, was.y - 5 + was.x, 1e-4) << i;
  }

  // Angle 0 and a mesh of no width stay as they are.
  for (const auto& [angle, box] : {std::pair{0.f, Vector4{0, 0, 4, 10}}, {30.f, {3, 0, 3, 10}}}) {
    perspective->angle = angle;
    VertexHelper same = Quads({box});
    const auto before = Positions(same.GetUIVertexStream());
    perspective->ModifyMesh(same);
    EXPECT_EQ(Positions(same.GetUIVertexStream()), before);
  }
}

TEST_F(ModifiersTest, TheEffectsChangeATextsBuiltMeshAndScriptsSetThem) {
  const auto object = SceneObject::Create("Label");
  const auto text = object->AddComponent<engine::Text>();
  text->GetRectTransform().SetSizeDelta({200, 40});
  text->SetText("Lean");
  text->Rebuild();
  const auto plain = text->BuiltMesh().GetUIVertexStream();
  // Four letters at six stream vertices each. The count is checked before elements are read by
  // index.
  ASSERT_EQ(plain.size(), 4u * 6);

  const auto lua = SceneObject::Create("boot")->AddComponent<LuaManager>();
  lua->State()->Globals().Set(Value("label"), Value(object));
  lua->State()->DoString(R"(
    local italic = label:AddComponent(Framework.Italic)
    italic.slope = 4
  )");
  EXPECT_TRUE(text->IsDirty());  // adding it builds again
  text->Rebuild();
  const auto leaning = text->BuiltMesh().GetUIVertexStream();
  ASSERT_EQ(leaning.size(), plain.size());
  EXPECT_EQ(leaning[0].position.x, plain[0].position.x + 4);  // a top-left corner

  // A new slope waits for the next build.
  object->GetComponent<Italic>()->slope = 1;
  EXPECT_FALSE(text->IsDirty());
  // With the effect disabled the rebuilt mesh must equal the plain one, which also shows that
  // shifts do not pile up from one build to the next.
  object->GetComponent<Italic>()->SetEnabled(false);
  text->Rebuild();
  EXPECT_EQ(Positions(text->BuiltMesh().GetUIVertexStream()), Positions(plain));
}

TEST_F(ModifiersTest, ASkewImageMovesEachCornerAndTheRestWithTheRightBottom) {
  const auto lua = SceneObject::Create("boot")->AddComponent<LuaManager>();
  const auto image = lua->State()
                         ->DoString(R"(
    local image = Engine.SceneObject.New("Skew"):AddComponent(Framework.SkewImage)
    image.rectTransform.sizeDelta = Engine.Vector2.New(10, 20)
    image.offsetLeftBottom = Engine.Vector3.New(1, 0, 0)
    image.offsetLeftTop = Engine.Vector3.New(2, 0, 0)
    image.offsetRightTop = Engine.Vector3.New(0, 3, 0)
    image.offsetRightBottom = Engine.Vector3.New(0, -4, 0)
    return image
  )")
                         .As<Ref<SkewImage>>();
  ASSERT_TRUE(image);
  image->Rebuild();
  // The unskewed corners are at 5 and 10 units from the centre. Adding the offsets gives, for
  // example, -5 + 1 = -4 for the left bottom and 10 + 3 = 13 for the right top.
  EXPECT_EQ(Positions(image->BuiltMesh().Vertices()),
            (std::vector<Vector3>{{-4, -10, 0}, {-3, 10, 0}, {5, 13, 0}, {5, -14, 0}}));

  // Sliced into nine, every vertex from the fourth on goes with the right-bottom corner.
  auto texture = std::make_shared<engine::Texture2D>(8, 8);
  // Borders of 2 on every side of the 8 x 8 sprite give the sliced image its nine parts.
  image->SetSprite(engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {2, 2, 2, 2}));
  image->SetImageType(engine::ImageType::Sliced);
  // The other three offsets are cleared, so that any movement found below comes from the
  // right-bottom one.
  image->SetOffsetLeftBottom({});
  image->SetOffsetLeftTop({});
  image->SetOffsetRightTop({});
  EXPECT_TRUE(image->IsDirty());
  image->Rebuild();
  // The reference positions are taken with all four offsets at zero.
  image->SetOffsetRightBottom({});
  image->Rebuild();
  const auto flat = Positions(image->BuiltMesh().Vertices());
  // With just four vertices the loop would not reach the ones beyond the corners, and the rule
  // would go unchecked.
  ASSERT_GT(flat.size(), 4u);
  image->SetOffsetRightBottom({0, -4, 0});
  image->Rebuild();
  const auto skewed = Positions(image->BuiltMesh().Vertices());
  for (size_t i = 0; i < flat.size(); ++i) {
    // The first three vertices have corners with zero offsets and stay. From index 3 on, every one
    // drops by 4.
    EXPECT_EQ(skewed[i], flat[i] + (i < 3 ? Vector3{} : Vector3{0, -4, 0})) << i;
  }
}

}  // namespace
