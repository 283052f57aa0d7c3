/*
 * Packs the fixture game with the real packer program, then loads and unloads each bundle by name
 * through the library's notifications. The packer's output folder serves as the streaming data
 * path, and the manifest must be initialised before names can be asked for. Reference counts are
 * checked after each unload, so a leak is pinned to one bundle.
 */
#include "kq/core/util.h"
#include "kq/ulib/assets/mbundle.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/device/device_settings.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

using namespace base;

namespace {

// A package as the packer writes it, read through the display library's own catalogue.
class PackedCatalogueTest : public ProcessTest {
 protected:
  PackedCatalogueTest() {
    kq::Util::Init();
    Types().Include(kq::ulib::DescribeUlib);
    kq::Util::RegisterModule(kq::ulib::UlibLibrary());
  }
};

TEST_F(PackedCatalogueTest, EveryShippedBundleLoadsThroughTheCatalogue) {
  const ProgramRun run =
      RunProgram({PACK_PROGRAM, std::string(FIXTURES) + "/game", Path("package")}, Path(""));
  // Without a package the rest means nothing, so stop here with the packer's error output.
  ASSERT_EQ(run.status, 0) << run.err;
  auto& device = Settings<engine::DeviceSettings>();
  device.streamingDataPath = Path("package");
  device.persistentDataPath = Path("data");
  ASSERT_TRUE(kq::Util::Notify<bool>("ni_assets_bundle_init_manifest"));

  const auto names = kq::Util::Notify<std::vector<std::string>>("ni_assets_bundle_get_names");
  EXPECT_THAT(names, testing::Contains("lua_baselib"));
  const auto cache = kq::Util::Instance<kq::ulib::MBundle>();
  int loaded = 0;
  for (const std::string& name : names) {
    const Value bundle = kq::Util::Notify("ni_assets_bundle_load_name", name);
    if (name == "remote_badge") {
      EXPECT_TRUE(bundle.IsNull());  // on the CDN only
    } else {
      ASSERT_FALSE(bundle.IsNull()) << name;
      EXPECT_EQ(bundle.As<std::shared_ptr<engine::Bundle>>()->Name(), name);
      ++loaded;
    }
    kq::Util::Notify("ni_assets_bundle_unload_name", name);
    // Holds for the remote bundle too: a load that gave null must leave no count behind.
    EXPECT_TRUE(cache->countMap.empty()) << name;
  }
  // Keeps a short or empty list of names from passing the loop unnoticed.
  EXPECT_GE(loaded, 10);
}

}  // namespace
