/*
 * Sets up device settings by hand and checks how the canvas, the safe area and the adaptiver
 * components respond to them. A typical test describes a screen, runs the static border detection,
 * then wakes components and reads back their anchors, offsets or scale. The detection result is
 * process-wide state that the safe-area components read on waking, so Initialize has to come
 * before Woken unless a test is about the opposite order. Tests that detect more than once reset
 * the process in between.
 */
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "presentation/adapt/safe_area_adaptiver.h"
#include "presentation/adapt/screen_adaptiver.h"
#include "presentation/presentation.h"
#include "presentation/util/ui_utility.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::Platform, engine::SceneObject;

namespace {

class ScreenAdaptationTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  static engine::DeviceSettings& Device() { return Settings<engine::DeviceSettings>(); }
  // Overwrites all four settings on each call, so a platform or safe area from an earlier call
  // does not linger. Omitting safeArea means the platform reports none. The editor flag is not
  // touched here.
  static void Screen(int width, int height, Platform platform = Platform::Android,
                     std::optional<Rect> safeArea = std::nullopt) {
    Device().screenWidth = width;
    Device().screenHeight = height;
    Device().platform = platform;
    Device().safeArea = safeArea;
  }
  // Wakes a component of type T on a new interface object.
  template <class T>
  static Ref<T> Woken(const std::function<void(SceneObject&, T&)>& prepare = {}) {
    // The object is inactive while it is put together, so the component wakes only at the final
    // SetActive(true). By then the RectTransform exists and prepare has set the fields or added
    // the siblings that waking reads.
    auto object = SceneObject::Create("Screen");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto component = object->AddComponent<T>();
    if (prepare) prepare(*object, *component);
    object->SetActive(true);
    return component;
  }
  // The cast to a reference throws std::bad_cast if the object has another kind of transform.
  // Woken rules that out by adding a RectTransform first.
  static engine::RectTransform& RectOf(const engine::Component& component) {
    return dynamic_cast<engine::RectTransform&>(component.GetTransform());
  }
  // The expected numbers are written to two decimals, so the tolerance is half a unit of the last
  // one: 72 * 2340 / 2436 is 69.1626 and has to match 69.16.
  static void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.005f);
    EXPECT_NEAR(actual.y, expected.y, 0.005f);
    EXPECT_NEAR(actual.width, expected.width, 0.005f);
    EXPECT_NEAR(actual.height, expected.height, 0.005f);
  }
};

TEST_F(ScreenAdaptationTest, TheCanvasKeepsTheDesignsHeightOnWideScreensAndItsWidthOnTallOnes) {
  struct Case {
    int width, height;
    Vector2 canvas;
    float match;
  };
  // With match 0 the canvas is 810 wide and its height follows the screen: 810 * 2340 / 1080 =
  // 1755. With match 1 it is 1440 high and the width follows: 1440 * 1536 / 2048 = 1080. At 1080 x
  // 1920 both rules give 810 x 1440, and the expected match is 0.
  for (const Case& c : {Case{1080, 1920, {810, 1440}, 0}, Case{1536, 2048, {1080, 1440}, 1},
                        Case{1080, 2340, {810, 1755}, 0}, Case{720, 1280, {810, 1440}, 0}}) {
    Screen(c.width, c.height);
    EXPECT_EQ(UIUtility::GetCanvasSize(), c.canvas) << c.width << "x" << c.height;
    // The scaler is added in the prepare step because the adaptiver sets its match value while
    // waking.
    const auto adaptiver = Woken<ScreenAdaptiver>(
        [](SceneObject& object, ScreenAdaptiver&) { object.AddComponent<engine::CanvasScaler>(); });
    EXPECT_EQ(adaptiver->Owner().GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match);
  }
  // The full-screen default target is 1080 x 1754: a 4:3 canvas of 1080 x 1440 is not larger.
  Screen(1536, 2048);
  EXPECT_EQ(Woken<FullScreenAdaptiver>()->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(ScreenAdaptationTest, ATallAndroidScreenWithoutASafeAreaGetsTheReferencePhonesBorders) {
  // 2340 / 1080 is about 2.17, above the 2.05 limit, and version 26 is below 28, so the shape of
  // the screen decides.
  Screen(1080, 2340);
  SafeAreaAdaptiver::SetSystemVersionSource([] { return "26"; });
  SafeAreaAdaptiver::Initialize();
  EXPECT_TRUE(SafeAreaAdaptiver::HasDangerArea());
  // The reference phone is 2436 high with a border of 72 below and a usable height of 2262. Scaled
  // by 2340 / 2436 these become 69.16 and 2172.86. The second rectangle is the same area in canvas
  // units, times 810 / 1080 = 0.75.
  ExpectRect(SafeAreaAdaptiver::SafeArea(), {0, 69.16f, 1080, 2172.86f});
  ExpectRect(SafeAreaAdaptiver::ReferenceSafeArea(), {0, 51.87f, 810, 1629.64f});
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith(
                              "HasDangerArea:True,SupportEngineSafeArea:False,Resolution:(1080.0, "
                              "2340.0),Screen.safeArea:(x:0.00, y:0.00, width:1080.00, "
                              "height:2340.00)")));

  // Fits into the safe area by its anchors; a centred element moves up by half the difference.
  const auto fitted = Woken<SafeAreaAdaptiver>([](SceneObject&, SafeAreaAdaptiver& c) {
    RectOf(c).SetAnchorMin({0, 0});
    RectOf(c).SetAnchorMax({1, 1});
    RectOf(c).SetSizeDelta({0, 0});
  });
  // The anchors are fractions of the screen height, about 0.0296 and 0.9581. The offsets remain
  // zero, so the anchors alone carry the fit.
  EXPECT_NEAR(RectOf(*fitted).AnchorMin().y, 69.16f / 2340, 1e-5);
  EXPECT_NEAR(RectOf(*fitted).AnchorMax().y, (69.16f + 2172.86f) / 2340, 1e-5);
  EXPECT_EQ(RectOf(*fitted).OffsetMin(), (Vector2{0, 0}));
  const auto centred = Woken<AntiSafeAreaAdaptiver>([](SceneObject&, AntiSafeAreaAdaptiver& c) {
    c._adaptiverType = AntiSafeAreaAdaptiver::AdaptiverType::Center;
  });
  // In canvas units the border is 51.87 below and 1755 - 51.87 - 1629.64 = 73.49 above. Half the
  // difference is 10.81.
  EXPECT_NEAR(RectOf(*centred).AnchoredPosition().y, 10.81f, 0.005f);
  const auto stretched = Woken<AntiSafeAreaAdaptiver>();
  // The untouched rect reaches 50 units either way from its anchor. The default type pushes each
  // edge outwards by the border on its own side, which undoes the inset.
  EXPECT_NEAR(RectOf(*stretched).OffsetMin().y, -50 - 51.87f, 0.005f);
  EXPECT_NEAR(RectOf(*stretched).OffsetMax().y, 50 + 73.49f, 0.005f);
  const auto bottom = Woken<AntiSafeAreaAdaptiver>([](SceneObject&, AntiSafeAreaAdaptiver& c) {
    c._adaptiverType = AntiSafeAreaAdaptiver::AdaptiverType::Bottom;
  });
  // The Bottom type leaves the upper edge where it was.
  EXPECT_NEAR(RectOf(*bottom).OffsetMax().y, 50, 0.005f);
}

TEST_F(ScreenAdaptationTest, TheBorderTestFollowsThePlatformAndItsVersion) {
  struct Case {
    int width, height;
    Platform platform;
    std::string version;
    std::optional<Rect> reported;
    bool danger;
  };
  // The two Android rows with a reported area differ by one pixel: 1919 of 1920 still counts as
  // full height, 1918 does not. The Linux row is tall and reports a smaller area, yet expects no
  // border, so neither test applies on that platform.
  const Case cases[] = {
      // Exactly 2.05 in 32-bit floats is not taller than the threshold.
      {1080, 2214, Platform::Android, "27", std::nullopt, false},
      {1080, 2340, Platform::Android, "27", std::nullopt, true},
      // From level 28 the platform's own area decides, by its size only.
      {1080, 2340, Platform::Android, "28", std::nullopt, false},
      {1080, 1920, Platform::Android, "28", Rect{0, 0, 1080, 1919}, false},
      {1080, 1920, Platform::Android, "28", Rect{0, 0, 1080, 1918}, true},
      {1080, 1920, Platform::IOS, "", Rect{5, 80, 1080, 1800}, true},
      {1080, 2340, Platform::Android, "Q", std::nullopt, true},  // no number: the tall test
      {1080, 2340, Platform::Linux, "30", Rect{0, 0, 1080, 2000}, false},
  };
  // The order of the rows matters at the end: the rectangle check after the loop reads the state
  // left by the last one, a 1080 x 2340 screen without a border.
  for (const Case& c : cases) {
    // The detection result is static, so without the reset one row's answer could carry over into
    // the next.
    ResetProcess();
    CaptureLog();
    Screen(c.width, c.height, c.platform, c.reported);
    SafeAreaAdaptiver::SetSystemVersionSource([&] { return c.version; });
    SafeAreaAdaptiver::Initialize();
    EXPECT_EQ(SafeAreaAdaptiver::HasDangerArea(), c.danger)
        << c.width << "x" << c.height << " " << c.version;
  }
  // Without a border it is the whole screen; with one always the scaled reference phone's,
  // whatever was reported.
  ExpectRect(SafeAreaAdaptiver::SafeArea(), {0, 0, 1080, 2340});
  ResetProcess();
  CaptureLog();
  // The reported rectangle has a left inset of 5 and a width of 1000, but neither shows in the
  // result. It only triggers the detection; the expected area is full width, from 56.75 with a
  // height of 1782.86.
  Screen(1080, 1920, Platform::IOS, Rect{5, 80, 1000, 1800});
  SafeAreaAdaptiver::Initialize();
  ExpectRect(SafeAreaAdaptiver::SafeArea(), {0, 72.0f * 1920 / 2436, 1080, 2262.0f * 1920 / 2436});
}

TEST_F(ScreenAdaptationTest, ComponentsThatWakeBeforeTheDetectionChangeNothing) {
  // This screen would have borders, but Initialize has not run yet, so both safe-area components
  // keep the default anchors and offsets.
  Screen(1080, 2340);
  const auto fitted = Woken<SafeAreaAdaptiver>();
  EXPECT_EQ(RectOf(*fitted).AnchorMin(), (Vector2{0.5f, 0.5f}));
  const auto stretched = Woken<AntiSafeAreaAdaptiver>();
  EXPECT_EQ(RectOf(*stretched).OffsetMin(), (Vector2{-50, -50}));

  // Only the width: a canvas of 810 x 1755 against 1080 x 1754 scales x by 0.75.
  const auto wide = Woken<FullScreenAdaptiver>([](SceneObject&, FullScreenAdaptiver& c) {
    c._scaleType = FullScreenAdaptiver::ScaleType::OnlyX;
  });
  EXPECT_FLOAT_EQ(wide->scale, 0.75f);
  EXPECT_FLOAT_EQ(wide->GetTransform().LocalScale().x, 0.75f);
  // The larger ratio wins, so that the target covers the canvas: 810 / 405 = 2 against 1755 / 720
  // = 2.4375. All three axes receive it.
  const auto both = Woken<FullScreenAdaptiver>(
      [](SceneObject&, FullScreenAdaptiver& c) { c._targetSize = {405, 720}; });
  EXPECT_FLOAT_EQ(both->scale, 2.4375f);
  EXPECT_EQ(both->GetTransform().LocalScale(), (Vector3{2.4375f, 2.4375f, 2.4375f}));

  EXPECT_FALSE(AdaptiverSettings::SimulateSafeAreaInEditor());
  AdaptiverSettings::SetSimulateSafeAreaInEditor(true);
  EXPECT_FALSE(AdaptiverSettings::SimulateSafeAreaInEditor());  // not on a device
  // In the editor the simulation flag takes effect, and the detection then finds a border on a
  // desktop platform with no reported area.
  Device().editor = true;
  Device().platform = Platform::MacOS;
  AdaptiverSettings::SetSimulateSafeAreaInEditor(true);
  SafeAreaAdaptiver::Initialize();
  EXPECT_TRUE(SafeAreaAdaptiver::HasDangerArea());
}

}  // namespace
