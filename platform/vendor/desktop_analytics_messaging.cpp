#include "platform/vendor/desktop_analytics_messaging.h"

#include <random>

namespace vendor {
namespace {

std::string MadeUpToken() {
  std::random_device device;
  std::string token = "desktop-";
  for (int i = 0; i < 16; ++i) token += "0123456789abcdef"[device() % 16];
  return token;
}

std::string Printed(const AnalyticsParameter& parameter) {
  return parameter.name + "=" +
         std::visit(
             [](const auto& value) -> std::string {
               using T = std::decay_t<decltype(value)>;
               if constexpr (std::is_same_v<T, std::string>) {
                 return "text:" + value;
               } else if constexpr (std::is_same_v<T, double>) {
                 return "double:" + std::to_string(value);
               } else {
                 return "int:" + std::to_string(value);
               }
             },
             parameter.value);
}

}  // namespace

void DesktopAnalyticsMessaging::CheckDependencies(std::function<void(int status)> done) {
  _calls.Add("CheckDependencies");
  int status;
  {
    std::lock_guard lock(_mutex);
    status = _status;
  }
  _thread.Post([done = std::move(done), status] { done(status); });
}

std::string DesktopAnalyticsMessaging::StatusName(int status) const {
  switch (status) {
    case kAvailable:
      return "Available";
    case 1:
      return "UnavailableDisabled";
    case 2:
      return "UnavailableInvalid";
    case 3:
      return "UnavailableMissing";
    case 4:
      return "UnavailablePermission";
    case 5:
      return "UnavailableUpdateRequired";
    case 6:
      return "UnavailableUpdating";
    default:
      return "UnavailableOther";
  }
}

void DesktopAnalyticsMessaging::SetTokenRegistrationOnInit(bool enabled) {
  _calls.Add(enabled ? "SetTokenRegistrationOnInit on" : "SetTokenRegistrationOnInit off");
  {
    std::lock_guard lock(_mutex);
    if (!enabled || _tokenHandedOut) return;
    _tokenHandedOut = true;
  }
  RaiseTokenLater(MadeUpToken());
}

void DesktopAnalyticsMessaging::SetUserId(const std::string& userId) {
  _calls.Add("SetUserId " + userId);
}

void DesktopAnalyticsMessaging::SetUserProperty(const std::string& name, const std::string& value) {
  _calls.Add("SetUserProperty " + name + "=" + value);
}

void DesktopAnalyticsMessaging::LogEvent(const std::string& name,
                                         const std::vector<AnalyticsParameter>& parameters) {
  std::string line = "LogEvent " + name;
  for (const AnalyticsParameter& parameter : parameters) line += " " + Printed(parameter);
  _calls.Add(line);
}

void DesktopAnalyticsMessaging::SetDependencyStatus(int status) {
  std::lock_guard lock(_mutex);
  _status = status;
}

void DesktopAnalyticsMessaging::RaiseMessageLater(MessageEvent event) {
  _thread.Post([this, event = std::move(event)] { _messages.Raise(event); });
}

void DesktopAnalyticsMessaging::RaiseTokenLater(std::optional<std::string> token) {
  _thread.Post([this, token = std::move(token)] { _tokens.Raise(token); });
}

}  // namespace vendor
