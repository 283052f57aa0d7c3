#include "services/facebook_component.h"

#include <regex>

#include "platform/base/system/settings.h"
#include "platform/vendor/social_login.h"
#include "runtime/host/thread_loom.h"
#include "services/social_settings.h"

namespace Game {
namespace {

using Framework::MainThreadCallback;

// An absolute URI: a scheme, a colon and something after it, without white space or controls.
void CheckUri(const std::string& text) {
  static const std::regex kUri(R"(^[A-Za-z][A-Za-z0-9+.\-]*:[^\s\x00-\x1f]+$)");
  if (!std::regex_match(text, kUri)) {
    throw base::Error("Invalid URI: The format of the URI could not be determined: " + text);
  }
}

void CheckIfGiven(const std::string& text) {
  if (!text.empty()) CheckUri(text);
}

}  // namespace

std::string FacebookComponent::AppID() { return base::Settings<SocialSettings>().appId; }

std::string FacebookComponent::ClientToken() {
  return base::Settings<SocialSettings>().clientToken;
}

vendor::SocialLogin& FacebookComponent::Social() { return vendor::SocialLogin::Instance(); }

void FacebookComponent::OnWake() { Instance = this; }

void FacebookComponent::OnDestroy() { Framework::LuaFunctionHelper::Dispose(_onDeepLinkActivated); }

void FacebookComponent::OnMain(const base::Ref<FacebookComponent>& self,
                               std::function<void(FacebookComponent&)> action) {
  Framework::ThreadLoom::QueueOnMainThread([self, action = std::move(action)] {
    if (self) action(*self);
  });
}

void FacebookComponent::Initialize(const base::Function& onDeepLinkActivated) {
  _onDeepLinkActivated = onDeepLinkActivated;
  Social().SetAdvertiserTracking(true);
  const auto handler = [self = base::Ref<FacebookComponent>(this)](std::optional<std::string> url) {
    Framework::ThreadLoom::QueueOnMainThread([self, url = std::move(url)] {
      if (self) self->OnAppLink(url);
    });
  };
  Social().FetchAppLink(handler);
  Social().FetchDeferredAppLink(handler);
}

void FacebookComponent::OnAppLink(const std::optional<std::string>& url) {
  if (!url || url->empty()) return;
  Log("result.Url = {0}", *url);
  Framework::LuaFunctionHelper::Call(_onDeepLinkActivated, *url);
}

void FacebookComponent::Login(const std::vector<std::string>& permissions,
                              const base::Function& callback) {
  Social().Logout();
  Social().Login(permissions, [self = base::Ref<FacebookComponent>(this),
                               callback = MainThreadCallback(callback)](bool succeeded, int code,
                                                                        std::string message) {
    OnMain(self,
           [callback, succeeded, code, message = std::move(message)](FacebookComponent& component) {
             if (succeeded) {
               component.Log("Login completed.");  // the token itself is never written
               component.HasLoggedIn = true;
               return callback.Call(true, false);
             }
             component.Log("Login Fail. RawResult = {0}", message);
             if (component.HasLoggedIn) Social().Logout();
             callback.Call(false, code == -1);
           });
  });
}

void FacebookComponent::Logout() { Social().Logout(); }

std::optional<std::string> FacebookComponent::GetAccessToken() {
  if (const auto token = Social().CurrentToken()) return token->accessToken;
  return std::nullopt;
}

std::optional<std::string> FacebookComponent::GetUserID() {
  if (const auto token = Social().CurrentToken()) return token->userId;
  return std::nullopt;
}

void FacebookComponent::OnRequestAnswer(const MainThreadCallback& callback, bool succeeded,
                                        std::vector<std::string> recipients) {
  if (!succeeded) return callback.Call(false, std::vector<std::string>{});
  callback.Call(true, recipients);
}

void FacebookComponent::Invite(const std::string& title, const std::string& message,
                               const base::Function& callback) {
  Request(message, {}, "", title, "app_non_users", callback);
}

void FacebookComponent::AppRequest(const std::string& message,
                                   const std::optional<std::vector<std::string>>& to,
                                   const std::string& data, const std::string& title,
                                   const base::Function& callback) {
  if (!to) throw base::Error("FacebookComponent.AppRequest: the recipients are null");
  Request(message, *to, data, title, "", callback);
}

void FacebookComponent::Request(const std::string& message, const std::vector<std::string>& to,
                                const std::string& data, const std::string& title,
                                const std::string& filter, const base::Function& callback) {
  Social().AppRequest(
      message, to, data, title, filter,
      [self = base::Ref<FacebookComponent>(this), callback = MainThreadCallback(callback)](
          bool succeeded, std::vector<std::string> recipients) {
        OnMain(self, [callback, succeeded,
                      recipients = std::move(recipients)](FacebookComponent& component) mutable {
          component.OnRequestAnswer(callback, succeeded, std::move(recipients));
        });
      });
}

void FacebookComponent::ShareToMessengerNormal(const std::string& contentURL,
                                               const base::Function& callback) {
  Social().ShareToMessenger(
      contentURL, pageID,
      [self = base::Ref<FacebookComponent>(this), callback = MainThreadCallback(callback)](
          vendor::ShareResult result, std::string message) {
        OnMain(self, [callback, result, message](FacebookComponent&) {
          if (result == vendor::ShareResult::Succeeded) {
            return callback.Call(std::string("true"));
          }
          callback.Call(message);
        });
      });
}

void FacebookComponent::ShareLink(const std::string& uriString, const std::string&,
                                  const std::string&, const std::string& photo,
                                  const base::Function& callback) {
  CheckIfGiven(uriString);
  CheckIfGiven(photo);
  Social().ShareLink(uriString, [self = base::Ref<FacebookComponent>(this),
                                 callback = MainThreadCallback(callback)](
                                    vendor::ShareResult result, std::string) {
    OnMain(self, [callback, result](FacebookComponent&) {
      callback.Call(result == vendor::ShareResult::Succeeded);
    });
  });
}

void FacebookComponent::FeedShare(const std::string&, const std::string& link, const std::string&,
                                  const std::string&, const std::string&,
                                  const std::string& picture, const base::Function&) {
  CheckIfGiven(link);
  CheckIfGiven(picture);
}

}  // namespace Game
