/*
 * Links the scripts to the attribution service: starts it, sends events and revenue, and brings
 * its answers back to the main thread. OnWake has to come first, as it fetches the _sdk pointer
 * the other calls go through; Initialize then loads the start settings from a resource and, if
 * they ask for it, starts the service. Events and revenue both end in Track, which adds the shared
 * parameters. Answers go from a delegate through ThreadLoom to a callback method, provided the
 * component still exists by then.
 */
#include "services/adjust_component.h"

#include "game/device_info.h"
#include "game/game_settings.h"
#include "game/utility.h"
#include "kq/log/logging.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_function_helper.h"
#include "services/mist_play_component.h"

namespace Game {
namespace {

using Labelled = std::vector<std::pair<const char*, std::string>>;

// A heading and one line per value, each starting with a blank and its label.
std::string Lines(const Labelled& values) {
  // Each entry opens with its own line break, so the text can follow a heading directly: Adid with
  // "x" gives "\n Adid: x", and no entries give an empty text.
  std::string text;
  for (const auto& [label, value] : values) text += std::string("\n ") + label + ": " + value;
  return text;
}

// The labels are kept as bare pointers, so they must be string literals or otherwise outlive the
// list. The retry line is asked for by the failure callbacks only.
Labelled EventLines(const vendor::AttributionEventResult& result, bool withRetry) {
  Labelled lines = {{"Message", result.message},
                    {"Timestamp", result.timestamp},
                    {"Adid", result.adid},
                    {"EventToken", result.eventToken},
                    {"CallbackId", result.callbackId},
                    {"JsonResponse", result.jsonResponse}};
  if (withRetry) lines.emplace_back("WillRetry", base::Value(result.willRetry).ToString());
  return lines;
}

Labelled SessionLines(const vendor::AttributionSessionResult& result, bool withRetry) {
  Labelled lines = {{"Message", result.message},
                    {"Timestamp", result.timestamp},
                    {"Adid", result.adid},
                    {"JsonResponse", result.jsonResponse}};
  if (withRetry) lines.emplace_back("WillRetry", base::Value(result.willRetry).ToString());
  return lines;
}

// A value that is neither null nor a string counts as present, which leaves it to the caller to
// convert or reject it.
bool IsNullOrEmpty(const base::Value& id) {
  return id.IsNull() || (id.IsString() && id.AsString().empty());
}

}  // namespace

void AdjustComponent::OnWake() {
  Instance = this;
  // Fetched on waking and not in Initialize, so the plain forwarding calls further down have a
  // pointer even before the service is set up.
  _sdk = vendor::Attribution::Current();
}

void AdjustComponent::OnDestroy() {
  _onDefferedDeepLink = nullptr;
  // Another component may have woken since and taken the place; clearing it without the check
  // would hide the live one from its users.
  if (Instance.Get() == this) Instance = nullptr;
}

void AdjustComponent::Initialize(const std::string& appToken, int64_t secretID,
                                 const std::vector<int64_t>& secretInfo,
                                 base::Function onDefferedDeepLink) {
  // A set _adjust marks the service as set up. Any later call returns here without looking at its
  // arguments, so a new token or callback has no effect.
  if (_adjust) return;
  // Checked before anything changes, so that a corrected call can still start the service.
  if (secretInfo.size() < 4) {
    throw base::Error("secretInfo needs four numbers, not " + std::to_string(secretInfo.size()));
  }
  const auto original = engine::Resources::Load(kResource, base::ClassOf<engine::SceneObject>())
                            .As<base::Ref<engine::SceneObject>>();
  if (!original) throw base::Error(std::string("the resource \"") + kResource + "\" is missing");
  const auto instance = engine::Instantiate(*original);
  instance->SetName(kResource);
  // The settings object has to outlive the scene it was made in, since _adjust goes on referring
  // to its component.
  instance->KeepAcrossScenes();
  const auto adjust = instance->GetComponent<vendor::AttributionObject>();
  if (!adjust)
    throw base::Error(std::string("the resource \"") + kResource + "\" has no start settings");
  // Stored before the start, so that a deep link reported straight away finds its script function.
  _onDefferedDeepLink = std::move(onDefferedDeepLink);
  // Has to be set before the next line, because Configuration reads the background, buffering and
  // deep link settings through it.
  _adjust = adjust;
  // When startManually is off, nothing here starts the service, and the token and secret numbers
  // go unused.
  if (_adjust->startManually) _sdk->Start(Configuration(appToken, secretID, secretInfo));
  // The id comes later, so _googleAdId keeps its earlier value until then. The text is copied into
  // the queued step because the reference may end with this callback, and the field is written on
  // the main thread only.
  _sdk->GetGoogleAdId([self = base::Ref(this)](const std::string& id) {
    Framework::ThreadLoom::QueueOnMainThread([self, id] {
      if (self) self->_googleAdId = id;
    });
  });
}

vendor::AttributionConfig AdjustComponent::Configuration(const std::string& appToken,
                                                         int64_t secretID,
                                                         const std::vector<int64_t>& secretInfo) {
  // Decides both how much the service logs and which delegates are set further down.
  const bool tester = GameSettings::IsCheatingUser();
  // Designated initialisers must keep the order in which the struct declares its fields. The four
  // reads of secretInfo rely on the size check in Initialize; numbers after the fourth are
  // ignored.
  vendor::AttributionConfig config{
      .appToken = appToken,
      .environment = GameSettings::IsRelease() ? vendor::AttributionEnvironment::Production
                                               : vendor::AttributionEnvironment::Sandbox,
      .allowSuppressLogLevel = true,
      .logLevel = tester ? vendor::AttributionLogLevel::Debug : vendor::AttributionLogLevel::Warn,
      .sendInBackground = _adjust->sendInBackground,
      .eventBuffering = _adjust->eventBuffering,
      .launchDeferredDeeplink = _adjust->launchDeferredDeeplink,
      .secretId = secretID,
      .secretInfo = {secretInfo[0], secretInfo[1], secretInfo[2], secretInfo[3]}};
  // The delegates run on the service's thread: they hold a handle, never the component itself,
  // and what acts goes to the main thread.
  const base::Ref<AdjustComponent> self(this);
  // Wraps an action for the main thread. The handle is tested when the action runs, not when it is
  // queued, so answers that arrive after the component is gone are dropped. The action is copied
  // into the queue, and each delegate below captures its result by value, since the service's
  // reference need not last until then.
  const auto onMain = [self](const auto& action) {
    Framework::ThreadLoom::QueueOnMainThread([self, action] {
      if (self) action(*self);
    });
  };
  config.deferredDeeplink = [onMain](const std::optional<std::string>& link) {
    onMain([link](AdjustComponent& component) { component.DeferredDeeplinkCallback(link); });
  };
  config.eventFailure = [onMain](const vendor::AttributionEventResult& result) {
    onMain([result](AdjustComponent& component) { component.EventFailureCallback(result); });
  };
  // Other players get only the two delegates above: deferred deep links and failed events.
  if (tester) {
    // The message is passed as an argument and not as the format, so braces in the service's own
    // text are not taken for placeholders.
    config.log = [onMain](const std::string& message) {
      onMain([message](AdjustComponent& component) { component.Log("{0}", message); });
    };
    config.eventSuccess = [onMain](const vendor::AttributionEventResult& result) {
      onMain([result](AdjustComponent& component) { component.EventSuccessCallback(result); });
    };
    config.sessionSuccess = [onMain](const vendor::AttributionSessionResult& result) {
      onMain([result](AdjustComponent& component) { component.SessionSuccessCallback(result); });
    };
    config.sessionFailure = [onMain](const vendor::AttributionSessionResult& result) {
      onMain([result](AdjustComponent& component) { component.SessionFailureCallback(result); });
    };
    config.attributionChanged = [onMain](const vendor::AttributionRecord& record) {
      onMain(
          [record](AdjustComponent& component) { component.AttributionChangedCallback(record); });
    };
  }
  return config;
}

// Takes either an event token as text or an event object that the script has prepared. Null and
// empty text are ignored without an error, so scripts need not check for a missing id.
void AdjustComponent::TrackEvent(const base::Value& eventId) {
  if (IsNullOrEmpty(eventId)) return;
  if (eventId.IsString()) {
    vendor::AttributionEvent event(eventId.AsString());
    Track(event);
    return;
  }
  const auto event = eventId.As<std::shared_ptr<vendor::AttributionEvent>>();
  if (!event) throw base::Error("TrackEvent takes an event id or an attribution event");
  // Track works on the script's own object here, so the shared parameters are added to that object
  // and not to a copy.
  Track(*event);
}

void AdjustComponent::TrackRevenue(const base::Value& eventId, const std::string& currency,
                                   double amount) {
  if (IsNullOrEmpty(eventId)) return;
  vendor::AttributionEvent event(eventId.As<std::string>());
  // The order turns round here: scripts give the currency first, the event takes the amount first.
  event.SetRevenue(amount, currency);
  Track(event);
}

void AdjustComponent::Track(vendor::AttributionEvent& event) {
  // While no user id is known the parameter is left out instead of being sent blank. All
  // parameters have to be added before TrackEvent hands the event over.
  if (!_uid.empty()) event.AddCallbackParameter("userid", _uid);
  event.AddCallbackParameter("package", Utility::IsAmazon() ? "2" : "1");
  // Asked for again with every event, so a change of network shows in the next one.
  event.AddPartnerParameter("client_ip_address", DeviceInfo::GetIpv4());
  event.AddPartnerParameter("client_user_agent", "android");
  _sdk->TrackEvent(event);
  // Event tokens come from the scripts at run time, and such tokens never reach the log.
  Log("Track event: ***");
}

void AdjustComponent::SetEnabled(bool enable) { _sdk->SetEnabled(enable); }
bool AdjustComponent::IsEnabled() { return _sdk->IsEnabled(); }
void AdjustComponent::SetOfflineMode(bool offline) { _sdk->SetOfflineMode(offline); }
std::string AdjustComponent::GetAdid() { return _sdk->GetAdid(); }
std::string AdjustComponent::GetIdfa() { return _sdk->GetIdfa(); }
int AdjustComponent::GetAppTrackingAuthorizationStatus() {
  return _sdk->GetAppTrackingAuthorizationStatus();
}

void AdjustComponent::RequestTrackingAuthorization(const base::Function& callback) {
  // The callback is copied because the answer comes after this call has returned. It is called
  // even when the component is gone by then; only the log line needs the component.
  _sdk->RequestTrackingAuthorization([self = base::Ref(this), callback](int status) {
    Framework::ThreadLoom::QueueOnMainThread([self, callback, status] {
      Framework::LuaFunctionHelper::Call(callback, status);
      if (self) self->Log("Tracking authorization completed: {0}", status);
    });
  });
}

base::Map AdjustComponent::GetAttribution() {
  base::Map map;
  const auto record = _sdk->GetAttribution();
  // Without a record the map is empty, so scripts must expect every key to be absent.
  if (!record) return map;
  map["adid"] = record->adid;
  map["network"] = record->network;
  map["adgroup"] = record->adgroup;
  map["campaign"] = record->campaign;
  map["creative"] = record->creative;
  map["clickLabel"] = record->clickLabel;
  map["trackerName"] = record->trackerName;
  map["trackerToken"] = record->trackerToken;
  map["costType"] = record->costType;
  // The amount goes out as text, and a missing one reads "0", so scripts cannot tell it from a
  // real cost of zero.
  map["costAmount"] = record->costAmount ? base::Value(*record->costAmount).ToString() : "0";
  map["costCurrency"] = record->costCurrency;
  return map;
}

void AdjustComponent::DeferredDeeplinkCallback(const std::optional<std::string>& deepLink) {
  kq::Util::Debug("Deferred deeplink reported! " + deepLink.value_or("null"));
  // Told about every report, even one without a link, whereas the script function below hears only
  // of links that are not empty. The component is optional, and without it this step is skipped.
  if (const auto activity = MistPlayComponent::Instance) {
    activity->SaveAsInstalledFromMistplay(deepLink);
  }
  if (deepLink && !deepLink->empty())
    Framework::LuaFunctionHelper::Call(_onDefferedDeepLink, *deepLink);
}

void AdjustComponent::AttributionChangedCallback(const vendor::AttributionRecord& record) {
  // Logs a selection: the ad group and the cost fields are left out here and can be read through
  // GetAttribution.
  Log("Attribution changed! {0}", Lines({{"trackerName", record.trackerName},
                                         {"trackerToken", record.trackerToken},
                                         {"network", record.network},
                                         {"campaign", record.campaign},
                                         {"creative", record.creative},
                                         {"clickLabel", record.clickLabel},
                                         {"adid", record.adid}}));
}

void AdjustComponent::EventSuccessCallback(const vendor::AttributionEventResult& result) {
  Log("Event tracked successfully! {0}", Lines(EventLines(result, false)));
}

void AdjustComponent::EventFailureCallback(const vendor::AttributionEventResult& result) {
  Log("Event tracking failed! {0}", Lines(EventLines(result, true)));
}

void AdjustComponent::SessionSuccessCallback(const vendor::AttributionSessionResult& result) {
  Log("Session tracked successfully! {0}", Lines(SessionLines(result, false)));
  // Sent only after the service has confirmed a session, and skipped when there is no
  // MistPlayComponent.
  if (const auto activity = MistPlayComponent::Instance) activity->TrackActivityEvent();
}

void AdjustComponent::SessionFailureCallback(const vendor::AttributionSessionResult& result) {
  Log("Session tracking failed! {0}", Lines(SessionLines(result, true)));
}

}  // namespace Game
