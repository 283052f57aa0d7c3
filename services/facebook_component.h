// The scripts' way to the social network: login and its access token, app requests and friend
// invitations, link and messenger sharing, and the app links that the network hands the game.
// It holds no network of its own: every call goes through the maker's SDK bridge, whose answers
// come on the main thread and are handed on to the scripts' functions; after the component is
// destroyed they are dropped. A newer call replaces an older one's pending answer there, and
// invitations share the failure answer with sharing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/host/framework_component.h"
#include "services/quen_moor_sdk_records.h"

namespace Game {

class FacebookComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<FacebookComponent> Instance;

  static std::string AppID();
  static std::string ClientToken();

  // The receiver hears each app link, the launch's and the deferred one, on the main thread.
  void Initialize(const base::Function& onDeepLinkActivated);
  // callback(true, false) on success, else (false, whether the failure's code is -1, a cancel).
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
  // A function for the bridge that runs `action` while the component lives.
  base::Function WhileAlive(std::function<void(FacebookComponent&, base::Args)> action);
  void OnAppLink(const base::Value& url);
  // callback(true, the recipients' ids) when the bridge names them, else (false, {}).
  void Request(const QuenMoor::FBAppRequestInfo& info, const base::Function& callback);

  base::Function _onDeepLinkActivated;
};

}  // namespace Game
