// A customer-support service: conversations with its robot or with people, FAQ pages, the user's
// profile and the count of unread answers. Its events may come on any thread.
#pragma once

#include <functional>
#include <string>

namespace vendor {

struct SupportUser {
  std::string uid, userName, serverId, userTags, customData;
  bool syncCrmInfo = false;
};

enum class SupportIntent { Robot, HumanSupport };

struct SupportConversation {
  SupportIntent intent = SupportIntent::Robot;
  std::string welcomeMessage;
  bool alwaysShowHumanSupportButton = false;
  std::string storyNode;
};

class CustomerSupport {
 public:
  using Event = std::function<void()>;
  using CountEvent = std::function<void(int unreadCount)>;

  // The build's implementation.
  static CustomerSupport& Instance();
  virtual ~CustomerSupport() = default;

  virtual void SetOnInitialized(Event handler) = 0;
  // `appKey` is a secret.
  virtual void Initialize(const std::string& appKey, const std::string& domain,
                          const std::string& appId) = 0;
  virtual void UpdateUserInfo(const SupportUser& user) = 0;
  virtual void UpdateSDKLanguage(const std::string& language) = 0;
  virtual void ShowConversation(const SupportConversation& conversation) = 0;
  virtual void ShowAllFAQSections() = 0;
  virtual void ShowFAQSection(const std::string& sectionId) = 0;
  virtual void ShowSingleFAQ(const std::string& faqId) = 0;
  virtual void StartUnreadMessageCountPolling(CountEvent handler) = 0;
  virtual void SetOnSessionOpen(Event handler) = 0;
  virtual void SetOnSessionClose(Event handler) = 0;
  virtual std::string GetSDKVersion() = 0;
};

}  // namespace vendor
