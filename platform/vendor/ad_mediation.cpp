#include "platform/vendor/ad_mediation.h"

#include "platform/vendor/desktop_ad_mediation.h"
#include "platform/vendor/installed.h"

namespace vendor {

using Slot = Installed<AdMediation, DesktopAdMediation>;

std::shared_ptr<AdMediation> AdMediation::Current() { return Slot::Get(); }
void AdMediation::Install(std::shared_ptr<AdMediation> service) {
  Slot::Install(std::move(service));
}

std::string AdInfo::ToString() const {
  return "[adUnitId: " + adUnitId + ", network: " + networkName + ", placement: " + placement +
         ", revenue: " + std::to_string(revenue) + "]";
}

std::string AdError::ToString() const {
  return "[code: " + std::to_string(code) + ", message: " + message + "]";
}

std::string AdReward::ToString() const {
  return "[label: " + label + ", amount: " + std::to_string(amount) + "]";
}

AdMediation::Events& AdMediation::On(AdFormat format, AdEventKind kind) {
  return _events[static_cast<int>(format)][static_cast<int>(kind)];
}

void AdMediation::Raise(const AdEvent& event) const {
  _events[static_cast<int>(event.format)][static_cast<int>(event.kind)].Raise(event);
}

}  // namespace vendor
