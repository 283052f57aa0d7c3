#include <thread>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/corvane_core.h"
#include "corvane/core/device/qm_device_info.h"
#include "corvane/core/device/qm_lazy_data.h"
#include "corvane/proto/struct.pb.h"
#include "platform/android/android_settings.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;
namespace Proto = Quenmoor::Corvane::Proto;

namespace {

class DeviceTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeCorVaneCore); }
  DeviceTest() {
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    AsyncUtils::Install();
  }
  void Step() override { engine::RunFrame(1.0 / 60); }
  engine::DeviceSettings& Device() { return base::Settings<engine::DeviceSettings>(); }
};

TEST_F(DeviceTest, TheRecordsComeFromTheEngineAndTheBridge) {
  struct Case {
    std::string processor;
    int megahertz;
    std::string arch;
    int64_t maxFreq;
  };
  // This build is a 64-bit process.
  for (const Case& c : {Case{"ARMv8 rev 1", 2400, "ARM64", 2'516'582'400},
                        Case{"qualcomm armv7", 1800, "ARM64", 1'887'436'800},
                        Case{"x86_64", 1000, "x86_64", 1'048'576'000}}) {
    base::ResetProcess();
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    AsyncUtils::Install();
    Device().processorType = c.processor;
    Device().processorFrequency = c.megahertz;
    const auto cpu = Await(QMDeviceInfo::GetCPUInfo());
    EXPECT_EQ(cpu->archtype(), c.arch) << c.processor;
    EXPECT_EQ(cpu->maxfreq(), c.maxFreq) << c.processor;
  }

  // A safe area 80 pixels short at the top has a cutout; the whole screen has none.
  Device().screenWidth = 1080;
  Device().screenHeight = 1920;
  Device().safeArea = base::Rect{0, 0, 1080, 1840};
  auto screen = Await(QMDeviceInfo::GetScreenInfo());
  EXPECT_TRUE(screen->hascutout());
  EXPECT_EQ(screen->insettop(), 1840);
  EXPECT_EQ(screen->insetheight(), 1840);
  Device().safeArea = std::nullopt;
  screen = Await(QMDeviceInfo::GetScreenInfo());
  EXPECT_FALSE(screen->hascutout());

  // Two calls give two records alike; the API level is read once however often they are made.
  const auto first = Await(QMDeviceInfo::GetDeviceInfo());
  base::Settings<android::AndroidSettings>().versionCode = 77;
  const auto second = Await(QMDeviceInfo::GetDeviceInfo());
  EXPECT_NE(first, second);
  EXPECT_EQ(first->SerializeAsString(), second->SerializeAsString());
  EXPECT_EQ(first->idfv(), "N/A");
  EXPECT_EQ(first->ostype(), Proto::OSTypeAndroid);
  EXPECT_EQ(first->sdkint(), 33u);

  // Without the meta-data the channel is "unknown"; declared empty, it stays empty.
  EXPECT_EQ(Await(QMDeviceInfo::GetAppInfo())->channelid(), "unknown");
  base::ResetProcess();
  AsyncUtils::Install();
  base::Settings<android::AndroidSettings>().metaData = {{"qm_channel", ""}};
  base::Settings<android::AndroidSettings>().versionCode = 120;
  const auto app = Await(QMDeviceInfo::GetAppInfo());
  EXPECT_EQ(app->channelid(), "");
  EXPECT_EQ(app->versioncode(), 120);
}

TEST_F(DeviceTest, ReadersOnManyThreadsShareOneComputation) {
  // A provider set before the first read gives the id; nothing is verified.
  int asked = 0;
  QMDeviceInfo::SetDeviceIDProvider([&] {
    ++asked;
    return std::string("p1");
  });
  std::vector<base::Task<std::string>> seen(4);
  std::vector<std::thread> readers;
  for (auto& task : seen) readers.emplace_back([&task] { task = QMDeviceInfo::DeviceID(); });
  for (auto& reader : readers) reader.join();
  for (const auto& task : seen) EXPECT_EQ(task, seen[0]);
  EXPECT_EQ(Await(seen[0]), "p1");
  EXPECT_EQ(asked, 1);
}

TEST_F(DeviceTest, LazyValuesAreMadeOnceAndTheFirstMakerWins) {
  QMLazyData lazy;
  EXPECT_EQ(lazy.Get<int>("none", 5), 5);
  int made = 0;
  lazy.AddLazy<int>("a", [&] { return ++made * 10; });
  lazy.AddLazy<int>("a", [] { return -1; });
  // One maker reads another key, which its own lock would not allow under one lock for all.
  lazy.AddLazy<int>("b", [&] { return lazy.Get<int>("a") + 1; });
  EXPECT_EQ(lazy.Get<int>("b"), 11);
  EXPECT_EQ(lazy.Get<int>("a"), 10);
  lazy.AddLazy<int>("a", [] { return -2; });
  EXPECT_EQ(lazy.Get<int>("a"), 10);
  EXPECT_EQ(made, 1);
  EXPECT_THROW(lazy.Get<std::string>("a"), std::bad_any_cast);

  // Readers that come while the maker runs wait for its value.
  std::atomic<int> calls = 0;
  lazy.AddLazy<int>("slow", [&] {
    ++calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 7;
  });
  std::vector<std::thread> readers;
  std::atomic<int> sum = 0;
  for (int i = 0; i < 4; ++i) readers.emplace_back([&] { sum += lazy.Get<int>("slow", -100); });
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(sum, 28);
  EXPECT_EQ(calls, 1);
}

}  // namespace
