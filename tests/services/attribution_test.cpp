/*
 * Drives the attribution, revenue and deep link services from Lua scripts and checks what the
 * desktop attribution SDK records. A test boots a script, lets Deliver bring waiting SDK callbacks
 * through to the main thread, and then reads the SDK's call list, the log or what the script
 * heard. The SDK object is shared with the services under test, so startup already adds entries to
 * its call list. Tests that count events therefore take a baseline first or include the startup
 * event in their totals.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/device_info.h"
#include "platform/android/android_settings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "platform/vendor/desktop_attribution.h"
#include "services/adjust_component.h"
#include "services/attribution_settings.h"
#include "services/mist_play_component.h"
#include "tests/services/sdk_service_test.h"

namespace {

// Scripts booted with this text are initialized as soon as Main runs, and each deep link they
// receive is recorded under the name 'link' for Heard to return.
constexpr std::string_view kAttributionScript = R"(
function Main()
  adjust = Game.AdjustComponent.Instance
  adjust:Initialize('app-token-7f3a', 9, {111111, 222222, 333333, 444444}, function(link)
    hear('link', link)
  end)
end
)";

class AttributionTest : public SdkServiceTest {
 protected:
  // The settings are filled in here so that they are in place before a test calls Boot. The cast
  // yields a null pointer if the current attribution object is not the desktop one, so these tests
  // depend on that implementation being installed.
  AttributionTest()
      : sdk(std::dynamic_pointer_cast<vendor::DesktopAttribution>(vendor::Attribution::Current())) {
    base::Settings<android::AndroidSettings>().advertisingId = "gaid-5";
    base::Settings<Game::AttributionSettings>().activityEventToken = "act123";
  }
  // Draining comes first so that callbacks raised with the Later methods have been issued, and the
  // frames after it give the main thread a chance to pass them on to the scripts.
  void Deliver() {
    sdk->Drain();
    for (int i = 0; i < 3; ++i) Step();
  }
  // Revenue events are recorded with the same TrackEvent prefix, so they are included, and the
  // SDK's call order is kept.
  std::vector<std::string> Tracked() {
    std::vector<std::string> tracked;
    for (const std::string& call : sdk->Calls()) {
      if (call.starts_with("TrackEvent")) tracked.push_back(call);
    }
    return tracked;
  }

  std::shared_ptr<vendor::DesktopAttribution> sdk;
};

TEST_F(AttributionTest, AShortSecretRaisesAndACorrectedCallStillStartsTheServiceOnce) {
  Boot(std::string(kScriptHead) + "function Main() adjust = Game.AdjustComponent.Instance end");
  // The secret needs exactly four numbers. Three raise an error that names secretInfo, and the two
  // checks below show that the refused call left neither an initialized component nor an "Adjust"
  // object behind.
  EXPECT_ERROR(Run("adjust:Initialize('app-token-7f3a', 9, {1, 2, 3}, nil)"), "secretInfo");
  EXPECT_FALSE(Game::AdjustComponent::Instance->IsInitialized());
  EXPECT_FALSE(engine::SceneObject::Find("Adjust"));
  Run("adjust:Initialize('app-token-7f3a', 9, {111111, 222222, 333333, 444444}, nil)");
  // A second valid call after a successful one has no effect: the configuration read below still
  // holds the first token, id and secret.
  Run("adjust:Initialize('other', 1, {1, 2, 3, 4}, nil)");
  Deliver();
  EXPECT_TRUE(engine::SceneObject::Find("Adjust"));
  const auto config = sdk->Config();
  EXPECT_EQ(config.appToken, "app-token-7f3a");
  EXPECT_EQ(config.secretId, 9);
  EXPECT_EQ(config.secretInfo, (std::array<int64_t, 4>{111111, 222222, 333333, 444444}));
  EXPECT_TRUE(config.launchDeferredDeeplink);
  const auto calls = sdk->Calls();
  EXPECT_THAT(calls, testing::Contains("Start sandbox log level 2"));
  // Counting by prefix catches a second start even if its environment or log level differed from
  // the first.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.starts_with("Start"); }),
            1);
  EXPECT_EQ(Lua("return adjust:GetGoogleID()"), "gaid-5");
}

TEST_F(AttributionTest, NoTokenOrSecretReachesTheLogOrTheDisk) {
  Boot(std::string(kScriptHead) + std::string(kAttributionScript));
  // Both an event and a revenue token are sent, so that each path has its chance to leak into the
  // log or a file.
  Run("adjust:TrackEvent('evt9q2') adjust:TrackRevenue('rev4k1', 'USD', 1.5)");
  Deliver();
  // Preferences are written out before the disk is searched, otherwise values held only in memory
  // would escape the check.
  engine::Preferences::Save();
  const std::vector<std::string> secrets = {"app-token-7f3a", "111111", "444444", "evt9q2",
                                            "rev4k1"};
  for (const std::string& line : LogLines()) {
    for (const std::string& secret : secrets)
      EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret)));
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("data"))) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::stringstream bytes;
    bytes << file.rdbuf();
    for (const std::string& secret : secrets) {
      EXPECT_THAT(bytes.str(), testing::Not(testing::HasSubstr(secret))) << entry.path();
    }
  }
  // Only the app token is barred from the SDK's own records, because event tokens belong there:
  // other tests read them back from the TrackEvent entries.
  for (const std::string& call : sdk->Calls()) {
    EXPECT_THAT(call, testing::Not(testing::HasSubstr("app-token-7f3a")));
  }
}

TEST_F(AttributionTest, EventsCarryTheFixedParametersAndNilAndEmptyIdsAreIgnored) {
  Boot(std::string(kScriptHead) + std::string(kAttributionScript));
  Deliver();
  // Startup can track events of its own, so their number is noted here and that many entries are
  // cut from the front of the list below.
  const size_t before = Tracked().size();
  Run(R"(
    adjust:TrackEvent(nil)
    adjust:TrackEvent('')
    adjust:TrackRevenue(nil, 'USD', 2)
    adjust:TrackEvent('abc123')
    adjust:SetUID('u42')
    adjust:TrackRevenue('rev001', 'EUR', 2.5)
    local event = Game.AttributionEvent.New('obj001')
    event:AddCallbackParameter('level', '7')
    adjust:TrackEvent(event))");
  auto tracked = Tracked();
  tracked.erase(tracked.begin(), tracked.begin() + static_cast<long>(before));
  const std::string partner = " partner:client_ip_address=" + Game::DeviceInfo::GetIpv4() +
                              " partner:client_user_agent=android";
  // Of the six tracking calls, the nil and empty ids leave no entry, which makes three. The user
  // id appears only from the second one on, since SetUID ran after 'abc123'. An event's own
  // parameters come before the fixed ones, as level=7 does before userid=u42.
  EXPECT_THAT(tracked,
              testing::ElementsAre(
                  "TrackEvent abc123 package=1" + partner,
                  "TrackEvent rev001 userid=u42 package=1" + partner + " revenue 2.500000 EUR",
                  "TrackEvent obj001 level=7 userid=u42 package=1" + partner));
}

TEST_F(AttributionTest, DeepLinksFromAnotherThreadReachTheScriptsOnTheMainThreadInOrder) {
  Boot(std::string(kScriptHead) + std::string(kAttributionScript));
  Deliver();
  EXPECT_FALSE(Game::MistPlayComponent::Instance->IsMistplayInstall());
  sdk->RaiseDeferredDeeplinkLater("dice://lobby");
  // An empty link and a missing one are raised between two real ones, to show that they are
  // skipped without disturbing the order of the others.
  sdk->RaiseDeferredDeeplinkLater("");
  sdk->RaiseDeferredDeeplinkLater(std::nullopt);
  sdk->RaiseDeferredDeeplinkLater("dice://open?src=MistPlay_Install");
  Deliver();
  EXPECT_EQ(Heard(), "link dice://lobby; link dice://open?src=MistPlay_Install");
  // The link with src=MistPlay_Install turns the flag on, and the value 1 in the preferences keeps
  // that result beyond this object.
  EXPECT_TRUE(Game::MistPlayComponent::Instance->IsMistplayInstall());
  EXPECT_EQ(engine::Preferences::GetInt("MISTPLAY_ATTRIBUTION"), 1);
}

TEST_F(AttributionTest, TheAttributionAndTheTrackingAuthorizationReachTheScripts) {
  Boot(std::string(kScriptHead) + std::string(kAttributionScript));
  // Before any attribution has arrived the script gets an empty table, not nil, so next finds no
  // key in it.
  EXPECT_EQ(Lua("return tostring(next(adjust:GetAttribution()))"), "nil");
  // Fields left out here must still reach Lua as usable values: the check below reads costAmount
  // as 0 and campaign as an empty string.
  sdk->RaiseAttributionLater({.trackerToken = "tt", .network = "Organic", .adid = "ad-1"});
  Run("adjust:RequestTrackingAuthorization(function(status) hear('status', status) end)");
  Deliver();
  EXPECT_EQ(Heard(), "status 0");
  EXPECT_EQ(Lua(R"(local a = adjust:GetAttribution()
                   return a.network .. ' ' .. a.adid .. ' ' .. a.costAmount .. ' [' .. a.campaign .. ']')"),
            "Organic ad-1 0 []");
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(
                              "[AdjustComponent] Tracking authorization completed: 0")));
  EXPECT_THAT(LogLines(),
              testing::Contains(testing::HasSubstr("Attribution changed! \n trackerName: ")));
}

TEST_F(AttributionTest, ActivityIsTrackedAfterAPressEveryFiveMinutesAndAtFocusChanges) {
  Boot(std::string(kScriptHead) + std::string(kAttributionScript));
  Deliver();
  // The first session's success tracks one activity event.
  ASSERT_EQ(Tracked().size(), 1u);
  const auto activity = Game::MistPlayComponent::Instance;
  // The id is kept to build the expected event text and, at the end, to show that the focus change
  // began a new session.
  const std::string session = activity->SessionId();
  EXPECT_THAT(Tracked()[0],
              testing::MatchesRegex("TrackEvent act123 TimeStamp=[-0-9]+T[:.0-9]+[-+][0-9:]+ "
                                    "Session=" +
                                    session + " EventVersion=3"));
  // Forty frames of 10 s make 400 s, longer than the five minute interval, yet nothing is tracked
  // without a press.
  for (int i = 0; i < 40; ++i) engine::RunFrame(10);
  EXPECT_EQ(Tracked().size(), 1u);  // nobody has pressed yet

  activity->OnPointerPressed();
  // The 620 s hold two full intervals of 300 s, so two events join the one from startup and the
  // total is 3.
  for (int i = 0; i < 62; ++i) engine::RunFrame(10);
  EXPECT_EQ(Tracked().size(), 3u);  // 620 s of activity

  // Losing focus and gaining it again track one event each in total two, taking the count from 3
  // to 5.
  engine::Application::SetFocused(false);
  engine::Application::SetFocused(true);
  Step();
  EXPECT_EQ(Tracked().size(), 5u);
  EXPECT_NE(activity->SessionId(), session);
  for (int i = 0; i < 40; ++i) engine::RunFrame(10);
  EXPECT_EQ(Tracked().size(), 5u);  // activity resumes only with the next press
}

}  // namespace
