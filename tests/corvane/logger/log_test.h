// What the log capture's tests share: a scratch data folder, a manual clock, frames that move game
// time, and the unscrambled content of a log file.
#pragma once

#include <iostream>

#include "corvane/core/async/async_utils.h"
#include "corvane/logger/corvane_logger.h"
#include "corvane/logger/qm_log_manager.h"
#include "corvane/logger/qm_logger_config.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

namespace QuenMoor::CorVane::Logger {

inline constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

class LogTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeCorVaneLogger); }

  LogTest() {
    clock->SetUtc(base::DateTime::FromFields({2027, 1, 15, 8, 30}));
    Prepare();
  }

  // A new run of the program on the same data folder, at the same moment.
  void Restart() {
    if (manager) manager->Destroy();
    manager = nullptr;
    base::ResetProcess();
    CaptureLog();
    base::Clock::Replace(clock);
    Prepare();
  }

  void Prepare() {
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    base::Settings<QMLoggerSettings>().scrambleKey = kKey;
    Core::AsyncUtils::Install();
    QMLoggerConfig::Initialize();
    Core::QMLogger::SetLevel(Core::QMLogLevel::DEBUG);
  }

  void TearDown() override {
    if (manager) manager->Destroy();
    manager = nullptr;
  }

  void Step() override {
    clock->Advance(1.0 / 60);
    engine::RunFrame(1.0 / 60);
  }

  // Shows the log when the condition never holds.
  void RunUntil(const std::function<bool()>& condition) {
    try {
      ProcessTest::RunUntil(condition);
    } catch (...) {
      for (const auto& line : LogLines()) std::cerr << line << "\n";
      throw;
    }
  }

  std::string Logs(std::string_view below = "") const {
    return below.empty() ? Path("data/Logs") : base::paths::Join(Path("data/Logs"), below);
  }

  // The path of the file that the writer has open, once it exists.
  std::string OpenFile(const std::string& folder = "") {
    std::string path;
    RunUntil([&] {
      const std::string name = manager->writingFileName.Load();
      path = folder.empty() ? Logs(name) : Logs(folder + "/" + name);
      return !name.empty() && base::files::IsFile(path);
    });
    return path;
  }

  // Scrambling is its own inverse.
  static std::string Unscrambled(const std::string& path) {
    std::string bytes = base::files::Read(path);
    QMLoggerConfig::Key key;
    std::copy_n(kKey, 32, key.begin());
    EncryptText(bytes.data(), bytes.size(), key, 0);
    return bytes;
  }
  static std::string Scrambled(std::string text, uint64_t position = 0) {
    QMLoggerConfig::Key key;
    std::copy_n(kKey, 32, key.begin());
    EncryptText(text.data(), text.size(), key, position);
    return text;
  }

  // The names of the .q7 files in a folder.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& path : base::files::List(folder)) {
      if (base::files::IsFile(path)) names.push_back(base::paths::FileName(path));
    }
    return names;
  }

  const std::shared_ptr<base::ManualClock> clock = base::ManualClock::Install();
  std::shared_ptr<QMLogManager> manager;
};

}  // namespace QuenMoor::CorVane::Logger
