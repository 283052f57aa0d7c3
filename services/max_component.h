// Rewarded and interstitial video ads for the scripts, through the ad-mediation service. Every
// event of the service reaches the scripts' service table on the main thread, in the order the
// service raised them.
#pragma once

#include <string>

#include "platform/vendor/ad_mediation.h"
#include "runtime/host/framework_component.h"
#include "services/service_table.h"

namespace Game {

class MAXComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<MAXComponent> Instance;
  static constexpr const char* ADTypeReward = "RewardedAd";
  static constexpr const char* ADTypeInterstitial = "Interstitial";
  // The build's key of the service, from the settings; never shown to the scripts.
  static const std::string& SDKKey();

  // The scripts rerun this at every restart: the latest table and ids take over, the service's
  // handlers stay those of the first start, and each call hears one "onSDKInitializeEnd".
  void Initialize(base::Table luaService, std::string adUnitId, std::string interAdUnitId);
  void SetUserId(const std::string& uid);
  void LoadRewardedAd();
  bool IsRewardedAdReady();
  void ShowRewardedVideo(const std::string& placement);
  // Each call adds one more set of interstitial handlers.
  void InitializeInterstitialAds();
  void LoadInterstitial();
  bool IsInterstitialReady();
  void ShowInterstitialVideo(const std::string& placement);
  void ShowMediationDebugger();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  using Event = vendor::AdEvent;
  void OnSdkStarted();
  void RegisterRewardedHandlers();
  void Subscribe(vendor::AdFormat format, vendor::AdEventKind kind);
  // Any thread: logs, then queues the call with plain arguments.
  static void Handle(const base::Ref<MAXComponent>& self, const std::string& tag, const Event& e);
  void Send(const std::string& method, const base::List& arguments);

  std::shared_ptr<vendor::AdMediation> _sdk;
  Framework::ServiceTable _luaService;
  std::string _adUnitId, _interAdUnitId;
  std::vector<std::pair<vendor::AdMediation::Events*, int>> _subscriptions;
  int _startedSubscription = 0;
  bool _startRequested = false, _started = false, _initializeEndOwed = false;
};

}  // namespace Game
