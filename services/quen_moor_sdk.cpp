/*
 * Carries reports and requests from QuenMoorSDK to two Java classes through JNI and brings the
 * Java side's answers back. Requests that are answered later store their callbacks in member
 * fields before the Java call. The answer arrives as a method name with one optional text, is
 * looked up in Messages, and ends in a method that parses the text and calls the stored function.
 * Two pieces of state link separate calls: adjustId, set by a message, replaces the id in user and
 * login reports, and isNewUser with userInfo carries a new user from InitUserinfo to the next
 * OnLogin.
 */
#include "services/quen_moor_sdk.h"

#include <map>

#include "platform/android/native_messages.h"
#include "platform/base/data/json.h"
#include "platform/base/text/strings.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace QuenMoor {
namespace {

using android::JavaValue;
using Framework::LuaFunctionHelper;

// The Java classes are found by name at run time, so a renamed class fails when Find runs and not
// at build time.
constexpr const char* kSdkClass = "com.quenmoor.QMSdk";
constexpr const char* kBridgeClass = "com.FB.EngineSDK.FBBridgeManager";

// An absent text becomes an empty JavaValue, which keeps it distinct from an empty string.
JavaValue Java(const Text& text) { return text ? JavaValue(*text) : JavaValue(); }

// The enum's number is the index into kNames, so the names must stay in the order of QMPayType's
// values. Value 1 gives "apple"; value 7 gives no text, and ReportPay then passes an empty value
// to Java.
Text PayTypeText(QMPayType type) {
  static constexpr const char* kNames[] = {"google", "apple", "payermax", "myCard"};
  const auto index = static_cast<int>(type);
  // The bound 3 is the last index of kNames and has to grow with the table.
  if (index < 0 || index > 3) return std::nullopt;
  return kNames[index];
}

// A record's fields from the JSON object that the Java side sent; absent keys keep their defaults.
void Read(const base::Value& value, Text& out) {
  // A text field also accepts other JSON kinds by their text form, so an id sent as the number 12
  // is still read.
  out = value.IsString() ? value.AsString() : value.ToString();
}
void Read(const base::Value& value, bool& out) { out = value.As<bool>(); }
void Read(const base::Value& value, int32_t& out) { out = value.As<int32_t>(); }
void Read(const base::Value& value, int64_t& out) { out = value.As<int64_t>(); }
void Read(const base::Value& value, std::vector<std::string>& out) {
  // The list from the JSON replaces a default one instead of adding to it.
  out.clear();
  for (const base::Value& item : value.AsList()) {
    out.push_back(item.IsString() ? item.AsString() : item.ToString());
  }
}

// R::Fields hands over each JSON name with its pointer to member, and the member's type picks the
// Read overload. A new field therefore needs an entry in Fields and, for a new type, a Read
// overload above. Keys that Fields does not name are ignored.
template <class R>
R FromJson(const std::string& json) {
  const base::Value parsed = base::ParseJson(json);
  // An array or a bare value throws here, while "{}" passes and yields a record of defaults. The
  // message handlers rely on that when they put "{}" in place of an absent text.
  if (!parsed.Is(base::Kind::Map)) throw base::ArgumentError("not a JSON object: " + json);
  R record;
  R::Fields([&](const char* name, auto member) {
    const base::Value* value = parsed.AsMap().Find(name);
    // An explicit null counts as an absent key; without this test a text field would take the text
    // form of null.
    if (value && !value->IsNull()) Read(*value, record.*member);
  });
  return record;
}

// For a Text argument this overload wins over the template below, so an absent text is written as
// an empty value.
base::Value Written(const Text& text) { return text ? base::Value(*text) : base::Value(); }
template <class T>
base::Value Written(const T& value) {
  // The branch is chosen at compile time for each member type; a list of strings is converted item
  // by item into a base::List.
  if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    return base::Value(base::List(value.begin(), value.end()));
  } else {
    return base::Value(value);
  }
}

// The counterpart of FromJson, driven by the same Fields list. Absent texts are written too, as
// empty values under their names, so the set of keys is the same for any record of one type.
template <class R>
std::string ToJson(const R& record) {
  base::Map map;
  R::Fields([&](const char* name, auto member) { map[name] = Written(record.*member); });
  return base::ToJson(base::Value(map));
}

// The Java side's messages by name, each with its one text or none.
using Message = void (*)(QuenMoorSDK&, const Text&);
// The table is built once, on the first call. Its lambdas capture nothing and so convert to plain
// function pointers; they give handlers with and without a text one signature. The keys must match
// the names that the Java side sends letter for letter, "recivePublicParam" included.
const std::map<std::string, Message, std::less<>>& Messages() {
  static const std::map<std::string, Message, std::less<>> messages = {
      {"FBLoginSuccess", [](QuenMoorSDK& sdk, const Text& text) { sdk.FBLoginSuccess(text); }},
      {"FBLoginFail", [](QuenMoorSDK& sdk, const Text& text) { sdk.FBLoginFail(text); }},
      {"FBShareSuccess", [](QuenMoorSDK& sdk, const Text&) { sdk.FBShareSuccess(); }},
      {"FBShareFail", [](QuenMoorSDK& sdk, const Text& text) { sdk.FBShareFail(text); }},
      {"FBShareCancel", [](QuenMoorSDK& sdk, const Text&) { sdk.FBShareCancel(); }},
      {"FBRequestSuccess", [](QuenMoorSDK& sdk, const Text& text) { sdk.FBRequestSuccess(text); }},
      {"FBAppDeferedLink", [](QuenMoorSDK& sdk, const Text& text) { sdk.FBAppDeferedLink(text); }},
      {"recivePublicParam",
       [](QuenMoorSDK& sdk, const Text& text) { sdk.recivePublicParam(text); }},
      {"getAdjustId", [](QuenMoorSDK& sdk, const Text& text) { sdk.getAdjustId(text); }},
  };
  return messages;
}

}  // namespace

// Returns the cached component, or else finds or creates the object and looks up both Java
// classes. An object that already exists is used as it stands: this code neither marks it to be
// kept across scenes nor adds a component to it.
QuenMoorSDK& QuenMoorSDK::Instance() {
  if (instance) return *instance;
  engine::SceneObject* object = engine::SceneObject::Find(kObjectName).Get();
  if (!object) {
    object = engine::SceneObject::Create(kObjectName).Get();
    object->KeepAcrossScenes();
    object->AddComponent<QuenMoorSDK>();
  }
  instance = object->GetComponent<QuenMoorSDK>();
  androidClass = android::JavaClass::Find(kSdkClass);
  FBManager = android::JavaClass::Find(kBridgeClass);
  return *instance;  // throws when the object carries no bridge
}

android::JavaClass& QuenMoorSDK::Sdk() {
  if (!androidClass) androidClass = android::JavaClass::Find(kSdkClass);
  return *androidClass;
}

android::JavaClass& QuenMoorSDK::Bridge() {
  if (!FBManager) FBManager = android::JavaClass::Find(kBridgeClass);
  return *FBManager;
}

void QuenMoorSDK::OnWake() {
  // The handler holds a Ref instead of a bare this, so it can test whether the component still
  // exists when a message comes.
  const base::Ref<QuenMoorSDK> self(this);
  android::NativeMessages::Listen(kObjectName, [self](const std::string& method, const Text& text) {
    if (!self) return;
    const auto& messages = Messages();
    if (const auto found = messages.find(method); found != messages.end()) {
      found->second(*self, text);
    } else {
      // An unknown name is logged and dropped, so a new Java message has no effect until Messages
      // has an entry for it.
      Debug::LogWarning("QMSDKObj has no method " + method);
    }
  });
}

void QuenMoorSDK::OnDestroy() {
  // Only the component cached in instance takes the handler away; destroying another one leaves
  // the registration as it is.
  if (instance.Get() == this) android::NativeMessages::Listen(kObjectName, nullptr);
}

// Packs the arguments into a record so that both overloads share one path. The designated
// initialisers must follow the order in which InitUserData declares its members.
void QuenMoorSDK::InitUserinfo(const Text& uid, QMLoginType loginType, int64_t registerTime,
                               bool newUser, const Text& id) {
  InitUserinfo(InitUserData{.uid = uid,
                            .adjustId = id,
                            .registerTime = registerTime,
                            .isNewUser = newUser,
                            .loginType = loginType});
}

// Works on a copy, because the id may be replaced before the report goes out.
void QuenMoorSDK::InitUserinfo(const InitUserData& given) {
  InitUserData record = given;
  // A user who is not new leaves an earlier new one waiting for its first login.
  if (record.isNewUser) {
    isNewUser = true;
    // Kept before the id is replaced, so userInfo holds the caller's id. OnLogin takes just uid
    // and loginType from it.
    userInfo = record;
  }
  // With "A" in the record and "B" stored by getAdjustId, Java receives "B". Until an id is
  // stored, the record's own goes out, even when it is absent.
  if (adjustId) record.adjustId = adjustId;
  Sdk().CallStatic("InitUserinfo", "(Ljava/lang/String;ILjava/lang/String;JZ)V",
                   {Java(record.uid), static_cast<int32_t>(record.loginType), Java(record.adjustId),
                    record.registerTime, record.isNewUser});
}

// This form has no argument for extraParam, which keeps its default; the record form can carry it.
void QuenMoorSDK::ReportPay(const Text& orderId, const Text& itemId, QMPayType option,
                            const Text& productName, int32_t productCount, int32_t sceneId,
                            int32_t payAmount) {
  ReportPay(PaymentReportInfo{.orderId = orderId,
                              .option = option,
                              .itemId = itemId,
                              .productName = productName,
                              .productCount = productCount,
                              .sceneId = sceneId,
                              .payAmount = payAmount});
}

void QuenMoorSDK::ReportPay(const PaymentReportInfo& record) {
  // The constructor takes five strings and then three ints. The signature cannot tell two
  // neighbouring strings apart, so swapping orderId and extraParam, for example, would go
  // unnoticed.
  const auto payment =
      android::JavaClass::Find("com.quenmoor.data.QMPayData")
          .New(
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
              "Ljava/lang/String;Ljava/lang/String;III)V",
              {Java(record.orderId), Java(record.extraParam), Java(PayTypeText(record.option)),
               Java(record.itemId), Java(record.productName), record.productCount, record.sceneId,
               record.payAmount});
  Sdk().CallStatic("ReportPay", "(Lcom/quenmoor/data/QMPayData;)V", {payment});
}

// isGs and openZoneTime have no argument here and keep their defaults.
void QuenMoorSDK::OnLogin(int32_t zoneId, const Text& roleId, const Text& userId, int32_t level,
                          const Text& roleName, const Text& avatar, const Text& id) {
  OnLogin(RoleDataReportInfo{.level = level,
                             .zoneId = zoneId,
                             .roleId = roleId,
                             .userId = userId,
                             .roleName = roleName,
                             .avatar = avatar,
                             .adjustId = id});
}

// The steps run in a fixed order: settle the id, build the role object, send a pending
// registration, then send the login. The role object carries zoneId, roleId and roleName.
void QuenMoorSDK::OnLogin(const RoleDataReportInfo& given) {
  RoleDataReportInfo record = given;
  if (adjustId) record.adjustId = adjustId;
  // The test is for an absent id; an empty string counts as present. Returning here leaves
  // isNewUser untouched, so a pending registration waits for a later login that has an id.
  if (!record.adjustId) {
    // The text says that a role login event must carry adjustId in its pass-through parameters.
    Debug::LogWarning("角色登录事件必须在透传参数中传adjustId");
    return;
  }
  const auto role = android::JavaClass::Find("com.quenmoor.user.QMRoleinfo")
                        .New("(ILjava/lang/String;Ljava/lang/String;)V",
                             {record.zoneId, Java(record.roleId), Java(record.roleName)});
  // The registration goes once, with the first login after a new user's initialisation.
  if (isNewUser) {
    Sdk().CallStatic(
        "ReportRegister", "(Ljava/lang/String;ILjava/lang/String;)V",
        {Java(userInfo.uid), static_cast<int32_t>(userInfo.loginType), Java(record.adjustId)});
    // Cleared after the call has returned: if ReportRegister throws, the flag stays set and the
    // next login tries again. If onLogin below throws, the registration is not repeated.
    isNewUser = false;
  }
  Sdk().CallStatic("onLogin", "(Lcom/quenmoor/user/QMRoleinfo;Ljava/lang/String;)V",
                   {role, Java(record.adjustId)});
}

void QuenMoorSDK::ReportAdData(const Text& sceneId, const Text& adType, AdvertStepType advertStep,
                               AdvertResultType result, const Text& advertChannel, double income) {
  ReportAdData(AdvertReportInfo{.sceneId = sceneId,
                                .adType = adType,
                                .advertStep = advertStep,
                                .result = result,
                                .advertChannel = advertChannel,
                                .income = income});
}

void QuenMoorSDK::ReportAdData(const AdvertReportInfo& record) {
  // Both enums travel as their numbers, so changing an enumerator's value changes what Java
  // receives. The signature's F narrows income from double to float, which keeps about seven
  // significant digits: 16777217 arrives as 16777216.
  Sdk().CallStatic("ReportAdData", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;F)V",
                   {Java(record.sceneId), Java(record.adType),
                    static_cast<int32_t>(record.advertStep), static_cast<int32_t>(record.result),
                    Java(record.advertChannel), static_cast<float>(record.income)});
}

void QuenMoorSDK::OnLogEvent(int32_t step) { Sdk().CallStatic("onLogEvent", "(I)V", {step}); }

void QuenMoorSDK::OnActivityProgress(const AcivityDataReportInfo& record) {
  // The four arguments are all strings, so their order is the only thing that ties each to its
  // place in the Java constructor.
  const auto info = android::JavaClass::Find("com.quenmoor.analysis.QMActInfo")
                        .New(
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                            "Ljava/lang/String;)V",
                            {Java(record.sceneId), Java(record.activityId), Java(record.action),
                             Java(record.progress)});
  Sdk().CallStatic("onActivityProgress", "(Lcom/quenmoor/analysis/QMActInfo;)V", {info});
}

void QuenMoorSDK::FBLogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             const FBLoginSuccessCallBack& onSuccess,
                                             const FBLoginFailCallBack& onFail) {
  // The callbacks are stored before the Java call, so the answer finds them however soon it comes.
  fbLoginSuccess = onSuccess;
  fbLoginFail = onFail;
  Text joined;
  // Two permissions "a" and "b" travel as "a,b"; an empty list sends an empty value instead of an
  // empty string.
  if (!permissions.empty()) joined = base::Join(permissions, ",");
  Bridge().CallStatic("FBLogin", "(Ljava/lang/String;)V", {Java(joined)});
}

std::optional<FBAccessTokenInfo> QuenMoorSDK::FBCurrentAccessToken() {
  const Text json = Bridge().CallStatic<Text>("FBCurrentToken", "()Ljava/lang/String;");
  // No token is an ordinary result, so absent or empty text never reaches the parser; other text
  // that is not a JSON object throws from FromJson.
  if (!json || json->empty()) return std::nullopt;
  return FromJson<FBAccessTokenInfo>(*json);
}

void QuenMoorSDK::FBLogOut() { Bridge().CallStatic("FBLogOut", "()V"); }

void QuenMoorSDK::FBShareLink(const Text& link, const FBShareSuccessCallBack& onSuccess,
                              const FBShareFailCallBack& onFail,
                              const FBShareCancelCallBack& onCancel) {
  fbShareSuccess = onSuccess;
  fbShareFail = onFail;
  fbShareCancel = onCancel;
  Bridge().CallStatic("FBShareLink", "(Ljava/lang/String;)V", {Java(link)});
}

void QuenMoorSDK::FBShareToMessengerNormal(const Text& contentUrl, const Text& pageId,
                                           const FBShareSuccessCallBack& onSuccess,
                                           const FBShareFailCallBack& onFail) {
  // Sets the success and failure slots and leaves fbShareCancel as it was.
  fbShareSuccess = onSuccess;
  fbShareFail = onFail;
  Bridge().CallStatic("FBShareToMessengerNormal", "(Ljava/lang/String;Ljava/lang/String;)V",
                      {Java(contentUrl), Java(pageId)});
}

void QuenMoorSDK::FBAppRequest(const FBAppRequestInfo& info,
                               const FBAppRequestSuccessCallBack& onSuccess,
                               const FBShareFailCallBack& onFail) {
  fbAppRequestSuccess = onSuccess;
  fbShareFail = onFail;
  // The whole record goes as one JSON text, read by field name and not by position.
  Bridge().CallStatic("FBInviteFriend", "(Ljava/lang/String;)V", {ToJson(info)});
}

void QuenMoorSDK::FBFetchDeferredAppLink(const base::Function& action) {
  // The answer comes back as the message FBAppDeferedLink, whose handler calls this slot.
  AppDeferedLink = action;
  Bridge().CallStatic("FBFetchDeferredAppLink", "()V");
}

// Java returns this link directly, so action runs before the function returns and nothing is
// stored.
void QuenMoorSDK::FBGetAppLink(const base::Function& action) {
  const Text link = Bridge().CallStatic<Text>("FBGetAppLink", "()Ljava/lang/String;");
  LuaFunctionHelper::Call(action, link ? base::Value(*link) : base::Value());
}

void QuenMoorSDK::FBSetDisplayName(const Text& displayName) {
  Bridge().CallStatic("FBDisplayNameSet", "(Ljava/lang/String;)V", {Java(displayName)});
}

void QuenMoorSDK::FBAdvertiserTrackingEnabled(bool enabled) {
  Bridge().CallStatic("FBAdvertiserTrackingEnabled", "(Z)V", {enabled});
}

void QuenMoorSDK::FBLoginSuccess(const Text& loginParams) {
  if (!fbLoginSuccess) return;
  // An absent text is read as "{}", so the callback still runs, with a record of defaults. An
  // empty string is not replaced and goes to the parser. The callback stays stored afterwards and
  // hears the next such message too.
  const auto res = FromJson<FBAccessTokenInfo>(loginParams.value_or("{}"));
  LuaFunctionHelper::Call(fbLoginSuccess, res);
}

void QuenMoorSDK::FBLoginFail(const Text& message) {
  if (!fbLoginFail) return;
  const auto failure = FromJson<FBBridgeFailRes>(message.value_or("{}"));
  // Written turns a missing message into an empty value, so the callback still gets two arguments,
  // with the code second.
  LuaFunctionHelper::Call(fbLoginFail, Written(failure.message), failure.errCode);
}

void QuenMoorSDK::FBShareSuccess() { LuaFunctionHelper::Call(fbShareSuccess); }

void QuenMoorSDK::FBShareFail(const Text& msg) {
  if (!fbShareFail) return;
  const auto failure = FromJson<FBBridgeFailRes>(msg.value_or("{}"));
  const base::Value errorMsg = Written(failure.message);
  LuaFunctionHelper::Call(fbShareFail, errorMsg, failure.errCode);
}

void QuenMoorSDK::FBShareCancel() { LuaFunctionHelper::Call(fbShareCancel); }

// "12,34" reaches the callback as the list "12", "34"; an absent text reaches it as an empty list.
void QuenMoorSDK::FBRequestSuccess(const Text& to) {
  std::vector<std::string> ids;
  if (to) ids = base::Split(*to, ',');
  LuaFunctionHelper::Call(fbAppRequestSuccess, ids);
}

void QuenMoorSDK::FBAppDeferedLink(const Text& link) {
  // The empty string stands in for an absent link in the log line alone; the callback still
  // receives an empty value.
  Debug::Log("FBAppDeferedLink 回调 " + link.value_or(""));
  LuaFunctionHelper::Call(AppDeferedLink, link ? base::Value(*link) : base::Value());
}

void QuenMoorSDK::recivePublicParam(const Text& paramStr) {
  // The whole record is replaced, so fields that this message omits fall back to their defaults. A
  // text that fails to parse throws before the assignment and leaves the old record.
  publicParam = FromJson<PublicParam>(paramStr.value_or("{}"));
}

void QuenMoorSDK::getAdjustId(const Text& id) {
  Debug::Log("收到adjustId " + id.value_or(""));
  // An absent id clears the stored one, after which the ids in the records count again.
  adjustId = id;
}

// Asks Java for the current values and returns them in a new record; the member publicParam is
// neither read nor updated. When Java returns no object, the result holds defaults and the stored
// adjustId.
PublicParam QuenMoorSDK::getPublicParamFromClient() {
  // In the signature, $ joins the nested class PublicParam to the class that encloses it.
  const auto source = android::JavaClass::Find("com.quenmoor.QMParamUtil")
                          .CallStatic<std::shared_ptr<android::JavaObject>>(
                              "getPublicParam", "()Lcom/quenmoor/QMParamUtil$PublicParam;");
  PublicParam param;
  param.adjustId = adjustId;
  if (!source) return param;
  const auto text = [&](const char* field) {
    return source->GetField(field, "Ljava/lang/String;");
  };
  // Pairs each Java field name with the member that receives it. The names are case-sensitive, so
  // "Roleid" and "ZoneId" must stay spelled as they are.
  const std::pair<const char*, Text PublicParam::*> fields[] = {
      {"appid", &PublicParam::appid},
      {"version", &PublicParam::version},
      {"QmUid", &PublicParam::qm_uid},
      {"QmDeviceId", &PublicParam::qm_deviceid},
      {"ZoneId", &PublicParam::zoneid},
      {"Roleid", &PublicParam::roleid},
      {"Token", &PublicParam::token},
      {"Os", &PublicParam::os},
      {"Tz", &PublicParam::tz},
      {"NetworkType", &PublicParam::network_type},
      {"Manufacturer", &PublicParam::manufacturer},
      {"Lang", &PublicParam::lang},
      {"OsVersion", &PublicParam::os_v},
      {"Model", &PublicParam::model},
  };
  for (const auto& [field, member] : fields) {
    param.*member = android::JavaAs<Text>(text(field));
  }
  // Once Java has supplied an object, model is never absent; the other fields get no such
  // replacement here.
  if (!param.model) param.model = "";
  return param;
}

}  // namespace QuenMoor
