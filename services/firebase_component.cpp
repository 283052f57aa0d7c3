/*
 * Connects the analytics and messaging service to the scripts through two separate gates. The
 * dependency check begun in OnStart sets _isAvailable, and analytics calls made before that are
 * dropped, not queued. Messaging handlers are added on waking or, if notifications were off then,
 * on a later resume. Incoming messages go to the service table, or wait in _receivedMessageList
 * until Initialize supplies one.
 */
#include "services/firebase_component.h"

#include <cmath>
#include <limits>

#include "game/utility.h"
#include "runtime/host/thread_loom.h"
#include "services/native_utility.h"

namespace Game {
namespace {

// Whether the person lets the application notify, as the platform's utility class says.
bool NotificationsEnabled() { return Framework::NativeUtility::IsNotificationsEnabled(); }

}  // namespace

void FirebaseComponent::OnWake() {
  Instance = this;
  // Has to precede the next call, which adds its handlers to this service.
  _sdk = vendor::AnalyticsMessaging::Current();
  InitializeMessagingEvents();
}

void FirebaseComponent::OnStart() {
  _sdk->CheckDependencies([self = base::Ref(this)](int status) {
    Framework::ThreadLoom::QueueOnMainThread([self, status] {
      // The component may have been destroyed between the check's answer and this queued step.
      if (!self) return;
      if (status == vendor::AnalyticsMessaging::kAvailable) {
        self->_isAvailable = true;
        self->Log("Firebase dependency is available.");
      } else {
        self->LogWarning("Could not resolve all Firebase dependencies: {0}",
                         self->_sdk->StatusName(status));
      }
    });
  });
}

// Runs on waking and on each resume, so the first test keeps the handlers from being added twice.
// On iOS without permission it leaves before the flag is set, which lets a later resume try again.
void FirebaseComponent::InitializeMessagingEvents() {
  if (_eventsInitialized) return;
  if (Utility::IsiOS() && !NotificationsEnabled()) return;
  if (Utility::IsAmazon()) return;
  Log("Initialize messaging events");
  // On the service's thread: only plain data is copied, and the rest waits for the main thread.
  _messageHandler =
      _sdk->OnMessageReceived().Add([self = base::Ref(this)](const vendor::MessageEvent& event) {
        Framework::ThreadLoom::QueueOnMainThread([self, event] {
          if (self) self->OnMessageReceived(event);
        });
      });
  _tokenHandler = _sdk->OnTokenReceived().Add(
      [self = base::Ref(this)](const std::optional<std::string>& token) {
        Framework::ThreadLoom::QueueOnMainThread([self, token] {
          if (self) self->OnTokenReceived(token);
        });
      });
  // After the handlers, so that a token which comes at once is heard.
  _sdk->SetTokenRegistrationOnInit(true);
  _eventsInitialized = true;
}

void FirebaseComponent::Initialize(base::Table service) {
  // Set before the kept messages are replayed, because OnMessageReceived looks at _service to
  // choose between delivering and keeping. Three kept messages and a valid table give three calls,
  // in order of arrival.
  _service = Framework::ServiceTable(std::move(service));
  // Taken out first: without a table the handler keeps each message again.
  auto kept = std::exchange(_receivedMessageList, {});
  // Looping over _receivedMessageList itself would break when OnMessageReceived appends to it,
  // since growth invalidates the iterators.
  for (const auto& event : kept) OnMessageReceived(event);
}

void FirebaseComponent::OnMessageReceived(const vendor::MessageEvent& event) {
  Log("Firebase on message received.");
  // This test comes first, so without a table even a message that has no data is kept; the check
  // below drops it on replay.
  if (!_service) {
    _receivedMessageList.push_back(event);
    return;
  }
  if (!event.message || !event.message->data) {
    LogWarning("Received a new message : null");
    return;
  }
  base::Map message;
  for (const auto& [key, value] : *event.message->data) {
    Log("Firebase message data: Key[{0}]-Value[{1}]", key, value);
    message[key] = value;
  }
  // Written after the data, so the flag replaces a data entry of the same name.
  message["NotificationOpened"] = event.message->notificationOpened;
  _service.Call("onMessageReceived", {base::Value(message)});
}

void FirebaseComponent::OnTokenReceived(const std::optional<std::string>& token) {
  // A missing token and an empty one are treated alike, and a token stored earlier stays.
  if (!token || token->empty()) {
    LogWarning("Received registration token : null");
    return;
  }
  _messageToken = token;
  // A token that comes before the table is only stored. Initialize does not send it again, so
  // scripts read it through GetMessageToken.
  if (_service) _service.Call("onTokenReceived", {*token});
  Log("Received a registration token.");
}

// An id given before the service is available is not remembered, so the caller has to set it again
// afterwards.
void FirebaseComponent::SetUserID(const std::string& uid) {
  if (_isAvailable) _sdk->SetUserId(uid);
}

void FirebaseComponent::SetUserProperty(const std::string& name, const std::string& property) {
  if (_isAvailable) _sdk->SetUserProperty(name, property);
}

void FirebaseComponent::LogEvent(const std::string& name) {
  Log("LogEvent. name: {0}", name);
  if (_isAvailable) _sdk->LogEvent(name, {});
}

void FirebaseComponent::LogEvent(const std::string& name, const std::string& parameterName,
                                 const base::Value& parameterValue) {
  Log("LogEvent. name: {0} parameterName: {1} parameterValue: {2}", name, parameterName,
      parameterValue);
  if (!_isAvailable) return;
  vendor::AnalyticsParameter parameter{.name = parameterName};
  if (parameterValue.IsNumber()) {
    const double number = parameterValue.As<double>();
    // The range is tested before the cast, because converting a double outside it to int32_t is
    // undefined. 3.0 goes as the integer 3, while 2.5 and 3000000000 stay doubles. NaN fails the
    // equality and infinity the range, so they stay doubles too.
    if (std::trunc(number) == number && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
      parameter.value = static_cast<int32_t>(number);
    } else {
      parameter.value = number;
    }
  } else {
    // Everything that is not a number, a boolean for instance, is sent as text.
    parameter.value = parameterValue.ToString();
  }
  _sdk->LogEvent(name, {parameter});
}

void FirebaseComponent::LogLTVEvent(double ltv) {
  Log("LogEvent. name: purchase_sev ltv: {0}", ltv);
  // The currency is fixed, so `ltv` has to be an amount in US dollars.
  if (_isAvailable) _sdk->LogEvent("purchase_sev", {{"value", ltv}, {"currency", "USD"}});
}

void FirebaseComponent::OnPause(bool paused) {
  Log("OnApplicationPause: {0}, notifications enabled: {1}", paused, NotificationsEnabled());
  // A person who has just allowed notifications gets registered.
  if (!paused) InitializeMessagingEvents();
}

void FirebaseComponent::OnDestroy() {
  // The ids are still 0 if InitializeMessagingEvents left early each time, and then there is
  // nothing to remove.
  if (_messageHandler) _sdk->OnMessageReceived().Remove(_messageHandler);
  if (_tokenHandler) _sdk->OnTokenReceived().Remove(_tokenHandler);
  _service.Release();
  // Left alone if a newer component has already put itself there on waking.
  if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace Game
