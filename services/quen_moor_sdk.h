// The one bridge between the scripts and the maker's SDK on the Java side: user, login, payment,
// advert and activity reports to "com.quenmoor.QMSdk", the social network through the maker's
// bridge manager (login, token, sharing, invitations, app links), and the Java side's answers,
// which arrive as messages by method name to the object "QMSDKObj". It keeps the common report
// parameters and the attribution id that the Java side hands over; that id, once known, is the
// one every later user and login report carries. Main thread only. A failing Java call reaches the
// caller as it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/android/java.h"
#include "platform/engine/scene/behaviour.h"
#include "services/quen_moor_sdk_records.h"

namespace QuenMoor {

// What the scripts hand in for the social network's answers: Lua functions, called with the
// arguments named.
using FBLoginSuccessCallBack = base::Function;       // (FBAccessTokenInfo res)
using FBLoginFailCallBack = base::Function;          // (message, code)
using FBShareSuccessCallBack = base::Function;       // ()
using FBShareFailCallBack = base::Function;          // (errorMsg, code)
using FBShareCancelCallBack = base::Function;        // ()
using FBAppRequestSuccessCallBack = base::Function;  // ({userId...})

class QuenMoorSDK : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "QMSDKObj";

  // On first use, the component of the object "QMSDKObj", made and kept across scenes when there
  // is none.
  static QuenMoorSDK& Instance();
  static inline base::Ref<QuenMoorSDK> instance;
  static inline std::optional<android::JavaClass> androidClass, FBManager;
  // The two Java classes, found on first use for a component that Instance did not make.
  static android::JavaClass& Sdk();
  static android::JavaClass& Bridge();

  void startInit() {}
  // A new user is kept for the registration that the next login report sends.
  void InitUserinfo(const InitUserData& record);
  void InitUserinfo(const Text& uid, QMLoginType loginType, int64_t registerTime, bool isNewUser,
                    const Text& adjustId);
  void ReportPay(const PaymentReportInfo& record);
  void ReportPay(const Text& orderId, const Text& itemId, QMPayType option, const Text& productName,
                 int32_t productCount, int32_t sceneId, int32_t payAmount);
  // Refused with a warning when neither the bridge nor the record has an attribution id.
  void OnLogin(const RoleDataReportInfo& record);
  void OnLogin(int32_t zoneId, const Text& roleId, const Text& userId, int32_t level,
               const Text& roleName, const Text& avatar, const Text& adjustId);
  void ReportAdData(const AdvertReportInfo& record);
  void ReportAdData(const Text& sceneId, const Text& adType, AdvertStepType advertStep,
                    AdvertResultType result, const Text& advertChannel, double income);
  void OnLogEvent(int32_t step);
  void OnActivityProgress(const AcivityDataReportInfo& record);

  // The social network. Each call replaces the callbacks it registers; one failure slot serves
  // link and messenger sharing and invitations.
  void FBLogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  const FBLoginSuccessCallBack& onSuccess,
                                  const FBLoginFailCallBack& onFail);
  std::optional<FBAccessTokenInfo> FBCurrentAccessToken();
  void FBLogOut();
  void FBShareLink(const Text& link, const FBShareSuccessCallBack& onSuccess,
                   const FBShareFailCallBack& onFail, const FBShareCancelCallBack& onCancel);
  void FBShareToMessengerNormal(const Text& contentUrl, const Text& pageId,
                                const FBShareSuccessCallBack& onSuccess,
                                const FBShareFailCallBack& onFail);
  void FBAppRequest(const FBAppRequestInfo& info, const FBAppRequestSuccessCallBack& onSuccess,
                    const FBShareFailCallBack& onFail);
  void FBFetchDeferredAppLink(const base::Function& action);
  void FBGetAppLink(const base::Function& action);
  void FBSetDisplayName(const Text& displayName);
  void FBAdvertiserTrackingEnabled(bool enabled);

  // The Java side's messages; the scripts may send them too. Without a callback to hear one it is
  // dropped unread.
  void FBLoginSuccess(const Text& loginParams);
  void FBLoginFail(const Text& message);
  void FBShareSuccess();
  void FBShareFail(const Text& msg);
  void FBShareCancel();
  void FBRequestSuccess(const Text& to);
  void FBAppDeferedLink(const Text& link);
  void recivePublicParam(const Text& paramStr);
  void getAdjustId(const Text& id);

  // The Java side's parameters now, with the bridge's attribution id.
  PublicParam getPublicParamFromClient();

  FBLoginSuccessCallBack fbLoginSuccess;
  FBLoginFailCallBack fbLoginFail;
  FBShareSuccessCallBack fbShareSuccess;
  FBShareFailCallBack fbShareFail;
  FBShareCancelCallBack fbShareCancel;
  FBAppRequestSuccessCallBack fbAppRequestSuccess;
  base::Function AppDeferedLink;  // hears the deferred app link
  bool isNewUser = false;
  InitUserData userInfo;
  PublicParam publicParam;
  Text adjustId;

 protected:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace QuenMoor
