// The social component from Lua, through the maker's SDK bridge and the desktop stand-in of its
// Java side, which answers a frame later as messages to "QMSDKObj".
#include "services/facebook_component.h"
#include "platform/android/desktop_device.h"
#include "platform/android/native_messages.h"
#include "tests/services/service_fixture.h"

namespace {

using android::DesktopSocialBridge;

// Callbacks store their results in the Lua table got, and the tests wait on its entries, because
// the answers arrive frames after the call.
class FacebookComponentTest : public ServiceTest {
 protected:
  // The component must exist before the script line runs, as that line fetches its Instance. Both
  // globals are made anew for each test.
  FacebookComponentTest() {
    manager->AddComponent<Game::FacebookComponent>();
    Run("social = Game.FacebookComponent.Instance; got = {}");
  }
  // The device lists the requests in the order they were made, which lets a test check both their
  // content and their sequence.
  std::vector<std::string> Sent() { return android::DesktopDevice::Instance().Requests(); }
  // Runs `code`, which sets `got[name]` from its callback, until that answer is in.
  std::string Answer(const std::string& name, const std::string& code) {
    Run(code);
    // The name must be a plain Lua identifier not yet used in the test. An entry left by an
    // earlier call would end this wait at once and return the old answer.
    RunUntilLua("got." + name + " ~= nil");
    return Run("return tostring(got." + name + ")").AsString();
  }
};

TEST_F(FacebookComponentTest, LoginReportsCancelsAndLogsOutAfterAFailureOnceLoggedIn) {
  // The two flags are joined as text, so "truefalse" means logged in and not cancelled.
  // "falsetrue" and "falsefalse" below tell a cancelled login from a failed one.
  EXPECT_EQ(Answer("first", R"(
    social:Login({'public_profile', 'email'}, function(ok, cancelled)
      got.first = tostring(ok) .. tostring(cancelled) end)
  )"),
            "truefalse");
  EXPECT_EQ(Run("return social.HasLoggedIn"), base::Value(true));
  const std::string token = Run("return social:GetAccessToken()").AsString();
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(Run("return social:GetUserID()"), base::Value("desktop-user"));

  // Code -1 is reported as a cancellation, while the 7 used further down is an ordinary failure.
  DesktopSocialBridge::FailNext("Login", -1, "cancelled by the person");
  EXPECT_EQ(Answer("cancel", R"(
    social:Login({}, function(ok, cancelled) got.cancel = tostring(ok) .. tostring(cancelled) end)
  )"),
            "falsetrue");
  DesktopSocialBridge::FailNext("Login", 7, "network down");
  EXPECT_EQ(Answer("fail", R"(
    social:Login({}, function(ok, cancelled) got.fail = tostring(ok) .. tostring(cancelled) end)
  )"),
            "falsefalse");
  // A failed login leaves no token or user id from the earlier success: both are nil again.
  EXPECT_EQ(Run("return social:GetAccessToken()"), base::Value());
  EXPECT_EQ(Run("return social:GetUserID()"), base::Value());

  // Each login logs out first; a failure after a success logs out once more.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"FBLogOut()", "FBLogin(\"public_profile,email\")",
                                              "FBLogOut()", "FBLogin(null)", "FBLogOut()",
                                              "FBLogOut()", "FBLogin(null)", "FBLogOut()"}));
  for (const std::string& line : LogLines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(token)));
  }
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(
                              "[FacebookComponent] Login Fail. RawResult = network down")));
}

TEST_F(FacebookComponentTest, AppLinksReachTheReceiverFromBothQueries) {
  DesktopSocialBridge::SetAppLink("game://gift/9");
  Run(R"(
    links = {}
    social:Initialize(function(url) table.insert(links, url) end)
  )");
  // Initialize asks for the app link in two ways and both find the same address, so the receiver
  // is called twice.
  RunUntilLua("#links == 2");
  EXPECT_EQ(Run("return links[1] .. ' ' .. links[2]"), base::Value("game://gift/9 game://gift/9"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"FBAdvertiserTrackingEnabled(true)",
                                              "FBFetchDeferredAppLink()"}));
  EXPECT_THAT(
      LogLines(),
      testing::Contains(testing::HasSubstr("[FacebookComponent] result.Url = game://gift/9")));
  // No link, or an empty one: nothing reaches the scripts.
  DesktopSocialBridge::SetAppLink(std::nullopt);
  Run("social:Initialize(function(url) table.insert(links, url) end)");
  // This feeds an empty link straight into the bridge's answer path, which the desktop side would
  // not produce from a missing link.
  Run("QuenMoor.QuenMoorSDK.Instance:FBAppDeferedLink('')");
  // The share serves as a marker: answers keep their order, so once it has come back, any link
  // from the calls above would have arrived too. The count must then still be 2.
  Answer("marker", "social:ShareLink('', '', '', '', function(ok) got.marker = ok end)");
  EXPECT_EQ(Run("return #links"), base::Value(2));
}

// One operation at a time: a newer one takes over the older one's answers in the bridge.
TEST_F(FacebookComponentTest, RequestsAndSharesCallBackWithTheirResults) {
  // The page id is set first because the messenger requests carry it, as "page-1" in the expected
  // request below shows.
  Run("social:SetPageID('page-1')");
  EXPECT_EQ(Run("return social.pageID"), base::Value("page-1"));
  // Each row is one call, with an optional failure and the text its callback must produce. The
  // names differ because every row waits on its own entry in got. For a share, a cancellation (-1)
  // and a failure (3) both give plain false.
  const struct {
    const char* operation;  // the failure ordered first, when not empty
    int code;
    const char* name;
    const char* call;
    const char* expected;
  } cases[] = {
      {"", 0, "invite",
       "social:Invite('Join', 'Play with me', function(ok, ids) got.invite = tostring(ok) .. #ids "
       "end)",
       "true0"},
      {"", 0, "request",
       "social:AppRequest('Chips', {'11', '12'}, 'gift', 'Gift', function(ok, ids) "
       "got.request = tostring(ok) .. table.concat(ids, ',') end)",
       "true11,12"},
      {"AppRequest", 5, "refused",
       "social:AppRequest('Chips', {'11'}, '', '', function(ok, ids) "
       "got.refused = tostring(ok) .. #ids end)",
       "false0"},
      {"ShareLink", -1, "cancelled",
       "social:ShareLink('https://example.invalid/a', 't', 'd', '', function(ok) "
       "got.cancelled = ok end)",
       "false"},
      {"ShareLink", 3, "failed",
       "social:ShareLink('https://example.invalid/a', 't', 'd', '', function(ok) "
       "got.failed = ok end)",
       "false"},
      {"ShareToMessenger", 3, "messenger",
       "social:ShareToMessengerNormal('https://example.invalid/b', function(r) got.messenger = r "
       "end)",
       "no messenger"},
      {"", 0, "messenger2",
       "social:ShareToMessengerNormal('https://example.invalid/c', function(r) got.messenger2 = r "
       "end)",
       "true"},
      {"", 0, "shared",
       "social:ShareLink('https://example.invalid/d', 't', 'd', 'https://example.invalid/p.png', "
       "function(ok) got.shared = ok end)",
       "true"},
  };
  for (const auto& test : cases) {
    // The failure is ordered just before the call it is meant for. The same message goes with
    // every failure, but only the messenger callback passes it to the script, so "no messenger" is
    // expected in that row alone.
    if (*test.operation) DesktopSocialBridge::FailNext(test.operation, test.code, "no messenger");
    EXPECT_EQ(Answer(test.name, test.call), test.expected) << test.call;
  }
  // The feed share is overtaken at once by the link share. Once the later answer is in, got.feed
  // must still be nil.
  Run("social:FeedShare('1', 'https://example.invalid/e', 'n', 'c', 'd', '', "
      "function() got.feed = true end)");
  Answer("last", "social:ShareLink('', '', '', '', function(ok) got.last = ok end)");
  EXPECT_EQ(Run("return got.feed"), base::Value());
  // Requests not listed here are ignored. An invitation differs from an ordinary request by its
  // app_non_users filter and null data, and the plain link share sends only the address, without
  // its title, description or picture.
  EXPECT_THAT(Sent(),
              testing::IsSupersetOf(
                  {R"(FBInviteFriend("{"message":"Play with me","actionType":null,"objectId":null,)"
                   R"("to":[],"length":0,"filter":"app_non_users","data":null,"title":"Join"}"))",
                   R"(FBInviteFriend("{"message":"Chips","actionType":null,"objectId":null,)"
                   R"("to":["11","12"],"length":0,"filter":null,"data":"gift","title":"Gift"}"))",
                   R"(FBShareToMessengerNormal("https://example.invalid/b", "page-1"))",
                   R"(FBShareLink("https://example.invalid/d"))"}));

  // Bad addresses and a missing recipient list fail before anything is asked of the bridge.
  const size_t asked = Sent().size();
  // An empty address is accepted, as the 'last' share above shows, but text that is no URI raises
  // an error.
  EXPECT_ERROR(Run("social:ShareLink('not a uri', '', '', '', nil)"), "Invalid URI");
  // Here the link itself is valid and the picture address is not, so this covers the check of the
  // second address.
  EXPECT_ERROR(Run("social:ShareLink('https://a.invalid/', '', '', 'x y', nil)"), "Invalid URI");
  EXPECT_ERROR(Run("social:FeedShare('', 'bad link', '', '', '', '', nil)"), "Invalid URI");
  EXPECT_ERROR(Run("social:AppRequest('m', nil, '', '', nil)"), "recipients are null");
  EXPECT_EQ(Sent().size(), asked);
}

TEST_F(FacebookComponentTest, AnswersAfterTheComponentIsGoneAreDropped) {
  DesktopSocialBridge::SetAppLink("game://late");
  Run("social:Initialize(function() got.link = true end)");
  Run("social:Login({}, function() got.late = true end)");
  // The component is destroyed with the login and link answers still outstanding, and no frame
  // runs in between.
  engine::DestroyNow(base::Value(Game::FacebookComponent::Instance));
  // The bridge's answers keep their order, so once a later one is in, the login's has come too.
  Run("QuenMoor.QuenMoorSDK.Instance:FBShareLink('', function() got.later = true end, nil, nil)");
  RunUntilLua("got.later == true");
  // One more frame runs after the marker, so that a late callback would still have time to set its
  // entry before the check.
  Step();
  EXPECT_FALSE(Game::FacebookComponent::Instance);
  EXPECT_EQ(Run("return tostring(got.late) .. tostring(got.link)"), base::Value("nilnil"));
}

}  // namespace
