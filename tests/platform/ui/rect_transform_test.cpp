/*
 * Checks how the values of a RectTransform depend on each other: writing one of anchors, offsets,
 * pivot, size or anchored position must leave the others consistent. The tests place children in a
 * parent of 1000 x 500 around the world's origin and compare rectangles, corners and positions
 * with sums that can be done by hand. They also cover what follows from a change elsewhere, such
 * as a resized parent, an upgraded transform or a copied hierarchy.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/ui/image.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class RectTransformTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }

  static Ref<RectTransform> Rect(const std::string& name, const Ref<Transform>& parent = nullptr) {
    auto object = SceneObject::Create(name, parent);
    return static_cast<RectTransform*>(
        object->AddComponent(ClassOf<RectTransform>()).As<RectTransform>().Get());
  }
  // A 1000 x 500 parent with its pivot in the middle.
  Ref<RectTransform> parent = [] {
    auto rect = Rect("Parent");
    rect->SetSizeDelta({1000, 500});
    return rect;
  }();
};

// Allows for rounding, and the labels tell which axis failed.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST_F(RectTransformTest, EveryWriteKeepsAnchorsOffsetsSizeAndPositionCoupled) {
  auto child = Rect("Child", parent);
  child->SetSizeDelta({100, 40});
  child->SetAnchoredPosition({10, 20});
  ExpectNear(child->LocalPosition().XY(), {10, 20});  // the anchors meet at the parent's pivot
  // The offsets are the corners measured from the anchors. With the pivot in the middle they are
  // 10 - 50 = -40 and 20 - 20 = 0, and the upper corner is 10 + 50 = 60 and 20 + 20 = 40.
  ExpectNear(child->OffsetMin(), {-40, 0});
  ExpectNear(child->OffsetMax(), {60, 40});

  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});  // stretched: the size delta is now what it adds to the parent's
  ExpectNear(child->AnchoredPosition(), {10, 20});
  // The size delta is still (100, 40), now added to the parent's size: 1000 + 100 and 500 + 40.
  ExpectNear(child->GetRect().Size(), {1100, 540});
  ExpectNear(child->LocalPosition().XY(), {10, 20});

  child->SetOffsetMin({5, 5});  // the upper corner stays
  ExpectNear(child->OffsetMin(), {5, 5});
  ExpectNear(child->OffsetMax(), {60, 40});
  // The size delta is the difference of the offsets, 60 - 5 = 55 and 40 - 5 = 35, on top of 1000 x
  // 500.
  ExpectNear(child->GetRect().Size(), {1055, 535});

  const Vector2 anchored = child->AnchoredPosition();
  // Between spread anchors, the anchored position counts from the point at the pivot's share. That
  // point moves from the parent's middle to its corner at (-500, -250).
  child->SetPivot({0, 0});  // the anchored position stays, so the rectangle moves
  ExpectNear(child->AnchoredPosition(), anchored);
  ExpectNear(child->LocalPosition().XY(), Vector2{-500, -250} + anchored);
}

TEST_F(RectTransformTest, SizesWithAnchorsAndInsetsFromEdges) {
  auto child = Rect("Child", parent);
  child->SetAnchorMin({0.25f, 0});
  child->SetAnchorMax({0.75f, 1});
  // The anchors span half of the parent, 500 pixels, so a width of 300 needs a size delta of 300 -
  // 500 = -200.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(child->GetRect().width, 300, 1e-3);
  EXPECT_NEAR(child->SizeDelta().x, -200, 1e-3);

  struct Case {
    RectTransform::Edge edge;
    Vector2 min, max;  // world corners; the parent spans (-500, -250) to (500, 250)
  } cases[] = {{RectTransform::Edge::Left, {-490, -250}, {-410, 250}},
               {RectTransform::Edge::Right, {410, -250}, {490, 250}},
               {RectTransform::Edge::Top, {-500, 160}, {500, 240}},
               {RectTransform::Edge::Bottom, {-500, -240}, {500, -160}}};
  for (const Case& c : cases) {
    auto rect = Rect("Edge", parent);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    // Only the axis of the edge changes and the other stays stretched. For Left this gives -500 +
    // 10 = -490 to -490 + 80 = -410, and for Top 250 - 10 = 240 down to 160.
    rect->SetInsetAndSizeFromParentEdge(c.edge, 10, 80);
    const auto corners = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    ExpectNear(corners[0].XY(), c.min);
    ExpectNear(corners[1].XY(), {c.min.x, c.max.y});
    ExpectNear(corners[2].XY(), c.max);
    ExpectNear(corners[3].XY(), {c.max.x, c.min.y});
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsResizeAndListenersHearOfIt) {
  auto stretched = Rect("Stretched", parent);
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  stretched->SetSizeDelta({-20, -20});
  auto corner = Rect("Corner", stretched);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetAnchoredPosition({-5, -5});
  int heard = 0;
  stretched->onResized.Add([&] { ++heard; });

  // The stretched child becomes 200 - 20 by 100 - 20. Its upper right corner is then at (90, 40),
  // and Corner hangs five pixels inside it.
  parent->SetSizeDelta({200, 100});
  EXPECT_EQ(heard, 1);
  ExpectNear(stretched->GetRect().Size(), {180, 80});
  ExpectNear(corner->AnchoredPosition(), {-5, -5});
  ExpectNear(corner->Position().XY(), {90 - 5, 40 - 5});
  parent->SetAnchoredPosition({1, 1});  // moving is no resize
  EXPECT_EQ(heard, 1);
}

TEST_F(RectTransformTest, AGraphicUpgradesAPlainTransformInPlaceKeepingItsPoseAndHandles) {
  auto object = SceneObject::Create("Plain", parent);
  // Taken before the upgrade, to show that a handle held elsewhere leads to the RectTransform
  // afterwards.
  Ref<Transform> handle = &object->GetTransform();
  object->GetTransform().SetLocalPosition({3, 4, 5});
  auto image = object->AddComponent<Image>();
  auto* rect = dynamic_cast<RectTransform*>(&object->GetTransform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(handle.Get(), rect);
  EXPECT_EQ(rect->LocalPosition(), (Vector3{3, 4, 5}));
  ExpectNear(rect->AnchoredPosition(), {3, 4});
  EXPECT_EQ(&image->GetRectTransform(), rect);
}

TEST_F(RectTransformTest, ACopyUnderAParentStandsWhereItsSourceStandsInIt) {
  auto source = Rect("Panel", parent);
  source->SetAnchorMin({0, 0});
  source->SetAnchorMax({1, 0});
  source->SetPivot({0.5f, 1});
  source->SetSizeDelta({-100, 150});
  source->SetAnchoredPosition({10, -20});
  auto child = Rect("Child", source);
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({0, 1});
  child->SetAnchoredPosition({30, -40});
  // The source is stretched along the parent's bottom edge, so its place depends on the parent: it
  // stands at (10, -270), and its child at (-410, -310). The copy matches only if its anchors are
  // resolved against the same parent.
  const Ref<SceneObject> copy = Instantiate(source->Owner(), parent);
  auto& rect = static_cast<RectTransform&>(copy->GetTransform());
  ExpectNear(rect.AnchoredPosition(), {10, -20});
  EXPECT_EQ(rect.LocalPosition(), source->LocalPosition());
  EXPECT_EQ(rect.Child(0).Position(), child->Position());
}

TEST_F(RectTransformTest, AScreenPointBecomesALocalPoint) {
  parent->SetLocalPosition({500, 250, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  // The point lies ten pixels above the parent's pivot. Without a camera, screen pixels are taken
  // as world units.
  const auto local = parent->ScreenPointToLocal({500, 260}, nullptr);
  ASSERT_TRUE(local);
  ExpectNear(*local, {10, 0});  // turned a quarter, the parent's x points up the screen
}

}  // namespace
