// A boot object with the Lua host and the asset manager, over a package that the packer made of the
// fixture.
#pragma once

#include <memory>

#include "platform/base/system/files.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/assets/asset_manager.h"
#include "runtime/assets/bundle_locator.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/runtime.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

namespace assets_test {

using namespace Framework;
using base::List;

// The fixture's templates hold a file each.
struct Holder : engine::Behaviour {
  // Filled through the field that SetUpTestSuite registers as "file", so the two names have to
  // stay in step with the templates.
  std::shared_ptr<engine::TextAsset> file;
};

// What a load callback reported: how often it ran and the list from its latest run. The list also
// holds on to the assets, so a test that expects one to expire has to clear it first.
struct Heard {
  int calls = 0;
  List assets;
};

// Packs the fixture afresh for each test and drives the components by stepping frames, so loading
// advances under the test's control.
class AssetTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    base::Types().Include(DescribeRuntime);
    base::Types().Include([](base::Registry& types) {
      types.Class<Holder, engine::Behaviour>("Test.Holder").Field("file", &Holder::file);
    });
  }

  AssetTest() {
    // A constructor cannot use the ASSERT macros, so a failed pack is recorded with the packer's
    // error output and construction carries on.
    const ProgramRun run =
        RunProgram({PACK_PROGRAM, std::string(FIXTURES) + "/game", Path("package")}, Path(""));
    EXPECT_EQ(run.status, 0) << run.err;
    IBundleLocator::Install(std::make_shared<PackageBundleLocator>(Path("package")));
    auto boot = engine::SceneObject::Create("boot");
    manager = boot->AddComponent<Manager>();
    manager->AddComponent<ThreadLoom>();
    lua = manager->AddComponent<LuaManager>();
    assets = manager->AddComponent<AssetManager>();
  }

  void Step() override { engine::RunFrame(frame); }

  void Run(engine::Routine routine) {
    const auto run = assets->StartRoutine(routine);
    // The reference turns empty once the routine has ended, which is what ends the wait.
    RunUntil([&] { return !run; });
  }
  void LoadManifest() { Run(assets->LoadManifest()); }

  // The packaged file of a bundle.
  std::string FileOf(const std::string& bundle) {
    // Packaged names carry a signature after the bundle name, as in ui_e-445566778899aabb, so
    // names are compared with it removed. An unknown bundle throws instead of yielding an empty
    // path.
    for (const std::string& file : base::files::List(Path("package/AssetBundles"))) {
      if (engine::naming::UnsignedFileName(base::paths::FileName(file)) == bundle) return file;
    }
    throw base::Error("no bundle " + bundle);
  }

  AssetManager::Group Load(std::vector<std::string> paths, const base::Class& type,
                           std::shared_ptr<Heard> heard) {
    // The callback shares ownership of heard, so it stays valid even if the test has let go of its
    // own pointer.
    return assets->LoadAsset(
        paths, type,
        [heard](const List& loaded) {
          ++heard->calls;
          heard->assets = loaded;
        },
        nullptr);
  }
  AssetManager::Group Load(const std::string& path, std::shared_ptr<Heard> heard) {
    // Asking for base::Object lets one overload serve images, curves, scenes and text alike.
    return Load({path}, base::ClassOf<base::Object>(), std::move(heard));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }

  // The script bundles that the Lua host was handed, by its keys.
  std::vector<std::string> SearchBundles() const {
    std::vector<std::string> keys;
    for (const auto& [key, bundle] : lua->Loader()->SearchBundles()) {
      keys.push_back(key + "=" + bundle->Name());
    }
    return keys;
  }

  base::Ref<Manager> manager;
  base::Ref<LuaManager> lua;
  base::Ref<AssetManager> assets;
  // Tests count on this length: 3 frames make 0.05 s, enough for the 0.02 s notice, and 70 make
  // about 1.17 s, enough for a check that runs once per second.
  double frame = 1.0 / 60;
};

}  // namespace assets_test
