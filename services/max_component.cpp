/*
 * Links the ad-mediation service to the scripts' service table. Initialize stores the table and
 * the ad unit ids and starts the service once; when the service reports that it has started, the
 * event handlers are registered and the scripts get "onSDKInitializeEnd". From then on each
 * subscribed event goes through Handle, which logs it and packs it into plain values, and then
 * through the main thread's queue to Send, which calls the table. Loading and showing go the other
 * way, directly to the service with the ids of the latest Initialize. OnWake must have run before
 * any of this, as it fetches the service.
 */
#include "services/max_component.h"

#include "platform/base/system/settings.h"
#include "runtime/host/thread_loom.h"
#include "services/ad_settings.h"

namespace Game {
namespace {

using vendor::AdEventKind, vendor::AdFormat;

// The rewarded handlers, in the order they are registered.
constexpr AdEventKind kRewardedKinds[] = {AdEventKind::RevenuePaid, AdEventKind::ReceivedReward,
                                          AdEventKind::Loaded,      AdEventKind::LoadFailed,
                                          AdEventKind::Displayed,   AdEventKind::DisplayFailed,
                                          AdEventKind::Clicked,     AdEventKind::Hidden};
// Without RevenuePaid and ReceivedReward, so those two reach the scripts for rewarded ads only.
constexpr AdEventKind kInterstitialKinds[] = {AdEventKind::Loaded,    AdEventKind::LoadFailed,
                                              AdEventKind::Displayed, AdEventKind::DisplayFailed,
                                              AdEventKind::Clicked,   AdEventKind::Hidden};

// The text serves twice: it completes the event names in the log, as in
// "OnInterstitialLoadedEvent", and it tells the scripts which format an event belongs to.
std::string TypeText(AdFormat format) {
  return format == AdFormat::Rewarded ? MAXComponent::ADTypeReward
                                      : MAXComponent::ADTypeInterstitial;
}

base::Value Information(const vendor::AdInfo& info, const std::string& type) {
  base::Map map;
  map["network"] = info.networkName;
  map["revenue"] = info.revenue;
  map["placement"] = info.placement;
  map["type"] = type;
  return map;
}

template <class... Ts>
void LogTagged(const std::string& tag, std::string_view format, const Ts&... args) {
  // The extra empty value keeps the array from having size zero when there are no arguments; the
  // count passed below leaves it out.
  const base::Value values[] = {base::Value(args)..., base::Value()};
  Debug::LogFormat(tag + std::string(format), {values, sizeof...(Ts)});
}

}  // namespace

const std::string& MAXComponent::SDKKey() { return base::Settings<AdSettings>().sdkKey; }

void MAXComponent::OnWake() {
  Instance = this;
  _sdk = vendor::AdMediation::Current();
}

void MAXComponent::OnDestroy() {
  // The service may live on after the component, so each handler is taken back from the event list
  // it was added to. The lists are held by plain pointer, which is why this comes while _sdk is
  // still held.
  for (const auto& [events, id] : _subscriptions) events->Remove(id);
  _subscriptions.clear();
  if (_startedSubscription) _sdk->OnStarted().Remove(_startedSubscription);
  _luaService.Release();
  if (Instance.Get() == this) Instance = nullptr;
}

void MAXComponent::Initialize(base::Table luaService, std::string adUnitId,
                              std::string interAdUnitId) {
  _luaService = Framework::ServiceTable(std::move(luaService));
  _adUnitId = std::move(adUnitId);
  _interAdUnitId = std::move(interAdUnitId);
  if (_started) {
    // Later, as the service's own answer would be.
    Framework::ThreadLoom::QueueOnMainThread([self = base::Ref(this)] {
      if (self) self->Send("onSDKInitializeEnd", {});
    });
    return;
  }
  // Set before the check below, so that a rerun while the start is still pending is answered too,
  // by OnSdkStarted.
  _initializeEndOwed = true;
  if (_startRequested) return;
  _startRequested = true;
  // Subscribed before Start, so that a service which reports at once is still heard. The handler
  // only queues the work, because the Lua call and the component's fields belong to the main
  // thread.
  _startedSubscription = _sdk->OnStarted().Add([self = base::Ref(this)] {
    Framework::ThreadLoom::QueueOnMainThread([self] {
      if (self) self->OnSdkStarted();
    });
  });
  _sdk->SetSdkKey(SDKKey());
  _sdk->Start();
}

void MAXComponent::OnSdkStarted() {
  // The handlers are added on the first report only; a second set would send every event to the
  // scripts twice.
  if (!_started) {
    _started = true;
    RegisterRewardedHandlers();
    InitializeInterstitialAds();
  }
  // The flag is cleared as it is read, so a repeated report from the service gives no second
  // answer.
  if (std::exchange(_initializeEndOwed, false)) Send("onSDKInitializeEnd", {});
}

void MAXComponent::RegisterRewardedHandlers() {
  for (const AdEventKind kind : kRewardedKinds) Subscribe(AdFormat::Rewarded, kind);
}

void MAXComponent::InitializeInterstitialAds() {
  Debug::Log("cs: on init inter ad");
  // Every set is recorded by Subscribe, so OnDestroy removes them all, however often this was
  // called.
  for (const AdEventKind kind : kInterstitialKinds) Subscribe(AdFormat::Interstitial, kind);
}

void MAXComponent::Subscribe(AdFormat format, AdEventKind kind) {
  auto& events = _sdk->On(format, kind);
  // The tag is copied now, on the main thread, so that Handle can log later without asking the
  // component for it.
  const int id = events.Add(
      [self = base::Ref(this), tag = Tag()](const Event& event) { Handle(self, tag, event); });
  _subscriptions.emplace_back(&events, id);
}

// On the service's thread: nothing here touches Lua or the component.
void MAXComponent::Handle(const base::Ref<MAXComponent>& self, const std::string& tag,
                          const Event& event) {
  const std::string type = TypeText(event.format);
  const std::string& unit = event.adUnitId;
  const std::string info = event.info.ToString();
  std::string method;
  base::List arguments;
  switch (event.kind) {
    case AdEventKind::Loaded:
      Debug::Log(event.format == AdFormat::Rewarded ? "cs: on reward ad load"
                                                    : "cs: on inter ad load");
      LogTagged(tag, "On{2}LoadedEvent received, adUnitId: {0}, adInfo: {1}", unit, info, type);
      // Both formats share the "onRewardedAd..." method names; the scripts tell them apart by the
      // "type" entry.
      method = "onRewardedAdLoaded";
      arguments = {unit, Information(event.info, type)};
      break;
    case AdEventKind::LoadFailed:
      LogTagged(tag, "On{2}LoadFailedEvent received, adUnitId: {0}, adInfo: {1}", unit,
                event.error.ToString(), type);
      method = "onRewardedAdLoadFailed";
      // A failed load passes no information table, so the type goes as an argument of its own.
      arguments = {unit, event.error.code, type};
      break;
    case AdEventKind::Displayed:
      LogTagged(tag, "On{2}DisplayedEvent received, adUnitId: {0}, adInfo: {1}", unit, info, type);
      method = "onRewardedAdDisplayed";
      arguments = {unit, Information(event.info, type)};
      break;
    case AdEventKind::DisplayFailed:
      // Placeholders go by index, not by position: the type stays argument 2 as in the other
      // messages, so the ad information becomes argument 3.
      LogTagged(tag, "On{2}FailedToDisplayEvent received, adUnitId: {0}, error: {1}, adInfo: {3}",
                unit, event.error.ToString(), type, info);
      method = "onRewardedAdFailedToDisplay";
      arguments = {unit, event.error.code, Information(event.info, type)};
      break;
    case AdEventKind::Clicked:
      LogTagged(tag, "On{2}ClickedEvent received, adUnitId: {0}, adInfo: {1}", unit, info, type);
      method = "onRewardedAdClicked";
      arguments = {unit, Information(event.info, type)};
      break;
    case AdEventKind::Hidden:
      LogTagged(tag, "On{2}HiddenEvent received, adUnitId: {0}, adInfo: {1}", unit, info, type);
      method = "onRewardedAdHidden";
      arguments = {unit, Information(event.info, type)};
      break;
    case AdEventKind::ReceivedReward:
      LogTagged(tag,
                "OnRewardedAdReceivedRewardEvent received, adUnitId: {0}, reward: {1}, adInfo: {2}",
                unit, event.reward.ToString(), info);
      method = "onRewardedAdReceivedReward";
      // The type is fixed, since this kind is subscribed for the rewarded format alone.
      arguments = {unit, event.reward.amount, Information(event.info, ADTypeReward)};
      break;
    case AdEventKind::RevenuePaid:
      LogTagged(tag, "OnRewardedAdRevenuePaidEvent received, adUnitId: {0}, adInfo: {1}", unit,
                info);
      method = "onRewardedAdRevenuePaid";
      arguments = {unit, Information(event.info, ADTypeReward)};
      break;
  }
  // An event that runs after the component's end finds nobody and is dropped.
  Framework::ThreadLoom::QueueOnMainThread(
      [self, method = std::move(method), arguments = std::move(arguments)] {
        if (self) self->Send(method, arguments);
      });
}

void MAXComponent::Send(const std::string& method, const base::List& arguments) {
  // The table refuses a call by returning false, and the log gives the argument count. The calls
  // made here carry none, two or three.
  if (!_luaService.Call(method, arguments)) {
    LogError("Parameter length is not supported: {0}", static_cast<int>(arguments.size()));
  }
}

void MAXComponent::SetUserId(const std::string& uid) { _sdk->SetUserId(uid); }

void MAXComponent::LoadRewardedAd() { _sdk->Load(AdFormat::Rewarded, _adUnitId); }

bool MAXComponent::IsRewardedAdReady() { return _sdk->IsReady(AdFormat::Rewarded, _adUnitId); }

void MAXComponent::ShowRewardedVideo(const std::string& placement) {
  // When no ad is ready nothing is shown and no event is sent, so a script that must know asks
  // IsRewardedAdReady first.
  if (IsRewardedAdReady()) _sdk->Show(AdFormat::Rewarded, _adUnitId, placement);
}

void MAXComponent::LoadInterstitial() {
  Debug::Log("cs: load inter ad");
  _sdk->Load(AdFormat::Interstitial, _interAdUnitId);
}

bool MAXComponent::IsInterstitialReady() {
  return _sdk->IsReady(AdFormat::Interstitial, _interAdUnitId);
}

void MAXComponent::ShowInterstitialVideo(const std::string& placement) {
  // As with rewarded ads, a call without a ready ad does nothing.
  if (IsInterstitialReady()) _sdk->Show(AdFormat::Interstitial, _interAdUnitId, placement);
}

void MAXComponent::ShowMediationDebugger() { _sdk->ShowMediationDebugger(); }

}  // namespace Game
