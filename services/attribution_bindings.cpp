/*
 * Describes the attribution settings, the service's own types and two components to the type
 * registry, which makes them usable from scripts. The event, record and result types are described
 * along with the component because its methods take them as arguments. Names labels the parameters
 * of the Method or Constructor just before it, in order, so a changed parameter list needs its
 * label changed as well.
 */
#include "platform/base/types/registry.h"
#include "services/adjust_component.h"
#include "services/attribution_settings.h"
#include "services/mist_play_component.h"

namespace Game {

void DescribeAttribution(base::Registry& types) {
  // Makes the token readable from the settings section "attribution" under this field name.
  types.Settings<AttributionSettings>("attribution")
      .Field("activityEventToken", &AttributionSettings::activityEventToken)
      .Doc("The activity event's token.");
  using O = vendor::AttributionObject;
  // The start settings that sit on a scene object as a behaviour. The names given here are how
  // they are addressed from outside C++.
  types.Class<O, engine::Behaviour>("Game.AttributionObject")
      .Field("startManually", &O::startManually)
      .Field("sendInBackground", &O::sendInBackground)
      .Field("eventBuffering", &O::eventBuffering)
      .Field("launchDeferredDeeplink", &O::launchDeferredDeeplink);
  using E = vendor::AttributionEvent;
  // Scripts can build an event from its token, add parameters or revenue and hand it to TrackEvent
  // in place of a plain token. Mind the order: SetRevenue takes the amount before the currency,
  // while TrackRevenue below takes the currency before the amount.
  types.Class<E>("Game.AttributionEvent")
      .Constructor<std::string>()
      .Names("eventToken")
      .Property("eventToken", &E::EventToken)
      .Method("AddCallbackParameter", &E::AddCallbackParameter)
      .Names("key, value")
      .Method("AddPartnerParameter", &E::AddPartnerParameter)
      .Names("key, value")
      .Method("SetRevenue", &E::SetRevenue)
      .Names("amount, currency");
  using R = vendor::AttributionRecord;
  // A record lists plain fields and no methods. This is the type that AttributionChangedCallback
  // receives.
  types.Record<R>("Game.AttributionRecord")
      .Field("trackerToken", &R::trackerToken)
      .Field("trackerName", &R::trackerName)
      .Field("network", &R::network)
      .Field("campaign", &R::campaign)
      .Field("adgroup", &R::adgroup)
      .Field("creative", &R::creative)
      .Field("clickLabel", &R::clickLabel)
      .Field("adid", &R::adid)
      .Field("costType", &R::costType)
      .Field("costAmount", &R::costAmount)
      .Field("costCurrency", &R::costCurrency);
  using V = vendor::AttributionEventResult;
  // Serves success and failure alike, as both event callbacks take this type.
  types.Record<V>("Game.AttributionEventResult")
      .Field("message", &V::message)
      .Field("timestamp", &V::timestamp)
      .Field("adid", &V::adid)
      .Field("eventToken", &V::eventToken)
      .Field("callbackId", &V::callbackId)
      .Field("jsonResponse", &V::jsonResponse)
      .Field("willRetry", &V::willRetry);
  using S = vendor::AttributionSessionResult;
  // Like the event result but without eventToken and callbackId, since a session belongs to no
  // single event.
  types.Record<S>("Game.AttributionSessionResult")
      .Field("message", &S::message)
      .Field("timestamp", &S::timestamp)
      .Field("adid", &S::adid)
      .Field("jsonResponse", &S::jsonResponse)
      .Field("willRetry", &S::willRetry);
  using A = AdjustComponent;
  // The labels may carry a Lua type, as in "fun(link: string)", which tells script authors what
  // their function will be given. The service's delegates are listed too, so they can be called
  // from scripts with the types described above.
  types.Class<A, Framework::FrameworkComponent>("Game.AdjustComponent")
      .Instance()
      .Method("Initialize", &A::Initialize)
      .Names("appToken, secretID, secretInfo, onDefferedDeepLink: fun(link: string)")
      .Method("TrackEvent", &A::TrackEvent)
      .Names("eventId")
      .Method("TrackRevenue", &A::TrackRevenue)
      .Names("eventId, currency, amount")
      .Method("SetUID", &A::SetUID)
      .Names("uid")
      .Method("SetEnabled", &A::SetEnabled)
      .Names("enable")
      .Method("IsEnabled", &A::IsEnabled)
      .Method("SetOfflineMode", &A::SetOfflineMode)
      .Names("offline")
      .Method("GetAdid", &A::GetAdid)
      .Method("GetIdfa", &A::GetIdfa)
      .Method("GetGoogleID", &A::GetGoogleID)
      .Method("GetAppTrackingAuthorizationStatus", &A::GetAppTrackingAuthorizationStatus)
      .Method("RequestTrackingAuthorization", &A::RequestTrackingAuthorization)
      .Names("callback: fun(status: integer)")
      .Method("GetAttribution", &A::GetAttribution)
      .Method("DeferredDeeplinkCallback", &A::DeferredDeeplinkCallback)
      .Names("deepLink")
      .Method("AttributionChangedCallback", &A::AttributionChangedCallback)
      .Names("record")
      .Method("EventSuccessCallback", &A::EventSuccessCallback)
      .Names("result")
      .Method("EventFailureCallback", &A::EventFailureCallback)
      .Names("result")
      .Method("SessionSuccessCallback", &A::SessionSuccessCallback)
      .Names("result")
      .Method("SessionFailureCallback", &A::SessionFailureCallback)
      .Names("result");
  // Lists no methods of its own, so this description adds just the instance to what the base class
  // offers.
  types.Class<MistPlayComponent, Framework::FrameworkComponent>("Game.MistPlayComponent")
      .Instance();
}

}  // namespace Game
