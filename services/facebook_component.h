// The scripts' way to the social network: login and its access token, app requests and friend
// invitations, link and messenger sharing, and the app links that the network hands the game.
// Answers come on the network's threads and are brought to the main thread; after the component
// is destroyed they are dropped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/host/framework_component.h"
#include "services/main_thread_callback.h"

namespace vendor {
class SocialLogin;
}

namespace Game {

class FacebookComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<FacebookComponent> Instance;

  static std::string AppID();
  static std::string ClientToken();

  // The receiver hears each app link, the launch's and the deferred one, on the main thread.
  void Initialize(const base::Function& onDeepLinkActivated);
  // callback(true, false) on success, else (false, whether the person cancelled).
  void Login(const std::vector<std::string>& permissions, const base::Function& callback);
  void Logout();
  std::optional<std::string> GetAccessToken();
  std::optional<std::string> GetUserID();
  // callback(true, the recipients' ids) or (false, {}).
  void Invite(const std::string& title, const std::string& message, const base::Function& callback);
  void AppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to,
                  const std::string& data, const std::string& title,
                  const base::Function& callback);
  void SetPageID(const std::string& spageID) { pageID = spageID; }
  // callback("true") or callback(the failure's text).
  void ShareToMessengerNormal(const std::string& contentURL, const base::Function& callback);
  // Only the address is shared; callback(true), or (false) for a failure or a cancel. Throws for
  // an address or photo that is not empty and no URI.
  void ShareLink(const std::string& uriString, const std::string& contentTitle,
                 const std::string& contentDescription, const std::string& photo,
                 const base::Function& callback);
  // Checks `link` and `picture` as ShareLink does, and shares nothing: `callback` never runs.
  void FeedShare(const std::string& toID, const std::string& link, const std::string& linkName,
                 const std::string& linkCaption, const std::string& linkDescription,
                 const std::string& picture, const base::Function& callback);

  bool HasLoggedIn = false;  // only ever becomes true
  std::string pageID;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  // Any thread: runs `action` on the main thread while the component lives.
  static void OnMain(const base::Ref<FacebookComponent>& self,
                     std::function<void(FacebookComponent&)> action);
  void OnAppLink(const std::optional<std::string>& url);
  // An invitation is a request to no one in particular, with the filter "app_non_users".
  void Request(const std::string& message, const std::vector<std::string>& to,
               const std::string& data, const std::string& title, const std::string& filter,
               const base::Function& callback);
  void OnRequestAnswer(const Framework::MainThreadCallback& callback, bool succeeded,
                       std::vector<std::string> recipients);

  static vendor::SocialLogin& Social();

  base::Function _onDeepLinkActivated;
};

}  // namespace Game
