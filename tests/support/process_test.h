// The base of every test: a fresh process state, a scratch folder and a captured log.
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "platform/base/system/log.h"
#include "platform/base/tasks/task.h"

// Expects an exception whose text holds `text`.
#define EXPECT_ERROR(statement, text) \
  EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))

class ProcessTest : public testing::Test {
 protected:
  ProcessTest();
  // Fails the test when an error was logged that TakeErrors did not collect.
  ~ProcessTest() override;

  std::string Path(std::string_view name) const;
  // Creates the folders too, and gives the full path.
  std::string WriteFile(std::string_view name, std::string_view bytes) const;

  std::vector<std::string> LogLines();
  // Collects the log again, after a ResetProcess has put the console back.
  void CaptureLog();
  std::vector<std::string> TakeErrors();

  // Steps until the condition holds; throws after 30 s.
  void RunUntil(const std::function<bool()>& condition);
  virtual void Step() { base::RunMainThreadJobs(); }

  template <class T>
  T Await(base::Task<T> task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
  }

 private:
  std::string _folder;
  std::mutex _mutex;
  std::vector<std::string> _lines, _errors;
};
