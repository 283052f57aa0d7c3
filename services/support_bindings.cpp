#include "platform/base/types/registry.h"
#include "services/aihelp_component.h"
#include "services/bugly_component.h"
#include "services/crash_report_settings.h"
#include "services/review_utility.h"

namespace Game {

void DescribeSupport(base::Registry& types) {
  using S = CrashReportSettings;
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
      .Method("SetUserID", &BuglyComponent::SetUserID);
  using A = AIHelpComponent;
  types.Class<A, Framework::FrameworkComponent>("Game.AIHelpComponent")
      .Instance()
      .StateField("isInitialized", &A::isInitialized)
      .Method("Initialize", &A::Initialize)
      .Method("SetOnMessageCountArriveCallback", &A::SetOnMessageCountArriveCallback)
      .Method("SetOnAIHelpSessionOpenCallback", &A::SetOnAIHelpSessionOpenCallback)
      .Method("SetOnAIHelpSessionCloseCallback", &A::SetOnAIHelpSessionCloseCallback)
      .Method("UpdateUserInfo", &A::UpdateUserInfo)
      .Method("UpdateSDKLanguage", &A::UpdateSDKLanguage)
      .Method("ShowRobot", &A::ShowRobot)
      .Method("ShowHumanSupport", &A::ShowHumanSupport)
      .Method("ShowAllFAQSections", &A::ShowAllFAQSections)
      .Method("ShowFAQSection", &A::ShowFAQSection)
      .Method("ShowSingleFAQ", &A::ShowSingleFAQ);
  types.Statics("Game.ReviewUtility").Static("ShowReview", &ReviewUtility::ShowReview);
}

}  // namespace Game
