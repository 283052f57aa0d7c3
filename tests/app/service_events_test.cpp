#include "app/input_script.h"
#include "platform/android/java.h"
#include "platform/android/native_messages.h"
#include "platform/vendor/desktop_ad_mediation.h"
#include "platform/vendor/desktop_analytics_messaging.h"
#include "platform/vendor/desktop_customer_support.h"
#include "platform/vendor/desktop_engagement_offers.h"
#include "platform/vendor/desktop_store_review.h"
#include "tests/support/process_test.h"

namespace {

class ServiceEventsTest : public ProcessTest {};

TEST_F(ServiceEventsTest, InputLinesRaiseTheStandInsEventsAndFailures) {
  WriteFile("input.txt",
            "0 service review.fail 2\n"
            "0 service social.fail Login -1 cancelled\n"
            "1 service support.unread 4\n");
  auto script = app::InputScript::Read(Path("input.txt"));
  // Starts at -1, which no line orders, so only a delivered count of 4 can end the wait below.
  std::atomic<int> unread = -1;
  vendor::DesktopCustomerSupport::Instance().StartUnreadMessageCountPolling(
      [&](int count) { unread = count; });
  std::optional<std::string> loginAnswer;
  android::NativeMessages::Listen(
      "QMSDKObj", [&](const std::string& method, const std::optional<std::string>& text) {
        loginAnswer = method + " " + text.value_or("");
      });
  // Applies the two lines at time 0 only; the unread count at time 1 stays pending. This has to
  // come before the login call, which then meets the failure already armed.
  script.ApplyDue(0);
  EXPECT_EQ(vendor::DesktopStoreReview::Record().requestError, 2);
  android::JavaClass::Find("com.FB.EngineSDK.FBBridgeManager")
      .CallStatic("FBLogin", "(Ljava/lang/String;)V", {android::JavaValue()});
  RunUntil([&] { return loginAnswer.has_value(); });
  EXPECT_EQ(loginAnswer, R"(FBLoginFail {"errCode":-1,"message":"cancelled"})");
  // The listener refers to the local loginAnswer, so it is replaced before that variable goes
  // away.
  android::NativeMessages::Listen("QMSDKObj", nullptr);
  script.ApplyDue(1);
  RunUntil([&] { return unread == 4; });
  EXPECT_TRUE(script.IsFinished());

  // Each pair holds a script and a part of the error it must cause. The first also pins the prefix
  // with file name and line number.
  const std::pair<const char*, const char*> bad[] = {
      {"0 service nothing.here\n", "bad.txt:1: unknown service event \"nothing.here\""},
      {"0 service support.unread many\n", "expected a whole number, not \"many\""},
      {"0 service support.open now\n", "wrong arguments for service support.open"},
      {"0 service ads.fail\n", "wrong arguments for service ads.fail"},
      {"0 service social.fail Dance 1\n", "no social operation \"Dance\""},
      {"0 service push.message gift\n", "expected KEY=VALUE, not \"gift\""},
  };
  for (const auto& [text, fault] : bad) {
    WriteFile("bad.txt", text);
    EXPECT_ERROR(app::InputScript::Read(Path("bad.txt")), fault);
  }
}

// The ad, offer and push stand-ins answer their next calls as the lines ordered, on their threads;
// a push message carries as many pairs as its line gives.
TEST_F(ServiceEventsTest, InputLinesFailLoadsAndDeliverPushMessages) {
  WriteFile("input.txt",
            "0 service ads.fail 204\n"
            "0 service offers.fail 7\n"
            "0 service push.message gift=9 from=ops day=3 kind=daily\n");
  auto script = app::InputScript::Read(Path("input.txt"));
  const auto ads = vendor::AdMediation::Current();
  const auto offers = vendor::EngagementOffers::Current();
  const auto push = vendor::AnalyticsMessaging::Current();
  // Guards heard, which the handlers fill from more than one thread.
  std::mutex lock;
  std::vector<std::string> heard;
  const auto hear = [&](std::string what) {
    std::lock_guard guard(lock);
    heard.push_back(std::move(what));
  };
  ads->On(vendor::AdFormat::Rewarded, vendor::AdEventKind::LoadFailed)
      .Add([&](const vendor::AdEvent& event) { hear("ad " + std::to_string(event.error.code)); });
  offers->OnOffersLoadFailed().Add(
      [&](const vendor::OffersError& error) { hear("offers " + std::to_string(error.code)); });
  push->OnMessageReceived().Add([&](const vendor::MessageEvent& event) {
    std::string text = "push";
    // The pairs are joined in the order the container gives them, and the expected text has them
    // in the order of the line, not sorted by key.
    for (const auto& [key, value] : *event.message->data) {
      text.append(" ").append(key).append("=").append(value);
    }
    hear(text);
  });
  // All handlers are added by now, because the push message needs no further call to go out, while
  // the two failures wait for the loads below.
  script.ApplyDue(0);
  ads->Load(vendor::AdFormat::Rewarded, "unit");
  offers->LoadOffers({"shop"}, std::nullopt);
  // Current() gives the general interface, so the cast is needed to reach Drain. All three are
  // drained before heard is read, or an event could still be on its way.
  std::dynamic_pointer_cast<vendor::DesktopAdMediation>(ads)->Drain();
  std::dynamic_pointer_cast<vendor::DesktopEngagementOffers>(offers)->Drain();
  std::dynamic_pointer_cast<vendor::DesktopAnalyticsMessaging>(push)->Drain();
  std::lock_guard guard(lock);
  // The services deliver independently of each other, so the order between them is left open.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("ad 204", "offers 7",
                                                   "push gift=9 from=ops day=3 kind=daily"));
}

}  // namespace
