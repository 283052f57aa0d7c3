// The desktop stand-in of the analytics and push-messaging service. Its dependency check answers
// a moment later, available unless a test says otherwise; once token registration is on it hands
// out one made-up token. Messages and tokens come only when a test or a person raises them, always
// on the stand-in's own thread. Analytics calls are only recorded.
#pragma once

#include <mutex>

#include "platform/vendor/analytics_messaging.h"
#include "platform/vendor/call_record.h"
#include "platform/vendor/event_thread.h"

namespace vendor {

class DesktopAnalyticsMessaging : public AnalyticsMessaging {
 public:
  void CheckDependencies(std::function<void(int status)> done) override;
  std::string StatusName(int status) const override;
  void SetTokenRegistrationOnInit(bool enabled) override;
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void StopThreads() override { _thread.Stop(); }

  // For tests and flows tried by hand.
  void SetDependencyStatus(int status);
  void RaiseMessageLater(MessageEvent event);
  void RaiseTokenLater(std::optional<std::string> token);
  void Drain() { _thread.Drain(); }
  std::vector<std::string> Calls() const { return _calls.Calls(); }

 private:
  mutable std::mutex _mutex;
  int _status = kAvailable;
  bool _tokenHandedOut = false;
  CallRecord _calls;
  EventThread _thread;
};

}  // namespace vendor
