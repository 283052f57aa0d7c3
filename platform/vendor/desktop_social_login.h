// The social network of a desktop run. It reaches no network: a login succeeds with a made-up
// token, requests reach the ids they name, shares succeed, and every answer comes later on a
// worker thread. A test or a person orders a failure or a cancel for the next call of a kind and
// sets the app link.
#pragma once

#include <map>
#include <mutex>

#include "platform/vendor/call_record.h"
#include "platform/vendor/social_login.h"

namespace vendor {

class DesktopSocialLogin : public SocialLogin, public CallRecord {
 public:
  static DesktopSocialLogin& Instance();

  // `operation` is "Login", "AppRequest", "ShareToMessenger" or "ShareLink"; a code of -1 is a
  // cancel.
  void FailNext(const std::string& operation, int code, std::string message);
  // What both app-link queries answer; nothing at first.
  void SetAppLink(std::optional<std::string> url);

  void SetAdvertiserTracking(bool enabled) override;
  void FetchAppLink(LinkHandler handler) override;
  void FetchDeferredAppLink(LinkHandler handler) override;
  void Login(std::vector<std::string> readPermissions, LoginHandler handler) override;
  void Logout() override;
  std::optional<SocialToken> CurrentToken() override;
  void AppRequest(std::string message, std::vector<std::string> to, std::string data,
                  std::string title, std::string filter, RequestHandler handler) override;
  void ShareToMessenger(std::string contentUrl, std::string pageId, ShareHandler handler) override;
  void ShareLink(std::string url, ShareHandler handler) override;

 private:
  struct Failure {
    int code;
    std::string message;
  };
  std::optional<Failure> TakeFailure(const std::string& operation);
  void Share(const std::string& operation, ShareHandler handler);

  std::mutex _lock;
  std::map<std::string, Failure> _failures;
  std::optional<std::string> _appLink;
  std::optional<SocialToken> _token;
};

}  // namespace vendor
