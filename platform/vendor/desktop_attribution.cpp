#include "platform/vendor/desktop_attribution.h"

#include "platform/android/android_settings.h"
#include "platform/base/system/settings.h"

namespace vendor {

void DesktopAttribution::Start(AttributionConfig config) {
  _calls.Add(std::string("Start ") +
             (config.environment == AttributionEnvironment::Production ? "production" : "sandbox") +
             " log level " + std::to_string(static_cast<int>(config.logLevel)));
  {
    std::lock_guard lock(_mutex);
    _config = std::move(config);
  }
  RaiseSessionLater(true);
}

bool DesktopAttribution::IsStarted() const {
  std::lock_guard lock(_mutex);
  return _config.has_value();
}

AttributionConfig DesktopAttribution::Config() const {
  std::lock_guard lock(_mutex);
  return _config.value_or(AttributionConfig{});
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
  std::string line = "TrackEvent " + event.EventToken();
  for (const auto& [key, value] : event.CallbackParameters()) {
    line.append(" ").append(key).append("=").append(value);
  }
  for (const auto& [key, value] : event.PartnerParameters()) {
    line.append(" partner:").append(key).append("=").append(value);
  }
  if (const auto& revenue = event.Revenue()) {
    line.append(" revenue ").append(std::to_string(*revenue)).append(" ").append(event.Currency());
  }
  _calls.Add(line);
}

void DesktopAttribution::SetEnabled(bool enabled) {
  _calls.Add(enabled ? "SetEnabled on" : "SetEnabled off");
  std::lock_guard lock(_mutex);
  _enabled = enabled;
}

bool DesktopAttribution::IsEnabled() {
  std::lock_guard lock(_mutex);
  return _enabled;
}

void DesktopAttribution::SetOfflineMode(bool offline) {
  _calls.Add(offline ? "SetOfflineMode on" : "SetOfflineMode off");
}

std::string DesktopAttribution::GetAdid() {
  return base::Settings<android::AndroidSettings>().adjustId;
}

void DesktopAttribution::GetGoogleAdId(std::function<void(const std::string& id)> done) {
  const std::string id = base::Settings<android::AndroidSettings>().advertisingId;
  _thread.Post([done = std::move(done), id] { done(id); });
}

std::optional<AttributionRecord> DesktopAttribution::GetAttribution() {
  std::lock_guard lock(_mutex);
  return _attribution;
}

void DesktopAttribution::RequestTrackingAuthorization(std::function<void(int status)> done) {
  _calls.Add("RequestTrackingAuthorization");
  _thread.Post([done = std::move(done)] { done(0); });
}

void DesktopAttribution::Later(std::function<void(const AttributionConfig&)> job) {
  _thread.Post([this, job = std::move(job)] {
    std::optional<AttributionConfig> config;
    {
      std::lock_guard lock(_mutex);
      config = _config;
    }
    // A service that has not started calls nobody.
    if (config) job(*config);
  });
}

void DesktopAttribution::RaiseDeferredDeeplinkLater(std::optional<std::string> link) {
  Later([link = std::move(link)](const AttributionConfig& config) {
    if (config.deferredDeeplink) config.deferredDeeplink(link);
  });
}

void DesktopAttribution::RaiseAttributionLater(AttributionRecord record) {
  Later([this, record = std::move(record)](const AttributionConfig& config) {
    {
      std::lock_guard lock(_mutex);
      _attribution = record;
    }
    if (config.attributionChanged) config.attributionChanged(record);
  });
}

void DesktopAttribution::RaiseSessionLater(bool success) {
  Later([this, success](const AttributionConfig& config) {
    const AttributionSessionResult result{.message = success ? "Session tracked" : "Session failed",
                                          .timestamp = "2027-01-15T08:00:00.000Z",
                                          .adid = GetAdid(),
                                          .willRetry = !success};
    const auto& delegate = success ? config.sessionSuccess : config.sessionFailure;
    if (config.log) config.log(result.message);
    if (delegate) delegate(result);
  });
}

void DesktopAttribution::RaiseEventResultLater(bool success, std::string eventToken) {
  Later([this, success, eventToken = std::move(eventToken)](const AttributionConfig& config) {
    const AttributionEventResult result{.message = success ? "Event tracked" : "Event failed",
                                        .timestamp = "2027-01-15T08:00:00.000Z",
                                        .adid = GetAdid(),
                                        .eventToken = eventToken,
                                        .willRetry = !success};
    const auto& delegate = success ? config.eventSuccess : config.eventFailure;
    if (delegate) delegate(result);
  });
}

}  // namespace vendor
