#include "app/service_events.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "platform/android/desktop_device.h"
#include "platform/base/types/errors.h"
#include "platform/vendor/desktop_ad_mediation.h"
#include "platform/vendor/desktop_analytics_messaging.h"
#include "platform/vendor/desktop_attribution.h"
#include "platform/vendor/desktop_customer_support.h"
#include "platform/vendor/desktop_engagement_offers.h"
#include "platform/vendor/desktop_store_review.h"

namespace app {
namespace {

using Arguments = std::vector<std::string>;

// The whole word must be the number: "-1" gives -1, while "", "+3", "3x" and a value too large for
// an int throw.
int Whole(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw base::Error("expected a whole number, not \"" + word + "\"");
  }
  return value;
}

// The stand-in in use; none when a test installed another service.
template <class Desktop, class Service>
std::shared_ptr<Desktop> StandIn() {
  // The cast gives null for a service of another type and for none at all, so both end in the
  // error below.
  auto service = std::dynamic_pointer_cast<Desktop>(Service::Current());
  if (!service) throw base::Error("the service in use is not its desktop stand-in");
  return service;
}

// KEY=VALUE words as a message's data, in their order.
std::vector<std::pair<std::string, std::string>> Pairs(const Arguments& words) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& word : words) {
    // Only the first '=' splits: "a=b=c" gives a and "b=c", and "a=" an empty value. A repeated
    // key is kept twice.
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw base::Error("expected KEY=VALUE, not \"" + word + "\"");
    }
    pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
  }
  return pairs;
}

struct Event {
  const char* name;
  // Both ends are included. The functions index their words unguarded up to `least`, so it must
  // cover each one they read without a size test.
  size_t least, most;
  // Parses as it raises, so Check runs it with `raise` false.
  std::function<void(const Arguments&, bool raise)> apply;
};

const std::vector<Event>& Events() {
  // Built at the first call and kept to the end of the program, so the references that Find
  // returns stay valid.
  static const std::vector<Event> kEvents = {
      {"ads.fail", 1, 1,
       [](const Arguments& words, bool raise) {
         // Parsed before the flag is tested, so that Check refuses a bad code as well.
         const int code = Whole(words[0]);
         if (raise) StandIn<vendor::DesktopAdMediation, vendor::AdMediation>()->FailNextLoad(code);
       }},
      {"offers.fail", 1, 1,
       [](const Arguments& words, bool raise) {
         const int code = Whole(words[0]);
         if (raise) {
           StandIn<vendor::DesktopEngagementOffers, vendor::EngagementOffers>()->FailNextLoad(code);
         }
       }},
      {"push.message", 0, 16,
       [](const Arguments& words, bool raise) {
         vendor::PushMessage message{.data = Pairs(words)};
         if (raise) {
           StandIn<vendor::DesktopAnalyticsMessaging, vendor::AnalyticsMessaging>()
               ->RaiseMessageLater({.message = std::move(message)});
         }
       }},
      {"attribution.link", 1, 1,
       [](const Arguments& words, bool raise) {
         // Nothing to parse, so Check tests only the count here.
         if (raise) {
           StandIn<vendor::DesktopAttribution, vendor::Attribution>()->RaiseDeferredDeeplinkLater(
               words[0]);
         }
       }},
      {"social.fail", 2, 3,
       [](const Arguments& words, bool raise) {
         const int code = Whole(words[1]);
         // Names must match exactly, case included. A new operation has to be listed here before a
         // script can name it.
         static constexpr const char* kOperations[] = {"Login", "AppRequest", "ShareToMessenger",
                                                       "ShareLink"};
         if (std::ranges::find(kOperations, words[0]) == std::end(kOperations)) {
           throw base::Error("no social operation \"" + words[0] + "\"");
         }
         if (raise) {
           // Goes to the bridge's static functions, without StandIn and its error. The third word
           // is optional, hence the size test.
           android::DesktopSocialBridge::FailNext(words[0], code, words.size() > 2 ? words[2] : "");
         }
       }},
      {"social.link", 1, 1,
       [](const Arguments& words, bool raise) {
         if (raise) android::DesktopSocialBridge::SetAppLink(words[0]);
       }},
      {"support.unread", 1, 1,
       [](const Arguments& words, bool raise) {
         const int count = Whole(words[0]);
         if (raise) vendor::DesktopCustomerSupport::Instance().RaiseUnreadCount(count);
       }},
      {"support.open", 0, 0,
       [](const Arguments&, bool raise) {
         if (raise) vendor::DesktopCustomerSupport::Instance().RaiseSessionOpen();
       }},
      {"support.close", 0, 0,
       [](const Arguments&, bool raise) {
         if (raise) vendor::DesktopCustomerSupport::Instance().RaiseSessionClose();
       }},
      {"review.fail", 1, 1,
       [](const Arguments& words, bool raise) {
         const int code = Whole(words[0]);
         // Only stores the code in the record; a later event replaces an earlier one.
         if (raise) vendor::DesktopStoreReview::Record().requestError = code;
       }},
  };
  return kEvents;
}

// The first entry of that name decides, so a second one with other argument counts would never be
// reached. A known name with a wrong count gets its own error: support.unread without a number is
// not reported as unknown.
const Event& Find(const std::string& name, const Arguments& arguments) {
  for (const Event& event : Events()) {
    if (name != event.name) continue;
    if (arguments.size() < event.least || arguments.size() > event.most) {
      throw base::Error("wrong arguments for service " + name);
    }
    return event;
  }
  throw base::Error("unknown service event \"" + name + "\"");
}

}  // namespace

void ServiceEvents::Check(const std::string& name, const Arguments& arguments) {
  Find(name, arguments).apply(arguments, false);
}

// Parses afresh and so does not depend on an earlier Check. A bad word throws before a service is
// touched.
void ServiceEvents::Raise(const std::string& name, const Arguments& arguments) {
  Find(name, arguments).apply(arguments, true);
}

}  // namespace app
