#include "services/facebook_component.h"
#include "platform/vendor/desktop_social_login.h"
#include "tests/services/service_fixture.h"

namespace {

using vendor::DesktopSocialLogin;

class FacebookComponentTest : public ServiceTest {
 protected:
  FacebookComponentTest() {
    manager->AddComponent<Game::FacebookComponent>();
    Run("social = Game.FacebookComponent.Instance; got = {}");
  }
  DesktopSocialLogin& Social() { return DesktopSocialLogin::Instance(); }
};

TEST_F(FacebookComponentTest, LoginReportsCancelsAndLogsOutAfterAFailureOnceLoggedIn) {
  Run(R"(
    social:Login({'public_profile', 'email'}, function(ok, cancelled) got.first = {ok, cancelled} end)
  )");
  RunUntilLua("got.first ~= nil");
  EXPECT_EQ(Run("return tostring(got.first[1]) .. tostring(got.first[2])"),
            base::Value("truefalse"));
  EXPECT_EQ(Run("return social.HasLoggedIn"), base::Value(true));
  const std::string token = Run("return social:GetAccessToken()").AsString();
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(Run("return social:GetUserID()"), base::Value("desktop-user"));

  Social().FailNext("Login", -1, "cancelled by the person");
  Run("social:Login({}, function(ok, cancelled) got.cancel = {ok, cancelled} end)");
  RunUntilLua("got.cancel ~= nil");
  EXPECT_EQ(Run("return tostring(got.cancel[1]) .. tostring(got.cancel[2])"),
            base::Value("falsetrue"));
  Social().FailNext("Login", 7, "network down");
  Run("social:Login({}, function(ok, cancelled) got.fail = {ok, cancelled} end)");
  RunUntilLua("got.fail ~= nil");
  EXPECT_EQ(Run("return tostring(got.fail[1]) .. tostring(got.fail[2])"),
            base::Value("falsefalse"));
  EXPECT_EQ(Run("return social:GetAccessToken()"), base::Value());

  // Each login logs out first; a failure after a success logs out once more.
  EXPECT_THAT(Social().Calls(),
              testing::ElementsAre("Logout()", "Login(public_profile,email)", "Logout()", "Login()",
                                   "Logout()", "Logout()", "Login()", "Logout()"));
  for (const std::string& line : LogLines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(token)));
  }
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(
                              "[FacebookComponent] Login Fail. RawResult = network down")));
}

TEST_F(FacebookComponentTest, AppLinksReachTheReceiverFromBothQueries) {
  Social().SetAppLink("game://gift/9");
  Run(R"(
    links = {}
    social:Initialize(function(url) table.insert(links, url) end)
  )");
  RunUntilLua("#links == 2");
  EXPECT_EQ(Run("return links[1] .. ' ' .. links[2]"), base::Value("game://gift/9 game://gift/9"));
  EXPECT_THAT(Social().Calls(), testing::ElementsAre("SetAdvertiserTracking(true)",
                                                     "FetchAppLink()", "FetchDeferredAppLink()"));
  // No link: nothing reaches the scripts.
  Social().SetAppLink(std::nullopt);
  Run("social:Initialize(function(url) table.insert(links, url) end)");
  Run("marker = false; social:ShareLink('', '', '', '', function() marker = true end)");
  RunUntilLua("marker");
  EXPECT_EQ(Run("return #links"), base::Value(2));
}

TEST_F(FacebookComponentTest, RequestsAndSharesCallBackWithTheirResults) {
  Social().FailNext("ShareLink", -1, "");
  Social().FailNext("ShareToMessenger", 3, "no messenger");
  Run(R"(
    social:SetPageID('page-1')
    social:Invite('Join', 'Play with me', function(ok, ids) got.invite = {ok, #ids} end)
    social:AppRequest('Chips', {'11', '12'}, 'gift', 'Gift', function(ok, ids)
      got.request = {ok, table.concat(ids, ',')} end)
    social:ShareLink('https://example.invalid/a', 't', 'd', '', function(ok) got.cancelled = ok end)
    social:ShareToMessengerNormal('https://example.invalid/b', function(r) got.messenger = r end)
    social:ShareToMessengerNormal('https://example.invalid/c', function(r) got.messenger2 = r end)
    social:ShareLink('https://example.invalid/d', 't', 'd', 'https://example.invalid/p.png',
                     function(ok) got.shared = ok end)
    social:FeedShare('1', 'https://example.invalid/e', 'n', 'c', 'd', '', function() got.feed = true end)
  )");
  RunUntilLua("got.shared ~= nil");
  EXPECT_EQ(Run("return tostring(got.invite[1]) .. got.invite[2]"), base::Value("true0"));
  EXPECT_EQ(Run("return tostring(got.request[1]) .. got.request[2]"), base::Value("true11,12"));
  EXPECT_EQ(Run("return got.cancelled"), base::Value(false));
  EXPECT_EQ(Run("return got.messenger"), base::Value("no messenger"));
  EXPECT_EQ(Run("return got.messenger2"), base::Value("true"));
  EXPECT_EQ(Run("return got.shared"), base::Value(true));
  EXPECT_EQ(Run("return got.feed"), base::Value());
  EXPECT_THAT(Social().Calls(),
              testing::IsSupersetOf({"AppRequest(Play with me|||Join|app_non_users)",
                                     "AppRequest(Chips|11,12|gift|Gift|)",
                                     "ShareToMessenger(https://example.invalid/b|page-1)"}));
  // Bad addresses and a missing recipient list fail before anything is asked of the network.
  const size_t asked = Social().Calls().size();
  EXPECT_ERROR(Run("social:ShareLink('not a uri', '', '', '', nil)"), "Invalid URI");
  EXPECT_ERROR(Run("social:ShareLink('https://a.invalid/', '', '', 'x y', nil)"), "Invalid URI");
  EXPECT_ERROR(Run("social:FeedShare('', 'bad link', '', '', '', '', nil)"), "Invalid URI");
  EXPECT_ERROR(Run("social:AppRequest('m', nil, '', '', nil)"), "recipients are null");
  EXPECT_EQ(Social().Calls().size(), asked);
}

TEST_F(FacebookComponentTest, AnswersAfterTheComponentIsGoneAreDropped) {
  Run("social:Login({}, function() got.late = true end)");
  engine::DestroyNow(base::Value(Game::FacebookComponent::Instance));
  // The stand-in answers in order, so once a later answer is in, the login's has come too.
  std::atomic<bool> later = false;
  Social().ShareLink("", [&](vendor::ShareResult, std::string) { later = true; });
  RunUntil([&] { return later.load(); });
  Step();
  Step();
  EXPECT_FALSE(Game::FacebookComponent::Instance);
  EXPECT_EQ(Run("return got.late"), base::Value());
}

}  // namespace
