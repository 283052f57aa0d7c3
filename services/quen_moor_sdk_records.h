// The records that the maker's SDK bridge reports and receives. Texts are optional, since the
// Java side tells null from empty. Each record lists its fields once, in order, for its JSON form
// (keys are the field names) and for the scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenMoor {

using Text = std::optional<std::string>;

// The numbers are written out, so a name added in the middle leaves the others as they are. Zero
// is the unknown login, which is also what a new InitUserData starts with.
enum class QMLoginType {
  UnknownType = 0,
  GuestLoginType = 1,
  WxLoginType = 2,
  QQLoginType = 3,
  TelLoginType = 4,
  QuickLoginType = 5,
  FbLoginType = 6,
  AppleLoginType = 7,
};
// Sent as "google", "apple", "payermax" and "myCard"; any other value as null.
enum class QMPayType { googlePay = 0, applePay = 1, payermaxPay = 2, myCardPay = 3 };
// 6 is no step.
enum class AdvertStepType {
  // No step has the value 0, so a zeroed value names none of them; AdvertReportInfo therefore
  // starts its step explicitly at the exposure.
  AdvertiseStepExposure = 1,
  AdvertiseStepClick = 2,
  AdvertiseStepPlayStart = 3,
  AdvertiseStepPlayEnd = 4,
  AdvertiseStepSkip = 5,
  AdvertRevenuePaid = 7,
};
// Starts at 1 as well: success is 1, not 0, so a result must be compared with the name and not
// tested as true or false.
enum class AdvertResultType {
  AdvertResultSuccess = 1,
  AdvertResultSDKNotCallBack = 2,
  AdvertResultCacheFail = 3,
  AdvertResultResError = 4,
};

// The two texts start as null, not as empty strings, so a caller that leaves one unset reports
// something different from a caller that sets "".
struct InitUserData {
  Text uid, adjustId;
  int64_t registerTime = 0;
  bool isNewUser = false;
  QMLoginType loginType = QMLoginType::UnknownType;
};

// An untouched option reports googlePay, because the enum has no value for an unset choice. The
// amount is a whole 32-bit number, so a fraction assigned to it would be cut off.
struct PaymentReportInfo {
  Text orderId, extraParam;
  QMPayType option = QMPayType::googlePay;
  Text itemId, productName;
  int32_t productCount = 0, sceneId = 0, payAmount = 0;
};

// Unset, this already reads as a successful exposure, so both enums have to be set for other steps
// and for failures.
struct AdvertReportInfo {
  Text sceneId, adType;
  AdvertStepType advertStep = AdvertStepType::AdvertiseStepExposure;
  AdvertResultType result = AdvertResultType::AdvertResultSuccess;
  Text advertChannel;
  double income = 0;
};

// zoneId is a number here, while PublicParam carries zoneid as text; moving a value from one to
// the other needs a conversion.
struct RoleDataReportInfo {
  int32_t level = 0, zoneId = 0;
  bool isGs = false;
  Text roleId, userId, roleName, avatar;
  int64_t openZoneTime = 0;
  Text adjustId;
};

// All four members have the same type, so two values swapped in a positional initialiser still
// compile.
struct AcivityDataReportInfo {
  Text sceneId, activityId, action, progress;
};

// The common report parameters, as the Java side hands them over in JSON.
struct PublicParam {
  Text appid, version, qm_uid, qm_deviceid, zoneid, roleid;
  bool is_gs = false;
  Text token, os;
  int64_t ts = 0;
  Text tz, network_type, manufacturer, lang, os_v, model, adjustId, hash, idfv;

  // Hands the visitor a key and a pointer to member, not a value, so one list serves reading and
  // writing: the visitor applies the pointer to the object it holds. It must accept differing
  // member types, for example Text for "appid", bool for "is_gs" and int64_t for "ts". A member
  // left out here is invisible to the visitor.
  template <class F>
  static void Fields(F&& field) {
    field("appid", &PublicParam::appid);
    field("version", &PublicParam::version);
    field("qm_uid", &PublicParam::qm_uid);
    field("qm_deviceid", &PublicParam::qm_deviceid);
    field("zoneid", &PublicParam::zoneid);
    field("roleid", &PublicParam::roleid);
    field("is_gs", &PublicParam::is_gs);
    field("token", &PublicParam::token);
    field("os", &PublicParam::os);
    field("ts", &PublicParam::ts);
    field("tz", &PublicParam::tz);
    field("network_type", &PublicParam::network_type);
    field("manufacturer", &PublicParam::manufacturer);
    field("lang", &PublicParam::lang);
    field("os_v", &PublicParam::os_v);
    field("model", &PublicParam::model);
    field("adjustId", &PublicParam::adjustId);
    field("hash", &PublicParam::hash);
    field("idfv", &PublicParam::idfv);
  }
};

struct FBAccessTokenInfo {
  Text access_token, expiration_timestamp, user_id;
  // Plain vectors, so unlike the Text members these cannot tell a null list from an empty one.
  std::vector<std::string> permissions, granted_permissions, declined_permissions;
  Text last_refresh, auth_token_string, auth_nonce, graph_domain;
  bool isExpired = false;

  // The visitor must also take vectors of strings here, besides Text and bool. The expiry is
  // handed over as Text, not as a number.
  template <class F>
  static void Fields(F&& field) {
    field("access_token", &FBAccessTokenInfo::access_token);
    field("expiration_timestamp", &FBAccessTokenInfo::expiration_timestamp);
    field("user_id", &FBAccessTokenInfo::user_id);
    field("permissions", &FBAccessTokenInfo::permissions);
    field("granted_permissions", &FBAccessTokenInfo::granted_permissions);
    field("declined_permissions", &FBAccessTokenInfo::declined_permissions);
    field("last_refresh", &FBAccessTokenInfo::last_refresh);
    field("auth_token_string", &FBAccessTokenInfo::auth_token_string);
    field("auth_nonce", &FBAccessTokenInfo::auth_nonce);
    field("graph_domain", &FBAccessTokenInfo::graph_domain);
    field("isExpired", &FBAccessTokenInfo::isExpired);
  }
};

struct FBAppRequestInfo {
  Text message, actionType, objectId;
  std::vector<std::string> to;
  // Kept apart from the size of `to`; nothing in this record ties the two together.
  int32_t length = 0;
  Text filter, data, title;

  template <class F>
  static void Fields(F&& field) {
    field("message", &FBAppRequestInfo::message);
    field("actionType", &FBAppRequestInfo::actionType);
    field("objectId", &FBAppRequestInfo::objectId);
    field("to", &FBAppRequestInfo::to);
    field("length", &FBAppRequestInfo::length);
    field("filter", &FBAppRequestInfo::filter);
    field("data", &FBAppRequestInfo::data);
    field("title", &FBAppRequestInfo::title);
  }
};

struct FBBridgeFailRes {
  int32_t errCode = 0;
  Text message;

  // The smallest of the lists, with one int32_t and one Text; the keys are literals, so renaming a
  // member alone leaves its key unchanged.
  template <class F>
  static void Fields(F&& field) {
    field("errCode", &FBBridgeFailRes::errCode);
    field("message", &FBBridgeFailRes::message);
  }
};

}  // namespace QuenMoor
