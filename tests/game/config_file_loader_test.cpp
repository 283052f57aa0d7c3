/*
 * Runs the config loader against a package folder, a persistent folder and a CDN that is a folder
 * or a local server, and checks which copy of a table is handed over, what stays on disk and how
 * failures are reported. The fixture writes the files and finishes Initialize before a test
 * begins. A test then sets the parameters, loads the manifest and loads the tables, in that order,
 * because the manifest decides which file each table name stands for. The loader answers through
 * callbacks, so the helpers run steps until the answer is in.
 */
#include "game/config/config_file_loader.h"

#include "corvane/netstat/net_stat_config.h"
#include "game/game.h"
#include "kq/core/gid.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "tests/kq/kq_test.h"
#include "tests/runtime/statistics_queue.h"
#include "tools/dev-server/dev_server.h"

using namespace base;
using Game::ConfigFileLoader;

namespace {

// The loader on a boot object, with kq's engine-side loads, a package, a persistent folder and a
// CDN folder read as files.
class ConfigFileLoaderTest : public KqTest {
 protected:
  ConfigFileLoaderTest() {
    Types().Include(Game::DescribeGame);
    Types().Include(kq::ulib::DescribeUlib);
    kq::Util::RegisterModule(kq::ulib::UlibLibrary());
    kq::Util::Notify(kq::GID::nb_launch);
    auto& device = Settings<engine::DeviceSettings>();
    // Both folders are set, and the files below written, before the loader exists, because
    // Initialize reads the package's manifest.
    device.persistentDataPath = Path("data");
    device.streamingDataPath = Path("package");
    // A manifest maps a table's plain file name to its current versioned one. A stored file
    // therefore counts as current by name: B-1.bytes is, B-0.bytes is a leftover.
    WriteFile("package/Config/ConfigManifest.txt",
              R"({"A.bytes": "A-1.bytes", "B.bytes": "B-1.bytes", "config_md5": "M-1.txt"})");
    WriteFile("package/Config/A-1.bytes", "packaged a");
    WriteFile("data/Config/B-1.bytes", "kept b");
    WriteFile("data/Config/B-0.bytes", "older b");
    WriteFile("data/Config/C-1.bytes", "");
    WriteFile("cdn/M-2.txt",
              R"({"A.bytes": "A-1.bytes", "B.bytes": "B-1.bytes", "C.bytes": "C-1.bytes"})");
    WriteFile("cdn/C-1.bytes", "downloaded c");
    loader = engine::SceneObject::Create("boot")->AddComponent<ConfigFileLoader>();
    // Initialize is spread over frames; the handle turns false once the routine has ended.
    const engine::Routine initialize = loader->StartRoutine(loader->Initialize());
    RunUntil([&] { return !initialize; });
  }

  // kq's retries wait for its timer: ticks of 20 s go past each delay at once.
  // kq's error lines reach the engine log too; nothing else may have failed.
  ~ConfigFileLoaderTest() override {
    // Errors() leaves the lines in place for this check and TakeErrors() removes them, so a test
    // that provokes an error without this colour tag has to take it.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("<color=#FF4500>")));
  }

  void Step() override {
    engine::RunFrame(1.0 / 60);
    kq::Util::Notify(kq::GID::nb_timer, 20000.0);
  }

  // The names in `required` come without the ".bytes" ending that the manifest's keys have. The
  // last argument is the time limit in seconds.
  void Params(std::vector<std::string> required, const std::string& manifest = "M-2.txt") {
    loader->InitializeParams(Path("cdn"), manifest, required, 10);
  }

  // (success, missing names) of LoadManifest.
  std::pair<bool, std::vector<std::string>> Manifest() {
    // The optional tells "not answered yet" from an answer of false. The callback writes to this
    // local variable, so the method must not return before it has been called.
    std::optional<std::pair<bool, std::vector<std::string>>> outcome;
    loader->LoadManifest(
        Function([&](bool ok, std::vector<std::string> missing) { outcome.emplace(ok, missing); }));
    RunUntil([&] { return outcome.has_value(); });
    return *outcome;
  }

  // "name=bytes " per table, then the outcome.
  std::string LoadAll() {
    std::string heard;
    bool done = false;
    // The comma makes both assignments run in the one statement: the outcome is appended, then the
    // wait is released. Tables are appended as they arrive, so tests search for them instead of
    // relying on their order.
    loader->LoadAllConfig(Function([&](bool ok) { heard += ok ? "ok" : "failed", done = true; }),
                          Function([&](std::string name, Bytes bytes) {
                            heard += name + "=" + std::string(bytes) + " ";
                          }));
    RunUntil([&] { return done; });
    return heard;
  }

  std::vector<std::string> Kept() {
    std::vector<std::string> names;
    for (const auto& file : files::List(Path("data/Config")))
      names.push_back(paths::FileName(file));
    // Sorted, so that the comparison does not depend on the order in which the folder is listed.
    std::sort(names.begin(), names.end());
    return names;
  }

  base::Ref<ConfigFileLoader> loader;
};

TEST_F(ConfigFileLoaderTest, TablesComeFromTheNearestCopyAndOnlyCurrentFilesStay) {
  EXPECT_EQ(loader->OriginConfigDict().at("config_md5"), "M-1.txt");
  Params({"A", "B", "C", "D"});
  // C's persistent copy is empty, so it must come; D is not in the manifest.
  EXPECT_EQ(Manifest(), std::make_pair(true, std::vector<std::string>{"C"}));
  const std::string heard = LoadAll();
  for (const char* table : {"A=packaged a ", "B=kept b ", "C=downloaded c "}) {
    EXPECT_THAT(heard, testing::HasSubstr(table));
  }
  // One table without a manifest entry makes the whole run fail, yet the other three are still
  // handed over.
  EXPECT_THAT(heard, testing::EndsWith("failed"));
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("config not found : D.bytes")));
  // B-0.bytes is gone because the manifest no longer names it. A-1.bytes is absent because the
  // package's copy was used without being stored here, and the manifest is kept next to the
  // tables.
  EXPECT_EQ(Kept(), (std::vector<std::string>{"B-1.bytes", "C-1.bytes", "M-2.txt"}));

  // With nothing required the run ends at once, and only the manifest stays.
  Params({});
  EXPECT_EQ(LoadAll(), "ok");
  EXPECT_EQ(Kept(), (std::vector<std::string>{"M-2.txt"}));
}

TEST_F(ConfigFileLoaderTest, ATableTheCdnLacksIsLookedForLocallyOnceMore) {
  WriteFile("cdn/M-3.txt", R"({"E.bytes": "E-1.bytes"})");
  Params({"E"}, "M-3.txt");
  // A table missing locally does not make the manifest fail; it is listed as one to download.
  EXPECT_EQ(Manifest(), std::make_pair(true, std::vector<std::string>{"E"}));
  EXPECT_EQ(LoadAll(), "failed");
  // The failed download is reported first as a load error and then once more by the local lookup.
  // Other lines may stand between them, so just these two are asked for.
  EXPECT_THAT(Errors(),
              testing::IsSupersetOf({testing::HasSubstr("config load error : E "),
                                     testing::HasSubstr("config not found in local : E.bytes")}));
  // The log keeps growing, so the count marks where the second run's lines begin.
  const size_t errors = Errors().size();
  // Without the fallback the failure stands as it is.
  loader->ConfigFailIgnore = false;
  EXPECT_EQ(LoadAll(), "failed");
  const auto later = Errors();
  EXPECT_THAT(std::vector<std::string>(later.begin() + errors, later.end()),
              testing::Not(testing::Contains(testing::HasSubstr("not found in local"))));
}

TEST_F(ConfigFileLoaderTest, ABadManifestIsNeitherStoredNorUsed) {
  WriteFile("cdn/M-4.txt", "{ not json");
  Params({"A"}, "M-4.txt");
  EXPECT_EQ(Manifest(), std::make_pair(false, std::vector<std::string>{}));
  EXPECT_FALSE(files::IsFile(Path("data/Config/M-4.txt")));
  // A bad copy stored earlier is deleted, so that the next try downloads it again.
  WriteFile("data/Config/M-4.txt", "[1, 2]");
  // This text is valid JSON but an array instead of a map of names, so it counts as bad too.
  EXPECT_EQ(Manifest().first, false);
  EXPECT_FALSE(files::IsFile(Path("data/Config/M-4.txt")));
  // One error for each of the two tries.
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ConfigFileLoaderTest, NamesThatLeadOutOfTheFolderFail) {
  WriteFile("cdn/M-5.txt", R"({"A.bytes": "../../escaped.bytes"})");
  // The manifest's entry, taken from data/Config, leads exactly to this file. It exists, so the
  // failure must come from the name and not from a missing file.
  WriteFile("escaped.bytes", "outside");
  Params({"A"}, "M-5.txt");
  EXPECT_EQ(Manifest(), std::make_pair(true, std::vector<std::string>{"A"}));
  EXPECT_EQ(LoadAll(), "failed");
  // The same rule for the manifest's own name: taken from the CDN folder, this path would reach a
  // manifest that is there and valid.
  Params({"A"}, "../cdn/M-2.txt");
  EXPECT_EQ(Manifest().first, false);
  std::string heard;
  // An absolute path is refused as well, and a refused update does not call its function.
  loader->UpdateConfig("A.bytes", "/etc/passwd", Function([&] { heard = "called"; }));
  RunUntil([&] { return TakeErrors().size() >= 1; });
  EXPECT_EQ(heard, "");
}

TEST_F(ConfigFileLoaderTest, AnUpdateHandsOverOneFileOrEndsTheRunInFlight) {
  Params({"A"});
  Manifest();
  std::string heard;
  // The key has the file ending, but the callback gets the bare table name, as it does in a full
  // run.
  loader->UpdateConfig("C.bytes", "C-1.bytes", Function([&](std::string name, Bytes bytes) {
                         heard = name + "=" + std::string(bytes);
                       }));
  RunUntil([&] { return !heard.empty(); });
  EXPECT_EQ(heard, "C=downloaded c");
  // The download also replaces the empty copy in the persistent folder.
  EXPECT_EQ(files::Read(Path("data/Config/C-1.bytes")), "downloaded c");

  // A run started again from inside its own completion keeps its callbacks.
  int runs = 0;
  std::string tables;
  // A std::function, so that the lambda can call itself through the variable it captures by
  // reference; that variable has to outlive both runs.
  std::function<void()> start = [&] {
    loader->LoadAllConfig(Function([&](bool) {
                            if (++runs == 1) start();
                          }),
                          Function([&](std::string name, Bytes) { tables += name; }));
  };
  start();
  RunUntil([&] { return runs == 2; });
  // One A from each run. If the loader cleared its callbacks after calling the completion, it
  // would wipe those of the second run, and the wait above would not end.
  EXPECT_EQ(tables, "AA");

  // An empty download fails whatever run is stored, here one whose table is still on its way.
  devserver::DevServer cdn(Path("cdn"));
  WriteFile("cdn/M-3.txt", R"({"E.bytes": "E-1.bytes"})");
  WriteFile("cdn/E-1.bytes", "slow e");
  // The stall holds back E's answer, so the run is still open when the update below fails.
  cdn.SetFault("/E-1.bytes", devserver::ParseFault("stall=0"));
  loader->InitializeParams(cdn.Start(), "M-3.txt", {"E"}, 10);
  const auto manifest = Manifest();
  ASSERT_TRUE(manifest.first);
  ASSERT_THAT(manifest.second, testing::ElementsAre("E"));
  WriteFile("cdn/F-1.bytes", "");
  bool failed = false;
  int completions = 0;
  loader->LoadAllConfig(Function([&](bool ok) { failed = !ok, ++completions; }), nullptr);
  // F belongs to no run, but its empty file ends the open one: the completion is called once, with
  // false, although E has not arrived.
  loader->UpdateConfig("F.bytes", "F-1.bytes", nullptr);
  RunUntil([&] { return failed; });
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(TakeErrors(),
              testing::Contains(testing::HasSubstr("The config is empty: F-1.bytes")));
  cdn.Stop();
}

TEST_F(ConfigFileLoaderTest, AnUpdateFromTheCdnIsReportedAsADownloadOrItsFailure) {
  QuenMoor::CorVane::NetStat::NetStatConfig::IsStatEnabled(true);
  devserver::DevServer cdn(Path("cdn"));
  const std::string root = cdn.Start();
  loader->InitializeParams(root, "M-2.txt", {"A"}, 10);
  Manifest();
  TakeQueuedNetworkEvents();  // the manifest's own load is kq's
  std::string heard;
  const auto update = [&](const std::string& key, const std::string& name) {
    // Cleared before each update, so a wait cannot be satisfied by the previous table's name.
    heard.clear();
    loader->UpdateConfig(key, name, Function([&](std::string table, Bytes) { heard = table; }));
  };
  update("C.bytes", "C-1.bytes");
  RunUntil([&] { return !heard.empty(); });
  auto events = TakeQueuedNetworkEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].url(), root + "/C-1.bytes");
  EXPECT_TRUE(events[0].success());
  // The length of "downloaded c" in bytes.
  EXPECT_EQ(events[0].filesize(), 12);

  update("D.bytes", "D-1.bytes");  // the CDN has none
  // A failed update does not call its function, so the wait watches the error log instead.
  RunUntil([&] { return !TakeErrors().empty(); });
  events = TakeQueuedNetworkEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].success());
  EXPECT_EQ(events[0].errorcode(), 1404);

  // One that does not answer within the loader's limit of a second was never answered.
  loader->InitializeParams(root, "M-2.txt", {"A"}, 1);
  WriteFile("cdn/G-1.bytes", "slow g");
  cdn.SetFault("/G-1.bytes", devserver::ParseFault("stall=0"));
  update("G.bytes", "G-1.bytes");
  RunUntil([&] { return !TakeErrors().empty(); });
  events = TakeQueuedNetworkEvents();
  // The timeout, too, is reported as exactly one event.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].success());
  EXPECT_EQ(events[0].errorcode(), 120);
  EXPECT_EQ(events[0].errorstr(), "timeout");
  cdn.Stop();
}

TEST_F(ConfigFileLoaderTest, GZipRoundTripsAndCutInputFails) {
  // The long run of one letter must shrink to a tiny fraction, and the different ending shows that
  // the data comes back complete to its last bytes.
  const Bytes text(std::string(300000, 'x') + "end");
  const Bytes packed = Game::DeCompressionHelper::CompressBytes(text);
  EXPECT_LT(packed.size(), 2000u);
  EXPECT_EQ(Game::DeCompressionHelper::Decompress(packed), text);
  // Twenty bytes are enough for the 10-byte GZip header, so the input starts out valid and breaks
  // off inside the data; the next case fails at the header itself.
  EXPECT_ERROR(Game::DeCompressionHelper::Decompress(Bytes(std::string(packed).substr(0, 20))),
               "GZip");
  EXPECT_ERROR(Game::DeCompressionHelper::Decompress(Bytes("not gzip")), "GZip");
  // A bare Lua state is enough here: the helper is called from a script, a Lua string goes in as
  // the bytes, and the same bytes come back.
  script::State lua;
  EXPECT_EQ(lua.DoString(
                "local h = Game.DeCompressionHelper return h.Decompress(h.CompressBytes('abc'))"),
            Value(Bytes("abc")));
}

}  // namespace
