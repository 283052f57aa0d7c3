/*
 * Drives the reminder component from Lua on a booted client, with a desktop notification SDK
 * behind it and a clock that is moved by hand. Pausing the application turns the reminders still
 * ahead into scheduled requests, and resuming withdraws them while the component keeps its own
 * entries. The other tests cover the notification that launched the app, the JSON data it carries,
 * and the authorization request. The fixture holds the SDK before the boot, so a test can set a
 * launch intent before any script runs.
 */
#include "platform/base/system/clock.h"
#include "platform/engine/device/application.h"
#include "platform/vendor/desktop_local_notifications.h"
#include "services/local_notification_component.h"
#include "tests/services/sdk_service_test.h"

namespace {

class NotificationsTest : public SdkServiceTest {
 protected:
  // Members are initialized in the order of their declaration, so the manual clock is in place
  // before the SDK is asked for. The cast reaches the desktop kind's extras, such as Scheduled and
  // Drain; it would give null for another kind.
  NotificationsTest()
      : clock(base::ManualClock::Install()),
        sdk(std::dynamic_pointer_cast<vendor::DesktopLocalNotifications>(
            vendor::LocalNotifications::Current())) {}
  // The notifications global is assigned ahead of the text in main, so that text may use it.
  void BootWith(std::string_view main = "function Main() end") {
    Boot(std::string(kScriptHead) +
         "notifications = Framework.LocalNotificationComponent.Instance\n" + std::string(main));
  }
  std::vector<std::string> ScheduledTitles() {
    std::vector<std::string> titles;
    for (const auto& request : sdk->Scheduled()) titles.push_back(request.title);
    return titles;
  }

  std::shared_ptr<base::ManualClock> clock;
  std::shared_ptr<vendor::DesktopLocalNotifications> sdk;
};

TEST_F(NotificationsTest, RemindersGoOutAtEachPauseWhileAheadAndAreWithdrawnAtResume) {
  BootWith();
  // Adding 'spin' a second time replaces the first entry, so one reminder titled "Free spins"
  // remains under that name. 'soon' stays in the list for now, and 'gone' is taken out before any
  // pause.
  Run(R"(
    local red = Engine.Color.New(1, 0, 0, 1)
    notifications:AddNotification('spin', 'Old', 'old', 60, red, '')
    notifications:AddNotification('spin', 'Free spins', 'Come back', 60, red, '{"gift": 5}')
    notifications:AddNotification('soon', 'Soon', 'soon', 10, red, '')
    notifications:AddNotification('gone', 'Gone', 'gone', 10, red, '')
    notifications:RemoveNotification('gone')
    notifications:AddPauseAction(function() hear('pause 1') end)
    notifications:AddPauseAction(function() error('a broken action') end)
    notifications:AddPauseAction(function() hear('pause 2') end))");
  // At 20 on the clock the delay of 10 has passed, and the delay of 60 has 40 left.
  clock->Advance(20);
  engine::Application::SetPaused(true);
  // Actions run in the order they were added, and the one that raises an error does not keep the
  // next from running. Its error is reported once.
  EXPECT_EQ(Heard(), "pause 1; pause 2");
  EXPECT_EQ(TakeErrors().size(), 1u);
  // The scripts may read the list and put another in its place.
  EXPECT_EQ(LuaNumber("return #notifications.onPauseAction"), 3);
  Run("notifications.onPauseAction = {function() hear('only') end}");
  ASSERT_THAT(ScheduledTitles(), testing::ElementsAre("Free spins"));
  const auto request = sdk->Scheduled()[0];
  EXPECT_EQ(request.text, "Come back");
  // The data goes to the SDK as the text the script gave, with its spacing intact.
  EXPECT_EQ(request.intentData, R"({"gift": 5})");
  EXPECT_EQ(request.smallIcon, "notify_icon_small");
  EXPECT_EQ(request.color, (std::array<float, 4>{1, 0, 0, 1}));
  EXPECT_EQ(Framework::LocalNotificationComponent::Instance->Count(), 1u);  // "soon" had passed

  engine::Application::SetPaused(false);
  EXPECT_TRUE(sdk->Scheduled().empty());
  // Nothing is added between the two pauses: the component still holds the entry and schedules it
  // again. The pause actions now come from the replaced list, so only 'only' is heard in addition.
  engine::Application::SetPaused(true);
  EXPECT_THAT(ScheduledTitles(), testing::ElementsAre("Free spins"));
  EXPECT_THAT(Heard(), testing::EndsWith("pause 2; only"));
  EXPECT_THAT(sdk->Calls(), testing::Contains("RegisterChannel DefaultChannelID"));
}

TEST_F(NotificationsTest, TheLaunchNotificationSurvivesCancellingAndKeepsItsData) {
  sdk->SetLaunchIntent(vendor::NotificationIntent{
      "Daily bonus", "Collect it", R"({"bonus": "daily", "amount": 300, "vip": true})"});
  BootWith();
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);  // cancels everything
  // The keys of the data become fields beside title and message. The JSON true arrives as the text
  // "True"; a Lua boolean could not be joined with "..". The intent has no name, so that field is
  // nil.
  EXPECT_EQ(Lua(R"(
    local n = notifications:GetLastNotification()
    return tostring(n.name) .. '|' .. n.title .. '|' .. n.message .. '|' .. n.bonus .. '|' ..
           n.amount .. '|' .. n.vip)"),
            "nil|Daily bonus|Collect it|daily|300|True");
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(
                              "[LocalNotificationComponent] LocalNotification data: "
                              "Key[bonus]-Value[daily]")));
  // The intent is looked up at each call, so clearing it after an earlier answer gives nil.
  sdk->SetLaunchIntent(std::nullopt);
  EXPECT_EQ(Lua("return tostring(notifications:GetLastNotification())"), "nil");
}

TEST_F(NotificationsTest, BadDataKeepsTheEntriesReadBeforeTheFault) {
  // The text breaks off after "d":, so a and b are kept, d is nil and one error is reported. A
  // nested object arrives as compact JSON text: {"c": [1, 2]} becomes {"c":[1,2]}.
  sdk->SetLaunchIntent(
      vendor::NotificationIntent{"t", "m", R"({"a": "1", "b": {"c": [1, 2]}, "d": )"});
  BootWith();
  EXPECT_EQ(Lua(R"(local n = notifications:GetLastNotification()
                   return n.a .. ' ' .. n.b .. ' ' .. tostring(n.d))"),
            R"(1 {"c":[1,2]} nil)");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(NotificationsTest, AuthorizationIsRefusedOneFrameLaterAndArrivalsAreLogged) {
  BootWith();
  Run("notifications:RequestAuthorizationDialog(function(granted, text) hear(granted, text) end)");
  // The callback does not run inside the request itself; a frame has to pass first.
  EXPECT_EQ(Heard(), "");
  Step();
  EXPECT_EQ(Heard(),
            "false Request notification authorization failed, error msg: Authorization requesting "
            "is not accessible on Android");
  EXPECT_EQ(Lua("return tostring(notifications:IsAuthorizationAlertShowed())"), "false");

  // The arrival is queued, let out by Drain, and logged once a frame has run.
  sdk->DeliverLater({"t", "m", "{}"});
  sdk->Drain();
  Step();
  EXPECT_THAT(
      LogLines(),
      testing::Contains(testing::HasSubstr("[LocalNotificationComponent] Notification received.")));
}

}  // namespace
