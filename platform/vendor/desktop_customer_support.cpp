#include "platform/vendor/desktop_customer_support.h"

#include "platform/base/system/global.h"
#include "platform/base/text/format.h"

namespace vendor {

CustomerSupport& CustomerSupport::Instance() { return DesktopCustomerSupport::Instance(); }

DesktopCustomerSupport& DesktopCustomerSupport::Instance() {
  return base::Global<DesktopCustomerSupport>();
}

void DesktopCustomerSupport::Raise(const Event& slot) {
  Event handler;
  {
    std::lock_guard lock(_lock);
    handler = slot;
  }
  if (handler) Later(std::move(handler));
}

void DesktopCustomerSupport::RaiseUnreadCount(int count) {
  CountEvent handler;
  {
    std::lock_guard lock(_lock);
    handler = _onCount;
  }
  if (handler) Later([handler, count] { handler(count); });
}

void DesktopCustomerSupport::RaiseSessionOpen() { Raise(_onOpen); }

void DesktopCustomerSupport::RaiseSessionClose() { Raise(_onClose); }

void DesktopCustomerSupport::SetOnInitialized(Event handler) {
  std::lock_guard lock(_lock);
  _onInitialized = std::move(handler);
}

void DesktopCustomerSupport::Initialize(const std::string&, const std::string& domain,
                                        const std::string& appId) {
  Add("Initialize(" + domain + "|" + appId + ")");
  Raise(_onInitialized);
}

void DesktopCustomerSupport::UpdateUserInfo(const SupportUser& user) {
  Add(base::Format("UpdateUserInfo({0}|{1}|{2}|{3}|{4}|{5})", user.uid, user.userName,
                   user.serverId, user.userTags, user.customData, user.syncCrmInfo));
}

void DesktopCustomerSupport::UpdateSDKLanguage(const std::string& language) {
  Add("UpdateSDKLanguage(" + language + ")");
}

void DesktopCustomerSupport::ShowConversation(const SupportConversation& conversation) {
  Add(base::Format("ShowConversation({0}|{1}|{2}|{3})",
                   conversation.intent == SupportIntent::Robot ? "robot" : "human",
                   conversation.welcomeMessage, conversation.alwaysShowHumanSupportButton,
                   conversation.storyNode));
  RaiseSessionOpen();
}

void DesktopCustomerSupport::ShowAllFAQSections() { Add("ShowAllFAQSections()"); }

void DesktopCustomerSupport::ShowFAQSection(const std::string& sectionId) {
  Add("ShowFAQSection(" + sectionId + ")");
}

void DesktopCustomerSupport::ShowSingleFAQ(const std::string& faqId) {
  Add("ShowSingleFAQ(" + faqId + ")");
}

void DesktopCustomerSupport::StartUnreadMessageCountPolling(CountEvent handler) {
  Add("StartUnreadMessageCountPolling()");
  std::lock_guard lock(_lock);
  _onCount = std::move(handler);
}

void DesktopCustomerSupport::SetOnSessionOpen(Event handler) {
  std::lock_guard lock(_lock);
  _onOpen = std::move(handler);
}

void DesktopCustomerSupport::SetOnSessionClose(Event handler) {
  std::lock_guard lock(_lock);
  _onClose = std::move(handler);
}

}  // namespace vendor
