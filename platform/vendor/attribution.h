// The attribution service: it starts with the application's token and secret, tracks events, and
// tells of deep links, sessions and the install's attribution through delegates, which it calls on
// a thread of its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/vendor/attribution_event.h"
#include "platform/vendor/outside_service.h"

namespace vendor {

enum class AttributionEnvironment { Sandbox, Production };

// The service's own levels: 2 is debug and 4 warn.
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionRecord {
  std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid,
      costType, costCurrency;
  std::optional<double> costAmount;
};

struct AttributionEventResult {
  std::string message, timestamp, adid, eventToken, callbackId, jsonResponse;
  bool willRetry = false;
};

struct AttributionSessionResult {
  std::string message, timestamp, adid, jsonResponse;
  bool willRetry = false;
};

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  bool allowSuppressLogLevel = false;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false, eventBuffering = false, launchDeferredDeeplink = true;
  int64_t secretId = 0;
  std::array<int64_t, 4> secretInfo{};

  // Each is called on the service's thread, when set.
  std::function<void(const std::optional<std::string>& deepLink)> deferredDeeplink;
  std::function<void(const AttributionEventResult&)> eventSuccess, eventFailure;
  std::function<void(const AttributionSessionResult&)> sessionSuccess, sessionFailure;
  std::function<void(const std::string& message)> log;
  std::function<void(const AttributionRecord&)> attributionChanged;
};

class Attribution : public OutsideService {
 public:
  static std::shared_ptr<Attribution> Current();
  static void Install(std::shared_ptr<Attribution> service);

  virtual void Start(AttributionConfig config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() = 0;
  virtual void SetOfflineMode(bool offline) = 0;
  virtual std::string GetAdid() = 0;
  virtual std::string GetIdfa() = 0;
  // Answers later, on the service's thread.
  virtual void GetGoogleAdId(std::function<void(const std::string& id)> done) = 0;
  // Null until the service knows the install's attribution.
  virtual std::optional<AttributionRecord> GetAttribution() = 0;
  virtual int GetAppTrackingAuthorizationStatus() = 0;
  // Answers later, on the service's thread, with the status.
  virtual void RequestTrackingAuthorization(std::function<void(int status)> done) = 0;
};

}  // namespace vendor
