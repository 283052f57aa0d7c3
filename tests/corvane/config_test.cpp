/*
 * Checks how the configuration reads before and after settings are applied, that its text form
 * hides the secret, and which pull intervals are taken.
 */
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/corvane_core.h"
#include "platform/base/data/json.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;

namespace {

using ConfigTest = ProcessTest;

TEST_F(ConfigTest, TheTextFormMasksTheSecretAndTheSettingsGiveTheIdentity) {
  // With no settings applied there is no configuration object, yet the static values already have
  // defaults.
  EXPECT_EQ(CorVaneCoreConfig::Load(), nullptr);
  EXPECT_EQ(CorVaneCoreConfig::APPLICATION_PERSISTENT_DATA_PATH(), std::nullopt);
  EXPECT_EQ(CorVaneCoreConfig::pullInterval(), 300000);
  EXPECT_EQ(CorVaneCoreConfig::CGI_ROOT(), "https://logs.corvane.invalid/logsrv/api");

  base::Types().Include(DescribeCorVaneCore);
  base::ApplySettings(base::ParseJson(
      R"({"corvane": {"logServer": "http://127.0.0.1:8080/", "appId": "dice", "appSecret": "s3cret"}})"));
  const auto config = CorVaneCoreConfig::Load();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->appSecret, "s3cret");
  EXPECT_EQ(config->ToString(), R"(CorVaneCoreConfig:[appId:"dice", appSecret:"***"])");
  // An emptied secret prints as empty, so the mask also tells whether a secret is set.
  config->appSecret.clear();
  EXPECT_EQ(config->ToString(), R"(CorVaneCoreConfig:[appId:"dice", appSecret:""])");
  // The address ends in a slash, and the joined root must not hold two.
  EXPECT_EQ(CorVaneCoreConfig::CGI_ROOT(), "http://127.0.0.1:8080/logsrv/api");
  CorVaneCoreConfig::pullInterval(60000);
  EXPECT_EQ(CorVaneCoreConfig::pullInterval(), 60000);
  // Zero and negative intervals are ignored, so the 60000 set before stays.
  CorVaneCoreConfig::pullInterval(0);
  CorVaneCoreConfig::pullInterval(-5);
  EXPECT_EQ(CorVaneCoreConfig::pullInterval(), 60000);
}

}  // namespace
