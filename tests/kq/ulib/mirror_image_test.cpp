/*
 * Draws a mirrored image into a headless 100 x 100 window and checks both the pixels on the screen
 * and the size of the mesh behind them. The sprite has four texels of different colours, so one
 * sample shows which quarter was drawn there and which way round. A change to the image shows up
 * in the mesh and the pixels after RunFrame(), so the checks come after a frame. The last test
 * drives the same component from a script.
 */
#include <gtest/gtest.h>

#include "kq/ulib/components/com_mirror_image.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;
using kq::ulib::ComMirrorImage;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite32{255, 255, 255, 255};

class MirrorImageTest : public ProcessTest {
 protected:
  // Runs once, before the first test of the suite, so that the library's types are described by
  // the time a script names kq.ulib.ComMirrorImage.
  static void SetUpTestSuite() { Types().Include(kq::ulib::DescribeUlib); }
  MirrorImageTest() { Global<Window>().Open({.width = 100, .height = 100, .headless = true}); }

  // Red, green along the bottom row; blue, white along the top.
  static std::shared_ptr<Sprite> Quarters() {
    auto texture = std::make_shared<Texture2D>(2, 2);
    // Blending between texels would give mixed colours when two pixels are stretched over many,
    // and the exact comparisons would fail.
    texture->bilinear = false;
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->SetPixel(1, 1, {1, 1, 1, 1});
    return Sprite::Create(texture, {0, 0, 2, 2});
  }
  // 80 x 80 from the screen's bottom-left corner.
  Ref<ComMirrorImage> Make() {
    auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    auto image =
        SceneObject::Create("Mirror", &canvas->GetTransform())->AddComponent<ComMirrorImage>();
    RectTransform& rect = image->GetRectTransform();
    // With both anchors and the pivot at the lower-left corner, the size delta is the size itself,
    // and the image covers 0 to 80 on both axes.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({80, 80});
    image->SetSprite(Quarters());
    return image;
  }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
};

TEST_F(MirrorImageTest, TheQuartersShowTheSpriteFlippedAboutTheCentreLines) {
  auto image = Make();
  RunFrame(1 / 60.0);
  // Mirrored both ways, the 2 x 2 sprite becomes 4 x 4 cells of 20 pixels, and the samples sit in
  // the middle of cells. The bottom row reads red, green, green, red, and the third row up repeats
  // the second. The first entry names the tuple type and the others take it from there.
  for (auto [x, y, expected] : {std::tuple{10, 10, kRed},
                                {30, 10, kGreen},
                                {10, 30, kBlue},
                                {30, 30, kWhite32},
                                {50, 50, kWhite32},  // the centre shows the far corner
                                {70, 70, kRed},
                                {70, 50, kBlue},
                                {50, 70, kGreen},
                                {50, 10, kGreen},
                                {70, 10, kRed}}) {
    EXPECT_EQ(At(x, y), expected) << x << ", " << y;
  }
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 25);

  // Mirrored left to right only: the sprite stretches over the whole height.
  image->SetVMirror(false);
  RunFrame(1 / 60.0);
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 15);
  for (auto [x, y, expected] : {std::tuple{10, 10, kRed},
                                {30, 10, kGreen},
                                {50, 10, kGreen},
                                {70, 10, kRed},
                                {10, 70, kBlue},
                                {70, 70, kBlue}}) {
    EXPECT_EQ(At(x, y), expected) << x << ", " << y;
  }
}

TEST_F(MirrorImageTest, OtherImageTypesAndNoSpriteDrawAsAnImage) {
  auto image = Make();
  image->SetImageType(ImageType::Sliced);  // without a border it is the simple quad
  RunFrame(1 / 60.0);
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 4);
  // A plain quad shows the sprite once, with texels 40 pixels wide, so this point is in the white
  // one. Mirrored, it would be red.
  EXPECT_EQ(At(70, 70), kWhite32);
  image->SetImageType(ImageType::Simple);
  image->SetSprite(nullptr);
  RunFrame(1 / 60.0);
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 4);
}

TEST_F(MirrorImageTest, ScriptsAddItSetItsFieldsAndTakeItsNativeSize) {
  auto image = Make();
  script::State lua;
  lua.DoString(R"(
    local object = Engine.SceneObject.Find("Mirror")
    image = object:GetComponent(kq.ulib.ComMirrorImage)
    image.HPercent = 1
    image.VMirror = false
    image.FillWithEdge = false
    image:SetNativeSize()
    local size = image.rectTransform.rect
    width, height = size.width, size.height
    other = Engine.SceneObject.New("Other"):AddComponent(kq.ulib.ComMirrorImage)
    defaults = tostring(other.HMirror) .. tostring(other.VMirror) .. other.HPercent ..
        other.VPercent .. tostring(other.FillWithEdge)
  )",
               "mirror");
  EXPECT_EQ(lua.DoString("return width"), base::Value(4));  // two pixels, doubled
  EXPECT_EQ(lua.DoString("return height"), base::Value(2));
  // Reads as true, true, 0, 0, true: both mirrors on, both percentages zero and the edge fill on,
  // for a component nobody has set up.
  EXPECT_EQ(lua.DoString("return defaults"), base::Value("truetrue00true"));
  EXPECT_EQ(image->HPercent(), 1.f);
  EXPECT_FALSE(image->VMirror());
  RunFrame(1 / 60.0);
  EXPECT_EQ(image->BuiltMesh().CurrentVertCount(), 15);
  EXPECT_EQ(image->BuiltMesh().CurrentIndexCount(), 4 * 3);  // the x band down the height only
}

}  // namespace
