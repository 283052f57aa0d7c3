// The analytics and push-messaging service: a check that its parts are present, analytics events
// and user data, and push messages and registration tokens, which arrive on a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/vendor/event_list.h"
#include "platform/vendor/outside_service.h"

namespace vendor {

struct PushMessage {
  // Null when the message came without data.
  std::optional<std::vector<std::pair<std::string, std::string>>> data;
  bool notificationOpened = false;  // the person opened the application from its notification
};

// A delivery, which may carry no message at all.
struct MessageEvent {
  std::optional<PushMessage> message;
};

struct AnalyticsParameter {
  std::string name;
  std::variant<int32_t, double, std::string> value;
};

class AnalyticsMessaging : public OutsideService {
 public:
  static constexpr int kAvailable = 0;
  using Messages = EventList<MessageEvent>;
  using Tokens = EventList<std::optional<std::string>>;

  static std::shared_ptr<AnalyticsMessaging> Current();
  static void Install(std::shared_ptr<AnalyticsMessaging> service);

  // Answers later, on the service's thread, with kAvailable or the status of the fault.
  virtual void CheckDependencies(std::function<void(int status)> done) = 0;
  virtual std::string StatusName(int status) const = 0;
  virtual void SetTokenRegistrationOnInit(bool enabled) = 0;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;

  Messages& OnMessageReceived() { return _messages; }
  Tokens& OnTokenReceived() { return _tokens; }

 protected:
  Messages _messages;
  Tokens _tokens;
};

}  // namespace vendor
