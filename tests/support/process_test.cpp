/*
 * Gives a test its own scratch folder, a log kept in memory and a loop that steps the main thread
 * until a condition holds. The log sink and the methods that read the lines share one mutex, so
 * entries may come from other threads.
 */
#include "tests/support/process_test.h"

#include <thread>

#include "platform/base/data/random.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"

using namespace base;

ProcessTest::ProcessTest() : _folder(testing::TempDir() + "shell-test-" + Guid::New().ToHex()) {
  files::CreateFolders(_folder);
  CaptureLog();
}

void ProcessTest::CaptureLog() {
  Log::SetSink([this](const LogEntry& entry) {
    std::lock_guard lock(_mutex);
    _lines.push_back(entry.text);
    if (entry.level >= LogLevel::Error) _errors.push_back(entry.text);
  });
}

ProcessTest::~ProcessTest() {
  // The sink holds a pointer to this object, so it has to go before the members do. Errors logged
  // during the reset still reach the check below.
  ResetProcess();
  files::Remove(_folder);
  EXPECT_THAT(_errors, testing::IsEmpty());
}

std::string ProcessTest::Path(std::string_view name) const { return paths::Join(_folder, name); }

std::string ProcessTest::WriteFile(std::string_view name, std::string_view bytes) const {
  files::CreateFolders(paths::Folder(Path(name)));
  files::Write(Path(name), bytes);
  return Path(name);
}

std::vector<std::string> ProcessTest::LogLines() {
  std::lock_guard lock(_mutex);
  return _lines;
}

std::vector<std::string> ProcessTest::TakeErrors() {
  std::lock_guard lock(_mutex);
  // Leaves the list empty, so errors a test has collected do not fail it at the end.
  return std::exchange(_errors, {});
}

void ProcessTest::RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    if (std::chrono::steady_clock::now() > deadline) throw Error("the condition never held");
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}
