/*
 * Checks how push messages, registration tokens and analytics pass between the desktop messaging
 * SDK and Lua. Messages can arrive before the scripts have registered a table, so the component
 * keeps them and hands them over when Initialize receives one. Analytics are sent only after a
 * dependency check has succeeded. Tests therefore boot first, call Deliver to let the check and
 * any raised callbacks come through, and then look at the SDK's calls, the log or what the script
 * heard.
 */
#include "platform/android/android_settings.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/device_settings.h"
#include "platform/vendor/desktop_analytics_messaging.h"
#include "services/firebase_component.h"
#include "tests/services/sdk_service_test.h"

namespace {

using vendor::MessageEvent, vendor::PushMessage;

// Main is empty, so no table is registered until a test passes service to Initialize. Keys are
// sorted because pairs gives them in no fixed order, and for a token only the length is recorded.
constexpr std::string_view kMessagingScript = R"(
service = {}
function service:onMessageReceived(message)
  local keys = {}
  for key in pairs(message) do keys[#keys + 1] = key end
  table.sort(keys)
  local parts = {}
  for _, key in ipairs(keys) do parts[#parts + 1] = key .. '=' .. tostring(message[key]) end
  hear('message', table.concat(parts, ','))
end
function service:onTokenReceived(token) hear('token', #token) end
function Main() end
)";

class FirebaseTest : public SdkServiceTest {
 protected:
  // The fixture holds the same SDK object that the component uses, so callbacks raised on it reach
  // the component and the component's calls can be read back.
  FirebaseTest()
      : sdk(std::dynamic_pointer_cast<vendor::DesktopAnalyticsMessaging>(
            vendor::AnalyticsMessaging::Current())) {}

  // The opened flag is kept apart from the data here, yet the scripts receive it as the extra key
  // NotificationOpened in the same table.
  static MessageEvent Message(std::string id, bool opened = false) {
    return {PushMessage{.data = {{{"id", std::move(id)}, {"kind", "gift"}}},
                        .notificationOpened = opened}};
  }
  // Tests must call this after raising a callback or after Boot, since neither the callbacks nor
  // the dependency check have taken effect before it.
  void Deliver() {
    sdk->Drain();
    for (int i = 0; i < 3; ++i) Step();
  }

  std::shared_ptr<vendor::DesktopAnalyticsMessaging> sdk;
};

TEST_F(FirebaseTest, MessagesFromAnotherThreadWaitForTheTableAndArriveInOrder) {
  Boot(std::string(kScriptHead) + std::string(kMessagingScript));
  sdk->RaiseMessageLater(Message("1", true));
  sdk->RaiseMessageLater(MessageEvent{PushMessage{}});  // no data
  sdk->RaiseMessageLater(Message("2"));
  Deliver();
  // The message without data is counted as well: it is only dropped later, when the messages are
  // handed over.
  EXPECT_EQ(Game::FirebaseComponent::Instance->KeptMessages(), 3u);
  // Without a table they are kept, not lost.
  Run("Game.FirebaseComponent.Instance:Initialize(nil)");
  EXPECT_EQ(Game::FirebaseComponent::Instance->KeptMessages(), 3u);
  EXPECT_EQ(Heard(), "");

  Run("Game.FirebaseComponent.Instance:Initialize(service)");
  // Two of the three kept messages are heard, in the order they were raised, and the one without
  // data shows up only in the log as null. Delivery happens inside Initialize, so no frame is
  // needed before this check.
  EXPECT_EQ(Heard(),
            "message NotificationOpened=true,id=1,kind=gift; "
            "message NotificationOpened=false,id=2,kind=gift");
  EXPECT_EQ(Game::FirebaseComponent::Instance->KeptMessages(), 0u);
  EXPECT_THAT(
      LogLines(),
      testing::Contains(testing::HasSubstr("[FirebaseComponent] Received a new message : null")));

  // With the table in place a new message goes straight through, without another call to
  // Initialize.
  sdk->RaiseMessageLater(Message("3"));
  Deliver();
  EXPECT_THAT(Heard(), testing::EndsWith("; message NotificationOpened=false,id=3,kind=gift"));
}

TEST_F(FirebaseTest, TokensAreKeptAndPassedOnButNeverLogged) {
  Boot(std::string(kScriptHead) + std::string(kMessagingScript));
  Deliver();
  // The stand-in's own token came before the table: only kept.
  const std::string first = Lua("return Game.FirebaseComponent.Instance:GetMessageToken()");
  EXPECT_THAT(first, testing::StartsWith("desktop-"));
  Run("Game.FirebaseComponent.Instance:Initialize(service)");
  // Kept messages are replayed when a table is registered, but a kept token is not: scripts must
  // ask for it with GetMessageToken.
  EXPECT_EQ(Heard(), "");

  sdk->RaiseTokenLater(std::nullopt);
  sdk->RaiseTokenLater("");
  sdk->RaiseTokenLater("secret-registration-token");
  Deliver();
  // Only the third token is passed on, and it is 25 characters long. The missing and the empty one
  // neither call the script nor replace the stored token.
  EXPECT_EQ(Heard(), "token 25");
  EXPECT_EQ(Lua("return Game.FirebaseComponent.Instance:GetMessageToken()"),
            "secret-registration-token");
  int warnings = 0;
  for (const std::string& line : LogLines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret-registration-token")));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(first)));
    // The comparison adds 1 for a matching line and 0 otherwise. The missing and the empty token
    // each log this text, which gives the 2 expected below.
    warnings += line.find("Received registration token : null") != std::string::npos;
  }
  EXPECT_EQ(warnings, 2);
}

TEST_F(FirebaseTest, AnalyticsWaitForTheCheckAndWholeNumbersGoAsIntegers) {
  Boot(std::string(kScriptHead) + std::string(kMessagingScript));
  // Before the check has answered: logged, not sent.
  Run("Game.FirebaseComponent.Instance:LogLTVEvent(12.5)");
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(
                              "[FirebaseComponent] LogEvent. name: purchase_sev ltv: 12.5")));
  Deliver();
  // The test stops here if the check has not succeeded, because the calls that follow would then
  // not be sent.
  ASSERT_TRUE(Game::FirebaseComponent::Instance->IsAvailable());
  Run(R"(
    local firebase = Game.FirebaseComponent.Instance
    firebase:LogEvent('open')
    firebase:LogEvent('spin', 'bet', 5)
    firebase:LogEvent('spin', 'bet', -2147483648)
    firebase:LogEvent('spin', 'bet', 2147483648)
    firebase:LogEvent('spin', 'bet', 2.5)
    firebase:LogEvent('spin', 'room', 'gold')
    firebase:LogLTVEvent(3)
    firebase:SetUserID('u7')
    firebase:SetUserProperty('vip', '2'))");
  auto calls = sdk->Calls();
  // The script makes nine calls, so the last nine entries are kept and whatever startup recorded
  // before them is dropped.
  calls.erase(calls.begin(), calls.end() - 9);
  // Whole numbers go as integers only within 32 bits: -2147483648 is the lowest that fits, while
  // 2147483648 is one too many and goes as a double. LogLTVEvent sends a double even for the whole
  // number 3.
  EXPECT_THAT(calls, testing::ElementsAre("LogEvent open", "LogEvent spin bet=int:5",
                                          "LogEvent spin bet=int:-2147483648",
                                          "LogEvent spin bet=double:2147483648.000000",
                                          "LogEvent spin bet=double:2.500000",
                                          "LogEvent spin room=text:gold",
                                          "LogEvent purchase_sev value=double:3.000000 "
                                          "currency=text:USD",
                                          "SetUserId u7", "SetUserProperty vip=2"));
}

TEST_F(FirebaseTest, AFailedCheckLeavesAnalyticsOff) {
  // The status is set before Boot so that the check made during startup already sees it.
  sdk->SetDependencyStatus(3);
  Boot(std::string(kScriptHead) + std::string(kMessagingScript));
  Deliver();
  EXPECT_FALSE(Game::FirebaseComponent::Instance->IsAvailable());
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(
                              "Could not resolve all Firebase dependencies: UnavailableMissing")));
  Run("Game.FirebaseComponent.Instance:LogEvent('open')");
  // The event is left out of the SDK's calls and not held back for later, as the failed check has
  // already given its final answer.
  EXPECT_THAT(sdk->Calls(), testing::Not(testing::Contains("LogEvent open")));
}

// The device's utility class answers whether notifications are allowed; a resume asks again.
TEST_F(FirebaseTest, OnIOSMessagingWaitsForAResumeThatFindsNotificationsAllowed) {
  // Platform and permission are both set before Boot, because startup decides from them whether to
  // register the message handlers.
  base::Settings<engine::DeviceSettings>().platform = engine::Platform::IOS;
  base::Settings<android::AndroidSettings>().notificationsEnabled = false;
  Boot(std::string(kScriptHead) + std::string(kMessagingScript));
  EXPECT_EQ(sdk->OnMessageReceived().Count(), 0u);
  // This resume changes nothing while notifications are still refused, which shows that resuming
  // alone is not enough to register.
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  Step();
  EXPECT_EQ(sdk->OnMessageReceived().Count(), 0u);

  base::Settings<android::AndroidSettings>().notificationsEnabled = true;
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  Step();
  // A count of exactly 1 also shows that each handler was added once, although the app has resumed
  // twice.
  EXPECT_EQ(sdk->OnMessageReceived().Count(), 1u);
  EXPECT_EQ(sdk->OnTokenReceived().Count(), 1u);
}

TEST_F(FirebaseTest, AmazonBuildsRegisterNoMessaging) {
  // The package name given to Boot ends in .amazon, and that is what makes this build skip
  // messaging.
  Boot(std::string(kScriptHead) + std::string(kMessagingScript), "com.example.dice.amazon");
  sdk->RaiseMessageLater(Message("1"));
  Deliver();
  // With no handler registered the raised message has nowhere to go, so it is not even kept for a
  // later table.
  EXPECT_EQ(Game::FirebaseComponent::Instance->KeptMessages(), 0u);
  EXPECT_EQ(sdk->OnMessageReceived().Count(), 0u);
}

}  // namespace
