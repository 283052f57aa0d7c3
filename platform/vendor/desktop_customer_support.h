// The customer-support service of a desktop run. It reaches no service: initialising completes
// later on a worker, a conversation opens a session there, and a test or a person raises an unread
// count or a session's opening and closing, each on a worker thread. The key is never recorded.
#pragma once

#include <mutex>

#include "platform/vendor/call_record.h"
#include "platform/vendor/customer_support.h"

namespace vendor {

class DesktopCustomerSupport : public CustomerSupport, public CallRecord {
 public:
  static constexpr const char* kVersion = "desktop-1.0";

  static DesktopCustomerSupport& Instance();

  void RaiseUnreadCount(int count);
  void RaiseSessionOpen();
  void RaiseSessionClose();

  void SetOnInitialized(Event handler) override;
  void Initialize(const std::string& appKey, const std::string& domain,
                  const std::string& appId) override;
  void UpdateUserInfo(const SupportUser& user) override;
  void UpdateSDKLanguage(const std::string& language) override;
  void ShowConversation(const SupportConversation& conversation) override;
  void ShowAllFAQSections() override;
  void ShowFAQSection(const std::string& sectionId) override;
  void ShowSingleFAQ(const std::string& faqId) override;
  void StartUnreadMessageCountPolling(CountEvent handler) override;
  void SetOnSessionOpen(Event handler) override;
  void SetOnSessionClose(Event handler) override;
  std::string GetSDKVersion() override { return kVersion; }

 private:
  // The handler as it is now, called on a worker; nothing when there is none.
  void Raise(const Event& slot);

  std::mutex _lock;
  Event _onInitialized, _onOpen, _onClose;
  CountEvent _onCount;
};

}  // namespace vendor
