/*
 * Puts four effect components on small canvases in a headless window of 100 by 100 pixels and
 * checks what they make of a graphic. A test places graphics with a shared helper, sets a
 * component's fields from C++ or from a script, runs one or more frames and then reads the result.
 * Depending on the effect, that result is the built mesh, the properties of a material or the
 * pixels of the screen. Two tiny graphics with known meshes are registered once for the suite, so
 * vertex counts and indices can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "presentation/effects/edge_blur_ctrl.h"
#include "presentation/effects/fade_image.h"
#include "presentation/effects/img_alpha_filter.h"
#include "presentation/effects/triple_gradient.h"
#include "presentation/presentation.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// One white quad per 20 units of width, its corners in the order of glyphs: top-left, top-right,
// bottom-right, bottom-left.
struct Glyphs : Graphic {
  // A last strip narrower than 20 units gets no quad: a width of 40 gives two quads, a width of 50
  // also two.
  void OnPopulateMesh(VertexHelper& mesh) override {
    const Rect r = DrawingRect();
    for (float x = r.x; x + 20 <= r.x + r.width; x += 20) {
      // Taken before the four vertices are added, so the indices of a second quad start at 4
      // rather than 0.
      const int first = mesh.CurrentVertCount();
      mesh.AddVert({x, r.y + r.height, 0}, VertexColor(), {0, 1});
      mesh.AddVert({x + 20, r.y + r.height, 0}, VertexColor(), {1, 1});
      mesh.AddVert({x + 20, r.y, 0}, VertexColor(), {1, 0});
      mesh.AddVert({x, r.y, 0}, VertexColor(), {0, 0});
      // The two triangles share the diagonal from top-left to bottom-right and together use six
      // indices.
      mesh.AddTriangle(first, first + 1, first + 2);
      mesh.AddTriangle(first + 2, first + 3, first);
    }
  }
};

// A triangle: no whole quad.
struct Wedge : Graphic {
  // Its three corners are fixed and ignore the rectangle; with fewer than four vertices there is
  // no quad for an effect to recolour.
  void OnPopulateMesh(VertexHelper& mesh) override {
    mesh.AddVert({0, 0, 0}, VertexColor(), {});
    mesh.AddVert({0, 10, 0}, VertexColor(), {});
    mesh.AddVert({10, 0, 0}, VertexColor(), {});
    mesh.AddTriangle(0, 1, 2);
  }
};

class EffectsTest : public ProcessTest {
 protected:
  // The test graphics are described to the registry next to the presentation types, with Graphic
  // named as their base.
  static void SetUpTestSuite() {
    Types().Include(Framework::DescribePresentation);
    Types().Include([](Registry& types) {
      types.Class<Glyphs, Graphic>("Test.Glyphs");
      types.Class<Wedge, Graphic>("Test.Wedge");
    });
  }
  EffectsTest() { Global<Window>().Open({.width = 100, .height = 100, .headless = true}); }

  // From the screen's bottom-left corner, in pixels.
  template <class T>
  Ref<T> Make(Rect area, const std::string& name = "Graphic", Ref<Component> parent = nullptr) {
    // Without a parent each call makes a canvas of its own, so two such graphics in one test are
    // not siblings. Scripts find the default one as "Canvas/Graphic".
    if (!parent) parent = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    auto graphic = SceneObject::Create(name, &parent->GetTransform())->AddComponent<T>();
    // With anchors and pivot all at zero, the size delta is the plain size and the anchored
    // position is the bottom-left corner. For a graphic with a parent that corner is counted from
    // the parent's corner: an area at (0, 0) below a panel at (10, 10) starts at (10, 10) on the
    // screen.
    RectTransform& rect = graphic->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(area.Size());
    rect.SetAnchoredPosition(area.Min());
    return graphic;
  }
  static void Frame() { RunFrame(1 / 60.0); }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
};

TEST_F(EffectsTest, AGradientColoursEachQuadFromTopToBottomInOneOrTwoBands) {
  // Two quads, from 0 to 20 and from 20 to 40 across, both 80 high; hence 8 vertices and 12
  // indices while the gradient has two colours.
  auto glyphs = Make<Glyphs>({0, 0, 40, 80});
  auto gradient = glyphs->Owner().AddComponent<Game::TripleGradient>();
  gradient->m_TopColor = {255, 0, 0, 255};
  gradient->m_BottomColor = {0, 0, 255, 255};
  gradient->SetGraphicDirty();
  Frame();
  EXPECT_EQ(glyphs->BuiltMesh().CurrentVertCount(), 8);
  EXPECT_EQ(glyphs->BuiltMesh().CurrentIndexCount(), 12);
  // The centre of pixel row 77 is 77.5 / 80, or 97%, of the way up, which gives a red of about
  // 247. Row 2 is 3% up: a blue of about 247 and a red of about 8.
  EXPECT_GT(At(10, 77).r, 240);
  EXPECT_GT(At(30, 2).b, 240);
  EXPECT_LT(At(30, 2).r, 15);

  // A third colour a quarter of the way down each quad, where its texture is too.
  script::State lua;
  lua.DoString(R"(
    local gradient = Engine.SceneObject.Find("Canvas/Graphic"):GetComponent(Game.TripleGradient)
    gradient.m_GradientType = Game.GradientType.ThreeColor
    gradient.m_MiddleColor = Engine.Color32.New(0, 255, 0, 255)
    gradient.m_ColorOffset = 0.25
  )",
               "gradient");
  Frame();
  const VertexHelper& mesh = glyphs->BuiltMesh();
  // Three colours add a middle pair to each quad: 2 x 6 vertices, and 2 x 4 triangles with 24
  // indices. The assertion also guards the indexing below.
  ASSERT_EQ(mesh.CurrentVertCount(), 12);
  EXPECT_EQ(mesh.CurrentIndexCount(), 24);
  // Vertices 2 and 3 are the first quad's middle pair. An offset of 0.25 from the top puts them at
  // 80 - 0.25 x 80 = 60, with a texture height of 1 - 0.25 = 0.75.
  for (int index : {2, 3}) {
    EXPECT_EQ(mesh.Vertices()[index].position.y, 60) << index;
    EXPECT_EQ(mesh.Vertices()[index].uv0.y, 0.75f) << index;
    EXPECT_EQ(mesh.Vertices()[index].color, (Color32{0, 255, 0, 255})) << index;
  }
  EXPECT_EQ(mesh.Vertices()[2].position.x, 20);  // on the right edge, not beyond it
  EXPECT_EQ(mesh.Vertices()[3].position.x, 0);
  // Row 60 lies just above the middle pair, so it is nearly pure green; row 5 is about 9% up the
  // lower band, which leaves a blue of about 232.
  EXPECT_GT(At(10, 60).g, 240);
  EXPECT_GT(At(10, 5).b, 200);
}

TEST_F(EffectsTest, AGradientLeavesAMeshOfNoWholeQuadsAndANonActiveOneAlone) {
  auto wedge = Make<Wedge>({0, 0, 10, 10});
  wedge->Owner().AddComponent<Game::TripleGradient>();
  Frame();
  EXPECT_EQ(wedge->BuiltMesh().CurrentVertCount(), 3);
  EXPECT_EQ(wedge->BuiltMesh().Vertices()[0].color, (Color32{255, 255, 255, 255}));
  auto glyphs = Make<Glyphs>({0, 0, 20, 20});
  auto gradient = glyphs->Owner().AddComponent<Game::TripleGradient>();
  // Disabled before the first frame, so the mesh is never built with the gradient active.
  gradient->SetEnabled(false);
  Frame();
  EXPECT_EQ(glyphs->BuiltMesh().Vertices()[2].color, (Color32{255, 255, 255, 255}));
}

TEST_F(EffectsTest, AFadeImageFadesItsTopToTheStartAlphaWhateverItsModeAndEnd) {
  auto image = Make<Game::FadeImage>({0, 0, 40, 40});
  // Neither this mode nor the end alpha of 255 survives the frame: the checks below find the mode
  // at DownToUp and the end at 40. The start alpha is the one setting that is kept.
  image->Mode = FadeMode::LeftTORight;
  image->FadeStartAlpha = 200;
  image->FadeEndAlpha = 255;
  image->SetVerticesDirty();
  Frame();
  const auto& vertices = image->BuiltMesh().Vertices();
  ASSERT_EQ(vertices.size(), 4u);
  // Vertices 0 and 3 are the bottom corners and take the end alpha, 1 and 2 the top corners with
  // the start alpha. The colour itself stays white.
  for (auto [index, alpha] : {std::pair{0, 40}, {1, 200}, {2, 200}, {3, 40}}) {
    EXPECT_EQ(vertices[index].color.a, alpha) << index;
    EXPECT_EQ(vertices[index].color.r, 255) << index;
  }
  EXPECT_EQ(image->Mode, FadeMode::DownToUp);
  EXPECT_EQ(image->FadeEndAlpha, 40);
  // Row 38 is 96% up, with an alpha of about 40 + 0.96 x 160 = 194; row 1 is about 4% up, with an
  // alpha of about 46.
  EXPECT_GT(At(20, 38).r, 180);  // white over black, by the alpha
  EXPECT_LT(At(20, 1).r, 60);
}

TEST_F(EffectsTest, EdgeBlurFadesTheGraphicsBelowItTowardsItsRectangleButNotAnAvatar) {
  auto panel = Make<Image>({10, 10, 80, 80});
  panel->SetColor(kWhite);
  // Nothing but its object's name and its place below the panel marks this image as an avatar.
  auto avatar = Make<Image>({0, 0, 20, 20}, "Avatar", panel);
  auto blur = panel->Owner().AddComponent<Game::EdgeBlurCtrl>();
  blur->mat = std::make_shared<Material>(Shader::Find("UI/EdgeFade"));
  blur->mat->SetFloat("_MaskOn", 1);
  blur->thresholds = {20, 20, 20, 20};
  Frame();
  EXPECT_EQ(blur->mat->GetFloat("_CenterX"), 10);  // its pivot is its bottom-left corner
  EXPECT_EQ(blur->mat->GetFloat("_Width"), 80);
  EXPECT_EQ(blur->mat->GetFloat("_LeftThreshold"), 20);
  EXPECT_EQ(panel->GetMaterial(), blur->mat);
  // The avatar must hold a different material, not the shared one with its mask switched off;
  // otherwise the panel would lose its fade as well. That is why the shared material's "_MaskOn"
  // is read again at the end.
  ASSERT_NE(avatar->GetMaterial(), blur->mat);
  EXPECT_EQ(avatar->GetMaterial()->GetFloat("_MaskOn"), 0);
  EXPECT_EQ(blur->mat->GetFloat("_MaskOn"), 1);
}

TEST_F(EffectsTest, EdgeBlurDrawsAFadeAtTheEdgesOfItsRectangle) {
  auto panel = Make<Image>({0, 0, 100, 100});
  // A centred pivot at (50, 50) makes the panel fill the window, so the fade starts at the
  // window's own edges.
  panel->GetRectTransform().SetPivot({0.5f, 0.5f});
  panel->GetRectTransform().SetAnchoredPosition({50, 50});
  auto avatar = Make<Image>({0, 0, 20, 20}, "Avatar", panel);
  avatar->GetRectTransform().SetAnchorMin({0.5f, 0.5f});
  avatar->GetRectTransform().SetAnchorMax({0.5f, 0.5f});
  avatar->GetRectTransform().SetAnchoredPosition({-50, -50});  // the bottom-left corner
  auto blur = panel->Owner().AddComponent<Game::EdgeBlurCtrl>();
  blur->mat = std::make_shared<Material>(Shader::Find("UI/EdgeFade"));
  blur->mat->SetFloat("_MaskOn", 1);
  blur->thresholds = {40, 40, 40, 40};
  Frame();
  Frame();  // the materials are set as it starts, after the first frame was gathered
  // The centre is 50 pixels from each edge and so beyond the 40 of the fade. Column 95 is about 4
  // pixels from the right edge and almost dark, column 70 about 29 and only partly faded.
  EXPECT_EQ(At(50, 50), (Color32{255, 255, 255, 255}));
  EXPECT_LT(At(95, 50).r, 60);
  EXPECT_LT(At(50, 98).r, 60);
  EXPECT_GT(At(70, 50).r, 100);
  EXPECT_EQ(At(2, 2), (Color32{255, 255, 255, 255}));  // the avatar, unfaded
}

TEST_F(EffectsTest, AnAlphaFilterGivesItsImageTheHitThresholdWhenItStarts) {
  auto image = Make<Image>({0, 0, 10, 10});
  script::State lua;
  lua.DoString(R"(
    local filter = Engine.SceneObject.Find("Canvas/Graphic"):AddComponent(Game.ImgAlphaFilter)
    filter.alphaThreshold = 0.25
  )",
               "filter");
  // Adding the component and setting its field leaves the image alone; the value arrives with the
  // next frame.
  EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0);
  Frame();
  EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0.25f);
  // Its threshold is left unset, which shows the component's default of 0.5.
  auto plain = Make<Image>({0, 0, 10, 10}, "Other");
  plain->Owner().AddComponent<Game::ImgAlphaFilter>();
  Frame();
  EXPECT_EQ(plain->alphaHitTestMinimumThreshold, 0.5f);
}

}  // namespace
