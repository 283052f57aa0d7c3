/*
 * Checks the layout helpers for rectangles: anchoring, origins, scaling to a parent, conversions
 * between spaces, and the script form of the same calls. Tests build a small parent and child,
 * apply a helper and compare the resulting bounds or anchors with values worked out by hand.
 * Bounds are measured from the parent's pivot, so the expected numbers depend on it. Comparisons
 * allow a small tolerance where rotation or division is involved.
 */
#include <gtest/gtest.h>

#include "kq/ulib/layout/rect_transform_extends.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using engine::RectTransform;
using engine::SceneObject;
using X = kq::ulib::RectTransformExtends;

namespace {

class LayoutTest : public ulib_test::LauncherTest {
 protected:
  // Builds a rectangle under the parent, or a free one for null. The size delta is the real size
  // only while the anchors coincide on an axis; a test that spreads them must set the size again.
  RectTransform& Make(const std::string& name, RectTransform* parent, base::Vector2 size,
                      base::Vector2 pivot = {0.5f, 0.5f}) {
    const auto object = SceneObject::Create(name, parent);
    auto& rect = *object->AddComponent<RectTransform>();
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    // The returned reference belongs to the scene object, which the fixture records here.
    objects.push_back(object);
    return rect;
  }

  std::vector<base::Ref<SceneObject>> objects;
};

TEST_F(LayoutTest, AnchoringPlacesTheRotatedAndScaledBoxAgainstTheParent) {
  RectTransform& parent = Make("parent", nullptr, {1000, 500});
  RectTransform& rect = Make("rect", &parent, {100, 40});
  X::Anchor(rect, X::AxisAnchor{X::Side::Low, 10, 0}, X::AxisAnchor{X::Side::High, 20, 0});
  EXPECT_EQ(rect.AnchorMin(), (base::Vector2{0, 1}));
  EXPECT_EQ(rect.AnchorMax(), (base::Vector2{0, 1}));
  // The left edge goes 10 from the parent's left, and the centred pivot lies half the width
  // further in: 10 + 50 = 60. From the top it is -(20 + 20) = -40.
  EXPECT_NEAR(rect.AnchoredPosition().x, 60, 1e-3f);
  EXPECT_NEAR(rect.AnchoredPosition().y, -40, 1e-3f);
  kq::ulib::Bounds box = X::GetBounds(rect);  // from the parent's pivot at its centre
  EXPECT_NEAR(box.Min().x + 500, 10, 1e-3f);
  EXPECT_NEAR(box.Max().y - 250, -20, 1e-3f);

  // A quarter turn swaps the extents of the box, 100 by 40 becoming 40 by 100. Anchoring again
  // must use this turned box to reach the parent's edge at -500.
  rect.SetLocalEulerAngles({0, 0, 90});
  box = X::GetBounds(rect);
  EXPECT_NEAR(box.Size().x, 40, 1e-3f);
  EXPECT_NEAR(box.Size().y, 100, 1e-3f);
  // An axis given as nullopt is left out of the anchoring.
  X::Anchor(rect, X::AxisAnchor{X::Side::Low, 0, 0}, std::nullopt);
  EXPECT_NEAR(X::GetBounds(rect).Min().x, -500, 1e-3f);

  // The box's centre, not the pivot, goes on the centre line.
  RectTransform& corner = Make("corner", &parent, {100, 40}, {0, 0});
  // With its pivot in the lower left corner, the rectangle's pivot has to land 50 left of the line
  // for the centre to be on it.
  X::Anchor(corner, X::AxisAnchor{X::Side::Middle, 0, 0}, std::nullopt);
  EXPECT_NEAR(X::GetBounds(corner).center.x, 0, 1e-3f);

  // Points go to the parent and back.
  corner.SetLocalScale({2, 3, 1});
  const base::Vector2 there = X::LocalToParent(corner, 7, -4);
  const base::Vector2 back = X::ParentToLocal(corner, there.x, there.y);
  EXPECT_NEAR(back.x, 7, 1e-3f);
  EXPECT_NEAR(back.y, -4, 1e-3f);
}

TEST_F(LayoutTest, AxesOriginsAndScaleModes) {
  RectTransform& parent = Make("parent", nullptr, {1000, 1000}, {0.2f, 0.7f});
  RectTransform& rect = Make("rect", &parent, {200, 100});
  rect.SetAnchorMin({0.3f, 0.5f});
  // Differs from the minimum by a few float steps, which is enough: an axis counts as absolute
  // when its anchors are exactly equal.
  rect.SetAnchorMax({0.3000001f, 0.5f});
  EXPECT_FALSE(X::GetIsXAbsolute(rect));
  EXPECT_TRUE(X::GetIsYAbsolute(rect));
  // Null stands for the layout parent, whose pivot is (0.2, 0.7). The stretched x axis takes it as
  // its own pivot and keeps its anchors; the absolute y axis keeps its pivot and takes 0.7 for
  // both anchors.
  X::SyncOrigin(rect, nullptr);
  EXPECT_FLOAT_EQ(rect.Pivot().x, 0.2f);
  EXPECT_FLOAT_EQ(rect.Pivot().y, 0.5f);
  EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.7f);
  EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.7f);
  EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.3f);
  EXPECT_EQ(X::GetOriginOffsetToParent(rect), (base::Vector2{0, 0}));
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetSizeDelta({200, 100});

  using M = X::ScaleMode;
  // The ratios are 1000 / 200 = 5 and 1000 / 100 = 10. ShowAll takes the smaller so that
  // everything fits, NoBorder the larger so that the parent is covered.
  X::Scale(rect, X::Reference::Parent, M::ShowAll, {});
  EXPECT_FLOAT_EQ(rect.LocalScale().x, 5);
  X::Scale(rect, X::Reference::Parent, M::NoBorder, {});
  EXPECT_FLOAT_EQ(rect.LocalScale().y, 10);
  // A zero width counts as ratio 0 instead of dividing by zero: the smaller of 0 and 10 is 0, the
  // larger is still 10.
  X::SetWidth(rect, 0);
  X::Scale(rect, X::Reference::Parent, M::ShowAll, {});
  EXPECT_EQ(rect.LocalScale(), (base::Vector3{0, 0, 1}));
  X::Scale(rect, X::Reference::Parent, M::NoBorder, {});
  EXPECT_FLOAT_EQ(rect.LocalScale().x, 10);

  parent.SetSizeDelta({1000, 500});
  // The first four margins are in units and the last four are fractions of the parent: 1000 - 10 -
  // 10 - 100 - 100 = 780 wide, and the full 500 high.
  X::Scale(rect, X::Reference::Parent, M::Full, {10, 10, 0, 0, 0.1f, 0.1f, 0, 0});
  EXPECT_NEAR(X::GetWidth(rect), 780, 1e-3f);
  EXPECT_NEAR(X::GetHeight(rect), 500, 1e-3f);
  // Margins larger than the parent would leave -200 by -100, which is held at zero.
  X::Scale(rect, X::Reference::Parent, M::Full, {600, 600, 300, 300});
  EXPECT_EQ(X::GetRect(rect).Size(), (base::Vector2{0, 0}));

  // Without a layout parent the plain form does nothing.
  RectTransform& alone = Make("alone", nullptr, {30, 40});
  X::Scale(alone, X::Reference::Parent, M::Full, {});
  EXPECT_EQ(X::GetRect(alone).Size(), (base::Vector2{30, 40}));
  EXPECT_EQ(X::GetOriginOffsetToParent(alone), (base::Vector2{0, 0}));
}

TEST_F(LayoutTest, ScreenConversionsFallBackWithoutACamera) {
  const auto canvasObject = SceneObject::Create("canvas");
  objects.push_back(canvasObject);
  const auto canvas = canvasObject->AddComponent<engine::Canvas>();
  // Taken after the canvas is added, since the unchecked cast relies on the transform being a
  // layout rectangle by then.
  auto& root = static_cast<RectTransform&>(canvasObject->GetTransform());
  RectTransform& rect = Make("rect", &root, {100, 100});
  EXPECT_EQ(X::GetCanvas(rect), canvas);
  EXPECT_FALSE(X::GetCamera(rect));
  const base::Vector3 world = X::LocalToWorld(rect, 3, 4);
  // Without a camera, screen and world share x and y, so the conversion just drops z.
  EXPECT_EQ(X::LocalToScreen(rect, 3, 4), world.XY());

  RectTransform& bare = Make("bare", nullptr, {10, 10});
  bare.SetPosition({1, 2, 7});
  EXPECT_FALSE(X::GetCanvas(bare));
  // The screen point has no depth, so the rectangle's own z of 7 is kept.
  EXPECT_EQ(X::ScreenToWorld(bare, 40, 50), (base::Vector3{40, 50, 7}));
}

TEST_F(LayoutTest, ScriptsCallTheFamilyOnLayoutRectanglesAndChainTheSetters) {
  script::State lua;
  RectTransform& parent = Make("parent", nullptr, {1000, 500});
  RectTransform& rect = Make("rect", &parent, {100, 40});
  lua.Globals().Set("rect", base::Ref<RectTransform>(&rect));
  // Values are saved along the way because later calls change the rectangle; box is a copy and
  // still shows the width 100 after SetSize. The scale is 5 on both axes, from 1000 / 200 and 500
  // / 100.
  lua.DoString(R"(
    same = rect:SetPivotX(0.5):SetAnchorMin(0.5, 0.5):AnchorTopLeft(10, 20, 0, 0)
    x = rect:GetAnchoredX()
    left = rect:GetBoundLeft()
    box = rect:GetBounds()
    rect:SetSize(200, 100):ScaleModeShowAll(0, 0, 0, 0, 0, 0, 0, 0)
    scale = rect:GetScaleX()
    rect:SyncOrigin(nil)
    rect:StretchBoth(1, 2, 3, 4, 0, 0, 0, 0)
    offset = rect:GetOffsetMinX()
    -- The transforms' own three-component form stays beside the rectangle's.
    z = rect:LocalToWorld(0, 0, 3).z - rect:LocalToWorld(0, 0).z
  )");
  // The scale modes leave z at 1, so three local units along z stay three in the world.
  EXPECT_EQ(lua.DoString("return z"), base::Value(3.0));
  EXPECT_EQ(lua.DoString("return same == rect"), base::Value(true));
  // x is 10 + 50 = 60, the left bound is -500 + 10 = -490 from the parent's centre, and the
  // stretched rectangle starts 1 from the left.
  EXPECT_EQ(lua.DoString(R"(return string.format("%.3f %.3f %.3f %.3f %.3f", x, left, box.size.x,
                                                 scale, offset))")
                .ToString(),
            "60.000 -490.000 100.000 5.000 1.000");
}

}  // namespace
