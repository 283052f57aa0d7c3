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
  types.Class<M, Framework::FrameworkComponent>("Game.MAXComponent")
      .Instance()
      .Constant("ADTypeReward", std::string(M::ADTypeReward))
      .Constant("ADTypeInterstitial", std::string(M::ADTypeInterstitial))
      .Method("Initialize", &M::Initialize)
      .Method("SetUserId", &M::SetUserId)
      .Method("LoadRewardedAd", &M::LoadRewardedAd)
      .Method("IsRewardedAdReady", &M::IsRewardedAdReady)
      .Method("ShowRewardedVideo", &M::ShowRewardedVideo)
      .Method("InitializeInterstitialAds", &M::InitializeInterstitialAds)
      .Method("LoadInterstitial", &M::LoadInterstitial)
      .Method("IsInterstitialReady", &M::IsInterstitialReady)
      .Method("ShowInterstitialVideo", &M::ShowInterstitialVideo)
      .Method("ShowMediationDebugger", &M::ShowMediationDebugger);
  using A = AdMobComponent;
  types.Class<A, Framework::FrameworkComponent>("Game.AdMobComponent")
      .Instance()
      .Method("Initialize", &A::Initialize)
      .Method("LoadRewardedAd", &A::LoadRewardedAd)
      .Method("ShowRewardedAd", &A::ShowRewardedAd)
      .Method("ShowMediationTestSuite", &A::ShowMediationTestSuite)
      .Method("RemovePendingAd", &A::RemovePendingAd)
      .Method("IsRewardedAdReady", &A::IsRewardedAdReady);
}

}  // namespace Game
