/*
 * Tests build small scenes or command buffers in a headless window, run frames and compare pixels
 * read back from the screen or a render texture; others check materials, image coding and
 * projection without drawing. The fixture opens a new window for every test and supplies a quad, a
 * camera and a pixel reader whose sizes fit together: two world units span 48 rows, so a unit is
 * 24 pixels and the origin lands at (32, 24). Scene changes reach the pixels with the next
 * RunFrame, command buffers when executed. The active render texture is shared state, so whoever
 * sets it resets it before the screen is read.
 */
#include <cmath>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The two checks are nested because a preprocessor that lacks __has_feature could not parse its
// call form, even behind a defined() in the same condition.
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/process_usage.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/command_buffer.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sorting_group.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// GoogleTest constructs the fixture anew for each test, so each one starts with a newly opened
// window, while the engine's types are registered once for the suite.
class RenderTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
  RenderTest() { Global<Window>().Open({.width = 64, .height = 48, .headless = true}); }

  // Corners run bottom-left, top-left, top-right, bottom-right, and tests that set uv list it in
  // that same order. The size is half the edge: Quad(0.5f) is one unit wide and covers 24 by 24
  // pixels around the centre, from x 20 to 44 and y 12 to 36.
  static std::shared_ptr<Mesh> Quad(float size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-size, -size, 0}, {-size, size, 0}, {size, size, 0}, {size, -size, 0}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    return mesh;
  }
  // An orthographicSize of 1 is half the visible height, so the view reaches from -1 to 1 in y
  // and, at 64 by 48, from about -1.33 to 1.33 in x. Standing at z -5 and looking along +z, the
  // camera has meshes at z 0 five units in front of it.
  static Ref<Camera> OrthographicCamera(Color background) {
    auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    camera->GetTransform().SetPosition({0, 0, -5});
    return camera;
  }
  // Reads the whole screen back for a single pixel, so it belongs in assertions rather than in
  // long loops.
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
};

TEST_F(RenderTest, AMeshDrawsWithItsMaterialAndAnOwnCopyLeavesTheSharedOneAlone) {
  OrthographicCamera({0, 0, 1, 1});
  auto renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
  renderer->mesh = Quad(0.5f);
  auto shared = std::make_shared<Material>();
  shared->SetMainColor({1, 0, 0, 1});
  renderer->SetSharedMaterial(shared);
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{255, 0, 0, 255}));  // the quad covers the middle half
  EXPECT_EQ(At(2, 2), (Color32{0, 0, 255, 255}));    // the camera's clear

  // OwnMaterial gives this renderer a material of its own and changes that one. The shared
  // material therefore stays red, and from here on SharedMaterial no longer returns the object
  // that was set.
  renderer->OwnMaterial()->SetMainColor({0, 1, 0, 1});
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(shared->GetMainColor(), (Color{1, 0, 0, 1}));
  EXPECT_NE(renderer->SharedMaterial(), shared);
}

TEST_F(RenderTest, AShaderFromContentDrawsWithTheTexturesAndValuesOfItsMaterial) {
  // `_Aux` is declared but unused, so the compiler drops it; `_MainTex` must still be found.
  const Value shader = MakeAsset({"FX/Lit.shader", R"(
uniform mat4 _MatrixMVP;
uniform sampler2D _Aux;
uniform sampler2D _MainTex;
uniform float _Strength;
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv0;
out vec2 vUv;
void main() { gl_Position = _MatrixMVP * vec4(position, 1.0); vUv = uv0; }
#endif
#ifdef FRAGMENT
in vec2 vUv;
out vec4 fragment;
void main() { fragment = vec4(texture(_MainTex, vUv).rgb * _Strength, 1.0); }
#endif
)"},
                                 ClassOf<Shader>());
  auto material = std::make_shared<Material>(shader.As<std::shared_ptr<Shader>>());
  // The material must know the unused sampler too, so its answer cannot rest only on the uniforms
  // that remain in the compiled program.
  EXPECT_TRUE(material->HasProperty("_Aux"));
  EXPECT_TRUE(material->HasProperty("_Strength"));
  // With a single texel the sampled colour is the same wherever the uv falls, which leaves the
  // arithmetic of the shader as the only thing measured.
  auto texture = std::make_shared<Texture2D>(1, 1);
  texture->SetPixel(0, 0, {1, 0.5f, 0, 1});
  material->SetMainTexture(texture);
  material->SetFloat("_Strength", 0.5f);
  OrthographicCamera({0, 0, 1, 1});
  auto renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
  renderer->mesh = Quad(0.5f);
  renderer->mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  renderer->SetSharedMaterial(material);
  RunFrame(1 / 60.0);
  const Color32 drawn = At(32, 24);
  // Red is 1 * 0.5, about 128 of 255, and green is 0.5 * 0.5, about 64. The margin of 1 allows for
  // rounding when the texture is stored and again when the target is written.
  EXPECT_NEAR(drawn.r, 128, 1);
  EXPECT_NEAR(drawn.g, 64, 1);
  EXPECT_EQ(drawn.b, 0);
}

// Uses a material made without naming a shader, which still has the properties of a default one.
// Tiling starts at (1, 1), and "_MainTex_ST" is the same data seen as one vector: scale in x and
// y, offset in z and w, hence (2, 3, 0.5, 0).
TEST_F(RenderTest, MaterialsKnowTheirShadersPropertiesAndKeepTilingAndOffset) {
  Material material;
  EXPECT_TRUE(material.HasProperty("_MainTex"));
  EXPECT_TRUE(material.HasProperty("_Color"));
  EXPECT_FALSE(material.HasProperty("_Glow"));
  material.SetFloat("_Glow", 2);  // kept, though the shader has no use for it
  EXPECT_EQ(material.GetFloat("_Glow"), 2);
  EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1, 1}));
  material.SetTextureScale("_MainTex", {2, 3});
  material.SetTextureOffset("_MainTex", {0.5f, 0});
  EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{2, 3}));
  EXPECT_EQ(material.GetVector("_MainTex_ST"), (Vector4{2, 3, 0.5f, 0}));
}

// The requested class decides what a file becomes: the same PNG bytes give a sprite covering the
// whole 3 by 2 picture when a Sprite is asked for, and a texture when any Object will do.
TEST_F(RenderTest, MaterialsAndSpritesComeFromFiles) {
  Texture2D picture(3, 2);
  const Value sprite = MakeAsset({"UI/Icon.png", picture.EncodeToPNG()}, ClassOf<Sprite>());
  EXPECT_EQ(sprite.As<std::shared_ptr<Sprite>>()->GetRect(), (Rect{0, 0, 3, 2}));
  EXPECT_TRUE(
      MakeAsset({"UI/Icon.png", picture.EncodeToPNG()}, ClassOf<Object>()).ObjectIf<Texture2D>());

  const Value material = MakeAsset({"FX/Tint.material",
                                    R"({"shader": "UI/Default", "renderQueue": 2000,
           "properties": {"_Color": "#ff000080", "_Glow": 2, "_MainTex_ST": [2, 2, 0, 0]}})"},
                                   ClassOf<Material>());
  // The reference points at the material held by the value above, so that value has to stay in
  // scope for as long as tint is used.
  const auto& tint = *material.As<std::shared_ptr<Material>>();
  EXPECT_EQ(tint.renderQueue, 2000);
  // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, so 128 / 255.
  EXPECT_NEAR(tint.GetMainColor().a, 128 / 255.f, 1e-6);
  EXPECT_EQ(tint.GetFloat("_Glow"), 2);
  EXPECT_EQ(tint.GetTextureScale("_MainTex"), (Vector2{2, 2}));
  // Loading must fail with an error that helps to find the cause: an unknown shader names the
  // asset, and a value of the wrong type names the property.
  EXPECT_ERROR(MakeAsset({"FX/Bad.material", R"({"shader": "Nowhere"})"}, ClassOf<Material>()),
               "Bad");
  EXPECT_ERROR(
      MakeAsset({"FX/Odd.material", R"({"properties": {"_Color": true}})"}, ClassOf<Material>()),
      "'_Color'");
}

// PNG and JPEG store the top row first, whereas row 0 here is the bottom one. A flip made only
// when encoding or only when decoding would move the red pixel from (0, 0) to (0, 1).
TEST_F(RenderTest, TexturesKeepRowZeroAtTheBottomThroughPngAndJpeg) {
  Texture2D texture(4, 2);
  texture.SetPixel(0, 0, {1, 0, 0, 1});  // bottom-left
  texture.SetPixel(3, 1, {0, 0, 1, 1});  // top-right
  const auto png = Texture2D::Decode(texture.EncodeToPNG(), "copy");
  EXPECT_EQ(png->Width(), 4);
  EXPECT_EQ(png->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(png->GetPixel32(3, 1), (Color32{0, 0, 255, 255}));
  // This pixel was never set: a new texture starts as transparent black, and PNG keeps the zero
  // alpha.
  EXPECT_EQ(png->GetPixel32(1, 0), (Color32{0, 0, 0, 0}));

  Texture2D big(16, 16);
  // Fills rows 0 to 7, the lower half. The edge falls between two 8 by 8 JPEG blocks, so the
  // compression does not smear white into black, and the loose limits of 240 and 15 cover the
  // remaining loss.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) big.SetPixel(x, y, kWhite);
  const auto jpeg = Texture2D::Decode(big.EncodeToJPG(95), "photo");
  EXPECT_GT(jpeg->GetPixel32(8, 2).r, 240);  // the white half stays below
  EXPECT_LT(jpeg->GetPixel32(8, 13).r, 15);
  // JPEG carries no alpha, so decoding has to supply full opacity, even for pixels that were
  // transparent in the source.
  EXPECT_EQ(jpeg->GetPixelBilinear(0.5f, 0.25f).a, 1);
}

TEST_F(RenderTest, ABrokenImageNamesItselfAndABrokenShaderIsLoggedWhileTheFrameGoesOn) {
  EXPECT_ERROR(MakeAsset({"UI/Broken.png", "not a picture"}, ClassOf<Texture2D>()), "Broken");
  OrthographicCamera({0, 0, 1, 1});
  auto renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
  // This quad spans x 8 to 56 and the full height, so a blue centre at the end shows that the mesh
  // was left out and not merely drawn elsewhere.
  renderer->mesh = Quad(1);
  // A shader with broken source still loads as an asset; its failure is expected in the error log
  // once it is used for drawing, unlike the broken image above, which fails while loading.
  const Value shader =
      MakeAsset({"FX/Wobble.shader", "void main() { nonsense }"}, ClassOf<Shader>());
  renderer->SetSharedMaterial(std::make_shared<Material>(shader.As<std::shared_ptr<Shader>>()));
  // Two frames are needed: a renderer that tried to compile again on each frame would log a second
  // error and fail the count below.
  RunFrame(1 / 60.0);
  RunFrame(1 / 60.0);
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);  // once, not every frame
  EXPECT_THAT(errors[0], testing::HasSubstr("Wobble"));
  EXPECT_EQ(At(32, 24), (Color32{0, 0, 255, 255}));
}

// A frame of clears alone, the same as those the screen shows, is neither drawn nor shown again;
// what reads the screen still finds the picture, and a change is drawn at once.
TEST_F(RenderTest, AFrameOfTheClearsOnTheScreenIsNotDrawnAgain) {
  const auto& render = Global<RenderSystem>();
  auto camera = OrthographicCamera({0, 0, 1, 1});
  RunFrame(1 / 60.0);
  // Every later count is relative to this one, taken after the first frame has put the clear on
  // the screen.
  const int shown = render.FramesShown();
  for (int i = 0; i < 3; ++i) RunFrame(1 / 60.0);
  EXPECT_EQ(render.FramesShown(), shown);
  EXPECT_EQ(At(2, 2), (Color32{0, 0, 255, 255}));

  camera->backgroundColor = {1, 0, 0, 1};
  RunFrame(1 / 60.0);
  EXPECT_EQ(render.FramesShown(), shown + 1);
  EXPECT_EQ(At(2, 2), (Color32{255, 0, 0, 255}));

  // Something to draw makes each frame one to show; once it is gone, the clears are shown once.
  auto renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
  renderer->mesh = Quad(0.5f);
  renderer->SetSharedMaterial(std::make_shared<Material>());  // white
  RunFrame(1 / 60.0);
  RunFrame(1 / 60.0);
  // One frame for the new background and one for each of the two frames with the quad make three.
  EXPECT_EQ(render.FramesShown(), shown + 3);
  EXPECT_EQ(At(32, 24), (Color32{255, 255, 255, 255}));
  renderer->Owner().SetActive(false);
  for (int i = 0; i < 3; ++i) RunFrame(1 / 60.0);
  // Only the first of these three frames differs from the screen, which still showed the quad; the
  // other two repeat its clear and add nothing.
  EXPECT_EQ(render.FramesShown(), shown + 4);
  EXPECT_EQ(At(32, 24), (Color32{255, 0, 0, 255}));

  // A new window, even of the same size, starts with nothing on it.
  Global<Window>().Open({.width = 64, .height = 48, .headless = true});
  RunFrame(1 / 60.0);
  EXPECT_EQ(render.FramesShown(), shown + 5);
  EXPECT_EQ(At(2, 2), (Color32{255, 0, 0, 255}));
}

// A culling mask has one bit per layer, so 1 << 3 admits layer 3 alone. The front camera draws
// second because of its higher depth, and it clears only the depth buffer, so the red of the back
// camera survives wherever the front one draws nothing.
TEST_F(RenderTest, CamerasDrawInDepthOrderAndSkipLayersOutsideTheirMask) {
  auto back = OrthographicCamera({1, 0, 0, 1});
  auto front = OrthographicCamera({0, 0, 0, 0});
  front->clearFlags = CameraClearFlags::Depth;
  front->depth = 1;
  front->cullingMask = 1 << 3;
  back->depth = 0;
  back->cullingMask = 1 << 0;
  auto renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
  renderer->mesh = Quad(0.5f);
  renderer->Owner().layer = 3;
  auto material = std::make_shared<Material>();
  material->SetMainColor({0, 1, 0, 1});
  renderer->SetSharedMaterial(material);
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{0, 255, 0, 255}));  // the front camera sees layer 3
  EXPECT_EQ(At(1, 1), (Color32{255, 0, 0, 255}));    // the back one cleared, the front did not
  // Now neither camera admits layer 3, so the quad disappears and the red clear is all that
  // remains.
  front->cullingMask = 1 << 0;
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(Camera::Main(), back);

  // Within a camera, the render queue and then the sorting order decide which draws last.
  front->cullingMask = 1 << 3;
  // Both quads lie at the same place and depth, so the one drawn last owns the centre pixel. White
  // at order -1 goes under green at 0, and at order 1 it goes over it.
  auto over = SceneObject::Create("Over")->AddComponent<MeshRenderer>();
  over->Owner().layer = 3;
  over->mesh = Quad(0.5f);
  over->SetSharedMaterial(std::make_shared<Material>());  // white
  over->sortingOrder = -1;
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{0, 255, 0, 255}));
  over->sortingOrder = 1;
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{255, 255, 255, 255}));
  // The queue is compared before the sorting order: green comes out on top again although its
  // order of 0 is still below the 1 of the white quad.
  material->renderQueue = 4000;
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{0, 255, 0, 255}));
}

// Two overlapping quads show whose order counts. Alone, red at 10 beats green at 5. Inside a
// group, red takes the group's order, which starts at 0 and loses to 5, then wins once raised to
// 6. Disabling the group brings the renderer's own 10 back.
TEST_F(RenderTest, ASortingGroupDrawsItsTreeInItsOwnOrder) {
  OrthographicCamera({0, 0, 0, 1});
  // Each quad gets its own mesh and material and the same size and place, so only the sorting can
  // change the pixel at the centre. A null parent leaves the object outside the group.
  const auto quad = [&](const char* name, Color color, const Ref<Transform>& parent) {
    auto renderer = SceneObject::Create(name, parent)->AddComponent<MeshRenderer>();
    renderer->mesh = Quad(0.5f);
    auto material = std::make_shared<Material>();
    material->SetMainColor(color);
    renderer->SetSharedMaterial(material);
    return renderer;
  };
  auto group = SceneObject::Create("Group");
  auto grouped = quad("Grouped", {1, 0, 0, 1}, &group->GetTransform());
  grouped->sortingOrder = 10;  // the group's order stands for it
  quad("Loose", {0, 1, 0, 1}, nullptr)->sortingOrder = 5;
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{255, 0, 0, 255}));
  auto sorting = group->AddComponent<SortingGroup>();
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(SortingGroup::SortingOrderOf(*grouped), 0);
  sorting->sortingOrder = 6;
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(32, 24), (Color32{255, 0, 0, 255}));
  sorting->SetEnabled(false);
  EXPECT_EQ(SortingGroup::SortingOrderOf(*grouped), 10);
}

// The z of a screen point is the distance from the camera along its view, not a world coordinate.
// That is why the corner at distance 5, seen from z -5, comes out at world z 0.
TEST_F(RenderTest, ScreenPointsAndRaysMatchTheProjection) {
  auto ortho = OrthographicCamera(kBlack);
  EXPECT_NEAR(ortho->WorldToScreenPoint({0, 0, 0}).x, 32, 1e-3);
  const Vector3 corner = ortho->ScreenToWorldPoint({64, 48, 5});
  // Half the view is 1 unit high, and the width follows the aspect ratio: 64 / 48, about 1.33.
  EXPECT_NEAR(corner.x, 64.f / 48, 1e-4);
  EXPECT_NEAR(corner.y, 1, 1e-4);
  EXPECT_NEAR(corner.z, 0, 1e-4);

  auto perspective = SceneObject::Create("Eye")->AddComponent<Camera>();
  perspective->fieldOfView = 90;
  // The field of view is the full vertical angle, so half of it is 45 degrees, and at distance 10
  // the top edge is 10 * tan 45 = 10 units up.
  const Vector3 top = perspective->ScreenToWorldPoint({32, 48, 10});
  EXPECT_NEAR(top.y, 10, 1e-3);  // tan 45 = 1
  // The screen point keeps the distance 10 in its z, and without it the way back to (3, 4) could
  // not be found.
  const Vector3 back = perspective->WorldToScreenPoint({3, 4, 10});
  const Vector3 again = perspective->ScreenToWorldPoint(back);
  EXPECT_NEAR(again.x, 3, 1e-3);
  EXPECT_NEAR(again.y, 4, 1e-3);
  const Ray ray = perspective->ScreenPointToRay({32, 24, 0});
  EXPECT_NEAR(ray.direction.z, 1, 1e-5);
  // The ray starts on the near plane, not at the camera, and its direction has unit length, so two
  // units along it is nearClipPlane + 2.
  EXPECT_NEAR(ray.GetPoint(2).z, perspective->nearClipPlane + 2, 1e-4);
}

// The first camera draws a red quad on layer 4 into a texture, and the second shows that texture
// on a layer 0 mesh. The masks keep each mesh out of the other's view. In the 32 by 16 texture a
// unit is 8 pixels, so the quad covers x 12 to 20 and y 4 to 12.
TEST_F(RenderTest, ACameraDrawsIntoARenderTextureThatMaterialsThenShow) {
  auto eye = OrthographicCamera({0, 0, 0, 0});
  eye->targetTexture = std::make_shared<RenderTexture>(32, 16);
  eye->cullingMask = 1 << 4;
  auto quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
  quad->Owner().layer = 4;
  quad->mesh = Quad(0.5f);
  auto red = std::make_shared<Material>();
  red->SetMainColor({1, 0, 0, 1});
  quad->SetSharedMaterial(red);

  // The screen shows the texture on a mesh that fills the view of a second camera.
  auto screen = OrthographicCamera({0, 0, 1, 1});
  screen->cullingMask = 1 << 0;
  // The higher depth makes this camera draw after the one that fills the texture; in the other
  // order it would show the texture as it was before this frame.
  screen->depth = 1;
  auto shown = SceneObject::Create("Shown")->AddComponent<MeshRenderer>();
  shown->mesh = Quad(1);
  shown->mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  auto picture = std::make_shared<Material>();
  picture->SetMainTexture(eye->targetTexture);
  shown->SetSharedMaterial(picture);
  RunFrame(1 / 60.0);

  const auto drawn = eye->targetTexture->ReadPixels();
  EXPECT_EQ(drawn->GetPixel32(16, 8), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(drawn->GetPixel32(1, 1), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(At(32, 24), (Color32{255, 0, 0, 255}));
  // Screen row 2 of 48 falls into row 0 of the 16 texture rows, below the red quad, so the blue
  // clear shows through.
  EXPECT_EQ(At(32, 2), (Color32{0, 0, 255, 255}));  // transparent in the texture

  // The texture's camera clears the texture, not the screen.
  eye->backgroundColor = {0, 1, 0, 1};
  RunFrame(1 / 60.0);
  EXPECT_EQ(eye->targetTexture->ReadPixels()->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(At(32, 2), (Color32{0, 255, 0, 255}));
}

// Adds its colour to what is there, or takes it away, as "_BlendOpValue" says.
constexpr const char* kBrush = R"(
#pragma blend One One
#pragma blendop [_BlendOpValue]
uniform mat4 _MatrixMVP;
uniform vec4 _Color;
#ifdef VERTEX
layout(location = 0) in vec3 position;
void main() { gl_Position = _MatrixMVP * vec4(position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fragment;
void main() { fragment = _Color; }
#endif
)";

// One recorded buffer is executed again and again while its material changes in between. Each run
// uses the material as it is at that moment, not as it was when DrawMesh was recorded. Clearing
// sits in a buffer of its own so that the strokes can build up.
TEST_F(RenderTest, ACommandBufferAddsToARenderTextureOrTakesAwayAsItsMaterialChooses) {
  auto mask = std::make_shared<RenderTexture>(8, 8);
  auto brush = std::make_shared<Material>(std::make_shared<Shader>("Brush", kBrush));
  brush->SetMainColor({0.5f, 0.5f, 0.5f, 0.5f});
  auto stroke = std::make_shared<Mesh>();  // the left half of the box from 0 to 1
  stroke->vertices = {{0, 0, 0}, {0, 1, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}};
  stroke->triangles = {0, 1, 2, 2, 3, 0};
  CommandBuffer clear("Clear"), draw("Stroke");
  clear.SetRenderTarget(mask);
  clear.ClearRenderTarget(false, true, {0, 0, 0, 0});
  // Maps the box from 0 to 1 onto the whole target, so the stroke, which ends at x 0.5, covers
  // columns 0 to 3 of 8.
  draw.SetOrthographic(0, 1, 0, 1);
  draw.SetRenderTarget(mask);
  draw.DrawMesh(stroke, {}, brush);
  // Texture2D::ReadPixels takes from the active render texture, or from the screen when there is
  // none, so the mask is active only for the copy. Column 1 lies inside the stroke and column 6
  // outside it.
  const auto read = [&] {
    RenderTexture::SetActive(mask);
    auto copy = std::make_shared<Texture2D>(8, 8);
    copy->ReadPixels({0, 0, 8, 8}, 0, 0);
    RenderTexture::SetActive(nullptr);
    return std::pair{int(copy->GetPixel32(1, 4).a), int(copy->GetPixel32(6, 4).a)};
  };
  struct Step {
    const char* what;
    BlendOp op;
    // The brush adds or removes 0.5, about 128 of 255: 0, 128, 255, then 127 and 0.
    // ReverseSubtract takes the source from the target, so the target shrinks. The check allows a
    // difference of 1 for rounding.
    int left;  // the alpha of the left half after it; the right half stays 0
  } steps[] = {{"add", BlendOp::Add, 128},
               {"add again", BlendOp::Add, 255},
               {"take away", BlendOp::ReverseSubtract, 127},
               {"take away again", BlendOp::ReverseSubtract, 0}};
  Graphics::ExecuteCommandBuffer(clear);
  for (const Step& step : steps) {
    brush->SetInt("_BlendOpValue", int(step.op));
    Graphics::ExecuteCommandBuffer(draw);
    const auto [left, right] = read();
    EXPECT_NEAR(left, step.left, 1) << step.what;
    EXPECT_EQ(right, 0) << step.what;
  }
  // Cleared again, and drawn where the default blending lays colour over what is there.
  Graphics::ExecuteCommandBuffer(clear);
  // Without a shader of its own the material falls back to the default one, whose blending lets
  // opaque red replace what lies under it.
  brush->SetShader(nullptr);
  brush->SetMainColor({1, 0, 0, 1});
  Graphics::ExecuteCommandBuffer(draw);
  EXPECT_EQ(mask->ReadPixels()->GetPixel32(1, 4), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(mask->ReadPixels()->GetPixel32(6, 4), (Color32{0, 0, 0, 0}));
  draw.Clear();
  EXPECT_EQ(draw.Count(), 0);
  // A missing mesh is refused while recording, before anything is executed.
  EXPECT_ERROR(draw.DrawMesh(nullptr, {}, brush), "mesh");
  EXPECT_ERROR(Shader("Odd", "#pragma blend One Lots\n"), "Odd");
}

TEST_F(RenderTest, ScriptsDrawWithACommandBufferAndReadTheTargetBack) {
  script::State lua;
  // The script repeats the left-half stroke on a 4 by 4 target: columns 0 and 1 turn blue, the
  // rest keeps the red clear. The count of 4 is one per recorded call: target, clear, projection
  // and draw. The last assertion pins the numbers of two enum values, since scripts and shader
  // properties pass them as plain integers.
  lua.DoString(R"lua(
    local mask = Engine.RenderTexture.New(4, 4)
    local brush = Engine.Material.New(Engine.Shader.Find("UI/Default"))
    brush.color = Engine.Color.New(0, 0, 1, 1)
    local quad = Engine.Mesh.New()
    quad.vertices = { Engine.Vector3.New(0, 0, 0), Engine.Vector3.New(0, 1, 0),
                      Engine.Vector3.New(0.5, 1, 0), Engine.Vector3.New(0.5, 0, 0) }
    quad.triangles = { 0, 1, 2, 2, 3, 0 }
    quad:MarkChanged()
    local buffer = Engine.CommandBuffer.New("Strokes")
    buffer:SetRenderTarget(mask)
    buffer:ClearRenderTarget(false, true, Engine.Color.New(1, 0, 0, 1))
    buffer:SetOrthographic(0, 1, 0, 1)
    buffer:DrawMesh(quad, brush)
    assert(buffer.name == "Strokes" and buffer.count == 4)
    Engine.Graphics.ExecuteCommandBuffer(buffer)
    Engine.RenderTexture.active = mask
    local copy = Engine.Texture2D.New(4, 4)
    copy:ReadPixels(Engine.Rect.New(0, 0, 4, 4), 0, 0)
    Engine.RenderTexture.active = nil
    local left, right = copy:GetPixel(0, 2), copy:GetPixel(3, 2)
    assert(left.b == 1 and left.r == 0, tostring(left.r))
    assert(right.r == 1 and right.b == 0, tostring(right.b))
    assert(Engine.BlendOp.ReverseSubtract == 2 and Engine.BlendMode.One == 1)
  )lua");
  // Setting active to nil in the script has to reach the engine's own state, or later reads would
  // still come from the mask.
  EXPECT_FALSE(RenderTexture::Active());
}

// Reads a pixel of the screen when the frame it is in has been drawn.
struct EndOfFrameReader : Behaviour {
  // Stays empty until the routine has got past its wait, so comparing it with a colour also proves
  // that the read took place.
  std::optional<Color32> seen;
  void OnStart() override { StartRoutine(Read()); }
  Routine Read() {
    // Before this point the frame has not been drawn, and the screen would not yet hold its
    // picture.
    co_await EndOfFrame();
    auto copy = std::make_shared<Texture2D>(2, 2);
    copy->ReadPixels({10, 10, 2, 2}, 0, 0);
    seen = copy->GetPixel32(0, 0);
  }
};

TEST_F(RenderTest, TheScreenIsReadAtTheEndOfAFrameAndPartsOfATargetAtAPlace) {
  // The class has to be registered before AddComponent can create it; DescribeEngine knows only
  // the engine's own types.
  Types().Include(
      [](Registry& types) { types.Class<EndOfFrameReader, Behaviour>("Test.EndOfFrameReader"); });
  OrthographicCamera({0, 0, 1, 1});
  auto reader = SceneObject::Create("Reader")->AddComponent<EndOfFrameReader>();
  RunFrame(1 / 60.0);
  EXPECT_EQ(reader->seen, (Color32{0, 0, 255, 255}));

  // A part that reaches past the source or the texture copies only what both hold.
  auto target = std::make_shared<RenderTexture>(8, 8);
  CommandBuffer fill;
  fill.SetRenderTarget(target);
  fill.ClearRenderTarget(true, true, {0, 1, 0, 1});
  fill.Execute();
  RenderTexture::SetActive(target);
  Texture2D part(4, 4);
  // Asks for source columns 6 to 9 and rows -1 to 2, placed from column 1, row 0 of the copy. The
  // 8 by 8 source has only columns 6 and 7 and rows 0 to 2 of these, so just columns 1 and 2 and
  // rows 1 to 3 of the copy are written; for example, source (6, 0) lands at (1, 1).
  part.ReadPixels({6, -1, 4, 4}, 1, 0);
  RenderTexture::SetActive(nullptr);
  const Color32 green{0, 255, 0, 255}, none{0, 0, 0, 0};
  EXPECT_EQ(part.GetPixel32(1, 0), none);  // row -1 of the source
  EXPECT_EQ(part.GetPixel32(1, 1), green);
  EXPECT_EQ(part.GetPixel32(2, 3), green);
  EXPECT_EQ(part.GetPixel32(3, 1), none);  // column 8 of the source
  EXPECT_EQ(part.GetPixel32(0, 1), none);
  // A NaN passes no range comparison, so clipping alone would not catch it; the rectangle has to
  // be refused.
  EXPECT_ERROR(part.ReadPixels({0, 0, std::nanf(""), 4}, 0, 0), "rectangle");
  // The buffer left the screen as the frame drew it.
  EXPECT_EQ(At(2, 2), (Color32{0, 0, 255, 255}));
}

TEST_F(RenderTest, AScreenshotIsAPngOfWhatTheScreenShows) {
  OrthographicCamera({0, 1, 0, 1});
  RunFrame(1 / 60.0);
  const std::string path = Path("shot.png");
  // The file is read straight afterwards, so Capture must have finished writing it when it
  // returns.
  Screen::Capture(path);
  const auto shot = Texture2D::Decode(files::Read(path), "shot");
  EXPECT_EQ(shot->Width(), 64);
  EXPECT_EQ(shot->Height(), 48);
  EXPECT_EQ(shot->GetPixel32(10, 10), (Color32{0, 255, 0, 255}));
}

// What the process holds, in KiB. The address sanitizer keeps freed memory resident for a while,
// so under it this is what is allocated and not yet freed, the driver's allocations among it.
long HeldKiB() {
#ifdef UNDER_ADDRESS_SANITIZER
  // The sanitizer counts in bytes; the division brings the figure to the KiB of the other branch.
  return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return base::CurrentProcessUsage().residentKiB;
#endif
}

// Offscreen, nothing shows the frames, yet each one's drawing must be handed to the driver and
// let go: a long headless run keeps the same memory.
TEST_F(RenderTest, FramesDrawnOffscreenLeaveNoMemoryBehind) {
  // Larger than the fixture's window, so that a frame kept by mistake weighs more: at four bytes a
  // pixel, 405 * 720 is about 1,139 KiB.
  Global<Window>().Open({.width = 405, .height = 720, .headless = true});
  OrthographicCamera({0, 0, 1, 1});
  for (int i = 0; i < 20; ++i) {
    auto renderer = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
    // Half-sizes grow from 0.05 to 1, and each quad lies 0.01 nearer to the camera than the one
    // before. Having meshes to draw also matters in itself, since a frame of unchanged clears
    // would be skipped and would test nothing.
    renderer->mesh = Quad(0.05f * float(i + 1));
    auto material = std::make_shared<Material>();
    material->SetMainColor({float(i) / 20.f, 1, 0, 0.5f});
    renderer->SetSharedMaterial(material);
    renderer->GetTransform().SetPosition({0, 0, -0.01f * float(i)});
  }
  // Lets buffers, caches and compiled shaders reach their lasting size first, so that the second
  // reading shows only growth per frame.
  for (int frame = 0; frame < 60; ++frame) RunFrame(1 / 60.0);
  const long before = HeldKiB();
  for (int frame = 0; frame < 300; ++frame) RunFrame(1 / 60.0);
  // The limit of 8 MiB over 300 frames leaves about 27 KiB a frame for noise, while keeping just
  // eight whole frames of pixels would exceed it.
  EXPECT_LT(HeldKiB() - before, 8 * 1024);
}

}  // namespace
