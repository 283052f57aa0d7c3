/*
 * Checks how an end point text is split into host and port, from C++ and from Lua, and how a host
 * becomes an IP address, where literals need no lookup and names are cached.
 */
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "runtime/runtime.h"
#include "runtime/util/utility.h"
#include "tests/support/process_test.h"

using namespace Framework;

namespace {

class EndPointTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeRuntime); }
};

TEST_F(EndPointTest, HostAndPortSplitAtTheLastColonThatBeginsNoScheme) {
  struct Case {
    std::string endPoint, host;
    int port;
  };
  const Case cases[] = {
      {"10.0.0.1:7000", "10.0.0.1", 7000},
      {"10.0.0.1", "10.0.0.1", 80},
      {"my-https-host", "my-https-host", 443},
      {"wss://game.invalid", "wss://game.invalid", 443},
      {"ws://game.invalid", "ws://game.invalid", 80},
      {"ws://10.0.0.5:8080", "ws://10.0.0.5", 8080},
      {"[::1]:7000", "[::1]", 7000},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Utility::ParseEndPoint(test.endPoint), std::pair(test.host, test.port))
        << test.endPoint;
  }
  // Everything after the last colon must be a number; a path or an empty port is an error.
  EXPECT_ERROR(Utility::ParseEndPoint("ws://10.0.0.5:8080/path"), "not a number: 8080/path");
  EXPECT_ERROR(Utility::ParseEndPoint("10.0.0.1:"), "not a number");

  script::State lua;
  EXPECT_EQ(lua.DoString("local host, port = Framework.Utility.ParseEndPoint('a.invalid:9') "
                         "return host .. ' ' .. port"),
            base::Value("a.invalid 9"));
}

TEST_F(EndPointTest, LiteralsAnswerAtOnceAndNamesFromTheCacheOnceLookedUp) {
  EXPECT_EQ(Utility::ParseIPAddress("[::1]").Result(), "::1");
  EXPECT_EQ(Utility::ParseIPAddress("127.0.0.1").Result(), "127.0.0.1");
  const auto first = Await(Utility::ParseIPAddress("ws://localhost"));
  ASSERT_TRUE(first.has_value());
  // The second answer is there before any lookup could end.
  const auto second = Utility::ParseIPAddress("ws://localhost");
  // Nothing waits between the call and this check, so only a cached answer can pass.
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result(), first);
  // A failed lookup ends as nullopt, not as an error.
  EXPECT_EQ(Await(Utility::ParseDNS("name.invalid")), std::nullopt);
}

}  // namespace
