#include "platform/vendor/desktop_ad_mediation.h"

namespace vendor {
namespace {

const char* FormatName(AdFormat format) {
  return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

void DesktopAdMediation::SetSdkKey(const std::string& key) {
  std::lock_guard lock(_mutex);
  _hasKey = !key.empty();
  _calls.Add("SetSdkKey");  // the key itself is never recorded
}

bool DesktopAdMediation::HasKey() const {
  std::lock_guard lock(_mutex);
  return _hasKey;
}

void DesktopAdMediation::Start() {
  _calls.Add("Start");
  RaiseStartedLater();
}

void DesktopAdMediation::RaiseStartedLater() {
  _thread.Post([this] { OnStarted().Raise(); });
}

void DesktopAdMediation::SetUserId(const std::string& userId) { _calls.Add("SetUserId " + userId); }

void DesktopAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  _calls.Add(std::string("Load ") + FormatName(format) + " " + adUnitId);
  std::optional<int> failure;
  {
    std::lock_guard lock(_mutex);
    failure = std::exchange(_failNextLoad, std::nullopt);
  }
  AdEvent event{.format = format, .adUnitId = adUnitId};
  event.info = {.adUnitId = adUnitId, .networkName = kNetwork, .revenue = 0.01};
  if (failure) {
    event.kind = AdEventKind::LoadFailed;
    event.error = {.code = *failure, .message = "No fill"};
    RaiseLater(event);
    return;
  }
  _thread.Post([this, event] {
    {
      std::lock_guard lock(_mutex);
      _ready[{event.format, event.adUnitId}] = true;
    }
    Raise(event);
  });
}

bool DesktopAdMediation::IsReady(AdFormat format, const std::string& adUnitId) {
  std::lock_guard lock(_mutex);
  const auto found = _ready.find({format, adUnitId});
  return found != _ready.end() && found->second;
}

void DesktopAdMediation::Show(AdFormat format, const std::string& adUnitId,
                              const std::string& placement) {
  _calls.Add(std::string("Show ") + FormatName(format) + " " + adUnitId + " " + placement);
  AdEvent event{.format = format, .adUnitId = adUnitId};
  event.info = {
      .adUnitId = adUnitId, .networkName = kNetwork, .placement = placement, .revenue = 0.01};
  bool ready = false;
  {
    std::lock_guard lock(_mutex);
    ready = std::exchange(_ready[{format, adUnitId}], false);
  }
  if (!ready) {
    event.kind = AdEventKind::DisplayFailed;
    event.error = {.code = -24, .message = "No ad is ready"};
    RaiseLater(event);
    return;
  }
  // A person watches the whole ad and closes it.
  std::vector<AdEventKind> steps = {AdEventKind::Displayed};
  if (format == AdFormat::Rewarded) {
    steps.push_back(AdEventKind::RevenuePaid);
    steps.push_back(AdEventKind::ReceivedReward);
  }
  steps.push_back(AdEventKind::Hidden);
  for (const AdEventKind kind : steps) {
    event.kind = kind;
    if (kind == AdEventKind::ReceivedReward) event.reward = {.label = "coins", .amount = 1};
    RaiseLater(event);
  }
}

void DesktopAdMediation::ShowMediationDebugger() { _calls.Add("ShowMediationDebugger"); }

void DesktopAdMediation::RaiseLater(AdEvent event) {
  _thread.Post([this, event = std::move(event)] { Raise(event); });
}

void DesktopAdMediation::FailNextLoad(int code) {
  std::lock_guard lock(_mutex);
  _failNextLoad = code;
}

}  // namespace vendor
