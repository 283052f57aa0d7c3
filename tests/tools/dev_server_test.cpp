/*
 * Runs the dev server inside the test process and talks to it with the HTTP client, while the
 * server object is there to set faults and read counters directly. A fault belongs to a path and
 * spoils the answers for it until it is used up, replaced or cleared. The tests set faults both
 * through the object and over HTTP, and the last one checks the parser alone.
 */
#include "tools/dev-server/dev_server.h"

#include "platform/base/data/json.h"
#include "platform/base/system/global.h"
#include "platform/net/http_client.h"
#include "tests/support/process_test.h"

using namespace net;
using devserver::DevServer, devserver::Fault, devserver::ParseFault;

namespace {

// Sixteen bytes that each name their own offset in hex, so a cut or changed body shows at once
// where it was spoiled.
constexpr std::string_view kBody = "0123456789abcdef";

class DevServerTest : public ProcessTest {
 protected:
  DevServerTest() {
    WriteFile("cdn/AssetBundles/Android/lua_common-0123456789abcdef.ab", kBody);
    // This file lies beside the cdn folder, so one step up from the served root would reach it.
    WriteFile("secret.txt", "outside the CDN");
    root = server.Start();
  }
  // The client's idle connections would hold up the server's stop.
  ~DevServerTest() override { base::ResetProcess(); }

  HttpResponse Get(const std::string& path, double stallTimeout = 0) {
    return Await(Fetch({.url = root + path, .stallTimeout = stallTimeout}));
  }

  const std::string kPath = "/AssetBundles/Android/lua_common-0123456789abcdef.ab";
  // The base class has made the scratch folder before this initializer calls Path. Members go
  // after the destructor's body, so the client is reset before the server is destroyed.
  DevServer server{Path("cdn")};
  std::string root;
};

TEST_F(DevServerTest, ServesTheCdnFolderAndNothingOutsideIt) {
  const HttpResponse found = Get(kPath);
  EXPECT_EQ(found.status, 200);
  EXPECT_EQ(found.body, kBody);
  EXPECT_EQ(Get("/AssetBundles/none.ab").status, 404);
  // %2e is an encoded dot, so the server sees a step up once it has decoded the path. The next
  // request does the same from a folder further down.
  EXPECT_EQ(Get("/%2e%2e/secret.txt").status, 404);
  EXPECT_EQ(Get("/AssetBundles/%2e%2e/%2e%2e/secret.txt").status, 404);
  // Requests are counted by path: the three that were not found do not add to this one.
  EXPECT_EQ(server.Requests(kPath), 1);
}

TEST_F(DevServerTest, EachFaultSpoilsTheAnswerAsOrdered) {
  struct Case {
    std::string order;
    HttpOutcome outcome;
    int status;
    std::string body;  // of what arrived
  };
  std::string changed(kBody);
  // Turns every bit of the byte at offset 3, as the change=3 order does: '3' is 0x33 and becomes
  // 0xcc.
  changed[3] ^= '\xff';
  const Case cases[] = {
      {"status=503", HttpOutcome::Answered, 503, "fault 503\n"},
      {"cut=5", HttpOutcome::Failed, 200, "01234"},
      {"change=3", HttpOutcome::Answered, 200, changed},
      {"change=99", HttpOutcome::Answered, 200, std::string(kBody)},  // beyond the end
      {"stall=4", HttpOutcome::TimedOut, 200, "0123"},
      {"delay=0.2,status=404", HttpOutcome::Answered, 404, "fault 404\n"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.order);
    // Each order replaces the one before on the same path, so no clearing is needed between the
    // cases.
    server.SetFault(kPath, ParseFault(each.order));
    // Half a second is longer than the delay of 0.2 s, so that case is still answered, while
    // stall=4 runs into the limit after four bytes.
    const HttpResponse response = Get(kPath, 0.5);
    EXPECT_EQ(response.outcome, each.outcome);
    // The status is compared for complete answers alone; the body is compared in every case, as
    // the part that did arrive.
    if (response.outcome == HttpOutcome::Answered) EXPECT_EQ(response.status, each.status);
    EXPECT_EQ(response.body, each.body);
  }
  server.ClearFaults();
  // The last order had no count, so it would still spoil this answer without the clearing.
  EXPECT_EQ(Get(kPath).body, kBody);
}

TEST_F(DevServerTest, AFaultLastsForTheRequestsItWasOrderedForAndADelayHoldsTheAnswer) {
  server.SetFault(kPath, ParseFault("status=500,times=2"));
  EXPECT_EQ(Get(kPath).status, 500);
  EXPECT_EQ(Get(kPath).status, 500);
  EXPECT_EQ(Get(kPath).status, 200);

  // A delay holds the whole answer back; stopping the server ends the wait.
  server.SetFault(kPath, ParseFault("delay=3600"));
  // The limit of 0.2 s ends the client's wait, but the server still holds the answer when the test
  // finishes.
  const HttpResponse late = Await(Fetch({.url = root + kPath, .timeout = 0.2}));
  EXPECT_EQ(late.outcome, HttpOutcome::TimedOut);
  EXPECT_EQ(late.body, "");
  // Three answered requests and the one that timed out: a request counts even when its answer is
  // held back.
  EXPECT_EQ(server.Requests(kPath), 4);
}

TEST_F(DevServerTest, FaultsAreOrderedAndClearedOverHttp) {
  const auto order = [&](const std::string& form) {
    return Await(Fetch({.url = root + "/_dev/fault",
                        .method = "POST",
                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .body = form}));
  };
  // The form uses the same keys as the text orders, with the path as one more field.
  EXPECT_EQ(order("path=" + kPath + "&status=418&times=1").status, 200);
  EXPECT_EQ(Get(kPath).status, 418);
  EXPECT_EQ(Get(kPath).status, 200);

  // This cut has no count and would last, so the whole body afterwards shows that the clearing
  // worked.
  EXPECT_EQ(order("path=" + kPath + "&cut=2").status, 200);
  EXPECT_EQ(Await(Fetch({.url = root + "/_dev/clear", .method = "POST"})).status, 200);
  EXPECT_EQ(Get(kPath).body, kBody);

  // One order has a key that does not exist, the other a known key whose value is not a number;
  // both are refused with 400.
  const HttpResponse unknown = order("path=/x&loud=1"), bad = order("path=/x&delay=soon");
  EXPECT_EQ(unknown.status, 400);
  EXPECT_EQ(unknown.body, "fault: unknown key \"loud\"\n");
  EXPECT_EQ(bad.status, 400);
  EXPECT_EQ(order("status=500").body, "fault: no path\n");
}

TEST_F(DevServerTest, PostsAreRecordedAndListed) {
  // The body holds a zero byte, so its length of 8 is given: a plain literal would end after
  // "line".
  const HttpResponse answer = Await(Fetch(
      {.url = root + "/post/logs/today", .method = "POST", .body = std::string("line\0two", 8)}));
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "ok");
  Await(Fetch({.url = root + "/post",
               .method = "POST",
               .headers = {{"Content-Type", "application/x-protobuf"}},
               .body = "\x08\x01"}));

  const std::vector<devserver::Posted> received = server.Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].path, "/post/logs/today");
  EXPECT_EQ(received[0].body, std::string("line\0two", 8));
  EXPECT_EQ(received[1].contentType, "application/x-protobuf");

  const base::Value listed = base::ParseJson(Get("/_dev/received").body);
  ASSERT_EQ(listed.AsList().size(), 2u);
  // The list gives the size and not the bytes: the second post was the two bytes 08 and 01.
  EXPECT_EQ(base::ToJson(listed.AsList()[1]),
            R"({"path":"/post","contentType":"application/x-protobuf","size":2})");
  // Single bodies are fetched by an index that starts at 0, so with two posts the index 2 is past
  // the end.
  EXPECT_EQ(Get("/_dev/received/0").body, std::string("line\0two", 8));
  EXPECT_EQ(Get("/_dev/received/2").status, 404);
}

TEST(FaultTextTest, BadWordsAreNamed) {
  // A count of -1 is accepted, while -2 is refused below.
  const Fault fault = ParseFault("stall=10,stall-seconds=0.5,times=-1");
  EXPECT_EQ(fault.stall, 10u);
  EXPECT_EQ(fault.stallSeconds, 0.5);
  EXPECT_EQ(fault.times, -1);
  // A stall time by itself does not order a stall: the offset stays 0.
  EXPECT_EQ(ParseFault("stall-seconds=2").stall, 0u);
  EXPECT_ERROR(ParseFault("cut=-3"), "fault cut: not a number: \"-3\"");
  EXPECT_ERROR(ParseFault("status"), "fault: expected KEY=VALUE: status");
  EXPECT_ERROR(ParseFault("times=-2"), "fault times");
}

}  // namespace
