// Login with a social network account, its access token, app requests to friends, link and
// messenger sharing, and the app links that the network hands the game. Answers may come on any
// thread; a newer call of a kind replaces the handlers of an older one still waiting.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vendor {

struct SocialToken {
  std::string accessToken;  // a secret: never written to a log
  std::string userId;
};

enum class ShareResult { Succeeded, Cancelled, Failed };

class SocialLogin {
 public:
  // The link, or nothing when the network has none for this launch.
  using LinkHandler = std::function<void(std::optional<std::string> url)>;
  // `code` and `message` describe a failure; -1 is a cancel by the person.
  using LoginHandler = std::function<void(bool succeeded, int code, std::string message)>;
  using RequestHandler = std::function<void(bool succeeded, std::vector<std::string> recipients)>;
  using ShareHandler = std::function<void(ShareResult result, std::string message)>;

  // The build's implementation.
  static SocialLogin& Instance();
  virtual ~SocialLogin() = default;

  virtual void SetAdvertiserTracking(bool enabled) = 0;
  // The link that launched the game, and the one saved for it before it was installed.
  virtual void FetchAppLink(LinkHandler handler) = 0;
  virtual void FetchDeferredAppLink(LinkHandler handler) = 0;

  virtual void Login(std::vector<std::string> readPermissions, LoginHandler handler) = 0;
  virtual void Logout() = 0;
  virtual std::optional<SocialToken> CurrentToken() = 0;

  // `filter` is empty or "app_non_users".
  virtual void AppRequest(std::string message, std::vector<std::string> to, std::string data,
                          std::string title, std::string filter, RequestHandler handler) = 0;
  virtual void ShareToMessenger(std::string contentUrl, std::string pageId,
                                ShareHandler handler) = 0;
  virtual void ShareLink(std::string url, ShareHandler handler) = 0;
};

}  // namespace vendor
