/*
 * Plays a game's service script against the offers component and the desktop engagement SDK. A
 * load is answered through the Lua table given to Initialize, with one call for each placement,
 * after the SDK has been drained and frames have run. Reports go the other way and are read from
 * the SDK's record of calls. The last test ends the component between the draining and the frames.
 */
#include "platform/vendor/desktop_engagement_offers.h"
#include "services/daza_component.h"
#include "tests/services/sdk_service_test.h"

namespace {

// Main leaves service and offers as globals for the later scripts. The offers must arrive as
// texts, since table.concat would refuse tables.
constexpr std::string_view kOffersScript = R"(
function Main()
  service = {}
  function service:onOffersLoaded(placement, offers) hear('loaded', placement, table.concat(offers, '|')) end
  function service:onOffersLoadFailed(placement, code) hear('failed', placement, code) end
  offers = Game.DAZAComponent.Instance
  offers:Initialize(service)
  offers:SetOfferEvents()
end
)";

class OffersTest : public SdkServiceTest {
 protected:
  OffersTest()
      : sdk(std::dynamic_pointer_cast<vendor::DesktopEngagementOffers>(
            vendor::EngagementOffers::Current())) {}
  // The order matters: draining lets the SDK's answers out, and the frames after it carry them to
  // Lua.
  void Deliver() {
    sdk->Drain();
    for (int i = 0; i < 3; ++i) Step();
  }
  // Pass the size of Calls() taken earlier; it must not exceed the present size. The cast is there
  // because iterator offsets are signed.
  std::vector<std::string> CallsSince(size_t first) {
    auto calls = sdk->Calls();
    calls.erase(calls.begin(), calls.begin() + static_cast<long>(first));
    return calls;
  }

  std::shared_ptr<vendor::DesktopEngagementOffers> sdk;
};

TEST_F(OffersTest, LoadedOffersReachTheTableAsTextsAndTheirReportsFindThem) {
  Boot(std::string(kScriptHead) + std::string(kOffersScript));
  Run("offers:LoadOffersForLevel({'shop', 'lobby'}, 12)");
  Deliver();
  // Each offer reads as index, name and product, as in "0,shop-small,com.example.coins.small". The
  // script joins offers with '|', and Heard joins calls with '; '.
  EXPECT_EQ(
      Heard(),
      "loaded shop 0,shop-small,com.example.coins.small|1,shop-large,com.example.coins.large; "
      "loaded lobby 0,lobby-small,com.example.coins.small|1,lobby-large,com.example.coins.large");
  const size_t before = sdk->Calls().size();
  // Of the four purchases two get through. One names a product that differs from the loaded
  // offer's, and one names a placement that was never loaded. The offer built by the script needs
  // no placement.
  Run(R"(
    offers:TrackImpression('shop')
    offers:TrackImpression('nowhere')
    receipt = {store = 'play', order = 'GPA.1'}
    offers:TrackPurchase('shop', 'shop-large', 'com.example.coins.large', receipt)
    offers:TrackPurchase('shop', 'shop-large', 'com.example.coins.small', receipt)
    offers:TrackPurchase('nowhere', 'shop-large', 'com.example.coins.large', receipt)
    offers:TrackPurchase(Game.DAZAOffer.New(3, 'made', 'com.example.pass'), 'opaque')
    Game.DAZAComponent.TrackLevelComplete(12)
    offers:SetInteger('spins', 40)
    offers:SetBoolean('vip', true)
    offers:Remove('vip'))");
  // Level 12 is sent both as the name UserGrade_12 and as the number. The typed setters share one
  // SetCustom call that shows the type beside the value.
  EXPECT_THAT(CallsSince(before),
              testing::ElementsAre(
                  "TrackImpression shop", "TrackPurchase shop-large com.example.coins.large",
                  "TrackPurchase made com.example.pass", "TrackLevelComplete UserGrade_12 12",
                  "SetCustom spins int:40", "SetCustom vip bool:true", "RemoveCustom vip"));
  // The purchase record goes on untouched: the scripts' own table, then their text.
  const auto records = sdk->PurchaseRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].AsTable().Get("order").ToString(), "GPA.1");
  EXPECT_EQ(records[1].ToString(), "opaque");
  EXPECT_THAT(sdk->Calls(), testing::Contains("LoadOffers shop lobby for UserGrade_12"));
}

TEST_F(OffersTest, AFailedLoadReachesEachPlacementAndEachSubscriptionStacks) {
  Boot(std::string(kScriptHead) + std::string(kOffersScript));
  sdk->FailNextLoad(7);
  Run("offers:LoadOffers({'a', 'b', 'c'})");
  Deliver();
  // One failed request gives each of its three placements a call with code 7, but only one error
  // is reported.
  EXPECT_EQ(Heard(), "failed a 7; failed b 7; failed c 7");
  EXPECT_EQ(TakeErrors().size(), 1u);  // "Failed to load offers with error code '7' ..."

  // Emptying heard drops the failures above. The second SetOfferEvents adds to the subscription
  // made in Main, so one load is heard twice.
  Run("heard = {} offers:SetOfferEvents() offers:LoadOffers({'a'})");
  Deliver();
  EXPECT_EQ(Heard(),
            "loaded a 0,a-small,com.example.coins.small|1,a-large,com.example.coins.large; "
            "loaded a 0,a-small,com.example.coins.small|1,a-large,com.example.coins.large");
}

TEST_F(OffersTest, ResultsRaisedAfterTheComponentEndsAreDropped) {
  Boot(std::string(kScriptHead) + std::string(kOffersScript));
  sdk->RaiseLoadedLater({{"late", {{0, "x", "y"}}}});
  // Draining must come before the destruction: the result is then already under way while the
  // component still exists. The frames that follow would bring it to Lua if it were not dropped.
  sdk->Drain();
  engine::DestroyNow(base::Value(Game::DAZAComponent::Instance));
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(Heard(), "");
  // Ending the component also took its handler off the SDK's event.
  EXPECT_EQ(sdk->OnOffersLoaded().Count(), 0u);
}

}  // namespace
