// Analytics and push messages for the scripts. Analytics calls pass once the service's parts are
// known to be present; messages that arrive before the scripts hand over their service table are
// kept and handed over with it. Everything the service delivers reaches Lua on the main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/vendor/analytics_messaging.h"
#include "runtime/host/framework_component.h"
#include "services/service_table.h"

namespace Game {

class FirebaseComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<FirebaseComponent> Instance;

  // Nil is a table too: kept messages are handed to the handler, which keeps them again.
  void Initialize(base::Table service);
  const std::optional<std::string>& GetMessageToken() const { return _messageToken; }
  void SetUserID(const std::string& uid);
  void SetUserProperty(const std::string& name, const std::string& property);
  void LogEvent(const std::string& name);
  // A number that is whole and fits 32 bits goes as an integer, any other as a double.
  void LogEvent(const std::string& name, const std::string& parameterName,
                const base::Value& parameterValue);
  void LogLTVEvent(double ltv);

  bool IsAvailable() const { return _isAvailable; }
  size_t KeptMessages() const { return _receivedMessageList.size(); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  void InitializeMessagingEvents();
  void OnMessageReceived(const vendor::MessageEvent& event);
  void OnTokenReceived(const std::optional<std::string>& token);

  std::shared_ptr<vendor::AnalyticsMessaging> _sdk;
  std::vector<vendor::MessageEvent> _receivedMessageList;
  std::optional<std::string> _messageToken;
  Framework::ServiceTable _service;
  bool _eventsInitialized = false;
  bool _isAvailable = false;
  int _messageHandler = 0, _tokenHandler = 0;
};

}  // namespace Game
