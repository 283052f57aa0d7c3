// The ad component of the builds whose ads come from the second network. That network is not
// wired in: the component keeps what the scripts give it and never calls them back.
#pragma once

#include <string>

#include "runtime/host/framework_component.h"
#include "services/service_table.h"

namespace Game {

class AdMobComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<AdMobComponent> Instance;

  void Initialize(base::Table luaService, std::string adUnitId);
  void LoadRewardedAd() {}
  void ShowRewardedAd(const std::string& /*id*/) {}
  void ShowMediationTestSuite() {}
  void RemovePendingAd(const std::string& /*id*/) {}
  bool IsRewardedAdReady() const { return false; }

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override;

 private:
  Framework::ServiceTable _luaService;
  std::string _adUnitId;
};

}  // namespace Game
