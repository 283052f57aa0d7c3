#include <csignal>
#include <regex>

#include "platform/net/http_client.h"
#include "tests/support/child_process.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

namespace {

using DevServerProgramTest = ProcessTest;

TEST_F(DevServerProgramTest, ItServesWithTheFaultsOfItsCommandLineUntilSignalled) {
  WriteFile("cdn/AssetBundles/a.txt", "abc");
  ChildProcess server({DEV_SERVER_PROGRAM, "--cdn", Path("cdn"), "--fault",
                       "/AssetBundles/a.txt=status=503,times=1"},
                      Path(""));
  server.WaitForOutput("\n");
  std::smatch found;
  const std::string output = server.Output();
  ASSERT_TRUE(std::regex_search(output, found,
                                std::regex("dev-server listening on (http://127.0.0.1:\\d+)\n")))
      << output;
  const std::string url = found[1].str() + "/AssetBundles/a.txt";
  EXPECT_EQ(Await(net::Fetch({.url = url})).status, 503);
  EXPECT_EQ(Await(net::Fetch({.url = url})).body, "abc");
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

TEST_F(DevServerProgramTest, HelpAndBadOrders) {
  const ProgramRun help = RunProgram({DEV_SERVER_PROGRAM, "--help"}, Path(""));
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, testing::HasSubstr("/_dev/fault"));
  const ProgramRun bad = RunProgram({DEV_SERVER_PROGRAM, "--fault", "/a.txt=loud=1"}, Path(""));
  EXPECT_NE(bad.status, 0);
  EXPECT_EQ(bad.err, "dev-server: fault: unknown key \"loud\"\n");
  const ProgramRun noPath = RunProgram({DEV_SERVER_PROGRAM, "--fault", "status=1"}, Path(""));
  EXPECT_THAT(noPath.err, testing::HasSubstr("expected /PATH=KEY=VALUE"));
}

}  // namespace
