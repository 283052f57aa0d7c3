// The attribution service for the scripts: it starts the service once with the token and secret
// that the scripts hand in, tracks their events and revenue with the fixed extra parameters, gives
// the advertising ids and the install's attribution, and hands a deferred deep link back. What the
// service calls back on its own thread reaches the component and Lua on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vendor/attribution.h"
#include "platform/vendor/attribution_object.h"
#include "runtime/host/framework_component.h"

namespace Game {

class AdjustComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<AdjustComponent> Instance;
  // The resource whose object carries the service's start settings.
  static constexpr const char* kResource = "Adjust";

  // Once per process. A secretInfo of fewer than four numbers raises and changes nothing.
  void Initialize(const std::string& appToken, int64_t secretID,
                  const std::vector<int64_t>& secretInfo, base::Function onDefferedDeepLink);
  // A nil or empty id is ignored; else a token, or an event made by the scripts.
  void TrackEvent(const base::Value& eventId);
  void TrackRevenue(const base::Value& eventId, const std::string& currency, double amount);
  void SetUID(const std::string& uid) { _uid = uid; }
  void SetEnabled(bool enable);
  bool IsEnabled();
  void SetOfflineMode(bool offline);
  std::string GetAdid();
  std::string GetIdfa();
  const std::string& GetGoogleID() const { return _googleAdId; }
  int GetAppTrackingAuthorizationStatus();
  void RequestTrackingAuthorization(const base::Function& callback);
  // A new map in the fixed order; empty while the service knows no attribution.
  base::Map GetAttribution();

  // The service's delegates. The deep link and the session's success act on the main thread.
  void DeferredDeeplinkCallback(const std::optional<std::string>& deepLink);
  void AttributionChangedCallback(const vendor::AttributionRecord& record);
  void EventSuccessCallback(const vendor::AttributionEventResult& result);
  void EventFailureCallback(const vendor::AttributionEventResult& result);
  void SessionSuccessCallback(const vendor::AttributionSessionResult& result);
  void SessionFailureCallback(const vendor::AttributionSessionResult& result);

  bool IsInitialized() const { return static_cast<bool>(_adjust); }

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void Track(vendor::AttributionEvent& event);
  vendor::AttributionConfig Configuration(const std::string& appToken, int64_t secretID,
                                          const std::vector<int64_t>& secretInfo);

  std::shared_ptr<vendor::Attribution> _sdk;
  base::Ref<vendor::AttributionObject> _adjust;
  std::string _googleAdId, _uid;
  base::Function _onDefferedDeepLink;
};

}  // namespace Game
