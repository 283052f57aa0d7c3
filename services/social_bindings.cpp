#include "platform/base/types/registry.h"
#include "services/facebook_component.h"
#include "services/social_settings.h"

namespace Game {

void DescribeSocial(base::Registry& types) {
  types.Settings<SocialSettings>("social")
      .Field("appId", &SocialSettings::appId)
      .Doc("15 digits.")
      .Field("clientToken", &SocialSettings::clientToken)
      .Doc("32 lower-case hexadecimal digits; a secret of the build.");
  using F = FacebookComponent;
  types.Class<F, Framework::FrameworkComponent>("Game.FacebookComponent")
      .Instance()
      .StaticProperty("AppID", &F::AppID)
      .StaticProperty("ClientToken", &F::ClientToken)
      .StateField("HasLoggedIn", &F::HasLoggedIn)
      .StateField("pageID", &F::pageID)
      .Method("Initialize", &F::Initialize)
      .Method("Login", &F::Login)
      .Method("Logout", &F::Logout)
      .Method("GetAccessToken", &F::GetAccessToken)
      .Method("GetUserID", &F::GetUserID)
      .Method("Invite", &F::Invite)
      .Method("AppRequest", &F::AppRequest)
      .Method("SetPageID", &F::SetPageID)
      .Method("ShareToMessengerNormal", &F::ShareToMessengerNormal)
      .Method("ShareLink", &F::ShareLink)
      .Method("FeedShare", &F::FeedShare);
}

}  // namespace Game
