/*
 * Registers the support services: the crash reporter with its settings, the help desk component
 * and the store review. All of it happens in one function that only describes types and starts
 * none of the services. The two components are registered as classes with an instance, while the
 * review is a bare set of statics.
 */
#include "platform/base/types/registry.h"
#include "services/aihelp_component.h"
#include "services/bugly_component.h"
#include "services/crash_report_settings.h"
#include "services/review_utility.h"

namespace Game {

void DescribeSupport(base::Registry& types) {
  using S = CrashReportSettings;
  // Each platform has its own application id, but only iOS and Android have an upload host entry
  // in this section.
  types.Settings<S>("crashReports")
      .Doc("The crash reporter's application ids and upload hosts, by platform.")
      .Field("iosAppId", &S::iosAppId)
      .Field("androidAppId", &S::androidAppId)
      .Field("amazonAppId", &S::amazonAppId)
      .Field("huaweiAppId", &S::huaweiAppId)
      .Field("iosUploadHost", &S::iosUploadHost)
      .Field("androidUploadHost", &S::androidUploadHost);
  types.Class<BuglyComponent, Framework::FrameworkComponent>("Game.BuglyComponent")
      .Instance()
      .Method("SetUserID", &BuglyComponent::SetUserID)
      .Names("uid");
  using A = AIHelpComponent;
  // `isInitialized` is exposed as state next to Initialize, so scripts can look at it before
  // calling the other methods. The Names texts list parameters by position, and some are close,
  // such as those of ShowRobot and ShowHumanSupport.
  types.Class<A, Framework::FrameworkComponent>("Game.AIHelpComponent")
      .Instance()
      .StateField("isInitialized", &A::isInitialized)
      .Method("Initialize", &A::Initialize)
      .Names("appKey, domain, appID")
      .Method("SetOnMessageCountArriveCallback", &A::SetOnMessageCountArriveCallback)
      .Names("callback: fun(count: integer)")
      .Method("SetOnAIHelpSessionOpenCallback", &A::SetOnAIHelpSessionOpenCallback)
      .Names("callback: fun()")
      .Method("SetOnAIHelpSessionCloseCallback", &A::SetOnAIHelpSessionCloseCallback)
      .Names("callback: fun()")
      .Method("UpdateUserInfo", &A::UpdateUserInfo)
      .Names("uid, userName, serverId, userTags, customData, isSyncCrmInfo")
      .Method("UpdateSDKLanguage", &A::UpdateSDKLanguage)
      .Names("language")
      .Method("ShowRobot", &A::ShowRobot)
      .Names("welcomeMessage, humanSupportButton, storyNode")
      .Method("ShowHumanSupport", &A::ShowHumanSupport)
      .Names("welcomeMessage, storyNode")
      .Method("ShowAllFAQSections", &A::ShowAllFAQSections)
      .Method("ShowFAQSection", &A::ShowFAQSection)
      .Names("sectionID")
      .Method("ShowSingleFAQ", &A::ShowSingleFAQ)
      .Names("faqID");
  // ShowReview is static and takes no callback, so a script cannot learn how the attempt ended.
  types.Statics("Game.ReviewUtility").Static("ShowReview", &ReviewUtility::ShowReview);
}

}  // namespace Game
