/*
 * Forwards the scripts' calls to the customer-support service and brings its events back.
 * Initialize installs the start handler, and OnInitialized then sends the stored profile and hooks
 * up the unread count and the session events. Each event passes through OnMain, which moves it to
 * the main thread and drops it if the component is gone by then.
 */
#include "services/aihelp_component.h"

#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using Framework::LuaFunctionHelper;

vendor::CustomerSupport& AIHelpComponent::Support() { return vendor::CustomerSupport::Instance(); }

// The reference is tested inside the queued action, not when it is queued, because the component
// can be destroyed between the two.
void AIHelpComponent::OnMain(const base::Ref<AIHelpComponent>& self,
                             std::function<void(AIHelpComponent&)> action) {
  Framework::ThreadLoom::QueueOnMainThread([self, action = std::move(action)] {
    if (self) action(*self);
  });
}

// Releases the Lua functions held here, so that they don't outlive the component.
void AIHelpComponent::OnDestroy() {
  LuaFunctionHelper::Dispose(_messageCountArriveCallback);
  LuaFunctionHelper::Dispose(_onAIHelpSessionOpen);
  LuaFunctionHelper::Dispose(_onAIHelpSessionClose);
}

void AIHelpComponent::Initialize(const std::string& appKey, const std::string& domain,
                                 const std::string& appID) {
  // Set before the service starts, so that a start that ends quickly still finds its handler.
  Support().SetOnInitialized([self = base::Ref<AIHelpComponent>(this)] {
    OnMain(self, [](AIHelpComponent& component) { component.OnInitialized(); });
  });
  Support().Initialize(appKey, domain, appID);
}

void AIHelpComponent::OnInitialized() {
  isInitialized = true;
  // Sends the profile that arrived before the start. With two early UpdateUserInfo calls, just the
  // second one is sent, since each overwrites _config.
  if (_config) Support().UpdateUserInfo(*_config);
  const base::Ref<AIHelpComponent> self(this);
  Support().StartUnreadMessageCountPolling([self](int count) {
    // The count is captured by value, as the action runs after the polling handler has returned.
    OnMain(self, [count](AIHelpComponent& component) {
      component.Log("Message count arrive. msgCount:{0}", count);
      LuaFunctionHelper::Call(component._messageCountArriveCallback, count);
    });
  });
  Support().SetOnSessionOpen([self] {
    OnMain(self, [](AIHelpComponent& component) {
      component.Log("AIHelp Session Open");
      LuaFunctionHelper::Call(component._onAIHelpSessionOpen);
    });
  });
  Support().SetOnSessionClose([self] {
    OnMain(self, [](AIHelpComponent& component) {
      component.Log("AIHelp Session Close");
      LuaFunctionHelper::Call(component._onAIHelpSessionClose);
    });
  });
  Log("AIHelp initialized. ver : {0}", Support().GetSDKVersion());
}

// The field is read when an event is handled, so a function set after the start still takes effect
// from the next event on.
void AIHelpComponent::SetOnMessageCountArriveCallback(const base::Function& callback) {
  _messageCountArriveCallback = callback;
}

void AIHelpComponent::SetOnAIHelpSessionOpenCallback(const base::Function& callback) {
  _onAIHelpSessionOpen = callback;
}

void AIHelpComponent::SetOnAIHelpSessionCloseCallback(const base::Function& callback) {
  _onAIHelpSessionClose = callback;
}

void AIHelpComponent::UpdateUserInfo(const std::string& uid, const std::string& userName,
                                     const std::string& serverId, const std::string& userTags,
                                     const std::string& customData, bool isSyncCrmInfo) {
  // Kept even when it can be sent at once. The braces fill SupportUser by position, so the order
  // of these values matters.
  _config = vendor::SupportUser{uid, userName, serverId, userTags, customData, isSyncCrmInfo};
  if (isInitialized) Support().UpdateUserInfo(*_config);
}

// Passed straight on; unlike the profile, the language is not stored for a later start.
void AIHelpComponent::UpdateSDKLanguage(const std::string& language) {
  Support().UpdateSDKLanguage(language);
}

void AIHelpComponent::ShowRobot(const std::string& welcomeMessage, bool humanSupportButton,
                                const std::string& storyNode) {
  Support().ShowConversation(
      {vendor::SupportIntent::Robot, welcomeMessage, humanSupportButton, storyNode});
  Log("Show robot.");
}

void AIHelpComponent::ShowHumanSupport(const std::string& welcomeMessage,
                                       const std::string& storyNode) {
  // The third value is the human support button of ShowRobot, which is off here because the
  // conversation already asks for a human.
  Support().ShowConversation(
      {vendor::SupportIntent::HumanSupport, welcomeMessage, false, storyNode});
  Log("Show human support.");
}

void AIHelpComponent::ShowAllFAQSections() { Support().ShowAllFAQSections(); }

void AIHelpComponent::ShowFAQSection(const std::string& sectionID) {
  Support().ShowFAQSection(sectionID);
}

void AIHelpComponent::ShowSingleFAQ(const std::string& faqID) { Support().ShowSingleFAQ(faqID); }

}  // namespace Game
