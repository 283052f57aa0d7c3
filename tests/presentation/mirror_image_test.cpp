/*
 * Draws a mirrored sprite into a small headless window and reads pixels back to see where its red
 * edge lands. A Lua state sets the image's properties, a frame is run to draw them, and At samples
 * the middle row. Each change needs its own RunFrame before the pixels are read.
 */
#include <gtest/gtest.h>

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/script/state.h"
#include "presentation/effects/mirror_image.h"
#include "presentation/presentation.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class PresentationMirrorTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Framework::DescribePresentation); }
  PresentationMirrorTest() {
    Global<Window>().Open({.width = 100, .height = 40, .headless = true});
  }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
};

TEST_F(PresentationMirrorTest, ScriptsMirrorASpriteWhoseEdgeBandKeepsItsPixelSize) {
  // A 20-pixel sprite whose first five columns are red, in an 80 x 20 image.
  auto texture = std::make_shared<Texture2D>(20, 1);
  // Without filtering, a sampled pixel is pure red or pure green, which the exact comparisons
  // need.
  texture->bilinear = false;
  for (int x = 0; x < 20; ++x)
    texture->SetPixel(x, 0, x < 5 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
  auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  auto object = SceneObject::Create("Mirror", &canvas->GetTransform());
  script::State lua;
  lua.Globals().Set("sprite", Sprite::Create(texture, {0, 0, 20, 1}));
  lua.DoString(R"(
    image = Engine.SceneObject.Find("Mirror"):AddComponent(Game.MirrorImage)
    local rect = image.rectTransform
    rect.anchorMin = Engine.Vector2.New(0, 0)
    rect.anchorMax = Engine.Vector2.New(0, 0)
    rect.pivot = Engine.Vector2.New(0, 0)
    rect.sizeDelta = Engine.Vector2.New(80, 20)
    image.sprite = sprite
    image.VMirror = false
  )",
               "mirror");
  RunFrame(1 / 60.0);
  // Stretched whole, the red columns cover ten units at each side.
  for (auto [x, expected] : {std::pair{7, kRed}, {20, kGreen}, {60, kGreen}, {72, kRed}}) {
    EXPECT_EQ(At(x, 10), expected) << x;
  }
  // A quarter of 20 columns is 5, so red now ends at 5 and begins again at 75.
  lua.DoString("image.HPercent = 0.25");
  RunFrame(1 / 60.0);
  // As a band they keep their five pixels.
  for (auto [x, expected] : {std::pair{2, kRed}, {7, kGreen}, {72, kGreen}, {77, kRed}}) {
    EXPECT_EQ(At(x, 10), expected) << x;
  }
  // A negative band is no band.
  lua.DoString("image.HPercent = -0.25");
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(7, 10), kRed);
  // Mirroring doubles the width from 20 to 40, while the height stays 1 because VMirror is off.
  lua.DoString("image:SetNativeSize()");
  EXPECT_EQ(object->GetComponent<Game::MirrorImage>()->GetRectTransform().GetRect().Size(),
            (Vector2{40, 1}));
}

}  // namespace
