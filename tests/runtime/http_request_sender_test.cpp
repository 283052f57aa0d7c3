#include <httplib.h>

#include "corvane/netstat/net_stat4_short_conn.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "runtime/download/http_request_sender.h"
#include "runtime/host/manager.h"
#include "runtime/runtime.h"
#include "tests/runtime/statistics_queue.h"
#include "tests/support/process_test.h"

using namespace Framework;

namespace {

class HttpRequestSenderTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeRuntime); }

  HttpRequestSenderTest() {
    server.Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
      out.set_content(in.body + "|" + in.get_header_value("X-A") + "|" +
                          std::to_string(in.has_header("X-B")) + "|" +
                          in.get_header_value("Content-Length"),
                      "text/plain");
    });
    // Long enough for a timing of at least a millisecond.
    server.Post("/slow", [](auto&, httplib::Response& out) {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      out.set_content("slow", "text/plain");
    });
    server.Post("/gone", [](auto&, httplib::Response& out) {
      out.status = 404;
      out.set_content("gone", "text/plain");
    });
    root = base::Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    auto boot = engine::SceneObject::Create("boot");
    boot->AddComponent<Manager>()->AddComponent<HTTPRequestSender>();
    lua.DoString(R"(
      results = {}
      sender = Framework.HTTPRequestSender.Instance
      sender:Initialize(function(i, bytes) results[i] = 'ok ' .. bytes end,
                        function(i, text) results[i] = 'error ' .. text end)
    )");
  }
  ~HttpRequestSenderTest() override {
    base::ResetProcess();
    server.stop();
    thread.join();
  }
  void Step() override { engine::RunFrame(1.0 / 60); }

  base::Value Result(int index) { return lua.DoString(base::Format("return results[{0}]", index)); }

  httplib::Server server;
  std::thread thread;
  std::string root;
  script::State lua;
};

TEST_F(HttpRequestSenderTest, AnswersReachTheCallbackOfTheirKindWithTheScriptsNumber) {
  lua.Globals().Set("root", root);
  lua.DoString(R"(
    sender:Send(root .. '/echo', {'X-A', '1', 'X-B'}, 'body', 5, 1, 12345678901234, 0)
    sender:Send(root .. '/echo', nil, nil, 5, 2, 0, 0)
    sender:Send(root .. '/gone', nil, 'x', 5, 3, 0, 1)
    sender:Send('http://127.0.0.1:1/closed', nil, 'x', 5, 4, 0, 0)
    sender:Send('ftp://127.0.0.1/odd', nil, 'x', 5, 5, 0, 0)
  )");
  RunUntil([&] {
    for (int i = 1; i <= 5; ++i) {
      if (Result(i).IsNull()) return false;
    }
    return true;
  });
  EXPECT_EQ(Result(1), base::Value("ok body|1|0|4"));  // a name without a value is dropped
  EXPECT_EQ(Result(2), base::Value("ok ||0|0"));
  EXPECT_EQ(Result(3), base::Value("error HTTP/1.1 404 Not Found"));
  EXPECT_THAT(Result(4).AsString(), testing::StartsWith("error "));
  // Neither a network nor an HTTP error, and yet no answer: it is an error all the same.
  EXPECT_EQ(Result(5), base::Value("error unsupported protocol"));
}

TEST_F(HttpRequestSenderTest, ARestartSilencesRequestsInFlightUntilTheScriptsInitializeAgain) {
  lua.Globals().Set("root", root);
  lua.DoString("sender:Send(root .. '/echo', nil, 'a', 5, 1, 0, 0)");
  HTTPRequestSender::Instance->Restart();
  // Sent after it, so done after it.
  auto later = engine::WebRequest::Post(root + "/echo", "later");
  Await(later->Send());
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_TRUE(Result(1).IsNull());
  lua.DoString(R"(
    sender:Initialize(function(i, bytes) results[i] = 'late ' .. bytes end, function() end)
    sender:Send(root .. '/echo', nil, 'c', 5, 3, 0, 0)
  )");
  RunUntil([&] { return !Result(3).IsNull(); });
  EXPECT_EQ(Result(3), base::Value("late c||0|1"));
}

TEST_F(HttpRequestSenderTest, EveryCallToTheNetworkIsReportedAsAnAPICall) {
  namespace NetStat = QuenMoor::CorVane::NetStat;
  NetStat::NetStatConfig::IsStatEnabled(true);
  // Calls below this prefix are folded into the statistics of their server.
  auto rules = std::make_shared<std::vector<Quenmoor::Corvane::Proto::GameReqFixConfig>>(1);
  (*rules)[0].set_urlprefix(root + "/slow?folded");
  (*rules)[0].set_srvdomain("game.test");
  NetStat::NetStatConfig::ReqFixCfg(rules);
  lua.Globals().Set("root", root);
  lua.DoString(R"(
    sender:Send(root .. '/slow', nil, 'x', 5, 1, 12345, 2)
    sender:Send(root .. '/gone', nil, 'x', 5, 2, 777, 1)
    sender:Send('http://127.0.0.1:1/closed', nil, 'x', 5, 3, 0, 4)
    sender:Send('ftp://127.0.0.1/odd', nil, 'x', 5, 4, 0, 0)
    sender:Send(root .. '/slow?folded', nil, 'x', 5, 5, 0, 0)
  )");
  RunUntil([&] {
    for (int i = 1; i <= 5; ++i) {
      if (Result(i).IsNull()) return false;
    }
    return true;
  });
  auto events = TakeQueuedNetworkEvents();
  ASSERT_EQ(events.size(), 3u);
  std::ranges::sort(events, {}, [](const auto& event) { return event.connsid(); });
  const auto& closed = events[0];
  EXPECT_EQ(closed.errorcode(), 121);
  EXPECT_EQ(closed.errorstr(), "network_error");
  EXPECT_EQ(closed.connretriedtimes(), 4);
  const auto& answered = events[2];
  EXPECT_TRUE(answered.success());
  EXPECT_FALSE(answered.iscdn());
  EXPECT_EQ(answered.url(), root + "/slow");
  EXPECT_EQ(answered.filesize(), 4);
  EXPECT_GE(answered.downloadtime(), 3);
  EXPECT_EQ(answered.connretriedtimes(), 0);  // the call that answered is the one that counts
  const auto& gone = events[1];
  EXPECT_FALSE(gone.success());
  EXPECT_EQ(gone.errorcode(), 1404);
  EXPECT_EQ(gone.errorstr(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(gone.connretriedtimes(), 1);
  const auto folded = NetStat::NetStat4ShortConn::Instance()->FixSession("game.test");
  ASSERT_TRUE(folded);
  ASSERT_EQ(folded->apiCallDurationArr.size(), 1u);
  EXPECT_GE(folded->apiCallDurationArr[0].latency, 3);
}

}  // namespace
