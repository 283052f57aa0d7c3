/*
 * Registers the ad settings and the two ad components with the type registry, so that scripts can
 * reach them under the names given here. Each description is one chain in which Names labels the
 * parameters of the Method just before it, so the two must stay together. The strings are the
 * script-side names: a C++ member can be renamed behind them, but a changed string breaks the
 * scripts that use it.
 */
#include "platform/base/types/registry.h"
#include "services/ad_mob_component.h"
#include "services/ad_settings.h"
#include "services/max_component.h"

namespace Game {

void DescribeAds(base::Registry& types) {
  types.Settings<AdSettings>("ads")
      .Field("sdkKey", &AdSettings::sdkKey)
      .Doc("Empty, no real ad service starts.");
  using M = MAXComponent;
  // Initialize takes both ad unit ids at once, yet the interstitial side still has an initializer
  // of its own.
  types.Class<M, Framework::FrameworkComponent>("Game.MAXComponent")
      .Instance()
      .Constant("ADTypeReward", std::string(M::ADTypeReward))
      .Constant("ADTypeInterstitial", std::string(M::ADTypeInterstitial))
      .Method("Initialize", &M::Initialize)
      .Names("luaService, adUnitId, interAdUnitId")
      .Method("SetUserId", &M::SetUserId)
      .Names("uid")
      .Method("LoadRewardedAd", &M::LoadRewardedAd)
      .Method("IsRewardedAdReady", &M::IsRewardedAdReady)
      .Method("ShowRewardedVideo", &M::ShowRewardedVideo)
      .Names("placement")
      .Method("InitializeInterstitialAds", &M::InitializeInterstitialAds)
      .Method("LoadInterstitial", &M::LoadInterstitial)
      .Method("IsInterstitialReady", &M::IsInterstitialReady)
      .Method("ShowInterstitialVideo", &M::ShowInterstitialVideo)
      .Names("placement")
      .Method("ShowMediationDebugger", &M::ShowMediationDebugger);
  using A = AdMobComponent;
  // Showing goes by an id here, where the class above takes a placement.
  types.Class<A, Framework::FrameworkComponent>("Game.AdMobComponent")
      .Instance()
      .Method("Initialize", &A::Initialize)
      .Names("luaService, adUnitId")
      .Method("LoadRewardedAd", &A::LoadRewardedAd)
      .Method("ShowRewardedAd", &A::ShowRewardedAd)
      .Names("id")
      .Method("ShowMediationTestSuite", &A::ShowMediationTestSuite)
      .Method("RemovePendingAd", &A::RemovePendingAd)
      .Names("id")
      .Method("IsRewardedAdReady", &A::IsRewardedAdReady);
}

}  // namespace Game
