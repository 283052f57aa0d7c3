// What the statistics tests share: a manual clock, the SDK's main-thread proxy, statistics on,
// and the statistics records read back from bytes.
#pragma once

#include <iostream>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/netstat/net_stat_config.h"
#include "platform/base/system/clock.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

namespace QuenMoor::CorVane::NetStat {

// One record of the statistics framing, as the log server reads it.
struct ParsedRecord {
  int32_t version = 0, type = 0, subType = 0;
  std::string body;
};

// Every whole record of the bytes; `rest` gets the number of bytes after the last whole one.
inline std::vector<ParsedRecord> ParseRecords(std::string_view bytes, size_t* rest = nullptr) {
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
      value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return static_cast<int32_t>(value);
  };
  std::vector<ParsedRecord> records;
  size_t at = 0;
  while (bytes.size() - at >= 16) {
    const int32_t length = word(at + 4);
    if (length < 0 || bytes.size() - at - 16 < static_cast<size_t>(length)) break;
    records.push_back({word(at), word(at + 8), word(at + 12),
                       std::string(bytes.substr(at + 16, static_cast<size_t>(length)))});
    at += 16 + static_cast<size_t>(length);
  }
  if (rest) *rest = bytes.size() - at;
  return records;
}

class NetStatTest : public ProcessTest {
 protected:
  NetStatTest() {
    Core::AsyncUtils::Install();
    Core::QMLogger::SetLevel(Core::QMLogLevel::DEBUG);
    NetStatConfig::IsStatEnabled(true);
  }

  void Step() override {
    clock->Advance(1.0 / 60);
    engine::RunFrame(1.0 / 60);
  }

  void RunUntil(const std::function<bool()>& condition) {
    try {
      ProcessTest::RunUntil(condition);
    } catch (...) {
      for (const auto& line : LogLines()) std::cerr << line << "\n";
      throw;
    }
  }

  template <class T>
  T Await(base::Task<T> task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
  }

  int CountLines(std::string_view text) {
    int count = 0;
    for (const auto& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }

  const std::shared_ptr<base::ManualClock> clock = base::ManualClock::Install();
};

}  // namespace QuenMoor::CorVane::NetStat
