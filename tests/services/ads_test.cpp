/*
 * Checks how ad events travel from the vendor SDK through the ad component to the script's service
 * table, and which service components each app channel gets. The scripts register a table whose
 * methods note what they hear, and the tests step frames until the joined notes match exactly.
 * Events may be raised on another thread, so Drain first waits for them to be raised, and the
 * frames stepped afterwards deliver them. The second fixture boots an empty script under different
 * app identifiers and lists the components present.
 */
#include "platform/vendor/desktop_ad_mediation.h"
#include "services/max_component.h"
#include "tests/services/sdk_service_test.h"

namespace {

using vendor::AdEvent, vendor::AdEventKind, vendor::AdFormat;

// Each start of the scripts gives the component a new table, named for the start.
constexpr std::string_view kAdScript = R"(
function Main()
  local service = {name = 'table' .. starts}
  function service:onSDKInitializeEnd() hear(self.name, 'init') end
  function service:onRewardedAdLoaded(unit, info) hear(self.name, 'loaded', unit, info.type) end
  function service:onRewardedAdLoadFailed(unit, code, type) hear(self.name, 'failed', unit, code, type) end
  function service:onRewardedAdDisplayed(unit, info) hear(self.name, 'shown', info.placement) end
  function service:onRewardedAdHidden(unit, info) hear(self.name, 'hidden', info.type) end
  function service:onRewardedAdReceivedReward(unit, amount, info)
    hear(self.name, 'reward', amount, info.type, info.network)
  end
  -- onRewardedAdRevenuePaid and onRewardedAdClicked are left out: a missing method does nothing.
  Game.MAXComponent.Instance:Initialize(service, 'reward-unit', 'inter-unit')
end)";

class AdsTest : public SdkServiceTest {
 protected:
  // The cast gives null if another mediation is current, and callers use the result unchecked, so
  // it is for use after Boot.
  std::shared_ptr<vendor::DesktopAdMediation> Sdk() {
    return std::dynamic_pointer_cast<vendor::DesktopAdMediation>(vendor::AdMediation::Current());
  }
};

TEST_F(AdsTest, ARewardArrivesExactlyOnceAfterAnyNumberOfRestarts) {
  Boot(std::string(kScriptHead) + std::string(kAdScript));
  StepUntilHeard("table1 init");
  // Each restart runs Main again with a new table, so three restarts lead to table4.
  for (int i = 0; i < 3; ++i) Restart();
  StepUntilHeard("table1 init; table2 init; table3 init; table4 init");
  // Emptied so that later comparisons hold only what the ad itself causes.
  Run("heard = {}");

  Run("Game.MAXComponent.Instance:LoadRewardedAd()");
  // Only the newest table hears the event; a registration left over from table1 to table3 would
  // add its own line.
  StepUntilHeard("table4 loaded reward-unit RewardedAd");
  EXPECT_EQ(Lua("return tostring(Game.MAXComponent.Instance:IsRewardedAdReady())"), "true");
  Run("Game.MAXComponent.Instance:ShowRewardedVideo('shop')");
  StepUntilHeard(
      "table4 loaded reward-unit RewardedAd; table4 shown shop; table4 reward 1 RewardedAd "
      "Desktop; "
      "table4 hidden RewardedAd");
  // Extra frames give a doubled reward time to arrive before the same text is compared again.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(Heard(),
            "table4 loaded reward-unit RewardedAd; table4 shown shop; table4 reward 1 RewardedAd "
            "Desktop; table4 hidden RewardedAd");
  // Gone after the show: a second show sends nothing.
  EXPECT_EQ(Lua("return tostring(Game.MAXComponent.Instance:IsRewardedAdReady())"), "false");
  const auto calls = Sdk()->Calls();
  // The key has to be set before any other call to the SDK, and four script starts must still
  // start it just once.
  EXPECT_EQ(calls.front(), "SetSdkKey");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), 1);
}

TEST_F(AdsTest, EventsFromAnotherThreadReachTheTableOnTheMainThreadInOrder) {
  Boot(std::string(kScriptHead) + std::string(kAdScript));
  StepUntilHeard("table1 init");
  Run("heard = {}");
  const auto sdk = Sdk();
  for (int i = 0; i < 20; ++i) {
    // Formats alternate and the index serves as both unit and code, so a swapped pair is visible.
    // The text begins "table1 failed u0 0 RewardedAd; table1 failed u1 1 Interstitial".
    AdEvent event{.format = i % 2 ? AdFormat::Interstitial : AdFormat::Rewarded,
                  .kind = AdEventKind::LoadFailed,
                  .adUnitId = "u" + std::to_string(i)};
    event.error.code = i;
    sdk->RaiseLater(event);
  }
  sdk->Drain();
  std::string expected;
  for (int i = 0; i < 20; ++i) {
    if (i) expected += "; ";
    expected += "table1 failed u" + std::to_string(i) + " " + std::to_string(i) +
                (i % 2 ? " Interstitial" : " RewardedAd");
  }
  StepUntilHeard(expected);
}

TEST_F(AdsTest, InterstitialsUseTheRewardedMethodsAndExplicitSetsStack) {
  Boot(std::string(kScriptHead) + std::string(kAdScript));
  StepUntilHeard("table1 init");
  // Main's Initialize has already registered the interstitial events, so this explicit call adds a
  // second registration.
  Run("heard = {} Game.MAXComponent.Instance:InitializeInterstitialAds() "
      "Game.MAXComponent.Instance:ShowInterstitialVideo('lobby')");
  // Nothing was ready: the show did nothing.
  for (int i = 0; i < 5; ++i) Step();
  Sdk()->Drain();
  EXPECT_EQ(Heard(), "");
  Run("Game.MAXComponent.Instance:LoadInterstitial()");
  // One load is heard twice, once for each registration, and through the method named for rewarded
  // ads. The info's type is what tells the two formats apart.
  StepUntilHeard("table1 loaded inter-unit Interstitial; table1 loaded inter-unit Interstitial");
  Run("Game.MAXComponent.Instance:ShowInterstitialVideo('lobby')");
  // Both registrations hear one event before the next is delivered, so the lines come in pairs.
  StepUntilHeard(
      "table1 loaded inter-unit Interstitial; table1 loaded inter-unit Interstitial; "
      "table1 shown lobby; table1 shown lobby; table1 hidden Interstitial; table1 hidden "
      "Interstitial");
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(":cs: load inter ad")));
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(
                              "[MAXComponent] OnInterstitialLoadedEvent received, adUnitId: "
                              "inter-unit")));
}

TEST_F(AdsTest, AFailedLoadReachesTheScriptsAndEventsAfterTheEndAreDropped) {
  Boot(std::string(kScriptHead) + std::string(kAdScript));
  StepUntilHeard("table1 init");
  Run("heard = {}");
  // The code set here must reach the script unchanged as the method's second argument.
  Sdk()->FailNextLoad(204);
  Run("Game.MAXComponent.Instance:LoadRewardedAd()");
  StepUntilHeard("table1 failed reward-unit 204 RewardedAd");
  EXPECT_EQ(Lua("return tostring(Game.MAXComponent.Instance:IsRewardedAdReady())"), "false");

  // Raised, and queued on the main thread, before the component ends: it finds nobody.
  Sdk()->RaiseLater({.kind = AdEventKind::Loaded, .adUnitId = "late"});
  Sdk()->Drain();
  // Destroyed before any frame is stepped, so the queued event is delivered with the component
  // already gone and must be dropped quietly.
  engine::DestroyNow(base::Value(Game::MAXComponent::Instance));
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(Heard(), "table1 failed reward-unit 204 RewardedAd");
}

TEST_F(AdsTest, AFailingMethodIsLoggedAndTheNextEventStillArrives) {
  Boot(std::string(kScriptHead) + std::string(kAdScript));
  StepUntilHeard("table1 init");
  Run("heard = {}");
  // The second Initialize swaps the table, so table1 hears nothing more. onRewardedAdHidden is
  // reachable only through __index, which means methods must be looked up with metatables
  // respected.
  Run("Game.MAXComponent.Instance:Initialize(setmetatable({onRewardedAdClicked = function() "
      "error('broken handler') end}, {__index = {onRewardedAdHidden = function(self, unit) "
      "hear('hidden', unit) end}}), 'reward-unit', 'inter-unit')");
  // The click comes first and its handler fails, so hearing "hidden" proves that the failure did
  // not stop the queue.
  Sdk()->RaiseLater({.kind = AdEventKind::Clicked, .adUnitId = "u1"});
  Sdk()->RaiseLater({.kind = AdEventKind::Hidden, .adUnitId = "u1"});
  Sdk()->Drain();
  StepUntilHeard("hidden u1");
  const auto errors = TakeErrors();
  // Exactly one error also shows that the second Initialize did not double the registrations for
  // rewarded events. The assertion guards the index below.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("broken handler"));
}

// Which ad component a channel gets, and the rest of the outside-service components.
struct Channel {
  const char* identifier;
  // Names are separated by single spaces and stand in the order of the script's list, with
  // LocalNotificationComponent last, because the whole string is compared.
  const char* present;
};

class ChannelTest : public SdkServiceTest, public testing::WithParamInterface<Channel> {};

TEST_P(ChannelTest, HasTheRightComponents) {
  Boot(std::string(kScriptHead) + "function Main() end", GetParam().identifier);
  // A component that the channel lacks has a nil Instance and is left out of the list. Main is
  // empty, so whatever is found was there without the scripts asking for it.
  EXPECT_EQ(Lua(R"(
    local names = {}
    for _, name in ipairs({'FirebaseComponent', 'FacebookComponent', 'DAZAComponent',
                           'MAXComponent', 'AdMobComponent', 'BuglyComponent', 'AdjustComponent',
                           'MistPlayComponent', 'AIHelpComponent'}) do
      if Game[name].Instance then names[#names + 1] = name end
    end
    if Framework.LocalNotificationComponent.Instance then
      names[#names + 1] = 'LocalNotificationComponent'
    end
    return table.concat(names, ' '))"),
            GetParam().present);
}

// The channels differ in their ads: android has MAXComponent, amazon has AdMobComponent in its
// place, and huawei has neither of them and no DAZAComponent.
INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelTest,
    testing::Values(Channel{"com.example.dice.android",
                            "FirebaseComponent FacebookComponent DAZAComponent MAXComponent "
                            "BuglyComponent AdjustComponent MistPlayComponent AIHelpComponent "
                            "LocalNotificationComponent"},
                    Channel{"com.example.dice.amazon",
                            "FirebaseComponent FacebookComponent DAZAComponent AdMobComponent "
                            "BuglyComponent AdjustComponent MistPlayComponent AIHelpComponent "
                            "LocalNotificationComponent"},
                    Channel{"com.example.dice.huawei",
                            "FirebaseComponent FacebookComponent BuglyComponent AdjustComponent "
                            "MistPlayComponent AIHelpComponent LocalNotificationComponent"}));

}  // namespace
