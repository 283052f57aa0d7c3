#include "platform/android/android_settings.h"
#include "platform/android/desktop_device.h"
#include "platform/android/stand_ins.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/handheld.h"
#include "platform/script/state.h"
#include "services/device_services.h"
#include "tests/support/process_test.h"

namespace {

class NativeUtilityTest : public ProcessTest {
 protected:
  // Runs before the fixture is built, so the types are registered by the time the lua member is
  // constructed.
  static void SetUpTestSuite() { base::Types().Include(Framework::DescribeDeviceServices); }

  base::Value Run(const std::string& code) { return lua.DoString(code); }

  script::State lua;
};

TEST_F(NativeUtilityTest, ScriptsReachTheDeviceThroughTheJavaSide) {
  auto& android = base::Settings<android::AndroidSettings>();
  android.installedApps = {"com.example.chat"};
  android.notificationsEnabled = false;
  android.launchData = "game://table/7";
  base::Settings<engine::DeviceSettings>().apiLevel = 30;

  // The tostring calls are needed because table.concat refuses booleans, and the brackets make an
  // empty GetIdfv visible as "[]". The "30" is apiLevel as text, while the "13" comes from
  // systemVersion, which this test clears only later.
  EXPECT_EQ(Run(R"(
    local N = Framework.NativeUtility
    N.CopyTextToClipboard('invite 42')
    return table.concat({N.GetTextFromClipboard(), tostring(N.IsAppInstalled('com.example.chat')),
                         tostring(N.IsAppInstalled('com.example.other')),
                         tostring(N.IsNotificationsEnabled()), N.GetSystemVersion(),
                         N.GetOSVersion(), N.GetDeepLinkURL(), '[' .. N.GetIdfv() .. ']'}, '|')
  )"),
            base::Value("invite 42|true|false|false|30|13|game://table/7|[]"));
  // The platform saying nothing reads as "1" and as empty text.
  android.systemVersion.reset();
  android.launchData.reset();
  EXPECT_EQ(Run("return Framework.NativeUtility.GetOSVersion()"), base::Value("1"));
  EXPECT_EQ(Run("return Framework.NativeUtility.GetDeepLinkURL()"), base::Value(""));
  // The clipboard is the process's: what native code put there, a script reads.
  android::DesktopDevice::Instance().SetClipboard("from native");
  EXPECT_EQ(Run("return Framework.NativeUtility.GetTextFromClipboard()"),
            base::Value("from native"));
}

TEST_F(NativeUtilityTest, RequestsReachTheDeviceAndAmplitudesAreCutTo32Bits) {
  Run(R"(
    local N = Framework.NativeUtility
    N.OpenAppSettings()
    N.ToStore('ignored id')
    N.Vibrate({0, 100, 50, 200}, {255, 2147483648, 4294967297}, -1, 3)
    N.Vibrate(nil, {}, 0, 0)
    N.TerminateApp()
    Framework.Utility.Vibrate()
  )");
  // Only Framework.Utility.Vibrate is counted here; the NativeUtility calls land in the device's
  // own list. The count also shows that the script ran on after TerminateApp.
  EXPECT_EQ(engine::Handheld::Vibrations(), 1);
  const auto& device = android::DesktopDevice::Instance();
  EXPECT_THAT(device.Requests(),
              testing::ElementsAre("openAppSettings", "toStore", "terminateApp"));
  // Stops the test here if an entry is missing, because the lines below index both.
  ASSERT_EQ(device.Vibrations().size(), 2u);
  EXPECT_THAT(device.Vibrations()[0].timings, testing::ElementsAre(0, 100, 50, 200));
  // The low 32 bits are kept and read as signed: 2147483648 is 2^31 and becomes the smallest
  // int32, and 4294967297 is 2^32 + 1 and becomes 1.
  EXPECT_THAT(device.Vibrations()[0].amplitudes,
              testing::ElementsAre(255, std::numeric_limits<int32_t>::min(), 1));
  EXPECT_EQ(device.Vibrations()[0].repeat, -1);
  EXPECT_TRUE(device.Vibrations()[1].timings.empty());
  EXPECT_EQ(engine::Application::QuitCode(), 0);
  // The two lists are treated differently: nil timings with empty amplitudes were recorded above
  // as an empty vibration, but nil amplitudes are an error in the script.
  EXPECT_ERROR(Run("Framework.NativeUtility.Vibrate({1}, nil, -1, 0)"), "needs amplitudes");
}

TEST_F(NativeUtilityTest, UptimeIsTheSystemClocksAndAFailingJavaCallIsNotCaught) {
  const double first = Run("return Framework.NativeUtility.GetSystemUptime()").As<double>();
  EXPECT_GE(first, 0);
  // Has to come after the first reading, which needs the working clock. "()J" is the JNI signature
  // of a method that takes nothing and returns a long.
  android::StandIns::Define("android.os.SystemClock")
      .Static("elapsedRealtime", "()J", [](const android::JavaArgs&) -> android::JavaValue {
        throw android::JavaError("java.lang.SecurityException");
      });
  EXPECT_ERROR(Run("return Framework.NativeUtility.GetSystemUptime()"),
               "java.lang.SecurityException");
}

}  // namespace
