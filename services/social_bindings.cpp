/*
 * Describes the social settings section and the Facebook component to the type registry, so that
 * settings can be read by key and scripts can call the component by name. Calls are chained, and
 * each Doc or Names applies to the entry before it, so reordering a chain moves its descriptions.
 */
#include "platform/base/types/registry.h"
#include "services/facebook_component.h"
#include "services/social_settings.h"

namespace Game {

void DescribeSocial(base::Registry& types) {
  // The strings are the keys of the section and are independent of the member names: renaming a
  // member alone leaves existing settings readable.
  types.Settings<SocialSettings>("social")
      .Field("appId", &SocialSettings::appId)
      .Doc("15 digits.")
      .Field("clientToken", &SocialSettings::clientToken)
      .Doc("32 lower-case hexadecimal digits; a secret of the build.");
  using F = FacebookComponent;
  // Names its base class as the second type argument. The callback shapes differ from method to
  // method, such as (ok, cancelled) for Login and (ok, recipients) for Invite, so one handler does
  // not fit all.
  types.Class<F, Framework::FrameworkComponent>("Game.FacebookComponent")
      .Instance()
      .StaticProperty("AppID", &F::AppID)
      .StaticProperty("ClientToken", &F::ClientToken)
      .StateField("HasLoggedIn", &F::HasLoggedIn)
      .StateField("pageID", &F::pageID)
      .Method("Initialize", &F::Initialize)
      .Names("onDeepLinkActivated: fun(link: string)")
      .Method("Login", &F::Login)
      .Names("permissions, callback: fun(ok: boolean, cancelled: boolean)")
      .Method("Logout", &F::Logout)
      .Method("GetAccessToken", &F::GetAccessToken)
      .Method("GetUserID", &F::GetUserID)
      .Method("Invite", &F::Invite)
      .Names("title, message, callback: fun(ok: boolean, recipients: string[])")
      .Method("AppRequest", &F::AppRequest)
      .Names("message, to, data, title, callback: fun(ok: boolean, recipients: string[])")
      .Method("SetPageID", &F::SetPageID)
      .Names("pageID")
      .Method("ShareToMessengerNormal", &F::ShareToMessengerNormal)
      .Names("contentURL, callback: fun(result: any)")
      .Method("ShareLink", &F::ShareLink)
      .Names("uriString, contentTitle, contentDescription, photo, callback: fun(ok: boolean)")
      .Method("FeedShare", &F::FeedShare)
      .Names("toID, link, linkName, linkCaption, linkDescription, picture, callback: fun()")
      .Doc("Checks link and picture as ShareLink does; it shares nothing and never calls callback");
}

}  // namespace Game
