// The maker's SDK of a desktop run: its report class records each report, as a phone's would send
// it, and its social bridge answers as the social network would, through messages to the game's
// object a moment later. A test or an input file orders the next call of a kind to fail, or sets
// the app link; any other answer a test raises by sending the message itself. No token is
// recorded.
#include <algorithm>
#include <map>
#include <mutex>

#include "platform/android/android_settings.h"
#include "platform/android/desktop_device.h"
#include "platform/android/native_messages.h"
#include "platform/base/data/json.h"
#include "platform/base/data/random.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/strings.h"

namespace android {
namespace {

constexpr const char* kReceiver = "QMSDKObj";
constexpr const char* kText = "Ljava/lang/String;";

const AndroidSettings& Android() { return base::Settings<AndroidSettings>(); }

// A value as a report shows it: texts quoted, null as null.
std::string Shown(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return "null";
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  if (const auto* number = std::get_if<float>(&value))
    return base::Value(double{*number}).ToString();
  if (const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value)) {
    if (!*object) return "null";
    const auto& fields = (*object)->StateAs<JavaArgs>();
    std::string shown = (*object)->ClassName().substr((*object)->ClassName().rfind('.') + 1) + "(";
    for (size_t i = 0; i < fields.size(); ++i) shown += (i ? ", " : "") + Shown(fields[i]);
    return shown + ")";
  }
  return "?";
}

StandInClass::StaticMethod Recorder(const std::string& name) {
  return [name](const JavaArgs& arguments) -> JavaValue {
    std::string call = name + "(";
    for (size_t i = 0; i < arguments.size(); ++i) call += (i ? ", " : "") + Shown(arguments[i]);
    DesktopDevice::Instance().Record(call + ")");
    return {};
  };
}

// Keeps the constructor's arguments, which the report shows.
std::shared_ptr<void> Keep(const JavaArgs& arguments) {
  return std::make_shared<JavaArgs>(arguments);
}

constexpr const char* kOperations[] = {"Login", "AppRequest", "ShareToMessenger", "ShareLink"};

struct Failure {
  int code;
  std::string message;
};

// The social network's session of a desktop run, and what it was told to answer next.
struct Social {
  std::mutex lock;
  std::optional<std::string> token;  // the JSON of the current access token
  std::map<std::string, Failure, std::less<>> failures;
  std::optional<std::string> appLink;
};

std::optional<Failure> TakeFailure(std::string_view operation) {
  Social& social = base::Global<Social>();
  std::lock_guard lock(social.lock);
  const auto found = social.failures.find(operation);
  if (found == social.failures.end()) return std::nullopt;
  Failure failure = std::move(found->second);
  social.failures.erase(found);
  return failure;
}

std::optional<std::string> OrderedAppLink() {
  Social& social = base::Global<Social>();
  std::lock_guard lock(social.lock);
  return social.appLink;
}

// The failure as the bridge manager sends it.
std::string FailureJson(const Failure& failure) {
  base::Map map;
  map["errCode"] = base::Value(int64_t{failure.code});
  map["message"] = base::Value(failure.message);
  return base::ToJson(base::Value(map));
}

std::optional<std::string> Text(const JavaValue& value) {
  return JavaAs<std::optional<std::string>>(value);
}

void Answer(std::string method, std::optional<std::string> text = {}) {
  NativeMessages::Send(kReceiver, std::move(method), std::move(text));
}

JavaValue Login(const JavaArgs& arguments) {
  DesktopDevice::Instance().Record("FBLogin(" + Shown(arguments[0]) + ")");
  if (const auto failure = TakeFailure("Login")) {
    Answer("FBLoginFail", FailureJson(*failure));
    return {};
  }
  std::vector<std::string> permissions;
  if (const auto joined = Text(arguments[0]); joined && !joined->empty()) {
    permissions = base::Split(*joined, ',');
  }
  const int64_t now = base::Clock::UtcNow().UnixMicroseconds() / 1'000'000;
  base::List granted(permissions.begin(), permissions.end());
  base::Map token;
  token["access_token"] = base::Value(base::Guid::New().ToHex());
  token["expiration_timestamp"] = base::Value(std::to_string(now + int64_t{60} * 24 * 3600));
  token["user_id"] = base::Value(Android().socialUserId);
  token["permissions"] = base::Value(granted);
  token["granted_permissions"] = base::Value(granted);
  token["declined_permissions"] = base::Value(base::List{});
  token["last_refresh"] = base::Value(std::to_string(now));
  token["graph_domain"] = base::Value("facebook");
  token["isExpired"] = base::Value(false);
  const std::string json = base::ToJson(base::Value(token));
  {
    Social& social = base::Global<Social>();
    std::lock_guard lock(social.lock);
    social.token = json;
  }
  Answer("FBLoginSuccess", json);
  return {};
}

// The recipients of an invitation, as the network names them back: the ones it was sent to.
JavaValue Invite(const JavaArgs& arguments) {
  DesktopDevice::Instance().Record("FBInviteFriend(" + Shown(arguments[0]) + ")");
  if (const auto failure = TakeFailure("AppRequest")) {
    Answer("FBShareFail", FailureJson(*failure));
    return {};
  }
  std::string to;
  if (const auto json = Text(arguments[0])) {
    const base::Value info = base::ParseJson(*json);
    const base::Value* list = info.Is(base::Kind::Map) ? info.AsMap().Find("to") : nullptr;
    if (list && list->Is(base::Kind::List)) {
      for (const base::Value& id : list->AsList()) to += (to.empty() ? "" : ",") + id.ToString();
    }
  }
  // No one named: no text, which the bridge reads as an empty list.
  Answer("FBRequestSuccess", to.empty() ? std::nullopt : std::optional(to));
  return {};
}

// A share succeeds unless a failure was ordered; a link share that the person cancels says so.
JavaValue Share(const char* operation, const char* method, const JavaArgs& arguments) {
  Recorder(method)(arguments);
  const auto failure = TakeFailure(operation);
  if (!failure) {
    Answer("FBShareSuccess");
  } else if (failure->code == -1 && std::string_view(operation) == "ShareLink") {
    Answer("FBShareCancel");
  } else {
    Answer("FBShareFail", FailureJson(*failure));
  }
  return {};
}

}  // namespace

void DesktopSocialBridge::FailNext(const std::string& operation, int code, std::string message) {
  if (std::ranges::find(kOperations, operation) == std::end(kOperations)) {
    throw base::ArgumentError("the social bridge has no operation \"" + operation + "\"");
  }
  Social& social = base::Global<Social>();
  std::lock_guard lock(social.lock);
  social.failures[operation] = Failure{code, std::move(message)};
}

void DesktopSocialBridge::SetAppLink(std::optional<std::string> url) {
  Social& social = base::Global<Social>();
  std::lock_guard lock(social.lock);
  social.appLink = std::move(url);
}

namespace detail {

void DefineMakerSdkClasses(const DefineClass& define) {
  define("com.quenmoor.QMSdk")
      .Static("InitUserinfo", "(Ljava/lang/String;ILjava/lang/String;JZ)V",
              Recorder("InitUserinfo"))
      .Static("ReportPay", "(Lcom/quenmoor/data/QMPayData;)V", Recorder("ReportPay"))
      .Static("ReportRegister", "(Ljava/lang/String;ILjava/lang/String;)V",
              Recorder("ReportRegister"))
      .Static("onLogin", "(Lcom/quenmoor/user/QMRoleinfo;Ljava/lang/String;)V", Recorder("onLogin"))
      .Static("ReportAdData", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;F)V",
              Recorder("ReportAdData"))
      .Static("onLogEvent", "(I)V", Recorder("onLogEvent"))
      .Static("onActivityProgress", "(Lcom/quenmoor/analysis/QMActInfo;)V",
              Recorder("onActivityProgress"));
  define("com.quenmoor.data.QMPayData")
      .Constructs(
          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
          "Ljava/lang/String;III)V",
          Keep);
  define("com.quenmoor.user.QMRoleinfo")
      .Constructs("(ILjava/lang/String;Ljava/lang/String;)V", Keep);
  define("com.quenmoor.analysis.QMActInfo")
      .Constructs("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                  Keep);

  // The common report parameters, field by field from the settings.
  constexpr const char* kParam = "com.quenmoor.QMParamUtil$PublicParam";
  StandInClass& param = define(kParam);
  for (const char* field :
       {"appid", "version", "QmUid", "QmDeviceId", "ZoneId", "Roleid", "Token", "Os", "Tz",
        "NetworkType", "Manufacturer", "Lang", "OsVersion", "Model"}) {
    param.Field(field, kText, [field = std::string(field)](JavaObject&, const JavaArgs&) {
      const auto& values = Android().publicParam;
      const auto found = values.find(field);
      return found == values.end() ? JavaValue() : JavaValue(found->second);
    });
  }
  define("com.quenmoor.QMParamUtil")
      .Static("getPublicParam", "()Lcom/quenmoor/QMParamUtil$PublicParam;",
              [](const JavaArgs&) -> JavaValue {
                return std::make_shared<JavaObject>(StandIns::Find(kParam), Keep({}));
              });

  define("com.FB.EngineSDK.FBBridgeManager")
      .Static("FBLogin", "(Ljava/lang/String;)V", Login)
      .Static("FBCurrentToken", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue {
                Social& social = base::Global<Social>();
                std::lock_guard lock(social.lock);
                return social.token ? JavaValue(*social.token) : JavaValue();
              })
      .Static("FBLogOut", "()V",
              [](const JavaArgs&) -> JavaValue {
                DesktopDevice::Instance().Record("FBLogOut()");
                Social& social = base::Global<Social>();
                std::lock_guard lock(social.lock);
                social.token.reset();
                return {};
              })
      .Static(
          "FBShareLink", "(Ljava/lang/String;)V",
          [](const JavaArgs& arguments) { return Share("ShareLink", "FBShareLink", arguments); })
      .Static("FBShareToMessengerNormal", "(Ljava/lang/String;Ljava/lang/String;)V",
              [](const JavaArgs& arguments) {
                return Share("ShareToMessenger", "FBShareToMessengerNormal", arguments);
              })
      .Static("FBInviteFriend", "(Ljava/lang/String;)V", Invite)
      .Static("FBFetchDeferredAppLink", "()V",
              [](const JavaArgs& arguments) -> JavaValue {
                Recorder("FBFetchDeferredAppLink")(arguments);
                auto link = OrderedAppLink();
                if (!link) link = Android().deferredAppLink;
                if (link) Answer("FBAppDeferedLink", link);
                return {};
              })
      .Static("FBGetAppLink", "()Ljava/lang/String;",
              [](const JavaArgs&) -> JavaValue {
                if (auto link = OrderedAppLink()) return *link;
                return Android().launchData.value_or("");
              })
      .Static("FBDisplayNameSet", "(Ljava/lang/String;)V", Recorder("FBDisplayNameSet"))
      .Static("FBAdvertiserTrackingEnabled", "(Z)V", Recorder("FBAdvertiserTrackingEnabled"));
}

}  // namespace detail
}  // namespace android
