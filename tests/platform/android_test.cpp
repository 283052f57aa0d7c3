#include <thread>

#include "platform/android/android_settings.h"
#include "platform/android/stand_ins.h"
#include "platform/base/data/json.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "tests/support/process_test.h"

using namespace android;

namespace {

constexpr const char* kSdk = "com.quenmoor.corvane.core.CorVaneCoreNative";

class AndroidTest : public ProcessTest {
 protected:
  AndroidTest() { UseFolder(); }
  // Kept apart from the constructor because base::ResetProcess drops the settings, this path
  // included, and a test that resets must set it again.
  void UseFolder() { base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data"); }
};

TEST_F(AndroidTest, StandInsAnswerFromTheSettingsAndCheckTheSignature) {
  auto& android = base::Settings<AndroidSettings>();
  android.versionCode = 42;
  android.metaData = {{"qm_channel", "store"}};
  android.hardware = {{"MODEL", "Pixel"}};
  base::Settings<engine::DeviceSettings>().version = "2.3.4";

  const auto sdk = JavaClass::Find(kSdk);
  EXPECT_EQ(sdk.CallStatic<int64_t>("getApplicationVersionCode", "()J"), 42);
  EXPECT_EQ(sdk.CallStatic<std::optional<std::string>>("getApplicationVersionName",
                                                       "()Ljava/lang/String;"),
            "2.3.4");
  const std::string meta = "(Ljava/lang/String;)Ljava/lang/String;";
  using Text = std::optional<std::string>;
  EXPECT_EQ(sdk.CallStatic<Text>("readApplicationMetaData", meta, {std::string("qm_channel")}),
            "store");
  // A key that is not in metaData gives a Java null, which arrives as nullopt and not as an empty
  // text.
  EXPECT_EQ(sdk.CallStatic<Text>("readApplicationMetaData", meta, {std::string("other")}),
            std::nullopt);
  // An empty JavaValue is a Java null. It fits a String parameter, so the call goes through and
  // answers null.
  EXPECT_EQ(sdk.CallStatic<Text>("readApplicationMetaData", meta, {JavaValue()}), std::nullopt);
  const auto hardware =
      base::ParseJson(*sdk.CallStatic<Text>("getHardwareInfo", "()Ljava/lang/String;"));
  EXPECT_EQ(hardware.AsMap().find("MODEL")->second.AsString(), "Pixel");
  // SERIAL was not set above, yet the key is present with an empty text; find would otherwise give
  // the end iterator, which must not be dereferenced.
  EXPECT_EQ(hardware.AsMap().find("SERIAL")->second.AsString(), "");
  // Find takes names with slashes as well as with dots; the dollar sign marks a nested class.
  EXPECT_EQ(JavaClass::Find("android/os/Build$VERSION").GetStaticField<int32_t>("SDK_INT", "I"),
            33);

  // Wrong argument kinds, a wrong result type and unknown names all throw.
  EXPECT_ERROR(sdk.CallStatic("readApplicationMetaData", meta, {int32_t{1}}), "do not fit");
  EXPECT_ERROR(sdk.CallStatic("readApplicationMetaData", meta), "do not fit");
  // The method exists, but as ()J. Lookup goes by the whole signature, so a different result type
  // means a different method.
  EXPECT_ERROR(sdk.CallStatic("getApplicationVersionCode", "()I"), "not found");
  EXPECT_ERROR(sdk.CallStatic("noSuchMethod", "()V"), "Java static method not found");
  EXPECT_ERROR(JavaClass::Find("com.example.Missing"), "Java class not found: com.example.Missing");
  // Q is no Java type letter, so this fails on the signature itself, with another message than a
  // failed lookup.
  EXPECT_ERROR(sdk.CallStatic("getApplicationVersionCode", "()Q"), "Bad Java type signature");
}

TEST_F(AndroidTest, TheCachedDeviceIdOutlivesTheProcess) {
  const std::string set = "(Ljava/lang/String;)V", get = "()Ljava/lang/String;";
  using Text = std::optional<std::string>;
  EXPECT_EQ(JavaClass::Find(kSdk).CallStatic<Text>("getCachedDeviceId", get), std::nullopt);
  JavaClass::Find(kSdk).CallStatic("setCachedDeviceId", set, {std::string("d-17")});
  // Plays the part of a restart: what was held in memory is gone, so "d-17" can only come back
  // from the data folder. UseFolder must name the same folder first, or the id would not be found.
  base::ResetProcess();
  UseFolder();
  EXPECT_EQ(JavaClass::Find(kSdk).CallStatic<Text>("getCachedDeviceId", get), "d-17");
}

TEST_F(AndroidTest, OtherThreadsCallOnlyWhileAttachedAndUptimeIsTheDevicesOwn) {
  // With a manual clock, time stands still between the reads, so the value read here and the one
  // read later on the other thread can be compared exactly.
  const auto clock = base::ManualClock::Install();
  clock->Advance(2.5);
  const int64_t expected = base::Clock::UptimeMilliseconds();
  EXPECT_EQ(JavaClass::Find("android.os.SystemClock").CallStatic<int64_t>("elapsedRealtime", "()J"),
            expected);
  // The count covers the whole process, so the test compares the difference and not a fixed
  // number.
  const int64_t attachedBefore = JavaVM::AttachCount();
  std::string unattached;
  int64_t uptime = 0;
  std::thread([&] {
    try {
      // Finding a class already needs an attached thread; no method has to be called for the
      // error.
      JavaClass::Find("android.os.SystemClock");
    } catch (const JavaError& error) {
      unattached = error.what();
    }
    JavaVM::AttachCurrentThread();
    JavaVM::AttachCurrentThread();  // no second attachment
    uptime =
        JavaClass::Find("android.os.SystemClock").CallStatic<int64_t>("elapsedRealtime", "()J");
    // One detach undoes both attach calls, since they do not nest.
    JavaVM::DetachCurrentThread();
    EXPECT_FALSE(JavaVM::IsCurrentThreadAttached());
  }).join();
  EXPECT_EQ(unattached, "The thread is not attached to the Java VM");
  EXPECT_EQ(uptime, expected);
  // The thread has detached by now and the count is still one higher: it counts attachments made,
  // not threads attached at the moment.
  EXPECT_EQ(JavaVM::AttachCount(), attachedBefore + 1);
}

TEST_F(AndroidTest, OtherLayersDefineClassesWithConstructorsFieldsAndMethods) {
  struct Counter {
    int32_t count = 0;
  };
  StandIns::Define("com.example.Counter")
      .Constructs("(I)V",
                  [](const JavaArgs& arguments) {
                    // The object returned here becomes the state of the new Java object; the
                    // member and field functions below reach it through StateAs, which must name
                    // the same type.
                    return std::make_shared<Counter>(Counter{JavaAs<int32_t>(arguments[0])});
                  })
      .Member("add", "(I)I",
              [](JavaObject& self, const JavaArgs& arguments) -> JavaValue {
                return self.StateAs<Counter>().count += JavaAs<int32_t>(arguments[0]);
              })
      .Field(
          "count", "I",
          [](JavaObject& self, const JavaArgs&) -> JavaValue {
            return self.StateAs<Counter>().count;
          },
          [](JavaObject& self, const JavaArgs& arguments) -> JavaValue {
            self.StateAs<Counter>().count = JavaAs<int32_t>(arguments[0]);
            // A write has no result, so the setter returns an empty JavaValue.
            return {};
          });
  const auto counter = JavaClass::Find("com.example.Counter").New("(I)V", {int32_t{5}});
  // The constructor stored 5 and add returns the new total, 5 + 2 = 7.
  EXPECT_EQ(counter->Call<int32_t>("add", "(I)I", {int32_t{2}}), 7);
  counter->SetField("count", "I", int32_t{1});
  EXPECT_EQ(counter->GetField("count", "I"), JavaValue(int32_t{1}));
  // The value is checked against the field's signature, so a string is refused for I.
  EXPECT_ERROR(counter->SetField("count", "I", std::string("x")), "does not fit");
  EXPECT_ERROR(JavaClass::Find("com.example.Counter").New("()V"), "Java constructor not found");
  EXPECT_ERROR(counter->Call("sub", "(I)I", {int32_t{1}}), "Java method not found");
}

TEST_F(AndroidTest, AStaticMethodFoundOnceCallsWhatItsClassHoldsNow) {
  // Held by reference, because the method is replaced further down and the change must reach the
  // registered class.
  auto& type = StandIns::Define("com.example.Twice").Static("of", "(I)I", [](const JavaArgs& a) {
    return JavaValue(2 * JavaAs<int32_t>(a[0]));
  });
  const auto twice = JavaClass::Find("com.example.Twice").StaticMethod("of", "(I)I");
  EXPECT_EQ(twice.Call<int32_t>({int32_t{4}}), 8);
  type.Static("of", "(I)I", [](const JavaArgs& a) { return JavaValue(JavaAs<int32_t>(a[0]) + 2); });
  // The handle was found before the replacement but calls the new function: 4 + 2 = 6, where the
  // old one gave 2 * 4 = 8.
  EXPECT_EQ(twice.Call<int32_t>({int32_t{4}}), 6);

  EXPECT_ERROR(twice({std::string("4")}), "do not fit the signature of com.example.Twice.of(I)I");
  EXPECT_ERROR(twice(), "do not fit");
  EXPECT_ERROR(JavaClass::Find("com.example.Twice").StaticMethod("of", "(J)J"), "not found");
  std::string unattached;
  std::thread([&] {
    try {
      // The handle was found on an attached thread, but each call checks the thread it is made on.
      twice({int32_t{1}});
    } catch (const JavaError& error) {
      unattached = error.what();
    }
  }).join();
  EXPECT_EQ(unattached, "The thread is not attached to the Java VM");
}

}  // namespace
