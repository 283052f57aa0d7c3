// Connects the scripts to the customer-support service: its start with keys the scripts supply,
// the user's profile (kept until the service is up), the robot and human conversations, the FAQ
// pages and the count of unread answers. The service's events come on its threads and reach the
// scripts' functions on the main thread, in order, and not after the component is destroyed.
#pragma once

#include <optional>

#include "platform/vendor/customer_support.h"
#include "runtime/host/framework_component.h"

namespace Game {

class AIHelpComponent : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<AIHelpComponent> Instance;

  // `appKey` is a secret and never logged.
  void Initialize(const std::string& appKey, const std::string& domain, const std::string& appID);
  // (unread count)
  void SetOnMessageCountArriveCallback(const base::Function& callback);
  void SetOnAIHelpSessionOpenCallback(const base::Function& callback);
  void SetOnAIHelpSessionCloseCallback(const base::Function& callback);
  void UpdateUserInfo(const std::string& uid, const std::string& userName,
                      const std::string& serverId, const std::string& userTags,
                      const std::string& customData, bool isSyncCrmInfo);
  void UpdateSDKLanguage(const std::string& language);
  void ShowRobot(const std::string& welcomeMessage, bool humanSupportButton,
                 const std::string& storyNode);
  void ShowHumanSupport(const std::string& welcomeMessage, const std::string& storyNode);
  void ShowAllFAQSections();
  void ShowFAQSection(const std::string& sectionID);
  void ShowSingleFAQ(const std::string& faqID);

  bool isInitialized = false;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override;

 private:
  void OnInitialized();
  // Any thread: `action` on the main thread while the component lives.
  static void OnMain(const base::Ref<AIHelpComponent>& self,
                     std::function<void(AIHelpComponent&)> action);
  static vendor::CustomerSupport& Support();

  base::Function _messageCountArriveCallback;
  base::Function _onAIHelpSessionOpen;
  base::Function _onAIHelpSessionClose;
  std::optional<vendor::SupportUser> _config;
};

}  // namespace Game
