// The desktop stand-in of the ad-mediation service. It starts a moment after it is asked, has an
// ad ready once a load has completed and none after it was shown, and raises every event on its
// own thread. Showing a rewarded ad earns a reward of 1. A test can raise any event or make the
// next load fail.
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "platform/vendor/ad_mediation.h"
#include "platform/vendor/call_record.h"
#include "platform/vendor/event_thread.h"

namespace vendor {

class DesktopAdMediation : public AdMediation {
 public:
  // The network named in the stand-in's ad information.
  static constexpr const char* kNetwork = "Desktop";

  void SetSdkKey(const std::string& key) override;
  void Start() override;
  void SetUserId(const std::string& userId) override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) override;
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
  void ShowMediationDebugger() override;
  void StopThreads() override { _thread.Stop(); }

  // For tests and flows tried by hand.
  void RaiseLater(AdEvent event);
  void RaiseStartedLater();
  void FailNextLoad(int code);
  void Drain() { _thread.Drain(); }
  std::vector<std::string> Calls() const { return _calls.Calls(); }
  bool HasKey() const;

 private:
  mutable std::mutex _mutex;
  std::map<std::pair<AdFormat, std::string>, bool> _ready;
  std::optional<int> _failNextLoad;
  bool _hasKey = false;
  CallRecord _calls;
  EventThread _thread;
};

}  // namespace vendor
