// The sample as ./run plays it: the package's content, then the newer one from the CDN.
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "platform/engine/render/texture.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"
#include "tools/dev-server/dev_server.h"
#include "tools/dev-server/game_server.h"

using namespace base;

namespace {

using SampleTest = ProcessTest;

TEST_F(SampleTest, ItPlaysItsTourFromThePackageToTheNewerContent) {
  devserver::DevServer server(Path("cdn"));
  const std::string root = server.Start();
  for (const std::string& file : files::ListRecursively(SAMPLE)) {
    WriteFile("source" + file.substr(std::string(SAMPLE).size()), files::Read(file));
  }
  devserver::GameServer game;
  const std::string gameServer = "127.0.0.1:" + std::to_string(game.Start());
  WriteFile("source/Lua/Common/Server.lua",
            "return { address = \"" + root + "\", gameServer = \"" + gameServer + "\" }\n");
  const ProgramRun packed =
      RunProgram({PACK_PROGRAM, Path("source"), Path("package"), "--cdn", Path("cdn")}, Path(""));
  ASSERT_EQ(packed.status, 0) << packed.err;
  const std::string content = files::Read(Path("source/Lua/Common/Content.lua"));
  WriteFile("source/Lua/Common/Content.lua", ReplaceAll(content, "version = 1", "version = 2"));
  const ProgramRun newer =
      RunProgram({PACK_PROGRAM, Path("source"), Path("newer"), "--cdn", Path("cdn")}, Path(""));
  ASSERT_EQ(newer.status, 0) << newer.err;
  WriteFile("cdn/version.txt", newer.out);

  const ProgramRun run =
      RunProgram({CLIENT_PROGRAM, "--package", Path("package"), "--data", Path("data"), "--strict",
                  "--size", "810x1440", "--screenshot", Path("last.png")},
                 Path(""));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const size_t first = run.out.find("content version 1");
  const size_t second = run.out.find("content version 2", first);
  EXPECT_NE(first, std::string::npos) << run.out;
  // Both contents greet the game server and hear their greeting back.
  EXPECT_NE(run.out.find("game server: echoed (hello over TCP)", first), std::string::npos);
  EXPECT_NE(run.out.find("game server: echoed (hello over TCP)", second), std::string::npos);
  EXPECT_NE(second, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("the tour is over", second), std::string::npos) << run.out;
  // The start screen's bar is full at the end, in its gold, on the screen's green.
  const auto shot = engine::Texture2D::Decode(files::Read(Path("last.png")), "last");
  EXPECT_EQ(shot->GetPixel32(405, 432), (engine::Color32{242, 193, 78, 255}));
  EXPECT_GT(shot->GetPixel32(405, 1000).g, shot->GetPixel32(405, 1000).r + 30);
}

}  // namespace
