/*
 * Checks how a scaler sizes, scales and places its rectangle against the parent or the screen. The
 * tests build a parent and a child, set the scaler's fields, and then either call Refresh()
 * themselves or run a frame and let the component do it. The expected values are worked out from
 * the ratio of the parent's size to the designed size, and from paddings added up by side. The
 * fixture's parent and rect point to the pair made last.
 */
#include <gtest/gtest.h>

#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/layout/com_scaler.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using engine::RectTransform;
using engine::SceneObject;
using kq::ulib::Align;
using kq::ulib::ComScaler;
using kq::ulib::ScaleMode;

namespace {

class ScalerTest : public ulib_test::LauncherTest {
 protected:
  RectTransform& Make(const std::string& name, RectTransform* parent, base::Vector2 size) {
    const auto object = SceneObject::Create(name, parent);
    auto& rect = *object->AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    objects.push_back(object);
    return rect;
  }
  // A scaler on a child of a parent of that size, not started yet.
  ComScaler& Scaler(base::Vector2 parentSize, base::Vector2 size = {100, 100}) {
    // A later call replaces both pointers, so checks through them concern the newest pair.
    parent = &Make("parent", nullptr, parentSize);
    rect = &Make("rect", parent, size);
    return *rect->Owner().AddComponent<ComScaler>();
  }

  std::vector<base::Ref<SceneObject>> objects;
  RectTransform* parent = nullptr;
  RectTransform* rect = nullptr;
};

TEST_F(ScalerTest, ScaleModesFitTheDesignedSizeToTheParent) {
  struct Case {
    ScaleMode mode;
    base::Vector2 designed, parentSize, size, scale;
  };
  // The factors are parent / designed on each axis. For 810 x 1440 in 1080 x 2340 they are 1080 /
  // 810 = 4/3 and 2340 / 1440 = 1.625. The expanding modes pick one factor for both axes and size
  // the rectangle to parent / factor, so it fills the parent exactly: 2340 / (4/3) = 1755, or 1080
  // / 1.625 = 664.615.
  const Case cases[] = {
      {ScaleMode::FIT, {100, 100}, {100, 200}, {100, 100}, {1, 2}},
      {ScaleMode::FIT, {100, 100}, {200, 100}, {100, 100}, {2, 2}},  // y takes the larger factor
      {ScaleMode::SHOW_ALL, {100, 100}, {200, 100}, {100, 100}, {1, 1}},
      {ScaleMode::NO_BORDER, {100, 100}, {200, 100}, {100, 100}, {2, 2}},
      {ScaleMode::FULL, {100, 100}, {300, 120}, {300, 120}, {1, 1}},
      {ScaleMode::EXPAND_FIT_SHOW_ALL, {810, 1440}, {1080, 2340}, {810, 1755}, {4 / 3.f, 4 / 3.f}},
      {ScaleMode::EXPAND_FIT_NO_BORDER,
       {810, 1440},
       {1080, 2340},
       {664.615f, 1440},
       {1.625f, 1.625f}},
      {ScaleMode::EXPAND_FIT_NARROW, {810, 1440}, {1080, 2340}, {810, 1755}, {4 / 3.f, 4 / 3.f}},
      {ScaleMode::EXPAND_FIT_WIDE, {810, 1440}, {1080, 2340}, {664.615f, 1440}, {1.625f, 1.625f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    objects.clear();
    // A new pair for each case, so that the size and scale left by one mode cannot pass for the
    // result of the next.
    ComScaler& scaler = Scaler(c.parentSize);
    scaler.DesignedWidth = c.designed.x;
    scaler.DesignedHeight = c.designed.y;
    scaler.ScaleMode = c.mode;
    scaler.Refresh();
    EXPECT_NEAR(rect->GetRect().width, c.size.x, 1e-2f);
    EXPECT_NEAR(rect->GetRect().height, c.size.y, 1e-2f);
    EXPECT_NEAR(rect->LocalScale().x, c.scale.x, 1e-4f);
    EXPECT_NEAR(rect->LocalScale().y, c.scale.y, 1e-4f);
  }
}

TEST_F(ScalerTest, ARefreshBeforeStartKeepsTheOwnSizeAsDesignedSize) {
  ComScaler& scaler = Scaler({1000, 1000}, {100.7f, 50});
  scaler.ScaleMode = ScaleMode::SHOW_ALL;
  scaler.Refresh();
  // The width of 100.7 loses its fraction and is not rounded up to 101. The scale then is the
  // smaller of 1000 / 100 and 1000 / 50, which is 10.
  EXPECT_FLOAT_EQ(rect->GetRect().width, 100);
  EXPECT_FLOAT_EQ(rect->GetRect().height, 50);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 10);
}

TEST_F(ScalerTest, DirtyInputsRefreshWhenNotEveryFrame) {
  ComScaler& scaler = Scaler({400, 200});
  scaler.UpdatePerFrame = false;
  scaler.DesignedWidth = scaler.DesignedHeight = 100;
  Frame();  // starts: records and refreshes with no mode
  EXPECT_FALSE(scaler.dirty());
  kq::ulib::ComScalerExtends::ScaleShowAll(scaler);
  EXPECT_TRUE(scaler.dirty());
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 1);  // the setter does not refresh
  Frame();
  // The smaller of 400 / 100 and 200 / 100.
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
  EXPECT_FALSE(scaler.dirty());
  parent->SetSizeDelta({800, 400});  // the parent alone does not make it dirty
  Frame();
  // A refresh would give 4 here, so the old value shows that none took place.
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
}

TEST_F(ScalerTest, AlignmentAnchorsInTheParentAndFramesTheScreen) {
  ComScaler& scaler = Scaler({1000, 500});
  scaler.paddingLeftPercent = 10;
  scaler.paddingLeftFixed = 20;
  scaler.paddingBottomFixed = 5;
  scaler.Target = base::Ref<RectTransform>(parent);  // the parent case still
  kq::ulib::ComScalerExtends::AlignBottomLeft(scaler);
  scaler.Refresh();
  EXPECT_EQ(rect->AnchorMin(), (base::Vector2{0, 0}));
  // The anchored position is that of the pivot, in the middle of the 100 x 100 rectangle, which
  // adds 50 to the padding on both axes.
  EXPECT_NEAR(rect->AnchoredPosition().x, 120 + 50, 1e-3f);  // L = 20 + 10% of 1000
  EXPECT_NEAR(rect->AnchoredPosition().y, 5 + 50, 1e-3f);
  EXPECT_EQ(rect->GetRect().Size(), (base::Vector2{100, 100}));

  // The screen, with no canvas, is the world in pixels.
  scaler.Target = nullptr;
  scaler.ToScreen = true;
  scaler.paddingLeftPercent = scaler.paddingLeftFixed = scaler.paddingBottomFixed = 0;
  // The screen's lower-left corner is the world origin, which now lies 100 to the right of the
  // parent's position and 50 above it. The pivot has moved to the rectangle's own corner, so no
  // half size is added.
  parent->SetPosition({-100, -50, 0});
  scaler.Refresh();
  EXPECT_EQ(rect->Pivot(), (base::Vector2{0, 0}));
  EXPECT_NEAR(rect->AnchoredPosition().x, 100, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 50, 1e-3f);
  EXPECT_NEAR(rect->GetRect().width, 100, 1e-3f);
  // With a padding the point comes from the region through the screen matrix.
  scaler.paddingLeftFixed = 7;
  scaler.Refresh();
  EXPECT_NEAR(rect->AnchoredPosition().x, 107, 1e-3f);
}

TEST_F(ScalerTest, ScriptsSetTheScalerAndChainItsSetters) {
  ComScaler& scaler = Scaler({200, 100});
  script::State lua;
  lua.Globals().Set("s", base::Ref<ComScaler>(&scaler));
  lua.DoString(R"(
    s.DesignedWidth = 100
    s.DesignedHeight = 100
    same = s:ScaleModeNoBorder():AlignBOTTOM_RIGHT()
    s:Refresh()
  )");
  // Comparing same with s shows that the setters hand back the scaler itself, which is what lets
  // the calls chain.
  EXPECT_EQ(lua.DoString("return same == s and s.ScaleMode == kq.ulib.ScaleMode.NO_BORDER"),
            base::Value(true));
  EXPECT_EQ(scaler.Align, Align::BOTTOM_RIGHT);
  // Without a border the larger factor wins: 200 / 100 over 100 / 100.
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
}

}  // namespace
