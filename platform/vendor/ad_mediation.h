// The ad-mediation service: it starts with a key, loads and shows rewarded and interstitial ads
// for ad units and reports each step as an event, on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/vendor/event_list.h"
#include "platform/vendor/outside_service.h"

namespace vendor {

enum class AdFormat { Rewarded, Interstitial };

enum class AdEventKind {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  Hidden,
  ReceivedReward,  // rewarded ads only
  RevenuePaid,     // rewarded ads only
};

struct AdInfo {
  std::string adUnitId, networkName, placement;
  double revenue = 0;
  std::string ToString() const;
};

struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

struct AdReward {
  std::string label;
  int amount = 0;
  std::string ToString() const;
};

// Plain data, so that it can travel from the service's thread to the main thread.
struct AdEvent {
  AdFormat format = AdFormat::Rewarded;
  AdEventKind kind = AdEventKind::Loaded;
  std::string adUnitId;
  AdInfo info;
  AdError error;    // of the failures
  AdReward reward;  // of ReceivedReward
};

class AdMediation : public OutsideService {
 public:
  using Started = EventList<>;
  using Events = EventList<AdEvent>;

  static std::shared_ptr<AdMediation> Current();
  static void Install(std::shared_ptr<AdMediation> service);

  virtual void SetSdkKey(const std::string& key) = 0;
  // Completes later with the started event.
  virtual void Start() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;
  virtual void ShowMediationDebugger() = 0;

  // Handlers are called on the service's thread.
  Started& OnStarted() { return _started; }
  Events& On(AdFormat format, AdEventKind kind);

 protected:
  void Raise(const AdEvent& event) const;

 private:
  Started _started;
  Events _events[2][8];
};

}  // namespace vendor
