/*
 * Renders small interfaces into a headless window and checks the pixels read back, the meshes
 * built and the engine's counts of draw calls, rebuilds and allocations. A test builds canvases
 * and graphics as scene objects, runs frames, then reads the result; a later edit needs another
 * frame before it shows on the screen. The replaced global allocation operators feed one shared
 * counter, which some tests switch on around a single frame. The few component types defined here
 * stand in the places where the engine lets a component supply a mesh, change one or swap a
 * material.
 */
#include <atomic>
#include <cmath>
#include <new>

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/shadow.h"
#include "tests/support/process_test.h"

// Counts what the whole program allocates while `counting` is on. A sanitizer has its own
// allocator, which the graphics driver's code must meet on both ends, so there it counts nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NO_ALLOCATION_COUNT
#endif
#endif

namespace {
// Both are atomic because operator new runs on whichever thread allocates, so work done by other
// threads during the measured frame is counted too.
std::atomic<bool> counting = false;
std::atomic<int> allocations = 0;
}  // namespace

#ifndef NO_ALLOCATION_COUNT
// Counts the request before it is met. A zero size asks malloc for one byte, because malloc(0) may
// return null, which would be taken for running out of memory and throw.
void* operator new(size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Goes through the single form, so an array counts as one allocation.
void* operator new[](size_t size) { return operator new(size); }
// Memory from the operators above comes from malloc, so every form of delete has to end in free.
// Replace or drop them only as a set.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
// The sized forms ignore the size, since free finds it by itself.
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
#endif

using namespace engine;

namespace {

constexpr Color32 kRed32{255, 0, 0, 255}, kGreen32{0, 255, 0, 255}, kBlack32{0, 0, 0, 255};

// A graphic of its own shape: a triangle over the left half of its rectangle.
struct Wedge : Graphic {
  // For a 40 x 40 rectangle with its corner at the origin the vertices are (0, 0), (0, 40) and
  // (20, 0). At half height the triangle is therefore only 10 wide. Vertex 2 is the corner at half
  // the width, which a test below looks up by that index.
  void OnPopulateMesh(VertexHelper& mesh) override {
    const Rect r = DrawingRect();
    mesh.AddVert({r.x, r.y, 0}, VertexColor(), {});
    mesh.AddVert({r.x, r.y + r.height, 0}, VertexColor(), {});
    mesh.AddVert({r.x + r.width / 2, r.y, 0}, VertexColor(), {});
    mesh.AddTriangle(0, 1, 2);
  }
};

// Scales every vertex, then moves it.
struct Shift : Behaviour, MeshModifier {
  float scale = 1;
  Vector3 by;
  void ModifyMesh(VertexHelper& mesh) override {
    // PopulateUIVertex hands out a vertex to edit, and SetUIVertex puts it back under the same
    // index. The vertex count stays the same, so the triangles remain valid.
    for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
      UIVertex vertex = mesh.PopulateUIVertex(i);
      vertex.position = vertex.position * scale + by;
      mesh.SetUIVertex(vertex, i);
    }
  }
};

// Draws with a material of its own, whatever the graphic was given.
struct Tint : Behaviour, MaterialModifier {
  // Returns this one object on each call, so a test can recolour it between frames through the
  // component.
  std::shared_ptr<Material> kept = std::make_shared<Material>();
  std::shared_ptr<Material> ModifyMaterial(std::shared_ptr<Material>) override { return kept; }
};

class CanvasTest : public ProcessTest {
 protected:
  // Runs once, before the first test of the suite. The engine's own types are included first,
  // because the test types name engine classes as their bases.
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include([](Registry& types) {
      types.Class<Wedge, Graphic>("Test.Wedge");
      types.Class<Shift, Behaviour>("Test.Shift");
      types.Class<Tint, Behaviour>("Test.Tint");
    });
  }
  // A new fixture is built for each test, so each opens its window anew. The pixel positions in
  // the tests rely on this size: x runs from 0 to 99 and y from 0 to 79.
  CanvasTest() { Global<Window>().Open({.width = 100, .height = 80, .headless = true}); }

  static Ref<Canvas> MakeCanvas(int order = 0) {
    auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    return canvas;
  }
  // From the bottom-left corner of the parent, in pixels.
  template <class T = Image>
  static Ref<T> Make(const Ref<Component>& parent, Color color, Rect area) {
    // The parent must be a live component, since its transform is taken without a check.
    auto graphic = SceneObject::Create("Graphic", &parent->GetTransform())->AddComponent<T>();
    RectTransform& rect = graphic->GetRectTransform();
    // With both anchors on one point the size delta is the size itself, and with the pivot in the
    // corner the anchored position is that corner. The area {10, 5, 30, 20} thus covers x 10 to 39
    // and y 5 to 24.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(area.Size());
    rect.SetAnchoredPosition(area.Min());
    graphic->SetColor(color);
    return graphic;
  }
  static std::shared_ptr<Texture2D> Framed(int size, int border, Color edge, Color middle) {
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->name = "frame";
    // Without filtering a stretched texture keeps hard edges, so tests can compare exact colours
    // right beside the border.
    texture->bilinear = false;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // With size 8 and border 2 the middle is pixels 2 to 5 in both directions, and the rest is
        // edge.
        const bool inside = x >= border && y >= border && x < size - border && y < size - border;
        texture->SetPixel(x, y, inside ? middle : edge);
      }
    return texture;
  }
  static void Frame() { RunFrame(1 / 60.0); }
  // Reads the whole screen back for one pixel, so a test with many points may prefer to keep the
  // result of one ReadPixels.
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
};

TEST_F(CanvasTest, AnOverlayCanvasDrawsAFilledImageInScreenPixelsOverTheCameras) {
  auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  // A blue background tells the camera's picture apart from a black, undrawn screen, so the points
  // outside the image prove that the camera drew too.
  camera->backgroundColor = {0, 0, 1, 1};
  auto image = Make(MakeCanvas(), {1, 0, 0, 1}, {10, 5, 30, 20});
  Frame();
  EXPECT_EQ(image->GetTransform().Position(), (Vector3{10, 5, 0}));  // world = screen pixels
  // The image spans x 10 to 39 and y 5 to 24. The first two points are its opposite corners, and
  // the last three lie one pixel beyond the left, right and top edges.
  for (auto [x, y, expected] : {std::tuple{10, 5, kRed32},
                                {39, 24, kRed32},
                                {25, 15, kRed32},
                                {9, 5, Color32{0, 0, 255, 255}},
                                {40, 24, Color32{0, 0, 255, 255}},
                                {10, 25, Color32{0, 0, 255, 255}}}) {
    EXPECT_EQ(At(x, y), expected) << x << ", " << y;
  }
}

TEST_F(CanvasTest, ASlicedImageKeepsItsBorderAtItsSizeWhileTheMiddleStretches) {
  const auto sprite = Sprite::Create(Framed(8, 2, {1, 0, 0, 1}, {0, 1, 0, 1}), {0, 0, 8, 8},
                                     {0.5f, 0.5f}, 100, {2, 2, 2, 2});
  auto canvas = MakeCanvas();
  auto sliced = Make(canvas, kWhite, {0, 0, 40, 40});
  sliced->SetSprite(sprite);
  sliced->SetImageType(ImageType::Sliced);
  auto simple = Make(canvas, kWhite, {50, 0, 40, 40});
  simple->SetSprite(sprite);
  Frame();
  // The simple image blows 8 texels up to 40 pixels, five times, so its border of 2 becomes 10 and
  // x 55, five pixels in, is still red. The sliced one is already green at x 5.
  EXPECT_EQ(At(1, 20), kRed32);    // the border, two pixels wide
  EXPECT_EQ(At(5, 20), kGreen32);  // stretched, the simple one's border is ten pixels wide
  EXPECT_EQ(At(55, 20), kRed32);
  EXPECT_EQ(At(20, 38), kRed32);
  EXPECT_EQ(At(20, 20), kGreen32);
  EXPECT_EQ(sliced->BuiltMesh().CurrentVertCount(), 36);  // nine quads

  // Without the centre only the frame is drawn, and the black screen shows through the middle.
  sliced->SetFillCenter(false);
  Frame();
  EXPECT_EQ(At(20, 20), kBlack32);
  EXPECT_EQ(At(1, 20), kRed32);
}

TEST_F(CanvasTest, AFilledImageShowsItsPartStraightOrAroundItsCentre) {
  // Amounts are shares of the length or of the sweep. A horizontal 0.25 covers 10 of 40 pixels,
  // from the left for origin 0 and from the right for origin 1. A full circle with origin 0 starts
  // at the bottom, so a clockwise quarter fills the lower left and a counterclockwise one the
  // lower right. Origin 3 starts at the left, and three quarters clockwise leave out only the
  // lower left.
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    std::vector<std::pair<int, int>> shown, hidden;  // pixels of a 40 x 40 image
  } cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, true, {{5, 20}}, {{15, 20}}},
      {FillMethod::Horizontal, 1, 0.25f, true, {{35, 20}}, {{25, 20}}},
      {FillMethod::Vertical, 1, 0.5f, true, {{20, 30}}, {{20, 10}}},
      {FillMethod::Radial360, 0, 0.25f, true, {{10, 10}}, {{30, 10}, {10, 30}, {30, 30}}},
      {FillMethod::Radial360, 0, 0.25f, false, {{30, 10}}, {{10, 10}, {10, 30}}},
      {FillMethod::Radial360, 3, 0.75f, true, {{10, 30}, {30, 30}, {30, 10}}, {{10, 10}}},
      {FillMethod::Radial180, 0, 0.5f, true, {{10, 10}, {10, 30}}, {{30, 10}, {30, 30}}},
      {FillMethod::Radial90, 0, 0.5f, true, {{5, 30}}, {{30, 5}}},
      {FillMethod::Radial90, 2, 1, true, {{5, 5}, {35, 35}}, {}},
  };
  auto canvas = MakeCanvas();
  auto image = Make(canvas, kWhite, {0, 0, 40, 40});
  image->SetImageType(ImageType::Filled);
  // One image goes through all the cases, so each also checks that the new settings replace the
  // mesh of the case before.
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    image->SetFillClockwise(c.clockwise);
    Frame();
    // One read serves all the points of a case.
    const auto pixels = Screen::ReadPixels();
    for (auto [x, y] : c.shown) {
      EXPECT_EQ(pixels->GetPixel32(x, y), (Color32{255, 255, 255, 255}))
          << int(c.method) << " " << c.origin << " at " << x << ", " << y;
    }
    for (auto [x, y] : c.hidden) {
      EXPECT_EQ(pixels->GetPixel32(x, y), kBlack32)
          << int(c.method) << " " << c.origin << " at " << x << ", " << y;
    }
  }
}

TEST_F(CanvasTest, ATiledImageRepeatsItsSpriteAtItsOwnSize) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  texture->bilinear = false;
  // Columns 0 and 1 are red, 2 and 3 green, so the colour at x tells which part of a tile landed
  // there.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      texture->SetPixel(x, y, x < 2 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
  auto image = Make(MakeCanvas(), kWhite, {0, 0, 38, 8});
  image->SetSprite(Sprite::Create(texture, {0, 0, 4, 4}));
  image->SetImageType(ImageType::Tiled);
  Frame();
  // Tiles are four pixels wide. Pixel 35 is column 3 of the ninth tile, and 37 is column 1 of the
  // tenth, which has room for only two columns because the image ends at 38.
  for (auto [x, expected] : {std::pair{1, kRed32},
                             {3, kGreen32},
                             {5, kRed32},
                             {35, kGreen32},
                             {37, kRed32},
                             {38, kBlack32}}) {
    EXPECT_EQ(At(x, 5), expected) << x;
  }
  // Ten columns by two rows, four vertices to a tile.
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 10 * 2 * 4);  // the last column is cut
}

TEST_F(CanvasTest, AGraphicMayDrawItsOwnMeshWhichModifiersChangeInComponentOrder) {
  auto wedge = Make<Wedge>(MakeCanvas(), {0, 1, 0, 1}, {0, 0, 40, 40});
  Frame();
  EXPECT_EQ(At(2, 20), kGreen32);
  EXPECT_EQ(At(30, 20), kBlack32);
  auto first = wedge->Owner().AddComponent<Shift>();
  first->scale = 2;
  auto second = wedge->Owner().AddComponent<Shift>();
  second->by = {10, 0, 0};
  // The fields of Shift are plain and report no change, so the graphic has to be told that its
  // vertices are out of date.
  wedge->SetVerticesDirty();
  Frame();
  // Scaled first, then moved: the corner at x 20 reaches 50, not 60.
  EXPECT_EQ(wedge->BuiltMesh().PopulateUIVertex(2).position, (Vector3{50, 0, 0}));
  // The triangle now has corners (10, 0), (10, 80) and (50, 0), so x 2 is left empty, while at
  // height 20 it reaches from 10 to 40.
  EXPECT_EQ(At(2, 20), kBlack32);
  EXPECT_EQ(At(12, 20), kGreen32);

  auto tint = wedge->Owner().AddComponent<Tint>();
  // Magenta has no green and the vertices have nothing else, so the product is black.
  tint->kept->SetMainColor({1, 0, 1, 1});  // times the green of the vertices
  wedge->SetMaterialDirty();
  Frame();
  EXPECT_EQ(At(12, 20), kBlack32);
  // The material is changed in place and nothing is marked dirty, yet the next frame must show it.
  // Half of 255 rounds to 128.
  tint->kept->SetMainColor({0, 0.5f, 0, 1});
  Frame();
  EXPECT_EQ(At(12, 20), (Color32{0, 128, 0, 255}));
}

TEST_F(CanvasTest, AShadowAndAnOutlineDrawCopiesBeneathTheGraphicInComponentOrder) {
  constexpr Color32 kBlue32{0, 0, 255, 255};
  auto image = Make(MakeCanvas(), {1, 0, 0, 1}, {40, 30, 20, 20});
  auto shadow = image->Owner().AddComponent<Shadow>();
  EXPECT_EQ(shadow->EffectDistance(), (Vector2{1, -1}));
  shadow->SetEffectColor({0, 1, 0, 1});
  shadow->SetEffectDistance({5, -5});
  Frame();
  // Four vertices of the image and four of its copy.
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 8);
  // The image covers x 40 to 59 and y 30 to 49, its copy x 45 to 64 and y 25 to 44. This point is
  // in the copy alone.
  EXPECT_EQ(At(62, 27), kGreen32);  // the copy, moved right and down
  EXPECT_EQ(At(50, 40), kRed32);    // the graphic over it
  EXPECT_EQ(At(42, 52), kBlack32);

  // The outline comes after the shadow, so it outlines both; the shadow still lies over it.
  auto outline = image->Owner().AddComponent<Outline>();
  outline->SetEffectColor({0, 0, 1, 1});
  outline->SetEffectDistance({3, 3});
  Frame();
  // The outline receives the eight vertices the shadow left and adds four moved copies of them.
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 8 * 5);
  // Beyond the image, but inside the copy moved 3 left and 3 up, which covers x 37 to 56 and y 33
  // to 52.
  EXPECT_EQ(At(42, 52), kBlue32);
  EXPECT_EQ(At(62, 27), kGreen32);
  EXPECT_EQ(At(50, 40), kRed32);
  // A frame without edits must leave the graphic clean, so running the effects may not mark it
  // dirty again.
  Frame();
  EXPECT_FALSE(image->IsDirty());

  // Copies take the graphic's alpha unless told not to; a disabled effect adds nothing.
  shadow->SetEnabled(false);
  image->SetColor({1, 0, 0, 0.5f});
  Frame();
  // Stops the test here if the count is off, since the lines below read vertices up to index 16.
  ASSERT_EQ(image->BuiltMesh().CurrentVertCount(), 4 * 5);
  // Copies come first in the mesh, so vertex 0 belongs to the outline: its full alpha times the
  // graphic's 0.5 gives 128.
  EXPECT_EQ(image->BuiltMesh().PopulateUIVertex(0).color, (Color32{0, 0, 255, 128}));
  outline->SetUseGraphicAlpha(false);
  Frame();
  EXPECT_EQ(image->BuiltMesh().PopulateUIVertex(0).color, kBlue32);
  EXPECT_EQ(image->BuiltMesh().PopulateUIVertex(0).position, (Vector3{3, 3, 0}));
  // Four copies of four vertices fill 0 to 15, so the image itself begins at 16 and is drawn last,
  // on top.
  EXPECT_EQ(image->BuiltMesh().PopulateUIVertex(16).color, (Color32{255, 0, 0, 128}));
  // Each component is limited to 600 either way as it is set, which shows without running a frame.
  outline->SetEffectDistance({1000, -1000});
  EXPECT_EQ(outline->EffectDistance(), (Vector2{600, -600}));
}

TEST_F(CanvasTest, MasksClipByTheirShapeWhenTurnedAndNest) {
  auto canvas = MakeCanvas();
  auto outer = Make(canvas, kWhite, {20, 20, 40, 40});
  outer->GetRectTransform().SetPivot({0.5f, 0.5f});
  // The position now names the centre, so the square that began at (20, 20) with side 40 needs
  // (40, 40) to stay where it was.
  outer->GetRectTransform().SetAnchoredPosition({40, 40});
  outer->GetTransform().SetLocalEulerAngles({0, 0, 45});  // a diamond around (40, 40)
  outer->Owner().AddComponent<Mask>()->SetShowMaskGraphic(false);
  const auto below = [](const Ref<Graphic>& parent, Color color, Vector2 size) {
    auto image = SceneObject::Create("Below", &parent->GetTransform())->AddComponent<Image>();
    image->GetRectTransform().SetSizeDelta(size);
    image->SetColor(color);
    return image;
  };
  below(outer, {0, 1, 0, 1}, {400, 400});
  // A mask inside a mask: what hangs below it is clipped by the diamond and by this small square
  // together.
  auto inner = below(outer, kWhite, {10, 10});
  inner->GetTransform().SetLocalEulerAngles({0, 0, -45});  // square to the screen again
  inner->Owner().AddComponent<Mask>()->SetShowMaskGraphic(false);
  below(inner, {1, 0, 0, 1}, {400, 400});
  Make(canvas, {0, 0, 1, 1}, {80, 0, 20, 20});  // after the masks, clipped by none
  Frame();
  // Set the variable to a path to keep the picture for viewing; the checks don't depend on it.
  if (const char* keep = std::getenv("KEEP_MASK_SCREENSHOT")) Screen::Capture(keep);
  // The diamond reaches 20 times the root of 2, about 28.3, from its centre. Height 67 is 27 away
  // and inside, 70 is 30 away and outside. The points (22, 22) and (57, 23) lie within the
  // diamond's upright bounding box but outside its slanted sides, so clipping by a plain rectangle
  // would fail there.
  for (auto [x, y, expected] : {std::tuple{40, 40, kRed32},
                                {44, 44, kRed32},
                                {40, 60, kGreen32},
                                {40, 67, kGreen32},
                                {40, 70, kBlack32},
                                {22, 22, kBlack32},
                                {57, 23, kBlack32},
                                {90, 10, Color32{0, 0, 255, 255}}}) {
    EXPECT_EQ(At(x, y), expected) << x << ", " << y;
  }
}

TEST_F(CanvasTest, ANewPivotMovesWhatAGraphicDrawsAndWhereAMaskClips) {
  auto canvas = MakeCanvas();
  auto mask = Make(canvas, kWhite, {20, 20, 40, 40});
  mask->Owner().AddComponent<Mask>()->SetShowMaskGraphic(false);
  auto inside = SceneObject::Create("Inside", &mask->GetTransform())->AddComponent<Image>();
  // Far larger than the mask, so the mask alone decides where red appears.
  inside->GetRectTransform().SetSizeDelta({400, 400});
  inside->SetColor({1, 0, 0, 1});
  Frame();
  EXPECT_EQ(At(25, 25), kRed32);
  EXPECT_EQ(At(70, 25), kBlack32);
  // From its lower-left corner to its lower-right one: the same size, 40 pixels to the left.
  mask->GetRectTransform().SetPivot({1, 0});
  Frame();
  EXPECT_EQ(At(25, 25), kBlack32);
  EXPECT_EQ(At(5, 25), kRed32);
}

TEST_F(CanvasTest, SortingOrderDecidesWhichCanvasDrawsOnTopAndANestedOneMayOverrideIt) {
  auto low = MakeCanvas(0), high = MakeCanvas(1);
  Make(high, {1, 0, 0, 1}, {0, 0, 50, 80});
  Make(low, {0, 1, 0, 1}, {0, 0, 100, 80});
  Frame();
  EXPECT_EQ(At(10, 10), kRed32);
  EXPECT_EQ(At(60, 10), kGreen32);
  // The canvas that was created first moves to the top, so the number decides and not the order of
  // creation.
  low->SetSortingOrder(2);
  Frame();
  EXPECT_EQ(At(10, 10), kGreen32);

  auto nested = SceneObject::Create("Nested", &high->GetTransform())->AddComponent<Canvas>();
  // Anchors on opposite corners with a zero size delta stretch the nested canvas over its parent,
  // so positions inside it still count from the screen's lower left.
  static_cast<RectTransform&>(nested->GetTransform()).SetAnchorMin({0, 0});
  static_cast<RectTransform&>(nested->GetTransform()).SetAnchorMax({1, 1});
  static_cast<RectTransform&>(nested->GetTransform()).SetSizeDelta({0, 0});
  // Its parent has order 1, below the full-screen green canvas at 2. With its own order of 3 the
  // blue square appears above the green.
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(3);
  Make(nested, {0, 0, 1, 1}, {70, 0, 10, 10});
  Frame();
  EXPECT_EQ(At(75, 5), (Color32{0, 0, 255, 255}));
}

TEST_F(CanvasTest, AScalerSetsTheCanvasScaleByItsMode) {
  using Mode = CanvasScaler::ScaleMode;
  using Match = CanvasScaler::ScreenMatchMode;
  // A 100 x 80 screen against a 200 x 100 reference gives ratios 0.5 and 0.8. Expand takes the
  // smaller and Shrink the larger; weight 0 follows the width, 1 the height, and 0.5 gives their
  // geometric mean, the root of 0.4. The physical size depends on the dots per inch alone, 144 /
  // 72 = 2.
  struct Case {
    Mode mode;
    Match match;
    float weight, factor;
  } cases[] = {{Mode::ConstantPixelSize, Match::Expand, 0, 1},
               {Mode::ScaleWithScreenSize, Match::Expand, 0, 0.5f},
               {Mode::ScaleWithScreenSize, Match::Shrink, 0, 0.8f},
               {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 0.5f},
               {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, 0.8f},
               {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, std::sqrt(0.4f)},
               {Mode::ConstantPhysicalSize, Match::Expand, 0, 144.f / 72}};
  // FactorFor is given the screen size and the density, so the arithmetic is tested without a
  // canvas or a frame.
  CanvasScaler scaler;
  scaler.referenceResolution = {200, 100};
  for (const Case& c : cases) {
    scaler.uiScaleMode = c.mode;
    scaler.screenMatchMode = c.match;
    scaler.matchWidthOrHeight = c.weight;
    EXPECT_NEAR(scaler.FactorFor({100, 80}, 144), c.factor, 1e-5) << int(c.mode) << int(c.match);
  }

  auto canvas = MakeCanvas();
  auto added = canvas->Owner().AddComponent<CanvasScaler>();
  added->uiScaleMode = Mode::ScaleWithScreenSize;
  added->referenceResolution = {200, 100};
  added->screenMatchMode = Match::Expand;
  Make(canvas, {1, 0, 0, 1}, {0, 0, 100, 40});  // in layout units: half the width
  Frame();
  EXPECT_EQ(canvas->ScaleFactor(), 0.5f);
  // The canvas is laid out in units of half a pixel: 100 / 0.5 = 200 by 80 / 0.5 = 160.
  EXPECT_EQ(static_cast<RectTransform&>(canvas->GetTransform()).GetRect().Size(),
            (Vector2{200, 160}));
  // The image's 100 x 40 units become 50 x 20 pixels, so (49, 19) is its last pixel, and the next
  // two points lie just past its right and top edges.
  EXPECT_EQ(At(49, 19), kRed32);
  EXPECT_EQ(At(50, 10), kBlack32);
  EXPECT_EQ(At(10, 20), kBlack32);
}

TEST_F(CanvasTest, ACanvasGroupFadesItsSubtree) {
  auto canvas = MakeCanvas();
  auto group = canvas->Owner().AddComponent<CanvasGroup>();
  Make(canvas, kWhite, {0, 0, 100, 80});
  group->SetAlpha(0.5f);
  Frame();
  // White at half alpha over black gives 127.5, so either neighbour is accepted.
  EXPECT_NEAR(At(50, 40).r, 128, 1);
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCamerasView) {
  auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 1, 1};
  camera->GetTransform().SetPosition({3, 4, -20});
  auto canvas = MakeCanvas();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 10;
  auto image = Make(canvas, {1, 0, 0, 1}, {0, 0, 50, 40});
  Frame();
  // The camera stands at z -20 and the plane lies 10 in front of it.
  EXPECT_NEAR(canvas->GetTransform().Position().z, -10, 1e-4);
  EXPECT_EQ(At(10, 10), kRed32);
  EXPECT_EQ(At(49, 39), kRed32);
  EXPECT_EQ(At(51, 41), (Color32{0, 0, 255, 255}));
  // Corner 2 is the upper right one. Projecting it back must give the size in pixels, 50 by 40,
  // although the canvas now lives in world units.
  const Vector3 corner = camera->WorldToScreenPoint(image->GetRectTransform().GetWorldCorners()[2]);
  EXPECT_NEAR(corner.x, 50, 1e-3);
  EXPECT_NEAR(corner.y, 40, 1e-3);

  // A world canvas stands where it is put, and only cameras that see its layer draw it.
  auto world = MakeCanvas();
  world->renderMode = RenderMode::WorldSpace;
  world->Owner().layer = 5;
  auto& area = static_cast<RectTransform&>(world->GetTransform());
  area.SetSizeDelta({1, 1});
  area.SetLocalPosition({3 + 4, 4, 0});  // right of the camera's view centre
  Make(world, {0, 1, 0, 1}, {0, 0, 1, 1});
  // Clears the bit of layer 5 alone, so the camera draws everything but the world canvas, and its
  // blue background shows at that place.
  camera->cullingMask = ~(1 << 5);
  Frame();
  const Vector3 seen = camera->WorldToScreenPoint({7, 4, 0});
  EXPECT_EQ(At(int(seen.x), int(seen.y)), (Color32{0, 0, 255, 255}));
  // Minus one has all bits set, so every layer is seen again.
  camera->cullingMask = -1;
  Frame();
  EXPECT_EQ(At(int(seen.x), int(seen.y)), kGreen32);
}

// The pointer's rays, hovering and the selection are worked out every frame, and still cost no
// allocation while nothing changes.
TEST_F(CanvasTest, AnUnchangedScreenUnderAPointerWithASelectedControlAllocatesNothing) {
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  auto canvas = MakeCanvas();
  canvas->Owner().AddComponent<GraphicRaycaster>();
  std::vector<Ref<Button>> buttons;
  // Buttons of 8 pixels stand 10 apart, ten to a row. Number 11 is the second in the second row
  // and covers 10 to 17 both ways, so the pointer at (15, 15) is on it.
  for (int i = 0; i < 50; ++i) {
    const int row = i / 10;
    auto image = Make(canvas, kWhite, {float(i % 10) * 10, float(row) * 10, 8, 8});
    buttons.push_back(image->Owner().AddComponent<Button>());
  }
  int clicks = 0;
  buttons[11]->onClick.Add([&clicks] { ++clicks; });
  Input::MoveMouse({15, 15});
  Input::PressMouse(0);
  // The press needs a frame of its own before the release, so that the two are seen one after the
  // other as a click.
  Frame();
  Input::ReleaseMouse(0);
  for (int i = 0; i < 10; ++i) Frame();  // past the fades
  // Shows that the pointer really hit a button and selected it; otherwise the measured frame could
  // be quiet merely because nothing was hovered.
  ASSERT_EQ(clicks, 1);
  ASSERT_EQ(EventSystem::Current()->CurrentSelectedGameObject(),
            Ref<SceneObject>(&buttons[11]->Owner()));

  allocations = 0;
  counting = true;
  Frame();
  // Counting ends before the checks, so that whatever they allocate is not blamed on the frame.
  counting = false;
#ifndef NO_ALLOCATION_COUNT
  EXPECT_EQ(allocations, 0);
#endif
  EXPECT_EQ(Global<CanvasSystem>().RebuiltGraphics(), 0);
}

TEST_F(CanvasTest, ImagesOfOneAtlasDrawInOneCallAndAnUnchangedScreenRebuildsAndAllocatesNothing) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->SetTexture(Framed(16, 4, {1, 0, 0, 1}, {0, 1, 0, 1}));
  // Both sprites are cut from one texture: the first is a 4 x 4 corner of the red border, the
  // second exactly the green middle.
  const auto edge = atlas->Add("edge", {0, 0, 4, 4}), middle = atlas->Add("middle", {4, 4, 8, 8});
  auto canvas = MakeCanvas();
  std::vector<Ref<Image>> images;
  // Twenty rows of a hundred images, each 1 x 4 pixels, fill the 100 x 80 screen. Even ones are
  // green and odd ones red, so neighbours differ in sprite and still have to share a draw call.
  for (int i = 0; i < 2000; ++i) {
    const int row = i / 100;
    images.push_back(Make(canvas, kWhite, {float(i % 100), float(row * 4), 1, 4}));
    images.back()->SetSprite(i % 2 ? edge : middle);
  }
  Frame();
  EXPECT_EQ(Global<RenderSystem>().DrawCalls(), 1);
  EXPECT_EQ(At(1, 1), kRed32);
  EXPECT_EQ(At(2, 1), kGreen32);

  // One more frame before measuring, so that work left over from the first is not counted.
  Frame();
  allocations = 0;
  counting = true;
  Frame();  // drawing included
  counting = false;
#ifndef NO_ALLOCATION_COUNT
  EXPECT_EQ(allocations, 0);
#endif
  EXPECT_EQ(Global<CanvasSystem>().RebuiltGraphics(), 0);

  // A move places that one again and builds no mesh.
  images[0]->GetRectTransform().SetAnchoredPosition({50, 79});
  Frame();
  EXPECT_EQ(Global<CanvasSystem>().RebuiltGraphics(), 0);
  EXPECT_EQ(At(50, 79), kGreen32);
  // The colour is stored in the vertices, so unlike a move it rebuilds a mesh, but only that of
  // this one image.
  images[1]->SetColor({0, 0, 1, 1});
  Frame();
  EXPECT_EQ(Global<CanvasSystem>().RebuiltGraphics(), 1);
  // Removing an image from the middle of the run must not split the remaining ones into two
  // batches.
  DestroyNow(Value(Ref<SceneObject>(&images[2]->Owner())));
  Frame();
  EXPECT_EQ(canvas->BatchCount(), 1);
}

TEST_F(CanvasTest, AScreenshotShowsTheInterface) {
  auto canvas = MakeCanvas();
  const auto sprite = Sprite::Create(Framed(8, 2, {1, 0.8f, 0, 1}, {0.1f, 0.2f, 0.6f, 1}),
                                     {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {2, 2, 2, 2});
  auto panel = Make(canvas, kWhite, {10, 10, 80, 60});
  panel->SetSprite(sprite);
  panel->SetImageType(ImageType::Sliced);
  Make(canvas, {0.9f, 0.1f, 0.1f, 1}, {30, 30, 40, 20});
  Frame();
  const std::string path = Path("ui.png");
  // Goes through a file and the decoder, so the checks below cover what was written and not just
  // what is on the screen.
  Screen::Capture(path);
  if (const char* keep = std::getenv("KEEP_SCREENSHOT")) Screen::Capture(keep);
  const auto shot = Texture2D::Decode(files::Read(path), "ui");
  // Channels are scaled by 255 and rounded: 0.8 gives 204, 0.9 gives 229.5 and so 230, 0.1 gives
  // 25.5 and so 26. The point x 11 is the second pixel of the panel's border, which begins at 10.
  EXPECT_EQ(shot->GetPixel32(11, 40), (Color32{255, 204, 0, 255}));
  EXPECT_EQ(shot->GetPixel32(50, 40), (Color32{230, 26, 26, 255}));
  EXPECT_EQ(shot->GetPixel32(20, 20), (Color32{26, 51, 153, 255}));
  EXPECT_EQ(shot->GetPixel32(5, 5), kBlack32);
}

TEST_F(CanvasTest, AStillScrollViewWithItsScrollbarAllocatesNothing) {
  auto canvas = MakeCanvas();
  auto view = Make(canvas, kWhite, {0, 0, 60, 40});
  auto scroll = view->Owner().AddComponent<ScrollRect>();
  // The content is 200 high in a view of 40. At y -160 its top edge is at 40, level with the top
  // of the view, so it rests at the start of its range.
  scroll->content = &Make(view, {0, 1, 0, 1}, {0, -160, 60, 200})->GetRectTransform();
  auto bar = Make(canvas, kWhite, {70, 0, 10, 40})->Owner().AddComponent<Scrollbar>();
  bar->SetHandleRect(&Make(bar, kWhite, {0, 0, 10, 10})->GetRectTransform());
  scroll->SetVerticalScrollbar(bar);
  scroll->verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHide;
  // Two frames let the view and its scrollbar settle before the measured one.
  Frame();
  Frame();
  allocations = 0;
  counting = true;
  Frame();
  counting = false;
#ifndef NO_ALLOCATION_COUNT
  EXPECT_EQ(allocations, 0);
#endif
  // The handle shows the visible share of the content, 40 / 200.
  EXPECT_FLOAT_EQ(bar->GetSize(), 0.2f);
}

}  // namespace
