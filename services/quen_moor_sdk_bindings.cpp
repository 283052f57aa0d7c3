/*
 * Describes QuenMoorSDK and the enums and records its methods use to the type registry under
 * QuenMoor names. DescribeQuenMoorSDK is the entry point: it registers the enums and records
 * first, then the class whose methods take and return them. Records that also travel as JSON take
 * their fields from their own Fields list, while the other records are written out field by field.
 * Entries are chained, and a Names or Callback line describes the entry just above it.
 */
#include "platform/base/types/registry.h"
#include "services/quen_moor_sdk.h"

namespace QuenMoor {
namespace {

// Walks the same R::Fields list that the bridge uses to read and write JSON, so a field's script
// name and its JSON key are one string. An entry added to Fields turns up here without a change,
// and renaming one changes both sides at once.
template <class R>
void DescribeJsonRecord(base::Registry& types, const std::string& name) {
  auto record = types.Record<R>(name);
  record.Constructor();
  R::Fields([&](const char* field, auto member) { record.Field(field, member); });
}

// Members of the records written out here do not register themselves: a new one needs its own
// Field line before scripts can reach it by name.
void DescribeRecords(base::Registry& types) {
  // The strings are the names scripts use, and the numbers come from the C++ enumerators.
  // InitUserinfo and ReportRegister pass that number on to Java, so renaming a string affects
  // scripts alone, while changing an enumerator's value also changes the reports.
  types.Enum<QMLoginType>("QuenMoor.QMLoginType",
                          {{"UnknownType", QMLoginType::UnknownType},
                           {"GuestLoginType", QMLoginType::GuestLoginType},
                           {"WxLoginType", QMLoginType::WxLoginType},
                           {"QQLoginType", QMLoginType::QQLoginType},
                           {"TelLoginType", QMLoginType::TelLoginType},
                           {"QuickLoginType", QMLoginType::QuickLoginType},
                           {"FbLoginType", QMLoginType::FbLoginType},
                           {"AppleLoginType", QMLoginType::AppleLoginType}});
  // These names differ from the texts sent to Java: a script picks "payermaxPay", and ReportPay
  // sends "payermax". The enumerator's number links the two, as the index into the bridge's table
  // of names.
  types.Enum<QMPayType>("QuenMoor.QMPayType", {{"googlePay", QMPayType::googlePay},
                                               {"applePay", QMPayType::applePay},
                                               {"payermaxPay", QMPayType::payermaxPay},
                                               {"myCardPay", QMPayType::myCardPay}});
  // Like AdvertResultType below, sent to Java as a plain number by ReportAdData.
  types.Enum<AdvertStepType>("QuenMoor.AdvertStepType",
                             {{"AdvertiseStepExposure", AdvertStepType::AdvertiseStepExposure},
                              {"AdvertiseStepClick", AdvertStepType::AdvertiseStepClick},
                              {"AdvertiseStepPlayStart", AdvertStepType::AdvertiseStepPlayStart},
                              {"AdvertiseStepPlayEnd", AdvertStepType::AdvertiseStepPlayEnd},
                              {"AdvertiseStepSkip", AdvertStepType::AdvertiseStepSkip},
                              {"AdvertRevenuePaid", AdvertStepType::AdvertRevenuePaid}});
  types.Enum<AdvertResultType>(
      "QuenMoor.AdvertResultType",
      {{"AdvertResultSuccess", AdvertResultType::AdvertResultSuccess},
       {"AdvertResultSDKNotCallBack", AdvertResultType::AdvertResultSDKNotCallBack},
       {"AdvertResultCacheFail", AdvertResultType::AdvertResultCacheFail},
       {"AdvertResultResError", AdvertResultType::AdvertResultResError}});

  types.Record<InitUserData>("QuenMoor.InitUserData")
      .Constructor()
      .Field("uid", &InitUserData::uid)
      .Field("adjustId", &InitUserData::adjustId)
      .Field("registerTime", &InitUserData::registerTime)
      .Field("isNewUser", &InitUserData::isNewUser)
      .Field("loginType", &InitUserData::loginType);
  using P = PaymentReportInfo;
  // extraParam can be set through this record but not through the ReportPay form with separate
  // arguments.
  types.Record<P>("QuenMoor.PaymentReportInfo")
      .Constructor()
      .Field("orderId", &P::orderId)
      .Field("extraParam", &P::extraParam)
      .Field("option", &P::option)
      .Field("itemId", &P::itemId)
      .Field("productName", &P::productName)
      .Field("productCount", &P::productCount)
      .Field("sceneId", &P::sceneId)
      .Field("payAmount", &P::payAmount);
  using A = AdvertReportInfo;
  types.Record<A>("QuenMoor.AdvertReportInfo")
      .Constructor()
      .Field("sceneId", &A::sceneId)
      .Field("adType", &A::adType)
      .Field("advertStep", &A::advertStep)
      .Field("result", &A::result)
      .Field("advertChannel", &A::advertChannel)
      .Field("income", &A::income);
  using R = RoleDataReportInfo;
  // isGs and openZoneTime exist in this record alone; the OnLogin form with separate arguments has
  // no place for them.
  types.Record<R>("QuenMoor.RoleDataReportInfo")
      .Constructor()
      .Field("level", &R::level)
      .Field("zoneId", &R::zoneId)
      .Field("isGs", &R::isGs)
      .Field("roleId", &R::roleId)
      .Field("userId", &R::userId)
      .Field("roleName", &R::roleName)
      .Field("avatar", &R::avatar)
      .Field("openZoneTime", &R::openZoneTime)
      .Field("adjustId", &R::adjustId);
  using Act = AcivityDataReportInfo;
  // OnActivityProgress has no form with separate arguments, so a script must construct this record
  // to call it.
  types.Record<Act>("QuenMoor.AcivityDataReportInfo")
      .Constructor()
      .Field("sceneId", &Act::sceneId)
      .Field("activityId", &Act::activityId)
      .Field("action", &Act::action)
      .Field("progress", &Act::progress);
  // These four have a Fields list. PublicParam, FBAccessTokenInfo and FBBridgeFailRes are read
  // from the Java side's JSON, and FBAppRequestInfo is written to JSON for an invitation.
  DescribeJsonRecord<PublicParam>(types, "QuenMoor.PublicParam");
  DescribeJsonRecord<FBAccessTokenInfo>(types, "QuenMoor.FBAccessTokenInfo");
  DescribeJsonRecord<FBAppRequestInfo>(types, "QuenMoor.FBAppRequestInfo");
  DescribeJsonRecord<FBBridgeFailRes>(types, "QuenMoor.FBBridgeFailRes");
}

}  // namespace

// The aliases name the exact signatures of the overloaded methods. A bare &T::OnLogin could mean
// either overload, and the static_cast picks one. When an overload's parameters change, its alias
// has to change too, or the cast no longer compiles; the Names string is plain text, which the
// compiler does not check against the signature.
void DescribeQuenMoorSDK(base::Registry& types) {
  DescribeRecords(types);
  using T = QuenMoorSDK;
  using Init = void (T::*)(const Text&, QMLoginType, int64_t, bool, const Text&);
  using InitRecord = void (T::*)(const InitUserData&);
  using Pay =
      void (T::*)(const Text&, const Text&, QMPayType, const Text&, int32_t, int32_t, int32_t);
  using PayRecord = void (T::*)(const PaymentReportInfo&);
  using Login = void (T::*)(int32_t, const Text&, const Text&, int32_t, const Text&, const Text&,
                            const Text&);
  using LoginRecord = void (T::*)(const RoleDataReportInfo&);
  using Ad =
      void (T::*)(const Text&, const Text&, AdvertStepType, AdvertResultType, const Text&, double);
  using AdRecord = void (T::*)(const AdvertReportInfo&);
  // Reading the Instance property can create the object "QMSDKObj", since the getter calls
  // Instance and wraps the result in a Ref. Overloads share one script name: OnLogin with seven
  // arguments and OnLogin with one record are two entries. The handlers for the Java side's
  // messages, from FBLoginSuccess to getAdjustId, are registered as ordinary methods, so scripts
  // can call them directly. Of the stored state, AppDeferedLink and publicParam are exposed as
  // fields; the other callback slots are filled through the calls that take the callbacks.
  types.Class<T, engine::Behaviour>("QuenMoor.QuenMoorSDK")
      .StaticProperty("Instance", [] { return base::Ref<T>(&T::Instance()); })
      .Method("startInit", &T::startInit)
      .Method("InitUserinfo", static_cast<Init>(&T::InitUserinfo))
      .Names("uid, loginType, registerTime, isNewUser, adjustId")
      .Method("InitUserinfo", static_cast<InitRecord>(&T::InitUserinfo))
      .Names("record")
      .Method("ReportPay", static_cast<Pay>(&T::ReportPay))
      .Names("orderId, itemId, option, productName, productCount, sceneId, payAmount")
      .Method("ReportPay", static_cast<PayRecord>(&T::ReportPay))
      .Names("record")
      .Method("OnLogin", static_cast<Login>(&T::OnLogin))
      .Names("zoneId, roleId, userId, level, roleName, avatar, adjustId")
      .Method("OnLogin", static_cast<LoginRecord>(&T::OnLogin))
      .Names("record")
      .Method("ReportAdData", static_cast<Ad>(&T::ReportAdData))
      .Names("sceneId, adType, advertStep, result, advertChannel, income")
      .Method("ReportAdData", static_cast<AdRecord>(&T::ReportAdData))
      .Names("record")
      .Method("OnLogEvent", &T::OnLogEvent)
      .Names("step")
      .Method("OnActivityProgress", &T::OnActivityProgress)
      .Names("record")
      .Method("FBLogInWithReadPermissions", &T::FBLogInWithReadPermissions)
      .Names(
          "permissions, onSuccess: fun(token: QuenMoor.FBAccessTokenInfo), onFail: fun(message: "
          "string?, code: integer)")
      .Method("FBCurrentAccessToken", &T::FBCurrentAccessToken)
      .Method("FBLogOut", &T::FBLogOut)
      .Method("FBShareLink", &T::FBShareLink)
      .Names(
          "link, onSuccess: fun(), onFail: fun(message: string?, code: integer), onCancel: fun()")
      .Method("FBShareToMessengerNormal", &T::FBShareToMessengerNormal)
      .Names("contentUrl, pageId, onSuccess: fun(), onFail: fun(message: string?, code: integer)")
      .Method("FBAppRequest", &T::FBAppRequest)
      .Names(
          "info, onSuccess: fun(userIds: string[]), onFail: fun(message: string?, code: integer)")
      .Method("FBFetchDeferredAppLink", &T::FBFetchDeferredAppLink)
      .Names("action: fun(link: string?)")
      .Method("FBGetAppLink", &T::FBGetAppLink)
      .Names("action: fun(link: string?)")
      .Method("FBSetDisplayName", &T::FBSetDisplayName)
      .Names("displayName")
      .Method("FBAdvertiserTrackingEnabled", &T::FBAdvertiserTrackingEnabled)
      .Names("enabled")
      .Method("FBLoginSuccess", &T::FBLoginSuccess)
      .Names("loginParams")
      .Method("FBLoginFail", &T::FBLoginFail)
      .Names("message")
      .Method("FBShareSuccess", &T::FBShareSuccess)
      .Method("FBShareFail", &T::FBShareFail)
      .Names("msg")
      .Method("FBShareCancel", &T::FBShareCancel)
      .Method("FBRequestSuccess", &T::FBRequestSuccess)
      .Names("to")
      .Method("FBAppDeferedLink", &T::FBAppDeferedLink)
      .Names("link")
      .Method("recivePublicParam", &T::recivePublicParam)
      .Names("paramStr")
      .Method("getAdjustId", &T::getAdjustId)
      .Names("id")
      .Method("getPublicParamFromClient", &T::getPublicParamFromClient)
      .Field("AppDeferedLink", &T::AppDeferedLink)
      .Callback("link: string")
      .Field("publicParam", &T::publicParam);
}

}  // namespace QuenMoor
