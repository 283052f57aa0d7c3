#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "runtime/runtime.h"
#include "runtime/util/utility.h"
#include "tests/support/process_test.h"

using namespace Framework;
using namespace base;

namespace {

class EndPointTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeRuntime); }
};

TEST_F(EndPointTest, HostAndPortSplitAtTheLastColonAndTheHostKeepsItsScheme) {
  struct Case {
    std::string endPoint, host;
    int port;
  };
  const Case cases[] = {
      {"10.0.0.1:7000", "10.0.0.1", 7000},
      {"10.0.0.1", "10.0.0.1", 80},
      {"game-https.example", "game-https.example", 443},
      {"wss://10.0.0.5", "wss://10.0.0.5", 443},
      {"ws://10.0.0.5", "ws://10.0.0.5", 80},
      {"ws://10.0.0.5:8080", "ws://10.0.0.5", 8080},
      {"wss://host/path", "wss://host/path", 443},
      {"[::1]:7000", "[::1]", 7000},
      {"[::1]", "[::1]", 80},
      {"ws://[fe80::1]:65535", "ws://[fe80::1]", 65535},
      {"wss://[::1]", "wss://[::1]", 443},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Utility::ParseEndPoint(test.endPoint), std::pair(test.host, test.port))
        << test.endPoint;
  }
  for (const char* bad : {"ws://10.0.0.5:8080/path", "host:", "host:http", "host:0", "host:65536",
                          "host:-1", "host:+80", "host: 80", "[::1]:x"}) {
    EXPECT_ERROR(Utility::ParseEndPoint(bad), "is not a number from 1 to 65535") << bad;
  }
}

TEST_F(EndPointTest, LiteralsAnswerAtOnceAndNamesFromTheCacheOnceLookedUp) {
  for (const auto& [text, address] : std::initializer_list<std::pair<std::string, std::string>>{
           {"127.0.0.1", "127.0.0.1"}, {"[::1]", "::1"}, {"0:0::1", "::1"}}) {
    const auto literal = Utility::ParseIPAddress(text);
    ASSERT_TRUE(literal.IsDone()) << text;
    EXPECT_EQ(literal.Result(), address);
  }
  const auto first = Utility::ParseIPAddress("localhost");
  const std::optional<std::string> found = Await(first);
  ASSERT_TRUE(found.has_value());
  EXPECT_THAT(*found, testing::AnyOf("127.0.0.1", "::1"));
  const auto second = Utility::ParseIPAddress("localhost");
  ASSERT_TRUE(second.IsDone());  // from the cache, while a refresh runs
  EXPECT_EQ(second.Result(), found);

  // A scheme is stripped for the lookup but kept in the cache's key.
  EXPECT_EQ(Await(Utility::ParseDNS("ws://localhost")), found);
  EXPECT_TRUE(Utility::ParseIPAddress("ws://localhost").IsDone());
  EXPECT_EQ(Await(Utility::ParseIPAddress("nowhere.invalid")), std::nullopt);
}

TEST_F(EndPointTest, ScriptsSplitEndPointsAndWaitForLookups) {
  script::State lua;
  EXPECT_EQ(lua.DoString(R"(
    local host, port = Framework.Utility.ParseEndPoint("ws://10.0.0.5:8080")
    return host .. " " .. port)"),
            Value("ws://10.0.0.5 8080"));
  EXPECT_ERROR(lua.DoString("Framework.Utility.ParseEndPoint('10.0.0.1:x')"),
               "is not a number from 1 to 65535");
  lua.DoString(R"(
    literal = Framework.Utility.ParseIPAddress("[::1]")
    named = Framework.Utility.ParseDNS("localhost")
    missing = Framework.Utility.ParseIPAddress("nowhere.invalid"))");
  EXPECT_EQ(lua.DoString("return literal.isDone and literal.address"), Value("::1"));
  RunUntil([&] { return lua.DoString("return named.isDone and missing.isDone").As<bool>(); });
  EXPECT_EQ(lua.DoString("return named.address ~= nil and missing.address == nil"), Value(true));
}

}  // namespace
