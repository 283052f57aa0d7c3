/*
 * Checks the layout side of a sprite that wraps a scene object with a rectangle: naming, pivots,
 * anchors, offsets, stretching, hit tests and conversion to screen points. Most of the numbers
 * come from one pair, a 100 x 40 child centred in a 1000 x 500 parent, and are written as sums so
 * that the parts can be seen. Setters return the sprite and so can be chained. The tests also
 * cover what happens without a rectangle, after Destroy(), and when a component is asked for that
 * is not there yet.
 */
#include "kq/ulib/display/sprite2d.h"
#include "kq/ulib/display/stage.h"
#include "platform/engine/render/texture.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using kq::ulib::Sprite2D;
using kq::ulib::Stage;
using kq::ulib::UtilEngine;

namespace {

class Sprite2DTest : public LauncherTest {
 protected:
  Sprite2DTest() { Frame(); }

  // A 1000 x 500 parent, pivot in its middle, with a centred 100 x 40 child.
  std::pair<std::shared_ptr<Sprite2D>, std::shared_ptr<Sprite2D>> Pair() {
    auto parent = std::make_shared<Sprite2D>(std::optional<std::string>("parent"));
    parent->SetSize(1000, 500);
    auto child = std::make_shared<Sprite2D>(std::optional<std::string>("child"));
    parent->AddChild(child);
    child->SetSize(100, 40);
    return {parent, child};
  }
};

TEST_F(Sprite2DTest, GeneratedNamesCountFromZeroApartFromThe3DSprites) {
  const auto first = std::make_shared<Sprite2D>();
  // An empty optional name counts as no name, so this sprite takes the next number.
  const auto second = std::make_shared<Sprite2D>(std::optional<std::string>());
  const auto named = std::make_shared<Sprite2D>(std::optional<std::string>("Panel"));
  const auto plain = std::make_shared<kq::ulib::Sprite3D>();
  EXPECT_EQ(first->GameObject()->Name(), "Sprite2D0");
  EXPECT_EQ(second->GameObject()->Name(), "Sprite2D1");
  EXPECT_EQ(named->GameObject()->Name(), "Panel");
  // The 2D sprites made before it took nothing from the 3D count, which has its own numbers.
  EXPECT_EQ(plain->GameObject()->Name(), "Sprite3D1");
  EXPECT_TRUE(first->RectTransform());
  // Wrapping a layout rectangle wraps its object.
  const Sprite2D wrapped(first->RectTransform());
  EXPECT_EQ(wrapped.GameObject(), first->GameObject());
  EXPECT_EQ(wrapped.RectTransform(), first->RectTransform());
}

TEST_F(Sprite2DTest, APlainTransformGivesNoRectangleAndLayoutFails) {
  Sprite2D sprite(engine::SceneObject::Create("plain"));
  EXPECT_FALSE(sprite.RectTransform());
  sprite.RequireTransform().SetLocalPosition({5, 0, 0});  // the 3D side still works
  // The pointer passed in is a temporary, so the child that is counted next is kept by the parent.
  sprite.AddChild(std::make_shared<Sprite2D>());
  EXPECT_EQ(sprite.NumChildren(), 1);
  EXPECT_EQ(sprite.Transform()->LocalPosition().x, 5);
  EXPECT_THROW(sprite.GetWidth(), std::exception);
  EXPECT_THROW(sprite.SetPivot(0, 0), std::exception);
  EXPECT_THROW(sprite.AnchorTopLeft(0, 0, 0, 0), std::exception);

  auto made = std::make_shared<Sprite2D>();
  made->Destroy();
  // A destroyed sprite ends up like one on a plain transform: the rectangle reads as empty, and
  // layout calls throw instead of returning a made-up size.
  EXPECT_FALSE(made->RectTransform());
  EXPECT_THROW(made->GetRect(), std::exception);
}

TEST_F(Sprite2DTest, AccessorsChainAndOneComponentKeepsTheOther) {
  auto [parent, child] = Pair();
  Sprite2D& back = child->SetPivot(0.25f, 0.75f).SetPivotX(0.5f).SetAnchoredY(7);
  // Comparing addresses shows that the chain works on the sprite itself and not on a copy.
  EXPECT_EQ(&back, child.get());
  EXPECT_EQ(child->GetPivotX(), 0.5f);
  EXPECT_EQ(child->GetPivotY(), 0.75f);
  EXPECT_EQ(child->GetAnchoredY(), 7);
  // This anchors the child along the whole bottom edge, so its width is now the parent's width
  // plus the difference of the offsets: 1000 + (-30 - 10) = 960.
  child->SetAnchorMin(0, 0).SetAnchorMaxX(1).SetAnchorMaxY(0);
  EXPECT_EQ(child->GetAnchorMinY(), 0);
  EXPECT_EQ(child->GetAnchorMaxX(), 1);
  child->SetOffsetMin(10, 0).SetOffsetMaxX(-30);
  EXPECT_FLOAT_EQ(child->GetOffsetMinX(), 10);
  EXPECT_FLOAT_EQ(child->GetOffsetMaxX(), -30);
  EXPECT_FLOAT_EQ(child->GetWidth(), 1000 - 10 - 30);
  child->SetWidthLeft(200, 15).SetHeightTop(60, 5);
  EXPECT_FLOAT_EQ(child->GetWidth(), 200);
  EXPECT_FLOAT_EQ(child->GetHeight(), 60);
  EXPECT_FLOAT_EQ(child->GetOffsetMinX(), 15);
  // The distance of 5 is measured inwards from the top, and an offset is positive upwards, hence
  // the minus sign.
  EXPECT_FLOAT_EQ(child->GetOffsetMaxY(), -5);
}

TEST_F(Sprite2DTest, AnchoringPlacesTheRotatedBoundsFromTheParentSides) {
  auto [parent, child] = Pair();
  child->AnchorTopLeft(10, 20, 0, 0);
  EXPECT_EQ(child->GetAnchorMinX(), 0);
  EXPECT_EQ(child->GetAnchorMaxY(), 1);
  // The centred pivot lies half the size inside the box: 10 + 50 = 60 from the left and 20 + 20 =
  // 40 down from the top, which is negative because y points up.
  EXPECT_FLOAT_EQ(child->GetAnchoredX(), 60);
  EXPECT_FLOAT_EQ(child->GetAnchoredY(), -40);

  struct Case {
    const char* name;
    // A pointer to the member function lets one loop run the different anchorings with the same
    // four arguments.
    Sprite2D& (Sprite2D::*anchor)(float, float, float, float);
    float fixedX, fixedY, percentX, percentY;
    float left, bottom;  // of the box, from the parent's lower-left corner
  };
  // Percentages are fractions of the parent's size, so 0.2 of the height is 100. At a side the
  // distances run inwards; in the middle they run right and up, so a fixed y of -5 lowers the box
  // to 250 - 5 - 20 = 225.
  const Case cases[] = {
      {"bottom right", &Sprite2D::AnchorBottomRight, 10, 20, 0, 0, 1000 - 10 - 100, 20},
      {"middle center", &Sprite2D::AnchorMiddleCenter, 5, -5, 0.1f, 0, 100 + 500 + 5 - 50,
       250 - 5 - 20},
      {"top center percent", &Sprite2D::AnchorTopCenter, 0, 0, 0, 0.2f, 450, 500 - 100 - 40},
      {"middle left percent", &Sprite2D::AnchorMiddleLeft, 0, 0, 0.5f, 0, 500, 230},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Turned a quarter round, the box is 40 wide and 100 high.
    child->RequireTransform().SetLocalEulerAngles({0, 0, 90});
    (child.get()->*c.anchor)(c.fixedX, c.fixedY, c.percentX, c.percentY);
    const auto world = child->GetWorldBounds();
    const auto parentWorld = parent->GetWorldBounds();
    EXPECT_NEAR(world.Size().x, 40, 1e-3);
    EXPECT_NEAR(world.Size().y, 100, 1e-3);
    // The placement above was made for the turned box. After turning back, the child is anchored
    // again, so that the position is checked for a box of 100 x 40.
    child->RequireTransform().SetLocalEulerAngles({0, 0, 0});
    (child.get()->*c.anchor)(c.fixedX, c.fixedY, c.percentX, c.percentY);
    const auto box = child->GetWorldBounds();
    EXPECT_NEAR(box.Min().x - parentWorld.Min().x, c.left, 1e-3);
    EXPECT_NEAR(box.Min().y - parentWorld.Min().y, c.bottom, 1e-3);
  }
}

TEST_F(Sprite2DTest, StretchingSetsAnchorsAndOffsets) {
  auto [parent, child] = Pair();
  // The order is left, right, top, bottom, first as distances and then as fractions. The right and
  // top fractions are taken from the far side, so the maximum anchors are 1 - 0.2 = 0.8 and 1 -
  // 0.3 = 0.7.
  child->StretchBoth(10, 20, 30, 40, 0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_FLOAT_EQ(child->GetAnchorMinX(), 0.1f);
  EXPECT_FLOAT_EQ(child->GetAnchorMaxX(), 0.8f);
  EXPECT_FLOAT_EQ(child->GetAnchorMinY(), 0.4f);
  EXPECT_FLOAT_EQ(child->GetAnchorMaxY(), 0.7f);
  // The anchors span 0.8 - 0.1 = 0.7 of the width, less the 10 on the left and the 20 on the
  // right, which makes 670.
  EXPECT_FLOAT_EQ(child->GetWidth(), 0.7f * 1000 - 30);
  EXPECT_FLOAT_EQ(child->GetHeight(), 0.3f * 500 - 70);
  child->StretchHorizontal(0, 0, 0, 0);
  EXPECT_FLOAT_EQ(child->GetWidth(), 1000);
  EXPECT_FLOAT_EQ(child->GetHeight(), 0.3f * 500 - 70);  // y untouched
  child->StretchVertical(5, 5, 0, 0);
  EXPECT_FLOAT_EQ(child->GetHeight(), 490);
}

TEST_F(Sprite2DTest, ContainsTakesLowerEdgesAndConversionsMeetOnAStage) {
  auto [parent, child] = Pair();
  const auto rect = child->GetRect();
  // The lower edges belong to the rectangle and the upper ones do not, so a point on the border of
  // two neighbours is in one of them.
  EXPECT_TRUE(child->Contains(rect.Min()));
  EXPECT_FALSE(child->Contains(rect.Max()));
  EXPECT_TRUE(child->Contains(rect.Center()));

  // Without a canvas screen points are world units.
  EXPECT_FALSE(child->GetCanvas());
  EXPECT_FALSE(child->GetCamera());
  child->SetAnchored(30, 0);
  // The child is moved along x alone, so a local y of 6 is also the screen y and can be passed on
  // as it is.
  const auto local = child->ScreenToLocal(child->LocalToScreen(4, 6).x, 6);
  EXPECT_NEAR(local.x, 4, 1e-3);
  EXPECT_NEAR(local.y, 6, 1e-3);

  // Under a camera stage, a point goes to the screen and comes back.
  const auto stage = Stage::InstanceCamera2D(2, 100);
  UtilEngine::GetRoot()->AddChild(stage);
  stage->AddChild(parent);
  Frame();
  EXPECT_EQ(child->GetCanvas(), stage->Canvas());
  // The conversions below go through this camera, so the test stops here if it is the wrong one.
  ASSERT_EQ(child->GetCamera(), stage->Camera());
  const auto screen = child->LocalToScreen(12, -8);
  const auto back = child->ScreenToLocal(screen.x, screen.y);
  EXPECT_NEAR(back.x, 12, 1e-2);
  EXPECT_NEAR(back.y, -8, 1e-2);
  const auto bounds = child->GetScreenBounds();
  // The point (12, -8) is inside the child, whose half size is 50 x 20, so its screen x must fall
  // between the sides of the bounds.
  EXPECT_LT(bounds.Min().x, screen.x);
  EXPECT_GT(bounds.Max().x, screen.x);
}

TEST_F(Sprite2DTest, ComponentsAreAddedOnRequest) {
  Sprite2D sprite(std::optional<std::string>("label"));
  EXPECT_FALSE(sprite.GetText());
  EXPECT_FALSE(sprite.GetButton());
  EXPECT_EQ(sprite.GetTxt(), "");
  // Asked before, this gave nothing. Reading the text with GetTxt() has added the component, so
  // the order of these lines matters.
  EXPECT_TRUE(sprite.GetText());
  EXPECT_EQ(sprite.SetTxt("Win").GetTxt(), "Win");
  EXPECT_TRUE(sprite.GetCanvasGroup(true));
  EXPECT_TRUE(sprite.GetButton(true));

  Sprite2D picture(std::optional<std::string>("picture"));
  EXPECT_FALSE(picture.GetSprite());
  // In the same way, GetSprite() above returned no picture but left an image behind.
  EXPECT_TRUE(picture.GetImage());
  const auto art =
      engine::Sprite::Create(std::make_shared<engine::Texture2D>(64, 32), {0, 0, 48, 24});
  EXPECT_EQ(picture.SetSprite(art).GetSprite(), art);
  // The size comes from the sprite's 48 x 24 region and not from its 64 x 32 texture.
  EXPECT_FLOAT_EQ(picture.GetWidth(), 48);  // sized to the picture
  EXPECT_FLOAT_EQ(picture.GetHeight(), 24);

  Sprite2D animated(std::optional<std::string>("animated"));
  EXPECT_FALSE(animated.GetGIF());
  EXPECT_TRUE(animated.GetGIF(true));
}

}  // namespace
