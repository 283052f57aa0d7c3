#include "platform/vendor/desktop_social_login.h"

#include "platform/base/data/random.h"
#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"

namespace vendor {

SocialLogin& SocialLogin::Instance() { return DesktopSocialLogin::Instance(); }

DesktopSocialLogin& DesktopSocialLogin::Instance() { return base::Global<DesktopSocialLogin>(); }

void DesktopSocialLogin::FailNext(const std::string& operation, int code, std::string message) {
  std::lock_guard lock(_lock);
  _failures[operation] = {code, std::move(message)};
}

void DesktopSocialLogin::SetAppLink(std::optional<std::string> url) {
  std::lock_guard lock(_lock);
  _appLink = std::move(url);
}

std::optional<DesktopSocialLogin::Failure> DesktopSocialLogin::TakeFailure(
    const std::string& operation) {
  std::lock_guard lock(_lock);
  const auto found = _failures.find(operation);
  if (found == _failures.end()) return std::nullopt;
  Failure failure = found->second;
  _failures.erase(found);
  return failure;
}

void DesktopSocialLogin::SetAdvertiserTracking(bool enabled) {
  Add(enabled ? "SetAdvertiserTracking(true)" : "SetAdvertiserTracking(false)");
}

void DesktopSocialLogin::FetchAppLink(LinkHandler handler) {
  Add("FetchAppLink()");
  std::lock_guard lock(_lock);
  Later([handler = std::move(handler), link = _appLink] { handler(link); });
}

void DesktopSocialLogin::FetchDeferredAppLink(LinkHandler handler) {
  Add("FetchDeferredAppLink()");
  std::lock_guard lock(_lock);
  Later([handler = std::move(handler), link = _appLink] { handler(link); });
}

void DesktopSocialLogin::Login(std::vector<std::string> readPermissions, LoginHandler handler) {
  Add("Login(" + base::Join(readPermissions, ",") + ")");
  if (auto failure = TakeFailure("Login")) {
    return Later([handler = std::move(handler), failure = *failure] {
      handler(false, failure.code, failure.message);
    });
  }
  {
    std::lock_guard lock(_lock);
    _token = SocialToken{base::Guid::New().ToHex(), "desktop-user"};
  }
  Later([handler = std::move(handler)] { handler(true, 0, ""); });
}

void DesktopSocialLogin::Logout() {
  Add("Logout()");
  std::lock_guard lock(_lock);
  _token.reset();
}

std::optional<SocialToken> DesktopSocialLogin::CurrentToken() {
  std::lock_guard lock(_lock);
  return _token;
}

void DesktopSocialLogin::AppRequest(std::string message, std::vector<std::string> to,
                                    std::string data, std::string title, std::string filter,
                                    RequestHandler handler) {
  Add("AppRequest(" + message + "|" + base::Join(to, ",") + "|" + data + "|" + title + "|" +
      filter + ")");
  const bool failed = TakeFailure("AppRequest").has_value();
  Later([handler = std::move(handler), failed, to = std::move(to)]() mutable {
    if (failed) return handler(false, {});
    handler(true, std::move(to));
  });
}

void DesktopSocialLogin::Share(const std::string& operation, ShareHandler handler) {
  const auto failure = TakeFailure(operation);
  Later([handler = std::move(handler), failure] {
    if (!failure) return handler(ShareResult::Succeeded, "");
    handler(failure->code == -1 ? ShareResult::Cancelled : ShareResult::Failed, failure->message);
  });
}

void DesktopSocialLogin::ShareToMessenger(std::string contentUrl, std::string pageId,
                                          ShareHandler handler) {
  Add("ShareToMessenger(" + contentUrl + "|" + pageId + ")");
  Share("ShareToMessenger", std::move(handler));
}

void DesktopSocialLogin::ShareLink(std::string url, ShareHandler handler) {
  Add("ShareLink(" + url + ")");
  Share("ShareLink", std::move(handler));
}

}  // namespace vendor
