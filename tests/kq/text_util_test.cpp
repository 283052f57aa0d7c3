#include "kq/text/text_util.h"

#include <set>

#include "kq/event/event.h"
#include "kq/kq_library.h"
#include "kq/text/address_util.h"
#include "kq/text/dynamic.h"
#include "platform/base/system/clock.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

class TextUtilTest : public ProcessTest {};

TEST_F(TextUtilTest, UrlParametersMatchWholeKeys) {
  const struct {
    std::string_view url, key;
    std::optional<std::string> value;
  } cases[] = {
      {"http://h/p?uid=5&id=7", "id", "7"},  {"http://h/p?id=7&uid=5", "id", "7"},
      {"http://h/p?a=1&b=&c=3", "b", ""},    {"http://h/p?a=x%20y", "a", "x%20y"},
      {"http://h/id=3", "id", std::nullopt}, {"http://h/p?uid=5", "id", std::nullopt},
  };
  for (const auto& [url, key, value] : cases) {
    EXPECT_EQ(Util::GetUrlParam(url, key), value) << url;
  }
  EXPECT_EQ(Util::GetUrlRaw("http://h/p?a=1?b"), "http://h/p");
  EXPECT_EQ(Util::GetUrlRaw("http://h/p"), "http://h/p");
  const Value pairs[] = {Value("a"), Value(1), Value("b"), Value(2), Value("c")};
  EXPECT_EQ(Util::ToUrlParamStr(pairs), "a=1&b=2");
}

TEST_F(TextUtilTest, PortsAndAddressesComeFromTheHost) {
  EXPECT_EQ(Util::GetPort("ws://host:8080/x"), 8080);
  EXPECT_EQ(Util::GetPort("tcp://host:123456"), 12345);
  EXPECT_EQ(Util::GetPort("host/no/port"), 0);

  const auto address = [&](std::string url) { return Await(Util::GetIPAddress(std::move(url))); };
  EXPECT_EQ(address("tcp://10.1.2.3:80"), "10.1.2.3");
  // A stock hosts file names both loopbacks, and the resolver may give either first.
  EXPECT_THAT(address("http://localhost:8080/p?x=1.2.3.4"), testing::AnyOf("127.0.0.1", "::1"));
  EXPECT_THAT(address("localhost"), testing::AnyOf("127.0.0.1", "::1"));
  EXPECT_EQ(address("http://no-such-host.invalid/"), std::nullopt);
  EXPECT_ERROR(address("tcp://10.1.2.300:80"), "not an IPv4 address");
  EXPECT_ERROR(address("1.2.3.4.5.6"), "not an address");
}

TEST_F(TextUtilTest, CaseRulesSplitWords) {
  const struct {
    std::string_view text, lower, underscore;
  } cases[] = {
      {"URLPath", "urlPath", "url_path"},
      {"URL", "url", "url"},
      {"AB1", "ab1", "ab_1"},
      {"Ab", "ab", "ab"},
      {"getURL2", "getURL2", "get_url_2"},
      {"myHTTPServer", "myHTTPServer", "my_http_server"},
      {"abc-def", "abc-def", "abc_def"},
      {"", "", ""},
  };
  for (const auto& [text, lower, underscore] : cases) {
    EXPECT_EQ(Util::StrBeginLowerCase(text), lower) << text;
    EXPECT_EQ(Util::ToUnderscoreCase(text), underscore) << text;
  }
  EXPECT_EQ(Util::StrBeginUpperCase("abcDef"), "ABCDef");
  EXPECT_EQ(Util::ToLowerENUS("ÀBÇ"), "àbç");
  EXPECT_EQ(StringExtend::ToUpperENUS("istanbul"), "ISTANBUL");
  EXPECT_TRUE(Util::StartsWith("Assets/UI.png", {"x", "assets/"}));
  EXPECT_TRUE(Util::EndsWith("Assets/UI.PNG", {".png"}));
  EXPECT_FALSE(Util::EndsWith("Assets/UI.PNG", {}));
}

TEST_F(TextUtilTest, VersionsCompareByParts) {
  EXPECT_LT(Util::CompareVersion("1.2", "1.10"), 0);
  EXPECT_EQ(Util::CompareVersion("2.0.1", "2.0.1"), 0);
  EXPECT_GT(Util::CompareVersion("1.0.0", "1.0"), 0);
  EXPECT_ERROR(Util::CompareVersion("1", "1.0"), "not a version");
  EXPECT_ERROR(Util::CompareVersion("1.x", "1.0"), "not a version");
}

TEST_F(TextUtilTest, ListsAreMergedAndPooled) {
  EXPECT_EQ(Util::MergeObjects({base::List{1, 2}, std::nullopt, base::List{3}}),
            (base::List{1, 2, 3}));
  base::List list = Util::GetList();
  list.resize(100);
  const Value* room = list.data();
  Util::RestoreList(std::move(list));
  base::List again = Util::GetList();
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.data(), room);
}

TEST_F(TextUtilTest, IdentifiersAreRandomAndTimesFollowTheClock) {
  std::set<std::string> ids;
  for (int i = 0; i < 5000; ++i) {
    const std::string id = Util::NewUUID();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(c); })) << id;
    ids.insert(id);
  }
  // The old scheme had at most 4,081 values.
  EXPECT_EQ(ids.size(), 5000u);

  base::ManualClock::Install()->SetUtc(base::DateTime::FromUnixMicroseconds(1'700'000'000'123'456));
  EXPECT_DOUBLE_EQ(Util::Timestamp(), 1'700'000'000'123.456);
}

TEST_F(TextUtilTest, ScriptsReachTheTextUtilities) {
  base::Types().Include(DescribeKq);
  script::State lua;
  EXPECT_EQ(lua.DoString("return kq.Util.StringToJSON('{\"a\":[1,2]}').a[2]"), Value(2.0));
  EXPECT_EQ(lua.DoString("return kq.Util.GetUrlParam('x?uid=1&id=2', 'id')"), Value("2"));
  EXPECT_EQ(lua.DoString("return kq.Util.ToUrlParamStr('a', 1, 'b', 'c')"), Value("a=1&b=c"));
  EXPECT_EQ(lua.DoString("return kq.Util.ToUrlParamStr({'a', 1, 'b'})"), Value("a=1"));
  EXPECT_EQ(lua.DoString("return kq.Util.ToUnderscoreCase('myHTTPServer')"),
            Value("my_http_server"));
  EXPECT_EQ(lua.DoString("return #kq.Util.NewUUID()"), Value(32.0));
  EXPECT_EQ(lua.DoString("return kq.StringExtend.ToLowerENUS('ABC')"), Value("abc"));
}

}  // namespace

namespace {

TEST(DynamicTest, ChangesAreAnnouncedOnlyOnceTheSignalWasAskedFor) {
  auto bag = std::make_shared<kq::Dynamic>();
  bag->Set("quiet", 1);
  std::vector<std::string> heard;
  bag->OnChanged().AddListener([&](kq::Event& event) {
    const base::List& args = *event.Args;
    heard.push_back(args[0].ToString() + ":" + args[1].ToString() + ":" + args[2].ToString());
  });
  bag->Set("a", 1);
  bag->Set("a", 1);  // the same value
  bag->Set("a", 2);
  bag->Set("a", nullptr);
  bag->Set("never", nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1:", "a:2:1", "a::2"}));
  EXPECT_EQ(bag->Clone()->Keys(), std::vector<std::string>{"quiet"});
  EXPECT_TRUE(bag->Clear().Keys().empty());
  EXPECT_EQ(bag->Get("quiet"), base::Value());
}

}  // namespace
