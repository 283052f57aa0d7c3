#include "app/input_script.h"
#include "platform/vendor/desktop_customer_support.h"
#include "platform/vendor/desktop_social_login.h"
#include "platform/vendor/desktop_store_review.h"
#include "tests/support/process_test.h"

namespace {

class ServiceEventsTest : public ProcessTest {};

TEST_F(ServiceEventsTest, InputLinesRaiseTheStandInsEventsAndFailures) {
  WriteFile("input.txt",
            "0 service review.fail 2\n"
            "0 service social.fail Login -1 cancelled\n"
            "1 service support.unread 4\n");
  auto script = app::InputScript::Read(Path("input.txt"));
  std::atomic<int> unread = -1;
  vendor::DesktopCustomerSupport::Instance().StartUnreadMessageCountPolling(
      [&](int count) { unread = count; });
  std::atomic<int> loginCode = 0;
  script.ApplyDue(0);
  EXPECT_EQ(vendor::DesktopStoreReview::Record().requestError, 2);
  vendor::DesktopSocialLogin::Instance().Login(
      {}, [&](bool, int code, std::string) { loginCode = code; });
  RunUntil([&] { return loginCode != 0; });
  EXPECT_EQ(loginCode, -1);
  script.ApplyDue(1);
  RunUntil([&] { return unread == 4; });
  EXPECT_TRUE(script.IsFinished());

  const std::pair<const char*, const char*> bad[] = {
      {"0 service nothing.here\n", "bad.txt:1: unknown service event \"nothing.here\""},
      {"0 service support.unread many\n", "expected a whole number, not \"many\""},
      {"0 service support.open now\n", "wrong arguments for service support.open"},
  };
  for (const auto& [text, fault] : bad) {
    WriteFile("bad.txt", text);
    EXPECT_ERROR(app::InputScript::Read(Path("bad.txt")), fault);
  }
}

}  // namespace
