// The hot update as a person sees it: the real client, with the sample's update script, against a
// development server that holds a newer version. Whatever happens to the process or its writes,
// the next start runs one version whole, and a retry fetches only what did not arrive.
#include <csignal>
#include <regex>
#include <set>

#include "platform/base/data/random.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "tests/support/child_process.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"
#include "tools/dev-server/dev_server.h"

using namespace base;

namespace {

// Reads its version from two script bundles, and runs the sample's update.
constexpr std::string_view kMain = R"(
local Update = require("Common.Update")
local Common, Extra = require("Common.Version"), require("Extra.Version")

function Main()
  print(string.format("CONTENT common=%d extra=%d", Common, Extra))
  -- Seconds without a byte before a transfer counts as stalled.
  Framework.PatchManager.Instance:SetProgressTimeout(2)
  Update.Run(function(outcome, detail)
    print("OUTCOME " .. outcome .. " " .. tostring(detail))
    if outcome == "restarting" then
      Game.GameManager.Instance:RestartGame()
    else
      Engine.Application.Quit(outcome == "current" and 0 or 3)
    end
  end)
end

function DestroyGame()
  for name in pairs(package.loaded) do
    if name:find("^Common%.") or name:find("^Extra%.") then package.loaded[name] = nil end
  end
end
)";

constexpr int kBulkBundles = 3;

class UpdateTest : public ProcessTest {
 protected:
  UpdateTest() {
    root = server.Start();
    WriteSource("v1", 1);
    EXPECT_EQ(Pack("v1", "package").status, 0);
    WriteSource("v2", 2);
    const ProgramRun newer = Pack("v2", "newer");
    EXPECT_EQ(newer.status, 0) << newer.err;
    WriteFile("cdn/version.txt", newer.out);
    // What the update brings: the files of the newer package that the older one lacks.
    for (const std::string& file : files::List(Path("newer/AssetBundles"))) {
      const std::string name = paths::FileName(file);
      if (name.starts_with("AssetBundleBuildInfo") || name.starts_with("AssetBundleRemoteFiles") ||
          files::IsFile(Path("package/AssetBundles/" + name))) {
        continue;
      }
      updateFiles.push_back(name);
      // One after another over frames, so that there is more to interrupt.
      server.SetFault(CdnPath(name), Spread(name));
    }
  }

  void WriteSource(const std::string& name, int version) {
    WriteFile(name + "/Lua/Common/Main.lua", kMain);
    WriteFile(name + "/Lua/Common/Update.lua",
              files::Read(std::string(SAMPLE) + "/Lua/Common/Update.lua"));
    WriteFile(name + "/Lua/Common/Server.lua", "return { address = \"" + root + "\" }\n");
    WriteFile(name + "/Lua/Common/Version.lua", "return " + std::to_string(version) + "\n");
    WriteFile(name + "/Lua/Extra/Version.lua", "return " + std::to_string(version) + "\n");
    for (int part = 0; part < kBulkBundles; ++part) {
      Random random(version * 100 + part);
      std::string bytes(200'000, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random.NextBits());
      WriteFile(name + "/GameAssets/Bulk/Part" + std::to_string(part) + "/blob.bytes", bytes);
    }
  }

  ProgramRun Pack(const std::string& source, const std::string& package) {
    return RunProgram({PACK_PROGRAM, Path(source), Path(package), "--cdn", Path("cdn")}, Path(""));
  }

  static std::string CdnPath(const std::string& name) { return "/AssetBundles/Android/" + name; }
  devserver::Fault Spread(const std::string& name) const {
    const auto at = std::find(updateFiles.begin(), updateFiles.end(), name) - updateFiles.begin();
    return {.delay = 0.04 * static_cast<double>(at)};
  }

  std::vector<std::string> Client(const std::string& data) {
    return {CLIENT_PROGRAM, "--package", Path("package"), "--data", Path(data)};
  }

  // The versions that each start of the scripts saw, in order.
  static std::vector<std::string> Contents(const std::string& output) {
    std::vector<std::string> seen;
    const std::regex line("CONTENT common=(\\d+) extra=(\\d+)");
    for (auto at = std::sregex_iterator(output.begin(), output.end(), line);
         at != std::sregex_iterator(); ++at) {
      seen.push_back((*at)[1].str() + "/" + (*at)[2].str());
    }
    return seen;
  }

  static int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
      ++count;
    }
    return count;
  }

  // The files of the update that lie in the data folder, staged or moved.
  std::set<std::string> Arrived(const std::string& data) {
    std::set<std::string> arrived;
    for (const char* folder : {"AssetBundlesTemp", "AssetBundles"}) {
      const std::string path = Path(data + "/" + folder);
      if (!files::IsFolder(path)) continue;
      for (const std::string& file : files::List(path)) {
        const std::string name = paths::FileName(file);
        if (std::find(updateFiles.begin(), updateFiles.end(), name) != updateFiles.end()) {
          arrived.insert(name);
        }
      }
    }
    return arrived;
  }

  // A start that completes the update: it first runs one version whole, `first` when given.
  void ExpectUpdateCompletes(const std::string& data, std::optional<std::string> first) {
    const ProgramRun run = RunProgram(Client(data), Path(""));
    const std::vector<std::string> seen = Contents(run.out);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_FALSE(seen.empty()) << run.out << run.err;
    EXPECT_THAT(seen.front(), testing::AnyOf("1/1", "2/2")) << run.out;
    if (first) EXPECT_EQ(seen.front(), *first) << run.out;
    EXPECT_EQ(seen.back(), "2/2") << run.out;
  }

  std::map<std::string, int> Requests() const {
    std::map<std::string, int> requests;
    for (const std::string& name : updateFiles) requests[name] = server.Requests(CdnPath(name));
    return requests;
  }

  devserver::DevServer server{Path("cdn")};
  std::string root;
  std::vector<std::string> updateFiles;
};

TEST_F(UpdateTest, AKilledUpdateLeavesOneWholeVersionAndARetryFetchesOnlyWhatIsMissing) {
  ASSERT_EQ(updateFiles.size(), 4u + kBulkBundles);  // manifest, bundle manifest, Lua, bulk
  struct Point {
    std::string marker;
    int times;
    std::optional<std::string> next;  // what the next start runs; either version when absent
  };
  std::vector<Point> points = {{"Start load file:", 1, "1/1"}};
  for (size_t i = 1; i <= updateFiles.size(); ++i) {
    // The last file's arrival is followed at once by the moves and the commit.
    points.push_back({"Download file success:", static_cast<int>(i),
                      i < updateFiles.size() ? std::optional<std::string>("1/1") : std::nullopt});
  }
  points.push_back({"OUTCOME restarting", 1, "2/2"});
  points.push_back({"CONTENT common=2", 1, "2/2"});
  // In the middle of a body: the server holds it after its first bytes.
  const std::string stalled =
      *std::find_if(updateFiles.begin(), updateFiles.end(),
                    [](const auto& name) { return name.starts_with("bulk"); });
  points.push_back({"Start load file:" + root + CdnPath(stalled), 1, "1/1"});

  for (size_t i = 0; i < points.size(); ++i) {
    const Point& point = points[i];
    SCOPED_TRACE(point.marker + " #" + std::to_string(point.times));
    const std::string data = "data" + std::to_string(i);
    if (i + 1 == points.size())
      server.SetFault(CdnPath(stalled), devserver::ParseFault("stall=1000"));
    {
      ChildProcess client(Client(data), Path(""));
      client.WaitForOutput(point.marker, point.times);
      client.Signal(SIGKILL);
      EXPECT_EQ(client.Wait(), 128 + SIGKILL);
    }
    server.SetFault(CdnPath(stalled), Spread(stalled));
    const std::set<std::string> arrived = Arrived(data);
    const std::map<std::string, int> before = Requests();
    ExpectUpdateCompletes(data, point.next);
    const std::map<std::string, int> after = Requests();
    for (const std::string& name : arrived) {
      EXPECT_EQ(after.at(name), before.at(name)) << name << " was fetched again";
    }
  }
}

TEST_F(UpdateTest, AFailedWriteOrMoveFailsTheUpdateAndChangesNothingInUse) {
  // A folder where a file should go makes its write, or its move, fail.
  int run = 0;
  for (const char* folder : {"AssetBundlesTemp", "AssetBundles"}) {
    for (const std::string& name : updateFiles) {
      SCOPED_TRACE(std::string(folder) + "/" + name);
      const std::string data = "data" + std::to_string(run++);
      const std::string blocker = WriteFile(
          std::string(data).append("/").append(folder).append("/").append(name).append("/blocker"),
          "");
      const ProgramRun failed = RunProgram(Client(data), Path(""));
      EXPECT_EQ(failed.status, 3) << failed.out << failed.err;
      EXPECT_THAT(Contents(failed.out), testing::ElementsAre("1/1"));
      files::Remove(paths::Folder(blocker));
      ExpectUpdateCompletes(data, "1/1");
    }
  }
}

TEST_F(UpdateTest, ASpoiledTransferFailsTheUpdateOnceAndChangesNothingInUse) {
  const std::string lua = *std::find_if(updateFiles.begin(), updateFiles.end(),
                                        [](const auto& name) { return name.starts_with("lua_"); });
  const std::string manifest = updateFiles.front();
  ASSERT_TRUE(manifest.starts_with("AssetBundleFiles-"));
  int run = 0;
  for (const std::string& name : {manifest, lua}) {
    for (const char* fault : {"status=404", "cut=100", "change=40", "stall=100"}) {
      SCOPED_TRACE(name + " " + fault);
      const std::string data = "data" + std::to_string(run++);
      server.SetFault(CdnPath(name), devserver::ParseFault(fault));
      const ProgramRun failed = RunProgram(Client(data), Path(""));
      EXPECT_EQ(failed.status, 3) << failed.out << failed.err;
      EXPECT_THAT(Contents(failed.out), testing::ElementsAre("1/1"));
      // One answer, and it is false.
      EXPECT_EQ(Occurrences(failed.out, "OUTCOME "), 1) << failed.out;
      EXPECT_THAT(failed.out, testing::HasSubstr("OUTCOME failed"));
      server.SetFault(CdnPath(name), Spread(name));
      ExpectUpdateCompletes(data, "1/1");
    }
  }
}

}  // namespace
