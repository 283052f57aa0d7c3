// The desktop stand-in of the attribution service. Started, it reports a first session a moment
// later on its own thread; the device id and the advertising id are those of the settings section
// "android". A test can raise a deep link, an attribution or any delegate. The token and the
// secret are kept only to be checked, and never recorded.
#pragma once

#include <mutex>

#include "platform/vendor/attribution.h"
#include "platform/vendor/call_record.h"
#include "platform/vendor/event_thread.h"

namespace vendor {

class DesktopAttribution : public Attribution {
 public:
  void Start(AttributionConfig config) override;
  void TrackEvent(const AttributionEvent& event) override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() override;
  void SetOfflineMode(bool offline) override;
  std::string GetAdid() override;
  std::string GetIdfa() override { return ""; }
  void GetGoogleAdId(std::function<void(const std::string& id)> done) override;
  std::optional<AttributionRecord> GetAttribution() override;
  int GetAppTrackingAuthorizationStatus() override { return 0; }
  void RequestTrackingAuthorization(std::function<void(int status)> done) override;
  void StopThreads() override { _thread.Stop(); }

  // For tests and flows tried by hand; each delegate is called on the stand-in's thread.
  void RaiseDeferredDeeplinkLater(std::optional<std::string> link);
  void RaiseAttributionLater(AttributionRecord record);
  void RaiseSessionLater(bool success);
  void RaiseEventResultLater(bool success, std::string eventToken);
  void Drain() { _thread.Drain(); }
  std::vector<std::string> Calls() const { return _calls.Calls(); }
  bool IsStarted() const;
  // The configuration the service was started with, delegates included.
  AttributionConfig Config() const;

 private:
  void Later(std::function<void(const AttributionConfig&)> job);

  mutable std::mutex _mutex;
  std::optional<AttributionConfig> _config;
  std::optional<AttributionRecord> _attribution;
  bool _enabled = true;
  CallRecord _calls;
  EventThread _thread;
};

}  // namespace vendor
