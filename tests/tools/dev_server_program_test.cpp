/*
 * Starts the dev server as a process of its own and checks it from outside: by its printed
 * addresses, its answers over HTTP, its exit code and the record it writes. A test waits for the
 * output before it looks for the port, since the address is known only from there. It signals the
 * server and waits for its end before it reads the record.
 */
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <regex>

#include "corvane/proto/logsrv_api.pb.h"
#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/net/http_client.h"
#include "tests/support/child_process.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

namespace {

using DevServerProgramTest = ProcessTest;

// A value inside maps, by its keys; fails the test when one is missing.
const base::Value& At(const base::Value& value, const std::string& key) {
  const base::Map& map = value.AsMap();
  const auto found = map.find(key);
  if (found == map.end()) throw std::runtime_error("no \"" + key + "\"");
  // The reference points into the value passed in, so that value has to outlive it.
  return found->second;
}

// Takes one key at a time: At(received, "requests", "/a.txt") finds "requests" first and looks up
// "/a.txt" inside it. The overload with a single key ends the recursion.
template <class... Keys>
const base::Value& At(const base::Value& value, const std::string& key, const Keys&... rest) {
  return At(At(value, key), rest...);
}

TEST_F(DevServerProgramTest, ItServesWithTheFaultsOfItsCommandLineUntilSignalled) {
  WriteFile("cdn/AssetBundles/a.txt", "abc");
  // With times=1 the fault spoils one request, so the first fetch below gets 503 and the second
  // gets the file.
  ChildProcess server({DEV_SERVER_PROGRAM, "--cdn", Path("cdn"), "--fault",
                       "/AssetBundles/a.txt=status=503,times=1"},
                      Path(""));
  // A line break means that the first line is complete, so the port in it cannot be cut short.
  server.WaitForOutput("\n");
  std::smatch found;
  // The match keeps iterators into this string, so it has to be a named variable that lives as
  // long as the match is used.
  const std::string output = server.Output();
  ASSERT_TRUE(std::regex_search(output, found,
                                std::regex("dev-server listening on (http://127.0.0.1:\\d+)\n")))
      << output;
  const std::string url = found[1].str() + "/AssetBundles/a.txt";
  EXPECT_EQ(Await(net::Fetch({.url = url})).status, 503);
  EXPECT_EQ(Await(net::Fetch({.url = url})).body, "abc");
  // The server has to handle SIGTERM and end by itself. If the signal killed it, Wait would give
  // 128 + 15 = 143.
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

// What a client sends, as the record that the program writes once it is told to stop, and the
// orders of its command line in the log server's answers.
TEST_F(DevServerProgramTest, ItRecordsWhatItReceivedWhenItStops) {
  namespace proto = quenmoor::corvane::proto;
  WriteFile("cdn/a.txt", "abc");
  // The orders come back in different places: the statistics mode and the size of 300 in the login
  // answer, the log window in the pull answer, and the record in a file after the stop.
  ChildProcess server({DEV_SERVER_PROGRAM, "--cdn", Path("cdn"), "--app-id", "app", "--app-secret",
                       "secret", "--statistics", "files", "--statistics-file-size", "300",
                       "--client-log-window", "60", "--record", Path("received.json")},
                      Path(""));
  // Waits for the kcp address because the regex below needs the HTTP line, which has to be out by
  // then.
  server.WaitForOutput("kcp://");
  std::smatch found;
  const std::string output = server.Output();
  ASSERT_TRUE(std::regex_search(output, found,
                                std::regex("dev-server listening on (http://127.0.0.1:\\d+)\n")))
      << output;
  httplib::Client client(found[1].str());
  // This request and the next make the count of 2 in the record.
  EXPECT_EQ(client.Get("/a.txt")->body, "abc");
  EXPECT_EQ(client.Get("/a.txt")->status, 200);
  // The five bytes of "hello" are the size that the record gives for this post.
  EXPECT_EQ(client.Post("/post/note", "hello", "text/plain")->status, 200);

  // The three log server calls build on each other: the device id from this answer goes into the
  // login, and the access token from the login goes into the pull.
  proto::LogSrvVerifyDeviceIDReq verify;
  verify.set_osversion("33");
  proto::LogSrvVerifyDeviceIDRsp verified;
  ASSERT_TRUE(verified.ParseFromString(
      client.Post("/logsrv/api/verify_device", verify.SerializeAsString(), "")->body));
  proto::LogSrvLoginReq login;
  login.set_appid("app");
  login.set_appsecret("secret");
  login.set_deviceid(verified.deviceid());
  proto::LogSrvLoginRsp loggedIn;
  ASSERT_TRUE(loggedIn.ParseFromString(
      client.Post("/logsrv/api/login", login.SerializeAsString(), "")->body));
  EXPECT_TRUE(loggedIn.cfg().statisticsenable());
  EXPECT_EQ(loggedIn.cfg().filesizelimit(), 300);
  proto::LogSrvPullReq pull;
  pull.set_uid("player-1");
  proto::LogSrvPullRsp pulled;
  ASSERT_TRUE(
      pulled.ParseFromString(client
                                 .Post("/logsrv/api/pull?AccessToken=" + loggedIn.accesstoken(),
                                       pull.SerializeAsString(), "")
                                 ->body));
  // The log window is given in milliseconds since the epoch, and the present moment has to lie
  // strictly inside it.
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  EXPECT_TRUE(pulled.clientlogcfg().enabled());
  EXPECT_LT(pulled.clientlogcfg().logtimestart(), now);
  EXPECT_GT(pulled.clientlogcfg().logtimeend(), now);
  // The record must not exist while the server still runs.
  EXPECT_FALSE(base::files::IsFile(Path("received.json")));

  server.Signal(SIGTERM);
  // Waiting for the exit makes sure that the record is complete before it is read.
  EXPECT_EQ(server.Wait(), 0);
  const base::Value received = base::ParseJson(base::files::Read(Path("received.json")));
  EXPECT_EQ(At(received, "requests", "/a.txt").As<int64_t>(), 2);
  // The pull was sent with an access token in its query, yet it is counted under the bare path.
  EXPECT_EQ(At(received, "requests", "/logsrv/api/pull").As<int64_t>(), 1);
  const base::List& posts = At(received, "posts").AsList();
  // The log server calls were posts too, but this list holds just the one sent under /post.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(At(posts[0], "path").AsString(), "/post/note");
  EXPECT_EQ(At(posts[0], "size").As<int64_t>(), 5);
  const base::Value& log = At(received, "logServer");
  EXPECT_EQ(At(log, "verifications").AsList().size(), 1u);
  ASSERT_EQ(At(log, "logins").AsList().size(), 1u);
  EXPECT_EQ(At(At(log, "logins").AsList()[0], "deviceId").AsString(), verified.deviceid());
  ASSERT_EQ(At(log, "pulls").AsList().size(), 1u);
  EXPECT_EQ(At(At(log, "pulls").AsList()[0], "uid").AsString(), "player-1");
  EXPECT_TRUE(At(log, "refused").AsMap().empty());
  EXPECT_TRUE(At(received, "store").AsList().empty());
  // No game client connected, but the counter has to be there with a zero, as At throws on a
  // missing key.
  EXPECT_EQ(At(received, "gameServers", "ws", "echoed").As<int64_t>(), 0);
}

TEST_F(DevServerProgramTest, HelpAndBadOrders) {
  const ProgramRun help = RunProgram({DEV_SERVER_PROGRAM, "--help"}, Path(""));
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, testing::HasSubstr("/_dev/fault"));
  // The path is well formed here and the key is not, so the program has to stop with this one line
  // on its error stream.
  const ProgramRun bad = RunProgram({DEV_SERVER_PROGRAM, "--fault", "/a.txt=loud=1"}, Path(""));
  EXPECT_NE(bad.status, 0);
  EXPECT_EQ(bad.err, "dev-server: fault: unknown key \"loud\"\n");
  // This order has a key and a value but no path in front, which gives a different message.
  const ProgramRun noPath = RunProgram({DEV_SERVER_PROGRAM, "--fault", "status=1"}, Path(""));
  EXPECT_THAT(noPath.err, testing::HasSubstr("expected /PATH=KEY=VALUE"));
}

}  // namespace
