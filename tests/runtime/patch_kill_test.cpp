// An update killed at many points, each run resuming the last: whatever the point, the content in
// use on disk is all of the old version or all of the new, and no run fetches again what an
// earlier one had brought.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/hash128.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/manager.h"
#include "runtime/patch/patch_manager.h"
#include "runtime/runtime.h"
#include "tests/runtime/cdn_server.h"
#include "tests/support/process_test.h"

using namespace Framework;
namespace files = base::files;

namespace {

constexpr int kBundles = 30;

std::string SignOf(std::string_view bytes) {
  return engine::Hash128::Of(bytes).ToString().substr(8, 16);
}

class PatchKillTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeRuntime); }

  PatchKillTest() : cdn(Path("cdn")) {
    std::string older, newer;
    for (int i = 0; i < kBundles; ++i) {
      const std::string name = "ui_part" + std::to_string(i);
      const std::string old(100, static_cast<char>('a' + i % 26));
      const std::string bytes(20'000 + i, static_cast<char>('A' + i % 26));
      older += Line(name, old);
      newer += Line(name, bytes);
      WriteFile("package/AssetBundles/" + name + "-" + SignOf(old), old);
      const std::string signedName = name + "-" + SignOf(bytes);
      WriteFile("cdn/AssetBundles/Android/" + signedName, bytes);
      expected.emplace_back(signedName, bytes);
      // Slow enough that kills land while transfers run.
      cdn.SetFault("/AssetBundles/Android/" + signedName, {.delay = 0.003});
    }
    const std::string remote = SignOf("");
    WriteFile("package/AssetBundles/AssetBundleFiles-" + SignOf(older) + ".txt", older);
    WriteFile("package/AssetBundles/AssetBundleRemoteFiles-" + remote + ".txt", "");
    WriteFile("package/AssetBundles/AssetBundleBuildInfo.txt", "1|" + SignOf(older) + "|" + remote);
    WriteFile("cdn/AssetBundles/Android/AssetBundleFiles-" + SignOf(newer) + ".txt", newer);
    newerSign = SignOf(newer);
  }

  static std::string Line(const std::string& name, const std::string& bytes) {
    return name + "|" + engine::Hash128::Of(bytes).ToString() + "|" + std::to_string(bytes.size()) +
           "\n";
  }

  // In the child: a start of the game that updates when it must. 0 when it updated or had
  // nothing to do.
  [[noreturn]] void RunClient() {
    auto& device = base::Settings<engine::DeviceSettings>();
    device.persistentDataPath = Path("data");
    device.streamingDataPath = Path("package");
    auto patch =
        engine::SceneObject::Create("boot")->AddComponent<Manager>()->AddComponent<PatchManager>();
    const engine::Routine initialize = patch->StartRoutine(patch->Initialize());
    while (initialize) engine::RunFrame(1.0 / 60);
    if (!patch->InitializeParams(cdn.Address(), newerSign, "", false, false)) _exit(0);
    std::optional<bool> listed, updated;
    patch->LoadPatchManifest(base::Function([&](bool ok, double) { listed = ok; }));
    while (!listed) engine::RunFrame(1.0 / 60);
    patch->UpdatePatch(base::Function([&](bool ok) { updated = ok; }), {});
    while (!updated) engine::RunFrame(1.0 / 60);
    _exit(*updated ? 0 : 1);
  }

  // What the next start would use, judged from the disk alone.
  void ExpectOneWholeVersion() {
    std::optional<std::string> sign;
    const std::string preferences = Path("data/preferences.json");
    if (files::IsFile(preferences)) {
      const base::Value stored = base::ParseJson(files::Read(preferences));
      if (const base::Value* texts = stored.AsMap().Find("text")) {
        if (const base::Value* value = texts->AsMap().Find("Patch.ConfigSign")) {
          sign = value->AsString();
        }
      }
    }
    if (!sign) return;  // the package's own version, which nothing touches
    ASSERT_EQ(*sign, newerSign);
    EXPECT_TRUE(files::IsFile(Path("data/AssetBundles/AssetBundleFiles-" + newerSign + ".txt")));
    for (const auto& [signedName, bytes] : expected) {
      const std::string path = Path("data/AssetBundles/" + signedName);
      ASSERT_TRUE(files::IsFile(path)) << signedName;
      EXPECT_EQ(files::Read(path), bytes) << signedName;
    }
    committed = true;
  }

  int Files(const std::string& folder) {
    return static_cast<int>(files::List(Path(folder)).size());
  }

  testing_cdn::CdnServer cdn;
  std::string newerSign;
  std::vector<std::pair<std::string, std::string>> expected;  // signed name, bytes
  bool committed = false;
};

TEST_F(PatchKillTest, AKilledUpdateLeavesOneWholeVersionAndResumesWhereItStopped) {
  // Points along the way, each counted from the start of its run: at once, while files arrive,
  // while they are checked again and moved into place.
  auto requests = [this](int more) {
    return [this, more, start = cdn.AllRequests()] { return cdn.AllRequests() >= start + more; };
  };
  auto staged = [this](int count) {
    return [this, count] { return Files("data/AssetBundlesTemp") >= count; };
  };
  auto kept = [this](int more) {
    return [this, more, start = Files("data/AssetBundles")] {
      return Files("data/AssetBundles") >= start + more;
    };
  };
  const std::vector<std::function<std::function<bool()>()>> points = {
      [] { return [] { return true; }; },
      [&] { return requests(2); },
      [&] { return requests(6); },
      [&] { return staged(5); },
      [&] { return staged(20); },
      [&] { return kept(1); },
      [&] { return kept(8); },
      [&] { return kept(8); },
      [&] { return kept(8); },
  };
  int kills = 0;
  for (const auto& point : points) {
    const auto reached = point();
    const pid_t child = fork();
    if (child == 0) RunClient();
    int status = 0;
    RunUntil([&] { return reached() || waitpid(child, &status, WNOHANG) == child; });
    if (kill(child, SIGKILL) == 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status)) {
      ++kills;
    }
    ExpectOneWholeVersion();
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(kills, 5);

  // A run left alone finishes it, or finds it done.
  const pid_t child = fork();
  if (child == 0) RunClient();
  int status = 0;
  RunUntil([&] { return waitpid(child, &status, WNOHANG) == child; });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectOneWholeVersion();
  EXPECT_TRUE(committed);
  // Each kill loses at most the transfers that it cut, seven at a time.
  int fetched = 0;
  for (const auto& [signedName, bytes] : expected) {
    fetched += cdn.Requests("/AssetBundles/Android/" + signedName);
  }
  EXPECT_LE(fetched, kBundles + 7 * kills);
}

}  // namespace
