/*
 * Turns the scripts' calls into calls on the SDK bridge, and the bridge's answers into calls of
 * Lua functions. Answer functions pass through WhileAlive, which ties them to the component's
 * life. Invite and AppRequest fill a request record and meet in Request, while the launch link and
 * the deferred link meet in OnAppLink. Initialize has to run before links are heard, since it
 * stores the receiver and asks for both.
 */
#include "services/facebook_component.h"

#include <regex>

#include "platform/base/system/settings.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_function_helper.h"
#include "services/quen_moor_sdk.h"
#include "services/social_settings.h"

namespace Game {
namespace {

using Framework::LuaFunctionHelper;

// An absolute URI: a scheme, a colon and something after it, without white space or controls.
void CheckUri(const std::string& text) {
  // "a:b" passes; "a:" fails because nothing follows the colon, and "1a:b" because a scheme starts
  // with a letter. Being static, the pattern is compiled once, on the first call.
  static const std::regex kUri(R"(^[A-Za-z][A-Za-z0-9+.\-]*:[^\s\x00-\x1f]+$)");
  if (!std::regex_match(text, kUri)) {
    throw base::Error("Invalid URI: The format of the URI could not be determined: " + text);
  }
}

// Empty stands for "not given" and passes, where CheckUri alone would throw.
void CheckIfGiven(const std::string& text) {
  if (!text.empty()) CheckUri(text);
}

QuenMoor::QuenMoorSDK& Bridge() { return QuenMoor::QuenMoorSDK::Instance(); }

// The argument at `index`, or null when the bridge sent fewer.
const base::Value& Argument(base::Args arguments, size_t index) {
  // The result is a reference, so the null value has to outlive the call; a local one would
  // dangle.
  static const base::Value kNone = base::Value();
  return index < arguments.size() ? arguments[index] : kNone;
}

}  // namespace

std::string FacebookComponent::AppID() { return base::Settings<SocialSettings>().appId; }

std::string FacebookComponent::ClientToken() {
  return base::Settings<SocialSettings>().clientToken;
}

void FacebookComponent::OnWake() { Instance = this; }

void FacebookComponent::OnDestroy() { LuaFunctionHelper::Dispose(_onDeepLinkActivated); }

// The bridge may hold the function longer than the component lives, so it captures a reference
// that is tested at each call instead of a bare `this`. The action receives the component as a
// parameter and need not capture it.
base::Function FacebookComponent::WhileAlive(
    std::function<void(FacebookComponent&, base::Args)> action) {
  return base::Function([self = base::Ref<FacebookComponent>(this),
                         action = std::move(action)](base::Args arguments) {
    if (self) action(*self, arguments);
  });
}

void FacebookComponent::Initialize(const base::Function& onDeepLinkActivated) {
  // Stored before the two requests below, so that an answer finds its receiver.
  _onDeepLinkActivated = onDeepLinkActivated;
  Bridge().FBAdvertiserTrackingEnabled(true);
  const auto handler = [](FacebookComponent& component, base::Args arguments) {
    component.OnAppLink(Argument(arguments, 0));
  };
  // One handler serves both requests, so the receiver runs twice if each of them brings a link.
  Bridge().FBGetAppLink(WhileAlive(handler));
  Bridge().FBFetchDeferredAppLink(WhileAlive(handler));
}

void FacebookComponent::OnAppLink(const base::Value& url) {
  // A missing argument arrives here as null. Null, other values that are not text, and empty text
  // all mean that there is no link, and the receiver is not called.
  if (!url.IsString() || url.AsString().empty()) return;
  const std::string& link = url.AsString();
  Log("result.Url = {0}", link);
  // `link` refers to text inside the bridge's argument, so the capture copies it; the queued
  // function may run after that argument is gone.
  Framework::ThreadLoom::QueueOnMainThread([self = base::Ref<FacebookComponent>(this), link] {
    if (self) LuaFunctionHelper::Call(self->_onDeepLinkActivated, link);
  });
}

void FacebookComponent::Login(const std::vector<std::string>& permissions,
                              const base::Function& callback) {
  // Ends any earlier session first, so that the login does not start on top of it.
  Bridge().FBLogOut();
  Bridge().FBLogInWithReadPermissions(
      permissions, WhileAlive([callback](FacebookComponent& component, base::Args) {
        component.Log("Login completed.");  // the token itself is never written
        component.HasLoggedIn = true;
        LuaFunctionHelper::Call(callback, true, false);
      }),
      WhileAlive([callback](FacebookComponent& component, base::Args arguments) {
        const base::Value& message = Argument(arguments, 0);
        const base::Value& code = Argument(arguments, 1);
        component.Log("Login Fail. RawResult = {0}",
                      message.IsString() ? message.AsString() : message.ToString());
        if (component.HasLoggedIn) Bridge().FBLogOut();
        // The null test comes before the conversion, because the bridge may send no code.
        // Arguments ("x", -1) give callback(false, true); ("x") alone gives callback(false,
        // false).
        LuaFunctionHelper::Call(callback, false, !code.IsNull() && code.As<int32_t>() == -1);
      }));
}

void FacebookComponent::Logout() { Bridge().FBLogOut(); }

// Asks the bridge each time and keeps no copy; without a current token the result is empty.
std::optional<std::string> FacebookComponent::GetAccessToken() {
  if (const auto token = Bridge().FBCurrentAccessToken()) return token->access_token;
  return std::nullopt;
}

std::optional<std::string> FacebookComponent::GetUserID() {
  if (const auto token = Bridge().FBCurrentAccessToken()) return token->user_id;
  return std::nullopt;
}

void FacebookComponent::Invite(const std::string& title, const std::string& message,
                               const base::Function& callback) {
  QuenMoor::FBAppRequestInfo info;
  info.message = message;
  info.title = title;
  // This filter offers people who do not use the app yet. No recipients are set, so the choice is
  // left to the dialog.
  info.filter = "app_non_users";
  Request(info, callback);
}

void FacebookComponent::AppRequest(const std::string& message,
                                   const std::optional<std::vector<std::string>>& to,
                                   const std::string& data, const std::string& title,
                                   const base::Function& callback) {
  // Null and empty differ: a null list throws before anything is sent, while an empty one is
  // passed on.
  if (!to) throw base::Error("FacebookComponent.AppRequest: the recipients are null");
  QuenMoor::FBAppRequestInfo info;
  info.message = message;
  info.to = *to;
  info.data = data;
  info.title = title;
  Request(info, callback);
}

// Both outcomes call back with a boolean and a list, so a script can read the second argument
// without testing for nil.
void FacebookComponent::Request(const QuenMoor::FBAppRequestInfo& info,
                                const base::Function& callback) {
  Bridge().FBAppRequest(info, WhileAlive([callback](FacebookComponent&, base::Args arguments) {
                          std::vector<std::string> recipients;
                          // If the argument is missing or is no list, the recipients stay empty
                          // and the callback still hears true.
                          if (const base::Value& ids = Argument(arguments, 0);
                              ids.Is(base::Kind::List)) {
                            for (const base::Value& id : ids.AsList()) {
                              // Ids that are not text, such as numbers, are converted, so the
                              // script gets a list of strings only.
                              recipients.push_back(id.IsString() ? id.AsString() : id.ToString());
                            }
                          }
                          LuaFunctionHelper::Call(callback, true, recipients);
                        }),
                        WhileAlive([callback](FacebookComponent&, base::Args) {
                          LuaFunctionHelper::Call(callback, false, std::vector<std::string>{});
                        }));
}

void FacebookComponent::ShareToMessengerNormal(const std::string& contentURL,
                                               const base::Function& callback) {
  Bridge().FBShareToMessengerNormal(
      contentURL, pageID, WhileAlive([callback](FacebookComponent&, base::Args) {
        // Success is the text "true", not a boolean. A failure's text is also truthy in Lua, so a
        // script has to compare the string.
        LuaFunctionHelper::Call(callback, std::string("true"));
      }),
      WhileAlive([callback](FacebookComponent&, base::Args arguments) {
        LuaFunctionHelper::Call(callback, Argument(arguments, 0));
      }));
}

void FacebookComponent::ShareLink(const std::string& uriString, const std::string&,
                                  const std::string&, const std::string& photo,
                                  const base::Function& callback) {
  // Both checks come before the bridge is called, so a malformed address throws to the caller and
  // the callback does not run. The photo is checked but not sent.
  CheckIfGiven(uriString);
  CheckIfGiven(photo);
  const auto failed = [callback](FacebookComponent&, base::Args) {
    LuaFunctionHelper::Call(callback, false);
  };
  // The same function is given for failure and for cancel, which a script therefore cannot tell
  // apart.
  Bridge().FBShareLink(uriString, WhileAlive([callback](FacebookComponent&, base::Args) {
                         LuaFunctionHelper::Call(callback, true);
                       }),
                       WhileAlive(failed), WhileAlive(failed));
}

void FacebookComponent::FeedShare(const std::string&, const std::string& link, const std::string&,
                                  const std::string&, const std::string&,
                                  const std::string& picture, const base::Function&) {
  CheckIfGiven(link);
  CheckIfGiven(picture);
}

}  // namespace Game
