/*
 * Checks masks turned inside out: a red cover below a hole should show around the hole and leave
 * the green background visible within it. A shared script builds the scene, with the cover's type
 * chosen by the test, and the checks then read pixels at points inside and outside the hole. The
 * same script state lives through the whole test, so later scripts can switch components or move
 * the cover. The last test asks for hits instead of pixels.
 */
#include <gtest/gtest.h>

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "presentation/effects/anti_mask.h"
#include "presentation/presentation.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class HoleTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Framework::DescribePresentation); }
  HoleTest() { Global<Window>().Open({.width = 100, .height = 100, .headless = true}); }

  // A green screen under a hole over (30, 30)-(70, 70), made by scripts; the hole's child is a red
  // image over the whole screen of the type named.
  Ref<Game::Hole> MakeHole(const std::string& cover) {
    // The cover is created last, to be drawn over the rest, and laid out on the canvas before it
    // is moved below the hole. The true in SetParent keeps its place on the screen, so it still
    // spans all 100 pixels and not just the hole's 40. It is a global, unlike the other objects,
    // because tests go on using it. The mask's own graphic is hidden, so its yellow never shows.
    lua.DoString(R"(
      local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
      local function place(object, type, x, y, size, r, g)
        local image = Engine.SceneObject.New(object, canvas.transform):AddComponent(type)
        local rect = image.rectTransform
        rect.anchorMin = Engine.Vector2.New(0, 0)
        rect.anchorMax = Engine.Vector2.New(0, 0)
        rect.pivot = Engine.Vector2.New(0, 0)
        rect.sizeDelta = Engine.Vector2.New(size, size)
        rect.anchoredPosition = Engine.Vector2.New(x, y)
        image.color = Engine.Color.New(r, g, 0, 1)
        return image
      end
      place("Below", Engine.Image, 0, 0, 100, 0, 1)
      local hole = place("Hole", Engine.Image, 30, 30, 40, 1, 1)
      hole.sceneObject:AddComponent(Game.Hole).showMaskGraphic = false
      cover = place("Cover", )" +
                     cover + R"(, 0, 0, 100, 1, 0)
      cover.transform:SetParent(hole.transform, true)
    )",
                 "hole");
    return SceneObject::Find("Canvas/Hole")->GetComponent<Game::Hole>();
  }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
  // Two points lie inside the square from 30 to 70, one of them close to its corner, and two
  // outside. When closed the colours swap: the cover shows only inside, as with an ordinary mask.
  void ExpectHole(bool open) {
    RunFrame(1 / 60.0);
    EXPECT_EQ(At(50, 50), open ? kGreen : kRed);
    EXPECT_EQ(At(31, 68), open ? kGreen : kRed);
    EXPECT_EQ(At(10, 10), open ? kRed : kGreen);
    EXPECT_EQ(At(90, 50), open ? kRed : kGreen);
  }

  // A member rather than a local, so that globals such as `cover` and `anti` last from one script
  // to the next.
  script::State lua;
};

TEST_F(HoleTest, AHoleImageDrawsOnlyOutsideTheMaskAboveIt) {
  MakeHole("Game.HoleImg");
  ExpectHole(true);
}

TEST_F(HoleTest, AntiMaskableTurnsAGraphicInsideOutWhileEnabled) {
  MakeHole("Engine.Image");
  ExpectHole(false);  // an ordinary mask
  lua.DoString("anti = cover.sceneObject:AddComponent(Game.AntiMaskable)");
  ExpectHole(true);
  // Disabling is enough to get the ordinary masking back; the component need not be removed.
  lua.DoString("anti.enabled = false");
  ExpectHole(false);
  // On the mask's own object it changes nothing: the mask's shape is still written.
  lua.DoString(
      "anti.enabled = true; "
      "Engine.SceneObject.Find('Canvas/Hole'):AddComponent(Game.AntiMaskable)");
  ExpectHole(true);
}

TEST_F(HoleTest, AHoleTakesTheShapeOfItsPictureNotOfItsRectangle) {
  MakeHole("Game.HoleImg");
  // The disc has a radius of 4 texels around (3.5, 3.5). Texel (0, 0) is outside, as 12.25 + 12.25
  // = 24.5 is not below 16. Stretched over 40 pixels a texel is 5 pixels wide, so (31, 31) falls
  // into that transparent corner and (68, 68) into the opposite one.
  lua.DoString(R"(
    local texture = Engine.Texture2D.New(8, 8)
    for x = 0, 7 do
      for y = 0, 7 do
        local inside = (x - 3.5) ^ 2 + (y - 3.5) ^ 2 < 16
        texture:SetPixel(x, y, Engine.Color.New(1, 1, 1, inside and 1 or 0))
      end
    end
    texture:Apply()
    local hole = Engine.SceneObject.Find("Canvas/Hole"):GetComponent(Engine.Image)
    hole.sprite = Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, 8, 8))
  )",
               "disc");
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(50, 50), kGreen);
  EXPECT_EQ(At(31, 31), kRed);  // a corner of its rectangle, outside the disc
  EXPECT_EQ(At(68, 68), kRed);
}

TEST_F(HoleTest, WithoutAMaskAboveAHoleImageDrawsNormally) {
  MakeHole("Game.HoleImg");
  // Takes the cover out from under the mask and back onto the canvas, keeping its place both
  // times, so it still spans the screen.
  lua.DoString(
      "cover.transform:SetParent(nil, true) "
      "cover.transform:SetParent(Engine.SceneObject.Find('Canvas').transform, true)");
  RunFrame(1 / 60.0);
  EXPECT_EQ(At(50, 50), kRed);
  EXPECT_EQ(At(10, 10), kRed);
}

TEST_F(HoleTest, TouchesPassThroughAnEnabledHoleAndAreCaughtAroundIt) {
  auto hole = MakeHole("Game.HoleImg");
  RunFrame(1 / 60.0);
  // The hole refuses a point inside its rectangle and accepts one outside, the reverse of what a
  // mask normally lets through.
  EXPECT_FALSE(hole->IsRaycastLocationValid({50, 50}, nullptr));
  EXPECT_TRUE(hole->IsRaycastLocationValid({10, 10}, nullptr));
  auto cover = SceneObject::Find("Canvas/Hole/Cover")->GetComponent<Game::HoleImg>();
  // The cover spans both points itself; the difference in the answers comes from the hole above
  // it.
  EXPECT_FALSE(cover->Raycast({50, 50}, nullptr));
  EXPECT_TRUE(cover->Raycast({10, 10}, nullptr));
  hole->SetEnabled(false);
  // Once disabled, the hole no longer filters, and both points count as valid.
  EXPECT_TRUE(hole->IsRaycastLocationValid({50, 50}, nullptr));
  EXPECT_TRUE(hole->IsRaycastLocationValid({10, 10}, nullptr));
}

}  // namespace
