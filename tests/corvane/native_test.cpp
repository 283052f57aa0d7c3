#include <thread>

#include "corvane/core/native/cor_vane_core_native.h"
#include "corvane/core/native/qm_native_utils.h"
#include "platform/android/android_settings.h"
#include "platform/android/stand_ins.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/preferences.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;

namespace {

class NativeTest : public ProcessTest {
 protected:
  NativeTest() { UseFolder(); }
  void UseFolder() { base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data"); }
};

TEST_F(NativeTest, TheBridgeInUseAsksTheJavaSide) {
  auto& android = base::Settings<android::AndroidSettings>();
  android.versionCode = 120;
  android.hasNavigationBar = true;
  android.adjustId = "adj-1";
  android.advertisingId = "ad-9";
  base::Settings<engine::DeviceSettings>().version = "1.2.0";
  const auto bridge = CorVaneCoreNative::Instance();
  EXPECT_EQ(bridge, CorVaneCoreNative::Instance());
  EXPECT_NE(dynamic_cast<CorVaneCoreNativeAndroidImpl*>(bridge.get()), nullptr);
  EXPECT_EQ(bridge->GetApplicationVersionName(), "1.2.0");
  EXPECT_EQ(bridge->GetApplicationVersionCode(), 120);
  EXPECT_TRUE(bridge->GetHasNavigationBar());
  EXPECT_EQ(bridge->GetAdjustId(), "adj-1");
  EXPECT_EQ(bridge->GetAdverticingIdInfo(), R"({"advertisingId":"ad-9"})");
  EXPECT_EQ(bridge->ReadApplicationMetaData("qm_channel"), std::nullopt);

  EXPECT_EQ(bridge->GetCachedDeviceId(), std::nullopt);
  bridge->SetCachedDeviceId("dev-5");
  EXPECT_EQ(bridge->GetCachedDeviceId(), "dev-5");
}

TEST_F(NativeTest, APoolThreadIsAttachedOnceForNestedCallsAndUptimeIsReal) {
  const auto clock = base::ManualClock::Install();
  clock->Advance(90);
  const auto bridge = CorVaneCoreNative::Instance();
  EXPECT_EQ(bridge->GetUptime(), base::Clock::UptimeMilliseconds());
  const int64_t before = android::JavaVM::AttachCount();
  int64_t inner = 0;
  bool attachedAfter = true;
  std::thread([&] {
    QMNativeUtils::WrapJNIHandle("android.os.SystemClock", [&](android::JavaClass&) {
      inner = bridge->GetUptime();
      return 0;
    });
    attachedAfter = android::JavaVM::IsCurrentThreadAttached();
    EXPECT_EQ(QMNativeUtils::InvokingCount(), 0);
    // Detached also when the call throws.
    EXPECT_ERROR(
        QMNativeUtils::WrapJNIHandle("com.example.Missing", [](android::JavaClass&) { return 0; }),
        "Java class not found");
    EXPECT_FALSE(android::JavaVM::IsCurrentThreadAttached());
  }).join();
  EXPECT_EQ(inner, base::Clock::UptimeMilliseconds());
  EXPECT_FALSE(attachedAfter);
  EXPECT_EQ(android::JavaVM::AttachCount(), before + 2);
}

TEST_F(NativeTest, TheEditorVariantKeepsItsIdInThePreferences) {
  CorVaneCoreNativeEditorImpl editor;
  EXPECT_EQ(editor.ReadApplicationMetaData("qm_channel"), "Editor");
  EXPECT_EQ(editor.ReadApplicationMetaData("other"), "");
  EXPECT_EQ(editor.GetApplicationVersionName(), "0.0.1");
  const auto first = editor.GetCachedDeviceId();
  ASSERT_TRUE(first && !first->empty());
  EXPECT_EQ(first->find_first_not_of("0123456789"), std::string::npos);
  EXPECT_LT(std::stoll(*first), 2147483647);
  EXPECT_EQ(engine::Preferences::GetString("__QM_DEVICE_ID__"), first);
  EXPECT_EQ(editor.GetCachedDeviceId(), first);
  editor.SetCachedDeviceId("");
  EXPECT_EQ(editor.GetCachedDeviceId(), first);
  editor.SetCachedDeviceId("d2");
  EXPECT_EQ(editor.GetCachedDeviceId(), "d2");
}

}  // namespace
