/*
 * Drives the patch manager against a local CDN server that can spoil chosen transfers, from the
 * comparison of signs to the commit and the later clean-up. A version is published as signed files
 * plus a manifest; an update then fetches the manifest, stages changed bundles in a temporary
 * folder, moves them into place and records the new sign in the preferences. The running content
 * changes only at the next initialisation, so tests initialise again to stand for a restart. Time
 * comes from a manual clock, so a time-out happens only when a test moves it.
 */
#include "runtime/patch/patch_manager.h"

#include <cstring>
#include <fstream>
#include <map>

#include "platform/base/data/digest.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/bundle_cache.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "runtime/host/manager.h"
#include "runtime/runtime.h"
#include "tests/runtime/cdn_server.h"
#include "tests/runtime/statistics_queue.h"
#include "tests/support/process_test.h"

using namespace Framework;
using engine::Preferences;
using testing_cdn::Fault;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // bundle name, bytes

// The sign is 16 of the hash's 32 hex digits, from index 8 to 23.
std::string SignOf(std::string_view bytes) {
  return engine::Hash128::Of(bytes).ToString().substr(8, 16);
}

// The sign goes after the name but before an extension: "ui_a" becomes "ui_a-<sign>", and
// "AssetBundleFiles.txt" becomes "AssetBundleFiles-<sign>.txt".
std::string Signed(const std::string& name, const std::string& bytes) {
  return AssetBundleFileInfo::GetSignedFileName(name, SignOf(bytes));
}

// The signs of a version's two manifests; a manifest is found by its sign, so these are all that
// an update needs to be told.
struct Version {
  std::string configSign, remoteConfigSign;
};

const Files kPackaged = {{"lua_common", "print('one')"}, {"ui_a", "a1"}, {"ui_b", "b1"}};
// Against the packaged set only lua_common and ui_c differ, so an update has 12 + 3000 bytes to
// fetch. The expected totals and request counts below rest on this.
const Files kNewer = {{"lua_common", "print('two')"},
                      {"ui_a", "a1"},
                      {"ui_b", "b1"},
                      {"ui_c", std::string(3000, 'c')}};
// Sizes 3 and 9 bytes, which the download totals below add up.
const Files kRemote = {{"remote_hat_7", "hat"}, {"remote_hat_8", "other hat"}};

class PatchManagerTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeRuntime); }

  // The order matters: the folders are set and the package is written before Initialize reads
  // them, and the server's address is known before scripts get it as root.
  PatchManagerTest() : cdn(Path("cdn")) {
    auto& device = base::Settings<engine::DeviceSettings>();
    device.persistentDataPath = Path("data");
    device.streamingDataPath = Path("package");
    base::Settings<engine::BundleSettings>().cacheFolder = Path("cache");
    packaged = Publish(kPackaged, {}, "build 1");
    auto boot = engine::SceneObject::Create("boot");
    patch = boot->AddComponent<Manager>()->AddComponent<PatchManager>();
    // In seconds of the manual clock, so a few half-second advances are enough to reach it.
    patch->SetProgressTimeout(2);
    lua.Globals().Set("root", cdn.Address());
    Initialize();
  }
  // Members are destroyed after this body, so the process is reset while the clock, the server and
  // the patch manager's reference still exist.
  ~PatchManagerTest() override { base::ResetProcess(); }
  void Step() override {
    // By default the clock stands still while frames run, so slow machines cannot cause a
    // time-out.
    if (stepSeconds > 0) clock->Advance(stepSeconds);
    engine::RunFrame(1.0 / 60);
  }

  // Writes a version of the content into the package (with a timestamp) or onto the CDN.
  Version Publish(const Files& bundles, const Files& remote,
                  std::optional<std::string> timestamp = std::nullopt,
                  const std::string& extraLine = "") {
    const std::string folder = timestamp ? "package/AssetBundles" : "cdn/AssetBundles/Android";
    // Writes one manifest, a line of name, hash and size for each file, and returns its sign. With
    // ship false the files are listed but not written.
    auto publish = [&](const std::string& manifestName, const Files& files, bool ship) {
      std::string text;
      for (const auto& [name, bytes] : files) {
        text += name + "|" + engine::Hash128::Of(bytes).ToString() + "|" +
                std::to_string(bytes.size()) + "\n";
        if (ship) WriteFile(folder + "/" + Signed(name, bytes), bytes);
      }
      // Added before the text is signed, so a manifest with a bad line still matches its own sign.
      text += extraLine;
      WriteFile(folder + "/" + Signed(manifestName, text), text);
      return SignOf(text);
    };
    // The package lists remote bundles without containing them; only the CDN gets their bytes.
    const Version version{publish("AssetBundleFiles.txt", bundles, true),
                          publish("AssetBundleRemoteFiles.txt", remote, !timestamp)};
    if (timestamp) {
      // Ties the package to its two manifests, as in "build 1|<sign>|<remote sign>".
      WriteFile(folder + "/AssetBundleBuildInfo.txt",
                *timestamp + "|" + version.configSign + "|" + version.remoteConfigSign);
    }
    return version;
  }

  // Runs the initialisation routine to its end. Called again, it acts as the next start of the
  // game: saved preferences and files on disk are read afresh.
  void Initialize() {
    const engine::Routine run = patch->StartRoutine(patch->Initialize());
    RunUntil([&] { return !run; });
  }

  // The scripts' calling order: the newest manifest, then the update. Each answer once.
  struct Answers {
    // Success and the total bytes still to fetch.
    std::vector<std::pair<bool, double>> manifest;
    // A list and not a flag, so that a callback that answers twice is caught.
    std::vector<int> update;
    std::vector<float> progress;
  };
  // With `stallFrom`, the clock runs on once it holds, so that a held transfer stalls.
  Answers Update(const std::string& sign, const std::function<bool()>& stallFrom = nullptr) {
    Answers answers;
    // True means that the sign differs from the content in use, so there is something to load.
    EXPECT_TRUE(patch->InitializeParams(cdn.Address(), sign, "", false, false));
    patch->LoadPatchManifest(
        base::Function([&](bool ok, double total) { answers.manifest.emplace_back(ok, total); }));
    RunUntil([&] { return !answers.manifest.empty(); });
    patch->UpdatePatch(base::Function([&](bool ok) { answers.update.push_back(ok); }),
                       base::Function([&](float progress, double, double) {
                         answers.progress.push_back(progress);
                       }));
    // An update that is not held ends here by answering. With stallFrom the wait also ends at the
    // chosen moment, while the held transfer is still open.
    RunUntil([&] { return !answers.update.empty() || (stallFrom && stallFrom()); });
    // Half-second steps, up to 50 seconds in all, far beyond the two-second limit. The loop is
    // skipped when the answer is already in.
    for (int i = 0; i < 100 && answers.update.empty(); ++i) {
      clock->Advance(0.5);
      Step();
    }
    // Further frames, so that a second answer would be recorded before the lists are returned.
    for (int i = 0; i < 5; ++i) Step();
    return answers;
  }

  // The server's request counts and faults are keyed by this path; it is also the file's place
  // below the cdn folder.
  std::string CdnPath(const std::string& name, const std::string& bytes) const {
    return "/AssetBundles/Android/" + Signed(name, bytes);
  }
  // Looks in the final folder, so a file that is only staged does not count.
  bool Persisted(const std::string& name, const std::string& bytes) const {
    return base::files::IsFile(Path("data/AssetBundles/" + Signed(name, bytes)));
  }
  std::string LocalUrl(const std::string& name) const { return patch->GetFileLocalURL(name); }

  // Before anything reads the clock from another thread.
  std::shared_ptr<base::ManualClock> clock = base::ManualClock::Install();
  double stepSeconds = 0;  // how far each frame moves the clock
  testing_cdn::CdnServer cdn;
  script::State lua;
  Version packaged;
  base::Ref<PatchManager> patch;
};

TEST_F(PatchManagerTest, AnUpdateFetchesWhatChangedAndTakesEffectAtTheNextInitialisation) {
  const Version newer = Publish(kNewer, {});
  lua.Globals().Set("sign", newer.configSign);
  lua.DoString(R"(
    pm = Framework.PatchManager.Instance
    needed = pm:InitializeParams(root, sign, '', false, false)
    pm:LoadPatchManifest(function(ok, total) listed = {ok, total} end)
  )");
  EXPECT_EQ(lua.DoString("return needed"), base::Value(true));
  RunUntil([&] { return !lua.DoString("return listed").IsNull(); });
  EXPECT_EQ(lua.DoString("return listed[1]"), base::Value(true));
  // The sizes of print('two') and ui_c; unchanged bundles add nothing.
  EXPECT_EQ(lua.DoString("return listed[2]").As<double>(), 12 + 3000);
  lua.DoString(R"(
    steps = {}
    pm:UpdatePatch(function(ok) updated = ok end,
                   function(p, loaded, total) steps[#steps + 1] = {p, loaded, total} end)
  )");
  RunUntil([&] { return !lua.DoString("return updated").IsNull(); });
  EXPECT_EQ(lua.DoString("return updated"), base::Value(true));
  EXPECT_EQ(lua.DoString("return steps[#steps][1]").As<double>(), 1);
  // The last progress call must report the whole total, 12 + 3000, along with a progress of 1.
  EXPECT_EQ(lua.DoString("return steps[#steps][3]").As<double>(), 3012);

  // Only what changed came, and the manifest once.
  EXPECT_EQ(cdn.AllRequests(), 3);
  // The three requests are the manifest, lua_common and ui_c. ui_a has the same hash in both
  // versions, so the packaged copy serves.
  EXPECT_EQ(cdn.Requests(CdnPath("ui_a", "a1")), 0);
  // The saved sign is what commits the update; the next initialisation picks its manifest by it.
  EXPECT_EQ(Preferences::GetString("Patch.ConfigSign"), newer.configSign);
  // Still the old version until the game restarts.
  EXPECT_THAT(LocalUrl("lua_common"), testing::HasSubstr("/package/AssetBundles/"));

  Initialize();
  EXPECT_THAT(LocalUrl("lua_common"),
              testing::EndsWith("/data/AssetBundles/" + Signed("lua_common", "print('two')")));
  // A single version can be spread over two folders: unchanged bundles are still read from the
  // package.
  EXPECT_THAT(LocalUrl("ui_a"), testing::EndsWith("/package/AssetBundles/" + Signed("ui_a", "a1")));
  EXPECT_EQ(patch->GetFileHash128("ui_c"), engine::Hash128::Of(std::string(3000, 'c')));
  EXPECT_THAT(patch->GetAllLuaFileNames(), testing::ElementsAre("lua_common"));
  // The asset manager finds the new version through it.
  ASSERT_EQ(IBundleLocator::Find(), static_cast<IBundleLocator*>(patch.Get()));
  EXPECT_EQ(IBundleLocator::Find()->GetFileLocalURL("lua_common"), LocalUrl("lua_common"));
  EXPECT_EQ(lua.DoString("return pm:IsFileExitsInManifest('ui_c')"), base::Value(true));
  // The sign asked for is now the one in use, so no update is needed.
  EXPECT_FALSE(patch->InitializeParams(cdn.Address(), newer.configSign, "", false, false));
  // Staged files are moved, not copied, so a finished update leaves the folder empty.
  EXPECT_TRUE(base::files::List(Path("data/AssetBundlesTemp")).empty());
}

TEST_F(PatchManagerTest, ALuaOnlyUpdateTakesTheScriptsAndLeavesTheRestToThePackage) {
  const Version newer = Publish(kNewer, {});
  // The last argument asks for scripts only; the new manifest is still loaded whole.
  EXPECT_TRUE(patch->InitializeParams(cdn.Address(), newer.configSign, "", false, true));
  bool listed = false, updated = false;
  patch->LoadPatchManifest(base::Function([&](bool, double) { listed = true; }));
  RunUntil([&] { return listed; });
  patch->UpdatePatch(base::Function([&](bool ok) { updated = ok; }), {});
  RunUntil([&] { return updated; });
  EXPECT_EQ(cdn.Requests(CdnPath("ui_c", std::string(3000, 'c'))), 0);
  // The mode is saved with the update, because the next start must know that the new manifest does
  // not describe the other bundles on disk.
  EXPECT_EQ(Preferences::GetInt("Patch.OnlyUpdateLua"), 1);

  Initialize();
  EXPECT_TRUE(patch->OnlyUpdateLua());
  EXPECT_THAT(LocalUrl("lua_common"),
              testing::EndsWith("/data/AssetBundles/" + Signed("lua_common", "print('two')")));
  // A name that cannot be resolved comes back unchanged, with a line in the log.
  EXPECT_EQ(LocalUrl("ui_c"), "ui_c");  // the package does not list it
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith(
                              "[PatchManager] Get file localURL failed. FileName:ui_c")));
  // The package's own sign turns the mode off and asks to return to the package.
  EXPECT_TRUE(patch->InitializeParams(cdn.Address(), "", "", false, true));
  EXPECT_FALSE(patch->OnlyUpdateLua());
}

// Each fault spoils the new bundle's first transfer.
struct BundleFault {
  const char* name;
  Fault fault;
  bool removed = false;  // missing from the CDN instead
};

class BundleFaultTest : public PatchManagerTest, public testing::WithParamInterface<BundleFault> {};

TEST_P(BundleFaultTest, FailsTheUpdateOnceChangesNothingAndTheRetryFetchesOnlyWhatIsMissing) {
  const Version newer = Publish(kNewer, {});
  // ui_c is spoiled and lua_common is not, so each failure leaves one good file behind for the
  // retry to reuse.
  const std::string spoiled = CdnPath("ui_c", std::string(3000, 'c'));
  const std::string stagedName = Signed("ui_c", std::string(3000, 'c'));
  if (GetParam().removed) {
    // The request path has the same layout as the folder, so it can be appended directly.
    base::files::Remove(Path("cdn") + spoiled);
  } else {
    Fault fault = GetParam().fault;
    // Only the first transfer is hit, so the retry meets a healthy server.
    fault.times = 1;
    cdn.SetFault(spoiled, fault);
  }
  const std::string otherStaged =
      Path("data/AssetBundlesTemp/" + Signed("lua_common", "print('two')"));
  // The clock starts once lua_common is staged. Earlier, the advance could time out the good
  // transfer too, and the retry would have to fetch it again.
  const Answers failed = Update(newer.configSign, [&] { return base::files::IsFile(otherStaged); });
  EXPECT_THAT(failed.update, testing::ElementsAre(false));
  // Spoiled bytes must not remain under the staged name, or the retry could take them for a
  // finished file.
  EXPECT_FALSE(base::files::IsFile(Path("data/AssetBundlesTemp/" + stagedName)));
  EXPECT_FALSE(Persisted("ui_c", std::string(3000, 'c')));
  // No sign is saved, so a restart at this point still finds the old version, as the lines below
  // confirm.
  EXPECT_FALSE(Preferences::HasKey("Patch.ConfigSign"));
  // Lets the failed batch's remaining transfers end, so that the request counts taken next do not
  // move by themselves.
  RunUntil([&] { return patch->LoadingFileCount() == 0; });
  Initialize();
  EXPECT_EQ(patch->ConfigSign(), packaged.configSign);
  EXPECT_THAT(LocalUrl("lua_common"), testing::HasSubstr("/package/AssetBundles/"));

  if (GetParam().removed) WriteFile("cdn" + spoiled, std::string(3000, 'c'));
  const int luaFetches = cdn.Requests(CdnPath("lua_common", "print('two')"));
  const Answers retried = Update(newer.configSign);
  EXPECT_THAT(retried.update, testing::ElementsAre(true));
  // The count is unchanged: the retry takes lua_common from the staging folder.
  EXPECT_EQ(cdn.Requests(CdnPath("lua_common", "print('two')")), luaFetches);
  // One request that failed and one that worked; a file missing from the CDN counts as a request
  // as well.
  EXPECT_EQ(cdn.Requests(spoiled), 2);
  EXPECT_TRUE(Persisted("ui_c", std::string(3000, 'c')));
  EXPECT_EQ(Preferences::GetString("Patch.ConfigSign"), newer.configSign);
  TakeErrors();
}

// Each entry reaches failure by another way: an error status, a body cut short, full length with a
// wrong byte, silence, and no file at all. The names become part of the test names.
INSTANTIATE_TEST_SUITE_P(Faults, BundleFaultTest,
                         testing::Values(BundleFault{"Status", {.status = 503}},
                                         BundleFault{"Cut", {.cut = 100}},
                                         BundleFault{"ChangedByte", {.change = 7}},
                                         BundleFault{"Stall", {.stall = 10}},
                                         BundleFault{"Missing", {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatchManagerTest, AStallIsATimeOutAfterTheLimitWithoutProgress) {
  const Version newer = Publish(kNewer, {});
  cdn.SetFault(CdnPath("ui_c", std::string(3000, 'c')), {.stall = 10});
  const std::string otherStaged =
      Path("data/AssetBundlesTemp/" + Signed("lua_common", "print('two')"));
  // As above, time moves only after lua_common has arrived, so ui_c is the one that times out.
  const Answers failed = Update(newer.configSign, [&] { return base::files::IsFile(otherStaged); });
  EXPECT_THAT(failed.update, testing::ElementsAre(false));
  EXPECT_THAT(LogLines(),
              testing::Contains(testing::EndsWith("Download file[ui_c] failed. Error:Timeout")));
}

TEST_F(PatchManagerTest, AManifestThatCannotBeTrustedLeavesNoUpdateToRun) {
  const Version newer = Publish(kNewer, {});
  const std::string manifest =
      "/AssetBundles/Android/AssetBundleFiles-" + newer.configSign + ".txt";
  // The sign of this manifest is right, so it can be refused only for its content: the added name
  // climbs out of the bundle folder.
  const Version badLine =
      Publish({{"ui_a", "a2"}}, {}, std::nullopt, "../evil|" + std::string(32, 'a') + "|1\n");
  struct Case {
    std::string sign;
    std::optional<Fault> fault;
  };
  // The first four spoil the transfer of a good manifest; the last delivers a bad one intact.
  for (const Case& test :
       {Case{newer.configSign, Fault{.status = 404}}, Case{newer.configSign, Fault{.change = 3}},
        Case{newer.configSign, Fault{.cut = 5}}, Case{newer.configSign, Fault{.stall = 5}},
        Case{badLine.configSign, std::nullopt}}) {
    SCOPED_TRACE(test.sign);
    if (test.fault) cdn.SetFault(manifest, *test.fault);
    std::vector<std::pair<bool, double>> listed;
    std::vector<int> updated;
    EXPECT_TRUE(patch->InitializeParams(cdn.Address(), test.sign, "", false, false));
    patch->LoadPatchManifest(
        base::Function([&](bool ok, double total) { listed.emplace_back(ok, total); }));
    // A held answer stalls once the clock runs on.
    const bool stall = test.fault && test.fault->stall;
    // For a stall, wait until the server has the request; otherwise the clock would run before
    // there is a transfer to time out.
    RunUntil([&] { return !listed.empty() || (stall && cdn.Requests(manifest) > 0); });
    // Up to ten seconds in half-second steps, five times the limit.
    for (int i = 0; i < 20 && listed.empty(); ++i) {
      clock->Advance(0.5);
      Step();
    }
    EXPECT_THAT(listed, testing::ElementsAre(std::pair(false, 0.0)));
    EXPECT_FALSE(patch->HasPendingUpdate());
    // With nothing pending the answer comes inside the call, so no frame runs before the check.
    patch->UpdatePatch(base::Function([&](bool ok) { updated.push_back(ok); }), {});
    EXPECT_THAT(updated, testing::ElementsAre(false));
    EXPECT_TRUE(base::files::List(Path("data/AssetBundlesTemp")).empty());
    // These faults have no limit on their uses, and four cases share the same manifest path, so
    // one left in place would spoil the next.
    cdn.ClearFaults();
  }
  EXPECT_FALSE(Preferences::HasKey("Patch.ConfigSign"));
  TakeErrors();
}

TEST_F(PatchManagerTest, SignsThatCouldLeadOutOfTheFoldersAreRefused) {
  // All three are 16 characters long, like a real sign, so a check of length alone would let them
  // through. The last fails on one letter, g, which is not a hex digit.
  for (const char* sign : {"../../../../etc/", "0123456789abcde/", "0123456789abcdeg"}) {
    EXPECT_FALSE(patch->InitializeParams(cdn.Address(), sign, "", false, false)) << sign;
    EXPECT_FALSE(patch->InitializeParams(cdn.Address(), "", sign, false, false)) << sign;
  }
  // Three signs, each tried as the main and as the remote sign, one error apiece.
  EXPECT_EQ(TakeErrors().size(), 6u);
  // A saved sign is also used to build paths, so it gets the same check when read. A bad one is
  // removed and the package's sign is used.
  Preferences::SetString("Patch.ConfigSign", "../../escape/x");
  Initialize();
  EXPECT_EQ(patch->ConfigSign(), packaged.configSign);
  EXPECT_FALSE(Preferences::HasKey("Patch.ConfigSign"));
}

TEST_F(PatchManagerTest, AFileThatCannotBeWrittenMovedOrSignedFailsTheUpdate) {
  const Version newer = Publish(kNewer, {});
  const std::string stagedBlocker =
      Path("data/AssetBundlesTemp/" + Signed("ui_c", std::string(3000, 'c')));
  // A folder with something in it stands where the download would be written, so the file cannot
  // be created.
  base::files::CreateFolders(stagedBlocker + "/inside");
  EXPECT_THAT(Update(newer.configSign).update, testing::ElementsAre(false));
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("Download file[ui_c] failed.")));
  base::files::Remove(stagedBlocker);

  const std::string blocker = Path("data/AssetBundles/" + Signed("ui_c", std::string(3000, 'c')));
  // Now the download can be staged, and the failure comes later, when the file is moved to its
  // final place.
  base::files::CreateFolders(blocker + "/inside");
  EXPECT_THAT(Update(newer.configSign).update, testing::ElementsAre(false));
  EXPECT_FALSE(Preferences::HasKey("Patch.ConfigSign"));
  EXPECT_FALSE(TakeErrors().empty());
  base::files::Remove(blocker);

  // Every file is in place, but the preferences cannot be written.
  const std::string preferences = Preferences::Path();
  // The real preferences are set aside and a folder takes their path, so only the last step,
  // saving the sign, can fail.
  base::files::Move(preferences, preferences + ".kept");
  base::files::CreateFolders(preferences + "/inside");
  EXPECT_THAT(Update(newer.configSign).update, testing::ElementsAre(false));
  // The failed save must not leave the new sign in memory either, or this process would believe in
  // an update that the disk does not have.
  EXPECT_FALSE(Preferences::HasKey("Patch.ConfigSign"));
  EXPECT_EQ(patch->ConfigSign(), packaged.configSign);
  EXPECT_FALSE(TakeErrors().empty());
  base::files::Remove(preferences);
  base::files::Move(preferences + ".kept", preferences);

  // Taken before the last attempt, which must finish without a single request: bundles and
  // manifest are on disk from the earlier ones.
  const int fetched = cdn.AllRequests();
  const Answers answers = Update(newer.configSign);
  EXPECT_THAT(answers.update, testing::ElementsAre(true));
  EXPECT_EQ(answers.manifest[0].second, 0.0);  // everything had arrived already
  EXPECT_EQ(cdn.AllRequests(), fetched);
  EXPECT_EQ(Preferences::GetString("Patch.ConfigSign"), newer.configSign);
}

TEST_F(PatchManagerTest, CleanUpWaitsUntilTheManifestsOfTheSignsInUseHaveBeenRead) {
  const Version newer = Publish(kNewer, {});
  // A well-formed signed name that no manifest lists, which is what makes a file stale.
  const std::string stale = WriteFile("data/AssetBundles/ui_gone-0123456789abcdef", "old");
  const std::string cachedStale = WriteFile("cache/ui_gone-0123456789abcdef/x/__data", "old");
  // Listed by the new manifest only, so a clean-up that went by the old one would delete it.
  const std::string cachedUsed =
      WriteFile("cache/" + Signed("lua_common", "print('two')") + "/x/__data", "new");
  EXPECT_THAT(Update(newer.configSign).update, testing::ElementsAre(true));

  // Committed, but the manifest in use is still the old one: it would judge the new files stale.
  EXPECT_FALSE(patch->InitializeParams(cdn.Address(), newer.configSign, "", false, false));
  EXPECT_TRUE(base::files::IsFile(stale));
  EXPECT_TRUE(Persisted("lua_common", "print('two')"));
  // The pending clean-up is kept in the preferences, so it outlasts the restart.
  EXPECT_EQ(Preferences::GetInt("Patch.DeleteUnusedFiles"), 1);

  Initialize();
  // This call does the clean-up: nothing needs updating, and the manifest in use now matches the
  // saved sign.
  EXPECT_FALSE(patch->InitializeParams(cdn.Address(), newer.configSign, "", false, false));
  EXPECT_FALSE(base::files::IsFile(stale));
  EXPECT_FALSE(base::files::IsFile(cachedStale));
  EXPECT_TRUE(base::files::IsFile(cachedUsed));
  EXPECT_TRUE(Persisted("lua_common", "print('two')"));
  EXPECT_TRUE(Persisted("ui_c", std::string(3000, 'c')));
  EXPECT_EQ(Preferences::GetInt("Patch.DeleteUnusedFiles"), 0);
  // The message says 1 although two stale files went, one from the data folder and one from the
  // cache.
  EXPECT_THAT(LogLines(),
              testing::Contains(testing::HasSubstr("[PatchManager] Delete 1 unused files, cost ")));
}

TEST_F(PatchManagerTest, CleanUpIsSkippedWhenAManifestInUseCouldNotBeRead) {
  // With one manifest unreadable, the files it lists cannot be told from stale ones, so nothing
  // may be deleted.
  base::files::Remove(
      Path("package/AssetBundles/AssetBundleRemoteFiles-" + packaged.remoteConfigSign + ".txt"));
  Initialize();
  const std::string stale = WriteFile("data/AssetBundles/ui_gone-0123456789abcdef", "old");
  EXPECT_FALSE(patch->InitializeParams(cdn.Address(), "", "", false, false));
  EXPECT_TRUE(base::files::IsFile(stale));
  // The clean-up is not marked as done, so a later start can still make up for it.
  EXPECT_NE(Preferences::GetInt("Patch.DeleteUnusedFiles"), 0);
}

TEST_F(PatchManagerTest, RemoteBundlesComeOnDemandAndBatchesShareATransfer) {
  const Version remote = Publish(kPackaged, kRemote);
  lua.Globals().Set("remoteSign", remote.remoteConfigSign);
  const std::string remoteManifest =
      "/AssetBundles/Android/AssetBundleRemoteFiles-" + remote.remoteConfigSign + ".txt";
  // The first transfer arrives altered and the second whole, which covers a refusal and a retry in
  // one process.
  cdn.SetFault(remoteManifest, {.change = 0, .times = 1});
  lua.DoString(R"(
    pm = Framework.PatchManager.Instance
    pm:InitializeParams(root, '', remoteSign, false, false)
    pm:LoadRemoteManifest(function(ok) loaded = ok end)
  )");
  RunUntil([&] { return !lua.DoString("return loaded").IsNull(); });
  EXPECT_EQ(lua.DoString("return loaded"), base::Value(false));  // its sign did not match
  // A remote sign is saved only once its manifest has been checked.
  EXPECT_FALSE(Preferences::HasKey("Patch.RemoteConfigSign"));
  lua.DoString("loaded = nil; pm:LoadRemoteManifest(function(ok) loaded = ok end)");
  RunUntil([&] { return !lua.DoString("return loaded").IsNull(); });
  EXPECT_EQ(lua.DoString("return loaded"), base::Value(true));
  EXPECT_EQ(cdn.Requests(remoteManifest), 2);
  EXPECT_EQ(Preferences::GetString("Patch.RemoteConfigSign"), remote.remoteConfigSign);
  // Scripts name a remote bundle by its path; 'Remote/Hat/7/' stands for remote_hat_7, in lower
  // case with underscores and no final slash.
  EXPECT_EQ(lua.DoString("return pm:IsRemoteFileDownloaded('Remote/Hat/7/')"), base::Value(false));
  EXPECT_EQ(lua.DoString("return pm:GetRemoteFileDownloadBytes({'Remote/Hat/7/', 'Remote/Hat/8/'})")
                .As<double>(),
            3 + 9);

  const std::string hat = CdnPath("remote_hat_7", "hat");
  // The delay keeps the transfer open while the second batch asks for the same file.
  cdn.SetFault(hat, {.delay = 0.2, .times = 1});
  lua.DoString(R"(
    done = {}
    first = pm:DownloadRemoteFile({'Remote/Hat/7/'}, function(ok) done[#done + 1] = ok end, nil)
    pm:DownloadRemoteFile({'Remote/Hat/7/', 'Remote/None/1/'},
                          function(ok) done[#done + 1] = ok end, nil)
  )");
  // Two batches, one transfer: the second request joins the one already running.
  EXPECT_EQ(patch->LoadingFileCount(), 1);
  RunUntil([&] { return lua.DoString("return #done").As<int>() == 2; });
  // Both batches succeed, the second in spite of an unknown name, which is logged and passed over.
  // The 3 is what the first call returned, the bytes it has to fetch.
  EXPECT_EQ(lua.DoString("return tostring(done[1]) .. tostring(done[2]) .. tostring(first)"),
            base::Value("truetrue3"));
  EXPECT_EQ(cdn.Requests(hat), 1);
  EXPECT_EQ(lua.DoString("return pm:IsRemoteFileDownloaded('Remote/Hat/7/')"), base::Value(true));
  EXPECT_THAT(LogLines(),
              testing::Contains(testing::EndsWith("The file is not exist: remote_none_1")));

  // The file is on disk by now, so the callback runs before DownloadRemoteFile returns; scripts
  // must be ready for an answer inside the call.
  lua.DoString(R"(
    pm:DownloadRemoteFile({'Remote/Hat/7/'}, function(ok) inside = ok end, nil)
    answeredInside = inside
  )");
  EXPECT_EQ(lua.DoString("return answeredInside"), base::Value(true));
}

TEST_F(PatchManagerTest, SevenTransfersRunAtOnce) {
  Files many = kPackaged;
  for (int i = 0; i < 10; ++i)
    many.emplace_back("ui_n" + std::to_string(i), "n" + std::to_string(i));
  const Version newer = Publish(many, {});
  for (int i = 0; i < 10; ++i) {
    // The delay is far longer than the test, so no transfer finishes and frees its place for
    // another.
    cdn.SetFault(CdnPath("ui_n" + std::to_string(i), "n" + std::to_string(i)), {.delay = 3600});
  }
  EXPECT_TRUE(patch->InitializeParams(cdn.Address(), newer.configSign, "", false, false));
  bool listed = false;
  patch->LoadPatchManifest(base::Function([&](bool, double) { listed = true; }));
  RunUntil([&] { return listed; });
  // Neither callback is set, which the manager has to accept.
  patch->UpdatePatch({}, {});
  // One request for the manifest, then seven of the ten new bundles.
  RunUntil([&] { return cdn.AllRequests() == 1 + 7; });
  // An eighth transfer would have these frames to start in before the counts are checked again.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(patch->LoadingFileCount(), 7);
  EXPECT_EQ(cdn.AllRequests(), 1 + 7);
}

// The peak of the resident memory since the last reset, in bytes.
uint64_t PeakMemory() {
  const std::string status = base::files::Read("/proc/self/status");
  const size_t at = status.find("VmHWM:");
  // Skips the six characters of "VmHWM:"; stoull passes over the blanks and stops at the unit.
  // Linux gives the value in kB, hence the 1024. Zero means that the line was not found.
  return at == std::string::npos ? 0 : std::stoull(status.substr(at + 6)) * 1024;
}

TEST_F(PatchManagerTest, ABigBundleStreamsToTheDiskWithoutBeingHeldInMemory) {
  // 64 MiB, large enough for a copy held in memory to stand out from ordinary allocations.
  constexpr size_t kSize = size_t(64) << 20;
  const std::string cdnFolder = Path("cdn/AssetBundles/Android");
  // The final name contains the sign, which is known only after the last byte, so the file is
  // written under a temporary name first.
  const std::string temporary = WriteFile("cdn/AssetBundles/Android/big.part", "");
  base::Digest digest(base::Digest::Kind::Sha256);
  std::string chunk(1 << 20, '\0');
  // Builds the file in 64 pieces of 1 MiB, hashing each as it is appended, so that the test does
  // not hold the bundle in memory either.
  for (size_t written = 0; written < kSize; written += chunk.size()) {
    for (size_t i = 0; i < chunk.size(); i += 64) chunk[i] = static_cast<char>(written / 64 + i);
    digest.Add(chunk);
    base::files::Append(temporary, chunk);
  }
  engine::Hash128 hash;
  const std::string sha256 = digest.Finish();
  // The hash is the start of the SHA-256 digest, cut to the size of Hash128.
  std::memcpy(hash.bytes.data(), sha256.data(), hash.bytes.size());
  const std::string signedName = "ui_big-" + hash.ToString().substr(8, 16);
  base::files::Move(temporary, cdnFolder + "/" + signedName);
  const std::string manifest = "ui_big|" + hash.ToString() + "|" + std::to_string(kSize) + "\n";
  // Signed and SignOf both work from the manifest's text, so the sign passed to Update below leads
  // to this file.
  WriteFile("cdn/AssetBundles/Android/" + Signed("AssetBundleFiles.txt", manifest), manifest);

  // The peak from here on: what the transfer adds.
  std::ofstream("/proc/self/clear_refs") << "5";
  const uint64_t before = PeakMemory();
  // Zero would mean that no peak could be read, and the difference below would say nothing.
  ASSERT_GT(before, 0u);
  EXPECT_THAT(Update(SignOf(manifest)).update, testing::ElementsAre(true));
  const uint64_t added = PeakMemory() - before;
  std::printf("peak memory added by a bundle of %zu MiB: %.1f MiB\n", kSize >> 20,
              static_cast<double>(added) / (1 << 20));
  // Half the bundle's size: buffers fit under it, a full copy does not.
  EXPECT_LT(added, uint64_t(32) << 20);
  EXPECT_EQ(base::files::Size(Path("data/AssetBundles/" + signedName)), kSize);
}

}  // namespace

namespace {

TEST_F(PatchManagerTest, EveryTransferFromTheCdnIsReportedAsADownload) {
  // Must be on before the first transfer, since the reports are gathered while transfers run.
  QuenMoor::CorVane::NetStat::NetStatConfig::IsStatEnabled(true);
  // Frames move the clock, so that transfers take time; far from the stall limit.
  stepSeconds = 0.02;
  // At 0.02 seconds a frame, 50,000 frames without progress would be needed to reach this limit.
  patch->SetProgressTimeout(1000);
  const Version newer = Publish(kNewer, {});
  cdn.SetFault(CdnPath("ui_c", std::string(3000, 'c')), {.status = 503, .times = 1});
  EXPECT_THAT(Update(newer.configSign).update, testing::ElementsAre(false));
  EXPECT_THAT(Update(newer.configSign).update, testing::ElementsAre(true));

  // The manifest and the two changed bundles, then the one that failed. A transfer still running
  // when its batch failed is followed by the next attempt too, and each follower reports it.
  std::map<std::string, std::vector<int64_t>> codes;  // bundle, the code of each report
  for (const auto& event : TakeQueuedNetworkEvents()) {
    EXPECT_TRUE(event.iscdn());
    // The first four characters after the last slash tell the files apart: "Asse" for the
    // manifest, "lua_" and "ui_c" for the bundles.
    const std::string name = event.url().substr(event.url().rfind('/') + 1, 4);
    codes[name].push_back(event.errorcode());
    // Time and size are checked on successful transfers only.
    if (!event.success()) continue;
    EXPECT_GT(event.downloadtime(), 0);
    if (name == "ui_c") EXPECT_EQ(event.filesize(), 3000);
  }
  // The status 503 is reported as 1503, and the retry's success as 0, in that order.
  EXPECT_THAT(codes["ui_c"], testing::ElementsAre(1503, 0));
  // One report over two attempts: the second finds the manifest on disk.
  EXPECT_THAT(codes["Asse"], testing::ElementsAre(0));
  // The number of reports depends on whether this transfer was still running when the batch
  // failed, so only their codes are checked.
  EXPECT_THAT(codes["lua_"], testing::Each(0));
  // The lookups above add any name that was absent, so three means that nothing else was reported.
  EXPECT_EQ(codes.size(), 3u);
}

TEST_F(PatchManagerTest, AStalledTransferIsReportedAsATimeOut) {
  QuenMoor::CorVane::NetStat::NetStatConfig::IsStatEnabled(true);
  const Version newer = Publish(kNewer, {});
  cdn.SetFault(CdnPath("ui_c", std::string(3000, 'c')), {.stall = 10});
  // The clock waits for this file, so that ui_c is the only transfer left to time out.
  const std::string otherStaged =
      Path("data/AssetBundlesTemp/" + Signed("lua_common", "print('two')"));
  Update(newer.configSign, [&] { return base::files::IsFile(otherStaged); });
  int timeouts = 0;
  for (const auto& event : TakeQueuedNetworkEvents()) {
    // 120 is the code that a time-out is reported under; other events belong to transfers that
    // ended normally.
    if (event.errorcode() != 120) continue;
    ++timeouts;
    EXPECT_EQ(event.errorstr(), "timeout");
    EXPECT_THAT(event.url(), testing::HasSubstr("ui_c"));
  }
  // One stalled transfer gives exactly one time-out report, even though frames go on after the
  // update has failed.
  EXPECT_EQ(timeouts, 1);
}

}  // namespace
